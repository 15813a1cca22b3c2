/*
 * Turns the channel SDK's text callbacks into login, logout, quit and payment steps, and sends the
 * matching requests to the server. Both native callbacks are parsed into string entries and routed
 * by their callBackType. A login runs from SDK initialisation through the SDK's own login to
 * sendAcctSdkLoginReq, whose reply fills LoginDataProxy and LoginNetTask before the login event
 * goes out. A payment goes straight to the SDK, except on the pellaro channel, where pay parks it
 * in order_num and pay_value until onGetSpecialPswRsp brings a session.
 */
#include "model/login/SdkChannelMgr.h"

#include <charconv>
#include <cstdio>

#include "base/LiteralTable.h"
#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "bridge/Platform.h"
#include "bridge/SdkManager.h"
#include "framework/FrameworkKeys.h"
#include "framework/HelperLiteral.h"
#include "framework/Log.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SceneCtrl.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/core/SdkHelper.h"
#include "model/login/LoginNetTask.h"
#include "model/role/CharacterManager.h"
#include "model/settings/SysSettingMgr.h"
#include "model/vip/PayManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "protocol/zone_center.pb.h"

namespace model {

namespace {

using namespace SdkHelper;

constexpr const char* kQuitText = "Are you sure you want to quit?";
constexpr const char* kOkTitle = "OK";
constexpr const char* kPurchased = "Purchased";
// IosPayEvent looks for the "%s" and puts the callback's message there, so the marker has to stay
// in the text.
constexpr const char* kPurchaseFailed = "Purchase failed:  %s";
// The binding states that the guide and this bridge keep under "bdreward" on one channel.
constexpr const char* kBindRewardKey = "bdreward";
constexpr const char* kBindRewardClaimed = "1000";
constexpr const char* kNicknameKey = "nickname";
constexpr const char* kUsernameKey = "username";
// The game id that the binding branch's payment session asks with.
constexpr const char* kBindingGameId = "xxxx";
// The iOS purchase callback's types.
constexpr std::string_view kIosPurchased = "2";
constexpr std::string_view kIosFailed = "3";

// The entries of a callback text, read as the body of a literal table: data, never code.
struct CallbackText {
    std::map<std::string, std::string> entries;
    [[nodiscard]] std::string get(const std::string& key) const {
        const auto it = entries.find(key);
        // A missing key and a key with an empty text look the same to the caller.
        return it == entries.end() ? std::string() : it->second;
    }
};

// A value as the zone login and the callbacks take it: texts as they stand, numbers in their decimal form.
std::string textOf(const base::literal::Value& value) {
    if (const std::string* text = value.text()) return *text;
    // Integers are tried before the general number form, which keeps only 14 significant digits:
    // 1234567890123456 would come out as 1.2345678901235e+15.
    if (auto whole = value.integer()) return std::to_string(*whole);
    if (auto number = value.number()) {
        // The longest "%.14g" result, such as -1.2345678901234e-308, takes 21 characters, so 32
        // bytes hold it with its terminator.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.14g", *number);
        return buffer;
    }
    if (auto truth = value.truth()) return *truth ? "true" : "false";
    // A value of another kind, such as a nested table, becomes an empty text; parseCallback still
    // keeps its key.
    return {};
}

std::optional<CallbackText> parseCallback(const std::string& text) {
    // The text carries bare entries, so the braces are added to make it one table literal. Text
    // that does not parse to a table gives nullopt, which the callers treat as nothing received.
    const auto table = framework::Helper::stringToTable("{" + text + "}");
    if (!table || !table->table()) return std::nullopt;
    CallbackText parsed;
    for (const auto& [key, value] : table->table()->entries()) {
        // Entries whose key is not a text are dropped, since the callers look fields up by name
        // only.
        if (const std::string* name = key.text()) parsed.entries[*name] = textOf(value);
    }
    return parsed;
}

// True only when the whole text is a decimal integer that fits a long long: "42" and "-7" pass,
// while "", "+7", " 42", "42a" and a 30-digit text fail. The output is written on success only, so
// a failed call leaves the caller's value as it was.
bool readsAsNumber(const std::string& text, long long* number = nullptr) {
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return false;
    if (number) *number = value;
    return true;
}

bool isPhone(int platform) {
    return platform == static_cast<int>(bridge::TargetPlatForms::ANDROID) ||
           platform == static_cast<int>(bridge::TargetPlatForms::IOS);
}

// Unreserved characters stand as they are; every other byte becomes %XX.
std::string percentEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned so that the shift below stays within kHex: 0xE9 gives 14 and
    // 9, hence "%E9". A multi-byte UTF-8 character is encoded byte by byte.
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace

SdkChannelMgr::SdkChannelMgr() {
    auto& global = bridge::Global::getInstance();
    // Registration happens on construction, so something has to call getInstance() before the
    // SDK's events can reach this object.
    global.RegisterCmdWithParas(bridge::NativeCmd::SDK_MANAGER_EVENT, {this, &SdkChannelMgr::SdkCallBackEvent});
    global.RegisterCmdWithParas(bridge::NativeCmd::ios_pay_event, {this, &SdkChannelMgr::IosPayEvent});
}

// Does nothing off Android or once the SDK is initialised, so callers may repeat the call.
void SdkChannelMgr::initSdk() {
    auto& sdk = bridge::SdkManager::getInstance();
    if (bridge::Global::getInstance().getTargetPlatform() == static_cast<int>(bridge::TargetPlatForms::ANDROID) &&
        !sdk.isSdkInit())
        sdk.initSdk();
}

// Before the SDK is ready this only starts its initialisation. The login then follows from the
// successful InitResultCallBack in SdkCallBackEvent, so the caller need not ask again.
void SdkChannelMgr::login() {
    if (isSdkInit()) {
        bridge::SdkManager::getInstance().login();
    } else {
        initSdk();
    }
}

void SdkChannelMgr::logout() {
    bridge::SdkManager::getInstance().logout();
}

bool SdkChannelMgr::isSdkInit() const {
    return bridge::SdkManager::getInstance().isSdkInit();
}

bool SdkChannelMgr::isLogin() const {
    return bridge::SdkManager::getInstance().isSdkLogin();
}

int SdkChannelMgr::getSdkPlatform() const {
    return bridge::SdkManager::getInstance().getSdkPlatform();
}

// Holds on iOS as well as on Android: after the phone check it is the channel that decides.
bool SdkChannelMgr::isAndroid() const {
    const int channelId = getSdkPlatform();
    return isPhone(bridge::Global::getInstance().getTargetPlatform()) && channelId != channel::other &&
           channelId != channel::cp && !SysSettingMgr::getInstance().isNoSdkChannel(channelId);
}

// --- the native callbacks ---------------------------------------------------------------------------------------

void SdkChannelMgr::SdkCallBackEvent(const std::string& text) {
    const auto callback = parseCallback(text);
    if (!callback) return;
    const std::string type = callback->get("callBackType");
    const std::string code = callback->get("code");
    auto& sdk = bridge::SdkManager::getInstance();
    if (type == CallBackType::InitResultCallBack) {
        if (code == SdkStatusCode::SUCCESS) {
            sdk.login();
        } else {
            initSdk();
        }
    } else if (type == CallBackType::LoginResultCallback) {
        // The sid is copied before reLogin runs, so the request below sends the token of this
        // login whatever reLogin resets.
        const std::string sid = sdk.getSid();
        if (code != SdkStatusCode::SUCCESS) return;  // the login buttons start the SDK login again
        bridge::Global::getInstance().reLogin();
        sdk.createFloatButton();
        sendAcctSdkLoginReq(sid);
    } else if (type == CallBackType::LogoutCallback) {
        // NO_LOGIN counts as a finished logout too: with no SDK session left, the client has to
        // return to the login either way.
        if (code != SdkStatusCode::SUCCESS && code != SdkStatusCode::NO_LOGIN) return;
        // From another scene SceneCtrl takes the player back and no SDK login starts here. On the
        // login scene itself the client state is reset and the SDK login is asked for again at
        // once.
        if (framework::SceneCtrl::getInstance().getCurScene() != CmdName::LOGIN_SCENE.name) {
            framework::SceneCtrl::getInstance().reLogin();
        } else {
            bridge::Global::getInstance().reLogin();
            login();
        }
    } else if (type == CallBackType::QuitGameCallback) {
        onQuit();
    } else if (type == CallBackType::PayCallback) {
        onPayCallback(code);
    } else if (type == CallBackType::FloatMenuCallback || type == CallBackType::FaceBookNumCallBack) {
        base::log::info("Sdk >> callback {} with code {}", type, code);
    }
}

void SdkChannelMgr::onQuit() {
    if (getSdkPlatform() == channel::ovra) return;  // that channel asks itself
    const std::string& scene = framework::SceneCtrl::getInstance().getCurScene();
    if (scene.empty()) return;  // the splash, before the first scene switch
    const base::Callback<void()> quit{*this, "quit", [] { bridge::Global::getInstance().quitGame(); }};
    // The login and update scenes get the question through an event, other scenes through the
    // common message window. Both carry the same callback, and the game quits only when that runs.
    if (scene == CmdName::LOGIN_SCENE.name || scene == CmdName::UpdateScene.name) {
        framework::Notifier::getInstance().dispatchCmd(
            LoginEvent::SHOW_MSGBOX,
            LoginMsgBox{.box = {.txt = kQuitText, .okFunc = quit, .okBtnName = kOkTitle}, .is_double_btn = true});
    } else {
        framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                                  {.txt = kQuitText, .okFunc = quit, .okBtnName = kOkTitle});
    }
}

// A delivery request needs two callbacks in order: SUCCESS sets the flag, and the PAY_USER_EXIT
// after it sends the request. An exit without a success sends nothing. Other codes matter on the
// quindle channel only, where they lead to the binding branch.
void SdkChannelMgr::onPayCallback(std::string_view code) {
    auto& sdk = bridge::SdkManager::getInstance();
    if (code == SdkStatusCode::SUCCESS) {
        is_need_send_pay = true;
        return;
    }
    if (code == SdkStatusCode::PAY_USER_EXIT) {
        if (!is_need_send_pay) return;
        // Cleared before sending, so a second exit callback does not ask for the same delivery
        // again.
        is_need_send_pay = false;
        auto& pay = PayManager::getInstance();
        pay.sendPayGoodsReq(getSdkPlatform() == channel::quindle ? sdk.getSid() : pay.getCurGoodsId());
        return;
    }
    if (getSdkPlatform() != channel::quindle) return;
    auto& global = bridge::Global::getInstance();
    long long binding = 0;
    // A missing entry reads as "" and therefore not as a number, so it takes the else branch. A
    // stored "1" is replaced by "1000", and the next pass through here no longer finds 1 and takes
    // the else branch too.
    if (readsAsNumber(global.getStringForKey(kBindRewardKey).value_or(""), &binding) && binding == 1) {
        global.setStringForKey(kBindRewardKey, kBindRewardClaimed);
    } else {
        sdk.setJavakeyValue("btnNoCall", "100");
        // The bare zone id is the key: for zone 12 the value "1" is stored under "12".
        global.setStringForKey(std::to_string(CharacterManager::getInstance().getLoginData().getZoneId()), "1");
    }
    pb::pay_zq_open_req request;
    request.set_gameid(kBindingGameId);
    framework::awaitReply(this, &SdkChannelMgr::onGetSpecialPswRsp, framework::Ext::none, framework::Refusal::handler);
    // The handler and the kind are both in place before the request goes out, because the reply is
    // interpreted by this kind.
    _reqSpecialPswType = SpecialPswKind::Payment;
    framework::sendProto(request);
}

void SdkChannelMgr::IosPayEvent(const std::string& text) {
    const auto callback = parseCallback(text);
    if (!callback) return;
    const std::string type = callback->get("callBackType");
    // The field has two uses: for a purchase it is what the delivery request sends, for a failure
    // it is the message shown to the player.
    const std::string msg = callback->get("msg");
    auto& windows = framework::WindowCtrl::getInstance();
    if (type == kIosPurchased) {
        auto& pay = PayManager::getInstance();
        pay.sendPayGoodsReq(msg);
        pay.saveIosPayCode(bridge::SdkManager::getInstance().getOrderId());
        windows.open(CmdName::Comm_MsgBox, {.txt = kPurchased, .okBtnName = kOkTitle, .isSingleBtn = 1});
    } else if (type == kIosFailed) {
        std::string line = kPurchaseFailed;
        // The message is inserted as plain text instead of going through a format call, so a "%"
        // inside it is shown as it stands.
        line.replace(line.find("%s"), 2, msg);
        windows.open(CmdName::Comm_MsgBox, {.txt = line, .okBtnName = kOkTitle, .isSingleBtn = 1});
    }
}

// --- the SDK login ----------------------------------------------------------------------------------------------

void SdkChannelMgr::sendAcctSdkLoginReq(const std::string& sid) {
    // A refused login changes nothing and says nothing.
    framework::awaitReply(this, &SdkChannelMgr::onGetSdkLoginRsp, framework::Ext::none, framework::Refusal::quiet);
    pb::acct_sdk_login_req request;
    request.set_token(sid);
    // The SDK's extra string has the same form as a callback text, so the same parser splits it
    // into pairs. A string that does not parse adds no pairs, and the login request still goes out
    // with its token.
    const std::string extra = bridge::SdkManager::getInstance().getExtString();
    if (!extra.empty()) {
        if (const auto pairs = parseCallback(extra)) {
            for (const auto& [key, value] : pairs->entries) {
                pb::login_ext_info& entry = *request.add_ext_infos();
                entry.set_key(key);
                entry.set_value(value);
            }
        }
    }
    framework::sendProto(request);
}

void SdkChannelMgr::onGetSdkLoginRsp(const pb::acct_sdk_login_rsp& reply) {
    auto& global = bridge::Global::getInstance();
    // From here on the SDK manager is given the account service's token in place of the sid that
    // the request was sent with.
    bridge::SdkManager::getInstance().setSid(reply.token());
    // Emptied first, so that pairs from an earlier login do not reach the zone login along with
    // the new ones.
    ext_login_infos.clear();
    auto& login = LoginDataProxy::getInstance();
    login.acctId = global.getAcctId();
    for (const auto& pair : reply.ext_infos()) {
        ext_login_infos[pair.key()] = pair.value();
        // The nickname also becomes the account name and the locally stored username. A reply
        // without one leaves both at their earlier values.
        if (pair.key() == kNicknameKey) {
            login.acctName = pair.value();
            global.setStringForKey(kUsernameKey, pair.value());
        }
    }
    auto& task = LoginNetTask::getInstance();
    task.setZoneData();
    task._isQuickLogin = false;
    // Dispatched last, so that listeners find the account, the extra pairs and the zone data
    // already set.
    framework::Notifier::getInstance().dispatchCmd(LoginEvent::CB_PER_NORMAL_LOGIN);
}

// --- payments ---------------------------------------------------------------------------------------------------

void SdkChannelMgr::pay(const std::string& goodsId, double value) {
    // Drops the mark of an earlier payment, so that an exit callback for this one sends a delivery
    // request only after its own success.
    is_need_send_pay = false;
    if (LoginDataProxy::getInstance().channelId == channel::pellaro) {
        // There is one waiting slot: another payment made before the session arrives replaces
        // these goods and this price.
        order_num = goodsId;
        pay_value = value;
        reqSpecialPsw();
        return;
    }
    payNow(goodsId, value);
}

void SdkChannelMgr::payNow(const std::string& goodsId, double value) {
    auto& sdk = bridge::SdkManager::getInstance();
    auto& role = CharacterManager::getInstance();
    const std::int64_t account = role.getLoginData().getAcctId();
    const std::string& name = role.getBaseData().getName();
    const int zone = bridge::Global::getInstance().getZoneId();
    // "1024" goes to pay, while "gold_60" goes to payWithStrOrderId. A run of digits too long for
    // a long long also counts as a string id.
    if (readsAsNumber(goodsId)) {
        sdk.pay(goodsId, value, account, name, zone);
    } else {
        sdk.payWithStrOrderId(goodsId, value, account, name, zone);
    }
}

void SdkChannelMgr::reqSpecialPsw(SpecialPswKind kind) {
    // A refused session is only logged.
    framework::awaitReply(this, &SdkChannelMgr::onGetSpecialPswRsp, framework::Ext::none, framework::Refusal::handler);
    pb::pay_zq_open_req request;
    request.set_gameid(bridge::SdkManager::getInstance().getSdkDefToken());
    // The reply handler tells a payment from an advert page by this field alone, so it is set
    // before sending.
    _reqSpecialPswType = kind;
    framework::sendProto(request);
}

void SdkChannelMgr::onGetSpecialPswRsp(const pb::pay_zq_open_rsp& reply) {
    // Refused replies reach this handler as well, so the result is checked before the session
    // fields are used.
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("onGetSpecialPswRsp fail=%d", reply.ret());
        return;
    }
    auto& global = bridge::Global::getInstance();
    auto& sdk = bridge::SdkManager::getInstance();
    auto& role = CharacterManager::getInstance();
    const bool ios = global.getTargetPlatform() == static_cast<int>(bridge::TargetPlatForms::IOS);
    const std::string uid = ios ? role.getBaseData().getUid() : sdk.getSdkDefToken();
    const int level = role.getTeamData().getLev();
    // The role level and the session are handed to the SDK before either branch runs, so payNow
    // already finds them set.
    sdk.setJavakeyValue("role_lv", std::to_string(level));
    sdk.setJavakeyValue("ssionid", reply.ssionid());
    // With no recorded kind the reply is treated as a payment, which still pays nothing unless an
    // order is waiting.
    const SpecialPswKind kind = _reqSpecialPswType.value_or(SpecialPswKind::Payment);
    if (kind == SpecialPswKind::Payment) {
        // Only a payment that waits for its session is paid: the binding branch asks for one with none waiting.
        if (!order_num.empty()) {
            // Both fields are emptied as they are read, so another reply cannot pay the same order
            // twice. With "1024" and 6 waiting, payNow gets ("1024", 6) and the slot is left at ""
            // and 0.
            const std::string goods = std::exchange(order_num, {});
            payNow(goods, std::exchange(pay_value, 0));
        }
    } else {
        sdk.setJavakeyValue("pellaro_unixtime", reply.unixtime());
        framework::Notifier::getInstance().dispatchCmd(CmdName::ShowAdvView,
                                                       advertQuery(uid, reply.unixtime(), reply.ssionid(), level,
                                                                   role.getBaseData().getName(), global.getZoneId()));
    }
    // The request is settled, so pendingSpecialPsw() reports nothing until the next one.
    _reqSpecialPswType.reset();
}

std::string SdkChannelMgr::advertQuery(const std::string& uid, const std::string& unixtime, const std::string& session,
                                       int level, const std::string& roleName, int zoneId) {
    // Level and zone are plain integers and need no encoding. For uid "7", time "100", session "a
    // b", level 3, name "A&B" and zone 2 the result is
    // "uid=7&t=100&ck=a%20b&level=3&role=A%26B&serverid=2".
    return "uid=" + percentEncode(uid) + "&t=" + percentEncode(unixtime) + "&ck=" + percentEncode(session) +
           "&level=" + std::to_string(level) + "&role=" + percentEncode(roleName) +
           "&serverid=" + std::to_string(zoneId);
}

}  // namespace model
