/*
 * Plays the details page of a settlement as a timed sequence. The opening fills in the totals,
 * buildRows makes the hero and item rows after a delay, and two repeating timers then bring out
 * one icon per tick. When both rows have run out, timelineEnd either enables the confirm button or
 * hands over to the card view through the host. The pools own the icons, while the used and shown
 * counters tell how many are placed and how many have appeared, so pools and counters must change
 * together.
 */
#include "screens/battle/result/BattleSettlementNormalView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "widgets/HeroIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/OutlinedText.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace screens {

namespace {

constexpr int kBattleSettlementNormalViewHostZ = 1;
constexpr float kIconScale = 0.8F;
constexpr float kIconFromScale = 0.1F;
constexpr double kIconPopSeconds = 0.05;
constexpr engine::Vec2 kIconAt{0, 90};
constexpr engine::Vec2 kBarAt{-51, 30};
constexpr engine::Vec2 kExpAt{0, 8};
constexpr float kTroughPad = 4;
constexpr float kTroughWidth = 106;
constexpr float kTroughHeight = 20;
// Heroes stand at x 78, 198, 318 and so on; items, with their smaller step, at 78, 178, 278.
constexpr float kHeroX = 78, kHeroStep = 120, kHeroY = 15;
constexpr float kItemX = 78, kItemStep = 100, kItemY = 65;
constexpr engine::Size kItemTouch{100, 100};

}  // namespace

std::shared_ptr<SettlementHeroIcon> SettlementHeroIcon::create() {
    auto icon = std::make_shared<SettlementHeroIcon>();
    icon->build();
    return icon;
}

void SettlementHeroIcon::build() {
    setContentSize({110, 150});
    _icon = widgets::HeroIcon::create();
    _icon->setPosition(kIconAt);
    _icon->setScale(kIconScale);
    addChild(_icon);
    // The trough that the bar grows in.
    _barFrame = engine::ui::ImageView::create();
    _barFrame->loadTexture("bar_frame.png", engine::Insets{8, 6, 8, 6});
    _barFrame->setContentSize({kTroughWidth, kTroughHeight});
    _barFrame->setAnchorPoint({0, 0.5F});
    // The trough starts 4 to the left of the bar, at -55, and with its width of 106 ends at 51.
    _barFrame->setPosition({kBarAt.x - kTroughPad, kBarAt.y});
    addChild(_barFrame);
    _bar = engine::ui::ImageView::create("progress_bar_1.png");
    // Anchored at its left end, so that scaling in x makes the bar grow to the right only.
    _bar->setAnchorPoint({0, 0.5F});
    _bar->setPosition(kBarAt);
    addChild(_bar);
    auto look = widgets::outlinedText(20, engine::Color4(229, 195, 48), "MSYH");
    look.hAlign = engine::text::HAlign::Center;
    _exp = engine::ui::Label::create("", look);
    _exp->setPosition(kExpAt);
    addChild(_exp);
}

// Gives the filled share of the bar, from 0 to 1, against the experience listed for the hero's
// next level. With 200 needed, 50 held and 30 gained it is 80 / 200 = 0.4.
double SettlementHeroIcon::fillOf(int heroBaseId, int heroExp) {
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(heroBaseId);
    // A hero that the manager does not know gets an empty bar.
    if (hero == nullptr) return 0;
    const int need = heroes.getLevExp(hero->cur_lev + 1);
    const int sum = hero->exp + heroExp;
    // Testing need first also keeps the division below from meeting a zero. A sum that reaches the
    // need gives a full bar, never more.
    if (need <= 0 || sum >= need) return 1;
    return static_cast<double>(std::max(sum, 0)) / need;
}

void SettlementHeroIcon::setData(int heroBaseId, int heroExp) {
    _icon->setHeroId(heroBaseId);
    _exp->setText(base::formatText("EXP+%d", heroExp));
    // Only worked out and kept here; the bar stays at zero width until pop lets it grow.
    _fill = fillOf(heroBaseId, heroExp);
    _bar->stopAllActions();
    _bar->setScale(0, 1);
}

// Expects setData to have run, since the bar grows to the _fill stored there. The icon springs
// from 0.1 to its normal 0.8 while the bar starts again from nothing.
void SettlementHeroIcon::pop() {
    using namespace engine::action;
    setVisible(true);
    _icon->stopAllActions();
    _icon->setScale(kIconFromScale);
    _icon->runAction(scaleTo(kIconPopSeconds, kIconScale));
    _bar->setScale(0, 1);
    _bar->runAction(scaleTo(kBarSeconds, static_cast<float>(kBarScale * _fill), 1));
}

std::shared_ptr<BattleSettlementNormalView> BattleSettlementNormalView::create(BattleSettlementView& host) {
    auto view = std::make_shared<BattleSettlementNormalView>(host);
    view->build();
    return view;
}

void BattleSettlementNormalView::build() {
    _initWidget(kLayout);
    _getWidget<engine::ui::Layout>("panel_title")->setVisible(false);
    _getWidget<engine::ui::Layout>("panel_star")->setVisible(false);
    _level = _getWidget<engine::ui::Label>("label_team_level");
    _teamExp = _getWidget<engine::ui::Label>("label_team_exp");
    _gold = _getWidget<engine::ui::Label>("label_gold");
    _heroPanel = _getWidget<engine::ui::Layout>("panel_hero_icon");
    _itemPanel = _getWidget<engine::ui::Layout>("panel_item_icon");
    _confirm = _getWidget<engine::ui::Button>("button_confirm");
    _data = _getWidget<engine::ui::Button>("button_data");
    _confirm->onTap(this, &BattleSettlementNormalView::onConfirm);
    _data->onTap(this, &BattleSettlementNormalView::onData);
}

std::vector<std::shared_ptr<SettlementHeroIcon>> BattleSettlementNormalView::shownHeroes() const {
    // The pool may hold more icons than are in use, so only its first _heroesUsed entries are
    // given out.
    return {_heroPool.begin(), _heroPool.begin() + static_cast<std::ptrdiff_t>(_heroesUsed)};
}

std::vector<std::shared_ptr<widgets::ItemIcon>> BattleSettlementNormalView::shownItems() const {
    return {_itemPool.begin(), _itemPool.begin() + static_cast<std::ptrdiff_t>(_itemsUsed)};
}

void BattleSettlementNormalView::open() {
    if (_isOpen) return;
    _isOpen = true;
    _result = paramsOr<model::BattleResultData>();
    if (parent() == nullptr) _host.addChild(shared(), kBattleSettlementNormalViewHostZ);
    const bool normal = _result.settlementType == model::BattleSettlementType::NORMAL;
    _level->setText(base::formatText("Lv.%d", model::CharacterManager::getInstance().getTeamData().getLev()));
    _teamExp->setText(base::formatText("+%d", _result.exp));
    _gold->setText(base::formatText("+%d", _result.gold));
    // Confirm stays off until timelineEnd. The data button works at once in a NORMAL settlement
    // and stays off in the others, whose item row is hidden as well.
    _confirm->setEnabled(false);
    _data->setEnabled(normal);
    _itemPanel->setVisible(normal);
    // The counters still say which icons are placed, so the icons must be detached before the
    // counters go back to zero.
    for (std::size_t i = 0; i < _heroesUsed; ++i)
        _heroPool[i]->removeFromParent(false);
    for (std::size_t i = 0; i < _itemsUsed; ++i)
        _itemPool[i]->removeFromParent(false);
    _heroesUsed = _itemsUsed = _heroesShown = _itemsShown = 0;
    _heroesDone = _itemsDone = false;
    framework::TimerManager::getInstance().addTimer(kStartMs, {this, &BattleSettlementNormalView::buildRows});
}

// Fills the rows from the front of each pool and makes a new icon only when the pool is used up.
// The icons are placed hidden or disabled, and the two timers started at the end bring them out.
void BattleSettlementNormalView::buildRows() {
    auto& battles = model::BattleManager::getInstance();
    // Without start data the line-up of the Normal team is shown.
    const auto teamType = battles.getStartData() ? battles.getStartData()->teamType : model::TeamType::Normal;
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(teamType)) {
        // An empty position leaves no gap, because places follow _heroesUsed: ids 11, 0 and 12 put
        // two heroes at x 78 and 198.
        if (heroId <= 0) continue;
        if (_heroesUsed == _heroPool.size()) _heroPool.push_back(SettlementHeroIcon::create());
        auto& card = _heroPool[_heroesUsed];
        card->setData(heroId, _result.heroExp);
        card->setVisible(false);
        card->setPosition({kHeroX + kHeroStep * static_cast<float>(_heroesUsed), kHeroY});
        _heroPanel->addChild(card);
        ++_heroesUsed;
    }
    for (const auto& item : _result.itemList) {
        // Entries without an item or its mode record are passed over in the same way, and the next
        // item takes the place.
        if (!item || !item->mode) continue;
        if (_itemsUsed == _itemPool.size()) {
            auto icon = widgets::ItemIcon::create();
            icon->getClickImg()->setContentSize(kItemTouch);
            icon->setTouchEvent({this, &BattleSettlementNormalView::onItemTouch});
            _itemPool.push_back(std::move(icon));
        }
        auto& icon = _itemPool[_itemsUsed];
        icon->setBaseId(item->mode->base_id);
        icon->setItemNum(item->quantity);
        // The tag carries the item's base id to onItemTouch, which has only the touched widget to
        // go by.
        icon->getClickImg()->setTag(item->mode->base_id);
        icon->setEnabled(false);
        icon->setPosition({kItemX + kItemStep * static_cast<float>(_itemsUsed), kItemY});
        _itemPanel->addChild(icon);
        ++_itemsUsed;
    }
    auto& timers = framework::TimerManager::getInstance();
    // Both timers repeat until their tick finds its row finished and removes itself. An empty row
    // needs no special case: its first tick ends it.
    timers.addTimer(kTickMs, {this, &BattleSettlementNormalView::heroTick}, true);
    timers.addTimer(kTickMs, {this, &BattleSettlementNormalView::itemTick}, true);
}

// Shows one hero per tick and uses one further tick to finish: three heroes take four ticks.
void BattleSettlementNormalView::heroTick() {
    if (_heroesShown < _heroesUsed) {
        _heroPool[_heroesShown++]->pop();
        return;
    }
    _heroesDone = true;
    framework::TimerManager::getInstance().removeTimer({this, &BattleSettlementNormalView::heroTick});
    checkDone();
}

void BattleSettlementNormalView::itemTick() {
    if (_itemsShown < _itemsUsed) {
        _itemPool[_itemsShown++]->setEnabled(true);
        return;
    }
    _itemsDone = true;
    framework::TimerManager::getInstance().removeTimer({this, &BattleSettlementNormalView::itemTick});
    checkDone();
}

// Each tick method calls this once, when its row ends. The first call finds the other row
// unfinished and does nothing, so the last timer is started once, whichever row is longer.
void BattleSettlementNormalView::checkDone() {
    if (_heroesDone && _itemsDone)
        framework::TimerManager::getInstance().addTimer(kDoneMs, {this, &BattleSettlementNormalView::timelineEnd});
}

void BattleSettlementNormalView::timelineEnd() {
    // The card view is opened only when there are free entries to draw. With an empty free row it
    // would never enable its own confirm button, so the player confirms here instead.
    if (_result.settlementType == model::BattleSettlementType::NORMAL || _result.freeAwardList.empty()) {
        _confirm->setEnabled(true);
        return;
    }
    _host.showCardView();
}

void BattleSettlementNormalView::onItemTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    // The item's panel is shown only while the finger is down, and a cancelled touch hides it just
    // as a lifted one does.
    if (type == engine::ui::TouchEventType::Began) {
        widgets::ItemInfoPanel::show(sender.tag(), sender.convertToWorldSpace({0, 0}));
    } else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled) {
        widgets::ItemInfoPanel::hide();
    }
}

void BattleSettlementNormalView::onConfirm() {
    model::BattleManager::getInstance().reqBattleEnd();
}

void BattleSettlementNormalView::onData() {
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_OPEN_STATISTIC_VIEW);
}

void BattleSettlementNormalView::close() {
    if (!_isOpen) return;
    _isOpen = false;
    // Every timer of the sequence is removed, whichever step it had reached, so no tick runs on
    // the emptied pools.
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &BattleSettlementNormalView::buildRows});
    timers.removeTimer({this, &BattleSettlementNormalView::heroTick});
    timers.removeTimer({this, &BattleSettlementNormalView::itemTick});
    timers.removeTimer({this, &BattleSettlementNormalView::timelineEnd});
    // The rows are made again at the next opening: the closed window keeps no hero's or item's picture, whose
    // sheets can then go with the purge.
    for (const auto& hero : _heroPool)
        hero->removeFromParent(false);
    for (const auto& item : _itemPool)
        item->removeFromParent(false);
    _heroPool.clear();
    _itemPool.clear();
    // Zeroed along with the pools: a count left above zero would make shownHeroes or shownItems
    // reach past the end of an empty pool.
    _heroesUsed = _itemsUsed = _heroesShown = _itemsShown = 0;
    removeFromParent(false);
}

}  // namespace screens
