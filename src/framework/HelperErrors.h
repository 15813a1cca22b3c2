#pragma once
// The player's texts of the server's result codes. Asking for a text is also the moment at which the codes that
// need more than a text (a cache repair, a forced re-login) are acted on, so every reply handler that refuses
// with such a code triggers it.
//
//   if (reply.ret() != pb::msg_ret::success) Helper::showErrMsg(reply.ret());   // toasts "Inventory full"

#include <map>
#include <string>
#include <string_view>

namespace framework::Helper {

// The fixed texts, keyed by the codes of msg_ret.
[[nodiscard]] const std::map<int, std::string_view>& errMsgDict();

// Acts on a special code first, then gives the code's text, or "Action failed, please try again" with the code
// joined to it when the code has none.
[[nodiscard]] std::string getErrStr(int code);

// Toasts getErrStr(code) unless it is empty.
void showErrMsg(int code);

}  // namespace framework::Helper
