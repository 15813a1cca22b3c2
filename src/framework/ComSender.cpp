#include "framework/ComSender.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/Log.h"
#include "framework/PushRegistry.h"
#include "framework/Replies.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"

namespace framework {

namespace {

// The commands of the login phase, which may go out before the game has started.
constexpr std::array kBeforeGameStart = {
    pb::commandOf<pb::role_info_req>(),
    pb::commandOf<pb::zc_zone_list_req>(),
    pb::commandOf<pb::acct_login_req>(),
    pb::commandOf<pb::zone_login_req>(),
    pb::commandOf<pb::acct_quick_register_req>(),
    pb::commandOf<pb::acct_manual_register_req>(),
    pb::commandOf<pb::sp_client_err_submit_req>(),
    pb::commandOf<pb::acct_sdk_login_req>(),
};

}  // namespace

ComSender::ComSender() {
    // The sender's own attached changes: the server clock and open day, and the daily reset.
    _ext.add(ExtPlace::system_info, "setSrvTime", {this, &ComSender::applySystemInfo});
    _ext.add(ExtPlace::global_info, "resetNewDayData", {this, &ComSender::applyGlobalReset});
}

bool ComSender::gameStarted() const {
    return _steps.isGameStarted && _steps.isGameStarted();
}

bool ComSender::send(int command, const google::protobuf::MessageLite& message, int flag) {
    if (!gameStarted() &&
        std::find(kBeforeGameStart.begin(), kBeforeGameStart.end(), command) == kBeforeGameStart.end()) {
        base::log::info("The initial protocol not yet been received, don't mess around~~~~{}", command);
        return false;
    }
    const double now = _clock->steadySeconds();
    const double elapsed = now - _lastSendTime;
    if (command == _lastPkgCmd && elapsed < kRepeatWindowSeconds) {
        base::log::info(
            "Sending the same protocol within a short amount of time will be ignored~~~Agreement number:  "
            "{}~~~~{:f}",
            command, elapsed);
        return false;
    }
    base::log::debug("Protocol Serial:  {}~~~~~{:f}", command, elapsed);
    _lastSendTime = now;
    _lastPkgCmd = command;
    if (!message.IsInitialized()) {
        // The caller's fault; sent as it stands, so that the server's refusal shows it, rather than a crash here.
        base::log::warn("request {} lacks required fields: {}", command, message.InitializationErrorString());
    }
    _lastPkgContent = message.SerializePartialAsString();
    transmit(static_cast<std::uint32_t>(command), _lastPkgContent, flag);
    TimerManager::getInstance().addTimer(kHeartbeatMs, {this, &ComSender::heartbeat}, true);
    return true;
}

double ComSender::repeatGuardLeft(int command) const {
    if (command != _lastPkgCmd) return 0;
    const double left = kRepeatWindowSeconds - (_clock->steadySeconds() - _lastSendTime);
    return left > 0 ? left : 0;
}

void ComSender::sendLastPkg() {
    transmit(static_cast<std::uint32_t>(_lastPkgCmd), _lastPkgContent, 1);
}

void ComSender::transmit(std::uint32_t command, const std::string& bytes, int flag) {
    if (_transport) {
        _transport(command, bytes, flag);
    } else {
        bridge::Global::getInstance().sendPkg(command, bytes, bytes.size(), flag);
    }
}

bool ComSender::isHeartBeatCMD() const {
    return _lastPkgCmd == pb::commandOf<pb::role_notify_req>();
}

void ComSender::heartbeat() {
    if (!gameStarted()) return;
    send(pb::commandOf<pb::role_notify_req>(), pb::role_notify_req{});
    base::log::info("Pulse Bag");
}

void ComSender::beginHeartbeat() {
    // A failed heartbeat shows nothing, but its code is handed on, for a special code still takes effect.
    bindReply(this, &ComSender::onGetNotifyRsp, Ext::after, Refusal::handler);
    // A refused transform push is logged with the sender's own line and changes nothing.
    PushRegistry::getInstance().on<pb::role_transform_info_rsp>({this, &ComSender::roleTransInfoRsp}, Ext::after,
                                                                Refusal::handler);
    TimerManager::getInstance().addTimer(kHeartbeatMs, {this, &ComSender::heartbeat}, true);
}

void ComSender::onGetNotifyRsp(const pb::role_notify_rsp& reply) {
    base::log::debug("------------------------------------------------");
    // Bytes that do not parse come as the code "failed", which is no special code: there is nothing to hand on.
    const int code = static_cast<int>(reply.ret());
    if (code != pb::msg_ret::success && code != pb::msg_ret::failed && _steps.heartbeatRefused)
        _steps.heartbeatRefused(code);
}

void ComSender::roleTransInfoRsp(const pb::role_transform_info_rsp& push) {
    if (push.ret() != pb::msg_ret::success) {
        cclog("role_transform_info_rsp fail,i don't know why---%d", push.ret());
        return;
    }
    _transform.run(push);
}

void ComSender::dealExtInfo(const pb::ext_info& ext) {
    _ext.run(ext);
}

void ComSender::resetNewDayData(const pb::ext_info_global_reset& reset) {
    base::log::info("(5am)Reset data");
    _reset.run(reset);
}

void ComSender::applySystemInfo(const pb::ext_info& ext) {
    const auto& system = ext.system_info();
    if (system.is_filled() <= 0) return;
    ServerTimerManager::getInstance().takeAttachedSystemInfo(system.time(), system.open_day());
}

void ComSender::applyGlobalReset(const pb::ext_info& ext) {
    if (ext.global_info().is_filled() <= 0) return;
    base::log::info("Pulse bag data reset at 5am");
    resetNewDayData(ext.global_info());
}

}  // namespace framework
