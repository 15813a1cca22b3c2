/*
 * Carries a player from the zone list through an account step to the zone login, and shows the
 * network's errors and busy state on the way. Each request has a handler for its reply, and the
 * two share state through LoginDataProxy, the bridge's Global and a few members. The quick and the
 * manual login both end in enterAccount, which stores the account, chooses a zone and raises a
 * panel; a registration first runs on into the manual login. The zone login needs the zone list
 * and the token that these steps leave behind. What the player sees goes out as LoginEvent events
 * while the login scene is current.
 */
#include "model/login/LoginNetTask.h"

#include <charconv>
#include <utility>

#include "base/Log.h"
#include "base/Utf8.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/GmManager.h"
#include "framework/HelperErrors.h"
#include "framework/HelperTime.h"
#include "framework/Loading.h"
#include "framework/Log.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/Rtf.h"
#include "framework/SceneCtrl.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/item/ItemHelper.h"
#include "model/login/LoginCfg.h"
#include "model/login/SdkChannelMgr.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"

namespace model {

namespace {

// Written by setZoneData and read back by it at the next choice, so the player's last zone is
// offered again.
constexpr const char* kZoneKey = "zoneId";
// The zone list is always asked for the game's own channel.
constexpr int kZoneListChannel = 1;

// Picks between two ways to the screen: in the login scene boxes and the overlay are asked for by
// event, elsewhere WindowCtrl and Loading are called directly.
bool inLoginScene() {
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name;
}

}  // namespace

void LoginNetTask::requestZoneList() {
    // The handler is registered anew for each request and taken off again by handleZoneList, and
    // it must be in place before the reply is dispatched under this name.
    framework::Notifier::getInstance().regist(CmdName::REQ_ZONE_LIST, {this, &LoginNetTask::handleZoneList});
    // A refused list is only logged, by handleZoneList.
    framework::awaitReply(this, &LoginNetTask::handleZoneListBridge, framework::Ext::none, framework::Refusal::handler);
    pb::zc_zone_list_req request;
    request.set_channel_id(kZoneListChannel);
    framework::sendProto(request);
}

void LoginNetTask::handleZoneListBridge(const pb::zc_zone_list_rsp& reply) {
    // Set before the dispatch, so that whatever runs on the event already finds the flag raised.
    LoginDataProxy::getInstance().setIsGetZoneList(true);
    framework::Notifier::getInstance().dispatchCmd(CmdName::REQ_ZONE_LIST, reply);
}

void LoginNetTask::handleZoneList(const pb::zc_zone_list_rsp& reply) {
    // Taken off before the result is looked at, so a refused list leaves no handler behind either.
    framework::Notifier::getInstance().removeByName(CmdName::REQ_ZONE_LIST);
    // A refusal leaves the zones already in LoginDataProxy as they are and raises no
    // CB_GET_SERVER_LIST, so a listener must not count on that event after every request.
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("Req zones list fail:%d", reply.ret());
        return;
    }
    auto& login = LoginDataProxy::getInstance();
    for (const auto& zone : reply.zones()) {
        login.setZoneVo({.zoneId = zone.zone_id(),
                         .zoneIP = zone.ip(),
                         .zonePort = zone.port(),
                         .status = zone.show_status(),
                         .real_status = zone.real_status(),
                         .zoneName = zone.zone_name()});
    }
    // Kept for showStoppedZoneBox, which words its notice by it. The event comes last because its
    // listeners may read the zones and this time at once.
    login.setFirstOpenTime(reply.first_open_time());
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_GET_SERVER_LIST);
}

void LoginNetTask::setZoneData() {
    auto& global = bridge::Global::getInstance();
    auto& login = LoginDataProxy::getInstance();
    // The recommended zone is the default; the stored text replaces it only when it parses as a
    // whole.
    std::uint32_t id = login.getRdZoneId();
    if (const auto stored = global.getStringForKey(kZoneKey)) {
        std::uint32_t value = 0;
        const auto [ptr, ec] = std::from_chars(stored->data(), stored->data() + stored->size(), value);
        // Both tests are needed: from_chars stops at the first character that is no digit and
        // still reports success. "12" gives zone 12; "12a" parses as 12 but leaves ptr short of
        // the end, so the recommended id stays. An empty text or a number too large for 32 bits
        // fails on ec.
        if (ec == std::errc() && ptr == stored->data() + stored->size()) id = value;
    }
    const ZoneVo* zone = login.getZoneVoById(id);
    // A stored id can parse well and still name a zone that is not in the list, so the recommended
    // one is looked up as a second try.
    if (!zone) zone = login.getZoneVoById(login.getRdZoneId());
    if (!zone) return;  // an empty list: no zone to choose
    // From here the device store, the bridge and the model all take the same zone. The id actually
    // found is written back, so a stale stored id is replaced by the one chosen in its place.
    global.setStringForKey(kZoneKey, std::to_string(zone->zoneId));
    global.setServerInfo(zone->zoneIP, static_cast<int>(zone->zonePort));
    global.setZoneID(static_cast<int>(zone->zoneId));
    login.zoneId = static_cast<int>(zone->zoneId);
    login.zoneName = zone->zoneName;
}

void LoginNetTask::showAlert(const std::string& text) {
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_ALERT, text);
}

void LoginNetTask::showRefusal(int ret) {
    showAlert(framework::Helper::getErrStr(ret));
}

// Ends the visible wait first and then offers the retry. The login scene gets its box by event and
// returns early; the battle check and the test for a box already shown apply only outside it.
void LoginNetTask::handleSocketErr(const std::string& text) {
    auto& sender = framework::ComSender::getInstance();
    // Tested before anything is dispatched, so a failed heartbeat neither hides an overlay nor
    // raises ERR_SERVER.
    if (sender.isHeartBeatCMD()) {
        framework::cclog("heartbeat socket error, not shown: %s", text);
        return;
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(LoginEvent::HIDE_LOADING);
    bus.dispatchCmd(CmdName::ERR_SERVER, text);

    framework::MsgBoxParams box{.txt = kDelayedText, .okFunc = {this, &LoginNetTask::retry}, .okBtnName = kRetryTitle};
    if (inLoginScene()) {
        bus.dispatchCmd(LoginEvent::SHOW_MSGBOX, LoginMsgBox{.box = box, .is_double_btn = false});
        return;
    }
    // During a battle the box has the one button: the battle cannot be left from it.
    box.isSingleBtn = BattleManager::getInstance().isBattle() ? 1 : 0;
    // Every request that fails while the server is away reports again (a chat window polls every 8 s): the box
    // that already offers "Retry" stays as it is, rather than closing and popping up anew over what the player
    // is doing. Its "Retry" sends again whatever the connection took with it, these requests too.
    if (retryBoxShown(box.isSingleBtn)) {
        framework::cclog("socket error while the retry box is shown: %s", text);
        return;
    }
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, box);
}

// The message box window is shared by the whole client, so its name alone does not tell whose box
// is open. Text, button count and OK callback must all match. A box opened before a battle has
// isSingleBtn 0, so an error during the battle, which asks for 1, does not count it as shown.
bool LoginNetTask::retryBoxShown(int singleButton) {
    auto& windows = framework::WindowCtrl::getInstance();
    if (!windows.hasOpeningWinByName(CmdName::Comm_MsgBox.name)) return false;
    const auto box = windows.cachedWin(CmdName::Comm_MsgBox.name);
    const auto* shown = box ? box->paramsAs<framework::MsgBoxParams>() : nullptr;
    return shown != nullptr && shown->txt == kDelayedText && shown->isSingleBtn == singleButton &&
           shown->okFunc == base::Callback<void()>{this, &LoginNetTask::retry};
}

// The choice is made when the button is pressed, not when the box was opened. In the login scene
// the first test already fails, so the packet is resent through ComSender without asking
// BattleManager.
void LoginNetTask::retry() {
    if (!inLoginScene() && BattleManager::getInstance().isBattle()) {
        BattleManager::getInstance().sendLastPkg();
    } else {
        framework::ComSender::getInstance().sendLastPkg();
    }
}

void LoginNetTask::handleLoadingStatus(const std::string& text) {
    auto& global = bridge::Global::getInstance();
    if (text == "1") {
        // Only showing is held back for the heartbeat. Hiding below has no such test, so any text
        // other than "1" takes the overlay down and sets the status to 0.
        if (framework::ComSender::getInstance().isHeartBeatCMD()) {
            framework::cclog("heartbeat outstanding, no busy overlay");
            return;
        }
        if (inLoginScene()) {
            framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_LOADING);
        } else {
            framework::Loading::getInstance().show();
        }
        global.setLoadingStatus(1);
        return;
    }
    if (inLoginScene()) {
        framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    } else {
        framework::Loading::getInstance().hide();
    }
    global.setLoadingStatus(0);
}

// --- the account steps and the zone login ------------------------------------------------------------------------

namespace {

constexpr const char* kUserKey = "username";
// Where an earlier install kept the password in the device store, in the clear.
constexpr const char* kOldPasswordKey = "passwd";
constexpr int kDeviceId = 1;
constexpr float kStopBoxFontSize = 22;
constexpr const char* kOpenOn = "Closed Beta test server will open on";
constexpr const char* kComingSoon = "Coming soon";
constexpr const char* kMaintenance = "Server Maintenance, please wait";

}  // namespace

// The bindings are made once, with the single instance, so they exist before any of its requests
// can be sent. The zone list is not among them: requestZoneList awaits its reply per request.
LoginNetTask::LoginNetTask() {
    using framework::Ext;
    using framework::Refusal;
    // A refusal is told on the login screen's own line, after the steps that end the wait for the answer.
    framework::bindReply(this, &LoginNetTask::handleQuickLogin, Ext::none, Refusal::handler);
    framework::bindReply(this, &LoginNetTask::handleManualLogin, Ext::none, Refusal::handler);
    framework::bindReply(this, &LoginNetTask::handleManualRegist, Ext::none, Refusal::handler);
    framework::bindReply(this, &LoginNetTask::handleLoginZone, Ext::none, Refusal::handler);
}

std::optional<std::string> LoginNetTask::storedAccount() {
    auto name = bridge::Global::getInstance().getStringForKey(kUserKey);
    // A stored but empty name counts as no account, so callers need to test only the optional.
    if (name && name->empty()) return std::nullopt;
    return name;
}

std::string LoginNetTask::rememberedPassword(const std::string& account) {
    auto& global = bridge::Global::getInstance();
    if (auto password = global.getRememberedPassword(account)) return *password;
    // An earlier install left the password in the device store: move it into the protected store once.
    if (auto old = global.getStringForKey(kOldPasswordKey)) {
        // Written to the protected store before the old entry is removed, so the password is not
        // dropped from one place before it is in the other. Later calls for this account then find
        // it in the first lookup.
        global.setRememberedPassword(account, *old);
        global.removeStringForKey(kOldPasswordKey);
        return *old;
    }
    return {};
}

void LoginNetTask::rememberAccount() {
    auto& login = LoginDataProxy::getInstance();
    auto& global = bridge::Global::getInstance();
    global.setStringForKey(kUserKey, login.acctName);
    global.setRememberedPassword(login.acctName, login._password);
}

void LoginNetTask::afterAccountStep() {
    // The password has been remembered or refused; it is not kept in the model any longer.
    LoginDataProxy::getInstance()._password.clear();
}

// Shared start of the quick and manual login replies. The account id comes from the bridge, not
// from the reply. On false the caller must return at once, since the refusal has been shown and
// the password in the model cleared.
bool LoginNetTask::accountAnswered(int ret) {
    LoginDataProxy::getInstance().acctId = bridge::Global::getInstance().getAcctId();
    if (ret == pb::msg_ret::success) return true;
    afterAccountStep();
    showRefusal(ret);
    return false;
}

// The order matters: rememberAccount reads the name and password from LoginDataProxy, so both must
// be set before this call and the password may be cleared only afterwards. The zone is chosen
// before the panel is raised, so the panel can show it.
void LoginNetTask::enterAccount(const std::string& token) {
    LoginDataProxy::getInstance().token = token;
    rememberAccount();
    afterAccountStep();
    setZoneData();
    raiseLoginPanel();
}

void LoginNetTask::raiseLoginPanel() {
    auto& bus = framework::Notifier::getInstance();
    // The flag was set when the request was sent, so the reply handlers need not say which kind of
    // login they finish.
    if (_isQuickLogin) {
        bus.dispatchCmd(LoginEvent::CB_PER_QUICK_LOGIN);
    } else {
        bus.dispatchCmd(LoginEvent::CB_PER_NORMAL_LOGIN);
    }
}

void LoginNetTask::requestQuickLogin() {
    _isQuickLogin = true;
    auto& login = LoginDataProxy::getInstance();
    login.deviceId = std::to_string(kDeviceId);
    pb::acct_quick_register_req request;
    request.set_channel_id(login.getChannelId());
    request.set_device_id(kDeviceId);
    framework::sendProto(request);
}

void LoginNetTask::handleQuickLogin(const pb::acct_quick_register_rsp& reply) {
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    // The new account is kept in the device's stores, which hold texts: a name or password that is no UTF-8
    // text makes the reply a broken one.
    int ret = reply.ret();
    // Checked only on success, before anything is stored. Turning the result into failed sends a
    // broken reply down the same path as a refusal, with the same toast and cleanup.
    if (ret == pb::msg_ret::success &&
        (!base::utf8::isValid(reply.acct_name()) || !base::utf8::isValid(reply.password()))) {
        base::log::warn("Login >> the quick account's name or password is no UTF-8 text; the reply is skipped");
        ret = pb::msg_ret::failed;
    }
    if (!accountAnswered(ret)) return;
    auto& login = LoginDataProxy::getInstance();
    // Here the server supplies the name and password, so they enter the model now; for a manual
    // login requestManualLogin has already put them there.
    login.acctName = reply.acct_name();
    login._password = reply.password();
    enterAccount(reply.token());
}

void LoginNetTask::requestManualLogin(const std::string& name, const std::string& password) {
    _isQuickLogin = false;
    auto& login = LoginDataProxy::getInstance();
    // Kept in the model while the request is out, because the reply's handler takes only the
    // result and the token from it and enterAccount then remembers these values.
    login.acctName = name;
    login._password = password;
    pb::acct_login_req request;
    request.set_acct_name(name);
    request.set_password(password);
    framework::sendProto(request);
}

void LoginNetTask::handleManualLogin(const pb::acct_login_rsp& reply) {
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    if (!accountAnswered(reply.ret())) return;
    enterAccount(reply.token());
}

void LoginNetTask::requestManualRegist(const std::string& name, const std::string& password) {
    // Held in members rather than in LoginDataProxy, so a refused registration leaves the model's
    // account untouched.
    _registName = name;
    _registPassword = password;
    pb::acct_manual_register_req request;
    request.set_channel_id(LoginDataProxy::getInstance().getChannelId());
    request.set_device_id(kDeviceId);
    request.set_acct_name(name);
    request.set_password(password);
    framework::sendProto(request);
}

void LoginNetTask::handleManualRegist(const pb::acct_manual_register_rsp& reply) {
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    // Moved out before the result is tested, so the members are empty again after a refusal as
    // well, and before the login that follows uses the values.
    const std::string name = std::exchange(_registName, {});
    const std::string password = std::exchange(_registPassword, {});
    if (reply.ret() != pb::msg_ret::success) {
        showRefusal(reply.ret());
        return;
    }
    auto& login = LoginDataProxy::getInstance();
    login.acctId = bridge::Global::getInstance().getAcctId();
    login.acctName = reply.acct_name();
    // The account login goes with what was registered, not with the reply's name.
    requestManualLogin(name, password);
}

// An unknown or stopped zone returns before the bridge is touched, so the server address set
// earlier stays in force. Otherwise the request is filled first and the address switched just
// before sending.
void LoginNetTask::requestLoginZone(std::uint32_t zoneId) {
    auto& login = LoginDataProxy::getInstance();
    const ZoneVo* zone = login.getZoneVoById(zoneId);
    if (!zone) return;
    if (zone->real_status == static_cast<int>(LoginCfg::ZoneRealStatus::st_stop)) {
        showStoppedZoneBox();
        return;
    }
    auto& sdk = SdkChannelMgr::getInstance();
    pb::zone_login_req request;
    // On Android the SDK's session id stands in for the token that an account step stored. The
    // SDK's extra pairs follow; with none, the request carries no ext_infos.
    request.set_token(sdk.isAndroid() ? bridge::SdkManager::getInstance().getSid() : login.token);
    for (const auto& [key, value] : sdk.ext_login_infos) {
        pb::login_ext_info& pair = *request.add_ext_infos();
        pair.set_key(key);
        pair.set_value(value);
    }
    auto& global = bridge::Global::getInstance();
    // Address and zone id must be set before sendProto, since this request is meant for the zone's
    // own server and not for the zone centre.
    global.setServerInfo(zone->zoneIP, static_cast<int>(zone->zonePort));
    global.setZoneID(static_cast<int>(zone->zoneId));
    framework::sendProto(request);
}

void LoginNetTask::showStoppedZoneBox() {
    const auto firstOpen = LoginDataProxy::getInstance().getFirstOpenTime();
    framework::RtfElementList text;
    using ItemHelper::colors::light_blue;
    using ItemHelper::colors::yellow;
    // A first opening time above 0 gives three pieces: the opening line, the date and "Coming
    // soon". With 0 the maintenance notice stands alone.
    if (firstOpen > 0) {
        text.push_back(framework::RtfText{.txt = kOpenOn, .color = yellow, .fontSize = kStopBoxFontSize});
        text.push_back(framework::RtfText{
            .txt = framework::Helper::unixTime2DateStr(firstOpen), .color = light_blue, .fontSize = kStopBoxFontSize});
        text.push_back(framework::RtfText{.txt = kComingSoon, .color = yellow, .fontSize = kStopBoxFontSize});
    } else {
        text.push_back(framework::RtfText{.txt = kMaintenance, .color = yellow, .fontSize = kStopBoxFontSize});
    }
    LoginMsgBox box;
    // The box draws the rich text alone; a plain text beside it would show the notice twice.
    box.box.rtf = std::move(text);
    box.box.okBtnName = "OK";
    box.box.okFunc = {this, &LoginNetTask::backToZoneCentre};
    box.is_double_btn = false;
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_MSGBOX, box);
}

// Runs when the player presses OK in the stopped zone's box. The list is asked for again, so a
// zone that has opened meanwhile comes back with its new real_status.
void LoginNetTask::backToZoneCentre() {
    bridge::Global::getInstance().reLogin();
    requestZoneList();
}

void LoginNetTask::handleLoginZone(const pb::zone_login_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        showRefusal(reply.ret());
        return;
    }
    auto& global = bridge::Global::getInstance();
    // Session and account id are in place before the events below, whose listeners carry on
    // towards the main scene. A refused login returns earlier and changes none of this.
    global.setSessionID();
    LoginDataProxy::getInstance().acctId = global.getAcctId();
    // Script errors are reported to the zone's server from here on.
    framework::GmManager::getInstance().init();
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(LoginEvent::CB_FINISH_LOGIN);
    bus.dispatchCmd(LoginEvent::LOADING_NEXT_RES);
}

}  // namespace model
