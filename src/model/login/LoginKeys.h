#pragma once
// The login phase's feedback events. Before the main scene exists, toasts and message boxes are asked for by
// raising these, and the login scene serves them.

#include <string>

#include "base/Callback.h"
#include "framework/EventKey.h"

namespace model {

// A message box of the login phase: one button, or two when is_double_btn is true.
struct LoginMsgBox {
    std::string txt;
    std::string okBtnName;
    base::Callback<void()> okFunc;
    base::Callback<void()> cancelFunc;
    bool is_double_btn = false;
};

}  // namespace model

namespace LoginEvent {

using framework::Event;

inline constexpr Event<std::string> SHOW_ALERT{"login_show_alert"};
inline constexpr Event<model::LoginMsgBox> SHOW_MSGBOX{"login_show_msgbox"};

}  // namespace LoginEvent
