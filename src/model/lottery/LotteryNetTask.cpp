/*
 * Sends the chest requests and applies their replies to the draws' model, the bag, the heroes and
 * the balances. A draw's reply does not serve as the source of its kind: each request that leaves
 * is queued with its chest and buy kind, and the reply takes the front entry to know which cell
 * and free draw to update. The handlers change the records first and raise the redraw events
 * after, so that listeners read finished state. Work that depends on the attached changes runs in
 * a second binding to the draw's reply.
 */
#include "model/lottery/LotteryNetTask.h"

#include <algorithm>
#include <vector>

#include "framework/GameRandom.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideProgress.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/boxdraw.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

constexpr int kGuidedDrawStep = 10626;

void raiseLottery(const framework::Event<>& event) {
    framework::Notifier::getInstance().dispatchCmd(event);
}

// The number is a cell of the chest window, 1 to 6 when the whole window is refreshed.
void redrawCell(int cell) {
    framework::Notifier::getInstance().dispatchCmd(LotteryEvent::RENDER_UPDATE_ITEM, cell);
}

// A hero item's entry of the result, by the item that stands for the hero.
LotteryRewardVo heroEntry(const char* kind, int sortIdx, int itemId, int count) {
    // The count travels in the quality field, as it does for plain items.
    LotteryRewardVo entry{.t = kind, .sortIdx = sortIdx, .baseId = itemId, .quality = count};
    if (const auto* hero = LotteryDataProxy::getInstance().getLotteryHeroItemVoById(itemId)) {
        entry.heroId = hero->heroId;
        entry.heroStar = hero->heroStars;
    } else {
        // An item that the map does not know still gets its entry, with heroId and heroStar left
        // at 0, so the result keeps its full number of rewards.
        LotteryNetTask::getInstance().log("hero item %d is not in the hero-item map", itemId);
    }
    return entry;
}

}  // namespace

LotteryNetTask::LotteryNetTask() : IManager("Lottery debug") {
    framework::bindReply(this, &LotteryNetTask::handleLotteryInfo, framework::Ext::after, framework::Refusal::toast);
    // A refused draw still answers the draw that waits for it. A draw's reminder and red dot are worked out, and
    // its guide step ends, once its attached changes are applied, since a day's reset or the server's clock may
    // come with them: a second binding, heard after the first, does that for an accepted draw.
    framework::bindReply(this, &LotteryNetTask::handleBuyLotteryBox, framework::Ext::after,
                         framework::Refusal::handler);
    // The first binding's handler already shows a refusal's message, so this one stays quiet and a
    // refused draw is reported once.
    framework::bindReply<pb::boxdraw_get_rsp>(
        *this, "drawn",
        [](const pb::boxdraw_get_rsp&) {
            LotteryDataProxy::getInstance().isCanAddOneOffNotice();
            LotteryDataProxy::progressSchedule();
            GuideProgress::getInstance().finishStep("click_lotterybuyone1", {kGuidedDrawStep});
        },
        framework::Ext::none, framework::Refusal::quiet);
}

void LotteryNetTask::requestLotteryInfo() {
    sendProto(pb::boxdraw_icon_click_req{});
}

// Queues the draw only after it was sent, which keeps the queue in step with the replies: draws A
// and B sent in that order are matched to the first and second reply.
void LotteryNetTask::requestBuyLotteryBox(int boxType, int buyType) {
    pb::boxdraw_get_req request;
    request.mutable_box()->set_box_type(static_cast<std::uint32_t>(boxType));
    request.mutable_box()->set_type(static_cast<std::uint32_t>(buyType));
    if (!framework::sendProto(request)) return;  // a request that never left waits for no reply
    if (boxType == LotteryBoxType::Guide) {
        // The request carries the Guide kind, but the queue holds a free gold draw, so the reply
        // updates the gold cell and its free count. The guided mark is what still tells this draw
        // apart from an ordinary free one.
        _pending.push_back({LotteryBoxType::Gold, LotteryBuyType::BuyOneFree, true});
        CharacterManager::getInstance().getBaseData()._isGetGuideLotteryBox = 1;
    } else {
        _pending.push_back({boxType, buyType, false});
    }
}

// Copies the server's free-draw counts and first-buy states into the cells, then redraws the
// window. A remaining wait is the free period less the time since the last free draw, both taken
// on the server's clock.
void LotteryNetTask::handleLotteryInfo(const pb::boxdraw_icon_click_rsp& reply) {
    auto& lottery = LotteryDataProxy::getInstance();
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    if (auto* bronze = lottery.getBoxViewVoById(1)) {
        const auto& state = reply.bronze();
        bronze->freeMax = static_cast<int>(state.num_max());
        bronze->freeUse = static_cast<int>(state.num());
        bronze->isFirstBuy = state.state();
        // The bronze countdown matters only while free draws are left; at 5 used of 5 the wait and
        // its start keep their former values.
        if (bronze->freeUse < bronze->freeMax) {
            // A time of 0 means no wait. Otherwise, 100 after the last free draw the wait is
            // kBronzeFreePeriod - 100, and the max holds it at 0 once the period has passed.
            bronze->lastFreeTime =
                state.time() == 0 ? 0 : std::max<std::int64_t>(kBronzeFreePeriod - (now - state.time()), 0);
            bronze->startFreeTime = state.time();
        }
    }
    if (auto* gold = lottery.getBoxViewVoById(2)) {
        const auto& state = reply.gold();
        gold->freeMax = static_cast<int>(state.num_max());
        gold->freeUse = static_cast<int>(state.num());
        gold->isFirstBuy = state.state();
        // Gold uses the same sum with its own period, but without the check on the free count.
        gold->lastFreeTime = state.time() == 0 ? 0 : std::max<std::int64_t>(kGoldFreePeriod - (now - state.time()), 0);
        gold->startFreeTime = state.time();
    }
    // Cells 3 and 4 share one first-buy state, which is why a Dead draw marks both of them as
    // well.
    for (const int cell : {3, 4})
        if (auto* dead = lottery.getBoxViewVoById(cell)) dead->isFirstBuy = static_cast<int>(reply.dead_state());
    auto& scene = lottery.getLotterySceneVo();
    scene.choiceType = 1;
    scene.isHasGetFreashMan = static_cast<int>(reply.new_people_status());
    raiseLottery(LotteryEvent::RENDER_UPDATE_SCENE);
    for (int cell = 1; cell <= 6; ++cell)
        redrawCell(cell);
    // The slide-in comes after the redraws, so the cells already carry their new state when it
    // starts.
    raiseLottery(LotteryEvent::INIT_SCENE);
}

// Takes the waiting draw off the queue, books the winnings, builds the result lists, updates the
// cells and free counts, and opens the result window last, since that window shows what the
// earlier steps filled in.
void LotteryNetTask::handleBuyLotteryBox(const pb::boxdraw_get_rsp& reply) {
    // The reply answers the oldest draw that waits for one, refused or not.
    const PendingDraw pending = _pending.empty() ? PendingDraw{} : _pending.front();
    // The entry is removed before the return code is looked at. If a refused draw stayed in front,
    // the next reply would be applied to the wrong chest.
    if (!_pending.empty()) _pending.pop_front();
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    auto& lottery = LotteryDataProxy::getInstance();
    auto& result = lottery.createResultVo();
    // Both lists are emptied so that they hold this draw's rewards alone, even if the record was
    // used before.
    result.rewards.clear();
    result.must.clear();
    for (const auto& item : reply.must_items())
        if (!ItemHelper::isSoulStone(item.base_id()))
            result.must.push_back({.t = "must", .baseId = item.base_id(), .quality = item.quantity()});
    _steps.resetReveal();
    auto& bag = ItemManager::getInstance();
    bag.addMultiItem(reply.items());
    bag.addMultiItem(reply.must_items());
    if (!reply.heroes().empty()) HeroManager::getInstance().refreshAllHero(reply.heroes());

    // The shuffle works on a copy and affects only the order in which the items are shown; the bag
    // was filled from the reply itself.
    std::vector<pb::item_info> items(reply.items().begin(), reply.items().end());
    auto& random = framework::GameRandom::getInstance().generator();
    const auto n = static_cast<std::int64_t>(items.size());
    // With no items the loop does not run, so the generator is never asked for the range 0 to -1.
    for (std::int64_t i = 0; i < n; ++i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.between(0, n - 1))]);
    for (const auto& item : items)
        result.rewards.push_back({.t = "normal", .sortIdx = 1, .baseId = item.base_id(), .quality = item.quantity()});
    for (const auto& hero : reply.heroes_items())
        result.rewards.push_back(heroEntry("hero", 2, hero.base_id(), hero.quantity()));
    // The stone's hero_id serves here as the item id that heroEntry looks up, and num becomes the
    // count.
    for (const auto& stone : reply.heroes_goods())
        result.rewards.push_back(
            heroEntry("stone", 3, static_cast<int>(stone.hero_id()), static_cast<int>(stone.num())));
    // Items (1) come first, then heroes (2), then stones (3). The sort is stable, so the shuffled
    // order within the items survives: b1, a1, h2, s3 stays as it is.
    std::stable_sort(result.rewards.begin(), result.rewards.end(),
                     [](const LotteryRewardVo& a, const LotteryRewardVo& b) { return a.sortIdx < b.sortIdx; });
    // A reply without its assets leaves the balances as they are, rather than reading them as all zero.
    if (reply.has_assets()) CharacterManager::getInstance().updateRoleAssets(reply.assets());

    const int kind = pending.boxType;
    int toldBuyType = pending.buyType;
    const std::int64_t now = framework::ServerTimerManager::getInstance().getCurTime();
    // A free draw is counted here, on the device, for the two chests that have one; a paid draw
    // goes to the other branch and marks the first buy as used.
    if (pending.buyType == LotteryBuyType::BuyOneFree &&
        (kind == LotteryBoxType::Copper || kind == LotteryBoxType::Gold)) {
        // The reminder's record and the window's cell are separate and must move together. Copper
        // counts only while free draws are left, so 5 of 5 stays at 5; gold counts whatever its
        // maximum.
        if (auto* tips = lottery.getLotteryTipsBoxVoById(kind);
            tips && (tips->freeUse < tips->freeMax || kind == LotteryBoxType::Gold)) {
            tips->freeUse += 1;
            tips->startFreeTime = now;
        }
        if (auto* cell = lottery.getBoxViewVoById(kind);
            cell && (cell->freeUse < cell->freeMax || kind == LotteryBoxType::Gold)) {
            cell->freeUse += 1;
            cell->startFreeTime = now;
            // The wait starts again at the full period, matching the start time set to now;
            // handleLotteryInfo recomputes it from the server's time at the next state reply.
            cell->lastFreeTime = kind == LotteryBoxType::Gold ? kGoldFreePeriod : kBronzeFreePeriod;
            // The result window is told of an ordinary single draw once the free one has been used
            // up on the cell.
            toldBuyType = LotteryBuyType::BuyOne;
        }
    } else if (pending.buyType == LotteryBuyType::BuyOne || pending.buyType == LotteryBuyType::BuyTen) {
        if (auto* cell = lottery.getBoxViewVoById(kind)) cell->isFirstBuy = 1;
        // One Dead draw also uses the first buy of cell 4, because the server keeps a single state
        // for both cells.
        if (kind == LotteryBoxType::Dead)
            if (auto* cell = lottery.getBoxViewVoById(4)) cell->isFirstBuy = 1;
    }
    redrawCell(kind);
    if (kind == LotteryBoxType::Dead) redrawCell(4);
    if (kind == LotteryBoxType::Eqmuip) redrawCell(5);
    raiseLottery(LotteryEvent::RENDER_UPDATE_SCENE);
    framework::WindowCtrl::getInstance().open(CmdName::Lottery_Result, {.boxType = kind, .buyType = toldBuyType});
    // Sets the same flag that the state reply fills from new_people_status, so it holds without
    // waiting for the next one.
    if (pending.guided) lottery.getLotterySceneVo().isHasGetFreashMan = 1;
}

}  // namespace model
