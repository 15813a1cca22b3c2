// The role's core requests: the snapshot, the heartbeat, the balances, the cache repair and the daily-reset query.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/guild/Membership.h"
#include "standin/server/guildwar/WarRule.h"
#include "standin/server/notice/Board.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/DailyReset.h"

namespace standin {

namespace {

// Seconds in the background after which the client asks whether the day has been reset meanwhile.
constexpr std::int32_t kFetchResetInfoTime = 1800;

// The caches that role_fix_info_req can ask for.
constexpr int kBagCache = 2;
constexpr int kGearCache = 3;
constexpr int kQuestCache = 4;

pb::role_info_rsp snapshot(Request& request, Role& role, const pb::role_info_req& message) {
    if (message.has_rid() && (message.rid().uin() != static_cast<std::int32_t>(role.key.account) ||
                              message.rid().zone_id() != role.key.zone)) {
        pb::role_info_rsp refused;
        refused.set_ret(pb::msg_ret::err_illegal_target);
        return refused;
    }
    tendBoard(request, role);
    openResDungeons(request, role);
    pb::role_info_rsp response = role.snapshot;
    loginNews(request, role, response);
    // The snapshot is the role's record: its answer says success, whatever the record holds.
    response.set_ret(pb::msg_ret::success);
    response.mutable_system_info()->set_time(static_cast<std::int32_t>(request.now()));
    response.mutable_system_info()->set_open_day(request.core().openDay());
    *response.mutable_base_info()->mutable_assets() = role.fullAssets();
    auto& base = *response.mutable_base_info();
    base.set_s_sex(base.s_sex());
    base.set_s_name(base.s_name());
    *base.mutable_guild() = membershipRecord(request.core(), role);
    *base.mutable_guild_role() = warRule(request, role);
    response.set_fetch_reset_info_time(kFetchResetInfoTime);
    return response;
}

pb::role_notify_rsp heartbeat(Request&, const pb::role_notify_req&) {
    pb::role_notify_rsp response;
    return response;
}

pb::role_assets_rsp assets(Request& request, const pb::role_assets_req&) {
    pb::role_assets_rsp response;
    *response.mutable_assets() = request.role().fullAssets();
    return response;
}

pb::role_fix_info_rsp repair(Request&, const Role& role, const pb::role_fix_info_req& message) {
    pb::role_fix_info_rsp response;
    for (const int type : message.types()) {
        switch (type) {
            case kBagCache:
                *response.mutable_bag_info() = role.snapshot.bag_info();
                break;
            case kGearCache:
                *response.mutable_eqm_info() = role.snapshot.eqm_info();
                break;
            case kQuestCache:
                *response.mutable_task_info() = role.snapshot.task_info();
                break;
            default:
                continue;  // no such cache: not listed in the reply
        }
        response.add_types(type);
    }
    return response;
}

pb::role_reset_info_rsp resetQuery(Request& request, const pb::role_reset_info_req&) {
    pb::role_reset_info_rsp response;
    *response.mutable_reset() = resetRecord(request.role());
    return response;
}

const Handlers roleHandlers([](Registry& r) {
    r.on(snapshot).holdsExt();
    r.on(heartbeat);
    r.on(assets);
    r.on(repair).holdsExt();
    r.on(resetQuery);
});

}  // namespace

}  // namespace standin
