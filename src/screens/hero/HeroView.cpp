/*
 * Shows one hero at a time: the figure on its stage, the gear or outfit slots around it, and one
 * side panel. changeHero is the centre: it sets the current hero, fills the slots and reopens a
 * panel through ctrLeftPanel, which keeps curOpenViewFlag as the kind of the panel on view. The
 * figure loads after a delay and then plays lists of movements driven by timers and movement
 * events. Model changes arrive over the Notifier, registered in open and removed in close, and
 * each handler redraws the part it touches.
 */
#include "screens/hero/HeroView.h"

#include <algorithm>
#include <iterator>

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/BagKeys.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/hero/EquipListView.h"
#include "screens/hero/FashionListView.h"
#include "screens/hero/HeroPanels.h"
#include "widgets/DigitStrips.h"
#include "widgets/EquipIcon.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {

namespace {

constexpr char kHeroViewLayout[] = "ui/hero/hero_base/hero_base.ExportJson";
constexpr char kHeroViewSheet[] = "ui/hero/hero.plist";
constexpr char kHeroViewSheetTexture[] = "ui/hero/hero.pvr.ccz";
constexpr float kModelScale = 1.3F;
// A panel is placed this far to the right of its resting place and slides left by the same amount,
// so it ends at 0.
constexpr float kSlide = 300;
// The star-up celebration and its rising gains.
constexpr char kUpgradeAnimFile[] = "ui/effects_ui/yingxiongjinjie/yingxiongjinjie.ExportJson";
constexpr char kUpgradeAnimName[] = "yingxiongjinjie";
// The rows start 0, 0.4, 0.8 and 1.2 seconds in. One row takes 0.4 to rise, 0.4 to wait and 0.2 to
// shrink, so the last is gone after about 2.2 seconds.
constexpr double kRiseStagger = 0.4;
constexpr float kRiseHeight = 200;
// Each gain starts a row below the one before, so that it comes to rest under it as a column (HP, ATK, DEF,
// power) rather than on it: a row still waits at the top, at its largest, as the next one arrives. The first
// starts this far above the star-up layer's origin, which stands at the figure's feet.
constexpr float kRiseRowGap = 64;
// The rows start at 95, 31, -33 and -97 and come to rest 200 higher, at 295, 231, 167 and 103.
constexpr float kRiseFirstLift = 95;
// Skill movements come at most once a second.
constexpr std::int64_t kSkillActGapMs = 1000;

const base::Clock* gClock = nullptr;

// Milliseconds for measuring gaps, from the clock given to useClock or from the system clock while
// none is set. Just the difference of two readings is used.
std::int64_t processMs() {
    static const base::SystemClock system;
    return (gClock != nullptr ? *gClock : static_cast<const base::Clock&>(system)).steadyMs();
}

namespace panel = model::HeroHelper::leftPanelType;
namespace type = model::ItemHelper::itemType;

// The slots in two columns of four on either side of the figure, top to bottom.
constexpr int kLeftColumn[] = {type::Weapon, type::Clothes, type::Trousers, type::Shoes};
// Index for index, this column stands level with the left one: createSlot walks both with the same
// row number.
constexpr int kRightColumn[] = {type::Ring, type::Jewelry, type::Amulet, type::Necklace};
// Index 0 is the left column and 1 the right, for the gear slots and the two outfit slots alike.
constexpr float kColumnX[] = {58, 422};
// The four rows stand at 372, 272, 172 and 72.
constexpr float kTopY = 372;
constexpr float kRowStep = 100;

// Guided steps that lead to a chosen piece of gear: a change of gear during them leaves the guide nothing to
// point at, so their group ends.
constexpr int kGearGuideFirst[] = {10100, 10601};
// Paired by index with the first steps, both ends included: 10100 to 10105 and 10601 to 10610. The
// two arrays must keep the same length, since the loop takes its count from the first.
constexpr int kGearGuideLast[] = {10105, 10610};
// The second gear group's step that opens the worn weapon's details.
constexpr int kGuideGearDetailsStep = 10608;

// True while the current main guide step lies in one of the two ranges. Step 10608, for example,
// misses the first and falls in the second.
bool duringGearGuide() {
    const int now = model::GuideDataProxy::getInstance().nowMainTutroialEventId;
    for (std::size_t i = 0; i < std::size(kGearGuideFirst); ++i)
        if (now >= kGearGuideFirst[i] && now <= kGearGuideLast[i]) return true;
    return false;
}

}  // namespace

// Builds what lasts for the window's life; nothing here depends on a hero, as open supplies that.
// The side panels are not built yet: panelOf makes each when it is first asked for.
void HeroView::init() {
    framework::ComResMgr::getInstance().loadRes(kHeroViewSheet, kHeroViewSheetTexture);
    _layout = engine::ui::loadLayout(kHeroViewLayout);
    createUiLayer().addWidget(_layout);
    // Builds the eight gear slots. The outfit slots wait until the outfit panel is first shown,
    // when showEquipLayout asks for them.
    createSlot(panel::roleAttrView);
    const struct {
        const char* name;
        int kind;
    } buttons[] = {{"attr_btn", panel::roleAttrView},
                   {"img_btn", panel::heroImgView},
                   {"upgrade_btn", panel::heroUpgradeView},
                   {"skill_btn", panel::skillView},
                   {"btn_fashion", panel::fashion}};
    for (const auto& button : buttons)
        _layout->get<engine::ui::Button>(button.name)->onTap({*this, button.name, [this, kind = button.kind] {
                                                                  // The buttons work as toggles: a tap on the button
                                                                  // of the panel on view closes it, by the rule in
                                                                  // ctrLeftPanel.
                                                                  ctrLeftPanel(kind);
                                                              }});
    _upgradeDot = engine::ui::ImageView::create("tips_point.png");
    auto upgradeBtn = _layout->get<engine::ui::Widget>("upgrade_btn");
    _upgradeDot->setPosition(upgradeBtn->contentSize().width - 10, upgradeBtn->contentSize().height - 10);
    _upgradeDot->setVisible(false);
    upgradeBtn->addChildWidget(_upgradeDot);
    auto browseBar = _layout->get<engine::ui::Widget>("stage");
    const auto browse = [&](const char* name, float x, bool flip, void (HeroView::*fn)()) {
        auto button = engine::ui::Button::create("btn_up_14.png", "btn_down_14.png");
        button->setName(name);
        button->setPosition(x, 40);
        // Both arrows use the same picture; a scale of -1 mirrors it for the previous hero.
        if (flip) button->setScaleX(-1);
        button->onTap(this, fn);
        browseBar->addChildWidget(button);
    };
    browse("btn_prev", 150, true, &HeroView::onPrev);
    browse("btn_next", 330, false, &HeroView::onNext);
    _power = widgets::goldDigits();
    _power->setScale(0.8F);
    auto fc = _layout->get<engine::ui::Widget>("fc_anchor");
    // Anchored at its left edge, so a longer number grows to the right and its first digit stays
    // put.
    _power->setAnchorPoint({0, 0.5F});
    _power->setPosition(0, fc->contentSize().height / 2);
    fc->addChildWidget(_power);
    auto stage = _layout->get<engine::ui::Widget>("hero_anim_layer");
    stage->onTap({*this, "hero_anim_layer", [this] { _onPlayActList(); }});
    hero_back_panel = engine::Node::create();
    hero_panel = engine::Node::create();
    hero_anim_panel = engine::Node::create();
    // The three layers share one origin, so effects behind and in front of the figure, and the
    // star-up burst, line up with its feet.
    for (auto* layer : {&hero_back_panel, &hero_panel, &hero_anim_panel}) {
        (*layer)->setPosition(stage->contentSize().width / 2, 20);
        stage->addChild(*layer, 1);
    }
    _side = _layout->get<engine::ui::Widget>("side_anchor");
    // The guide's targets: the weapon slot, the return button and the skill button.
    _guide.answer("hero_eqmgrid", [this]() -> std::optional<widgets::GuideSpot> {
        // The lookup with at relies on createSlot having filled the gear table earlier in init.
        const auto weapon = eqmSlotTab.at(type::Weapon);
        // The second gear group opens the worn weapon's details to change it: with no weapon worn there are none
        // to lead to, and the group ends here rather than wait for them.
        auto& guide = model::GuideDataProxy::getInstance();
        if (guide.nowMainTutroialEventId == kGuideGearDetailsStep && !weapon->item()) {
            const auto* step = guide.getMainTutorialVoById(kGuideGearDetailsStep);
            // The group is ended only if the step has entries in animTbl; in either case the guide
            // gets no spot.
            if (step && !step->animTbl.empty()) widgets::GuideRenderMgr::getInstance().forceFinishEvent();
            return std::nullopt;
        }
        return widgets::GuideSpot{weapon, std::nullopt, {}};
    });
    _guide.answer("hero_exitinfo", [this]() -> std::optional<widgets::GuideSpot> {
        // The button is looked up at the time of the question, so an answer given before it exists
        // is empty rather than a null target.
        if (!close_btn) return std::nullopt;
        return widgets::GuideSpot{close_btn, std::nullopt, {}};
    });
    _guide.answer("hero_upskill", _layout->get<engine::ui::Button>("skill_btn"));
}

// Builds the outfit slots for the outfit kind and the gear slots for any other kind. A table that
// is already filled is left alone, so callers may ask on each showing.
void HeroView::createSlot(int kind) {
    const bool outfits = kind == panel::fashion;
    if (!(outfits ? fashionSlotTab : eqmSlotTab).empty()) return;
    const auto make = [this](int slotType, float x, float y, const std::string& key) {
        auto slot = widgets::EquipIcon::create();
        slot->extInit(slotType);
        slot->setPosition(x, y);
        // The handler belongs to the slot itself, so it holds a plain pointer; a shared one would
        // make the slot own itself and stay alive for good.
        slot->setTouchEvent({*this, key, [this, raw = slot.get()](engine::ui::Widget&, engine::ui::TouchEventType t) {
                                 if (t == engine::ui::TouchEventType::Ended) _onEqmSlotClick(*raw);
                             }});
        return slot;
    };
    if (outfits) {
        // The outfit and the artifact take the top places of the two columns, above the screen's middle where a
        // refusal's notice shows; the artifact is locked.
        auto layer = _layout->get<engine::ui::Widget>("panel_fashion");
        for (int column = 0; column < 2; ++column) {
            const int slotType = column == 0 ? type::fashion_skin : type::miracle;
            auto slot = make(slotType, kColumnX[column], kTopY, "fashion_slot_" + std::to_string(slotType));
            slot->setLock(slotType == type::miracle);
            layer->addChildWidget(slot);
            fashionSlotTab[slotType] = slot;
        }
        return;
    }
    auto layer = _layout->get<engine::ui::Widget>("panel_eqm");
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row) {
            // The slot type follows from column and row: column 1, row 2 is the amulet, placed at
            // 422, 172.
            const int slotType = (column == 0 ? kLeftColumn : kRightColumn)[row];
            auto slot = make(slotType, kColumnX[column], kTopY - static_cast<float>(row) * kRowStep,
                             "slot_" + std::to_string(slotType));
            layer->addChildWidget(slot);
            eqmSlotTab[slotType] = slot;
        }
}

// Keeps the pointer without owning the clock; null goes back to the system clock.
void HeroView::useClock(const base::Clock* clock) {
    gClock = clock;
}

// Looks in the gear table and then in the outfit table. An outfit type gives null until the outfit
// panel has been shown once, so callers must check the result.
widgets::EquipIcon* HeroView::slot(int slotType) const {
    if (auto found = eqmSlotTab.find(slotType); found != eqmSlotTab.end()) return found->second.get();
    if (auto found = fashionSlotTab.find(slotType); found != fashionSlotTab.end()) return found->second.get();
    return nullptr;
}

// Each regist here has its remove in close with the same key and method; a handler added to one
// list must be added to the other, or it would still run for a closed window.
void HeroView::open() {
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::EqmInfoUpdate, {this, &HeroView::onEqmInfo});
    bus.regist(CmdName::CtrlRoleLeftPanel, {this, &HeroView::onCtrl});
    bus.regist(CmdName::UpdateHeroInfo, {this, &HeroView::onHeroInfo});
    bus.regist(CmdName::HeroSkillUpgradeSuccess, {this, &HeroView::onSkill});
    bus.regist(CmdName::HeroUpgradeSuccess, {this, &HeroView::onUpgrade});
    bus.regist(CmdName::UpdateGreenTipsPoint, {this, &HeroView::onGreen});
    bus.regist(CmdName::Upadate_Fashion_Skin, {this, &HeroView::onFashion});
    bus.regist(CmdName::TEAM_ADD_HERO_STANDBY, {this, &HeroView::onStandbyAdd});
    bus.regist(CmdName::TEAM_REMOVE_HERO_STANDBY, {this, &HeroView::onStandbyLeft});
    bus.regist(CmdName::TEAM_UPGRADE_SKILL_RSP, {this, &HeroView::onTeamSkill});
    bus.regist(CmdName::EqmBatchPoweredSucc, {this, &HeroView::onBatchPowered});
    // The browsing order is taken once per showing, so the arrows keep to it even if the heroes'
    // order changes while the window is open.
    _browse.clear();
    for (const auto* hero : model::HeroManager::getInstance().getHeroArrByPos().first)
        _browse.push_back(hero->base_id);
    changeHero(paramsOr<int>());
    framework::cclog(model::HeroManager::getInstance().isShowTipsPoint(curHeroId_)
                         ? "Hero ID~~ %d~~Requires Green dot~~"
                         : "Hero ID~~ %d~~Empty~~",
                     curHeroId_);
    // The guide is told after changeHero has filled the window, so that its targets are in place.
    model::guide::finishStep("open_heroview", {10404});
    _guide.showLazy();
}

// Undoes what a showing has started, so that the kept window can be opened again for another hero:
// panel, timers, effects, armatures, slot items and handlers.
void HeroView::close() {
    // With no panel open the kind is 0 and the call returns at once. Otherwise closeOnly takes the
    // panel off without showing it again.
    ctrLeftPanel(curOpenViewFlag, 0, true);
    curOpenViewFlag = 0;
    // The pending model load goes too: a load after closing would fill the closed window and start its timer.
    auto& timers = framework::TimerManager::getInstance();
    timers.removeTimer({this, &HeroView::loadModel});
    timers.removeTimer({this, &HeroView::playActList});
    // Must come before the flag below is cleared, because removeStepEffects does nothing unless a
    // list is playing.
    removeStepEffects();
    _actPlaying = false;
    clearModel();
    clearHeroUpgradAnim();
    for (auto& [slotType, slot] : eqmSlotTab)
        slot->setItem(nullptr);
    _upgradeDot->stopAllActions();
    auto& bus = framework::Notifier::getInstance();
    bus.remove(CmdName::EqmInfoUpdate, {this, &HeroView::onEqmInfo});
    bus.remove(CmdName::CtrlRoleLeftPanel, {this, &HeroView::onCtrl});
    bus.remove(CmdName::UpdateHeroInfo, {this, &HeroView::onHeroInfo});
    bus.remove(CmdName::HeroSkillUpgradeSuccess, {this, &HeroView::onSkill});
    bus.remove(CmdName::HeroUpgradeSuccess, {this, &HeroView::onUpgrade});
    bus.remove(CmdName::UpdateGreenTipsPoint, {this, &HeroView::onGreen});
    bus.remove(CmdName::Upadate_Fashion_Skin, {this, &HeroView::onFashion});
    bus.remove(CmdName::TEAM_ADD_HERO_STANDBY, {this, &HeroView::onStandbyAdd});
    bus.remove(CmdName::TEAM_REMOVE_HERO_STANDBY, {this, &HeroView::onStandbyLeft});
    bus.remove(CmdName::TEAM_UPGRADE_SKILL_RSP, {this, &HeroView::onTeamSkill});
    bus.remove(CmdName::EqmBatchPoweredSucc, {this, &HeroView::onBatchPowered});
    _browse.clear();
    model::guide::finishStep("exit_heroinfo", {10107, 10612});
}

// Takes the figure off and releases its file. The armature is let go first and the path is cleared
// last, since the release needs it. Without a figure there is nothing to release, so a repeated
// call does no harm.
void HeroView::clearModel() {
    if (!hero_animation) return;
    hero_animation->getAnimation().stop();
    hero_animation->getAnimation().setMovementHandler({});
    hero_animation->removeFromParent();
    hero_animation.reset();
    framework::AnimateManager::getInstance().releaseArmature(_modelPath);
    _modelPath.clear();
}

// Makes a hero the current one and starts its figure over. The record may be null for a hero that
// is not held; loadModel then loads nothing.
void HeroView::setCurCardId(int heroBaseId) {
    curHeroId_ = heroBaseId;
    curHeroInfo = model::HeroManager::getInstance().getHeroInfoByBaseId(heroBaseId);
    _actPlaying = false;
    auto& timers = framework::TimerManager::getInstance();
    // The load waits kModelDelayMs, and a pending one is dropped here first. Someone who pages
    // quickly past several heroes thus causes a load just for the one they stop at.
    timers.removeTimer({this, &HeroView::loadModel});
    removeStepEffects();
    timers.removeTimer({this, &HeroView::playActList});
    clearModel();
    timers.addTimer(kModelDelayMs, {this, &HeroView::loadModel});
    clearHeroUpgradAnim();
}

// Runs from the timer. The model id is read from the record at this moment, so a change of outfit
// shows after the next load. A hero without a record or without action data leaves the stage
// empty.
void HeroView::loadModel() {
    if (!curHeroInfo) return;
    const auto* data = framework::EffectManager::getInstance().getActionData(curHeroInfo->getModelId());
    if (!data) return;
    framework::cclog("Hero's Animated Motion~~~~%s", data->_fileFullPathName);
    // Kept because clearModel releases the file by this path, and by then the current hero may be
    // another one.
    _modelPath = data->_fileFullPathName;
    hero_animation = framework::AnimateManager::getInstance().getArmature(data->_fileFullPathName, data->_fileName);
    hero_animation->setScale(kModelScale);
    hero_panel->addChild(hero_animation);
    hero_animation->getAnimation().play("stand");
    // The figure stands for kFirstActMs before its own list plays for the first time.
    framework::TimerManager::getInstance().addTimer(kFirstActMs, {this, &HeroView::playActList});
}

// Gives the timers a method without parameters to name when they are added and removed, as
// _onPlayActList takes an optional list.
void HeroView::playActList() {
    _onPlayActList();
}

// Starts the given list, or the hero's own when none is given, as on a tap or a timer. A request
// during a running list is dropped, not queued, and an empty list leaves the figure standing.
void HeroView::_onPlayActList(std::optional<std::vector<model::HeroManager::ActStep>> list) {
    if (!hero_animation) return;
    if (_actPlaying) {
        framework::cclog("Sequence is in motion");
        return;
    }
    if (list) {
        _actList = std::move(*list);
    } else {
        const auto* own = model::HeroManager::getInstance().getHeroActListById(curHeroId_);
        _actList = own ? *own : std::vector<model::HeroManager::ActStep>{};
    }
    if (_actList.empty()) return;
    _actPlaying = true;
    _actIndex = 0;
    // The handler is set for the length of the list and removed at its end, so the standing
    // movement does not drive the sequence.
    hero_animation->getAnimation().setMovementHandler({this, &HeroView::onActMovement});
    playStep();
}

// Plays the step at _actIndex, which must be in range. The movement runs once, because its
// Complete event is what moves the list on.
void HeroView::playStep() {
    const auto& step = _actList[_actIndex];
    hero_animation->getAnimation().play(step.movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    auto& effects = framework::EffectManager::getInstance();
    // A front effect of 0 means none.
    if (step.front != 0) effects.playEffect(hero_panel, step.front);
    if (step.back > 0) effects.playEffect(hero_back_panel, step.back);
}

// Takes off the effects of the step at _actIndex. It depends on both the index and the playing
// flag, so it has to be called before either of them moves on.
void HeroView::removeStepEffects() {
    if (!_actPlaying || _actIndex >= _actList.size()) return;
    const auto& step = _actList[_actIndex];
    auto& effects = framework::EffectManager::getInstance();
    if (step.front != 0) effects.removeEffect(*hero_panel, step.front);
    if (step.back > 0) effects.removeEffect(*hero_back_panel, step.back);
}

// Moves the list on when a movement completes. With two steps, the first completion raises the
// index from 0 to 1 and plays the second step; the next raises it to 2, the size of the list, and
// the figure returns to standing.
void HeroView::onActMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete || !_actPlaying || !hero_animation) return;
    // Comes before the index is raised, since it finds the effects to remove through the index.
    removeStepEffects();
    if (++_actIndex < _actList.size()) {
        playStep();
        return;
    }
    _actPlaying = false;
    hero_animation->getAnimation().setMovementHandler({});
    hero_animation->getAnimation().play("stand");
    // Whatever list has just ended, a skill movement or a celebration included, the hero's own
    // list follows after kActLoopMs. This is what keeps the figure moving.
    framework::TimerManager::getInstance().addTimer(kActLoopMs, {this, &HeroView::playActList});
}

// Plays the burst once and sends four rows up over it. An earlier celebration is cleared first, so
// two star-ups in quick succession do not mix their rows. The rows rise even if the burst's
// armature is not available.
void HeroView::playHeroUpgradeAnim(const model::HeroUpgradePayload& data) {
    clearHeroUpgradAnim();
    _upgradeAnim = framework::AnimateManager::getInstance().getArmature(kUpgradeAnimFile, kUpgradeAnimName);
    if (_upgradeAnim) {
        _upgradeAnim->getAnimation().setMovementHandler({this, &HeroView::onUpgradeAnimMovement});
        _upgradeAnim->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
        hero_anim_panel->addChild(_upgradeAnim);
    }
    // An attribute without a gain shows as 0, and a fraction is cut off.
    const auto gain = [&data](int flag) {
        auto found = data.attr.find(flag);
        return found == data.attr.end() ? 0 : static_cast<int>(found->second);
    };
    namespace flag = model::AttrHelper;
    struct Rise {
        const char* caption;
        int value;
        const char* digits;
        engine::Size cell;
        float digitScale;
        float captionScale;
    };
    // The first three rows show gains from the payload; the last shows the hero's whole combat
    // power as it stands now, not its growth.
    const Rise rises[] = {
        {"i18n_hp_add_img.png", gain(flag::hp), "ui/digit/digit_6.png", {15, 32}, 1.4F, 1.0F},
        {"i18n_act_add_img.png", gain(flag::atk), "ui/digit/digit_6.png", {15, 32}, 1.4F, 1.0F},
        {"i18n_def_add_img.png", gain(flag::pdef), "ui/digit/digit_6.png", {15, 32}, 1.4F, 1.0F},
        {"i18n_fc_txt_2.png",
         model::HeroManager::getInstance().getFightCapacity(curHeroId_),
         "ui/digit/digit_4.png",
         {24, 32},
         0.9F,
         0.76F},
    };
    double wait = 0;
    float lift = kRiseFirstLift;
    for (const auto& rise : rises) {
        auto row = engine::ui::Widget::create();
        auto caption = engine::ui::ImageView::create(rise.caption);
        // The caption is anchored at its right edge and the digits at their left, so they meet at
        // the row's origin however long the number is.
        caption->setAnchorPoint({1, 0.5F});
        caption->setScale(rise.captionScale);
        row->addChildWidget(caption);
        auto digits = engine::ui::DigitLabel::create(std::to_string(rise.value), rise.digits, rise.cell, U'0');
        digits->setAnchorPoint({0, 0.5F});
        digits->setScale(rise.digitScale);
        row->addChildWidget(digits);
        // Hidden until its delay is over, or all four rows would stand at their starting places
        // from the beginning.
        row->setVisible(false);
        row->setPosition({0, lift});
        lift -= kRiseRowGap;
        hero_anim_panel->addChild(row);
        // The row drops out of animTbl before it removes itself. The panel still holds it at that
        // point, so the plain pointer used for the comparison is good.
        row->runAction(engine::action::sequence(
            {engine::action::delay(wait), engine::action::show(),
             engine::action::spawn({engine::action::easeIn(engine::action::moveBy(0.4, {0, kRiseHeight}), 0.2),
                                    engine::action::easeIn(engine::action::scaleTo(0.4, 1.4F), 0.2)}),
             engine::action::delay(0.4), engine::action::scaleTo(0.2, 1.0F),
             engine::action::call([this, raw = row.get()] {
                 std::erase_if(animTbl, [raw](const auto& held) { return held.get() == raw; });
             }),
             engine::action::removeSelf()}));
        animTbl.push_back(row);
        wait += kRiseStagger;
    }
}

// Takes the finished burst off the stage but keeps the pointer, because clearHeroUpgradAnim
// releases the file only while it is set.
void HeroView::onUpgradeAnimMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete || !_upgradeAnim) return;
    _upgradeAnim->getAnimation().setMovementHandler({});
    _upgradeAnim->removeFromParent();
}

// Ends a celebration at any point, finished or not. The rows are held by both the panel and
// animTbl, so both are emptied. The panel is checked because it does not exist before init.
void HeroView::clearHeroUpgradAnim() {
    if (_upgradeAnim) {
        _upgradeAnim->getAnimation().stop();
        _upgradeAnim->getAnimation().setMovementHandler({});
        _upgradeAnim->removeFromParent();
        _upgradeAnim.reset();
        framework::AnimateManager::getInstance().clear(kUpgradeAnimFile);
    }
    if (hero_anim_panel) hero_anim_panel->removeAllChildren();
    animTbl.clear();
}

// Redraws name, position badge, level, stars and combat power from the current record.
void HeroView::showHeader() {
    if (!curHeroInfo) return;
    _layout->get<engine::ui::Label>("hero_name_label")->setText(curHeroInfo->name);
    const auto badge = model::ItemHelper::getHeroPosImgName(curHeroInfo->pos);
    // A position without a badge leaves the picture as it is instead of loading an empty name.
    if (!badge.empty()) _layout->get<engine::ui::ImageView>("hero_pos_img")->loadTexture(std::string(badge));
    _layout->get<engine::ui::Label>("lev_label")->setText("Lv." + std::to_string(curHeroInfo->cur_lev));
    const std::string frame(model::HeroHelper::getStarResPath(curHeroInfo->cur_stars));
    const char* names[] = {"white_star", "green_star", "blue_star", "purple_star", "orange_star"};
    for (int k = 1; k <= 5; ++k) {
        auto star = _layout->get<engine::ui::ImageView>(names[k - 1]);
        star->loadTexture(frame);
        // The first star shows even at grade 0. At grade 3 the white, green and blue ones are
        // visible, and all five carry the frame of that grade.
        star->setVisible(k == 1 || curHeroInfo->cur_stars >= k);
    }
    updateHeroFc();
}

// Shows another hero in the open window; open and both arrows come through here. The current hero
// must be set first, since the header, the panel and the slot marks read it.
void HeroView::changeHero(int heroBaseId) {
    setCurCardId(heroBaseId);
    if (!curHeroInfo) {
        framework::cclog("Card Info does not exist");
    } else {
        auto* gear = model::HeroManager::getInstance().getBattleHeroEqmList(heroBaseId);
        for (auto& [slotType, slot] : eqmSlotTab) {
            // A hero without a worn-gear record counts as not in battle, and its slots are
            // emptied.
            slot->setIsBattle(gear != nullptr);
            slot->setItem(gear ? gear->getItem(slotType) : nullptr);
        }
    }
    showHeader();
    // A panel that suits any hero stays open and is filled again. The gear list and the gear
    // details belong to a slot of the hero before, so they give way to the hero card, as does
    // having no panel open. The reopen flag keeps the same kind from being toggled shut.
    const int open = curOpenViewFlag;
    if (open == panel::roleAttrView || open == panel::heroImgView || open == panel::heroUpgradeView ||
        open == panel::skillView || open == panel::fashion)
        ctrLeftPanel(open, 0, false, true);
    else
        ctrLeftPanel(panel::heroImgView, 0, false, true);
    findEqm();
    setUpgradeTipsPoint(heroBaseId);
}

// Goes one back and wraps round: with four heroes, index 0 leads to 3. A current hero outside the
// order counts as the first.
void HeroView::onPrev() {
    if (_browse.empty()) return;
    auto at = std::find(_browse.begin(), _browse.end(), curHeroId_);
    const std::size_t i = at == _browse.end() ? 0 : static_cast<std::size_t>(at - _browse.begin());
    changeHero(_browse[i == 0 ? _browse.size() - 1 : i - 1]);
}

void HeroView::onNext() {
    if (_browse.empty()) return;
    auto at = std::find(_browse.begin(), _browse.end(), curHeroId_);
    const std::size_t i = at == _browse.end() ? 0 : static_cast<std::size_t>(at - _browse.begin());
    // The remainder wraps the end: with four heroes, index 3 leads to 0, and with a single hero
    // the same one is shown again.
    changeHero(_browse[(i + 1) % _browse.size()]);
}

// Returns the panel of a kind, made on first use and kept afterwards, or null for a kind it does
// not know. The typed members point to the same objects and let ctrLeftPanel call what WidgetBase
// does not offer.
std::shared_ptr<framework::WidgetBase> HeroView::panelOf(int kind) {
    // A reference into the table, so that assigning to it below stores the panel there.
    auto& slotted = leftViewDic[kind];
    if (slotted) return slotted;
    switch (kind) {
        case panel::roleAttrView:
            _attr = AttrView::create();
            slotted = _attr;
            break;
        case panel::heroImgView:
            _card = widgets::HeroImgView::create();
            _card->setClickHandler({this, &HeroView::onClickHeroImgView});
            slotted = _card;
            break;
        case panel::heroUpgradeView:
            _upgrade = HeroUpgradeView::create();
            slotted = _upgrade;
            break;
        case panel::skillView:
            _skills = SkillView::create();
            slotted = _skills;
            break;
        case panel::equipListView:
            _equipList = EquipListView::create();
            slotted = _equipList;
            break;
        case panel::equipAttrView: {
            _equipInfo = ItemInfoView::create(1);
            // The bag's detail panel is wider than the side: it is drawn smaller to fit it.
            const auto side = _side->contentSize();
            const auto own = _equipInfo->contentSize();
            // One factor for both directions keeps the proportions, and the 1 stops a small panel
            // from growing. A side of 400 by 600 and a panel of 500 by 600 give the smallest of 1,
            // 0.8 and 1, which is 0.8.
            _equipInfo->setScale(std::min({1.0F, side.width / own.width, side.height / own.height}));
            slotted = _equipInfo;
            break;
        }
        case panel::fashion:
            _fashion = FashionListView::create();
            slotted = _fashion;
            break;
        default:
            return nullptr;
    }
    slotted->setName(base::formatText("hero_panel_%d", kind));
    return slotted;
}

// Closes the panel on view and then shows the asked one, unless the call was a toggle or
// closeOnly. The argument is a slot type, used by the gear list and the gear details. reopen shows
// the panel again even if it is the one already open, which is how its content is renewed for a
// new hero.
void HeroView::ctrLeftPanel(int kind, int argument, bool closeOnly, bool reopen) {
    if (kind <= 0) return;
    auto view = panelOf(kind);
    if (!view) return;
    cur_part_view = view;
    showEquipLayout(kind);
    if (kind == panel::equipAttrView) model::guide::finishStep("click_eqmgrid", {kGuideGearDetailsStep});
    if (curOpenViewFlag > 0) {
        if (auto open = leftViewDic[curOpenViewFlag]) {
            // A slide still running must be stopped. Otherwise its rest would be added to the next
            // showing's slide, and the panel would come to rest too far left.
            open->stopAllActions();
            open->close();
            open->removeFromParent(false);
        }
    }
    // Asking for the open kind closes it, except for the gear list and the gear details: there the
    // same kind may be meant for another slot, as when the weapon's details are open and the ring
    // is tapped.
    if (((curOpenViewFlag == kind && kind != panel::equipListView && kind != panel::equipAttrView) || closeOnly) &&
        !reopen) {
        curOpenViewFlag = 0;
        return;
    }
    view->setPosition(kSlide, 0);
    view->open();
    _side->addChildWidget(view);
    curOpenViewFlag = kind;
    switch (kind) {
        case panel::roleAttrView:
            _attr->changeContent(curHeroId_);
            break;
        case panel::heroImgView:
            _card->setData(curHeroId_);
            break;
        case panel::heroUpgradeView:
            _upgrade->setData(curHeroId_);
            break;
        case panel::skillView:
            _skills->setData(curHeroId_);
            break;
        case panel::equipListView:
            _equipList->setData(curHeroId_, argument, curHeroInfo ? curHeroInfo->pos : 0);
            _equipList->refreshData();
            break;
        case panel::equipAttrView: {
            // The argument names the slot; the piece is the one worn there now.
            const auto* gear = model::HeroManager::getInstance().getBattleHeroEqmList(curHeroId_);
            // The item is null for an empty slot or a hero without worn gear.
            _equipInfo->setItemData(gear ? gear->getItem(argument) : nullptr);
            break;
        }
        // The argument is not used here: the list is filled for the outfit slot whichever outfit
        // slot was tapped.
        case panel::fashion:
            _fashion->setData(curHeroId_, type::fashion_skin);
            _fashion->refreshData();
            break;
        default:
            break;
    }
    view->runAction(engine::action::moveBy(0.1, {-kSlide, 0}));
}

// Switches between the gear layer and the outfit layer according to the panel kind; every kind but
// the outfit one shows the gear.
void HeroView::showEquipLayout(int kind) {
    const bool outfits = kind == panel::fashion;
    // Comes first, so that the outfit slots exist before the loops and the fill below go through
    // them.
    createSlot(kind);
    _layout->get<engine::ui::Widget>("panel_eqm")->setVisible(!outfits);
    _layout->get<engine::ui::Widget>("panel_fashion")->setVisible(outfits);
    // The slots of the hidden layer take no touches either.
    for (auto& [slotType, slot] : eqmSlotTab)
        slot->setTouchEnabled(!outfits);
    for (auto& [slotType, slot] : fashionSlotTab)
        slot->setTouchEnabled(outfits);
    // Outfit slots are filled at this point because changeHero fills the gear slots alone.
    if (outfits) setFashionSlotData(curHeroId_);
}

// Puts the worn outfit pieces into their slots and empties a slot with nothing worn. Before the
// outfit slots are built the table is empty and the loop does nothing.
void HeroView::setFashionSlotData(int heroBaseId) {
    const auto* hero = model::HeroManager::getInstance().getHeroInfoByBaseId(heroBaseId);
    if (!hero) {
        framework::cclog("Card Info does not exist");
        return;
    }
    const auto& worn = hero->getFashionCurWearList();
    for (auto& [slotType, slot] : fashionSlotTab) {
        auto found = worn.find(slotType);
        slot->setItem(found == worn.end()
                          ? nullptr
                          : model::ItemManager::getInstance().getEquipInfoById(found->second.fashionId));
    }
}

// Sets the marks on the gear slots: the add label where the status says add, and the up mark for a
// better piece or for a worn one that can be advanced. It reads each slot's item, so the slots
// have to be filled before it is called.
void HeroView::findEqm() {
    auto& items = model::ItemManager::getInstance();
    auto& heroes = model::HeroManager::getInstance();
    const bool battle = model::TeamManager::getInstance().isHeroInBattle(curHeroId_) > 0;
    const auto* gear = heroes.getBattleHeroEqmList(curHeroId_);
    const int pos = gear ? gear->getTeamPos() : 0;
    const auto& status = heroes.getEqmStatus();
    for (auto& [slotType, slot] : eqmSlotTab) {
        // The status is kept by team position and then by slot type. It stays 0, no mark, for a
        // hero out of battle, without a position, or without an entry for the slot.
        int state = 0;
        if (battle && pos > 0)
            if (auto entries = status.find(pos); entries != status.end())
                if (auto found = entries->second.find(slotType); found != entries->second.end()) state = found->second;
        slot->setAddLabelStatus(state == model::ItemHelper::exc_eqm_status::add);
        // The better piece comes first: a slot that has one shows the mark in its tappable form
        // even if the worn piece could be advanced too.
        if (state == model::ItemHelper::exc_eqm_status::up)
            slot->setUpImgStatus(true);
        else if (slot->item() && items.isCanEqmUpgrade(slot->item().get()))
            slot->setUpImgStatus(true, false);  // the worn piece can be advanced: a hint that takes no taps
        else
            slot->setUpImgStatus(false);
    }
}

void HeroView::updateHeroFc() {
    _power->setString(std::to_string(model::HeroManager::getInstance().getFightCapacity(curHeroId_)));
}

// Shows the dot on the star-up button and lets it pulse while the hero can be upgraded.
void HeroView::setUpgradeTipsPoint(int heroBaseId) {
    const bool show = model::HeroManager::getInstance().isHeroCanUpgrade(heroBaseId);
    _upgradeDot->setVisible(show);
    // Stopped before each start, or repeated calls would run several pulses on the dot at once.
    _upgradeDot->stopAllActions();
    if (show)
        _upgradeDot->runAction(engine::action::forever(
            engine::action::sequence({engine::action::scaleTo(0.6F, 1.1F), engine::action::scaleTo(0.6F, 0.9F)})));
}

// Opens the full card when the touch ends; the other touch events are passed over, so one tap
// opens one window.
void HeroView::onClickHeroImgView(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType touch) {
    if (touch == engine::ui::TouchEventType::Ended)
        framework::WindowCtrl::getInstance().open(CmdName::HeroFullCardAnimPanel, curHeroId_);
}

// Answers a tap on a slot. The checks go from general to special: a hero out of battle, a locked
// slot, an empty slot, and last a worn piece, which opens its details or the outfit panel.
void HeroView::_onEqmSlotClick(widgets::EquipIcon& slot) {
    auto& toast = framework::ToastSink::getInstance();
    if (model::TeamManager::getInstance().isHeroInBattle(curHeroId_) == 0) {
        toast.show("This Hero is inactive, can't equip gear");
        return;
    }
    const int slotType = slot.slotType();
    if (slot.isLocked()) {
        toast.show(std::string(model::ItemHelper::getTypeName(slotType)) + "not yet active, please wait");
        return;
    }
    // Outfit types are taken to be numbered from fashion_skin upwards and gear types below it;
    // onEqmInfo draws the same line.
    const bool outfit = slotType >= type::fashion_skin;
    if (!slot.item()) {
        // The slot itself knows whether nothing fits it. For gear this leads to the window that
        // tells where to find some; an outfit slot gives no answer.
        if (slot.isNeedShowFindEqm()) {
            if (!outfit)
                framework::WindowCtrl::getInstance().open(
                    CmdName::FindEqmView,
                    {.find_type = model::ItemHelper::find_type::none_eqm, .eqm_type = slotType, .hero_id = curHeroId_});
            return;
        }
        ctrLeftPanel(panel::equipListView, slotType);
        return;
    }
    // A worn piece shows its details, whose "Change" lists what could replace it.
    ctrLeftPanel(outfit ? panel::fashion : panel::equipAttrView, slotType);
}

// A piece was put on, taken off or changed. Another hero's change is ignored, since open fetches
// that hero's gear when it is shown.
void HeroView::onEqmInfo(const model::EqmSlotRef& payload) {
    if (payload.hero_id != curHeroId_) return;
    if (payload.location < type::fashion_skin) {
        if (auto* gear = model::HeroManager::getInstance().getBattleHeroEqmList(curHeroId_))
            if (auto* target = slot(payload.location)) target->setItem(gear->getItem(payload.location));
        findEqm();
        // The details are exempt from the toggle, so a panel already open is filled with the new
        // piece instead of being closed.
        ctrLeftPanel(panel::equipAttrView, payload.location);
    }
    updateHeroFc();
    // Step 10106 lies just past the first range of duringGearGuide, so this line and the next deal
    // with different steps.
    model::guide::finishStep("click_eqmwear", {10106});
    if (duringGearGuide()) widgets::GuideRenderMgr::getInstance().forceFinishEvent();
}

void HeroView::onBatchPowered() {
    // Enhance All raises every worn piece at once and names none of them: the slots, and the details of a piece on
    // view, are drawn again from the worn gear, or they would read the old enhance levels until the window opens
    // again.
    if (auto* gear = model::HeroManager::getInstance().getBattleHeroEqmList(curHeroId_))
        for (auto& [slotType, slot] : eqmSlotTab)
            slot->setItem(gear->getItem(slotType));
    if (curOpenViewFlag == panel::equipAttrView && _equipInfo && _equipInfo->itemData()) {
        // The panel gets the piece it already shows, which makes it draw again. The local copy
        // holds that piece while the panel replaces its own.
        const auto shown = _equipInfo->itemData();
        _equipInfo->setItemData(shown);
    }
    updateHeroFc();
}

// The first number is the panel kind and the second, if there is one, the slot type; further
// numbers are ignored. The toggle holds here too, so a message with the kind of an open panel
// closes it.
void HeroView::onCtrl(const std::vector<int>& message) {
    if (message.empty()) return;
    ctrLeftPanel(message[0], message.size() > 1 ? message[1] : 0);
}

// Other heroes' updates need no drawing, as the window reads the record afresh when it turns to
// them.
void HeroView::onHeroInfo(const int& baseId) {
    if (baseId == curHeroId_) showHeader();
}

// Lets the figure show off the upgraded skill and brings the combat power up to date. The power is
// renewed even if no movement plays.
void HeroView::onSkill(const model::HeroSkillUpgradePayload& payload) {
    if (curHeroInfo) {
        // The index counts from 1, so it is checked against the list's size before 1 is taken off.
        // The skill found there must be the upgraded one: index 2 reads entry 1 and, on a match,
        // plays attack02.
        const auto index = curHeroInfo->getSkillIdx(payload.skill_id);
        if (index && *index >= 1 && *index <= static_cast<int>(curHeroInfo->default_skills.size()) &&
            curHeroInfo->default_skills[static_cast<std::size_t>(*index - 1)].skill_id == payload.skill_id) {
            const auto now = processMs();
            // The first upgrade has no earlier time and plays at once. After that more than 1000
            // ms must have passed, so one at exactly 1000 is still skipped.
            if (!_lastSkillActMs || now - *_lastSkillActMs > kSkillActGapMs) {
                _lastSkillActMs = now;
                model::HeroManager::ActStep step{.movement = "attack0" + std::to_string(*index)};
                // A skill without an effect of its own gives 0, which playStep takes as none.
                step.front = model::HeroManager::getInstance().getHeroSkillEffect(payload.skill_id).value_or(0);
                _onPlayActList(std::vector{step});
            }
        }
    }
    updateHeroFc();
}

// Celebrates a star-up and redraws what depends on the grade: header, the open star-up or card
// panel, and the dot.
void HeroView::onUpgrade(const model::HeroUpgradePayload& payload) {
    // Dropped like any other list if the figure is already in the middle of one; the burst and the
    // rows do not depend on it.
    _onPlayActList(std::vector<model::HeroManager::ActStep>{{.movement = "celebrate01"}, {.movement = "celebrate02"}});
    // A star-up that unlocked a new hero comes without a hero and gains: the burst alone.
    if (payload.hero_id != 0) playHeroUpgradeAnim(payload);
    showHeader();
    // The open panel is filled in place, without closing and sliding in again.
    if (curOpenViewFlag == panel::heroUpgradeView && _upgrade) _upgrade->setData(curHeroId_);
    if (curOpenViewFlag == panel::heroImgView && _card) _card->setData(curHeroId_);
    setUpgradeTipsPoint(curHeroId_);
}

// Standby heroes and some team skills bear on a hero's attributes, so the open attribute panel and
// the power are renewed. Without the reopen flag this call would toggle the panel shut.
void HeroView::onStandbyChange() {
    if (curOpenViewFlag == panel::roleAttrView) ctrLeftPanel(panel::roleAttrView, 0, false, true);
    updateHeroFc();
}

void HeroView::onStandbyAdd(const model::TeamSlotPayload& /*payload*/) {
    onStandbyChange();
}

void HeroView::onStandbyLeft(const model::TeamStandbyLeftPayload& /*payload*/) {
    onStandbyChange();
}

void HeroView::onTeamSkill(const int& skillId) {
    namespace id = model::TeamSkillID;
    // These four team skills lead to a redraw; a change to another one is ignored.
    if (skillId == id::ASSIST || skillId == id::MAGIC_STRIKE || skillId == id::STRONG_PHYSIQUE ||
        skillId == id::STRONG_BONE)
        onStandbyChange();
}

// The ids are not used: the marks of all gear slots of the current hero are worked out again.
void HeroView::onGreen(const std::vector<int>& /*ids*/) {
    findEqm();
}

void HeroView::onFashion(const model::FashionSkinPayload& /*payload*/) {
    // Setting the same hero again drops the figure and schedules a new load, which reads the model
    // id anew and so picks up the changed outfit.
    setCurCardId(curHeroId_);
    setFashionSlotData(curHeroId_);
    updateHeroFc();
}

}  // namespace screens
