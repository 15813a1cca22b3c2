/*
 * Turns stored guild data into the records sent to clients, and keeps the stored data up to date
 * where a read depends on it. guildMembership is the usual way in for a member's request: it finds
 * member and guild and has startGuildDay clear the day's counters before anything is shown.
 * guildRecord describes a guild, while memberRecord builds a member's card from whichever source
 * knows the role: a real role, a made-up player or a figure. seedZoneGuilds fills a zone with its
 * first guilds once, and refundBids returns a leaving member's bids. The once-per-zone and
 * once-per-day marks are kept in the store's meta entries.
 */
#include "standin/server/guild/GuildRecords.h"

#include <array>
#include <string>

#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/Store.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/hero/HeroAttrs.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/role/Names.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_guild_data.pb.h"

namespace standin {

int teamLevel(const Role& role) {
    return role.snapshot.team_info().base().lev();
}

int nameUnits(const std::string& name) {
    return nameMeasure(name);
}

// A level without a row in the table gives 0. Since fullness is tested as size >= limit, such a
// guild counts as full even when it is empty.
int memberLimit(Core& core, const Guild& guild) {
    int people = 0;
    for (const auto& row : core.tables.get<tbl::ziv_guild_data>().guild_lev_update_rows())
        if (row.lev() == guild.lev) people = row.people();
    return people;
}

pb::guild_info guildRecord(Core& core, const Guild& guild) {
    pb::guild_info record;
    record.set_id(guild.id);
    record.set_name(guild.name);
    record.set_icon(guild.icon);
    record.set_board(guild.board);
    record.set_lev(guild.lev);
    record.set_free(guild.freeLevel);
    record.set_members_size(static_cast<int>(core.shared<Guilds>().members(guild.id).size()));
    record.set_members_max(memberLimit(core, guild));
    // 0 is the neutral value; the join list overwrites it with the state that holds for the
    // viewing role.
    record.set_status(0);
    record.set_flag(guild.flag);
    record.set_coin(guild.funds);
    record.set_today_add_coin(guild.fundsToday);
    record.set_send_mails_num(guild.mailsSent);
    auto& war = *record.mutable_guild_combat();
    war.set_declaration(guild.declaration);
    war.set_cheer_num(guild.cheers);
    for (const auto& [skill, lev] : core.shared<Guilds>().skills(guild.id)) {
        auto& entry = *record.add_skills();
        entry.set_skill_id(skill);
        entry.set_lev(lev);
    }
    return record;
}

void setGuildRoleId(pb::role_id& id, RoleKey key) {
    id.set_uin(static_cast<std::int32_t>(key.account));
    id.set_channel_id(kChannel);
    id.set_zone_id(key.zone);
}

// Refuses a role without a guild, so callers may use both results unchecked. They are copies: a
// caller that changes one has to save it. The guild is passed on by reference, so the returned one
// already has the day's reset in it.
std::pair<GuildMember, Guild> guildMembership(Request& request) {
    auto& guilds = request.shared<Guilds>();
    const auto member = guilds.memberOf(request.role().key);
    if (!member) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    auto guild = guilds.find(member->guildId);
    if (!guild) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    // The guild's new day may start the members' worships of the day again: the member as it stands after it.
    startGuildDay(request.core(), *guild, request.now());
    return {*guilds.memberOf(request.role().key), *guild};
}

namespace {

void addWarHero(pb::other_role_info& war, int heroId, int stars, int lev, int pos) {
    auto& hero = *war.add_heroes();
    hero.set_base_id(heroId);
    hero.set_stars(stars);
    hero.set_lev(lev);
    hero.set_pos(pos);
}

constexpr int kWarDefenceTeam = 4;  // the team kind of the guild war's defence

// The role's guild-war defence line: its own formation once saved, else the normal battle line.
pb::team_combat_info warDefenceLine(const Role& role) {
    // The role's state is free-form JSON, so each level is checked before it is used. A missing or
    // misshapen entry leads to the normal battle line at the end. A saved but empty list still
    // counts as saved and gives an empty line.
    const auto teams = role.state.find("teams");
    if (teams != role.state.end() && teams->is_object()) {
        const auto kept = teams->find(std::to_string(kWarDefenceTeam));
        if (kept != teams->end() && kept->is_object() && kept->contains("combat") && (*kept)["combat"].is_array()) {
            pb::team_combat_info line;
            for (const auto& pair : (*kept)["combat"]) {
                // Each entry is a pair of position and hero id, so [2, 10001] puts hero 10001 at
                // position 2. An entry of any other shape is left out without losing the rest of
                // the line.
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                    !pair[1].is_number_integer())
                    continue;
                auto& placed = *line.add_heroes();
                placed.set_pos(pair[0].get<int>());
                placed.set_hero_id(pair[1].get<int>());
            }
            return line;
        }
    }
    return role.snapshot.team_info().combat_info();
}

}  // namespace

// Tries the sources in turn: the request's own role, a stored role, a made-up player, a figure. If
// none knows the member, the record still carries its id, post and worship, with name, level and
// heroes left unset.
pb::guild_members memberRecord(Request& request, const GuildMember& member) {
    auto& core = request.core();
    pb::guild_members record;
    setGuildRoleId(*record.mutable_id(), member.role);
    record.set_post(member.post);
    record.set_worship(member.worshipped);
    auto& war = *record.mutable_mrole();
    setGuildRoleId(*war.mutable_id(), member.role);
    if (const auto guild = core.shared<Guilds>().find(member.guildId)) war.set_guild_name(guild->name);
    // Writes the shared facts to both the member's card and its war entry, so the two can't drift
    // apart. Only the real-role branch sets the card's power differently afterwards.
    const auto fill = [&](const std::string& name, int lev, int fc, int face, int sex) {
        record.set_name(name);
        record.set_lev(lev);
        record.set_fc(fc);
        record.set_face_id(face);
        record.set_sex(sex);
        war.set_name(name);
        war.set_team_lev(lev);
        war.set_fc(fc);
        war.set_face_id(face);
        war.set_sex(sex);
    };
    // Declared out here because role may point into it; inside the branch below it would be
    // destroyed before the record is filled.
    std::optional<Role> loaded;
    const Role* role = nullptr;
    // The request's own role is used directly and not loaded again, so changes made earlier in
    // this request show up. Whether a role is loaded at all is asked before role() is called.
    if (request.roleLoaded() && request.role().key == member.role) {
        role = &request.role();
    } else if (!isFigure(member.role)) {
        loaded = core.roles.load(member.role);
        if (loaded) role = &*loaded;
    }
    if (role != nullptr) {
        // The member's war team is its defence line, in its positions, and its power is that line's.
        const auto line = warDefenceLine(*role);
        const pb::team_standby_info noStandby;
        int power = 0;
        // Follows the order of the line, not that of the hero list. A hero placed in the line that
        // the role doesn't own adds neither power nor an entry.
        for (const auto& placed : line.heroes())
            for (const auto& hero : role->snapshot.hero_info().heros())
                if (hero.base_id() == placed.hero_id()) {
                    power += heroPower(request, *role, hero, {line, noStandby});
                    auto& entry = *record.add_hero();
                    entry.set_hero_id(hero.base_id());
                    entry.set_stars(hero.stars());
                    addWarHero(war, hero.base_id(), hero.stars(), hero.lev(), placed.pos());
                }
        const auto& base = role->snapshot.base_info().base();
        fill(base.name(), teamLevel(*role), power, base.face_id(), base.sex());
        // The member's own card tells its team's power, as its own screen does; its war team keeps its line's.
        record.set_fc(teamPower(request, *role));
        const auto& assets = role->snapshot.base_info().assets();
        record.mutable_assets()->set_guild_contribute(assets.guild_contribute());
        record.mutable_assets()->set_guild_total_contribute(assets.guild_total_contribute());
        record.set_last_login_time(static_cast<std::int32_t>(request.now()));
    } else if (const auto player = core.shared<MadeUpPlayers>().find(static_cast<int>(member.role.account))) {
        fill(player->name, player->team_lev, player->fight_capacity, player->face_id, player->sex);
        for (const auto& hero : player->heroes) {
            auto& entry = *record.add_hero();
            entry.set_hero_id(hero.hero_id);
            entry.set_stars(hero.stars);
            addWarHero(war, hero.hero_id, hero.stars, hero.level, hero.pos);
        }
        // Made-up players have no assets of their own here, so the figures grow with the team
        // level: level 20 gives 2400 and 8000. The last login is spread by uin over zero to four
        // hours back; a uin of 900001 gives one hour.
        record.mutable_assets()->set_guild_contribute(120 * player->team_lev);
        record.mutable_assets()->set_guild_total_contribute(400 * player->team_lev);
        record.set_last_login_time(static_cast<std::int32_t>(request.now() - 3600L * (player->uin % 5)));
    } else if (const auto figure = core.shared<Guilds>().figure(member.role)) {
        fill(figure->name, figure->lev, figure->fc, figure->faceId, figure->sex);
        // Figures have no saved formation, so their heroes take positions 1, 2 and so on in list
        // order, at the figure's own level.
        int pos = 0;
        for (const auto& [hero, stars] : figure->heroes) {
            auto& entry = *record.add_hero();
            entry.set_hero_id(hero);
            entry.set_stars(stars);
            addWarHero(war, hero, stars, figure->lev, ++pos);
        }
        record.mutable_assets()->set_guild_contribute(figure->contribute);
        record.mutable_assets()->set_guild_total_contribute(figure->totalContribute);
        record.set_last_login_time(static_cast<std::int32_t>(figure->lastLogin));
    }
    return record;
}

namespace {

// The plan for one guild created at seeding. The made-up players named in it join before its
// figures, and that order decides who gets the posts.
struct GuildSeed {
    const char* name;
    int icon;
    int lev;
    int flag;
    int freeLevel;
    int funds;
    const char* board;
    int members;                 // figures besides the made-up players named
    int applicants;              // figures waiting for approval
    std::array<int, 2> players;  // made-up players that belong to it (0: none)
};

// Four guilds on every zone: one that admits at once from level 15, one full, one that approves, and a high one.
constexpr std::array<GuildSeed, 4> kGuildSeeds{{
    {"Ironwood Lodge", 4, 3, 1, 15, 5200, "Axes up, friends welcome", 3, 1, {900001, 900005}},
    {"Silver Fen Wardens", 9, 1, 0, 0, 800, "We keep the marsh roads", 10, 0, {0, 0}},
    {"Dawn Riders", 15, 2, 0, 0, 2300, "Ride out at first light", 2, 2, {900003, 0}},
    {"Ember Court", 22, 5, 1, 40, 26000, "Only the bold", 4, 0, {900004, 900002}},
}};

constexpr std::array<const char*, 12> kFigureFirst{"Aldo", "Bryn", "Cora", "Dane", "Edda", "Finn",
                                                   "Gwen", "Hale", "Iris", "Jory", "Kira", "Lusk"};
constexpr std::array<const char*, 8> kFigureLast{"Thornby", "Marsh", "Vell", "Oakes",
                                                 "Rook",    "Stone", "Weir", "Fairbrook"};

}  // namespace

void seedZoneGuilds(Core& core, int zone, std::int64_t now) {
    const std::string key = "guilds-seeded:" + std::to_string(zone);
    // The mark makes this run once per zone. Without it each opening of the join list would create
    // the four guilds again.
    if (core.store.meta(key)) return;
    core.store.setMeta(key, "1");
    // Every zone counts its figures from the same first account; they stay distinct because a
    // role's key also holds the zone.
    std::int64_t next = kFirstFigure;
    int figureNo = 0;
    // Makes and stores the next figure, deriving everything from its number and level. Number 0 at
    // level 10 is "Aldo Marsh" with power 3800, number 1 at level 13 is "Bryn Rook" with 4527. The
    // name pairs repeat only after 24 figures, and the seeds need 22, so no name occurs twice in a
    // zone.
    const auto figure = [&](int lev) {
        GuildFigure made;
        made.role = {next++, zone};
        made.name = std::string(kFigureFirst[figureNo % kFigureFirst.size()]) + " " +
                    kFigureLast[(figureNo * 3 + 1) % kFigureLast.size()];
        made.lev = lev;
        made.faceId = 10000 + figureNo % 4;
        made.sex = figureNo % 2;
        made.fc = 1500 + 230 * lev + 37 * figureNo;
        made.contribute = 60 * lev + 11 * figureNo;
        made.totalContribute = 180 * lev + 53 * figureNo;
        made.lastLogin = now - 1800L * (figureNo % 60);
        // The second hero's id is always one step further round the four ids than the first, so a
        // figure never has the same hero twice.
        made.heroes = {{10000 + figureNo % 4, 1 + figureNo % 3}, {10000 + (figureNo + 1) % 4, 1 + figureNo % 2}};
        ++figureNo;
        core.shared<Guilds>().saveFigure(made);
        return made.role;
    };
    for (const auto& seed : kGuildSeeds) {
        Guild guild;
        guild.zone = zone;
        guild.name = seed.name;
        guild.icon = seed.icon;
        guild.board = seed.board;
        guild.lev = seed.lev;
        guild.freeLevel = seed.freeLevel;
        guild.flag = seed.flag;
        guild.funds = seed.funds;
        guild.foundedAt = now;
        guild = core.shared<Guilds>().found(guild);
        int order = 0;
        const auto add = [&](RoleKey role) {
            GuildMember member;
            member.guildId = guild.id;
            member.role = role;
            // The first to be added is master, the second deputy, the rest common. In Dawn Riders
            // player 900003 is master and the first figure deputy; Silver Fen Wardens names no
            // players, so its first two figures hold the posts.
            member.post = order == 0 ? post::kMaster : order == 1 ? post::kDeputy : post::kCommon;
            member.joinedAt = now + order;
            ++order;
            core.shared<Guilds>().saveMember(member);
        };
        for (const int player : seed.players)
            if (player != 0) add({player, zone});
        for (int i = 0; i < seed.members; ++i)
            add(figure(10 + 3 * i));
        // The older guilds have raised some of their skills.
        if (seed.lev >= 3) {
            core.shared<Guilds>().setSkill(guild.id, 50000, 2);
            core.shared<Guilds>().setSkill(guild.id, 50001, 1);
        }
        // Applicants are stored as figures and have an application, but no membership, so they
        // don't count towards the guild's size.
        for (int i = 0; i < seed.applicants; ++i)
            core.shared<Guilds>().apply({guild.id, figure(12 + 4 * i), now});
    }
}

// Clears the guild's daily counters the first time it is used on a new day. The caller's guild is
// changed as well as the stored one, so it can go on using it without reading it again. Member
// copies read earlier are out of date afterwards.
void startGuildDay(Core& core, Guild& guild, std::int64_t now) {
    const std::string key = "guild-day:" + std::to_string(guild.id);
    const std::int64_t today = dayStart(now);
    const auto kept = core.store.meta(key);
    if (kept && std::stoll(*kept) >= today) return;
    core.store.setMeta(key, std::to_string(today));
    // The first call for a guild only records the day: with no earlier day known, there is nothing
    // to clear.
    if (!kept) return;
    guild.fundsToday = 0;
    core.shared<Guilds>().save(guild);
    for (auto member : core.shared<Guilds>().members(guild.id)) {
        if (member.worshippedToday == 0) continue;
        member.worshippedToday = 0;
        core.shared<Guilds>().saveMember(member);
    }
}

// Gives back the role's bids on this guild's auctions that are still open, as guild contribution.
// Closed auctions, those of other guilds and those no longer found are passed over, and their bids
// stay as they are.
void refundBids(Request& request, int guildId, RoleKey role) {
    auto& guilds = request.shared<Guilds>();
    for (const auto& bid : guilds.bidsOf(role)) {
        const auto lot = guilds.auction(bid.auctionId);
        if (!lot || lot->guildId != guildId || lot->closed) continue;
        // The bid is removed before it is paid back, so a second call finds no bid to refund. With
        // 300 contribution and a bid of 120, the role ends at 420.
        guilds.withdrawBid(bid.auctionId, role);
        const auto payBack = [&bid](Role& bidder) {
            auto& assets = bidder.assets();
            assets.set_guild_contribute(assets.guild_contribute() + bid.price);
        };
        // The request's own role is credited in the object the request already holds; crediting a
        // separately loaded copy would leave that object without the refund. Another role is
        // loaded and saved here, and if it can't be loaded, its bid is just withdrawn.
        if (request.role().key == role) {
            payBack(request.role());
        } else if (auto other = request.core().roles.load(role)) {
            payBack(*other);
            request.core().roles.save(*other);
        }
    }
}

}  // namespace standin
