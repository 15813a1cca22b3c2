#pragma once
// The client's one sender of requests. It drops a request that comes before the game has started (except the
// login-phase commands) or repeats the last command sent within 0.1 s of the process clock, hands the packet to
// the transport, keeps it for a manual resend ("Retry"), and keeps the connection alive with a heartbeat after
// 60 s without a request. It also binds the heartbeat reply, and the role transform push in the push registry.
//
//   sender.send(pb::commandOf<pb::bag_info_req>(), request);   // the command number follows from the type
//
// What the sender needs of the layers above it are two hooks that app/ fills in (Steps below); until then the game
// counts as not started. The ordered records (the attached changes, the daily reset, the holdings push) are
// applied by steps that each feature declares at its place (extSteps(), resetSteps(), transformSteps()); until
// a feature declares its steps, the push changes nothing of it.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Run.h"
#include "framework/OrderedSteps.h"
#include "framework/StepPlaces.h"

namespace google::protobuf {
class MessageLite;
}
namespace pb {
class ext_info;
class ext_info_global_reset;
class role_notify_rsp;
class role_transform_info_rsp;
}  // namespace pb

namespace framework {

namespace replies {
void applyExt(const pb::ext_info& ext);
}

class ComSender : public base::Singleton<ComSender>, public base::Owner {
public:
    static constexpr int kHeartbeatMs = 60000;
    static constexpr double kRepeatWindowSeconds = 0.1;

    using TransformSteps = OrderedSteps<TransformPlace, pb::role_transform_info_rsp>;
    using ExtSteps = OrderedSteps<ExtPlace, pb::ext_info>;
    using ResetSteps = OrderedSteps<ResetPlace, pb::ext_info_global_reset>;
    // Where a packet goes: the native transport unless a test hands in another.
    using Transport = base::Callback<void(std::uint32_t command, const std::string& bytes, int flag)>;

    struct Steps {
        // The game-started flag of the role model: true from the role snapshot reply to the next re-login.
        base::Callback<bool()> isGameStarted;
        // A refused heartbeat's code, for the special-code handling (cache repair, forced re-login).
        base::Callback<void(int code)> heartbeatRefused;
    };

    void setSteps(Steps steps) { _steps = std::move(steps); }
    // The role transform push, by place; every step runs on every successful push, whatever it carries.
    [[nodiscard]] TransformSteps& transformSteps() { return _transform; }
    // The attached changes of a reply, by place; each step applies what it reads only when its sub-record is
    // filled. The sender declares its own two, system_info and global_info.
    [[nodiscard]] ExtSteps& extSteps() { return _ext; }
    // The daily reset, by place.
    [[nodiscard]] ResetSteps& resetSteps() { return _reset; }
    // The process clock of the repeat guard; until one is handed in, the machine's own steady clock.
    void useClock(const base::Clock& clock) { _clock = &clock; }
    void useTransport(Transport transport) { _transport = std::move(transport); }

    // Sends a request; flag 1 marks a resend. A refused request is only logged, and gives false.
    bool send(int command, const google::protobuf::MessageLite& message, int flag = 0);
    // Seconds until a request of this command passes the repeat guard; 0 when it would pass now.
    [[nodiscard]] double repeatGuardLeft(int command) const;
    // Hands the kept packet to the transport again with flag 1, past both guards.
    void sendLastPkg();
    // True when the last packet sent was the heartbeat.
    [[nodiscard]] bool isHeartBeatCMD() const;
    // Binds the heartbeat reply and the transform push and starts the heartbeat timer.
    void beginHeartbeat();

    // Applies the daily reset through the reset steps.
    void resetNewDayData(const pb::ext_info_global_reset& reset);

    // Ext steps of the framework: the server clock and open day; the daily reset once 05:00 has passed.
    void applySystemInfo(const pb::ext_info& ext);
    void applyGlobalReset(const pb::ext_info& ext);

    // The heartbeat's reply handler, bound to the transport.
    void onGetNotifyRsp(const pb::role_notify_rsp& reply);
    // The role transform push, bound in the push registry.
    void roleTransInfoRsp(const pb::role_transform_info_rsp& push);

    [[nodiscard]] int lastPkgCmd() const { return _lastPkgCmd; }
    [[nodiscard]] const std::string& lastPkgContent() const { return _lastPkgContent; }

private:
    friend base::Singleton<ComSender>;
    // The reply road is the one way in to the attached changes: it applies them at the place its binding says.
    friend void replies::applyExt(const pb::ext_info& ext);
    ComSender();

    // Applies the attached changes of a reply through the ext steps.
    void dealExtInfo(const pb::ext_info& ext);

    [[nodiscard]] bool gameStarted() const;
    void heartbeat();
    void transmit(std::uint32_t command, const std::string& bytes, int flag);

    Steps _steps;
    TransformSteps _transform;
    ExtSteps _ext;
    ResetSteps _reset;
    base::SystemClock _systemClock;
    const base::Clock* _clock = &_systemClock;
    Transport _transport;
    int _lastPkgCmd = 0;
    std::string _lastPkgContent;
    double _lastSendTime = 0;
};

}  // namespace framework
