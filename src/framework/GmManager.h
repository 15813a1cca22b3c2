#pragma once
// The error reporter, present in every build: sends the text of every script error that reaches it to the game
// server, so that errors on players' devices are known. Native script errors reach it from the zone login on
// (init), timer errors from the first failure on (addErrorInfo).
//
//   framework::GmManager::getInstance().init();            // once the zone login has succeeded

#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/IManager.h"

namespace pb {
class sp_client_err_submit_rsp;
}  // namespace pb

namespace framework {

class GmManager : public base::Singleton<GmManager>, public base::Owner, public IManager {
    friend base::Singleton<GmManager>;

public:
    // Registers the native script-error command.
    void init();
    // A timer callback failed with this text.
    void addErrorInfo(const std::string& text) { onScriptErrorEvent(text); }
    // Sends one report. The sender drops a report sent within 0.1 s of the one before it.
    void onScriptErrorEvent(const std::string& text);
    // The report's answer, which is not read.
    void onClientErrSubmitRsp(const pb::sp_client_err_submit_rsp& reply);

private:
    GmManager() : IManager("Gm Debug") {}
};

}  // namespace framework
