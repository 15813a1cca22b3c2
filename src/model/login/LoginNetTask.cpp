#include "model/login/LoginNetTask.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/Loading.h"
#include "framework/Log.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/login/LoginKeys.h"

namespace model {

namespace {

bool inLoginScene() {
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name;
}

}  // namespace

void LoginNetTask::handleSocketErr(const std::string& text) {
    auto& sender = framework::ComSender::getInstance();
    if (sender.isHeartBeatCMD()) {
        framework::cclog("heartbeat socket error, not shown: %s", text);
        return;
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(LoginEvent::HIDE_LOADING);
    bus.dispatchCmd(CmdName::ERR_SERVER, text);

    framework::MsgBoxParams box{.txt = kDelayedText, .okFunc = {this, &LoginNetTask::retry}, .okBtnName = kRetryTitle};
    if (inLoginScene()) {
        bus.dispatchCmd(LoginEvent::SHOW_MSGBOX, LoginMsgBox{.box = box, .is_double_btn = false});
        return;
    }
    // During a battle the box has the one button: the battle cannot be left from it.
    box.isSingleBtn = BattleManager::getInstance().isBattle() ? 1 : 0;
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, box);
}

void LoginNetTask::retry() {
    if (!inLoginScene() && BattleManager::getInstance().isBattle()) {
        BattleManager::getInstance().sendLastPkg();
    } else {
        framework::ComSender::getInstance().sendLastPkg();
    }
}

void LoginNetTask::handleLoadingStatus(const std::string& text) {
    auto& global = bridge::Global::getInstance();
    if (text == "1") {
        if (framework::ComSender::getInstance().isHeartBeatCMD()) {
            framework::cclog("heartbeat outstanding, no busy overlay");
            return;
        }
        if (inLoginScene()) {
            framework::Notifier::getInstance().dispatchCmd(LoginEvent::SHOW_LOADING);
        } else {
            framework::Loading::getInstance().show();
        }
        global.setLoadingStatus(1);
        return;
    }
    if (inLoginScene()) {
        framework::Notifier::getInstance().dispatchCmd(LoginEvent::HIDE_LOADING);
    } else {
        framework::Loading::getInstance().hide();
    }
    global.setLoadingStatus(0);
}

}  // namespace model
