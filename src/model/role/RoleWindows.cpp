/*
 * Thin calls over the window and scene controllers, which spare callers the window keys. They keep
 * no state; a message box request is repacked into the box's own parameters.
 */
#include "model/role/RoleWindows.h"

#include "framework/MsgBoxParams.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/role/RoleKeys.h"

namespace model::RoleWindows {

void openVipView() {
    framework::WindowCtrl::getInstance().open(CmdName::Vip_View);
}

void openBuyCoin() {
    framework::WindowCtrl::getInstance().open(CmdName::Character_buyCoin);
}

void closeBuyMultCoin() {
    framework::WindowCtrl::getInstance().close(CmdName::Character_buyMultCoin);
}

void showMsgBox(MsgBoxRequest request) {
    framework::MsgBoxParams params;
    params.txt = std::move(request.txt);
    params.okFunc = std::move(request.okFunc);
    // An empty title is skipped so that the default in MsgBoxParams stands.
    if (!request.okBtnName.empty()) params.okBtnName = std::move(request.okBtnName);
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, std::move(params));
}

// Closes by the shared key, whoever opened the box.
void closeMsgBox() {
    framework::WindowCtrl::getInstance().close(CmdName::Comm_MsgBox);
}

void restartClient() {
    framework::SceneCtrl::getInstance().reLogin();
}

std::string firstWindowName() {
    return framework::WindowCtrl::getInstance().getCurFirshWinName().value_or("");
}

}  // namespace model::RoleWindows
