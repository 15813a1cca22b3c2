#pragma once
// The login phase's feedback events. Before the main scene exists, toasts, the busy overlay and message boxes are
// asked for by raising these, and the login scene serves them.

#include <string>

#include "framework/EventKey.h"
#include "framework/MsgBoxParams.h"

namespace model {

// A message box of the login phase: the box's params, with two buttons when is_double_btn is true and one
// otherwise.
struct LoginMsgBox {
    framework::MsgBoxParams box;
    bool is_double_btn = false;
};

}  // namespace model

namespace LoginEvent {

using framework::Event;

inline constexpr Event<std::string> SHOW_ALERT{"login_show_alert"};
inline constexpr Event<> SHOW_LOADING{"login_show_loading"};
inline constexpr Event<> HIDE_LOADING{"login_hide_loading"};
inline constexpr Event<model::LoginMsgBox> SHOW_MSGBOX{"login_show_msgbox"};

static_assert(framework::keysDistinct({SHOW_ALERT.name, SHOW_LOADING.name, HIDE_LOADING.name, SHOW_MSGBOX.name}));

}  // namespace LoginEvent
