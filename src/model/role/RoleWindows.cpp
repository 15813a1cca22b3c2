#include "model/role/RoleWindows.h"

#include "bridge/Global.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/role/RoleKeys.h"
#include "model/vip/VipKeys.h"

namespace model::RoleWindows {

namespace {

// The message box of the shared widgets is not in this build yet.
constexpr std::string_view kNotYetUnlocked = "This feature is not yet unlocked, please stay tuned. ";
constexpr std::string_view kMsgBox = "Comm_MsgBox";

}  // namespace

void openVipView() {
    framework::WindowCtrl::getInstance().open(CmdName::Vip_View);
}

void openBuyCoin() {
    framework::WindowCtrl::getInstance().open(CmdName::Character_buyCoin);
}

void closeBuyMultCoin() {
    framework::WindowCtrl::getInstance().close(CmdName::Character_buyMultCoin);
}

void showMsgBox(MsgBoxRequest) {
    framework::ToastSink::getInstance().show(std::string(kNotYetUnlocked));
}

void closeMsgBox() {
    framework::WindowCtrl::getInstance().close(kMsgBox);
}

void restartClient() {
    bridge::Global::getInstance().reLogin();
}

std::string firstWindowName() {
    return framework::WindowCtrl::getInstance().getCurFirshWinName().value_or("");
}

}  // namespace model::RoleWindows
