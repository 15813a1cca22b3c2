// The zone's guild war as one request sees it: opening and keeping its document, the guilds signed up and
// their pairings, the members' placings, and the attack and defence teams with their hit points.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "common/hero/HeroAttrRules.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWars.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// The inspire grade that a count reaches, as the client works it out.
const tbl::ziv_guild_data::ziv_guild_cheer_unit* cheerGrade(Core& core, int count) {
    // The scan stops at the first row above the count, so the rows must rise by cheer_num: with
    // rows at 1, 5 and 10, a count of 7 takes the row of 5. A count below the first row still gets
    // that row, and null comes back only for an empty table.
    const tbl::ziv_guild_data::ziv_guild_cheer_unit* grade = nullptr;
    for (const auto& row : guildTable(core).guild_cheer_rows()) {
        if (row.cheer_num() > count) break;
        grade = &row;
    }
    if (grade == nullptr && guildTable(core).guild_cheer_rows_size() > 0) grade = &guildTable(core).guild_cheer_rows(0);
    return grade;
}

}  // namespace

std::string keyText(RoleKey key) {
    return std::to_string(key.account) + "_" + std::to_string(key.zone);
}

// The zone comes from the caller and not from the id, so a target named by a client is looked up
// in the war's own zone.
RoleKey keyOf(const pb::role_id& id, int zone) {
    return {static_cast<std::int64_t>(id.uin()), zone};
}

void setRoleId(pb::role_id& id, RoleKey key) {
    id.set_uin(static_cast<std::int32_t>(key.account));
    id.set_channel_id(kChannel);
    id.set_zone_id(key.zone);
}

bool isReal(RoleKey key) {
    return key.account < kFirstMadeUpAccount;
}

const tbl::ziv_guild_data& guildTable(Core& core) {
    return core.tables.get<tbl::ziv_guild_data>();
}

// The signup's cost in guild funds, and the guild level that it needs.
std::pair<int, int> signupRule(Core& core) {
    // A cost type without a row leaves its 0, and a level of 0 lets made-up guilds of any level
    // from 0 up into signedUp.
    int funds = 0;
    int level = 0;
    for (const auto& row : guildTable(core).guild_signup_loss_rows()) {
        if (row.cost_type() == 1) funds = row.cost();
        if (row.cost_type() == 2) level = row.cost();
    }
    return {funds, level};
}

int areaLimit(Core& core, int count, int where) {
    const auto* grade = cheerGrade(core, count);
    if (grade == nullptr) return 0;
    if (where == area::kProtect) return grade->protection_limit();
    if (where == area::kPower) return grade->power_limit();
    if (where == area::kDefense) return grade->defence_limit();
    // The common area, like any unknown one, gets 1048576, which in practice means no limit.
    return 1 << 20;
}

// The cooldown after a member's n-th attack, read from the table as the client reads it.
std::int64_t cooldownAfter(Core& core, int attacks) {
    // emplace keeps the first row when two share a combat_num.
    std::map<int, std::int64_t> byCount;
    for (const auto& row : guildTable(core).guild_battle_cold_rows())
        byCount.emplace(row.combat_num(), row.cd_time());
    return warCooldown(byCount, attacks);
}

bool realGuild(Core& core, int guildId) {
    for (const auto& member : core.shared<Guilds>().members(guildId))
        if (isReal(member.role)) return true;
    return false;
}

// The guilds signed up for a week: those that an officer signed up, and the made-up guilds of the signup's level.
std::vector<int> signedUp(War& war, const WarWeek& w) {
    // The set drops a guild that appears twice and puts the ids in rising order. That order
    // matters: pairings is worked out anew from this list at each opponentIn call, so both sides
    // of a match find each other only if the list comes out the same.
    std::set<int> ids;
    for (const auto& [id, entry] : war.week(w)["signups"].items())
        ids.insert(std::stoi(id));
    const int level = signupRule(war.core()).second;
    for (const auto& guild : war.core().shared<Guilds>().inZone(war.zone))
        if (guild.lev >= level && !realGuild(war.core(), guild.id)) ids.insert(guild.id);
    return {ids.begin(), ids.end()};
}

bool isSignedUp(War& war, const WarWeek& w, int guildId) {
    const auto ids = signedUp(war, w);
    return std::find(ids.begin(), ids.end(), guildId) != ids.end();
}

// The pairings of round m, every guild once: the first stays, the others turn round it (a 0 is a bye).
std::vector<std::pair<int, int>> pairings(std::vector<int> ids, int m) {
    std::vector<std::pair<int, int>> pairs;
    if (ids.empty()) return pairs;
    // An odd count is padded with the bye, so everyone has a partner; guild ids must therefore
    // never be 0. Guilds 1 to 4 pair as (1,4) (2,3) in round 1, (1,2) (3,4) in round 2 and (1,3)
    // (4,2) in round 3, and round 4 repeats round 1. m must be at least 1.
    if (ids.size() % 2 == 1) ids.push_back(0);
    std::vector<int> order{ids.front()};
    std::vector<int> rest(ids.begin() + 1, ids.end());
    if (!rest.empty())
        std::rotate(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>((m - 1) % rest.size()), rest.end());
    order.insert(order.end(), rest.begin(), rest.end());
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n / 2; ++i) {
        int a = order[i];
        int b = order[n - 1 - i];
        // The bye can land in the front half: guilds 1 to 3 in round 3 line up as 1, 0, 2, 3.
        // Swapping keeps the real guild first, giving (2,0).
        if (a == 0) std::swap(a, b);
        pairs.emplace_back(a, b);
    }
    return pairs;
}

// 0 means either a bye or a guild that is not signed up; callers that must tell these apart check
// isSignedUp first.
int opponentIn(War& war, const WarWeek& w, int m, int guildId) {
    for (const auto& [a, b] : pairings(signedUp(war, w), m)) {
        if (a == guildId) return b;
        if (b == guildId) return a;
    }
    return 0;
}

// A member's placing: its area, lock and the time it was placed there. A made-up guild's first members stand in
// Protect, Power and Defense.
json placing(War& war, const WarWeek& w, const GuildMember& member, int index) {
    // A stored placing wins over the defaults below, which are worked out at each call and not
    // written to the document. index must be the member's position in Guilds::members, because it
    // alone picks a made-up member's area.
    const auto& teams = war.week(w)["teams"];
    const auto key = keyText(member.role);
    if (teams.contains(key)) return teams[key];
    if (!realGuild(war.core(), member.guildId)) {
        const int where = index == 0 ? area::kProtect : index == 1 ? area::kPower : index == 2 ? area::kDefense : 0;
        return {{"area", where}, {"lock", 0}, {"at", where == 0 ? 0 : 1000 + index}};
    }
    return {{"area", area::kCommon}, {"lock", 0}, {"at", 0}};
}

int cheerCount(War& war, const WarWeek& w, int guildId) {
    int count = 0;
    // Counting goes over the present members, so an inspiration by someone who has since left the
    // guild no longer adds to it.
    for (const auto& member : war.core().shared<Guilds>().members(guildId))
        if (war.week(w)["cheers"].contains(keyText(member.role))) ++count;
    return count;
}

json& attacker(War& war, const WarWeek& w, RoleKey key) {
    // The reference points into war.doc, so edits through it last once closeWar saves, and even a
    // plain read adds a blank record. One record serves the whole week: hit points, cooldown and
    // attack count carry over from round to round. hp maps a hero id to a pair, the points left
    // and the whole.
    auto& all = war.week(w)["attackers"];
    const auto text = keyText(key);
    if (!all.contains(text)) all[text] = {{"hp", json::object()}, {"cold", 0}, {"num", 0}, {"score", 0}};
    return all[text];
}

json& defender(War& war, const WarWeek& w, int m, RoleKey key) {
    // Keyed by round before role, so each defence team starts every round unhurt and free to be
    // attacked.
    auto& round = war.week(w)["defenders"][std::to_string(m)];
    const auto text = keyText(key);
    if (!round.contains(text)) round[text] = {{"hp", json::object()}, {"being", 0}};
    return round[text];
}

Standing enemyStanding(War& war, const WarWeek& w, int m, const GuildMember& member, int index) {
    Standing standing{memberRecord(war.request, member)};
    auto& record = standing.record;
    const auto place = placing(war, w, member, index);
    record.set_guild_regional(place.value("area", 0));
    record.set_guild_is_check(place.value("lock", 0));
    const auto& held = defender(war, w, m, member.role);
    const std::int64_t being = held.value("being", std::int64_t{0});
    // A battle start counts for less than kBeingFought seconds: after 299 s the team still shows
    // as being fought, after 300 s it shows 0. A battle that never reports its end thus frees the
    // team by itself.
    record.set_being_combat_time(being > 0 && war.now - being < kBeingFought ? static_cast<std::int32_t>(being) : 0);
    double left = 0;
    for (auto& hero : *record.mutable_mrole()->mutable_heroes()) {
        const int most = heroMaxHp(war.request, hero.base_id(), std::max(1, hero.lev()), hero.stars());
        int now = most;
        const auto share = held["hp"].find(std::to_string(hero.base_id()));
        // A hero without a share is at full strength. Otherwise the stored fraction is applied to
        // the present maximum, rounded down: a share of 50 over 100 with a maximum of 901 leaves
        // 450. The product is taken in double because it could overflow an int. A whole of 0
        // leaves the hero with none.
        if (share != held["hp"].end()) {
            const int d = share->at(1).get<int>();
            // A share reported over a slightly smaller whole leaves no more than the most.
            now = d > 0
                      ? std::min(most,
                                 static_cast<int>(std::floor(static_cast<double>(most) * share->at(0).get<int>() / d)))
                      : 0;
        }
        auto* hp = hero.add_attrs();
        hp->set_name(static_cast<pb::attr_name>(common::hero::kHp));
        hp->set_val(most);
        auto* cur = hero.add_attrs();
        cur->set_name(static_cast<pb::attr_name>(common::hero::kHpCur));
        cur->set_val(now);
        left += now;
    }
    // A team without heroes also sums to 0 and so counts as dead.
    standing.dead = left <= 0;
    return standing;
}

std::vector<Standing> enemyTeams(War& war, const WarWeek& w, int m, int guildId) {
    std::vector<Standing> teams;
    int index = 0;
    // The index runs over the member list in its own order, as placing expects.
    for (const auto& member : war.core().shared<Guilds>().members(guildId))
        teams.push_back(enemyStanding(war, w, m, member, index++));
    return teams;
}

// The attack team's heroes: its own formation once saved, else the normal battle line.
std::vector<int> attackHeroes(const Role& role) {
    std::vector<int> heroes;
    const auto& teams = role.state.find("teams");
    const auto key = std::to_string(kAttackTeam);
    // A saved formation is taken as it stands, even when it holds no heroes; the battle line
    // serves only when none was saved. Each combat entry keeps its hero id in second place.
    if (teams != role.state.end() && teams->is_object() && teams->contains(key)) {
        for (const auto& hero : (*teams)[key]["combat"])
            heroes.push_back(hero[1].get<int>());
        return heroes;
    }
    for (const auto& hero : role.snapshot.team_info().combat_info().heroes())
        heroes.push_back(hero.hero_id());
    return heroes;
}

bool attackTeamSaved(const Role& role) {
    const auto teams = role.state.find("teams");
    return teams != role.state.end() && teams->is_object() && teams->contains(std::to_string(kAttackTeam));
}

// The member's cooldown start while it still runs, else 0.
std::int64_t coolingSince(War& war, const WarWeek& w, RoleKey key) {
    // The length depends on the attacks made so far, so num and cold have to be updated together.
    // With a cooldown of 120 s begun at 1000, the result is 1000 up to 1119 and 0 from 1120.
    const auto& me = attacker(war, w, key);
    const std::int64_t cold = me.value("cold", std::int64_t{0});
    if (cold <= 0) return 0;
    return war.now - cold < cooldownAfter(war.core(), me.value("num", 0)) ? cold : 0;
}

pb::guild_members ownTeam(War& war, const WarWeek& w, const GuildMember& member, int index) {
    auto record = memberRecord(war.request, member);
    const auto place = placing(war, w, member, index);
    record.set_guild_regional(place.value("area", 0));
    record.set_guild_is_check(place.value("lock", 0));
    record.set_regional_time(place.value("at", 0));
    const auto& me = attacker(war, w, member.role);
    record.set_combat_num(me.value("num", 0));
    record.set_start_combat_time(static_cast<std::int32_t>(coolingSince(war, w, member.role)));
    bool saved = false;
    // The asking role is already at hand in the request; other real members are loaded from the
    // roles, and made-up members count as not having saved a team.
    if (war.request.role().key == member.role) {
        saved = attackTeamSaved(war.request.role());
    } else if (isReal(member.role)) {
        if (const auto role = war.core().roles.load(member.role)) saved = attackTeamSaved(*role);
    }
    record.set_is_change_team(saved ? 1 : 0);
    return record;
}

void addShares(google::protobuf::RepeatedPtrField<pb::combat_hero_info>& to, const json& hp) {
    for (const auto& [id, share] : hp.items()) {
        auto& entry = *to.Add();
        entry.set_hero_id(std::stoi(id));
        entry.set_molecular(share.at(0).get<int>());
        entry.set_denominator(share.at(1).get<int>());
    }
}

War openWar(Request& request, bool seeded) {
    War war{request};
    war.zone = request.role().key.zone;
    war.now = request.now();
    // Seeding comes before the settling below, since the signed-up list is drawn from the zone's
    // guilds.
    if (seeded) seedZoneGuilds(request.core(), war.zone, war.now);
    war.doc = request.shared<GuildWars>().load(war.zone);
    const int n = war.doc.value("rounds", kDefaultWarRounds);
    const std::int64_t start = warWeekStart(war.now);
    const auto thisWeek = warWeek(start, n);
    // On a Monday, current is this week while fought and finished are the last one. On a
    // Wednesday, current and fought are this week and finished is the last. On Sunday at 22:30,
    // current is already next week, and fought and finished are both this week.
    const bool over = war.now >= thisWeek.end();
    war.current = over ? warWeek(start + kWarWeek, n) : thisWeek;
    war.fought = war.now >= war.current.signup_end ? war.current : warWeek(war.current.start - kWarWeek, n);
    war.finished = over ? thisWeek : warWeek(start - kWarWeek, n);
    // What settling changes stays in war.doc until closeWar; a request that is refused or never
    // closes the war drops it, and the next one settles again.
    settle(war, war.finished);
    settle(war, war.fought);
    return war;
}

void closeWar(War& war) {
    war.core().shared<GuildWars>().save(war.zone, war.doc);
}

// The role's guild, or the refusal that tells the client it has none.
std::pair<GuildMember, Guild> membershipOf(Request& request) {
    // Both results are copies, so changing them does not change the guild records. A membership
    // whose guild cannot be found is refused just like no membership.
    auto& guilds = request.shared<Guilds>();
    const auto member = guilds.memberOf(request.role().key);
    if (!member) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    const auto guild = guilds.find(member->guildId);
    if (!guild) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    return {*member, *guild};
}

bool officer(const GuildMember& member) {
    return member.post == post::kMaster || member.post == post::kDeputy;
}

// The round whose window holds now in the current week, or nothing.
const WarRound* roundNow(War& war) {
    return war.current.roundAt(war.now);
}

// The opponent of the guild in the round under way; refused when there is none.
int currentOpponent(War& war, int guildId, int& m) {
    const auto* round = roundNow(war);
    // A guild outside the signup is refused with another code than one with a bye, and m is
    // already set by the time the bye is found.
    if (round == nullptr || !isSignedUp(war, war.current, guildId)) throw Refused(pb::msg_ret::err_cfg_illegal);
    m = round->matches;
    const int other = opponentIn(war, war.current, m, guildId);
    if (other == 0) throw Refused(pb::msg_ret::err_illegal_target);
    return other;
}

}  // namespace standin::guildwar
