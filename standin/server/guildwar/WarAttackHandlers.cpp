// The attack list: the member's own attack team and the opponent's defence teams of the round under way.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

pb::guild_dekaron_rsp attackList(WarCall& call, const pb::guild_dekaron_req&) {
    auto& [request, war, me, guild] = call;
    int m = 0;
    const int other = currentOpponent(war, guild.id, m);
    pb::guild_dekaron_rsp response;
    int index = 0;
    for (const auto& member : war.core().shared<Guilds>().members(guild.id)) {
        if (member.role == me.role) *response.mutable_self_team() = ownTeam(war, war.current, member, index);
        ++index;
    }
    for (auto& team : enemyTeams(war, war.current, m, other))
        *response.add_other_team() = std::move(team.record);
    response.set_other_cheer(cheerCount(war, war.current, other));
    return response;
}

const Handlers warAttackHandlers([](Registry& r) { r.on(inWar<attackList>); });

}  // namespace

}  // namespace standin::guildwar
