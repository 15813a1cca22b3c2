#pragma once
// The zone's guild war as one request sees it, for the war's handlers: the weeks that the hall, the results and
// the battles read, the guilds signed up and their pairings, the members' placings and teams, and the settled
// rounds. A request opens the war (openWar), which settles every round whose battle has ended, reads and changes
// the document, and keeps it (closeWar) before it answers.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/common.pb.h"
#include "protocol/guild_combat.pb.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWars.h"
#include "tables/ziv_guild_data.pb.h"

namespace standin {
class Core;
}  // namespace standin

namespace standin::guildwar {

using nlohmann::json;

inline constexpr int kAttackTeam = 5;              // the team kind of the guild war's attack
inline constexpr std::int64_t kBeingFought = 300;  // a team is held as being fought this long after a battle starts
inline constexpr int kWonAttack = 10;
inline constexpr int kDestroyed = 20;
inline constexpr int kLostAttack = 2;
inline constexpr int kSpoilItem = 40011;
inline constexpr int kSpoilsPerWin = 2;

// The war's areas, as the client numbers them.
namespace area {
inline constexpr int kCommon = 0;
inline constexpr int kProtect = 1;
inline constexpr int kDefense = 2;
inline constexpr int kPower = 3;
}  // namespace area

// A role's key as the war's document names it.
[[nodiscard]] std::string keyText(RoleKey key);
[[nodiscard]] RoleKey keyOf(const pb::role_id& id, int zone);
void setRoleId(pb::role_id& id, RoleKey key);
[[nodiscard]] bool isReal(RoleKey key);

[[nodiscard]] const tbl::ziv_guild_data& guildTable(Core& core);
// The signup's cost in guild funds, and the guild level that it needs.
[[nodiscard]] std::pair<int, int> signupRule(Core& core);
// How many teams an area holds for a guild with that many inspirations.
[[nodiscard]] int areaLimit(Core& core, int count, int where);
// The cooldown after a member's n-th attack, read from the table as the client reads it.
[[nodiscard]] std::int64_t cooldownAfter(Core& core, int attacks);

struct War {
    Request& request;
    int zone = 0;
    std::int64_t now = 0;
    json doc;
    WarWeek current;   // the week whose schedule the hall shows: this week's until its war ends, then the next
    WarWeek fought;    // the week whose rounds the guild's results come from
    WarWeek finished;  // the last week whose war has ended

    json& week(const WarWeek& w) {
        auto& weeks = doc["weeks"];
        const auto key = std::to_string(w.start);
        if (!weeks.contains(key)) weeks[key] = json::object();
        return weeks[key];
    }
    Core& core() { return request.core(); }
};

// `seeded`: the zone's made-up guilds are made first, if they are not there yet; a look at the war that changes
// nothing (the rule that a snapshot tells) leaves them to the guild's and the war's own requests.
[[nodiscard]] War openWar(Request& request, bool seeded = true);
void closeWar(War& war);
// The role's guild, or the refusal that tells the client it has none.
std::pair<GuildMember, Guild> membershipOf(Request& request);
[[nodiscard]] bool officer(const GuildMember& member);
// The round whose window holds now in the current week, or nothing.
[[nodiscard]] const WarRound* roundNow(War& war);

// A war request of a member, as its handler sees it: the war opened for it, and the role's membership and guild.
struct WarCall {
    Request& request;
    War& war;
    GuildMember& me;
    Guild& guild;
};

// The one form of a war request's handler. It is refused when the role has no guild; the zone's war is opened (its
// due rounds settled) before the handler runs and kept once it has answered, and a refusal keeps nothing of it.
//
//   pb::guild_cheer_rsp cheer(WarCall& call, const pb::guild_cheer_req&) {
//       auto& [request, war, me, guild] = call;
//       ...
//   }
//   r.on(inWar<cheer>);
template <auto handler>
struct InWar;
template <class Rsp, class Req, Rsp (*handler)(WarCall&, const Req&)>
struct InWar<handler> {
    static Rsp run(Request& request, const Req& message) {
        auto [me, guild] = membershipOf(request);
        auto war = openWar(request);
        WarCall call{request, war, me, guild};
        Rsp response = handler(call, message);
        closeWar(war);
        return response;
    }
};
template <auto handler>
inline constexpr auto inWar = &InWar<handler>::run;

// A guild with a real player among its members.
[[nodiscard]] bool realGuild(Core& core, int guildId);
// The guilds signed up for a week: those that an officer signed up, and the made-up guilds of the signup's level.
[[nodiscard]] std::vector<int> signedUp(War& war, const WarWeek& w);
[[nodiscard]] bool isSignedUp(War& war, const WarWeek& w, int guildId);
// The pairings of round m, every guild once (a 0 is a bye).
[[nodiscard]] std::vector<std::pair<int, int>> pairings(std::vector<int> ids, int m);
[[nodiscard]] int opponentIn(War& war, const WarWeek& w, int m, int guildId);
// A member's placing: its area, lock and the time it was placed there.
[[nodiscard]] json placing(War& war, const WarWeek& w, const GuildMember& member, int index);
[[nodiscard]] int cheerCount(War& war, const WarWeek& w, int guildId);
// A member's attack record of the week and its defence record of round m, made when first asked.
json& attacker(War& war, const WarWeek& w, RoleKey key);
json& defender(War& war, const WarWeek& w, int m, RoleKey key);

// The defence team's heroes with their most and current hit points this round.
struct Standing {
    pb::guild_members record;
    bool dead = false;
};

[[nodiscard]] Standing enemyStanding(War& war, const WarWeek& w, int m, const GuildMember& member, int index);
[[nodiscard]] std::vector<Standing> enemyTeams(War& war, const WarWeek& w, int m, int guildId);
// The attack team's heroes: its own formation once saved, else the normal battle line.
[[nodiscard]] std::vector<int> attackHeroes(const Role& role);
// The member's cooldown start while it still runs, else 0.
[[nodiscard]] std::int64_t coolingSince(War& war, const WarWeek& w, RoleKey key);
[[nodiscard]] pb::guild_members ownTeam(War& war, const WarWeek& w, const GuildMember& member, int index);
void addShares(google::protobuf::RepeatedPtrField<pb::combat_hero_info>& to, const json& hp);
// The opponent of the guild in the round under way, and that round in m; refused when there is none.
[[nodiscard]] int currentOpponent(War& war, int guildId, int& m);

// Settles every round of the week whose battle has ended and that is not settled yet.
void settle(War& war, const WarWeek& w);
[[nodiscard]] int roundScore(War& war, const WarWeek& w, int m, int guildId);
void fillSession(War& war, const WarWeek& w, int guildId, int m, pb::guild_session_info& record);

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
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].guildId == guildId) return static_cast<int>(i) + 1;
        return 0;
    }
};

[[nodiscard]] Standings standings(War& war, const WarWeek& w);
[[nodiscard]] bool warHasResults(War& war, const WarWeek& w);

void fillSchedule(const WarWeek& w, pb::combat_time_rule& rule);
// Tells every real member of the guild its standing with its next reply.
void attachRule(War& war, int guildId);

// The made-up player that stands for a defence team in its battle: a guild's made-up member, or a ladder player.
[[nodiscard]] std::optional<MadeUpPlayer> teamPlayer(Request& request, RoleKey key);

}  // namespace standin::guildwar
