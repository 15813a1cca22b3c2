#pragma once
// The login model's network side. So far it holds the two handlers of the network's state that the whole client
// uses: the socket error ("ERR_SOCKET"), which offers a "Retry" box that resends the last packet, and the busy
// state ("ShowLoadingStatus"), which shows the busy overlay while a request is outstanding. Neither shows
// anything for the heartbeat.
//
//   auto& global = bridge::Global::getInstance();
//   global.RegisterCmdWithParas(bridge::NativeCmd::ERR_SOCKET, {&task, &model::LoginNetTask::handleSocketErr});

#include <string>

#include "base/Owner.h"
#include "base/Run.h"

namespace model {

class LoginNetTask : public base::Singleton<LoginNetTask>, public base::Owner {
    friend base::Singleton<LoginNetTask>;

public:
    static constexpr const char* kRetryTitle = "Retry";
    static constexpr const char* kDelayedText = "Connection has been delayed, please retry";

    // The native command "ERR_SOCKET": the connection failed; the text says how.
    void handleSocketErr(const std::string& text);
    // The native command "ShowLoadingStatus": "1" while a request is outstanding, anything else once answered.
    void handleLoadingStatus(const std::string& text);

private:
    LoginNetTask() = default;
    void retry();
};

}  // namespace model
