/*
 * Runs the window of one resource dungeon: who holds it, which guards stand there, what it yields
 * and what the player may do. open subscribes to the events and requests the data; the answer
 * reaches onDungeonData, which redraws the window for an unheld, enemy or own dungeon. For an own
 * dungeon it also starts tick, which counts time and yield forward locally each second from the
 * delivered values. The buttons send requests or open other windows, and results come back through
 * the events. close ends the subscriptions and the timer, so neither reaches a closed window.
 */
#include "screens/rescontend/ResContendDescView.h"

#include <ctime>
#include <string>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/TouchPriority.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/battle/MonsterManager.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideStepReport.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "widgets/help/HelpKeys.h"

namespace screens {

namespace {

namespace S = model::ResContendEnum::STATUS;
using framework::Notifier;

constexpr char kDescLayout[] = "ui/res_contend/res_contend_desc.json";
constexpr char kResContendSheet[] = "ui/res_contend/res_contend_ui.plist";
constexpr float kIconScale = 0.8F;
constexpr float kIconLeft = 92;
constexpr float kIconGap = 109;
// tick counts one second per call and adds one second's yield, so this interval cannot change
// without changing tick as well.
constexpr int kTickMs = 1000;
constexpr int kMostHeld = 172800;  // two days
constexpr int kGuideOpenStep = 11002;
constexpr int kGuideFightStep = 11005;
constexpr float kPulseSeconds = 0.6F;
constexpr float kDotInset = 8;
constexpr engine::Color4 kGuardianColour{255, 153, 0};
constexpr engine::Color4 kEnemyColour{6, 255, 0};
constexpr engine::Color4 kEmptyColour{255, 240, 0};
constexpr engine::Color4 kOursColour{0, 132, 255};

// Sets sight and touch together, so a hidden panel or button does not catch touches meant for what
// lies there.
void show(const std::shared_ptr<engine::ui::Widget>& widget, bool shown) {
    widget->setVisible(shown);
    widget->setTouchEnabled(shown);
}

// The remaining seconds as a time of day in universal time: 900 reads 00:15.
std::string fullText(int remain) {
    // Zero is answered separately, as it would otherwise be formatted as 00:00. Seconds are
    // dropped from the rest: 3725 reads 01:02.
    if (remain == 0) return "Resource is full";
    const std::time_t seconds = remain;
    std::tm parts{};
    // The local-time counterpart would add the zone's offset to the duration: in a zone eight
    // hours ahead, 900 would read 08:15.
    gmtime_r(&seconds, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%H:%M later will be full", &parts);
    return text;
}

}  // namespace

std::shared_ptr<framework::WindowBase> ResContendDescView::create() {
    return std::make_shared<ResContendDescView>();
}

// Finds the layout's widgets and adds the six guard icons, the red dot and the three animations.
// Nothing here depends on a dungeon; those values come with open and onDungeonData.
void ResContendDescView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kResContendSheet);
    framework::ComResMgr::getInstance().loadOtherRes();
    _initWidget(kDescLayout);
    _desc = _getWidget<engine::ui::Label>("label_desc");
    _level = _getWidget<engine::ui::Label>("label_level");
    _speed = _getWidget<engine::ui::Label>("label_p_speed");
    _guard = _getWidget<engine::ui::Label>("label_guard");
    _guardLevel = _getWidget<engine::ui::Label>("label_guard_level");
    _guardName = _getWidget<engine::ui::Label>("label_guard_name");
    _plunder = _getWidget<engine::ui::Label>("label_num_asset");
    _heldTime = _getWidget<engine::ui::Label>("label_defense_time");
    _gathered = _getWidget<engine::ui::Label>("label_gather_asset");
    _fullCd = _getWidget<engine::ui::Label>("label_full_cd");
    _asset = _getWidget<engine::ui::ImageView>("image_asset");
    _asset1 = _getWidget<engine::ui::ImageView>("image_asset_1");
    _asset2 = _getWidget<engine::ui::ImageView>("image_asset_2");
    _treasure = _getWidget<engine::ui::ImageView>("image_asset_large");
    _panelContend = _getWidget<engine::ui::Widget>("panel_contend");
    _panelOur = _getWidget<engine::ui::Widget>("panel_our");
    _panelTreasure = _getWidget<engine::ui::Widget>("panel_asset_large");
    _guardInfo = _getWidget<engine::ui::Widget>("image_guard_info");
    _rule = _getWidget<engine::ui::Button>("button_rule");
    _record = _getWidget<engine::ui::Button>("button_record");
    _change = _getWidget<engine::ui::Button>("button_change");
    _set = _getWidget<engine::ui::Button>("button_set");
    _attack = _getWidget<engine::ui::Button>("button_attack");
    _dispatch = _getWidget<engine::ui::Button>("button_dispatch");
    show(_panelContend, false);
    show(_dispatch, false);

    // The guards stand in one row across the middle of their well.
    const float iconY = _guardInfo->contentSize().height / 2;
    for (int i = 1; i <= 6; ++i) {
        auto icon = ResContendGuardIcon::create();
        icon->setScale(kIconScale);
        // Position 1 stands at the right and 6 at the left: i = 1 gives x 92 + 5 * 109 = 637, and
        // i = 6 gives 92. The icon of position i is kept at index i - 1, which the drawing code
        // below relies on.
        icon->setPosition(kIconLeft + static_cast<float>(6 - i) * kIconGap, iconY);
        _guardInfo->addChildWidget(icon);
        _icons[static_cast<std::size_t>(i - 1)] = icon;
    }
    _redDot = engine::ui::ImageView::create("tips_point.png");
    // On the button's top right corner, where every red dot of the game stands.
    _redDot->setPosition(_record->contentSize().width - kDotInset, _record->contentSize().height - kDotInset);
    _redDot->setVisible(false);
    _record->addChildWidget(_redDot);

    auto& effects = framework::EffectManager::getInstance();
    _readyAnim = effects.createUIAnimate("baozangkelingqu");
    _gatheredAnim = effects.createUIAnimate("shouquchenggong");
    _heldAnim = effects.createUIAnimate("beizhanling");
    const auto centre = _treasure->position();
    // These two belong to the panel and not to the chest picture, since tick hides the picture
    // while the ready animation plays and a child would vanish with it.
    for (const auto& anim : {_readyAnim, _gatheredAnim}) {
        anim->setPosition(centre);
        anim->setVisible(false);
        _panelTreasure->addChild(anim, 5);
    }
    _heldAnim->setPosition(30, 10);
    _heldAnim->setVisible(false);
    // The held animation is a child of the chest picture, so it shows only while the picture does.
    _treasure->addChild(_heldAnim, 5);

    _treasure->onTap(this, &ResContendDescView::onTreasure);
    _set->onTap(this, &ResContendDescView::onSet);
    _rule->onTap(this, &ResContendDescView::onRule);
    _record->onTap(this, &ResContendDescView::onRecord);
    _attack->onTap(this, &ResContendDescView::onAttack);
    _change->onTap(this, &ResContendDescView::onChange);
    _dispatch->onTap(this, &ResContendDescView::onDispatch);
    _guide.answer("resdungeon_btnfight", _attack);
}

// Adding and removing sit side by side because each removal names the same event and method as its
// registration. An event added to one branch needs its line in the other.
void ResContendDescView::registerEvents(bool on) {
    auto& bus = Notifier::getInstance();
    using D = model::ResDungeonData;
    if (on) {
        bus.regist(CmdName::RES_CT_RSP_DUNGEON_DATA, Notifier::Stays<D>{this, &ResContendDescView::onDungeonData});
        bus.regist(CmdName::RES_CT_UPDATE_PUTON_GUARD, Notifier::Stays<int>{this, &ResContendDescView::onPutOnGuard});
        bus.regist(CmdName::RES_CT_UPDATE_GATHER, Notifier::Stays<void>{this, &ResContendDescView::onGathered});
        bus.regist(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendDescView::onGreen});
        bus.regist(CmdName::BATTLE_RSP_END, Notifier::Stays<void>{this, &ResContendDescView::onBattleEnd});
    } else {
        bus.remove(CmdName::RES_CT_RSP_DUNGEON_DATA, Notifier::Stays<D>{this, &ResContendDescView::onDungeonData});
        bus.remove(CmdName::RES_CT_UPDATE_PUTON_GUARD, Notifier::Stays<int>{this, &ResContendDescView::onPutOnGuard});
        bus.remove(CmdName::RES_CT_UPDATE_GATHER, Notifier::Stays<void>{this, &ResContendDescView::onGathered});
        bus.remove(CmdName::RES_CT_UPDATE_GREEN, Notifier::Stays<void>{this, &ResContendDescView::onGreen});
        bus.remove(CmdName::BATTLE_RSP_END, Notifier::Stays<void>{this, &ResContendDescView::onBattleEnd});
    }
}

void ResContendDescView::open() {
    // The map may not exist, so each use of it is guarded. The lock and the hidden turn buttons
    // set here are undone in close.
    if (auto* map = DungeonView::getInstance()) {
        map->setTurnBtnView(false);
        map->lockPanel(true);
    }
    const auto params = paramsOr<model::ResContendDescParams>();
    _dunId = params.dunId;
    _dunDiff = params.diff;
    // Registered before the request goes out, so that onDungeonData is in place when the answer
    // arrives.
    registerEvents(true);
    model::ResContendManager::getInstance().reqDungeonInfo(_dunId);
    const auto* stage = model::DungeonManager::getInstance().getDungeonData(_dunId, _dunDiff);
    _desc->setText(stage ? stage->_desc : std::string());
    // Until the answer comes, the old times are blank and the buttons hidden; a window used again
    // would otherwise offer actions that belong to the previous dungeon's state.
    _fullCd->setText("");
    _heldTime->setText("");
    for (const auto& button : {_attack, _set, _change, _dispatch})
        show(button, false);
    model::guide::finishStep("click_dungeon_90000", {kGuideOpenStep});
    // Called directly, because a change announced before the registration above did not reach this
    // window.
    onGreen();
    using framework::Helper::adjustPosX;
    adjustPosX({_getWidget<engine::ui::Widget>("Label_26"), _level},
               _getWidget<engine::ui::Widget>("Label_26")->position().x, 6);
    adjustPosX({_getWidget<engine::ui::Widget>("Label_28"), _asset, _speed},
               _getWidget<engine::ui::Widget>("Label_28")->position().x, 6);
    adjustPosX({_getWidget<engine::ui::Widget>("Label_53"), _asset1, _plunder}, 0, 6);
    adjustPosX({_getWidget<engine::ui::Widget>("Label_194"), _heldTime}, 0, 2);
    adjustPosX({_getWidget<engine::ui::Widget>("Label_196"), _asset2, _gathered}, 0, 6);
    _guide.showLazy();
}

void ResContendDescView::enter() {
    // The scene that a battle left wakes every window's touches; the controller puts out those of the window just
    // below the top, and this window puts out the map's below it.
    if (auto* map = DungeonView::getInstance()) {
        map->defTouch(false);
        map->defTouchPriority(framework::TouchPriority::base);
    }
}

void ResContendDescView::onDungeonData(const model::ResDungeonData& data) {
    // The event carries data of whichever dungeon was answered, so a late reply for another one
    // must not overwrite this window.
    if (data.baseId != _dunId) return;
    // The hourly speed becomes a yield per second, kept as a fraction: 1800 an hour gives 0.5, so
    // one unit gathers every two ticks. Whole-number division would give 0 below 3600.
    _produceSecond = data.produceSpeed / 3600.0;
    _speed->setText(base::formatText("%d per hour", data.produceSpeed));
    _level->setText(base::formatText("Lv.%d", data.level));
    // Without base data the type falls back to 0, and an empty picture name leaves the three
    // images as they are.
    const std::string asset(model::ResContendEnum::REWARD_ASSET(data.baseData ? data.baseData->produceType : 0));
    for (const auto& image : {_asset, _asset1, _asset2})
        if (!asset.empty()) image->loadTexture(asset);
    _plunder->setText(std::to_string(data.numContendRes));
    show(_panelContend, false);
    show(_panelOur, false);
    // All six icons are emptied first, since the branches below fill just the occupied positions.
    for (const auto& icon : _icons)
        icon->setIconData(0, 0);
    show(_change, data.canChangeOppo);
    // The running timer goes before the new state is drawn. Without this, a dungeon lost to an
    // enemy would keep counting, as the timer is added again only for an own one.
    framework::TimerManager::getInstance().removeTimer({this, &ResContendDescView::tick});
    _ticking = false;

    const bool ours = data.status == S::OUR;
    // An unheld dungeon takes its guardians, level and name from the base data; a held one takes
    // the level and name from its owner, whether that is the player or an enemy.
    if (data.status == S::NONE) {
        _guard->setText("Enemy Guard: ");
        _guard->setTextColor(kGuardianColour);
        _guardLevel->setText(base::formatText("Lv.%d", data.baseData ? data.baseData->monsterLevel : 0));
        _guardName->setText(data.baseData ? data.baseData->monsterName : std::string());
        if (data.baseData) {
            auto& monsters = model::MonsterManager::getInstance();
            // The monster table is read before the loop looks monsters up in it.
            monsters.readData();
            // The guardians stand from position 1 on; the first gap ends them.
            for (int pos = 1; pos <= 6; ++pos) {
                // Monsters at 1, 2 and 4 fill the first two icons, and the loop ends at the
                // missing 3.
                const auto found = data.baseData->monsterList.find(pos);
                if (found == data.baseData->monsterList.end()) break;
                const auto* monster = monsters.getBaseInfo(found->second);
                _icons[static_cast<std::size_t>(pos - 1)]->setIconData(monster ? monster->icon_res_id : 0, 0);
            }
        }
    } else {
        _guardLevel->setText(base::formatText("Lv.%d", data.ownerLevel));
        _guardName->setText(data.ownerName);
    }
    if (data.status == S::ENEMY) {
        _guard->setText("Occupied by the enemy...");
        _guard->setTextColor(kEnemyColour);
        for (const auto& [pos, guard] : data.guards) {
            // Positions index the icon array as pos - 1, so one outside 1 to 6 is skipped; a
            // position of 0 would wrap round to a huge index.
            if (pos < 1 || pos > 6) continue;
            auto& icon = _icons[static_cast<std::size_t>(pos - 1)];
            icon->setIconData(guard.avatarId, guard.rowPos);
            icon->setStars(guard.stars);
        }
    }
    // Called after the level and name are written, as their widths have changed with the text.
    layDefenders();
    // Exactly one of the two panels is shown, and the buttons follow the same choice: dispatch for
    // an own dungeon, team setup and attack for the others.
    show(ours ? _panelOur : _panelContend, true);
    show(_set, !ours);
    show(_attack, !ours);
    show(_dispatch, ours);
    _treasure->setVisible(true);
    // An own dungeon's chest picture is left to tick, which picks it by the amount gathered.
    if (!ours) _treasure->loadTexture("rdui_treasure_close.png");
    _heldAnim->setVisible(!ours);
    if (ours) {
        _heldAnim->getAnimation().stop();
    } else {
        _heldAnim->getAnimation().playWithIndex(0);
    }
    if (!ours) {
        _readyAnim->setVisible(false);
        _readyAnim->getAnimation().stop();
    }
    _fullCd->setVisible(ours);
    // What follows, the placement and the counting, applies to an own dungeon alone.
    if (!ours) return;

    if (data.guards.empty()) {
        showPlacement(nullptr);
    } else {
        // Gathers the guards by position into the kind of map that showPlacement takes. It is a
        // local, and showPlacement reads it just during the call.
        std::map<int, model::ResGuardData> held(data.guards.begin(), data.guards.end());
        showPlacement(&held);
    }
    _ownTime = data.ownTime;
    _remainTime = data.remainTime;
    _maxTime = data.maxFullTime;
    _currentGatherAsset = data.canGainsRes;
    // -1 matches neither chest state, 0 or 1, so the first tick sets up the chest in either case.
    _gatherStatus = -1;
    _fullCd->setText(fullText(data.remainTime));
    _ticking = true;
    // The timer is added before the direct call of tick, because tick may take it out at once when
    // the dungeon has been held for over two days; in the other order it would run on.
    framework::TimerManager::getInstance().addTimer(kTickMs, {this, &ResContendDescView::tick}, true);
    // Fills the texts without waiting a second. tick writes the held time before it adds to it, so
    // a delivered 100 shows now and 101 a second later.
    tick();
}

// The first label passes its own x as the start, so the row can be laid out again after each text
// change without wandering.
void ResContendDescView::layDefenders() {
    framework::Helper::adjustPosX({_guard, _guardLevel, _guardName}, _guard->position().x, 10);
}

// Draws the own guards, both from delivered data and after a change of placement. A null pointer
// and an empty map both read as "Dispatch the Guards"; the icons are emptied first, so a guard who
// was withdrawn disappears.
void ResContendDescView::showPlacement(const std::map<int, model::ResGuardData>* placement) {
    const bool empty = !placement || placement->empty();
    _guard->setText(empty ? "Dispatch the Guards" : "Occupied by us...");
    _guard->setTextColor(empty ? kEmptyColour : kOursColour);
    layDefenders();
    for (const auto& icon : _icons)
        icon->setIconData(0, 0);
    if (!placement) return;
    for (const auto& [pos, guard] : *placement) {
        if (pos < 1 || pos > 6) continue;
        auto& icon = _icons[static_cast<std::size_t>(pos - 1)];
        icon->setIconData(guard.avatarId, guard.rowPos);
        icon->setStars(guard.stars);
    }
}

void ResContendDescView::onPutOnGuard(const int& dunId) {
    if (dunId != _dunId) return;
    // The event brings just the dungeon's id, so the placement itself is fetched from the manager,
    // which may answer null.
    showPlacement(model::ResContendManager::getInstance().getPutOnGuards(_dunId));
}

void ResContendDescView::tick() {
    // The limit itself still reads as a time: 172800 is formatted, and 172801 turns into "Over 2
    // Days".
    if (_ownTime > kMostHeld) {
        _heldTime->setText("Over 2 Days");
        framework::TimerManager::getInstance().removeTimer({this, &ResContendDescView::tick});
        _ticking = false;
    } else {
        _heldTime->setText(framework::Utils::formatTime(_ownTime, ":").value_or(""));
    }
    _ownTime += 1;
    // The sum keeps its fraction between ticks, and the label shows whole units: 12.9 reads 12.
    _gathered->setText(std::to_string(static_cast<long long>(_currentGatherAsset)));
    // Yield grows only while time remains until the store is full. With 2 seconds left and 0.5 a
    // second, two ticks add 1.0 and later ones nothing.
    if (_remainTime > 0) {
        _remainTime -= 1;
        _currentGatherAsset += _produceSecond;
    }
    // The chest counts as ready from one whole unit on. _gatherStatus lets each switch run once;
    // without it the ready animation would start afresh every second.
    if (_currentGatherAsset >= 1 && _gatherStatus != 1) {
        _treasure->setVisible(false);
        _readyAnim->setVisible(true);
        _readyAnim->getAnimation().playWithIndex(0);
        _gatherStatus = 1;
    } else if (_currentGatherAsset < 1 && _gatherStatus != 0) {
        _treasure->loadTexture("rdui_treasure_open.png");
        _treasure->setVisible(true);
        _readyAnim->setVisible(false);
        _readyAnim->getAnimation().stop();
        _gatherStatus = 0;
    }
}

void ResContendDescView::onGathered() {
    _gatheredAnim->setVisible(true);
    // The handler is set before the animation plays, so its end is not missed. Movement events
    // other than Complete are passed over.
    _gatheredAnim->getAnimation().setMovementHandler({*this, "gathered", [this](const engine::MovementEvent& event) {
                                                          if (event.type != engine::MovementEventType::Complete) return;
                                                          _gatheredAnim->getAnimation().stop();
                                                          _gatheredAnim->setVisible(false);
                                                          // Clearing comes last, since it lets go of the
                                                          // handler that is running and nothing after it needs
                                                          // the captured window.
                                                          _gatheredAnim->getAnimation().setMovementHandler({});
                                                      }});
    _gatheredAnim->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// Opens the plunder window after a victory in this dungeon. Missing result or start data, or a
// battle of another type or dungeon, ends the method without a window.
void ResContendDescView::onBattleEnd() {
    auto& battles = model::BattleManager::getInstance();
    const auto& result = battles.getBattleResultData();
    const auto& start = battles.getStartData();
    // Every result carries plunder data: only a battle fought for this dungeon brings up its plunder window.
    if (!result || battles.getIsOB() || result->resultType != model::BattleResultType::VICTORY) return;
    if (!start || start->battleType != model::BattleType::RES_DUNGEON || start->id != _dunId) return;
    framework::WindowCtrl::getInstance().open(
        CmdName::RES_CONTEND_OT_VIEW,
        {.dunId = _dunId, .res = {.baseId = result->resContendData.baseId, .num = result->resContendData.num}});
}

// Decides whether the record button carries the red dot. In each pair the second value is matched
// with this dungeon and the first is remembered in _robIdVersionDict as already announced. With no
// pair for this dungeon the dot is hidden.
void ResContendDescView::onGreen() {
    const auto& pairs = model::ResContendManager::getInstance().getBeRobIds();
    const auto hide = [this] {
        _redDot->stopAllActions();
        _redDot->setVisible(false);
    };
    if (!pairs || pairs->empty()) return hide();
    const auto found = std::find_if(pairs->begin(), pairs->end(), [this](const auto& p) { return p.second == _dunId; });
    if (found == pairs->end()) return hide();
    // An entry already announced leaves the dot as it is, so one that onRecord put out stays out.
    // After 7 was announced, another 7 changes nothing, while an 8 lights the dot again.
    if (const auto seen = _robIdVersionDict.find(_dunId);
        seen != _robIdVersionDict.end() && seen->second == found->first)
        return;
    _robIdVersionDict[_dunId] = found->first;
    _redDot->setVisible(true);
    // An earlier pulse is stopped first, so that two do not work on the scale at once.
    _redDot->stopAllActions();
    namespace act = engine::action;
    // Swells to 1.1 and shrinks to 0.9, 0.6 seconds each way, until stopAllActions ends it.
    _redDot->runAction(
        act::forever(act::sequence({act::scaleTo(kPulseSeconds, 1.1F), act::scaleTo(kPulseSeconds, 0.9F)})));
}

void ResContendDescView::onTreasure() {
    // Just asks for the yield; the animation waits for RES_CT_UPDATE_GATHER, which calls
    // onGathered.
    model::ResContendManager::getInstance().reqGatherRes(_dunId);
}

void ResContendDescView::onSet() {
    framework::WindowCtrl::getInstance().open(CmdName::Team_View,
                                              {.id = _dunId, .subId = _dunDiff, .btnOkTitle = "Plunder"});
}

void ResContendDescView::onRule() {
    framework::WindowCtrl::getInstance().open(
        CmdName::Comm_DescPanel,
        widgets::DescPanelParams{
            .title = "Plunder Resources",
            .content = std::string(model::DungeonCfg::ResDungeonDesc),
            .rewardArr = {{"diamond.png", "Diamond"}, {"gold.png", "Gold"}, {"reward_hero_exp.png", "EX potion"}}});
}

void ResContendDescView::onRecord() {
    // The dot goes out, but the remembered id stays, so onGreen does not light it again for the
    // same entry.
    _redDot->stopAllActions();
    _redDot->setVisible(false);
    framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_RECORD_VIEW, _dunId);
}

// Starts the battle with the normal team, or opens the team window when that team is empty.
// highest stays 0 unless a hero with an id above 0 stands at a position above 0: a lone hero at 3
// gives 3 and starts the battle.
void ResContendDescView::onAttack() {
    int highest = 0;
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal))
        if (heroId > 0) highest = std::max(highest, position);
    if (highest == 0) return onSet();
    model::BattleManager::getInstance().reqBattleStart(_dunId, _dunDiff, model::TeamType::Normal);
    model::guide::finishStep("click_startbattle_resdungeon", {kGuideFightStep});
}

void ResContendDescView::onChange() {
    model::ResContendManager::getInstance().reqChangeDungeon(_dunId);
}

void ResContendDescView::onDispatch() {
    // Opens the guard window for this dungeon; a changed placement is drawn when
    // RES_CT_UPDATE_PUTON_GUARD reaches onPutOnGuard.
    framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = _dunId, .tag = 1});
}

void ResContendDescView::close() {
    // Events and timer go first, so nothing redraws or counts while the map gets its buttons and
    // panel back.
    registerEvents(false);
    framework::TimerManager::getInstance().removeTimer({this, &ResContendDescView::tick});
    _ticking = false;
    if (auto* map = DungeonView::getInstance()) {
        map->setTurnBtnView(true);
        map->lockPanel(false);
        map->_setChapterTitle();
    }
    // The animations are just stopped here; the next delivery decides again which of the held and
    // ready ones show and play.
    for (const auto& anim : {_readyAnim, _gatheredAnim, _heldAnim})
        anim->getAnimation().stop();
}

}  // namespace screens
