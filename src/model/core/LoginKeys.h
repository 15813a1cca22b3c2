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
// The zone list is in the login model.
inline constexpr Event<> CB_GET_SERVER_LIST{"login_get_server_lsit"};
// An account step (the account login, the SDK login) is done: show the normal login panel.
inline constexpr Event<> CB_PER_NORMAL_LOGIN{"per_normal_login"};
// The zone login is done: show the loading panel.
inline constexpr Event<> CB_FINISH_LOGIN{"login_CB_FINISH_LOGIN"};
// A quick login is done: show the quick login panel.
inline constexpr Event<> CB_PER_QUICK_LOGIN{"per_quick_login"};
// Show the zone list.
inline constexpr Event<> CB_SHOW_ZONE_LIST{"login_show_zone_list"};
// The zone login is done: run the loading steps.
inline constexpr Event<> LOADING_NEXT_RES{"login_loading_next_res"};

static_assert(framework::keysDistinct({SHOW_ALERT.name, SHOW_MSGBOX.name, SHOW_LOADING.name, HIDE_LOADING.name,
                                       CB_PER_NORMAL_LOGIN.name, CB_FINISH_LOGIN.name, CB_GET_SERVER_LIST.name,
                                       CB_PER_QUICK_LOGIN.name, CB_SHOW_ZONE_LIST.name, LOADING_NEXT_RES.name}));

}  // namespace LoginEvent
