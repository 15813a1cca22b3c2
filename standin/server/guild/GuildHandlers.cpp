// The guild, as far as the town asks: which guild the role belongs to.

#include "protocol/error_code.pb.h"
#include "protocol/guild.pb.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

pb::guild_get_id_rsp guildId(Request& request, const pb::guild_get_id_req&) {
    pb::guild_get_id_rsp response;
    response.set_guild_id(request.role().snapshot.base_info().guild().id());
    response.set_ret(pb::msg_ret::success);
    return response;
}

const Handlers handlers([](Registry& r) { r.on(guildId); });

}  // namespace
}  // namespace standin
