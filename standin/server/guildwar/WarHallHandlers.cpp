// The war's hall: its entrance with the week's schedule and the phase's data.

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// Answers a member's request for the war's hall with one reply drawn from three weeks. The
// schedule, signup and cheer state, the round now running and the role's heroes come from
// war.current, the guild's sessions from war.fought, and the ranking table from war.finished.
// Parts that do not apply are left unset: no table without results, and no opponent unless a round
// is on and the guild is signed up.
pb::guild_combat_entrance_rsp entrance(WarCall& call, const pb::guild_combat_entrance_req&) {
    auto& [request, war, me, guild] = call;
    pb::guild_combat_entrance_rsp response;
    response.set_server_time(static_cast<std::int32_t>(war.now));
    fillSchedule(war.current, *response.mutable_rule());
    // The guild's battles of the war under way (or of the last one, before the next one's rounds): those settled.
    if (isSignedUp(war, war.fought, guild.id))
        for (const auto& round : war.fought.rounds)
            if (war.now >= round.combat_end)
                fillSession(war, war.fought, guild.id, round.matches, *response.add_session());
    if (warHasResults(war, war.finished)) {
        const auto table = standings(war, war.finished);
        int rank = 0;
        for (const auto& row : table.rows) {
            auto& entry = *response.add_histort();
            entry.set_rank(++rank);
            entry.set_id(row.guildId);
            // A guild that is no longer found keeps its place, id and wins in the table, but has
            // no name or level.
            if (const auto found = war.core().shared<Guilds>().find(row.guildId)) {
                entry.set_name(found->name);
                entry.set_lev(found->lev);
            }
            entry.set_win_num(row.wins);
        }
        // This counts the rounds of the finished week, not the guilds in the table above.
        response.set_histort_num(static_cast<int>(war.finished.rounds.size()));
    }
    const bool signedUpNow = isSignedUp(war, war.current, guild.id);
    response.set_is_signup(signedUpNow ? 1 : 0);
    response.set_is_cheer(war.week(war.current)["cheers"].contains(keyText(me.role)) ? 1 : 0);
    response.set_signup_num(static_cast<int>(signedUp(war, war.current).size()));
    // Without an opponent (other is 0) roundScore gives 0 for that side, and the count of enemy
    // teams below is skipped.
    if (const auto* round = roundNow(war); round != nullptr && signedUpNow) {
        const int other = opponentIn(war, war.current, round->matches, guild.id);
        if (const auto rival = war.core().shared<Guilds>().find(other))
            *response.mutable_other_info() = guildRecord(war.core(), *rival);
        response.set_integral(roundScore(war, war.current, round->matches, guild.id));
        response.set_other_integral(roundScore(war, war.current, round->matches, other));
        const int own = static_cast<int>(war.core().shared<Guilds>().members(guild.id).size());
        response.mutable_self_dead()->set_surplus(own);
        response.mutable_self_dead()->set_max_num(own);
        if (other != 0) {
            const auto teams = enemyTeams(war, war.current, round->matches, other);
            // With 8 enemy teams of which 3 are dead, surplus is 5 and max_num is 8.
            const int standing =
                static_cast<int>(std::count_if(teams.begin(), teams.end(), [](const Standing& s) { return !s.dead; }));
            response.mutable_other_dead()->set_surplus(standing);
            response.mutable_other_dead()->set_max_num(static_cast<int>(teams.size()));
        }
    }
    // These are the hit points kept in the role's attacker record for the current week.
    const auto& hp = attacker(war, war.current, me.role)["hp"];
    for (const int hero : attackHeroes(request.role()))
        response.add_hero_id()->set_id(hero);
    addShares(*response.mutable_my_hp(), hp);
    return response;
}

const Handlers warHallHandlers([](Registry& r) { r.on(inWar<entrance>); });

}  // namespace

}  // namespace standin::guildwar
