/*
 * Carries out the game's channel calls and reports their results as queued texts instead of return
 * values. Login, logout, payment and the like end in answer, which formats type, code and message
 * and posts them through Global under SDK_MANAGER_EVENT. Login succeeds only after initSdk and
 * with a channel present, and the sid it obtains is kept for logout. Payment checks for a channel
 * but not for a login.
 */
#include "bridge/SdkManager.h"

#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"

namespace bridge {

namespace {

// The callback types and status codes that the channel SDKs use.
constexpr std::string_view kInitResult = "1";
constexpr std::string_view kLoginResult = "2";
constexpr std::string_view kLogout = "4";
constexpr std::string_view kPay = "5";
constexpr std::string_view kQuitGame = "10";
constexpr std::string_view kSuccess = "0";
constexpr std::string_view kFail = "-2";
constexpr std::string_view kNoInit = "-10";
constexpr std::string_view kNoLogin = "-11";
constexpr std::string_view kPayUserExit = "-500";

// Quotes and backslashes get a backslash in front, and a line break becomes the two characters \n,
// so a message cannot end its own field early. Commas and equals signs pass unchanged, so a reader
// must respect the quotes when splitting.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string sdkCallbackText(std::string_view callBackType, std::string_view code, std::string_view msg) {
    // A successful login gives callBackType="2",code="0",msg="".
    return "callBackType=" + quoted(callBackType) + ",code=" + quoted(code) + ",msg=" + quoted(msg);
}

void SdkManager::answer(std::string_view callBackType, std::string_view code, std::string_view msg) {
    Global::getInstance().postNativeCommand(NativeCmd::SDK_MANAGER_EVENT, sdkCallbackText(callBackType, code, msg));
}

void SdkManager::initSdk() {
    _initialised = true;
    answer(kInitResult, kSuccess, "");
}

void SdkManager::login() {
    // Initialisation is tested before the channel, so with both lacking the answer is -10, not
    // -11.
    if (!_initialised) {
        answer(kLoginResult, kNoInit, "The channel is not initialised");
        return;
    }
    if (!_channel) {
        answer(kLoginResult, kNoLogin, "No channel account is signed in");
        return;
    }
    _sid = _channel->signIn();
    _loggedIn = true;
    answer(kLoginResult, kSuccess, "");
}

void SdkManager::logout() {
    // The sign-out needs the sid, so it comes before the clear. Without a login it is skipped, yet
    // the game still gets a success answer.
    if (_channel && _loggedIn) _channel->signOut(_sid);
    _loggedIn = false;
    _sid.clear();
    answer(kLogout, kSuccess, "");
}

void SdkManager::pay(std::string_view goodsId, double price, std::int64_t accountId, std::string_view roleName,
                     int zoneId) {
    if (!_channel) {
        base::log::info("Sdk >> payment for goods {} ({}) in zone {} refused: this channel takes no payments", goodsId,
                        price, zoneId);
        answer(kPay, kFail, "This channel takes no payments");
        return;
    }
    const auto order = _channel->pay({.goodsId = std::string(goodsId),
                                      .amount = price,
                                      .accountId = accountId,
                                      .roleName = std::string(roleName),
                                      .zoneId = zoneId});
    if (!order) {
        answer(kPay, kFail, "The payment was refused");
        return;
    }
    // The channel's payment screen reports the payment, then the player's return from it.
    _orderId = *order;
    // One accepted payment queues two texts of type 5, code 0 and then code -500. The second
    // follows a success and does not cancel it.
    answer(kPay, kSuccess, "");
    answer(kPay, kPayUserExit, "");
}

void SdkManager::payWithStrOrderId(std::string_view goodsId, double price, std::int64_t accountId,
                                   std::string_view roleName, int zoneId) {
    pay(goodsId, price, accountId, roleName, zoneId);
}

void SdkManager::requestProducts() {
    base::log::info("Sdk >> {} products asked for: the desktop has no store",
                    Global::getInstance().payProducts().size());
}

int SdkManager::getSdkPlatform() const {
    return Global::getInstance().settings().channel;
}

void SdkManager::setJavakeyValue(std::string_view key, std::string_view value) {
    // Values such as the payment session id are secrets: log the key only.
    base::log::debug("Sdk >> handed the value of {}", key);
    // A key handed over again replaces its earlier value.
    _values.insert_or_assign(std::string(key), std::string(value));
}

void SdkManager::createFloatButton() {
    base::log::debug("Sdk >> this channel has no floating menu");
}

void SdkManager::exitSDK() {
    answer(kQuitGame, kSuccess, "");
}

}  // namespace bridge
