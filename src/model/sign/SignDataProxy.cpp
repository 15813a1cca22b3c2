/*
 * Finds a day's record in the month and turns a reply's sign-in flag into a waiting claim with its
 * red dot.
 */
#include "model/sign/SignDataProxy.h"

#include <string>

#include "framework/Notifier.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"

namespace model {

SignRewardVo* SignDataProxy::getRewardVoById(int id) {
    // The pointer leads into the map itself, so clearing the list ends it.
    auto it = rewardVoList.find(id);
    return it == rewardVoList.end() ? nullptr : &it->second;
}

void SignDataProxy::applyExtVipSignin(int flag) {
    // A flag below 1 changes nothing; it does not withdraw a waiting claim.
    if (flag < 1) return;
    hasNewTips = 0;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::reward));
}

}  // namespace model
