#pragma once
// The player's texts of the server's result codes. Asking for a text is also the moment at which the codes that
// need more than a text (a cache repair, a forced re-login) are acted on, so every reply handler that refuses
// with such a code triggers it.
//
//   if (reply.ret() != pb::msg_ret::success) Helper::showErrMsg(reply.ret());   // toasts "Inventory full"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace framework::Helper {

// The run's texts, keyed by the codes of msg_ret: those that every feature may answer with, and those that the
// features' registrations have added for their own codes.
[[nodiscard]] const std::map<int, std::string_view>& errMsgDict();

// A feature's texts of the codes that are its own, declared in its registration:
//   framework::Helper::addErrTexts({{pb::msg_ret::err_guild_full, "This guild is full"}});
// A code that has a text already throws, so that two features cannot give one code two texts.
void addErrTexts(std::initializer_list<std::pair<const int, std::string_view>> texts);

// Acts on a special code first, then gives the code's text, or "Action failed, please try again" with the code
// joined to it when the code has none.
[[nodiscard]] std::string getErrStr(int code);

// Toasts getErrStr(code) unless it is empty.
void showErrMsg(int code);

}  // namespace framework::Helper
