/*
 * Fills and sends the requests of the reward centre, and turns their replies into model changes
 * followed by window and HUD updates. The constructor binds a handler to each reply type, so a
 * request method returns at once and the result arrives later in its handler. The request methods
 * leave the reward model alone. The handlers write to RewardDataProxy and the managers before they
 * dispatch the matching events, so that listeners read the new state. One thing is carried from a
 * request to its reply: _pendingFlips, the ids of the cards that the player asked to turn.
 */
#include "model/reward/RewardNetTask.h"

#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideKeys.h"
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
#include "protocol/activitie.pb.h"

namespace model {

namespace {

framework::Notifier& rewardBus() {
    return framework::Notifier::getInstance();
}

// Adds the received items to the bag and takes the balances as they now stand.
template <class Reply>
void takeItemsAndAssets(const Reply& reply) {
    ItemManager::getInstance().addMultiItem(reply.items());
    // A protobuf message that was not sent reads as all defaults, so without this test a reply
    // lacking assets would hand zero balances to the role.
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

// Serves the two fund handlers, which change the balances and put nothing in the bag.
template <class Reply>
void takeAssets(const Reply& reply) {
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());
}

// Gives a card its value from the server's entry; an entry naming no card's place is skipped.
void turnCard(int digit, int coin) {
    // digit is a place value, not an index: 1000 finds the card with id 4, and that id is the key
    // of its record in the model. A digit of 0 finds none.
    const auto* card = lotteryCardOfDigit(digit);
    if (!card) return;
    if (auto* vo = RewardDataProxy::getInstance().getLotteryRewardVoById(card->id)) {
        vo->coin = coin;
        vo->isGet = 1;
    }
}

}  // namespace

RewardNetTask::RewardNetTask() : IManager("Reward debug") {
    using framework::Ext;
    using framework::Refusal;
    // A refusal shows its code's text as a toast, but for the entrance's, which opens nothing and says nothing.
    // The entrance's and a claim's attached changes come before their steps, the others' after them.
    framework::bindReply(this, &RewardNetTask::handleActivityGetRward, Ext::before, Refusal::toast);
    framework::bindReply(this, &RewardNetTask::handleGetLotteryNum, Ext::after, Refusal::toast);
    framework::bindReply(this, &RewardNetTask::handleActivityRewardInfo, Ext::before, Refusal::quiet);
    framework::bindReply(this, &RewardNetTask::handleGetCodeReward, Ext::after, Refusal::toast);
    framework::bindReply(this, &RewardNetTask::handleRewardBuyFund, Ext::after, Refusal::toast);
    framework::bindReply(this, &RewardNetTask::handleGetFundReward, Ext::after, Refusal::toast);
    framework::bindReply(this, &RewardNetTask::handleGetFirstCharge, Ext::after, Refusal::toast);
    rewardBus().regist(RewardEvent::LEVUP_TEAM, {this, &RewardNetTask::onLevupTeam});
}

// A new team level can meet a level reward's condition without any reply of this task, so the two
// mark checks that end a flip also run here.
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
    // The four claims share one message, and type tells them apart. The reply's type then picks
    // the branch in handleActivityGetRward. Login also fills login_days and Levup also fills lev,
    // since those kinds have one record per day or level.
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
    // Starts the list anew, so that the cards of an earlier flip are not animated again by the
    // next reply.
    _pendingFlips.clear();
    for (const auto& pick : cards) {
        const auto* card = lotteryCardOfId(pick.idx);
        auto& number = *request.add_number();
        // The wire names a card by its place value: id 5 goes out as 10000. An id outside 1 to 6
        // goes out as 0, which is no card's place, but it still joins _pendingFlips; the reply
        // handler passes over ids without a record.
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

// A refused entrance is silent: the centre simply does not open.
void RewardNetTask::handleActivityRewardInfo(const pb::activitie_entrance_rsp& reply) {
    // The cards' values and the open day enter the model before the window opens, so the centre is
    // built from them. showAnim is not set here, because just a flip reply asks for the turning
    // animation.
    for (const auto& drawn : reply.luckdraw())
        turnCard(drawn.digit(), drawn.coin());
    RewardDataProxy::getInstance().open_day = static_cast<int>(reply.open_day());
    framework::WindowCtrl::getInstance().open(CmdName::Reward_Scene);
}

void RewardNetTask::handleGetLotteryNum(const pb::activitie_luckdraw_rsp& reply) {
    auto& rewards = RewardDataProxy::getInstance();
    for (const auto& drawn : reply.luckdraw())
        turnCard(drawn.digit(), drawn.coin());
    // Values come by place value from the reply, but the animation goes by the ids that were
    // requested. If cards 4 and 5 were asked for, the entries for 1000 and 10000 have set their
    // coins above, and now ids 4 and 5 get showAnim and one UPDATE_ITEM each. showAnim must be set
    // before the event, as the cell's refresh is what can read it.
    for (const int id : _pendingFlips) {
        auto* card = rewards.getLotteryRewardVoById(id);
        if (!card) continue;
        card->showAnim = 1;
        rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, RewardItemRef{.key = RewardTypeCfg::Lottery, .id = id});
    }
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewards.isShowNewsTips();
    rewards.isShowActivityIcon();
}

void RewardNetTask::handleActivityGetRward(const pb::activitie_reward_rsp& reply) {
    auto& rewards = RewardDataProxy::getInstance();
    // id stays empty unless a login or level-up record is found below. For the other kinds
    // UPDATE_ITEM therefore names the kind as a whole.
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
            // The total has to be taken before this loop, which wipes the values it is summed
            // from. Coin 0 with isGet 1 is a card's claimed state, and cards that were still
            // closed end in it too.
            for (auto& [id, card] : rewards.getLotteryVoList()) {
                card.coin = 0;
                card.isGet = 1;
            }
            break;
        // A type without a branch marks no record, yet its items, balances and events are still
        // handled below.
        default:
            break;
    }
    takeItemsAndAssets(reply);
    // The checks run after the records are marked and the balances taken; earlier, the reward just
    // claimed would still look as if it were waiting.
    rewards.isShowNewsTips();
    rewards.isShowActivityIcon();
    framework::Alert::show("Claimed");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, changed);
    // The total travels with the event because the cards already hold 0 by now. It goes last,
    // after the scene and the cells have been refreshed.
    if (reply.type() == RewardTypeCfg::Lottery) rewardBus().dispatchCmd(RewardEvent::SHOW_LOTTERY_COIN, total);
}

void RewardNetTask::handleGetCodeReward(const pb::activitie_pick_activate_code_rsp& reply) {
    RewardItemsParams params;
    for (const auto& info : reply.items()) {
        auto item = std::make_shared<Item>();
        item->setItemInfo(info.id(), info.base_id(), info.quantity());
        // These items are built for the window alone. One whose mode is unset after setItemInfo is
        // not shown, while takeItemsAndAssets below still passes the reply's whole list to the
        // bag.
        if (item->mode) params.reward_list.push_back(item);
    }
    params.reward_title = reply.name();
    takeItemsAndAssets(reply);
    framework::WindowCtrl::getInstance().open(CmdName::Reward_MuilItemPanel, params);
}

void RewardNetTask::handleRewardBuyFund(const pb::activitie_buy_fund_rsp& reply) {
    auto& rewards = RewardDataProxy::getInstance();
    // Set before the events, since the fund view and the cells refresh from it.
    rewards.getFundViewVo().isBuy = 1;
    takeAssets(reply);
    framework::Alert::show("Purchased");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_FUND_VIEW);
    // The purchase concerns the fund as a whole, so each level's cell gets its own refresh: levels
    // 10 and 20 in the list give two events, with ids 10 and 20.
    for (const auto& [lev, fund] : rewards.getFundItemVoList())
        rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, RewardItemRef{.key = RewardTypeCfg::Invesment, .id = lev});
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
}

void RewardNetTask::handleGetFundReward(const pb::activitie_receive_fund_rsp& reply) {
    takeAssets(reply);
    RewardItemRef changed{.key = RewardTypeCfg::Invesment};
    // A level missing from the model leaves id empty. The balances are taken all the same, and the
    // event then names just the kind.
    if (auto* fund = RewardDataProxy::getInstance().getFundItemVoById(reply.lev())) {
        fund->isGet = 1;
        changed.id = reply.lev();
    }
    framework::Alert::show("Claimed");
    rewardBus().dispatchCmd(RewardEvent::UPDATE_SCENE);
    rewardBus().dispatchCmd(RewardEvent::UPDATE_ITEM, changed);
}

void RewardNetTask::handleGetFirstCharge(const pb::activitie_charge_rsp& reply) {
    takeItemsAndAssets(reply);
    CharacterManager::getInstance().getBaseData()._chargeStatus = 2;
    framework::Alert::show("Claimed");
    // A reference to the proxy's own list, so the entries pushed below outlive this handler.
    auto& heroes = RewardDataProxy::getInstance().getFirstChargeGetHeroList();
    const auto& lottery = LotteryDataProxy::getInstance();
    // A hero item that the chest tables do not know loses only its own reveal.
    const auto reveal = [&](const char* kind, int baseId, int count) {
        const auto* hero = lottery.getLotteryHeroItemVoById(baseId);
        if (!hero) {
            log("first-charge hero item %d is not in the chest tables: its reveal is skipped", baseId);
            return;
        }
        // quality carries the amount from the reply, not a grade: a stone entry with num 30 is
        // stored with quality 30.
        heroes.push_back(
            {.t = kind, .baseId = baseId, .heroId = hero->heroId, .heroStar = hero->heroStars, .quality = count});
    };
    // Heroes are pushed before stones, and the window below opens on the front entry. With an
    // empty list beforehand, a hero known to the tables is thus revealed ahead of any stone.
    for (const auto& entry : reply.heroes_items())
        reveal("hero", entry.base_id(), entry.quantity());
    for (const auto& entry : reply.heroes_goods())
        reveal("stone", entry.hero_id(), entry.num());
    // front() needs a non-empty list. When no entry was found in the chest tables, the reveal is
    // left out and the remaining steps still run.
    if (!heroes.empty()) {
        framework::WindowCtrl::getInstance().open(
            CmdName::GuideHeroAnimScene,
            {.hero_id = heroes.front().heroId, .heroItemVo = heroes.front(), .area = GuideGetHeroArea::MainScene});
    }
    HeroManager::getInstance().refreshAllHero(reply.heroes());
    // This mark is taken off directly by its key, unlike those of the claim and flip handlers,
    // which are worked out again from the model.
    rewardBus().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(NewTipsEnum::first_charge));
    rewardBus().dispatchCmd(RewardEvent::UPDATE_FIRST_CHARGE);
}

}  // namespace model
