#include "model/reward/RewardNetTask.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/ReadReply.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/reward/RewardDataProxy.h"
#include "protocol/CommandOf.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

RewardNetTask::RewardNetTask() : IManager("Reward debug") {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::activitie_entrance_rsp>(),
                                                     {this, &RewardNetTask::handleActivityRewardInfo});
}

void RewardNetTask::requestActivityRewardInfo() {
    sendProto(pb::activitie_entrance_req{});
}

void RewardNetTask::handleActivityRewardInfo(const std::string& bytes) {
    pb::activitie_entrance_rsp reply;
    framework::readReply(bytes, reply);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    auto& rewards = RewardDataProxy::getInstance();
    rewards.cards.clear();
    for (const auto& card : reply.luckdraw())
        rewards.cards.push_back({card.digit(), card.coin()});
    framework::ServerTimerManager::getInstance().setOpenDay(static_cast<int>(reply.open_day()));
    framework::WindowCtrl::getInstance().openByName("Reward_Scene");
}

}  // namespace model
