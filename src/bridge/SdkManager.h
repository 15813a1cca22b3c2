#pragma once
// The distribution channel's SDK: its login, payment and extras. Its answers arrive as the native command
// "SDK_MANAGER_EVENT" (and "ios_pay_event" for store purchases), between frames, with a text of comma-separated
// key=value pairs: callBackType, code and msg, each value a quoted text.
//
// The manager speaks to the channel through a ChannelBackend that the application hands it (useChannel). Without
// one it answers as a channel that is not configured would: initialisation succeeds, a login reports that no
// channel account is signed in, a logout succeeds, and a payment fails without charging anything.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace bridge {

// The text of an SDK callback, as both native SDK commands carry it.
std::string sdkCallbackText(std::string_view callBackType, std::string_view code, std::string_view msg);

// One payment as the channel's till sees it.
struct ChannelPayment {
    std::string goodsId;
    double amount = 0;
    std::int64_t accountId = 0;
    std::string roleName;
    int zoneId = 0;
};

// The channel's account service and till, as its SDK reaches them.
class ChannelBackend {
public:
    virtual ~ChannelBackend() = default;
    // Signs the device's channel account in; its session id.
    virtual std::string signIn() = 0;
    virtual void signOut(std::string_view sessionId) = 0;
    // The extra login data, in the callback form; empty when the channel gives none.
    virtual std::string extString() = 0;
    // Takes a payment; its order id, or nothing when the channel refuses it.
    virtual std::optional<std::string> pay(const ChannelPayment& payment) = 0;
    // What identifies the game to the channel.
    virtual std::string gameToken() = 0;
};

class SdkManager : public base::Singleton<SdkManager> {
    friend base::Singleton<SdkManager>;

public:
    // The channel behind the SDK; none: a channel that is not configured.
    void useChannel(std::shared_ptr<ChannelBackend> channel) { _channel = std::move(channel); }

    void initSdk();
    [[nodiscard]] bool isSdkInit() const { return _initialised; }
    void login();
    void logout();
    [[nodiscard]] bool isSdkLogin() const { return _loggedIn; }

    // The login token: the SDK's session id after its login, or what setSid stored last.
    [[nodiscard]] std::string getSid() const { return _sid; }
    void setSid(std::string_view sid) { _sid = sid; }
    // The extra login data, in the callback form; empty when the channel gives none.
    [[nodiscard]] std::string getExtString() const {
        return _channel && _loggedIn ? _channel->extString() : std::string();
    }

    void pay(std::string_view goodsId, double price, std::int64_t accountId, std::string_view roleName, int zoneId);
    void payWithStrOrderId(std::string_view goodsId, double price, std::int64_t accountId, std::string_view roleName,
                           int zoneId);
    [[nodiscard]] std::string getOrderId() const { return _orderId; }
    void setOrderId(std::string_view orderId) { _orderId = orderId; }
    // Loads the store's products named through Global::setPayProducts; the desktop has no store.
    void requestProducts();

    // The channel number of the build.
    [[nodiscard]] int getSdkPlatform() const;
    // What identifies the game to the channel; the unconfigured channel has no such token.
    [[nodiscard]] std::string getSdkDefToken() const { return _channel ? _channel->gameToken() : std::string(); }
    void setJavakeyValue(std::string_view key, std::string_view value);
    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& handedValues() const { return _values; }
    void createFloatButton();
    // The device's back key: the SDK asks whether to quit.
    void exitSDK();

private:
    SdkManager() = default;
    void answer(std::string_view callBackType, std::string_view code, std::string_view msg);

    std::shared_ptr<ChannelBackend> _channel;
    bool _initialised = false;
    bool _loggedIn = false;
    std::string _sid;
    std::string _orderId;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace bridge
