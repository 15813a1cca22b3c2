#pragma once
// The client's side of the distribution channel's SDK: its callbacks ("SDK_MANAGER_EVENT" and "ios_pay_event"),
// the SDK login to the account service, payments, the payment session of the channel that asks for one, logout
// and the quit question. Builds without a channel SDK use the game's own accounts (isAndroid() is false).
//
//   auto& sdk = model::SdkChannelMgr::getInstance();   // registers the two callbacks
//   if (sdk.isAndroid()) sdk.login();                   // the SDK's login, then acct_sdk_login_req

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/EventKey.h"

namespace CmdName {
// The reward centre's advert page: the query text for the native advert view.
inline constexpr framework::Event<std::string> ShowAdvView{"ShowAdvView"};
}  // namespace CmdName

namespace pb {
class acct_sdk_login_rsp;
class pay_zq_open_rsp;
}  // namespace pb

namespace model {

class SdkChannelMgr : public base::Singleton<SdkChannelMgr>, public base::Owner {
    friend base::Singleton<SdkChannelMgr>;

public:
    // What the payment session was asked for.
    enum class SpecialPswKind { Payment, AdvertPage };

    // The extra login data of the last SDK login reply; the zone login sends every pair.
    std::map<std::string, std::string> ext_login_infos;
    // Set when the SDK reported a successful payment, until the delivery request goes out.
    bool is_need_send_pay = false;
    // The payment that waits for its payment session.
    std::string order_num;
    double pay_value = 0;

    void initSdk();
    void login();
    void logout();
    [[nodiscard]] bool isSdkInit() const;
    [[nodiscard]] bool isLogin() const;
    // True when this build signs in through a channel SDK: a phone, a channel with an SDK.
    [[nodiscard]] bool isAndroid() const;
    [[nodiscard]] int getSdkPlatform() const;

    void sendAcctSdkLoginReq(const std::string& sid);
    void cleanLoginExtInfos() { ext_login_infos.clear(); }
    void pay(const std::string& goodsId, double value);
    void reqSpecialPsw(SpecialPswKind kind = SpecialPswKind::Payment);

    // The native callbacks.
    void SdkCallBackEvent(const std::string& text);
    void IosPayEvent(const std::string& text);
    // The replies.
    void onGetSdkLoginRsp(const pb::acct_sdk_login_rsp& reply);
    void onGetSpecialPswRsp(const pb::pay_zq_open_rsp& reply);

    [[nodiscard]] std::optional<SpecialPswKind> pendingSpecialPsw() const { return _reqSpecialPswType; }

    // The advert page's query: each value percent-encoded, so that a name holding "&" or "=" stays one value.
    static std::string advertQuery(const std::string& uid, const std::string& unixtime, const std::string& session,
                                   int level, const std::string& roleName, int zoneId);

private:
    SdkChannelMgr();
    void onPayCallback(std::string_view code);
    void onQuit();
    // Pays goodsId through the SDK, by number when it reads as one.
    void payNow(const std::string& goodsId, double value);

    std::optional<SpecialPswKind> _reqSpecialPswType;
};

}  // namespace model
