/*
 * Runs the card-flipping tab: the cards, their hint and turning animations, and the line of digits
 * won. A tap on a card sends CLICK_LOTTERY_CARD with the card's day; the view answers by
 * requesting every card of that day. Once a record is marked as flipped, the card's update plays
 * the turn or goes straight to reveal, which shows the digit and sends UPDATE_LOTTERY_RESULT, and
 * the view then rebuilds its line. Cards live in the switcher's cache, apart from the view, and
 * share their records with the model. Each hint or turn added takes one use of its armature file
 * and gives it back on removal.
 */
#include "screens/reward/RewardLottery.h"

#include <vector>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/effect/AnimateManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardNetTask.h"
#include "model/reward/RewardTypeCfg.h"
#include "screens/reward/RewardRenderMgr.h"

namespace screens {

namespace {

namespace Kind = model::RewardTypeCfg;

constexpr char kLotteryViewLayout[] = "reward/RewardLotteryView.ExportJson";
constexpr char kLotteryDayDigits[] = "ui/digit/activity_num.png";
constexpr engine::Size kLotteryDayCell{18, 28};
constexpr char kLotteryCoinDigits[] = "ui/digit/bui_treasure_num.png";
constexpr engine::Size kLotteryCoinCell{31, 41};
constexpr char kLotteryHintFile[] = "ui/effects_ui/fanpaitishi/fanpaitishi.ExportJson";
constexpr char kLotteryHintName[] = "fanpaitishi";
constexpr char kLotteryTurnFile[] = "ui/effects_ui/huodongfanpai/huodongfanpai.ExportJson";
constexpr char kLotteryTurnName[] = "huodongfanpai";
constexpr engine::Size kLotteryCardSize{104, 140};
constexpr float kLotteryDayY = 24;
// Drawing order inside a card: the card image, then the hint or turn above it, then the digits on
// top.
constexpr int kLotteryCardZ = 1;
constexpr int kLotteryEffectZ = 2;
constexpr int kLotteryDigitZ = 3;
constexpr int kLotteryClaimDay = 3;

int lotteryLoginDays() {
    return model::RewardDataProxy::getInstance().getTotalLoginDay();
}

// The first character of a card's value.
std::string lotteryDigit(int coin) {
    // A value of 3000 gives "3", and 0 gives "0".
    return std::to_string(coin).substr(0, 1);
}

}  // namespace

// --- a card -----------------------------------------------------------------------------------------------------

std::shared_ptr<RewardLotteryItem> RewardLotteryItem::create(model::RewardLotteryItemVo* vo) {
    auto card = std::make_shared<RewardLotteryItem>();
    card->rewardVo = vo;
    card->setName(base::formatText("lottery_card_%d", vo->id));
    card->setContentSize(kLotteryCardSize);
    // Anchored at its centre, so the view can drop it straight onto the position of its
    // placeholder.
    card->setAnchorPoint({0.5F, 0.5F});
    const float cx = kLotteryCardSize.width / 2;
    const float cy = kLotteryCardSize.height / 2;
    card->labDay = engine::ui::DigitLabel::create(std::to_string(vo->day), kLotteryDayDigits, kLotteryDayCell, U'0');
    card->labDay->setPosition(cx, kLotteryDayY);
    card->addChildWidget(card->labDay);
    card->labDay->setLocalZOrder(kLotteryDigitZ);
    card->labCoin = engine::ui::DigitLabel::create("", kLotteryCoinDigits, kLotteryCoinCell, U'.');
    card->labCoin->setPosition(cx, cy);
    card->labCoin->setVisible(false);
    card->addChildWidget(card->labCoin);
    card->labCoin->setLocalZOrder(kLotteryDigitZ);
    card->imgBg = engine::ui::ImageView::create();
    card->imgBg->loadTexture("i18n_activity_cardhide.png");
    card->imgBg->setName(base::formatText("lottery_back_%d", vo->id));
    card->imgBg->setPosition(cx, cy);
    card->imgBg->setTouchEnabled(true);
    card->imgBg->addTouchEventListener(card.get(), &RewardLotteryItem::onTouch);
    card->addChildWidget(card->imgBg);
    card->imgBg->setLocalZOrder(kLotteryCardZ);
    // update comes first to put an already flipped card face up; on an unflipped card it returns
    // at once, and enter then adds the hint if the day has been reached.
    card->update();
    card->enter();
    return card;
}

void RewardLotteryItem::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    // Acts on release only, so one tap sends one command.
    if (type != engine::ui::TouchEventType::Ended) return;
    if (lotteryLoginDays() < rewardVo->day) {
        framework::Alert::show(base::formatText("Login %d Days to Flip a Card", rewardVo->day));
        return;
    }
    // The command carries the day, not the card's id, because cards are requested by day.
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::CLICK_LOTTERY_CARD, rewardVo->day);
}

// Brings the hint into line with the record at each showing. A card of day 2 has none on the first
// login day, gains it on the second and loses it once flipped. A hint already there is restarted,
// not added again, so the card keeps a single use of the file.
void RewardLotteryItem::enter() {
    auto& animate = framework::AnimateManager::getInstance();
    auto hint = std::dynamic_pointer_cast<engine::Armature>(childByTag(kHintTag));
    if (lotteryLoginDays() >= rewardVo->day && rewardVo->isGet == 0) {
        if (!hint) {
            hint = animate.getArmature(kLotteryHintFile, kLotteryHintName);
            // Without the armature the card simply goes without a hint, and the next enter tries
            // again.
            if (!hint) return;
            hint->setTag(kHintTag);
            hint->setPosition(kLotteryCardSize.width / 2, kLotteryCardSize.height / 2);
            addChild(hint, kLotteryEffectZ);
        } else {
            hint->getAnimation().stop();
        }
        hint->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    } else if (hint) {
        // The hint's own user of the file goes with it; other cards' hints keep theirs.
        hint->removeFromParent();
        animate.releaseArmature(kLotteryHintFile);
    }
}

// Does nothing until the record is flipped, then may run any number of times: it clears whatever
// animation is left, and after the first turn goes straight to the revealed face.
void RewardLotteryItem::update() {
    if (rewardVo->isGet == 0) return;
    auto& animate = framework::AnimateManager::getInstance();
    // An update that arrives in the middle of a turn ends the turn here. showAnim is already 0 by
    // then, so the card is revealed at once instead of turning again.
    if (auto turning = childByTag(kTurnTag)) {
        turning->removeFromParent();
        animate.releaseArmature(kLotteryTurnFile);
    }
    imgBg->setVisible(false);
    // Touch is not turned on again: reveal makes the image visible with its new face, but a
    // flipped card takes no more taps.
    imgBg->setTouchEnabled(false);
    labDay->setVisible(false);
    if (childByTag(kHintTag)) {
        childByTag(kHintTag)->removeFromParent();
        animate.releaseArmature(kLotteryHintFile);
    }
    if (rewardVo->showAnim == 1) {
        // Cleared before the turn plays, so the turn is shown once for each time the flag is set.
        rewardVo->showAnim = 0;
        auto turn = animate.getArmature(kLotteryTurnFile, kLotteryTurnName);
        if (turn) {
            turn->setTag(kTurnTag);
            turn->setPosition(kLotteryCardSize.width / 2, kLotteryCardSize.height / 2);
            addChild(turn, kLotteryEffectZ);
            // The handler is kept by the armature's own animation, so holding the armature
            // strongly in it would form a cycle that keeps it alive. The weak pointer also lets
            // the handler skip the release if the node is already gone.
            std::weak_ptr<engine::Armature> weak = turn;
            turn->getAnimation().setMovementHandler({*this, "turned", [this, weak](const engine::MovementEvent& e) {
                                                         if (e.type != engine::MovementEventType::Complete) return;
                                                         if (auto node = weak.lock()) {
                                                             node->removeFromParent();
                                                             framework::AnimateManager::getInstance().releaseArmature(
                                                                 kLotteryTurnFile);
                                                         }
                                                         reveal();
                                                     }});
            turn->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
            // The face waits for the Complete event; if the armature could not be had, control
            // falls through and the card is revealed without a turn.
            return;
        }
    }
    reveal();
}

void RewardLotteryItem::reveal() {
    imgBg->loadTexture("activity_cardshow.png");
    imgBg->setVisible(true);
    labCoin->setString(lotteryDigit(rewardVo->coin));
    labCoin->setVisible(true);
    // Sent on every reveal, including repeats for cards flipped long ago; the view rebuilds the
    // whole line each time, so a repeat changes nothing.
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::UPDATE_LOTTERY_RESULT);
}

// --- the tab ----------------------------------------------------------------------------------------------------

std::shared_ptr<RewardLotteryView> RewardLotteryView::create() {
    auto view = std::make_shared<RewardLotteryView>();
    view->init(Kind::Lottery, kLotteryViewLayout, "Event Time: ");
    auto& rewards = model::RewardDataProxy::getInstance();
    auto& switcher = RewardRenderMgr::getInstance();
    for (const auto& card : model::kLotteryCards) {
        auto* vo = rewards.getLotteryRewardVoById(card.id);
        if (!vo) continue;
        // A card made for an earlier view is reused if the switcher still has it, along with any
        // animation it carries; otherwise it is made and cached now.
        auto item = std::dynamic_pointer_cast<RewardLotteryItem>(switcher.cell(Kind::Lottery, card.id));
        if (!item) {
            item = RewardLotteryItem::create(vo);
            switcher.cache(RewardRenderMgr::cellKey(Kind::Lottery, card.id), item);
        }
        // A cached card may still hang on the layout of an earlier view, and it must leave that
        // parent before it is added to this one.
        item->removeFromParent();
        item->setPosition(view->_layout->get<engine::ui::Widget>(base::formatText("p_%d", card.id))->position());
        view->_layout->addChildWidget(item);
    }
    view->_layout->get<engine::ui::Button>("btn_ok")->onTap(view.get(), &RewardLotteryView::onClaim);
    // Found before the events are registered, because update writes to it.
    view->_result = view->_layout->get<engine::ui::Label>("lab_result");
    auto& bus = framework::Notifier::getInstance();
    bus.regist(RewardEvent::UPDATE_LOTTERY_RESULT, {view.get(), &RewardLotteryView::update});
    bus.regist(RewardEvent::CLICK_LOTTERY_CARD, {view.get(), &RewardLotteryView::requestBatchLottery});
    return view;
}

void RewardLotteryView::onClaim() {
    // Only the login days are tested here, three being needed; whether the cards have been flipped
    // is not looked at.
    if (lotteryLoginDays() < kLotteryClaimDay) {
        framework::Alert::show("Login to flip cards and claim equal Gold after 3d.");
        return;
    }
    model::RewardNetTask::getInstance().requestGetLotteryReward();
}

// Goes from card 6 down to card 1, so card 1 ends up rightmost. With only card 6 (500) and card 1
// (3000) flipped, the text is " 5 ? ? ? ? 3". A card without a record also shows as "?".
std::string RewardLotteryView::resultText() const {
    auto& rewards = model::RewardDataProxy::getInstance();
    std::string text;
    for (int id = 6; id >= 1; --id) {
        const auto* card = rewards.getLotteryRewardVoById(id);
        text += " ";
        text += card && card->isGet == 1 ? lotteryDigit(card->coin) : std::string("?");
    }
    return text;
}

void RewardLotteryView::update() {
    _result->setText(resultText());
}

void RewardLotteryView::enter() {
    auto& switcher = RewardRenderMgr::getInstance();
    // The cards are not entered by the view's own showing, so it passes the call on; a card whose
    // day has come since the last time gains its hint here. Cards missing from the cache are
    // skipped.
    for (const auto& card : model::kLotteryCards)
        if (auto item = std::dynamic_pointer_cast<RewardLotteryItem>(switcher.cell(Kind::Lottery, card.id)))
            item->enter();
    startTicker();
}

void RewardLotteryView::requestBatchLottery(const int& day) {
    // One tap asks for all cards that share the day: if cards 1 and 2 both belong to day 1,
    // tapping either sends both ids in a single request.
    std::vector<model::LotteryPick> picks;
    for (const auto& [id, card] : model::RewardDataProxy::getInstance().getLotteryVoList())
        if (card.day == day) picks.push_back({.idx = id, .day = day});
    // No request goes out when no record has that day.
    if (!picks.empty()) model::RewardNetTask::getInstance().requestGetLotteryNum(picks);
}

}  // namespace screens
