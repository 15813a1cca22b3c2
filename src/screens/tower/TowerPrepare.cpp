/*
 * Presents one tower floor before its battle: texts, stars, monsters, drops and the cooldown, with
 * buttons to start or to change the formation. open stores the floor id, and the later methods
 * look the floor's record up again by that id instead of holding a pointer. While a cooldown runs,
 * a one-second timer refreshes the countdown label; it stops when the time is up or the window
 * closes. The start button either requests the battle or, with no hero placed, opens the team
 * window.
 */
#include "screens/tower/TowerPrepare.h"

#include <cstddef>
#include <string>

#include "base/Format.h"
#include "common/tables/Cells.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/HelperTime.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/tower/TowerCfg.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "screens/tower/TowerScene.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"
#include "widgets/tips/ItemInfoPanel.h"
#include "widgets/tips/MonsterInfoPanel.h"

namespace screens {

namespace {

constexpr char kTowerPerpareLayout[] = "tower/dialog/TowerPerpare.ExportJson";
constexpr std::size_t kTowerMonsterShown = 6;
constexpr std::size_t kTowerMonstersARow = 3;
constexpr float kTowerIconGap = 110;
constexpr float kTowerIconScale = 0.9F;
constexpr int kTowerTickMs = 1000;

// Visibility and touch are switched together, so a hidden button takes no taps.
void showButton(const std::shared_ptr<engine::ui::Button>& button, bool shown) {
    button->setVisible(shown);
    button->setTouchEnabled(shown);
}

// A place may be listed with hero id 0, which counts as empty, so the ids are checked and not just
// the size of the list.
bool formationHasHero() {
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal))
        if (heroId > 0) return true;
    return false;
}

}  // namespace

std::shared_ptr<framework::WindowBase> TowerPerpare::create() {
    return std::make_shared<TowerPerpare>();
}

void TowerPerpare::init() {
    _layout = engine::ui::loadLayout(kTowerPerpareLayout);
    createUiLayer().addWidget(_layout);
    _title = _layout->get<engine::ui::Label>("lab_title");
    _intro = _layout->get<engine::ui::Label>("lab_intro");
    _energy = _layout->get<engine::ui::Label>("lab_energy");
    _first = _layout->get<engine::ui::Label>("lab_first");
    _lowest = _layout->get<engine::ui::Label>("lab_lowest");
    _time = _layout->get<engine::ui::Label>("lab_time");
    _start = _layout->get<engine::ui::Button>("btn_start");
    _formation = _layout->get<engine::ui::Button>("btn_formation");
    _cleared = _layout->get<engine::ui::ImageView>("img_cleared");
    // The layout numbers its stars from 1: index 0 holds img_star1 and index 2 holds img_star3.
    for (int i = 0; i < 3; ++i)
        _stars[static_cast<std::size_t>(i)] =
            _layout->get<engine::ui::ImageView>(base::formatText("img_star%d", i + 1));
    _monsterRow = _layout->get<engine::ui::Widget>("panel_monster");
    _dropRow = _layout->get<engine::ui::Widget>("panel_drop");
    _start->onTap(this, &TowerPerpare::onStart);
    _formation->onTap(this, &TowerPerpare::onFormation);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [] {
                                                              framework::WindowCtrl::getInstance().close(
                                                                  CmdName::Tower_Scene_Perpare);
                                                          }});
}

void TowerPerpare::open() {
    // Kept for the timer and the buttons, which run after the parameters were read here.
    _floor = paramsOr<model::TowerPerpareParams>().id;
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(_floor);
    // Old icons go before the record is checked, so an unknown floor does not show those of the
    // floor opened before.
    for (const auto& icon : _monsters)
        icon->removeFromParent();
    _monsters.clear();
    for (const auto& icon : _drops)
        icon->removeFromParent();
    _drops.clear();
    if (!tier) return;
    _title->setText(
        base::formatText("Inferno Tower (%s):  Floor %d", towerDiffName(tier->dungeonType).c_str(), tier->id));
    _intro->setText(tier->introduction);
    _energy->setText(std::to_string(tier->lossPhysical));
    // A missing pass and a pass with an empty name both read as not cleared.
    const auto nameOf = [](const std::optional<model::TowerPassVo>& pass) {
        return pass && !pass->name.empty() ? pass->name : std::string("Not cleared");
    };
    _first->setText(nameOf(tier->firstPass));
    _lowest->setText(nameOf(tier->lowestPass));
    // With a star number of 2, indices 0 and 1 light up and index 2 stays dark.
    for (int i = 0; i < 3; ++i)
        _stars[static_cast<std::size_t>(i)]->loadTexture(i < tier->dungeonStarNum ? "tower_star_on.png"
                                                                                  : "tower_star_off.png");

    // Monsters: the first six, three a row, the first row on top.
    const float rowHeight = _monsterRow->contentSize().height;
    for (std::size_t k = 0; k < tier->monsterTbl.size() && k < kTowerMonsterShown; ++k) {
        const int monsterId = common::tables::toNumber(tier->monsterTbl[k]).value_or(0);
        // A piece that is no number becomes 0 and is skipped, but k still advances, so its place
        // in the grid stays empty.
        if (monsterId <= 0) continue;
        auto icon = widgets::MonsterIcon::create();
        icon->setMonsterId(monsterId);
        icon->setScale(kTowerIconScale);
        const float column = static_cast<float>(k % kTowerMonstersARow);
        // The two rows sit on the middles of the upper and lower halves: a panel 200 high puts
        // them at 150 and 50. Entry 4 falls in column 1 of the lower row.
        const float line = k < kTowerMonstersARow ? 0.75F : 0.25F;
        icon->setPosition(widgets::ItemIcon::half_width + kTowerIconGap * column, rowHeight * line);
        // The tag carries the monster id to onMonsterTouch, which reads it from the touched
        // widget.
        icon->icon_img->setTag(monsterId);
        icon->setClickEvent({this, &TowerPerpare::onMonsterTouch});
        _monsterRow->addChildWidget(icon);
        _monsters.push_back(icon);
    }
    // Drops: one row.
    float x = widgets::ItemIcon::half_width;
    for (const auto& piece : tier->dropTbl) {
        const int baseId = common::tables::toNumber(piece).value_or(0);
        // Unlike the monsters, a skipped drop leaves no gap, because x moves on only after an icon
        // is placed.
        if (baseId <= 0) continue;
        auto icon = widgets::ItemIcon::create();
        icon->setBaseId(baseId);
        icon->setScale(kTowerIconScale);
        icon->setPosition(x, _dropRow->contentSize().height / 2);
        icon->getClickImg()->setTag(baseId);
        icon->setTouchEvent({this, &TowerPerpare::onItemTouch});
        _dropRow->addChildWidget(icon);
        _drops.push_back(icon);
        x += kTowerIconGap;
    }

    // Tested before isPass, so a passed floor with a cooldown time still keeps its buttons. If
    // that cooldown is already over, the first countdown step hides the time label again.
    if (tier->lastTime > 0) {
        // A floor with a cooldown time offers its battle again; the cleared mark stays off then.
        _cleared->setVisible(false);
        _time->setVisible(true);
        showButton(_start, true);
        showButton(_formation, true);
    } else if (tier->isPass == 1) {
        showButton(_start, false);
        showButton(_formation, false);
        _cleared->setVisible(true);
        _time->setVisible(false);
    } else {
        showButton(_start, true);
        showButton(_formation, true);
        _cleared->setVisible(false);
        _time->setVisible(false);
    }
    // Has to follow the branches above, because its immediate first step may hide the time label
    // they have just shown.
    startSchedule();
    addOpenAnim();
}

void TowerPerpare::close() {
    clearSchedule();
    // The tip panels are reached through static calls and hide on the end of a touch. Hiding them
    // here covers a window that closes while an icon is still pressed.
    widgets::ItemInfoPanel::hide();
    widgets::MonsterInfoPanel::hide();
}

std::int64_t TowerPerpare::remainingCooldown() const {
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(_floor);
    if (!tier || tier->lastTime <= 0) return 0;
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    // Seconds left, counted in server time: 600 seconds after lastTime the result is
    // CooldownSeconds less 600. It goes negative once the cooldown is over, so callers compare
    // with zero.
    return model::TowerCfg::CooldownSeconds - (now - tier->lastTime);
}

void TowerPerpare::startSchedule() {
    // Reopening without a close in between would otherwise add a second timer.
    clearSchedule();
    _scheduled = true;
    framework::TimerManager::getInstance().addTimer(kTowerTickMs, {this, &TowerPerpare::progressSchedule}, true);
    // Runs one step at once, so the label is right without waiting a second. The timer is added
    // first, so this step can remove it when no cooldown is left.
    progressSchedule();
}

void TowerPerpare::clearSchedule() {
    _scheduled = false;
    // The timer is identified by its object and method, so this pair must match the one given to
    // addTimer.
    framework::TimerManager::getInstance().removeTimer({this, &TowerPerpare::progressSchedule});
}

void TowerPerpare::progressSchedule() {
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(_floor);
    // The record is read on each tick, so a floor whose cooldown time is reset meanwhile also ends
    // the countdown.
    if (!tier || tier->lastTime <= 0) {
        _time->setVisible(false);
        clearSchedule();
        return;
    }
    const auto remaining = remainingCooldown();
    if (remaining <= 0) {
        _time->setVisible(false);
        clearSchedule();
        return;
    }
    _time->setText(framework::Helper::sec2TimeStr(remaining));
}

void TowerPerpare::onStart() {
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(_floor);
    if (!tier) return;
    // The button stays active during the cooldown, and a tap is answered with this message instead
    // of a battle request.
    if (tier->lastTime > 0 && remainingCooldown() > 0) {
        framework::Alert::show("Continue the challenge after the cooldown period");
        return;
    }
    // With no hero in the normal formation, the team window opens for this floor's dungeon instead
    // of a battle starting. This window is not closed here, whereas onFormation closes it.
    if (!formationHasHero()) {
        model::TeamViewParams params;
        params.subId = 1;
        params.id = tier->dungeonId;
        framework::WindowCtrl::getInstance().open(CmdName::Team_View, params);
        return;
    }
    model::BattleManager::getInstance().reqBattleStart(tier->dungeonId, 1, model::TeamType::Normal);
}

void TowerPerpare::onFormation() {
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(_floor);
    if (!tier) return;
    model::TeamViewParams params;
    params.btnOkTitle = "Challenge";
    params.subId = 1;
    params.id = tier->dungeonId;
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(CmdName::Team_View, params);
    windows.close(CmdName::Tower_Scene_Perpare);
}

// The tip lasts as long as the press. Cancelled is handled like Ended, otherwise a touch that is
// broken off would leave the tip on screen.
void TowerPerpare::onItemTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::ItemInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::ItemInfoPanel::hide();
}

void TowerPerpare::onMonsterTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Began)
        widgets::MonsterInfoPanel::show(widget.tag());
    else if (type == engine::ui::TouchEventType::Ended || type == engine::ui::TouchEventType::Cancelled)
        widgets::MonsterInfoPanel::hide();
}

}  // namespace screens
