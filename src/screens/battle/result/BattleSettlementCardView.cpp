/*
 * Runs the card draw as a chain of timers and callbacks: open parks the cards, deal slides them
 * into place, dealComplete enables them and starts the automatic pick, and a tap or that pick
 * reaches revealPrize. After a pause revealRow turns the remaining cards, and the free row's
 * reveal opens the paid row and the buttons. A paid tap goes through requestCard and waits for the
 * server's reply before its card turns. A position per row, moved to the end of its list, marks a
 * row as played, and close must cancel each pending timer.
 */
#include "screens/battle/result/BattleSettlementCardView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/Alert.h"
#include "framework/GameRandom.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/item/ItemHelper.h"
#include "protocol/error_code.pb.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace AwardType = model::BattleAwardType;
namespace CardAward = model::BattleCardAwardType;

namespace {

constexpr int kHostZ = 1;
constexpr engine::Vec2 kFlipAt{110, 65};
// The x of 105 is half the card's width of 210, so the picture and the label below stand on its
// middle line.
constexpr engine::Vec2 kPictureAt{105, 77.35F};
constexpr engine::Vec2 kLabelAt{105, 25};
constexpr float kLabelWidth = 152;  // the widest item label that stays clear of the card's rim and studs
constexpr float kPictureScale = 0.8F;
// Slots 1 to 4 are centred at x 98, 310, 522 and 734; with cards 210 wide, a step of 212 leaves a
// gap of 2.
constexpr float kSlotX = 98, kSlotStep = 212, kSlotY = 65;
constexpr float kPriceSize = 24;
constexpr engine::Color4 kPriceText{245, 204, 85};
constexpr engine::Color4 kGoldPrice{194, 21, 200};
constexpr engine::Color4 kDiamondPrice{255, 153, 7};
constexpr int kGoldCost = 1;

// Names the movement whose first frame serves as the card's back. It is the same movement that
// flip plays for a card without the prize.
const char* faceDown(int awardType) {
    return awardType == AwardType::FREE ? "chengweixuan" : "jinweixuan";
}

engine::ui::TextLook priceLook(engine::Color4 colour) {
    return widgets::outlinedText(kPriceSize, colour);
}

}  // namespace

// --- one card ---------------------------------------------------------------------------------------------------

std::shared_ptr<SettlementCardView> SettlementCardView::create(int awardType, int slot,
                                                               base::Callback<void(SettlementCardView&)> handler) {
    auto card = std::make_shared<SettlementCardView>(awardType, slot);
    card->build(std::move(handler));
    return card;
}

void SettlementCardView::build(base::Callback<void(SettlementCardView&)> handler) {
    _onTap = std::move(handler);
    setContentSize(kSize);
    setAnchorPoint({0.5F, 0.5F});
    setTouchEnabled(true);
    // The name carries the row and the 1-based slot, such as card_free_1 or card_pay_4.
    setName(base::formatText(_awardType == AwardType::FREE ? "card_free_%d" : "card_pay_%d", _slot));
    _anim = framework::EffectManager::getInstance().createUIAnimate(kFlip);
    _anim->setPosition(kFlipAt);
    addChild(_anim);
    // The label does not exist yet, so makePicture skips its step of lifting the label; adding the
    // label afterwards puts it on top.
    makePicture();
    engine::ui::TextLook look;
    look.font = "body";
    look.size = 22;
    look.outline = engine::Color4(0x1b, 0x12, 0x20);
    look.outlineWidth = 2;
    look.hAlign = engine::text::HAlign::Center;
    _label = engine::ui::Label::create("", look);
    _label->setPosition(kLabelAt);
    addChild(_label);
    // The card's own mark decides whether a tap counts, not the widget's flag: a disabled widget is not drawn.
    onTap({*this, "card", [this] {
               if (_enabled && _onTap) _onTap(*this);
           }});
    // Comes last because reset touches the animation, the picture and the label, which must all
    // exist by now.
    reset();
}

void SettlementCardView::makePicture() {
    if (_picture) _picture->removeFromParent(false);
    _picture = widgets::ItemIcon::create();
    _picture->isShowIconOnly(true);
    _picture->setPosition(kPictureAt);
    _picture->setScale(kPictureScale);
    _picture->setVisible(false);
    addChild(_picture);
    // The line stays over the picture, as it was built.
    if (_label) {
        auto label = _label;
        label->removeFromParent(false);
        addChild(label);
    }
}

void SettlementCardView::reset() {
    stopAllActions();
    _item.reset();
    _prize = false;
    _enabled = false;
    _picture->setVisible(false);
    _label->setVisible(false);
    // The handler of an earlier flip is dropped before another movement is played, so it cannot
    // react to this one.
    _anim->getAnimation().setMovementHandler({});
    _anim->getAnimation().play(faceDown(_awardType));
    // Playing and then pausing at frame 0 holds the card still, face down.
    _anim->getAnimation().gotoAndPause(0);
}

// Stores the item at once but shows it only when the movement completes. From this moment item()
// and isPrize() mark the card as taken, which revealRow relies on when it looks for cards still
// free.
void SettlementCardView::flip(const std::shared_ptr<model::Item>& item, bool prize) {
    _item = item;
    _prize = prize;
    const bool free = _awardType == AwardType::FREE;
    // The row and the prize mark together choose one of four movements: a free prize plays
    // "chengxuan", a paid card without the prize plays "jinweixuan".
    const char* movement = free ? (prize ? "chengxuan" : "chengweixuan") : (prize ? "jinxuan" : "jinweixuan");
    auto& animation = _anim->getAnimation();
    animation.setMovementHandler({*this, "flip", [this](const engine::MovementEvent& event) {
                                      // Other movement events pass by; the first completion takes
                                      // the handler off and then shows the item.
                                      if (event.type != engine::MovementEventType::Complete) return;
                                      _anim->getAnimation().setMovementHandler({});
                                      showItem();
                                  }});
    // Played once, since showItem depends on the movement coming to its end.
    animation.play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void SettlementCardView::showItem() {
    // Without an item or its mode record the card stays turned, with the picture and the label
    // still hidden.
    if (!_item || !_item->mode) return;
    _picture->setBaseId(_item->mode->base_id);
    _picture->isShowIconOnly(true);
    _picture->setVisible(true);
    // The count follows the name directly: a name of "Sword" with a quantity of 3 reads "Swordx3".
    _label->setText(base::formatText("%sx%s", _item->mode->name, std::to_string(_item->quantity)));
    // A long name is drawn smaller, so that it stays inside its card's rim.
    const float width = _label->contentSize().width;
    // A label 190 wide is scaled by 152 / 190 = 0.8. The scale is set in both cases, so a short
    // name after a long one returns to full size.
    _label->setScale(width > kLabelWidth ? kLabelWidth / width : 1.0F);
    // A quality without a colour of its own is written in white.
    const auto colour = model::ItemHelper::getColorByQuality(_item->mode->quality).value_or(engine::Color3::white());
    _label->setTextColor(engine::Color4(colour));
    _label->setVisible(true);
}

bool SettlementCardView::isItemShown() const {
    return _picture->isVisible() && _label->isVisible();
}

// --- the card view ----------------------------------------------------------------------------------------------

std::shared_ptr<BattleSettlementCardView> BattleSettlementCardView::create(BattleSettlementView& host) {
    auto view = std::make_shared<BattleSettlementCardView>(host);
    view->build();
    return view;
}

void BattleSettlementCardView::build() {
    _initWidget(kLayout);
    _getWidget<engine::ui::Layout>("panel_title")->setVisible(false);
    _getWidget<engine::ui::Layout>("panel_star")->setVisible(false);
    _freePanel = _getWidget<engine::ui::Layout>("panel_lottery_free");
    _payPanel = _getWidget<engine::ui::Layout>("panel_lottery_pay");
    _confirm = _getWidget<engine::ui::Button>("button_confirm");
    _data = _getWidget<engine::ui::Button>("button_data");
    _confirm->onTap(this, &BattleSettlementCardView::onConfirm);
    _data->onTap(this, &BattleSettlementCardView::onData);
    // The arrays count from 0 and the slots from 1: _freeCards[0] is slot 1. The cards live as
    // long as the view and are reset, not rebuilt, at each opening.
    for (int i = 0; i < kCards; ++i) {
        _freeCards[i] =
            SettlementCardView::create(AwardType::FREE, i + 1, {this, &BattleSettlementCardView::onCardTap});
        _payCards[i] = SettlementCardView::create(AwardType::PAY, i + 1, {this, &BattleSettlementCardView::onCardTap});
        _freePanel->addChild(_freeCards[i]);
        _payPanel->addChild(_payCards[i]);
    }
    _spend = engine::ui::Label::create("Spend ", priceLook(kPriceText));
    _currency = engine::ui::ImageView::create("gold.png");
    _price = engine::ui::Label::create("0", priceLook(kGoldPrice));
    _toDraw = engine::ui::Label::create(" to draw", priceLook(kPriceText));
    _price->setName("label_price");
    for (const auto& part :
         std::initializer_list<std::shared_ptr<engine::ui::Widget>>{_spend, _currency, _price, _toDraw}) {
        // Anchored at the top left, so setPriceLine can lay the parts out by their left edges
        // along one top line.
        part->setAnchorPoint({0, 1});
        _payPanel->addChild(part);
    }
}

// Works on _result, so open must store the params first. The picture and the price are set before
// anything is placed, because each part's width decides where the next one starts.
void BattleSettlementCardView::setPriceLine() {
    // Any cost type other than gold is shown, and in onCardTap handled, as diamonds.
    const bool gold = _result.payCardCostType == kGoldCost;
    _currency->loadTexture(gold ? "gold.png" : "diamond.png");
    _price->setText(std::to_string(_result.payCardCostValue));
    _price->setTextColor(gold ? kGoldPrice : kDiamondPrice);
    // Left to right from x 0 with no gaps, hanging from 12 below the panel's top.
    const float top = _payPanel->contentSize().height - kPriceLineBelowTop;
    float x = 0;
    // Widths of 60, 30 and 40 for the first three parts put the picture at 60, the price at 90 and
    // the last text at 130.
    for (const auto& part :
         std::initializer_list<std::shared_ptr<engine::ui::Widget>>{_spend, _currency, _price, _toDraw}) {
        part->setPosition({x, top});
        x += part->contentSize().width;
    }
    // The currency picture stands in the middle of the text's line.
    _currency->setPosition(
        {_currency->position().x, top - (_spend->contentSize().height - _currency->contentSize().height) / 2});
}

// Brings all state back to the start before the deal, as the same view object serves one battle
// after another. A call while it is open is ignored, which keeps the reply handler from being
// registered twice.
void BattleSettlementCardView::open() {
    if (_isOpen) return;
    _isOpen = true;
    _result = paramsOr<model::BattleResultData>();
    if (parent() == nullptr) _host.addChild(shared(), kHostZ);
    framework::Notifier::getInstance().regist(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                              {this, &BattleSettlementCardView::onPayLotteryRsp});
    // Both buttons stay off until revealRow has shown the free row, so the player cannot leave
    // before the prize is drawn.
    _confirm->setEnabled(false);
    _data->setEnabled(false);
    setPriceLine();
    // The paid cards are dealt together with the free ones, but unseen: revealRow makes their
    // panel visible later.
    _payPanel->setVisible(false);
    _pending.clear();
    _freePosition = _payPosition = 0;
    _arrivals = 0;
    _dealt = false;
    for (auto* row : {&_freeCards, &_payCards}) {
        for (const auto& card : *row) {
            // Reset stops any running action first, so an old move cannot pull the card away from
            // the dealing point.
            card->reset();
            card->setPosition(kDealFrom);
        }
    }
    framework::TimerManager::getInstance().addTimer(kDealDelayMs, {this, &BattleSettlementCardView::deal});
}

void BattleSettlementCardView::deal() {
    using namespace engine::action;
    for (auto* row : {&_freeCards, &_payCards}) {
        for (const auto& card : *row) {
            // Slot 3 gives 98 + 212 * 2 = 522.
            const engine::Vec2 slot{kSlotX + kSlotStep * static_cast<float>(card->slot() - 1), kSlotY};
            // The action holds the view weakly: it does not keep the view alive, and a landing
            // after the view is gone does nothing.
            std::weak_ptr<BattleSettlementCardView> self = std::static_pointer_cast<BattleSettlementCardView>(shared());
            card->runAction(sequence({easeIn(moveTo(kDealSeconds, slot), 0.5), call([self] {
                                          if (auto view = self.lock()) view->cardArrived();
                                      })}));
        }
    }
    // The slide takes 150 ms, so this timer at 300 ms matters only if the landings have not been
    // counted by then. Whichever comes first finishes the deal.
    framework::TimerManager::getInstance().addTimer(kDealFallbackMs, {this, &BattleSettlementCardView::dealComplete});
}

void BattleSettlementCardView::cardArrived() {
    // The test is for equality, so landings after the fourth push the count past kCards and
    // trigger nothing more.
    if (++_arrivals == kCards) dealComplete();
}

void BattleSettlementCardView::dealComplete() {
    // Both the landings and the fallback timer lead here; the mark lets only the first through, so
    // the automatic pick is started once per deal.
    if (_dealt) return;
    _dealt = true;
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &BattleSettlementCardView::dealComplete});
    for (auto* row : {&_freeCards, &_payCards})
        for (const auto& card : *row)
            card->setCardEnabled(true);
    // The player's five seconds run from the end of the deal, not from the opening of the window.
    timers.addTimer(kAutoPickMs, {this, &BattleSettlementCardView::autoPick});
}

void BattleSettlementCardView::autoPick() {
    const int pick = framework::GameRandom::getInstance().generator().between(1, kCards);
    // The pick counts from 1 and the array from 0: a pick of 3 turns _freeCards[2]. It takes the
    // same path as a tap on that card.
    revealPrize(*_freeCards[pick - 1]);
}

// A free card is revealed at once, as its content is already in _result. A paid card first passes
// the checks below, then a purchase request, and turns only in onPayLotteryRsp.
void BattleSettlementCardView::onCardTap(SettlementCardView& card) {
    if (card.awardType() == AwardType::FREE) {
        revealPrize(card);
        return;
    }
    if (!_payPanel->isVisible()) return;
    // One paid card is bought at a time, and only while the paid row still has something to give: a tap while a
    // purchase waits for its reply, or once the row has been revealed (after its prize, or after a purchase from a
    // row that holds none), or on a row with no entries, would charge the player for nothing.
    if (!_pending.empty() || payRowSpent()) return;
    if (_result.payCardCostType == kGoldCost) {
        requestCard(card);
        return;
    }
    // Diamonds need two steps that gold does not: the cost check here, and the player's consent in
    // the message box.
    if (!framework::Alert::checkCostDiamond(_result.payCardCostValue)) return;
    // The box may be answered much later, so it holds the card weakly and does nothing if the card
    // is gone.
    std::weak_ptr<SettlementCardView> tapped = std::static_pointer_cast<SettlementCardView>(card.shared());
    framework::MsgBoxParams box;
    box.txt = base::formatText("Are you sure you want to spend %d diamonds to draw?", _result.payCardCostValue);
    box.okFunc = {*this, "buy", [this, tapped] {
                      if (auto chosen = tapped.lock()) requestCard(*chosen);
                  }};
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, std::move(box), false);
}

void BattleSettlementCardView::requestCard(SettlementCardView& card) {
    if (std::find(_pending.begin(), _pending.end(), &card) != _pending.end()) return;
    // Checked again here because the row may have changed while the message box was open.
    if (!_pending.empty() || payRowSpent()) return;
    // Queued before the request goes out, so that the reply finds its card. The plain pointer
    // stays valid because the card arrays own the cards for the view's whole life.
    _pending.push_back(&card);
    model::BattleManager::getInstance().reqLotteryPayCard();
}

void BattleSettlementCardView::onPayLotteryRsp(const int& ret) {
    // A reply with no card waiting for it is ignored.
    if (_pending.empty()) return;
    SettlementCardView* card = _pending.front();
    _pending.erase(_pending.begin());
    // A refused purchase frees the card: tapping it again asks again.
    if (ret != pb::msg_ret::success) return;
    revealPrize(*card);
    model::BattleManager::getInstance().reqAddAwardToBackpack(AwardType::PAY);
}

bool BattleSettlementCardView::payRowSpent() const {
    // An empty list counts as spent from the start, since 0 >= 0.
    return _payPosition >= _result.payAwardList.size();
}

// Hands out pointers to the view's own members, so a write through position changes _freePosition
// or _payPosition itself.
BattleSettlementCardView::Row BattleSettlementCardView::rowOf(int awardType) {
    if (awardType == AwardType::FREE) return {&_result.freeAwardList, &_freePosition, &_freeCards};
    return {&_result.payAwardList, &_payPosition, &_payCards};
}

void BattleSettlementCardView::revealPrize(SettlementCardView& card) {
    // Any reveal cancels the automatic pick, so a tap in time prevents a second, random one.
    framework::TimerManager::getInstance().removeTimer({this, &BattleSettlementCardView::autoPick});
    const bool free = card.awardType() == AwardType::FREE;
    const Row row = rowOf(card.awardType());
    // A row already played has its position at the end, so a tap on another card of it during the
    // pause before the reveal stops here.
    if (row.entries->empty() || *row.position >= row.entries->size()) return;
    const auto prize =
        std::find_if(row.entries->begin() + static_cast<std::ptrdiff_t>(*row.position), row.entries->end(),
                     [](const model::BattleAwardCardData& e) { return e.isAward == CardAward::AWARD; });
    if (prize != row.entries->end()) {
        card.flip(prize->itemData, true);
        card.setCardEnabled(false);
        model::BattleManager::getInstance().reqAddAwardToBackpack(AwardType::FREE);
    }
    // Without a prize in the row there is nothing to win, yet the row is still shown and, for the free row, the
    // player can go on: otherwise the window would wait for ever.
    *row.position = row.entries->size();
    // Each row has its own callback, so that close can remove either timer by its method.
    framework::TimerManager::getInstance().addTimer(
        kRevealMs, free ? base::Callback<void()>{this, &BattleSettlementCardView::revealFreeRow}
                        : base::Callback<void()>{this, &BattleSettlementCardView::revealPayRow});
}

void BattleSettlementCardView::revealFreeRow() {
    revealRow(true);
}

void BattleSettlementCardView::revealPayRow() {
    revealRow(false);
}

// Deals the SHOW entries out in list order, each to the first card that has neither an item nor
// the prize mark. If the prize was drawn on slot 2, three entries go to slots 1, 3 and 4. Entries
// beyond the number of free cards are dropped.
void BattleSettlementCardView::revealRow(bool free) {
    const Row row = rowOf(free ? AwardType::FREE : AwardType::PAY);
    for (const auto& entry : *row.entries) {
        if (entry.isAward != CardAward::SHOW) continue;
        for (const auto& card : *row.cards) {
            if (card->item() || card->isPrize()) continue;
            card->flip(entry.itemData, false);
            card->setCardEnabled(false);
            break;
        }
    }
    // The rest belongs to the free row: its reveal brings up the paid row and lets the player
    // leave, even when nothing is bought.
    if (!free) return;
    _payPanel->setVisible(true);
    _confirm->setEnabled(true);
    _data->setEnabled(true);
}

void BattleSettlementCardView::onConfirm() {
    model::BattleManager::getInstance().reqBattleEnd();
}

void BattleSettlementCardView::onData() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
}

// Undoes what open and the later steps set going. Each removal names the same object and method as
// its registration, so a timer added to this class needs its own line here.
void BattleSettlementCardView::close() {
    if (!_isOpen) return;
    _isOpen = false;
    framework::Notifier::getInstance().remove(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                              {this, &BattleSettlementCardView::onPayLotteryRsp});
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &BattleSettlementCardView::deal});
    timers.removeTimer({this, &BattleSettlementCardView::revealFreeRow});
    timers.removeTimer({this, &BattleSettlementCardView::revealPayRow});
    timers.removeTimer({this, &BattleSettlementCardView::dealComplete});
    timers.removeTimer({this, &BattleSettlementCardView::autoPick});
    // A closed window keeps no reward's picture, so that the sheet of the items can go with the purge; the next
    // deal shows each card's own again.
    for (auto* row : {&_freeCards, &_payCards}) {
        for (const auto& card : *row) {
            // Stops a card still sliding in, so its landing callback does not run on a closed
            // window.
            card->stopAllActions();
            card->makePicture();
        }
    }
    // Leaves the host, which is why open checks for a missing parent and adds the view again.
    removeFromParent(false);
}

}  // namespace screens
