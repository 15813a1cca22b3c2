// The guild war: the hall's entrance with the week's schedule and the phase's data, signup, the defence teams and
// their areas, inspiring, the attack list and the attacks' battles, schedules, reports, member scores, spoils and
// the rankings. Every post right, window of time, count and limit is checked here, whatever the client checked.
// A round is settled the first time that any war request of the zone comes after its battle has ended: its
// winners are decided, and a guild of real players that won gets its spoils.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "common/hero/HeroAttrRules.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/guild_combat.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Catalogue.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guildwar/GuildWarBattles.h"
#include "standin/server/guildwar/GuildWars.h"
#include "standin/server/guildwar/WarRule.h"
#include "standin/server/mail/MailKinds.h"
#include "tables/ziv_guild_data.pb.h"

namespace standin {
namespace {

using nlohmann::json;

// warTarget, warOwnShares and the "wounds" command all read this line-up through attackHeroes,
// which looks it up in the role's saved teams under the key "5".
constexpr int kAttackTeam = 5;              // the team kind of the guild war's attack
constexpr std::int64_t kBeingFought = 300;  // a team is held as being fought this long after a battle starts
// An attack's points go to the attacker's own score and to its guild's score for the round alike.
// A win that also leaves the whole defence team dead earns both amounts, 10 + 20 = 30; a lost
// attack still earns 2.
constexpr int kWonAttack = 10;
constexpr int kDestroyed = 20;
constexpr int kLostAttack = 2;
constexpr int kSpoilItem = 40011;
constexpr int kSpoilsPerWin = 2;

// The war's areas, as the client numbers them.
namespace area {
// The common area has no practical limit on teams. The other three are capped by the guild's
// inspire grade (see areaLimit), and moveTeam's range check relies on the numbers running from
// kCommon to kPower without a gap.
inline constexpr int kCommon = 0;
inline constexpr int kProtect = 1;
inline constexpr int kDefense = 2;
inline constexpr int kPower = 3;
}  // namespace area

// This text is the key of the saved placings, inspirations, attackers, defenders and given spoils,
// for example "7_2" for account 7 in zone 2. Another format would no longer find what is already
// saved.
std::string keyText(RoleKey key) {
    return std::to_string(key.account) + "_" + std::to_string(key.zone);
}

// The zone comes from the caller and the message's own zone is ignored, so a request can't name a
// role of another zone.
RoleKey keyOf(const pb::role_id& id, int zone) {
    return {static_cast<std::int64_t>(id.uin()), zone};
}

void setRoleId(pb::role_id& id, RoleKey key) {
    id.set_uin(static_cast<std::int32_t>(key.account));
    id.set_channel_id(kChannel);
    id.set_zone_id(key.zone);
}

// Made-up accounts start at kFirstMadeUpAccount, so the account number alone tells a real player
// from a made-up one, without loading either.
bool isReal(RoleKey key) {
    return key.account < kFirstMadeUpAccount;
}

const tbl::ziv_guild_data& guildTable(Core& core) {
    return core.tables.get<tbl::ziv_guild_data>();
}

// The signup's cost in guild funds, and the guild level that it needs.
std::pair<int, int> signupRule(Core& core) {
    int funds = 0;
    int level = 0;
    // Cost type 1 is the price in funds and type 2 the guild level. A type without a row stays 0
    // and asks for nothing; of several rows of one type the last counts.
    for (const auto& row : guildTable(core).guild_signup_loss_rows()) {
        if (row.cost_type() == 1) funds = row.cost();
        if (row.cost_type() == 2) level = row.cost();
    }
    return {funds, level};
}

// The inspire grade that a count reaches, as the client works it out.
const tbl::ziv_guild_data::ziv_guild_cheer_unit* cheerGrade(Core& core, int count) {
    const tbl::ziv_guild_data::ziv_guild_cheer_unit* grade = nullptr;
    for (const auto& row : guildTable(core).guild_cheer_rows()) {
        // The break relies on the rows rising by cheer_num. With rows at 0, 5 and 10, a count of 7
        // passes 0 and 5, stops at 10 and so keeps the grade of 5.
        if (row.cheer_num() > count) break;
        grade = &row;
    }
    // A count below the first row's threshold still gets the first grade, so the result is null
    // just when the table has no rows.
    if (grade == nullptr && guildTable(core).guild_cheer_rows_size() > 0) grade = &guildTable(core).guild_cheer_rows(0);
    return grade;
}

int areaLimit(Core& core, int count, int where) {
    const auto* grade = cheerGrade(core, count);
    // Without a grade every limit is 0, which keeps teams out of the three limited areas; a move
    // back to the common area doesn't ask for a limit.
    if (grade == nullptr) return 0;
    if (where == area::kProtect) return grade->protection_limit();
    if (where == area::kPower) return grade->power_limit();
    if (where == area::kDefense) return grade->defence_limit();
    return 1 << 20;
}

// The cooldown after a member's n-th attack, read from the table as the client reads it.
std::int64_t cooldownAfter(Core& core, int attacks) {
    // Should the table repeat a combat_num, emplace keeps its first row. The choice of the
    // cooldown for a given count is left to warCooldown.
    std::map<int, std::int64_t> byCount;
    for (const auto& row : guildTable(core).guild_battle_cold_rows())
        byCount.emplace(row.combat_num(), row.cd_time());
    return warCooldown(byCount, attacks);
}

// --- the zone's war as one request sees it ---------------------------------------------------------------------------

struct War {
    Request& request;
    int zone = 0;
    std::int64_t now = 0;
    // This is the request's own copy of everything saved about the zone's war. Handlers change it
    // through references and closeWar writes it back; changes to it are lost when a handler leaves
    // without closeWar.
    json doc;
    WarWeek current;   // the week whose schedule the hall shows: this week's until its war ends, then the next
    WarWeek fought;    // the week whose rounds the guild's results come from
    WarWeek finished;  // the last week whose war has ended

    // Weeks are filed by their start time and created on first use. The result is a reference into
    // doc, and it stays valid while other keys are added, since the json object is a node-based
    // map. A part that is read before it was written, such as "teams", becomes null, on which
    // contains, find, empty and items behave as on an empty one.
    json& week(const WarWeek& w) {
        auto& weeks = doc["weeks"];
        const auto key = std::to_string(w.start);
        if (!weeks.contains(key)) weeks[key] = json::object();
        return weeks[key];
    }
    Core& core() { return request.core(); }
};

// One real member is enough to make the guild real, however many made-up ones stand beside it. A
// guild without members counts as not real.
bool realGuild(Core& core, int guildId) {
    for (const auto& member : core.guilds.members(guildId))
        if (isReal(member.role)) return true;
    return false;
}

// The guilds signed up for a week: those that an officer signed up, and the made-up guilds of the signup's level.
std::vector<int> signedUp(War& war, const WarWeek& w) {
    // The set drops duplicates and puts the ids in ascending order. pairings builds on that order,
    // so each request that sees the same guilds works out the same opponents.
    std::set<int> ids;
    for (const auto& [id, entry] : war.week(w)["signups"].items())
        ids.insert(std::stoi(id));
    const int level = signupRule(war.core()).second;
    for (const auto& guild : war.core().guilds.inZone(war.zone))
        if (guild.lev >= level && !realGuild(war.core(), guild.id)) ids.insert(guild.id);
    return {ids.begin(), ids.end()};
}

// This goes by the full list, so a made-up guild of the needed level counts as signed up without
// an entry under "signups".
bool isSignedUp(War& war, const WarWeek& w, int guildId) {
    const auto ids = signedUp(war, w);
    return std::find(ids.begin(), ids.end(), guildId) != ids.end();
}

// The pairings of round m, every guild once: the first stays, the others turn round it (a 0 is a bye).
std::vector<std::pair<int, int>> pairings(std::vector<int> ids, int m) {
    // With guilds 1, 2, 3, 4, round 1 keeps the order 1 2 3 4 and pairs the ends inwards: (1,4)
    // and (2,3). Round 2 turns the tail to 3 4 2, giving (1,2) and (3,4); round 3 turns it to 4 2
    // 3, giving (1,3) and (4,2).
    std::vector<std::pair<int, int>> pairs;
    if (ids.empty()) return pairs;
    // The 0 makes an odd number even, so that the pairing from both ends leaves no one over. With
    // guilds 1, 2, 3 the order of round 1 is 1 2 3 0, and guild 1 has the bye.
    if (ids.size() % 2 == 1) ids.push_back(0);
    std::vector<int> order{ids.front()};
    std::vector<int> rest(ids.begin() + 1, ids.end());
    // Rounds count from 1, so round 1 turns nothing. The remainder lets a war have more rounds
    // than there are opponents: with four guilds the tail has three, and round 4 repeats round 1.
    if (!rest.empty())
        std::rotate(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>((m - 1) % rest.size()), rest.end());
    order.insert(order.end(), rest.begin(), rest.end());
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n / 2; ++i) {
        int a = order[i];
        int b = order[n - 1 - i];
        // A bye is put second, since winnerOf and settle look for the 0 in b alone. Without the
        // swap round 3 of guilds 1, 2, 3 would give (0,2) instead of (2,0).
        if (a == 0) std::swap(a, b);
        pairs.emplace_back(a, b);
    }
    return pairs;
}

// The result is 0 for a bye and also for a guild that isn't in the pairings, so callers that must
// tell the two apart ask isSignedUp first.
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
    const auto& teams = war.week(w)["teams"];
    const auto key = keyText(member.role);
    // A saved placing comes before any default. The index matters just for a guild with no real
    // member, where it is the member's position in the guild's list: 0 to 2 stand in the three
    // limited areas, the rest in the common one.
    if (teams.contains(key)) return teams[key];
    if (!realGuild(war.core(), member.guildId)) {
        const int where = index == 0 ? area::kProtect : index == 1 ? area::kPower : index == 2 ? area::kDefense : 0;
        return {{"area", where}, {"lock", 0}, {"at", where == 0 ? 0 : 1000 + index}};
    }
    return {{"area", area::kCommon}, {"lock", 0}, {"at", 0}};
}

// The count goes over the guild's present members, so the inspiration of someone who left no
// longer counts, and one who joined after inspiring elsewhere this week brings it along.
int cheerCount(War& war, const WarWeek& w, int guildId) {
    int count = 0;
    for (const auto& member : war.core().guilds.members(guildId))
        if (war.week(w)["cheers"].contains(keyText(member.role))) ++count;
    return count;
}

// The record is kept per week, so wounds, attack count and score carry over from round to round.
// "hp" maps a hero's id to [left, whole], and "cold" is the time of the last attack. Merely asking
// creates an empty record, so its presence doesn't show that the member fought; "num" above 0
// does.
json& attacker(War& war, const WarWeek& w, RoleKey key) {
    auto& all = war.week(w)["attackers"];
    const auto text = keyText(key);
    if (!all.contains(text)) all[text] = {{"hp", json::object()}, {"cold", 0}, {"num", 0}, {"score", 0}};
    return all[text];
}

// Unlike the attacker's, a defence team's record belongs to one round, so every team starts the
// next round whole. "being" is the time when a battle against it started, or 0 when none is on.
json& defender(War& war, const WarWeek& w, int m, RoleKey key) {
    auto& round = war.week(w)["defenders"][std::to_string(m)];
    const auto text = keyText(key);
    if (!round.contains(text)) round[text] = {{"hp", json::object()}, {"being", 0}};
    return round[text];
}

// The defence team's heroes with their most and current hit points this round.
struct Standing {
    pb::guild_members record;
    bool dead = false;
};

// This puts together what the client sees of a defence team: the member's record, its place and
// lock, whether it is being fought, and each hero's hit points worked out from the shares saved
// this round.
Standing enemyStanding(War& war, const WarWeek& w, int m, const GuildMember& member, int index) {
    Standing standing{memberRecord(war.request, member)};
    auto& record = standing.record;
    const auto place = placing(war, w, member, index);
    record.set_guild_regional(place.value("area", 0));
    record.set_guild_is_check(place.value("lock", 0));
    const auto& held = defender(war, w, m, member.role);
    const std::int64_t being = held.value("being", std::int64_t{0});
    // A battle whose result never comes would otherwise hold the team for the rest of the round.
    // One started at 1000 is shown up to 1299; from 1300 the time reads 0 and the team can be
    // attacked again.
    record.set_being_combat_time(being > 0 && war.now - being < kBeingFought ? static_cast<std::int32_t>(being) : 0);
    double left = 0;
    for (auto& hero : *record.mutable_mrole()->mutable_heroes()) {
        // A hero recorded at level 0 is reckoned at level 1. A hero without a saved share has not
        // been hurt this round and stands at this full value.
        const int most = heroMaxHp(war.request, hero.base_id(), std::max(1, hero.lev()), hero.stars());
        int now = most;
        const auto share = held["hp"].find(std::to_string(hero.base_id()));
        // Shares are scaled to the maximum worked out here, not taken as hit points. With 1200 at
        // most, [450, 900] gives floor(1200 * 450 / 900) = 600; [1000, 900] would give 1333 and is
        // held to 1200; a whole of 0 gives 0.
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
    // The team is dead when its heroes have nothing left between them, which also holds for a team
    // without heroes.
    standing.dead = left <= 0;
    return standing;
}

// The index runs over all members in the guild's order. warTarget and settleWarBattle count up to
// their target in the same way, so that a made-up team gets the same default area everywhere.
std::vector<Standing> enemyTeams(War& war, const WarWeek& w, int m, int guildId) {
    std::vector<Standing> teams;
    int index = 0;
    for (const auto& member : war.core().guilds.members(guildId))
        teams.push_back(enemyStanding(war, w, m, member, index++));
    return teams;
}

// The attack team's heroes: its own formation once saved, else the normal battle line.
std::vector<int> attackHeroes(const Role& role) {
    std::vector<int> heroes;
    const auto& teams = role.state.find("teams");
    const auto key = std::to_string(kAttackTeam);
    // Once saved, the war formation is taken even if it is empty. It must hold a "combat" array in
    // which the hero's id is the second element of each entry.
    if (teams != role.state.end() && teams->is_object() && teams->contains(key)) {
        for (const auto& hero : (*teams)[key]["combat"])
            heroes.push_back(hero[1].get<int>());
        return heroes;
    }
    for (const auto& hero : role.snapshot.team_info().combat_info().heroes())
        heroes.push_back(hero.hero_id());
    return heroes;
}

// This asks the same question as attackHeroes does, whether the war has its own formation, but for
// the client's flag and without reading the heroes.
bool attackTeamSaved(const Role& role) {
    const auto teams = role.state.find("teams");
    return teams != role.state.end() && teams->is_object() && teams->contains(std::to_string(kAttackTeam));
}

// The member's cooldown start while it still runs, else 0.
std::int64_t coolingSince(War& war, const WarWeek& w, RoleKey key) {
    // settleWarBattle sets "cold" and raises "num" together, so "num" already includes the attack
    // that started this cooldown. If the table gives 600 for that count, an attack settled at 5000
    // returns 5000 up to 5599 and 0 from 5600.
    const auto& me = attacker(war, w, key);
    const std::int64_t cold = me.value("cold", std::int64_t{0});
    if (cold <= 0) return 0;
    return war.now - cold < cooldownAfter(war.core(), me.value("num", 0)) ? cold : 0;
}

// This is the counterpart of enemyStanding for the guild's own members: placing and attack state,
// without the defence team's remaining hit points.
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
    // For the requesting player the role at hand is used, so that changes made during this request
    // count. Other real members are loaded, and made-up ones have no saved formation to look for.
    if (war.request.role().key == member.role) {
        saved = attackTeamSaved(war.request.role());
    } else if (isReal(member.role)) {
        if (const auto role = war.core().roles.load(member.role)) saved = attackTeamSaved(*role);
    }
    record.set_is_change_team(saved ? 1 : 0);
    return record;
}

// A saved share is the pair [left, whole], which the message calls molecular and denominator; the
// object's key is the hero's id as text.
void addShares(google::protobuf::RepeatedPtrField<pb::combat_hero_info>& to, const json& hp) {
    for (const auto& [id, share] : hp.items()) {
        auto& entry = *to.Add();
        entry.set_hero_id(std::stoi(id));
        entry.set_molecular(share.at(0).get<int>());
        entry.set_denominator(share.at(1).get<int>());
    }
}

// --- settling rounds -------------------------------------------------------------------------------------------------

int madeUpScore(Core& core, int guildId) {
    // Made-up guilds don't attack, so their score is derived from the level: a level 5 guild has
    // 10 + 2 * 5 = 20. A guild that can't be found is reckoned at level 1 and gets 12.
    const auto guild = core.guilds.find(guildId);
    return 10 + 2 * (guild ? guild->lev : 1);
}

int roundScore(War& war, const WarWeek& w, int m, int guildId) {
    if (guildId == 0) return 0;
    if (!realGuild(war.core(), guildId)) return madeUpScore(war.core(), guildId);
    const auto& round = war.week(w)["scores"][std::to_string(m)];
    // The check matters before the guilds' first attack of the round: the lookup above has then
    // left a null, and value() throws on anything but an object.
    return round.is_object() ? round.value(std::to_string(guildId), 0) : 0;
}

bool annihilated(War& war, const WarWeek& w, int m, int guildId) {
    if (guildId == 0) return false;
    const auto teams = enemyTeams(war, w, m, guildId);
    // A guild without members has no team to destroy and isn't annihilated; all_of alone would say
    // true for the empty list.
    return !teams.empty() && std::all_of(teams.begin(), teams.end(), [](const Standing& s) { return s.dead; });
}

// With a bye the guild present wins. Otherwise being the one guild wiped out loses whatever the
// scores: a guild with 90 points and all teams dead loses to one with 12 and a team standing. If
// both or neither are gone the higher score wins, and a tie goes to the lower id, so every pair
// has a winner.
int winnerOf(War& war, const WarWeek& w, int m, int a, int b) {
    if (b == 0) return a;
    const bool aGone = annihilated(war, w, m, a);
    const bool bGone = annihilated(war, w, m, b);
    if (aGone != bGone) return aGone ? b : a;
    const int sa = roundScore(war, w, m, a);
    const int sb = roundScore(war, w, m, b);
    if (sa != sb) return sa > sb ? a : b;
    return std::min(a, b);
}

// `at` is the end of the battle and not the moment of settling. The wait in allotOverdue therefore
// runs from the battle even if the first request after it comes days later.
void addSpoils(War& war, int guildId, std::int64_t at) {
    auto& spoils = war.doc["spoils"][std::to_string(guildId)];
    if (!spoils.contains("way")) spoils["way"] = 1;
    for (int i = 0; i < kSpoilsPerWin; ++i) {
        // The counter belongs to the zone and not to the guild, so spoil ids don't repeat between
        // guilds. The first win takes ids 1 and 2 and leaves the counter at 3.
        const int id = war.doc.value("nextSpoil", 1);
        war.doc["nextSpoil"] = id + 1;
        spoils["items"].push_back({{"id", id}, {"base", kSpoilItem}, {"qty", 1}, {"at", at}});
    }
}

void settle(War& war, const WarWeek& w) {
    auto& results = war.week(w)["results"];
    for (const auto& round : w.rounds) {
        const auto key = std::to_string(round.matches);
        // A saved result is what keeps a round from being settled twice, and with it the spoils
        // from being added twice. An empty list of pairs is saved as well, so a round without
        // guilds is also done with.
        if (war.now < round.combat_end || results.contains(key)) continue;
        json pairs = json::array();
        for (const auto& [a, b] : pairings(signedUp(war, w), round.matches)) {
            const int winner = winnerOf(war, w, round.matches, a, b);
            pairs.push_back({{"a", a}, {"b", b}, {"winner", winner}});
            // A bye counts as a win but brings no spoils. Neither does the win of a made-up guild,
            // which has nobody to allot them to.
            if (b != 0 && realGuild(war.core(), winner)) addSpoils(war, winner, round.combat_end);
        }
        results[key] = pairs;
    }
}

// `seeded`: the zone's made-up guilds are made first, if they are not there yet; a look at the war that changes
// nothing (the rule that a snapshot tells) leaves them to the guild's and the war's own requests.
War openWar(Request& request, bool seeded = true) {
    War war{request};
    war.zone = request.role().key.zone;
    war.now = request.now();
    // The made-up guilds have to be there before the rounds are settled below, since signedUp and
    // the pairings take them from the zone's guilds.
    if (seeded) seedZoneGuilds(request.core(), war.zone, war.now);
    war.doc = request.core().guildWars.load(war.zone);
    const int n = war.doc.value("rounds", kDefaultWarRounds);
    const std::int64_t start = warWeekStart(war.now);
    const auto thisWeek = warWeek(start, n);
    const bool over = war.now >= thisWeek.end();
    // Once the last round of this week is over, the hall turns to the next week, so signups,
    // placings and inspirations from then on are filed under that one.
    war.current = over ? warWeek(start + kWarWeek, n) : thisWeek;
    // Three cases show how the weeks relate. Before this week's signup closes: current is this
    // week, fought and finished are last week. From its close to the last battle's end: current
    // and fought are this week, finished is last week. After that, until the next signup closes:
    // current is next week, fought and finished are this week.
    war.fought = war.now >= war.current.signup_end ? war.current : warWeek(war.current.start - kWarWeek, n);
    war.finished = over ? thisWeek : warWeek(start - kWarWeek, n);
    // Both weeks are settled before any handler reads results, scores or spoils. When they are the
    // same week, the second call finds the results there and does nothing.
    settle(war, war.finished);
    settle(war, war.fought);
    return war;
}

// Handlers call this last, after all changes to the document. Those that just read call it too,
// because openWar may have settled a round and the result and its spoils have to be kept. A
// refusal thrown before it leaves the stored document as it was, and the next request settles the
// round again.
void closeWar(War& war) {
    war.core().guildWars.save(war.zone, war.doc);
}

// The role's guild, or the refusal that tells the client it has none.
std::pair<GuildMember, Guild> membershipOf(Request& request) {
    auto& guilds = request.core().guilds;
    const auto member = guilds.memberOf(request.role().key);
    if (!member) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    const auto guild = guilds.find(member->guildId);
    if (!guild) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    // Both are copies: a handler that changes the guild, such as signup or cheer, has to save it
    // through the guild store itself.
    return {*member, *guild};
}

bool officer(const GuildMember& member) {
    return member.post == post::kMaster || member.post == post::kDeputy;
}

// The round whose window holds now in the current week, or nothing.
const WarRound* roundNow(War& war) {
    // The pointer leads into war.current, so it may be used just as long as the War lives and its
    // current week isn't replaced.
    return war.current.roundAt(war.now);
}

// The record is written from the view of guildId: it fills the plain fields, its opponent the
// other_ ones, and the result is 1 for a win of guildId. Before the round is settled the result
// stays unset.
void fillSession(War& war, const WarWeek& w, int guildId, int m, pb::guild_session_info& record) {
    auto& core = war.core();
    const int other = opponentIn(war, w, m, guildId);
    record.set_session(m);
    const auto results = war.week(w)["results"].find(std::to_string(m));
    if (results != war.week(w)["results"].end())
        for (const auto& pair : *results)
            if (pair["a"].get<int>() == guildId || pair["b"].get<int>() == guildId)
                record.set_is_combat_rest(pair["winner"].get<int>() == guildId ? 1 : 0);
    const auto side = [&](int id, bool first) {
        const auto guild = core.guilds.find(id);
        // A guild that no longer exists leaves its half of the record empty, and the rest is still
        // sent.
        if (!guild) return;
        const int members = static_cast<int>(core.guilds.members(id).size());
        if (first) {
            record.set_id(id);
            record.set_name(guild->name);
            record.set_lev(guild->lev);
            record.set_icon(guild->icon);
            record.set_now_members(members);
        } else {
            record.set_other_id(id);
            record.set_other_name(guild->name);
            record.set_other_lev(guild->lev);
            record.set_other_icon(guild->icon);
            record.set_other_members(members);
        }
    };
    side(guildId, true);
    // With a bye the opponent's half stays empty.
    if (other != 0) side(other, false);
}

// Rounds won and scores of a week's signed-up guilds, from its settled rounds; ranked by wins, then score, then id.
struct Standings {
    struct Row {
        int guildId = 0;
        int wins = 0;
        int fought = 0;
        int score = 0;
    };
    std::vector<Row> rows;
    [[nodiscard]] int rankOf(int guildId) const {
        // rows has to be sorted already, since a guild's rank is its position in it, counted from
        // 1. The result 0 means that the guild isn't listed.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].guildId == guildId) return static_cast<int>(i) + 1;
        return 0;
    }
};

Standings standings(War& war, const WarWeek& w) {
    std::map<int, Standings::Row> rows;
    // Every signed-up guild gets a row before the results are read, so that one without a settled
    // round is still listed, with zeros.
    for (const int id : signedUp(war, w))
        rows[id].guildId = id;
    for (const auto& [m, pairs] : war.week(w)["results"].items()) {
        for (const auto& pair : pairs) {
            for (const char* side : {"a", "b"}) {
                const int id = pair[side].get<int>();
                // The bye itself gets no row, but the guild that had it is credited with a round
                // fought and a win, as the saved pair names it the winner.
                if (id == 0) continue;
                auto& row = rows[id];
                row.guildId = id;
                ++row.fought;
                if (pair["winner"].get<int>() == id) ++row.wins;
                row.score += roundScore(war, w, std::stoi(m), id);
            }
        }
    }
    Standings out;
    for (const auto& [id, row] : rows)
        out.rows.push_back(row);
    // For example, 3 wins with 20 points stand before 2 wins with 90, and 3 wins with 45 before
    // both. The id decides a full tie, so the order is the same at each request.
    std::sort(out.rows.begin(), out.rows.end(), [](const auto& a, const auto& b) {
        if (a.wins != b.wins) return a.wins > b.wins;
        if (a.score != b.score) return a.score > b.score;
        return a.guildId < b.guildId;
    });
    return out;
}

bool warHasResults(War& war, const WarWeek& w) {
    return !war.week(w)["results"].empty();
}

// --- the rule that the town's war button follows ---------------------------------------------------------------------

void fillSchedule(const WarWeek& w, pb::combat_time_rule& rule) {
    rule.set_signup_start(static_cast<std::int32_t>(w.signup_start));
    rule.set_signup_end(static_cast<std::int32_t>(w.signup_end));
    for (const auto& round : w.rounds) {
        auto& entry = *rule.add_matches();
        entry.set_matches(round.matches);
        entry.set_ready_start(static_cast<std::int32_t>(round.ready_start));
        entry.set_ready_end(static_cast<std::int32_t>(round.ready_end));
        entry.set_combat_start(static_cast<std::int32_t>(round.combat_start));
        entry.set_combat_end(static_cast<std::int32_t>(round.combat_end));
    }
}

// The standing of a guild's members (or of a role outside any guild, for 0): the current week's schedule;
// signed up or not; the opponent of the round under way, or of the first round before the rounds begin; the
// entrance's dot while the signup is open to a guild that has not signed up; the button's dot while a round's
// preparation or battle runs for a guild that has an opponent.
pb::guild_combat_login_role ruleOf(War& war, int guildId) {
    pb::guild_combat_login_role rule;
    fillSchedule(war.current, *rule.mutable_rule());
    rule.set_guild_id(guildId);
    // A role without a guild gets the schedule and nothing more; opponents and dots need a guild
    // that is signed up.
    if (guildId == 0) return rule;
    const bool signedUpNow = isSignedUp(war, war.current, guildId);
    rule.set_is_signup(signedUpNow ? 1 : 0);
    // The start belongs to the window and the end doesn't: the signup is closed at signup_end
    // itself, just as signup checks it.
    const bool signupOpen = war.current.signup_start <= war.now && war.now < war.current.signup_end;
    rule.set_entrance_green(signupOpen && !signedUpNow ? 1 : 0);
    if (!signedUpNow) return rule;
    const WarRound* round = war.current.roundAt(war.now);
    // Whenever no round is under way, the opponent of round 1 is named.
    const int other = opponentIn(war, war.current, round != nullptr ? round->matches : 1, guildId);
    // A bye leaves the name empty, and the empty name in turn keeps the button's dot dark below.
    if (const auto guild = other != 0 ? war.core().guilds.find(other) : std::nullopt) rule.set_other_name(guild->name);
    // The pause between ready_end and combat_start is left out, so the dot goes off when the
    // preparation ends and comes back with the battle.
    const bool running = round != nullptr && (war.now < round->ready_end || war.now >= round->combat_start);
    rule.set_is_green(running && !rule.other_name().empty() ? 1 : 0);
    return rule;
}

// Tells every real member of the guild its standing with its next reply.
void attachRule(War& war, int guildId) {
    pb::ext_info ext;
    auto& attached = *ext.mutable_combat_rule();
    attached.set_is_filled(1);
    *attached.mutable_rule() = ruleOf(war, guildId);
    // Made-up members have no client to tell. The rule was worked out once above, as it is the
    // same for everyone in the guild.
    for (const auto& member : war.core().guilds.members(guildId))
        if (isReal(member.role)) war.request.attachTo(member.role, ext);
}

// Where the war stands for a role, as far as its rule can change: its guild, the week, and the part of it.
std::string ruleTurn(Request& request, const Role& role) {
    const auto member = request.core().guilds.memberOf(role.key);
    if (!member) return "0";
    const std::int64_t now = request.now();
    const int rounds = request.core().guildWars.rounds(role.key.zone);
    // This picks the week as openWar does for the current one, but needs just the number of rounds
    // and not the whole document, since it runs whenever a role is loaded. The two choices have to
    // stay the same, or the rule would be sent at the wrong moment.
    const std::int64_t start = warWeekStart(now);
    auto week = warWeek(start, rounds);
    if (now >= week.end()) week = warWeek(start + kWarWeek, rounds);
    std::string part = now < week.signup_start ? "before" : now < week.signup_end ? "signup" : "after";
    if (const WarRound* round = week.roundAt(now))
        part = std::to_string(round->matches) + (now < round->ready_end      ? "ready"
                                                 : now < round->combat_start ? "pause"
                                                                             : "battle");
    // The text changes when any of its parts does, for example from "12:5000:2ready" to
    // "12:5000:2pause", or when the role joins another guild. Signing up doesn't change it, which
    // is why signup tells the members through attachRule.
    return std::to_string(member->guildId) + ":" + std::to_string(week.start) + ":" + part;
}

// At a role's request after the war has turned for it, its standing goes with the reply.
void tellRuleOnTurn(Request& request, Role& role) {
    const auto turn = ruleTurn(request, role);
    // The last turn told is kept in the role's state, so the war is opened and the rule sent once
    // per turn and not at each load.
    if (role.state.value("warRuleTurn", std::string()) == turn) return;
    role.state["warRuleTurn"] = turn;
    pb::ext_info ext;
    auto& attached = *ext.mutable_combat_rule();
    attached.set_is_filled(1);
    *attached.mutable_rule() = warRule(request, role);
    request.attach(ext);
}

// --- the hall --------------------------------------------------------------------------------------------------------

pb::guild_combat_entrance_rsp entrance(Request& request, const pb::guild_combat_entrance_req&) {
    // The membership is checked before the war is opened, so a role without a guild is refused
    // before anything is seeded or settled.
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    pb::guild_combat_entrance_rsp response;
    response.set_server_time(static_cast<std::int32_t>(war.now));
    fillSchedule(war.current, *response.mutable_rule());
    // The guild's battles of the war under way (or of the last one, before the next one's rounds): those settled.
    if (isSignedUp(war, war.fought, guild.id))
        for (const auto& round : war.fought.rounds)
            if (war.now >= round.combat_end)
                fillSession(war, war.fought, guild.id, round.matches, *response.add_session());
    // The history shows the last war that ended, not the one under way. Before any war has results
    // the list is left out altogether.
    if (warHasResults(war, war.finished)) {
        const auto table = standings(war, war.finished);
        int rank = 0;
        for (const auto& row : table.rows) {
            auto& entry = *response.add_histort();
            entry.set_rank(++rank);
            entry.set_id(row.guildId);
            if (const auto found = war.core().guilds.find(row.guildId)) {
                entry.set_name(found->name);
                entry.set_lev(found->lev);
            }
            entry.set_win_num(row.wins);
        }
        response.set_histort_num(static_cast<int>(war.finished.rounds.size()));
    }
    const bool signedUpNow = isSignedUp(war, war.current, guild.id);
    response.set_is_signup(signedUpNow ? 1 : 0);
    response.set_is_cheer(war.week(war.current)["cheers"].contains(keyText(me.role)) ? 1 : 0);
    response.set_signup_num(static_cast<int>(signedUp(war, war.current).size()));
    // Rival, scores and team counts are filled just while a round is under way for a signed-up
    // guild. With a bye the opponent is 0: no rival is found and its score is 0.
    if (const auto* round = roundNow(war); round != nullptr && signedUpNow) {
        const int other = opponentIn(war, war.current, round->matches, guild.id);
        if (const auto rival = war.core().guilds.find(other))
            *response.mutable_other_info() = guildRecord(war.core(), *rival);
        response.set_integral(roundScore(war, war.current, round->matches, guild.id));
        response.set_other_integral(roundScore(war, war.current, round->matches, other));
        const int own = static_cast<int>(war.core().guilds.members(guild.id).size());
        response.mutable_self_dead()->set_surplus(own);
        response.mutable_self_dead()->set_max_num(own);
        if (other != 0) {
            const auto teams = enemyTeams(war, war.current, round->matches, other);
            // The surplus counts the opponent's teams that still have hit points, reckoned as in
            // the attack list, out of all its members' teams.
            const int standing =
                static_cast<int>(std::count_if(teams.begin(), teams.end(), [](const Standing& s) { return !s.dead; }));
            response.mutable_other_dead()->set_surplus(standing);
            response.mutable_other_dead()->set_max_num(static_cast<int>(teams.size()));
        }
    }
    // These are the requesting member's own shares for the week. A hero in the line but not among
    // the shares hasn't been hurt.
    const auto& hp = attacker(war, war.current, me.role)["hp"];
    for (const int hero : attackHeroes(request.role()))
        response.add_hero_id()->set_id(hero);
    addShares(*response.mutable_my_hp(), hp);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// --- signup
// ------------------------------------------------------------------------------------------------------------

pb::guild_combat_signup_rsp signup(Request& request, const pb::guild_combat_signup_req& message) {
    auto [me, guild] = membershipOf(request);
    if (!officer(me)) throw Refused(pb::msg_ret::err_guild_no_right);
    auto war = openWar(request);
    // A made-up or already signed-up guild is dealt with by the next check; here just the
    // half-open signup window of the current week counts.
    if (war.now < war.current.signup_start || war.now >= war.current.signup_end)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    if (isSignedUp(war, war.current, guild.id)) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto [funds, level] = signupRule(war.core());
    if (guild.lev < level) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    // Funds equal to the price are enough and leave 0. All checks come before the first change, so
    // that a refused signup costs nothing.
    if (guild.funds < funds) throw Refused(pb::msg_ret::err_not_enough_point);
    guild.funds -= funds;
    guild.declaration = message.declaration();
    // The guild's displayed inspirations start again with the new war. The real count is worked
    // out from the week's "cheers", which is empty for a new week.
    guild.cheers = 0;
    war.core().guilds.save(guild);
    war.week(war.current)["signups"][std::to_string(guild.id)] = {{"declaration", message.declaration()},
                                                                  {"at", war.now}};
    pb::guild_combat_signup_rsp response;
    response.set_signup_num(static_cast<int>(signedUp(war, war.current).size()));
    *response.mutable_assets() = request.role().assets();
    *response.mutable_lists() = guildRecord(war.core(), guild);
    // The rule has to be attached after the signup is in the document, or the members would be
    // told that their guild hasn't signed up.
    attachRule(war, guild.id);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_signup_name_list_rsp signupList(Request& request, const pb::guild_signup_name_list_req&) {
    // The call is made for its refusal alone: a role outside any guild doesn't get the list.
    membershipOf(request);
    auto war = openWar(request);
    pb::guild_signup_name_list_rsp response;
    for (const int id : signedUp(war, war.current))
        if (const auto found = war.core().guilds.find(id)) *response.add_lists() = guildRecord(war.core(), *found);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// --- the defence teams
// -------------------------------------------------------------------------------------------------

pb::guild_change_team_rsp myTeams(Request& request, const pb::guild_change_team_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    pb::guild_change_team_rsp response;
    int index = 0;
    // The teams come with their placings for the current week, in the guild's own member order.
    for (const auto& member : war.core().guilds.members(guild.id))
        *response.add_team() = ownTeam(war, war.current, member, index++);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// The opponent of the guild in the round under way; refused when there is none.
int currentOpponent(War& war, int guildId, int& m) {
    // The round's number goes out through m, which is set just when a round is under way for a
    // signed-up guild. A bye is refused with another code than the missing round, and m is then
    // already set.
    const auto* round = roundNow(war);
    if (round == nullptr || !isSignedUp(war, war.current, guildId)) throw Refused(pb::msg_ret::err_cfg_illegal);
    m = round->matches;
    const int other = opponentIn(war, war.current, m, guildId);
    if (other == 0) throw Refused(pb::msg_ret::err_illegal_target);
    return other;
}

pb::guild_members_mrole_rsp enemyPrepare(Request& request, const pb::guild_members_mrole_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    int m = 0;
    const int other = currentOpponent(war, guild.id, m);
    pb::guild_members_mrole_rsp response;
    // The teams exist just for this reply, so their records are moved instead of copied.
    for (auto& team : enemyTeams(war, war.current, m, other))
        *response.add_other_team() = std::move(team.record);
    response.set_other_cheer(cheerCount(war, war.current, other));
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// A team's area or lock is changed only by an officer, at any time but a round's pause before its battle and the
// battle itself.
void refuseBeforeAndInBattle(War& war) {
    const auto* round = roundNow(war);
    // A round under way means its preparation, its pause or its battle, and just the first of them
    // allows changes. Between rounds there is no round and nothing is refused.
    if (round != nullptr && war.now >= round->ready_end) throw Refused(pb::msg_ret::err_guild_areas_closed);
}

pb::guild_regional_rsp moveTeam(Request& request, const pb::guild_regional_req& message) {
    const auto [me, guild] = membershipOf(request);
    if (!officer(me)) throw Refused(pb::msg_ret::err_guild_no_right);
    auto war = openWar(request);
    refuseBeforeAndInBattle(war);
    const RoleKey whom = keyOf(message.id(), war.zone);
    const auto member = war.core().guilds.memberOf(whom);
    // Both the officer and the team have to belong to the same guild, as the id comes from the
    // client and could name anyone in the zone.
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    const int where = message.regional();
    if (where < area::kCommon || where > area::kPower) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& teams = war.week(war.current)["teams"];
    // `place` is a copy, so the document changes just when it is written back below, after all
    // checks. The index 0 will do, since the saved placing or the default of a guild with a real
    // member doesn't use it.
    json place = placing(war, war.current, *member, 0);
    // A locked team stays where it is, whoever asks and wherever it should go, until the President
    // unlocks it.
    if (place.value("lock", 0) == 1) throw Refused(pb::msg_ret::err_guild_team_locked);
    // A team that already stands in the area isn't checked against its limit, so naming the same
    // area again succeeds even when it is full. The common area isn't counted at all.
    if (where != area::kCommon && place.value("area", 0) != where) {
        int standing = 0;
        int index = 0;
        for (const auto& other : war.core().guilds.members(guild.id))
            if (placing(war, war.current, other, index++).value("area", 0) == where) ++standing;
        // The limit grows with the inspirations of the guild this week. At a limit of 3, a third
        // team still gets in (2 < 3) and a fourth is refused (3 >= 3).
        if (standing >= areaLimit(war.core(), cheerCount(war, war.current, guild.id), where))
            throw Refused(pb::msg_ret::err_guild_area_full);
    }
    place["area"] = where;
    place["at"] = war.now;
    teams[keyText(whom)] = place;
    pb::guild_regional_rsp response;
    *response.mutable_team() = ownTeam(war, war.current, *member, 0);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_check_team_rsp lockTeam(Request& request, const pb::guild_check_team_req& message) {
    const auto [me, guild] = membershipOf(request);
    // Moving is open to every officer, but locking belongs to the President alone; otherwise a
    // Vice-president could lift a lock that is meant to bind them.
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    auto war = openWar(request);
    refuseBeforeAndInBattle(war);
    const RoleKey whom = keyOf(message.id(), war.zone);
    const auto member = war.core().guilds.memberOf(whom);
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    json place = placing(war, war.current, *member, 0);
    // Each request flips the lock. The whole placing is written back, so a team that was never
    // moved gets its default area saved along with the lock.
    place["lock"] = place.value("lock", 0) == 1 ? 0 : 1;
    war.week(war.current)["teams"][keyText(whom)] = place;
    pb::guild_check_team_rsp response;
    setRoleId(*response.mutable_id(), whom);
    response.set_check(place["lock"].get<int>());
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// Once per member and war, while the guild is signed up and a round is being prepared.
pb::guild_cheer_rsp cheer(Request& request, const pb::guild_cheer_req&) {
    auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    const auto* round = roundNow(war);
    // Inspiring is allowed through the pause too, up to the start of the battle, which is longer
    // than moving teams is.
    if (round == nullptr || war.now >= round->combat_start || !isSignedUp(war, war.current, guild.id))
        throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& cheers = war.week(war.current)["cheers"];
    // The entry is filed under the week, so it bars a second inspiration in the later rounds of
    // the same war as well.
    if (cheers.contains(keyText(me.role))) throw Refused(pb::msg_ret::err_not_enough_num);
    cheers[keyText(me.role)] = war.now;
    // The count is taken after the new entry is written and so includes it. The guild's field is
    // just a copy for display; the area limits count the week's entries.
    guild.cheers = cheerCount(war, war.current, guild.id);
    war.core().guilds.save(guild);
    pb::guild_cheer_rsp response;
    *response.mutable_lists() = guildRecord(war.core(), guild);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// --- the attack list
// ---------------------------------------------------------------------------------------------------

pb::guild_dekaron_rsp attackList(Request& request, const pb::guild_dekaron_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    int m = 0;
    const int other = currentOpponent(war, guild.id, m);
    pb::guild_dekaron_rsp response;
    int index = 0;
    // The loop goes through all members, though just one is wanted, because the team's index is
    // its position in the guild's list.
    for (const auto& member : war.core().guilds.members(guild.id)) {
        if (member.role == me.role) *response.mutable_self_team() = ownTeam(war, war.current, member, index);
        ++index;
    }
    for (auto& team : enemyTeams(war, war.current, m, other))
        *response.add_other_team() = std::move(team.record);
    response.set_other_cheer(cheerCount(war, war.current, other));
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// --- schedules, reports and rankings
// -----------------------------------------------------------------------------------

const WarWeek& weekOfKind(War& war, int kind) {
    // Type 2 asks for the last war that ended; every other value gets the war that the guild's
    // results come from.
    return kind == 2 ? war.finished : war.fought;
}

pb::guild_service_situation_rsp situation(Request& request, const pb::guild_service_situation_req& message) {
    membershipOf(request);
    auto war = openWar(request);
    const WarWeek w = weekOfKind(war, message.type());
    pb::guild_service_situation_rsp response;
    // Every pairing carries its winner, so a round is listed once its battle is over.
    for (const auto& round : w.rounds) {
        if (war.now < round.combat_end) continue;
        // Each pairing gives one session, seen from its first guild. A bye is listed too, with the
        // other side empty.
        for (const auto& [a, b] : pairings(signedUp(war, w), round.matches))
            fillSession(war, w, a, round.matches, *response.add_session());
    }
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_combat_results_rsp results(Request& request, const pb::guild_combat_results_req& message) {
    membershipOf(request);
    auto war = openWar(request);
    const WarWeek w = weekOfKind(war, message.type());
    const auto found = war.core().guilds.find(message.id());
    // The id comes from the client, and a guild of another zone has no part in this zone's
    // document, so it is refused like one that doesn't exist.
    if (!found || found->zone != war.zone) throw Refused(pb::msg_ret::err_guild_not_found);
    pb::guild_combat_results_rsp response;
    int wins = 0;
    int total = 0;
    if (isSignedUp(war, w, found->id)) {
        for (const auto& round : w.rounds) {
            if (war.now < round.combat_end) continue;
            auto& entry = *response.add_session();
            fillSession(war, w, found->id, round.matches, entry);
            // The field is 1 for a win and 0 otherwise, so adding it up gives the number of wins.
            wins += entry.is_combat_rest();
            total += roundScore(war, w, round.matches, found->id);
        }
    }
    response.set_integraltotal(total);
    response.set_win_num(wins);
    // The rank is that in the week just before the one shown, and 0 when the guild isn't in that
    // week's standings.
    response.set_last_rank(
        standings(war, warWeek(w.start - kWarWeek, static_cast<int>(w.rounds.size()))).rankOf(found->id));
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// Rank and counts come from saved results and are sent even if the guild no longer exists; its
// name, level, icon and size are then left out.
void fillRank(War& war, pb::guild_combat_world_rank_show& entry, int guildId, int rank, int wins, int fought,
              int best) {
    entry.set_id(static_cast<std::uint32_t>(guildId));
    entry.set_now_rank(static_cast<std::uint32_t>(rank));
    entry.set_combat_win_total(static_cast<std::uint32_t>(wins));
    entry.set_combat_join_num(static_cast<std::uint32_t>(fought));
    entry.set_quarter_top_rank(static_cast<std::uint32_t>(best));
    if (const auto found = war.core().guilds.find(guildId)) {
        entry.set_name(found->name);
        entry.set_lev(static_cast<std::uint32_t>(found->lev));
        entry.set_icon(static_cast<std::uint32_t>(found->icon));
        entry.set_members_len(static_cast<std::uint32_t>(war.core().guilds.members(guildId).size()));
    }
}

pb::guild_combat_world_rank_rsp worldRank(Request& request, const pb::guild_combat_world_rank_req&) {
    membershipOf(request);
    auto war = openWar(request);
    struct Total {
        int wins = 0;
        int fought = 0;
        int best = 0;
    };
    std::map<int, Total> totals;
    const int n = war.doc.value("rounds", kDefaultWarRounds);
    std::vector<std::int64_t> starts;
    // The starts are gathered first because standings goes through war.week, which can add to the
    // document during the loop. The contains check has to come before the lookup, since reading a
    // missing key through a const reference isn't allowed.
    for (const auto& [start, week] : war.doc["weeks"].items())
        if (week.contains("results") && !week["results"].empty()) starts.push_back(std::stoll(start));
    for (const auto start : starts) {
        // A past week isn't saved with its times; it is worked out again from its start and the
        // zone's present number of rounds.
        const auto w = warWeek(start, n);
        const auto table = standings(war, w);
        for (const auto& row : table.rows) {
            auto& total = totals[row.guildId];
            total.wins += row.wins;
            total.fought += row.fought;
            // The best place counts the week under way too, so that a guild in its first war has one.
            const int rank = table.rankOf(row.guildId);
            // 0 means no place yet, and a lower number is better: places 4, 2 and 3 in three weeks
            // leave 2.
            if (total.best == 0 || rank < total.best) total.best = rank;
        }
    }
    std::vector<std::pair<int, Total>> rows(totals.begin(), totals.end());
    // The total of wins alone decides here, scores don't count, and guilds with equal wins are
    // ordered by id.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second.wins != b.second.wins) return a.second.wins > b.second.wins;
        return a.first < b.first;
    });
    pb::guild_combat_world_rank_rsp response;
    int rank = 0;
    for (const auto& [id, total] : rows)
        fillRank(war, *response.add_rank(), id, ++rank, total.wins, total.fought, total.best);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_combat_this_season_rsp seasonRank(Request& request, const pb::guild_combat_this_season_req&) {
    membershipOf(request);
    auto war = openWar(request);
    pb::guild_combat_this_season_rsp response;
    const auto table = standings(war, war.fought);
    int rank = 0;
    for (const auto& row : table.rows) {
        ++rank;
        // Within a single war the present place is also the best one, so the rank is passed twice.
        fillRank(war, *response.add_rank(), row.guildId, rank, row.wins, row.fought, rank);
    }
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// --- scores and spoils
// -------------------------------------------------------------------------------------------------

json& spoilsOf(War& war, int guildId) {
    // addSpoils may have made the record with just "way" and "items", and a guild that hasn't won
    // has none at all. The missing parts are filled in here so that callers can read all four
    // without checking.
    auto& spoils = war.doc["spoils"][std::to_string(guildId)];
    if (!spoils.contains("way")) spoils["way"] = 1;
    if (!spoils.contains("items")) spoils["items"] = json::array();
    if (!spoils.contains("log")) spoils["log"] = json::array();
    if (!spoils.contains("given")) spoils["given"] = json::array();
    return spoils;
}

// This hands over one spoil, logs it and marks the member as served. It doesn't take the item out
// of "items"; each caller does that itself, or the spoil would be given again.
void give(War& war, json& spoils, const json& item, RoleKey to, const std::string& by) {
    auto& core = war.core();
    std::string name = "?";
    // A real player gets the item by mail. For a made-up one there is nothing to send, and just
    // its name is looked up for the log; "?" stays when no one is found.
    if (isReal(to)) {
        if (const auto role = core.roles.load(to)) name = role->snapshot.base_info().base().name();
        if (war.request.role().key == to) name = war.request.role().snapshot.base_info().base().name();
        core.mail.send(to, mailOf("Guild War spoils", "Guild", "Spoils of the guild war, allotted to you.",
                                  static_cast<std::uint32_t>(war.now),
                                  {{static_cast<std::uint32_t>(item["base"].get<int>()),
                                    static_cast<std::uint32_t>(item["qty"].get<int>())}}));
    } else if (const auto figure = core.guilds.figure(to)) {
        name = figure->name;
    } else if (const auto player = core.madeUp.find(static_cast<int>(to.account))) {
        name = player->name;
    }
    const auto row = itemRow(war.request, item["base"].get<int>());
    const std::string itemName = row ? row->name : std::string();
    spoils["log"].push_back({{"base_name", itemName}, {"role_name", name}, {"gain_way", by}, {"at", war.now}});
    // giveSpoil and allotOverdue look for this mark and pass over whoever has it, which is what
    // limits the spoils to one per member.
    spoils["given"].push_back(keyText(to));
}

int memberScore(War& war, const WarWeek& w, RoleKey key) {
    // Unlike attacker, this looks without creating a record for a member who hasn't been in the
    // war; such a member scores 0.
    const auto& all = war.week(w)["attackers"];
    const auto found = all.find(keyText(key));
    return found == all.end() ? 0 : found->value("score", 0);
}

// Spoils left waiting a whole day go by themselves to the highest-scoring members not yet given one.
void allotOverdue(War& war, int guildId) {
    // This runs before the spoils, the log or the scores are read, since no timer hands out what
    // is overdue. It applies to every way of allotting, and under way 3 it is the one path by
    // which spoils reach members.
    auto& spoils = spoilsOf(war, guildId);
    json left = json::array();
    for (const auto& item : spoils["items"]) {
        // A spoil that is not yet due is kept for the officers. The rest of the loop deals with
        // one that has waited kSpoilWait or longer.
        if (war.now - item["at"].get<std::int64_t>() < kSpoilWait) {
            left.push_back(item);
            continue;
        }
        std::vector<GuildMember> members = war.core().guilds.members(guildId);
        // The stable sort keeps the guild's own order among members with equal scores, so the
        // choice doesn't vary between requests.
        std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
            return memberScore(war, war.fought, a.role) > memberScore(war, war.fought, b.role);
        });
        // The list is looked at afresh for each spoil because give adds to it. With scores 30, 12
        // and 2 and nobody served, two overdue spoils go to the members with 30 and 12.
        const auto& given = spoils["given"];
        const auto next = std::find_if(members.begin(), members.end(), [&](const GuildMember& m) {
            return std::find(given.begin(), given.end(), keyText(m.role)) == given.end();
        });
        if (next == members.end()) continue;  // everyone has one: the spoil goes to no one
        give(war, spoils, item, next->role, "System");
    }
    // The list is replaced after the loop, since the loop still walks the old one; give touches
    // just the log and the marks.
    spoils["items"] = left;
}

pb::guild_members_integral_rsp memberScores(Request& request, const pb::guild_members_integral_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    allotOverdue(war, guild.id);
    const auto& given = spoilsOf(war, guild.id)["given"];
    struct Row {
        RoleKey role;
        int score = 0;
        int total = 0;
    };
    // Only members who have fought in a war have war scores; the others are not listed.
    std::vector<Row> rows;
    for (const auto& member : war.core().guilds.members(guild.id)) {
        // `score` is for the war that results are shown for, while `total` adds up all weeks in
        // the document, including that one.
        Row row{member.role, memberScore(war, war.fought, member.role), 0};
        bool fought = false;
        for (const auto& [start, week] : war.doc["weeks"].items()) {
            if (!week.contains("attackers") || !week["attackers"].contains(keyText(member.role))) continue;
            const auto& record = week["attackers"][keyText(member.role)];
            row.total += record.value("score", 0);
            // A record alone isn't enough, as opening the hall creates one; at least one settled
            // attack is needed.
            fought = fought || record.value("num", 0) > 0;
        }
        if (fought) rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    pb::guild_members_integral_rsp response;
    int rank = 0;
    for (const auto& row : rows) {
        auto& entry = *response.add_integral();
        const auto card = memberRecord(request, {guild.id, row.role});
        setRoleId(*entry.mutable_id(), row.role);
        entry.set_name(card.name());
        entry.set_rank(++rank);
        entry.set_integral(row.score);
        entry.set_integraltotal(row.total);
        entry.set_is_spoils(std::find(given.begin(), given.end(), keyText(row.role)) != given.end() ? 1 : 0);
    }
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// It is a template because the list and the reply to an allotment are different messages with the
// same spoils field. Both show what is still waiting.
template <class Response>
void fillSpoils(json& spoils, Response& response) {
    for (const auto& item : spoils["items"]) {
        auto& entry = *response.add_spoils();
        entry.set_id(item["id"].get<int>());
        entry.set_base_id(item["base"].get<int>());
        entry.set_quantity(item["qty"].get<int>());
        entry.set_create_time(static_cast<std::int32_t>(item["at"].get<std::int64_t>()));
    }
}

pb::guild_spoils_reward_rsp spoilsList(Request& request, const pb::guild_spoils_reward_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    allotOverdue(war, guild.id);
    auto& spoils = spoilsOf(war, guild.id);
    pb::guild_spoils_reward_rsp response;
    fillSpoils(spoils, response);
    response.set_gain_way(spoils["way"].get<int>());
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// Way 1: the President allots; way 2: the President and the Vice-presidents; way 3: nobody, the system does.
pb::guild_spoils_gain_rsp giveSpoil(Request& request, const pb::guild_spoils_gain_req& message) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    // Overdue spoils are handed out first, so an officer can't allot one whose wait has run out,
    // nor give a second one to a member whom the system has just served.
    allotOverdue(war, guild.id);
    auto& spoils = spoilsOf(war, guild.id);
    const int way = spoils["way"].get<int>();
    // Under way 3 neither half can hold, so the request is refused even for the President.
    const bool allowed = (way == 1 && me.post == post::kMaster) || (way == 2 && officer(me));
    if (!allowed) throw Refused(pb::msg_ret::err_guild_no_right);
    const RoleKey to = keyOf(message.role_id(), war.zone);
    const auto member = war.core().guilds.memberOf(to);
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    const auto& given = spoils["given"];
    if (std::find(given.begin(), given.end(), keyText(to)) != given.end())
        throw Refused(pb::msg_ret::err_not_enough_num);
    json left = json::array();
    std::optional<json> chosen;
    for (const auto& item : spoils["items"]) {
        // The chosen spoil is copied out, because the list that it came from is replaced before
        // give uses it. An id that isn't waiting leaves nothing chosen and is refused with the
        // list unchanged.
        if (!chosen && item["id"].get<int>() == message.id())
            chosen = item;
        else
            left.push_back(item);
    }
    if (!chosen) throw Refused(pb::msg_ret::err_item_illegal);
    spoils["items"] = left;
    give(war, spoils, *chosen, to, me.post == post::kMaster ? "President" : "Vice-pres.");
    pb::guild_spoils_gain_rsp response;
    fillSpoils(spoils, response);
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_change_gain_way_rsp changeWay(Request& request, const pb::guild_change_gain_way_req& message) {
    const auto [me, guild] = membershipOf(request);
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    if (message.gain_way() < 1 || message.gain_way() > 3) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto war = openWar(request);
    // The new way applies at once to the spoils already waiting, as the way is kept for the guild
    // and not for each spoil.
    spoilsOf(war, guild.id)["way"] = message.gain_way();
    pb::guild_change_gain_way_rsp response;
    response.set_gain_way(message.gain_way());
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

pb::guild_spoils_log_rsp spoilsLog(Request& request, const pb::guild_spoils_log_req&) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    // Whatever is overdue is handed out first so that it already appears in the log. The entries
    // go out in the order in which they were added, oldest first.
    allotOverdue(war, guild.id);
    pb::guild_spoils_log_rsp response;
    for (const auto& entry : spoilsOf(war, guild.id)["log"]) {
        auto& line = *response.add_log();
        line.set_base_name(entry["base_name"].get<std::string>());
        line.set_role_name(entry["role_name"].get<std::string>());
        line.set_gain_way(entry["gain_way"].get<std::string>());
        line.set_create_time(static_cast<std::int32_t>(entry["at"].get<std::int64_t>()));
    }
    closeWar(war);
    response.set_ret(pb::msg_ret::success);
    return response;
}

const Handlers guildWarHandlers([](Registry& r) {
    r.on(entrance);
    r.on(signup);
    r.on(signupList);
    r.on(myTeams);
    r.on(enemyPrepare);
    r.on(moveTeam);
    r.on(lockTeam);
    r.on(cheer);
    r.on(attackList);
    r.on(situation);
    r.on(results);
    r.on(memberScores);
    r.on(spoilsList);
    r.on(giveSpoil);
    r.on(changeWay);
    r.on(spoilsLog);
    r.on(worldRank);
    r.on(seasonRank);
    // This one answers no message of its own: it runs when a role is loaded and adds the war's
    // rule to whatever reply is on its way.
    r.onRoleLoaded(tellRuleOnTurn);
});

// --- the figure of a team for its battle -----------------------------------------------------------------------------

std::optional<MadeUpPlayer> teamPlayer(Request& request, RoleKey key) {
    auto& core = request.core();
    // Members made up for a guild are kept as figures and turned into a player here, with every
    // hero at the figure's own level and positions counted from 1. Anyone else is taken from
    // ladderPlayer.
    if (const auto figure = core.guilds.figure(key)) {
        MadeUpPlayer player;
        player.uin = static_cast<int>(key.account);
        player.name = figure->name;
        player.team_lev = figure->lev;
        player.face_id = figure->faceId;
        player.sex = figure->sex;
        player.fight_capacity = figure->fc;
        int pos = 0;
        for (const auto& [hero, stars] : figure->heroes)
            player.heroes.push_back({hero, stars, figure->lev, ++pos});
        return player;
    }
    return ladderPlayer(request, key);
}

}  // namespace

// --- the battles of the war
// --------------------------------------------------------------------------------------------

std::optional<WarTarget> warTarget(Request& request, Role& role, const pb::role_id& target) {
    // This has to come before membershipOf, which would refuse a role without a guild instead of
    // letting it fight outside the war.
    if (!request.core().guilds.memberOf(role.key)) return std::nullopt;
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    const auto* round = roundNow(war);
    // The preparation and the pause belong to the round as well, so having a round isn't enough:
    // the battle itself must have begun.
    if (round == nullptr || war.now < round->combat_start || !isSignedUp(war, war.current, guild.id))
        throw Refused(pb::msg_ret::err_combat_start);
    const int other = opponentIn(war, war.current, round->matches, guild.id);
    const RoleKey key = keyOf(target, war.zone);
    const auto member = war.core().guilds.memberOf(key);
    // Just a member of this round's opponent may be attacked. With a bye there is none, and any
    // target is refused.
    if (other == 0 || !member || member->guildId != other) throw Refused(pb::msg_ret::err_illegal_target);
    if (coolingSince(war, war.current, me.role) > 0) throw Refused(pb::msg_ret::err_in_cooldown);
    const auto& mine = attacker(war, war.current, me.role)["hp"];
    if (!mine.empty()) {
        int left = 0;
        for (const int hero : attackHeroes(role)) {
            const auto share = mine.find(std::to_string(hero));
            // Just whether the sum is above 0 matters, so an unhurt hero without a share counts as
            // 1. With one hero at [0, 900] and another without a share the sum is 1 and the attack
            // goes on; with both at 0 it is refused.
            left += share == mine.end() ? 1 : share->at(0).get<int>();
        }
        if (left <= 0) throw Refused(pb::msg_ret::err_combat_no_hero_set);
    }
    int index = 0;
    for (const auto& each : war.core().guilds.members(other)) {
        if (each.role == key) break;
        ++index;
    }
    const auto standing = enemyStanding(war, war.current, round->matches, *member, index);
    // A team that another member is fighting is refused until that battle is settled or its 300
    // seconds have passed, so that two results don't overwrite each other's shares.
    if (standing.dead || standing.record.being_combat_time() > 0) throw Refused(pb::msg_ret::err_illegal_target);
    // The figure is built before the team is marked, so that a team that can't be fought isn't
    // held for an attack that doesn't happen.
    auto player = teamPlayer(request, key);
    if (!player || player->heroes.empty()) throw Refused(pb::msg_ret::err_combat_start);
    auto& held = defender(war, war.current, round->matches, key);
    // closeWar has to store this mark, as it is what the requests of other attackers see.
    // settleWarBattle clears it again.
    held["being"] = war.now;
    WarTarget found{*player, {}};
    for (const auto& [id, share] : held["hp"].items())
        found.shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
    closeWar(war);
    return found;
}

pb::guild_combat_login_role warRule(Request& request, const Role& role) {
    const auto member = request.core().guilds.memberOf(role.key);
    // The made-up guilds aren't seeded and the document isn't saved here. A round that openWar
    // settles for this look is settled again, and then kept, by the next request that closes the
    // war.
    auto war = openWar(request, false);
    return ruleOf(war, member ? member->guildId : 0);
}

std::map<int, HpShare> warOwnShares(Request& request, const Role& role) {
    std::map<int, HpShare> shares;
    const auto member = request.core().guilds.memberOf(role.key);
    if (!member) return shares;
    auto war = openWar(request);
    // The shares come from the current week's record, so they include the wounds of its earlier
    // rounds. Heroes without an entry are simply missing from the map.
    for (const auto& [id, share] : attacker(war, war.current, role.key)["hp"].items())
        shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
    return shares;
}

void settleWarBattle(Request& request, Role& /*role*/, std::int64_t targetAccount, bool won,
                     const pb::combat_result_req_inner& outcome) {
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    const auto* round = roundNow(war);
    if (round == nullptr) {
        // Even though the battle counts for nothing, openWar may have settled the round that just
        // ended, and that has to be saved.
        closeWar(war);
        return;  // the round ended during the battle: it counts for nothing
    }
    const int m = round->matches;
    const int other = opponentIn(war, war.current, m, guild.id);
    const RoleKey key{targetAccount, war.zone};
    auto& mine = attacker(war, war.current, me.role);
    // Just the heroes that the result names are overwritten, so one that sat out keeps its earlier
    // share. Negative numbers from the client become 0.
    for (const auto& hero : outcome.self_heroes())
        mine["hp"][std::to_string(hero.hero_id())] = {std::max(0, hero.molecular()), std::max(0, hero.denominator())};
    auto& held = defender(war, war.current, m, key);
    // Clearing the mark lets guild-mates attack the team at once, without waiting for the 300
    // seconds.
    held["being"] = 0;
    // A won battle leaves the named defenders at 0 whatever hit points the result reports for
    // them. After a lost one they keep what is reported, so the next attacker meets the team as
    // weakened.
    if (won) {
        for (const auto& hero : outcome.target_heroes())
            held["hp"][std::to_string(hero.hero_id())] = {0, std::max(0, hero.denominator())};
    } else {
        for (const auto& hero : outcome.target_heroes())
            held["hp"][std::to_string(hero.hero_id())] = {std::max(0, hero.molecular()),
                                                          std::max(0, hero.denominator())};
    }
    // The cooldown starts when the result arrives, not when the battle began. "num" has to go up
    // with it, as its length depends on the count.
    mine["cold"] = war.now;
    mine["num"] = mine.value("num", 0) + 1;
    int points = won ? kWonAttack : kLostAttack;
    int index = 0;
    for (const auto& each : war.core().guilds.members(other)) {
        if (each.role == key) break;
        ++index;
    }
    if (const auto member = war.core().guilds.memberOf(key); member && won)
        if (enemyStanding(war, war.current, m, *member, index).dead) points += kDestroyed;
    mine["score"] = mine.value("score", 0) + points;
    auto& scores = war.week(war.current)["scores"][std::to_string(m)];
    // The first attack of a round finds null here, and value() below needs an object.
    if (!scores.is_object()) scores = json::object();
    scores[std::to_string(guild.id)] = scores.value(std::to_string(guild.id), 0) + points;

    // The change: the attacker's shares and the opponent's teams; each guild-mate gets its own shares with them.
    const auto teams = enemyTeams(war, war.current, m, other);
    const auto changeFor = [&](RoleKey whom) {
        pb::ext_info ext;
        auto& combat = *ext.mutable_combat();
        combat.set_is_filled(1);
        addShares(*combat.mutable_my_hp(), attacker(war, war.current, whom)["hp"]);
        for (const auto& team : teams)
            *combat.add_members_mrole() = team.record;
        return ext;
    };
    request.attach(changeFor(me.role));
    for (const auto& mate : war.core().guilds.members(guild.id)) {
        // The attacker already has the change with its own reply, and made-up members have no
        // client.
        if (mate.role == me.role || !isReal(mate.role)) continue;
        const auto ext = changeFor(mate.role);
        pb::role_notify_rsp push;
        push.set_ret(pb::msg_ret::success);
        *push.mutable_ext() = ext;
        request.pushTo(Audience::of(mate.role), push);
    }
    closeWar(war);
}

namespace {

// The numbers that follow a command's first two words, all of them; nothing when one does not read.
std::optional<std::vector<int>> warCommandNumbers(const std::vector<std::string>& words) {
    std::vector<int> numbers;
    try {
        for (std::size_t i = 2; i < words.size(); ++i)
            numbers.push_back(std::stoi(words[i]));
    } catch (const std::exception&) {
        // One word that isn't a number, or is too large for an int, makes the whole command
        // unreadable, so that nothing is done by halves.
        return std::nullopt;
    }
    return numbers;
}

}  // namespace

constexpr std::int64_t kFirstRecruit = kFirstFigure + 500;  // past the figures of the zone's made-up guilds
constexpr int kMostRecruits = 20;
constexpr std::array<const char*, 6> kRecruitNames{"Orla Brackwater", "Tam Reddings", "Sefa Holloway",
                                                   "Bram Quillon",    "Nessa Tarn",   "Ivo Carrow"};

std::optional<std::string> warDeveloperCommand(Request& request, const std::vector<std::string>& words) {
    // The shortest command has three words, so a bare "war rounds" counts as no command of the
    // war.
    if (words.size() < 3 || words[0] != "war") return std::nullopt;
    const auto numbers = warCommandNumbers(words);
    if (!numbers) return std::nullopt;
    if (words[1] == "rounds" && numbers->size() == 1) {
        const int rounds = (*numbers)[0];
        if (rounds < kLeastWarRounds || rounds > kMostWarRounds) return std::nullopt;
        request.core().guildWars.setRounds(request.role().key.zone, rounds);
        return "guild war of " + std::to_string(rounds) + " rounds a week";
    }
    // The role's attack heroes (or those of them named) wounded to a share of their hit points, for a test to meet
    // a weak or a fallen team.
    if (words[1] == "wounds" && numbers->size() >= 2) {
        const int left = (*numbers)[0];
        const int whole = (*numbers)[1];
        // The whole must be above 0, as enemyStanding and the battle treat the pair as a fraction,
        // and the part must lie between 0 and the whole. For example, 1 4 leaves a quarter.
        if (whole <= 0 || left < 0 || left > whole || !request.core().guilds.memberOf(request.role().key))
            return std::nullopt;
        const std::vector<int> named(numbers->begin() + 2, numbers->end());
        auto war = openWar(request);
        auto& hp = attacker(war, war.current, request.role().key)["hp"];
        // The shares go into the record that real attacks write, so the next battle starts from
        // them. A named hero that isn't in the attack line is passed over.
        for (const int hero : attackHeroes(request.role()))
            if (named.empty() || std::find(named.begin(), named.end(), hero) != named.end())
                hp[std::to_string(hero)] = {left, whole};
        closeWar(war);
        return "attack heroes at " + std::to_string(left) + "/" + std::to_string(whole) + " of their hit points";
    }
    // Made-up members join the role's guild, for a test to fill an area that its real members cannot fill alone.
    if (words[1] == "recruits" && numbers->size() == 1) {
        auto& guilds = request.core().guilds;
        const auto member = guilds.memberOf(request.role().key);
        const int count = (*numbers)[0];
        if (!member || count < 1 || count > kMostRecruits) return std::nullopt;
        const int zone = request.role().key.zone;
        std::int64_t account = kFirstRecruit;
        for (int i = 0; i < count; ++i) {
            // Accounts already taken are skipped, so repeating the command adds further recruits
            // instead of replacing the earlier ones. The figure has to be saved before the next
            // turn of the loop, or this would find the same account again.
            while (guilds.figure({account, zone}))
                ++account;
            // The number makes the recruits differ in a repeatable way. Number 7 gets level 30 + 4
            // * 2 = 38, capacity 2400 + 210 * 38 = 10380, face 10003 and the heroes 10003, 10000
            // and 10001.
            const int no = static_cast<int>(account - kFirstRecruit);
            GuildFigure recruit;
            recruit.role = {account, zone};
            recruit.name = std::string(kRecruitNames[static_cast<std::size_t>(no) % kRecruitNames.size()]);
            recruit.lev = 30 + 4 * (no % 5);
            recruit.faceId = 10000 + no % 4;
            recruit.sex = no % 2;
            recruit.fc = 2400 + 210 * recruit.lev;
            recruit.lastLogin = request.now();
            recruit.heroes = {{10000 + no % 4, 2}, {10000 + (no + 1) % 4, 1}, {10000 + (no + 2) % 4, 1}};
            guilds.saveFigure(recruit);
            // Both records are needed: the membership puts the recruit in the guild, and the
            // figure gives it the name and heroes that teamPlayer fights with.
            guilds.saveMember({member->guildId, recruit.role, post::kCommon, request.now() + i});
        }
        return std::to_string(count) + " made-up members joined the guild";
    }
    // The role's guild at a level and with funds, for a test to reach the war without a guild's long way up.
    if (words[1] == "guild" && numbers->size() == 2) {
        const int level = (*numbers)[0];
        const int funds = (*numbers)[1];
        auto& guilds = request.core().guilds;
        const auto member = guilds.memberOf(request.role().key);
        // The level has no upper bound here, and the funds may be 0.
        if (!member || level < 1 || funds < 0) return std::nullopt;
        auto guild = guilds.find(member->guildId);
        if (!guild) return std::nullopt;
        guild->lev = level;
        guild->funds = funds;
        // `guild` is a copy, so the new level and funds count just once it is saved.
        guilds.save(*guild);
        return "guild " + guild->name + " at level " + std::to_string(level) + " with " + std::to_string(funds) +
               " funds";
    }
    return std::nullopt;
}

}  // namespace standin
