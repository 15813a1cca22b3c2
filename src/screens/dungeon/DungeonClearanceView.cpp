/*
 * Deals eight face-down cards and turns them as the player picks, handing out awards in list order
 * whichever card is touched. init() builds the cards; open() fills the labels, resets the window
 * and starts a short timer for the deal. Touches count only after the last card has landed. A free
 * card turns at once through reveal(), a paid one waits in _waiting for the reply to its request.
 * When a kind has no award left, another timer runs revealShown(), which turns unused cards to
 * display the entries marked SHOW.
 */
#include "screens/dungeon/DungeonClearanceView.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

namespace act = engine::action;

constexpr char kDungeonClearanceViewLayout[] = "ui/dungeon/dungeon_ui_clearance.json";
constexpr int kCards = 4;
constexpr float kCardWidth = 210;
constexpr float kCardHeight = 97;
constexpr float kFirstX = 110;
constexpr float kStepX = 225;
constexpr float kRowY = 54;
constexpr engine::Vec2 kStack{445, 53};
constexpr float kStarsWidth = 244;
constexpr int kDungeonClearanceViewFullStars = 3;
constexpr double kDealDelay = 0.1;
constexpr double kDealSeconds = 0.15;
constexpr double kDealRate = 0.5;
// A flip takes two spins of 0.3 s, 0.6 s in all, so the last award lies open for about half a
// second before the shown cards turn.
constexpr double kShowDelay = 1.1;
constexpr int kDealTag = 701;
constexpr int kFreeShowTag = 702;
constexpr int kPayShowTag = 703;
constexpr double kSpinSeconds = 0.3;
constexpr double kShrinkSeconds = 0.2;
constexpr float kShrunk = 0.2F;

}  // namespace

// --- a card -------------------------------------------------------------------------------------------------------

std::shared_ptr<DungeonClearanceCardView> DungeonClearanceCardView::create(int kind, int index) {
    auto card = std::make_shared<DungeonClearanceCardView>();
    card->_kind = kind;
    card->_index = index;
    card->build();
    return card;
}

void DungeonClearanceCardView::build() {
    setContentSize({kCardWidth, kCardHeight});
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    const bool free = _kind == model::BattleAwardType::FREE;
    _back = engine::ui::ImageView::create(free ? "dgui_free_lottery_card.png" : "dgui_pay_lottery_card.png");
    _open = engine::ui::ImageView::create("dgui_lottery_open_card.png");
    _icon = widgets::ItemIcon::create();
    for (const auto& part :
         {std::static_pointer_cast<engine::ui::Widget>(_back), std::static_pointer_cast<engine::ui::Widget>(_open),
          std::static_pointer_cast<engine::ui::Widget>(_icon)}) {
        part->setPosition(kCardWidth / 2, kCardHeight / 2);
        part->setTouchEnabled(false);
        addChildWidget(part);
    }
    reset();
}

void DungeonClearanceCardView::reset() {
    // A stopped flip never reaches its closing step, so _flipping has to be cleared here too; left
    // true, it would make playAction() ignore the card from then on.
    stopAllActions();
    _flipping = false;
    setRotation(0);
    setScale(1);
    setPosition(kStack);
    // revealShown() takes a card without an item as unused, so the old item must go.
    _item = nullptr;
    _back->setVisible(true);
    _open->setVisible(false);
    _icon->setVisible(false);
    setEnabled(false);
}

// Changes the flag alone: onCardTouch() reads it and drops the touches of a card that takes none.
void DungeonClearanceCardView::setEnabled(bool flag) {
    _takesTouches = flag;
}

void DungeonClearanceCardView::setItemData(std::shared_ptr<model::Item> item) {
    _item = std::move(item);
    _icon->setBaseId(_item && _item->mode ? _item->mode->base_id : 0);
}

void DungeonClearanceCardView::turnFaceUp() {
    _back->setVisible(false);
    _open->setVisible(true);
    _icon->setVisible(true);
}

void DungeonClearanceCardView::playAction() {
    if (_flipping) return;
    _flipping = true;
    // The face changes when the card is down to a fifth of its size, which hides the swap. The
    // turns add up to 720 + 360 = 1080 degrees, three full rounds, so the card ends upright.
    runAction(act::sequence({
        act::spawn({act::rotateBy(kSpinSeconds, 720), act::scaleTo(kShrinkSeconds, kShrunk)}),
        act::call([this] { turnFaceUp(); }),
        act::spawn({act::rotateBy(kSpinSeconds, 360), act::scaleTo(kSpinSeconds, 1)}),
        act::call([this] { _flipping = false; }),
    }));
}

void DungeonClearanceCardView::moveToTargetPos(std::function<void()> done) {
    runAction(act::sequence(
        {act::easeIn(act::moveTo(kDealSeconds, _target), kDealRate), act::call([done = std::move(done)] { done(); })}));
}

void DungeonClearanceCardView::dispose() {
    stopAllActions();
}

// --- the window ---------------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> DungeonClearanceView::create() {
    return std::make_shared<DungeonClearanceView>();
}

void DungeonClearanceView::init() {
    _layout = engine::ui::loadLayout(kDungeonClearanceViewLayout);
    createUiLayer().addWidget(_layout);
    const auto deal = [this](int kind, const char* panel, auto& cards) {
        auto row = _layout->get<engine::ui::Widget>(panel);
        // Card indexes run from 1; the targets come out at x = 110, 335, 560 and 785.
        for (int i = 1; i <= kCards; ++i) {
            auto card = DungeonClearanceCardView::create(kind, i);
            card->setTargetPos(kFirstX + static_cast<float>(i - 1) * kStepX, kRowY);
            card->addTouchEventListener(this, &DungeonClearanceView::onCardTouch);
            row->addChildWidget(card);
            cards.push_back(card);
        }
    };
    deal(model::BattleAwardType::FREE, "panel_free_lottery", _free);
    deal(model::BattleAwardType::PAY, "panel_pay_lottery", _pay);
    _layout->get<engine::ui::Button>("btn_confirm")->onTap(this, &DungeonClearanceView::onButtonTouch);
    framework::Notifier::getInstance().regist(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                              {this, &DungeonClearanceView::onPayReply});
}

void DungeonClearanceView::open() {
    const auto* given = paramsAs<model::DungeonClearanceParams>();
    if (!given) return;
    _params = *given;
    _layout->get<engine::ui::Label>("label_level")
        ->setText(base::formatText("LV : %d", model::CharacterManager::getInstance().getTeamData().getLev()));
    _layout->get<engine::ui::Label>("label_exp")->setText(base::formatText("EXP : +%d", _params.exp));
    _layout->get<engine::ui::Label>("label_gold")->setText(base::formatText("+%d", _params.gold));
    // The count also picks the title and divides the width below, where -1 would make the divisor
    // 0.
    const int stars = std::clamp(_params.numStars, 0, kDungeonClearanceViewFullStars);
    for (int i = 1; i <= kDungeonClearanceViewFullStars; ++i) {
        auto star = _layout->get<engine::ui::ImageView>(base::formatText("image_star_%d", i));
        star->setVisible(i <= stars);
        // The visible stars share the width evenly: one stands at 122, two at about 81 and 163,
        // three at 61, 122 and 183. Hidden stars get a place too, which does not show.
        star->setPositionX(kStarsWidth / static_cast<float>(stars + 1) * static_cast<float>(i));
    }
    _layout->get<engine::ui::ImageView>("image_title")
        ->loadTexture(stars == kDungeonClearanceViewFullStars ? "dgui_prefect_clearance_title.png"
                                                              : "dgui_clearance_title.png");
    reset();
    stopActionsByTag(kDealTag);
    auto later = runAction(act::sequence({act::delay(kDealDelay), act::call([this] { playAnimation(); })}));
    later->setTag(kDealTag);
}

void DungeonClearanceView::close() {
    // These timers call back into this window; left running, a delayed revealShown() could turn
    // cards dealt by a later opening.
    stopActionsByTag(kDealTag);
    stopActionsByTag(kFreeShowTag);
    stopActionsByTag(kPayShowTag);
}

void DungeonClearanceView::reset() {
    // The list holds plain pointers to cards owned by _free and _pay, which are filled in init()
    // and never shrink. A reply arriving while the list is empty is dropped by onPayReply().
    _waiting.clear();
    _freeIndex = 0;
    _payIndex = 0;
    _arrived = 0;
    for (auto* cards : {&_free, &_pay})
        for (const auto& card : *cards)
            card->reset();
}

void DungeonClearanceView::playAnimation() {
    for (auto* cards : {&_free, &_pay})
        for (const auto& card : *cards)
            card->moveToTargetPos([this] {
                // Both rows share one count, so the eighth arrival unlocks all the cards together.
                if (++_arrived < 2 * kCards) return;
                for (auto* all : {&_free, &_pay})
                    for (const auto& each : *all)
                        each->setEnabled(true);
            });
}

void DungeonClearanceView::onCardTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* card = dynamic_cast<DungeonClearanceCardView*>(&widget);
    if (!card || !card->takesTouches()) return;
    if (card->getLotteryType() == model::BattleAwardType::FREE) {
        reveal(*card);
        return;
    }
    // A second tap on a card still waiting must not send a second request, since each reply takes
    // one entry off the list.
    for (const auto* waiting : _waiting)
        if (waiting == card) return;
    // Queued before the request goes out, so the reply finds its card. Replies are matched by
    // order: after taps on two cards, the first reply settles the first card and the second reply
    // the other.
    _waiting.push_back(card);
    model::BattleManager::getInstance().reqLotteryPayCard();
}

void DungeonClearanceView::onPayReply(const int& ret) {
    if (_waiting.empty()) return;
    auto* card = _waiting.front();
    _waiting.pop_front();
    // A refused card leaves the waiting list as it is, face down, so that the next paid card's award is its own.
    if (ret != pb::msg_ret::success) return;
    reveal(*card);
    model::BattleManager::getInstance().reqAddAwardToBackpack(model::BattleAwardType::PAY);
}

void DungeonClearanceView::reveal(DungeonClearanceCardView& card) {
    const bool free = card.getLotteryType() == model::BattleAwardType::FREE;
    const auto& list = free ? _params.freeAwardList : _params.payAwardList;
    std::size_t& index = free ? _freeIndex : _payIndex;
    // Once a kind's list is used up its index equals the size, so further touches on its cards end
    // here.
    if (list.empty() || index >= list.size()) return;
    bool handed = false;
    bool more = false;
    // Looks past the award it hands out to learn whether another remains. For SHOW, AWARD, SHOW,
    // AWARD the first call gives entry 1, sets the index to 2 and stops at entry 3; the second
    // gives entry 3, finds no more and starts the timer.
    for (std::size_t i = index; i < list.size(); ++i) {
        if (list[i].isAward != model::BattleCardAwardType::AWARD) continue;
        if (handed) {
            more = true;
            break;
        }
        card.setItemData(list[i].itemData);
        card.playAction();
        card.setEnabled(false);
        index = i + 1;
        handed = true;
        if (free) model::BattleManager::getInstance().reqAddAwardToBackpack(model::BattleAwardType::FREE);
    }
    if (more) return;
    index = list.size();
    const int tag = free ? kFreeShowTag : kPayShowTag;
    const int kind = card.getLotteryType();
    auto later = runAction(act::sequence({act::delay(kShowDelay), act::call([this, kind] { revealShown(kind); })}));
    later->setTag(tag);
}

void DungeonClearanceView::revealShown(int kind) {
    const bool free = kind == model::BattleAwardType::FREE;
    const auto& list = free ? _params.freeAwardList : _params.payAwardList;
    auto& cards = free ? _free : _pay;
    auto next = cards.begin();
    for (const auto& entry : list) {
        if (entry.isAward != model::BattleCardAwardType::SHOW) continue;
        // Cards already holding an item were turned by the player. The search only moves forward,
        // so no card gets two entries.
        while (next != cards.end() && (*next)->getItemData())
            ++next;
        if (next == cards.end()) return;
        (*next)->setItemData(entry.itemData);
        // A shown entry without an item still marks its card as dealt.
        (*next)->playAction();
        (*next)->setEnabled(false);
        ++next;
    }
}

void DungeonClearanceView::onButtonTouch() {
    // Only asks for the battle's end; the window does not close itself here.
    model::BattleManager::getInstance().reqBattleEnd();
}

}  // namespace screens
