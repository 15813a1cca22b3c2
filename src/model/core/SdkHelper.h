#pragma once
// The distribution channels and what the channel SDK's callbacks carry: callback types, status codes and the
// channel numbers that features compare getSdkPlatform() with. Types and codes arrive as texts and are compared
// as texts.

#include <string_view>

namespace model::SdkHelper {

namespace CallBackType {
inline constexpr std::string_view InitResultCallBack = "1";
inline constexpr std::string_view LoginResultCallback = "2";
inline constexpr std::string_view GameUserLoginCallback = "3";
inline constexpr std::string_view LogoutCallback = "4";
inline constexpr std::string_view PayCallback = "5";
inline constexpr std::string_view FloatMenuCallback = "6";
inline constexpr std::string_view UserCenterCallback = "7";
inline constexpr std::string_view EnterUICallback = "8";
inline constexpr std::string_view ExitCallback = "9";
inline constexpr std::string_view QuitGameCallback = "10";
inline constexpr std::string_view PhoneStatusCallback = "11";
inline constexpr std::string_view PlatformPointCallback = "12";
inline constexpr std::string_view FaceBookNumCallBack = "13";
}  // namespace CallBackType

namespace SdkStatusCode {
inline constexpr std::string_view SUCCESS = "0";
inline constexpr std::string_view FAIL = "-2";
inline constexpr std::string_view NO_INIT = "-10";
inline constexpr std::string_view NO_LOGIN = "-11";
inline constexpr std::string_view NO_NETWORK = "-12";
inline constexpr std::string_view INIT_FAIL = "-100";
inline constexpr std::string_view LOGIN_GAME_USER_AUTH_FAIL = "-201";
inline constexpr std::string_view LOGIN_GAME_USER_NETWORK_FAIL = "-202";
inline constexpr std::string_view LOGIN_GAME_USER_OTHER_FAIL = "-203";
inline constexpr std::string_view GETFRINDS_FAIL = "-300";
inline constexpr std::string_view VIP_FAIL = "-400";
inline constexpr std::string_view VIPINFO_FAIL = "-401";
inline constexpr std::string_view PAY_USER_EXIT = "-500";
inline constexpr std::string_view LOGIN_EXIT = "-600";
inline constexpr std::string_view SDK_OPEN = "-700";
inline constexpr std::string_view SDK_CLOSE = "-701";
inline constexpr std::string_view GUEST = "-800";
inline constexpr std::string_view OVRA_ACCOUNT = "-801";
inline constexpr std::string_view BIND_EXIT = "-900";
}  // namespace SdkStatusCode

// The channel numbers, as getSdkPlatform() reports them.
namespace channel {
inline constexpr int other = 0;
inline constexpr int cp = 1;      // the game's own accounts
inline constexpr int ovra = 100;  // shows no quit dialog of the client's
inline constexpr int orbeta = 101;
inline constexpr int plimsey = 102;  // the splash shows the channel's picture
inline constexpr int varnel = 103;
inline constexpr int pellaro = 104;  // a payment session comes before each payment
inline constexpr int quindle = 106;  // delivery by the SDK's session id; account binding
inline constexpr int pellaro_ios = 2001;
}  // namespace channel

}  // namespace model::SdkHelper
