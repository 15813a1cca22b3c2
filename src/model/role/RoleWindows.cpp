#include "model/role/RoleWindows.h"

#include "bridge/Global.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/role/RoleKeys.h"
#include "model/vip/VipKeys.h"

namespace model::RoleWindows {

namespace {

// What a player hears of a window that this build does not have yet.
constexpr std::string_view kNotYetUnlocked = "This feature is not yet unlocked, please stay tuned. ";

void openMissing() {
    framework::ToastSink::getInstance().show(std::string(kNotYetUnlocked));
}

}  // namespace

void openVipView() {
    openMissing();
}

void openBuyCoin() {
    openMissing();
}

void closeBuyMultCoin() {
    framework::WindowCtrl::getInstance().close(CmdName::Character_buyMultCoin.name);
}

void showMsgBox(MsgBoxRequest) {
    openMissing();
}

void closeMsgBox() {
    framework::WindowCtrl::getInstance().close("Comm_MsgBox");
}

void restartClient() {
    bridge::Global::getInstance().reLogin();
}

std::string firstWindowName() {
    return {};
}

}  // namespace model::RoleWindows
