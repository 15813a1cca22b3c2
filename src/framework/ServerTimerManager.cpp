/*
 * Keeps the server clock as an offset from the device clock, fed by times attached to replies or
 * by an explicit request. Both paths go through setSrvTime, which stores the offset before
 * notifying, so listeners already read the new time.
 */
#include "framework/ServerTimerManager.h"

#include "base/Log.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"

namespace framework {

void ServerTimerManager::setSrvTime(std::int64_t serverTime) {
    // Device 1000 and server 1030 give 30; at device 1010 getCurTime() then returns 1040.
    _diffValue = serverTime - deviceTime();
    base::log::info("Time-lapse with server {}", _diffValue);
    Notifier::getInstance().dispatchCmd(CmdName::SYSTEM_UPDATE_TIME);
}

void ServerTimerManager::takeAttachedSystemInfo(std::int64_t serverTime, int openDay) {
    setSrvTime(serverTime);
    if (_openDay == 0 || _openDay == openDay) return;
    // Stored before the dispatch, so that listeners calling getOpenDay() see the new day.
    _openDay = openDay;
    Notifier::getInstance().dispatchCmd(CmdName::updateOpenTime);
}

void ServerTimerManager::sendSystemTimeReq() {
    // A refusal is logged with the manager's own line and changes nothing.
    awaitReply(this, &ServerTimerManager::onGetSystemTimeRsp, Ext::none, Refusal::handler);
    pb::zone_system_time_req request;
    request.set_client_time(static_cast<std::uint32_t>(deviceTime()));
    sendProto(request);
}

void ServerTimerManager::onGetSystemTimeRsp(const pb::zone_system_time_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        base::log::warn("sync svr time fail:{}", reply.ret());
        return;
    }
    setSrvTime(reply.time());
}

}  // namespace framework
