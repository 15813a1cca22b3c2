#pragma once
// The mailbox's events and its window's key.

#include "framework/EventKey.h"

namespace MailEvent {

using framework::Event;

// A fetch reply held at least one mail.
inline constexpr Event<> GETITEM_SUCCESS{"mail_getitem_success"};
// A claim or a send-back succeeded: the shown mail is shown again.
inline constexpr Event<> MSG_UPDATE_LIST{"msg_update_list"};
// A mail left the mailbox: the server deleted it, or an auto-removed mail was claimed.
inline constexpr Event<int> MSG_CLEAR_ITEM{"msg_clear_item"};
// Declared for the server's faults and alerts; nothing raises them.
inline constexpr Event<> ERR_SERVER{"mail_err_server"};
inline constexpr Event<> SHOW_ALERT{"mail_show_alert"};

static_assert(framework::keysDistinct({GETITEM_SUCCESS.name, MSG_UPDATE_LIST.name, MSG_CLEAR_ITEM.name, ERR_SERVER.name,
                                       SHOW_ALERT.name}));

}  // namespace MailEvent

namespace CmdName {

inline constexpr WindowKey<> Mail_View{"Mail_View"};

}  // namespace CmdName
