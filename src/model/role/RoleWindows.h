#pragma once
// The windows that the role's replies and the VIP model open: the VIP window, the gold purchase windows and
// the message box of a purchase. Opening goes through the window controller by key; a window that the game does
// not have yet tells the player so.

#include <string>
#include <string_view>

#include "base/Callback.h"

namespace model::RoleWindows {

// A purchase question or refusal: OK runs okFunc and closes the box; the cancel button only closes it.
struct MsgBoxRequest {
    std::string txt;
    std::string okBtnName;  // empty: the box's own OK title
    base::Callback<void()> okFunc;
};

void openVipView();
void openBuyCoin();
void closeBuyMultCoin();
void showMsgBox(MsgBoxRequest request);
void closeMsgBox();
// The full restart of the client.
void restartClient();
// The name of the first open window, empty when none is open.
[[nodiscard]] std::string firstWindowName();

}  // namespace model::RoleWindows
