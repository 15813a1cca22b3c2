// The reward centre, as far as the HUD asks: its entrance, with the zone's open day and no card flipped yet.

#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"

namespace standin {
namespace {

pb::activitie_entrance_rsp entrance(Request& request, const pb::activitie_entrance_req&) {
    pb::activitie_entrance_rsp response;
    response.set_open_day(static_cast<std::uint32_t>(request.core().openDay()));
    response.set_ret(pb::msg_ret::success);
    return response;
}

const Handlers rewardHandlers([](Registry& r) { r.on(entrance); });

}  // namespace
}  // namespace standin
