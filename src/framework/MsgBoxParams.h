#pragma once
// What a caller gives the message box, the window Comm_MsgBox (widgets/msgbox/MsgBox.h), and its key. Any layer
// may open the box by key through the window controller:
//
//   WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, {.txt = "Buy 10 energy for 20 diamonds?",
//                                                        .okFunc = {this, &EnergyView::buy}});

#include <optional>
#include <string>

#include "base/Callback.h"
#include "engine/text/TextStyle.h"
#include "framework/EventKey.h"
#include "framework/Rtf.h"

namespace framework {

struct MsgBoxParams {
    std::string txt;
    // A formatted message, shown 320 by 170 with the label's text.
    std::optional<RtfElementList> rtf;
    // Called when OK, or Cancel, is pressed; none only closes the box.
    base::Callback<void()> okFunc;
    base::Callback<void()> cancelFunc;
    // The button titles; none gives "OK" and "Cancel".
    std::optional<std::string> okBtnName;
    std::optional<std::string> cancelBtnName;
    int isSingleBtn = 0;    // 1: the OK button alone
    int isExchangeBtn = 0;  // 1: OK on the left, Cancel on the right
    engine::text::VAlign labAlign = engine::text::VAlign::Center;
    bool isOkClose = true;       // false: OK leaves the box open
    bool isCloseAnimate = true;  // false: the box closes at once instead of shrinking
};

}  // namespace framework

namespace CmdName {
inline constexpr WindowKey<framework::MsgBoxParams> Comm_MsgBox{"Comm_MsgBox"};
}  // namespace CmdName
