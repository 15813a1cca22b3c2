#pragma once
// The names of the native commands: texts that the bridge hands to the game between frames, each to the
// handlers registered for its name with Global::RegisterCmdWithParas. Each carries one text.

#include <string_view>

namespace bridge::NativeCmd {

// A connection failure; the text tells what failed.
inline constexpr std::string_view ERR_SOCKET = "ERR_SOCKET";
// "1" while a request is outstanding, "0" once every request is answered.
inline constexpr std::string_view ShowLoadingStatus = "ShowLoadingStatus";
// A channel SDK callback: comma-separated key=value pairs with callBackType, code and msg.
inline constexpr std::string_view SDK_MANAGER_EVENT = "SDK_MANAGER_EVENT";
// A store purchase callback, in the same form.
inline constexpr std::string_view ios_pay_event = "ios_pay_event";
// The hot update has finished; its text tells how.
inline constexpr std::string_view update_comp = "update_comp";
// Progress of unpacking an update.
inline constexpr std::string_view unzip_prog = "unzip_prog";
// The hot update failed; its text tells the kind of failure.
inline constexpr std::string_view hero_update_error = "hero_update_error";
// The game came back to the foreground; the text is empty.
inline constexpr std::string_view AppEnterForegroundEvent = "AppEnterForegroundEvent";
// A reply handler or a native callback threw; the text describes the error.
inline constexpr std::string_view SCRIPT_ERROR_EVENT = "SCRIPT_ERROR_EVENT";

}  // namespace bridge::NativeCmd
