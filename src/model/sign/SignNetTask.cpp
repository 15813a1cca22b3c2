/*
 * Sends the sign-in's two requests and writes their replies into SignDataProxy. The list reply
 * rebuilds the month from nothing, while the claim reply changes one day in place. Both then raise
 * RENDER_SIGN_SCENE followed by GET_SIGN_ITEM_SUCCESS, after the data is written, so that
 * listeners find the new state. Between a claim and its reply the only link is _claimStatus.
 */
#include "model/sign/SignNetTask.h"

#include "framework/Alert.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "protocol/error_code.pb.h"
#include "protocol/signin.pb.h"

namespace model {

SignNetTask::SignNetTask() : IManager("Sign debug") {
    // A refused list shows nothing; the month is asked again at the next showing.
    framework::bindReply(this, &SignNetTask::handleSignItems, framework::Ext::after, framework::Refusal::quiet);
    // A claim, refused or not, closes the reward's detail window.
    framework::bindReply(this, &SignNetTask::handleSignGetReward, framework::Ext::before, framework::Refusal::handler);
    framework::Notifier::getInstance().regist(CmdName::VIP_INFO_UPDATE, {this, &SignNetTask::onVipUpdate});
}

// Leaves a flag and sends nothing; neither reply handler lowers it.
void SignNetTask::onVipUpdate(const VipChange& /*change*/) {
    SignDataProxy::getInstance().isCanVipRefresh = 1;
}

void SignNetTask::requestSignItems() {
    sendProto(pb::signin_click_req{});
}

void SignNetTask::requestGetReward(int id, int status) {
    // Kept for handleSignGetReward, which decides by it whether the day count rises. There is one
    // field, so it holds the status of the latest request.
    _claimStatus = status;
    pb::signin_reward_req request;
    request.set_id(static_cast<std::uint32_t>(id));
    sendProto(request);
}

void SignNetTask::handleSignItems(const pb::signin_click_rsp& reply) {
    auto& sign = SignDataProxy::getInstance();
    sign.isCanRefresh = 0;
    sign.coutSign = static_cast<int>(reply.cumulative());
    sign.status = static_cast<int>(reply.status());
    sign.nowTime = reply.now_time();
    // The cached cells go before the days they were drawn from, and before the events below redraw
    // the grid. The step may be unset.
    if (_steps.cleanDic) _steps.cleanDic();
    sign.clearRewardVoList();
    // Once today's base claim is done the count holds today already.
    const int today = sign.status == SignStatus::FINISH_GET || sign.status == SignStatus::GET_BASE ? sign.coutSign
                                                                                                   : sign.coutSign + 1;
    int index = 0;
    for (const auto& entry : reply.lists()) {
        ++index;
        SignRewardVo day = sign.createRewardVo();
        // The id is the entry's place in the reply, counted from 1; the server's own id goes to
        // baseId. handleSignGetReward finds a day by its count and relies on this.
        day.id = index;
        day.baseId = static_cast<int>(entry.id());
        day.num = static_cast<int>(entry.num());
        day.vip = static_cast<int>(entry.vip());
        day.mult = static_cast<int>(entry.multiple());
        // With a count of 4 and nothing claimed today, today is 5: days 1 to 4 are finished, day 5
        // takes the reply's status, later days are not yet due. With a count of 5 and GET_BASE,
        // today is 5 as well.
        day.status = index < today ? SignStatus::FINISH_GET : index == today ? sign.status : SignStatus::NOT_YET;
        sign.setRewardVo(day);
    }
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(SignEvent::RENDER_SIGN_SCENE);
    bus.dispatchCmd(SignEvent::GET_SIGN_ITEM_SUCCESS);
}

void SignNetTask::handleSignGetReward(const pb::signin_reward_rsp& reply) {
    // Refusals reach this handler too, because it was bound with Refusal::handler.
    if (reply.ret() == pb::msg_ret::success) {
        auto& sign = SignDataProxy::getInstance();
        // The count must rise before the lookup, since it then serves as the claimed day's id:
        // from 4 it becomes 5 and day 5 is updated. After GET_BASE it already names that day.
        if (_claimStatus != SignStatus::GET_BASE) ++sign.coutSign;
        if (auto* day = sign.getRewardVoById(sign.coutSign)) day->status = static_cast<int>(reply.status());
        ItemManager::getInstance().addMultiItem(reply.items());
        if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
        auto& bus = framework::Notifier::getInstance();
        bus.dispatchCmd(SignEvent::RENDER_SIGN_SCENE);
        bus.dispatchCmd(SignEvent::GET_SIGN_ITEM_SUCCESS);
        sign.hasNewTips = 1;
        bus.dispatchCmd(RewardEvent::UPDATE_SCENE);
        RewardDataProxy::getInstance().isShowNewsTips();
        framework::Alert::show(std::string(SignMsgMap::get_reward_success));
    } else {
        framework::Helper::showErrMsg(reply.ret());
    }
    framework::WindowCtrl::getInstance().close(CmdName::Sign_View_RewardInfo);
}

}  // namespace model
