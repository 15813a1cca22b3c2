#include "model/reward/RewardNetTask.h"

#include "bridge/Global.h"
#include "framework/Alert.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/WindowCtrl.h"
#include "model/guide/GuideKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

framework::Notifier& rewardBus() {
    return framework::Notifier::getInstance();
}

// Adds the received items to the bag and takes the balances as they now stand.
template <class Reply>
void takeItemsAndAssets(const Reply& reply) {
    ItemManager::getInstance().addMultiItem(reply.items());
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

template <class Reply>
void takeAssets(const Reply& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

// Parses a reply and shows its refusal; true when it succeeded.
template <class Reply>
bool rewardReplyOk(const std::string& bytes, Reply& reply) {
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::success) return true;
    framework::Helper::showErrMsg(reply.ret());
    return false;
}

// Gives a card its value from the server's entry; an entry naming no card's place is skipped.
void turnCard(int digit, int coin) {
    const auto* card = lotteryCardOfDigit(digit);
    if (!card) return;
    if (auto* vo = RewardDataProxy::getInstance().getLotteryRewardVoById(card->id)) {
        vo->coin = coin;
        vo->isGet = 1;
    }
}

}  // namespace

RewardNetTask::RewardNetTask() : IManager("Reward debug") {
    auto& global = bridge::Global::getInstance();
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_reward_rsp>(),
                              {this, &RewardNetTask::handleActivityGetRward});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_luckdraw_rsp>(), {this, &RewardNetTask::handleGetLotteryNum});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_entrance_rsp>(),
                              {this, &RewardNetTask::handleActivityRewardInfo});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_pick_activate_code_rsp>(),
                              {this, &RewardNetTask::handleGetCodeReward});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_buy_fund_rsp>(), {this, &RewardNetTask::handleRewardBuyFund});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_receive_fund_rsp>(),
                              {this, &RewardNetTask::handleGetFundReward});
    global.RegisterNetworkCmd(pb::commandOf<pb::activitie_charge_rsp>(), {this, &RewardNetTask::handleGetFirstCharge});
    rewardBus().regist(RewardEvent::LEVUP_TEAM, {this, &RewardNetTask::onLevupTeam});
}

void RewardNetTask::onLevupTeam() {
    auto& rewards = RewardDataProxy::getInstance();
    rewards.isShowNewsTips();
    rewards.isShowActivityIcon();
}

// --- requests ---------------------------------------------------------------------------------------------------

void RewardNetTask::requestActivityRewardInfo() {
    sendProto(pb::activitie_entrance_req{});
}

void RewardNetTask::requestGetRegistReward() {
    pb::activitie_reward_req request;
    request.set_type(RewardTypeCfg::Regist);
    sendProto(request);
}

void RewardNetTask::requestGetLoginReward(int day) {
    pb::activitie_reward_req request;
    request.set_type(RewardTypeCfg::Login);
    request.set_login_days(day);
    sendProto(request);
}

void RewardNetTask::requestGetLevupReward(int level) {
    pb::activitie_reward_req request;
    request.set_type(RewardTypeCfg::Levup);
    request.set_lev(level);
    sendProto(request);
}

void RewardNetTask::requestGetLotteryReward() {
    pb::activitie_reward_req request;
    request.set_type(RewardTypeCfg::Lottery);
    sendProto(request);
}

void RewardNetTask::requestGetLotteryNum(const std::vector<LotteryPick>& cards) {
    pb::activitie_luckdraw_req request;
    _pendingFlips.clear();
    for (const auto& pick : cards) {
        const auto* card = lotteryCardOfId(pick.idx);
        auto& number = *request.add_number();
        number.set_digit(card ? card->digit : 0);
        number.set_day(pick.day);
        _pendingFlips.push_back(pick.idx);
    }
    sendProto(request);
}

void RewardNetTask::requestGetCodeReward(const std::string& code) {
    pb::activitie_pick_activate_code_req request;
    request.set_code(code);
    sendProto(request);
}

void RewardNetTask::requestBuyFund() {
    sendProto(pb::activitie_buy_fund_req{});
}

void RewardNetTask::requestGetFund(int level) {
    pb::activitie_receive_fund_req request;
    request.set_lev(level);
    sendProto(request);
}

void RewardNetTask::requestGetFirstCharge() {
    sendProto(pb::activitie_charge_req{});
}

// --- replies ----------------------------------------------------------------------------------------------------

void RewardNetTask::handleActivityRewardInfo(const std::string& bytes) {
    pb::activitie_entrance_rsp reply;
    framework::readReply(bytes, reply);
    // A refused entrance is silent: the centre simply does not open.
    if (reply.ret() != pb::msg_ret::success) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    for (const auto& drawn : reply.luckdraw())
        turnCard(drawn.digit(), drawn.coin());
    RewardDataProxy::getInstance().open_day = static_cast<int>(reply.open_day());
    framework::WindowCtrl::getInstance().open(CmdName::Reward_Scene);
}

void RewardNetTask::handleGetLotteryNum(const std::string& bytes) {
    pb::activitie_luckdraw_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    auto& rewards = RewardDataProxy::getInstance();
    for (const auto& drawn : reply.luckdraw())
        turnCard(drawn.digit(), drawn.coin());
    for (const int id : _pendingFlips) {
        auto* card = rewards.getLotteryRewardVoById(id);
        if (!card) continue;
        card->showAnim = 1;
        rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, RewardItemRef{.key = RewardTypeCfg::Lottery, .id = id});
    }
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewards.isShowNewsTips();
    rewards.isShowActivityIcon();
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void RewardNetTask::handleActivityGetRward(const std::string& bytes) {
    pb::activitie_reward_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    auto& rewards = RewardDataProxy::getInstance();
    RewardItemRef changed{.key = reply.type()};
    int total = 0;
    switch (reply.type()) {
        case RewardTypeCfg::Regist:
            rewards._hasGetRegistReward = 1;
            break;
        case RewardTypeCfg::Login:
            // A day that the table lacks has no row to mark or to refresh.
            if (auto* vo = rewards.getLoginRewardVoById(reply.login_days())) {
                vo->isGet = 1;
                changed.id = reply.login_days();
            }
            break;
        case RewardTypeCfg::Levup:
            if (auto* vo = rewards.getLevupRewardVoById(reply.lev())) {
                vo->isGet = 1;
                changed.id = reply.lev();
            }
            break;
        case RewardTypeCfg::Lottery:
            // A card still closed holds -1, which counts nothing.
            total = rewards.lotteryTotal();
            for (auto& [id, card] : rewards.getLotteryVoList()) {
                card.coin = 0;
                card.isGet = 1;
            }
            break;
        default:
            break;
    }
    takeItemsAndAssets(reply);
    rewards.isShowNewsTips();
    rewards.isShowActivityIcon();
    framework::Alert::show("Claimed");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, changed);
    if (reply.type() == RewardTypeCfg::Lottery) rewardBus().dispatchCmd(RewardEvent::SHOW_LOTTERY_COIN, total);
}

void RewardNetTask::handleGetCodeReward(const std::string& bytes) {
    pb::activitie_pick_activate_code_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    RewardItemsParams params;
    for (const auto& info : reply.items()) {
        auto item = std::make_shared<Item>();
        item->setItemInfo(info.id(), info.base_id(), info.quantity());
        if (item->mode) params.reward_list.push_back(item);
    }
    params.reward_title = reply.name();
    takeItemsAndAssets(reply);
    framework::WindowCtrl::getInstance().open(CmdName::Reward_MuilItemPanel, params);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void RewardNetTask::handleRewardBuyFund(const std::string& bytes) {
    pb::activitie_buy_fund_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    auto& rewards = RewardDataProxy::getInstance();
    rewards.getFundViewVo().isBuy = 1;
    takeAssets(reply);
    framework::Alert::show("Purchased");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_FUND_VIEW);
    for (const auto& [lev, fund] : rewards.getFundItemVoList())
        rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, RewardItemRef{.key = RewardTypeCfg::Invesment, .id = lev});
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void RewardNetTask::handleGetFundReward(const std::string& bytes) {
    pb::activitie_receive_fund_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    takeAssets(reply);
    RewardItemRef changed{.key = RewardTypeCfg::Invesment};
    if (auto* fund = RewardDataProxy::getInstance().getFundItemVoById(reply.lev())) {
        fund->isGet = 1;
        changed.id = reply.lev();
    }
    framework::Alert::show("Claimed");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, changed);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

void RewardNetTask::handleGetFirstCharge(const std::string& bytes) {
    pb::activitie_charge_rsp reply;
    if (!rewardReplyOk(bytes, reply)) return;
    takeItemsAndAssets(reply);
    CharacterManager::getInstance().getBaseData()._chargeStatus = 2;
    framework::Alert::show("Claimed");
    auto& heroes = RewardDataProxy::getInstance().getFirstChargeGetHeroList();
    const auto& lottery = LotteryDataProxy::getInstance();
    // A hero item that the chest tables do not know loses only its own reveal.
    const auto reveal = [&](const char* kind, int baseId, int count) {
        const auto* hero = lottery.getLotteryHeroItemVoById(baseId);
        if (!hero) {
            log("first-charge hero item %d is not in the chest tables: its reveal is skipped", baseId);
            return;
        }
        heroes.push_back(
            {.t = kind, .baseId = baseId, .heroId = hero->heroId, .heroStar = hero->heroStars, .quality = count});
    };
    for (const auto& entry : reply.heroes_items())
        reveal("hero", entry.base_id(), entry.quantity());
    for (const auto& entry : reply.heroes_goods())
        reveal("stone", entry.hero_id(), entry.num());
    if (!heroes.empty()) {
        framework::WindowCtrl::getInstance().open(
            CmdName::GuideHeroAnimScene,
            {.hero_id = heroes.front().heroId, .heroItemVo = heroes.front(), .area = GuideGetHeroArea::MainScene});
    }
    HeroManager::getInstance().refreshAllHero(reply.heroes());
    rewardBus().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(NewTipsEnum::first_charge));
    rewardBus().dispatchCmd(RewardEvent::UPDATE_FIRST_CHARGE);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

}  // namespace model
