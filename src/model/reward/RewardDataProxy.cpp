#include "model/reward/RewardDataProxy.h"

#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"

namespace model {

void RewardDataProxy::makeRewardBySvr() {
    isShowActivityIcon();
}

void RewardDataProxy::isShowActivityIcon() {
    // No reward is ever waiting until the reward centre comes.
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_ICON, std::string(NewTipsEnum::reward));
}

std::string RewardDataProxy::getCurActivityBtnRes() {
    return framework::ServerTimerManager::getInstance().getOpenDay() > 7 ? "i18n_activity_btn2" : "i18n_activity_btn";
}

}  // namespace model
