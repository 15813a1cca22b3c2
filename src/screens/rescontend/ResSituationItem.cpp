/*
 * A list row for one resource dungeon: its product and flag, who holds it, the six defenders, the
 * holding time and a button to go there. The constructor places the fixed parts, and setData may
 * be called repeatedly with other dungeons, remaking the effects only when product or status
 * changes. For a dungeon of our own a timer drives tick, which counts the holding time up locally.
 * The green dot runs on its own track: setBeRobData lights it for a new version and a tap on the
 * button puts it out.
 */
#include "screens/rescontend/ResSituationItem.h"

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/TimerManager.h"
#include "framework/Utils.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/MonsterManager.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonRecords.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendGuardParts.h"
#include "screens/rescontend/ResContendLook.h"

namespace screens {

namespace {

namespace S = model::ResContendEnum::STATUS;
using guardview::makeLabel;

// The longest hold that the row counts, in seconds.
constexpr int kRowMostHeld = 172800;

}  // namespace

// Builds the row without any dungeon; it shows nothing of use until setData has run.
ResSituationItem::ResSituationItem()
    : _content(engine::ui::Widget::create()),
      _name(makeLabel(22)),
      _level(makeLabel(20, {255, 255, 255})),
      _time(makeLabel(18, {203, 184, 140})),
      _full(makeLabel(18, {142, 240, 106})),
      _go(engine::ui::Button::create()),
      _dot(engine::ui::ImageView::create("tips_point.png")) {
    setContentSize({748, 160});
    auto plate = engine::ui::ImageView::create();
    plate->loadTexture("btn_up_7.png", engine::Insets{20, 20, 20, 20});
    plate->setContentSize({748, 152});
    plate->setPosition(374, 80);
    addChildWidget(plate);
    auto strip = engine::ui::ImageView::create("bg_light_1.png");
    strip->setPosition(440, 112);
    strip->setScale(0.6F, 1.0F);
    addChildWidget(strip);
    _level->setAnchorPoint({0, 0.5F});
    _level->setPosition(180, 122);
    addChildWidget(_level);
    _name->setAnchorPoint({0, 0.5F});
    _name->setPosition(240, 122);
    addChildWidget(_name);
    _time->setAnchorPoint({0, 0.5F});
    _time->setPosition(450, 122);
    addChildWidget(_time);
    _full->setAnchorPoint({0, 0.5F});
    _full->setPosition(620, 122);
    _full->setText("(Full)");
    addChildWidget(_full);
    // Positions count from right to left: 1 stands at x 580 and 6 at 230. Position i is kept at
    // index i - 1.
    for (int i = 1; i <= 6; ++i) {
        auto icon = ResContendGuardIcon::create();
        icon->setScale(0.6F);
        icon->setPosition(580 - 70 * static_cast<float>(i - 1), 58);
        addChildWidget(icon);
        _icons[static_cast<std::size_t>(i - 1)] = icon;
    }
    // An empty holder for the product effect, so that swapping the effect leaves the row's own
    // children alone.
    _content->setPosition(90, 80);
    addChildWidget(_content);
    dressResButton(*_go, "Go", {110, 52}, 22);
    _go->setName("button_go");
    _go->setPosition(680, 58);
    _go->onTap(this, &ResSituationItem::onGo);
    addChildWidget(_go);
    _dot->setPosition(52, 44);
    _dot->setVisible(false);
    // A child of the button, so its position is relative to the button and it moves along with it.
    _go->addChildWidget(_dot);
}

std::shared_ptr<ResSituationItem> ResSituationItem::create() {
    // The sheet of its plate, strip and dot.
    framework::ComResMgr::getInstance().loadResWithPlist("ui/res_contend/res_contend_ui.plist");
    return std::make_shared<ResSituationItem>();
}

// Points the row at a dungeon, or turns it into a blank spacer on null. The pointer is needed only
// during the call, apart from the fields copied into _data.
void ResSituationItem::setData(const model::ResDungeonData* dungeon) {
    if (!dungeon) {
        // A spacer row: nothing but its room.
        _data.reset();
        // The row may have shown our own dungeon before, so its timer is stopped too; with _data
        // empty, onGo has nowhere to lead.
        setVisible(false);
        close();
        return;
    }
    setVisible(true);
    _data = *dungeon;
    const auto* base = dungeon->baseData;
    // A dungeon without its record shows neither its product nor its guardians.
    const int produce = base ? base->produceType : 0;
    bool replaced = false;
    // The effect is kept while the product stays the same, so a refresh does not restart its
    // animation.
    if (produce != _produceType) {
        if (_produce) _produce->removeFromParent();
        _produce = framework::EffectManager::getInstance().createUIAnimate(
            produce == model::ResContendEnum::REWARD_TYPE::GOLD      ? "zyqdjinbi"
            : produce == model::ResContendEnum::REWARD_TYPE::DIAMOND ? "zyqdzuanshi"
                                                                     : "zyzdyaoshui");
        _produce->setScale(0.9F);
        _produce->setVisible(base != nullptr);
        _produce->getAnimation().playWithIndex(0);
        _content->addChild(_produce);
        _produceType = produce;
        replaced = true;
    }
    // All six are cleared first, because the loops below only touch occupied positions and a
    // former dungeon's defenders would otherwise remain.
    for (const auto& icon : _icons)
        icon->setIconData(0, 0);
    std::string name;
    std::optional<int> level;
    // An unheld dungeon takes name, level and defenders from its base record; a held one takes
    // them from its holder and the guards placed there.
    if (dungeon->status == S::NONE) {
        if (base) {
            name = base->monsterName;
            level = base->monsterLevel;
            auto& monsters = model::MonsterManager::getInstance();
            monsters.readData();
            for (const auto& [pos, monsterId] : base->monsterList) {
                // Positions outside 1 to 6 have no icon and are skipped; this also keeps the index
                // below within the array.
                if (pos < 1 || pos > 6) continue;
                const auto* monster = monsters.getBaseInfo(monsterId);
                _icons[static_cast<std::size_t>(pos - 1)]->setIconData(monster ? monster->icon_res_id : 0, 0);
            }
        }
    } else {
        if (dungeon->status == S::ENEMY) {
            name = dungeon->ownerName;
            level = dungeon->ownerLevel;
        } else {
            // For our own dungeon the level stays unset, which later blanks the level label and
            // closes the gap in front of the name.
            name = "Occupying";
        }
        for (const auto& [pos, guard] : dungeon->guards) {
            if (pos < 1 || pos > 6) continue;
            auto& icon = _icons[static_cast<std::size_t>(pos - 1)];
            icon->setIconData(guard.avatarId, guard.rowPos);
            icon->setStars(guard.stars);
        }
    }
    // The flag hangs on the product effect, so a new effect needs a new flag even when the status
    // is unchanged.
    if (dungeon->status != _contendStatus || replaced) {
        if (_flag) _flag->removeFromParent();
        // Blue-flag effect for our own dungeon, the other one both for an enemy's and for an
        // unheld dungeon.
        _flag = framework::EffectManager::getInstance().createUIAnimate(dungeon->status == S::OUR ? "zyqdlanqi"
                                                                                                  : "zyqdhongqi");
        _flag->getAnimation().playWithIndex(0);
        // Order 10 puts the flag above the product.
        if (_produce) _produce->addChild(_flag, 10);
        _contendStatus = dungeon->status;
    }
    _name->setText(name);
    _level->setText(level ? base::formatText("Lv.%d", *level) : std::string());
    // Lays out level and name one after the other from x 180, since the width of the level text
    // varies.
    framework::Helper::adjustPosX({_level, _name}, 180, level ? 8 : 0);
    if (_dot->isVisible()) _showGreenTip();
    if (dungeon->status == S::OUR) {
        _time->setVisible(true);
        // No remaining time means that the store is full.
        _full->setVisible(dungeon->remainTime == 0);
        _ownTime = dungeon->ownTime;
        framework::TimerManager::getInstance().addTimer(1000, {this, &ResSituationItem::tick}, true);
        // Called at once so that the time is there immediately instead of after the first timer
        // interval.
        tick();
    } else {
        _time->setVisible(false);
        _full->setVisible(false);
        // A row that passes from our dungeon to another must stop counting.
        framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
    }
}

// Writes the holding time and advances it by a second. The limit is two days, 2 x 86400 = 172800:
// at exactly 172800 the clock is still shown, at 172801 the fixed text replaces it and the timer
// ends.
void ResSituationItem::tick() {
    if (_ownTime > kRowMostHeld) {
        _time->setText("Over 2 Days");
        framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
    } else {
        _time->setText(base::formatText("Time:  %s", framework::Utils::formatTime(_ownTime, ":").value_or("").c_str()));
    }
    // Added after the text is written, so the first call from setData shows the given value
    // unchanged.
    _ownTime += 1;
    // The time text changes width as it counts, so the "(Full)" label is set behind it again; the
    // time itself keeps its x.
    framework::Helper::adjustPosX({_time, _full}, _time->position().x, 8);
}

// Lights the dot once per version. After a tap has hidden it, the same version does not bring it
// back; only a different number does.
void ResSituationItem::setBeRobData(int version) {
    if (version == _beRobVersion) return;
    _beRobVersion = version;
    _showGreenTip();
}

void ResSituationItem::_showGreenTip() {
    namespace act = engine::action;
    _dot->setVisible(true);
    // Stops the running pulse first, so that repeated calls do not stack several endless actions
    // on the dot.
    _dot->stopAllActions();
    // Swells to 1.1 and shrinks to 0.9, 0.6 seconds each way, without end.
    _dot->runAction(act::forever(act::sequence({act::scaleTo(0.6, 1.1F), act::scaleTo(0.6, 0.9F)})));
}

void ResSituationItem::_hideGreenTip() {
    // Ends the endless action as well as hiding the dot.
    _dot->stopAllActions();
    _dot->setVisible(false);
}

// The tap counts as having seen the notice, so the dot goes out before the check for a dungeon.
void ResSituationItem::onGo() {
    _hideGreenTip();
    if (!_data) return;
    framework::WindowCtrl::getInstance().open(CmdName::Dungeon_View,
                                              {.dungeonId = _data->baseId, .diff = model::DungeonDiffType::NORMAL});
}

// Ends the count; the timer is found by the same object and method pair that setData registered.
// Removing it when none runs is expected, as spacer rows come here too.
void ResSituationItem::close() {
    framework::TimerManager::getInstance().removeTimer({this, &ResSituationItem::tick});
}

}  // namespace screens
