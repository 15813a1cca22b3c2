// The guild, as far as the town asks: which guild the role belongs to, from the guild tables.

#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

pb::guild_get_id_rsp guildId(Request& request, const pb::guild_get_id_req&) {
    pb::guild_get_id_rsp response;
    const auto member = request.core().guilds.memberOf(request.role().key);
    response.set_guild_id(member ? member->guildId : 0);
    response.set_ret(pb::msg_ret::success);
    return response;
}

// A member's worship of the day starts again at 05:00.
void resetWorship(Request& request, Role& role) {
    auto& guilds = request.core().guilds;
    auto member = guilds.memberOf(role.key);
    if (!member || member->worshippedToday == 0) return;
    member->worshippedToday = 0;
    guilds.saveMember(*member);
}

const Handlers guildHandlers([](Registry& r) {
    r.on(guildId);
    r.onDailyReset(resetWorship);
});

}  // namespace
}  // namespace standin
