#pragma once
// The login model's network side: the zone list, the choice of zone after an account step (the SDK login's among
// them), and the two handlers of the network's state that the whole client uses: the socket error
// ("ERR_SOCKET"), which offers a "Retry" box that resends the last packet, and the busy state
// ("ShowLoadingStatus"), which shows the busy overlay while a request is outstanding. Neither shows anything for
// the heartbeat. The zone list's reply goes through the event REQ_ZONE_LIST, as the reply road hands it.
//
//   auto& task = model::LoginNetTask::getInstance();
//   task.requestZoneList();   // raises LoginEvent::CB_GET_SERVER_LIST once the list is in LoginDataProxy
//   global.RegisterCmdWithParas(bridge::NativeCmd::ERR_SOCKET, {&task, &model::LoginNetTask::handleSocketErr});

#include <cstdint>
#include <optional>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/EventKey.h"

namespace pb {
class acct_login_rsp;
class acct_manual_register_rsp;
class acct_quick_register_rsp;
class zc_zone_list_rsp;
class zone_login_rsp;
}  // namespace pb

namespace CmdName {
// The zone list's reply bytes, from the bridge's handler to the model's.
inline constexpr framework::Event<pb::zc_zone_list_rsp> REQ_ZONE_LIST{"reqZoneList"};
}  // namespace CmdName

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

    // Whether the last account step was a quick login; it picks the login panel that the zone rows bring back.
    bool _isQuickLogin = true;

    void requestZoneList();
    void handleZoneListBridge(const pb::zc_zone_list_rsp& reply);
    void handleZoneList(const pb::zc_zone_list_rsp& reply);
    // Chooses the zone after an account step: the stored "zoneId", or the recommended zone when that is missing
    // or not in the list; nothing with an empty list.
    void setZoneData();
    void showAlert(const std::string& text);

    // The account steps at the zone centre: each ends in the quick or normal login panel, or a refusal's toast.
    void requestQuickLogin();
    void requestManualLogin(const std::string& name, const std::string& password);
    // A registration, followed by the account login with what was registered.
    void requestManualRegist(const std::string& name, const std::string& password);
    // The zone login at the zone's own server; a stopped zone's box instead, and nothing for an unknown zone.
    void requestLoginZone(std::uint32_t zoneId);
    void handleQuickLogin(const pb::acct_quick_register_rsp& reply);
    void handleManualLogin(const pb::acct_login_rsp& reply);
    void handleManualRegist(const pb::acct_manual_register_rsp& reply);
    void handleLoginZone(const pb::zone_login_rsp& reply);

    // The account name stored on the device; nothing when none is.
    static std::optional<std::string> storedAccount();
    // Its remembered password from the protected store (empty when there is none); a password that an earlier
    // install left in the device store is moved into the protected store on the way.
    static std::string rememberedPassword(const std::string& account);

private:
    // Registers the replies of the account steps and the zone login for the run.
    LoginNetTask();
    // The alert with a refused reply's text.
    void showRefusal(int ret);
    // The end of an account step that the server answered: false, with the refusal shown and the password
    // dropped, when it refused.
    bool accountAnswered(int ret);
    // An account that the server took: its token kept, the account remembered, the zone chosen and the login
    // panel raised.
    void enterAccount(const std::string& token);
    void rememberAccount();
    void afterAccountStep();
    void raiseLoginPanel();
    void showStoppedZoneBox();
    void backToZoneCentre();

    // The name and password of the registration in progress, for the account login that follows it.
    std::string _registName;
    std::string _registPassword;
    void retry();
    // Whether the box that this task opened for a socket error, with that many buttons, is on screen now.
    bool retryBoxShown(int singleButton);
};

}  // namespace model
