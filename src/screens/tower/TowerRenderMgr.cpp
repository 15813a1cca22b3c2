/*
 * Builds the tower's floor rows by cloning layout templates, then draws them from TowerDataProxy.
 * Building and drawing are separate: makeRow fetches a row's widgets and binds its taps, while
 * progressTier can run on the same row again and again and must undo whatever its last run left.
 * The full list goes through renderAllTier once and updateAllTier at each change; the partial list
 * builds and draws a row together and tracks its ends in _lowShown and _highShown. Taps go back to
 * the model through TowerNetTask or end in an alert.
 */
#include "screens/tower/TowerRenderMgr.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Alert.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "model/tower/TowerNetTask.h"

namespace screens {

namespace {

namespace act = engine::action;

// Indexed by floor - 1: floor 1 sits at 100, the foot of the list, and floor 10 at 0, the top.
constexpr std::array<float, 10> kTierPercents{100, 97, 85, 73, 62, 50, 38, 27, 15, 0};
constexpr float kPortalBelow = 10;
constexpr float kArrowBob = 10;
constexpr double kArrowSeconds = 0.8;
constexpr float kGlowArrowAbove = 80;
constexpr std::uint8_t kDarkChannel = 100;
constexpr int kDigitWidth = 20;
constexpr int kDigitAdvance = 15;
constexpr int kDigitHeight = 21;
constexpr float kLoneNumberScale = 2;
constexpr int kPartialAround = 2;
// The partial list keeps a floor's row drawn only within this distance of the 640 px view while it scrolls.
constexpr float kPartialShowWithin = 187;
constexpr int kPartialUnlockMs = 1000;

void playLooping(engine::Armature& armature) {
    armature.getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
}

}  // namespace

TowerRenderMgr::TowerRenderMgr() {
    _templates["middle"] = engine::ui::loadLayout(kMiddleLayout);
    _templates["bottom"] = engine::ui::loadLayout(kBottomLayout);
    _templates["top"] = engine::ui::loadLayout(kTopLayout);
}

// Looks the key up with find, so an unknown key gives null and adds no empty entry to the map, as
// operator[] would.
std::shared_ptr<engine::ui::Widget> TowerRenderMgr::templateOf(const std::string& key) const {
    const auto found = _templates.find(key);
    return found == _templates.end() ? nullptr : found->second;
}

void TowerRenderMgr::destoryInstance() {
    _templates.clear();
    _allMiddleTier.clear();
}

// Floors outside the table take its nearest end: floor 3 gives 85, while 0 gives 100 and 12 gives
// 0.
float TowerRenderMgr::allMiddleTierPerc(int floor) {
    const int index = std::clamp(floor, 1, static_cast<int>(kTierPercents.size())) - 1;
    return kTierPercents[static_cast<std::size_t>(index)];
}

// Makes a row without drawing it or adding it to a list; the caller does both. The tap handlers
// capture the floor by value, not the row, so the row can be moved into the map afterwards.
TowerTierRow TowerRenderMgr::makeRow(int floor) {
    TowerTierRow row;
    row.root = _templates["middle"]->clone();
    row.root->setName(base::formatText("tier_%d", floor));
    row.bg = row.root->get<engine::ui::ImageView>("img_bg");
    row.door = row.root->get<engine::ui::Button>("btn_door");
    row.arrow = row.root->get<engine::ui::ImageView>("img_arrow");
    row.panel = row.root->get<engine::ui::Widget>("panel_reward");
    row.box = row.root->get<engine::ui::ImageView>("img_box");
    row.tierAnchor = row.root->get<engine::ui::Widget>("lab_tier");
    row.starPanel = row.root->get<engine::ui::Widget>("panel_star");
    for (int i = 0; i < 3; ++i)
        row.stars[static_cast<std::size_t>(i)] =
            row.root->get<engine::ui::ImageView>(base::formatText("btn_star%d", i + 1));
    // Kept before any drawing moves these widgets. progressTier works from these places each time,
    // so repeated drawings don't add up.
    row.panelAt = row.panel->position();
    row.starsAt = row.starPanel->position();
    row.arrowAt = row.arrow->position();
    // The renaming has to follow the lookups above, which find the door and the chest by their
    // layout names.
    row.door->setName(base::formatText("tower_door_%d", floor));
    row.box->setName(base::formatText("tower_box_%d", floor));
    row.door->onTap({*this, "door", [this, floor] { onDoor(floor); }});
    row.box->onTap({*this, "box", [this, floor] { onBox(floor); }});
    return row;
}

// Needs towerTierListVo filled beforehand, since its size sets the number of rows. The rows stay
// undrawn until updateAllTier runs.
void TowerRenderMgr::renderAllTier(engine::ui::ListView& list) {
    const int count = static_cast<int>(model::TowerDataProxy::getInstance().towerTierListVo.size());
    _allMiddleTier.clear();
    for (int floor = 1; floor <= count; ++floor) {
        auto row = makeRow(floor);
        // Inserting at 0 puts each floor above the one before, so floors 1, 2, 3 end up as 3, 2, 1
        // from the top down.
        list.insertItem(row.root, 0);
        _allMiddleTier[floor] = std::move(row);
    }
    list.insertItem(_templates["top"]->clone(), 0);
    list.pushBackItem(_templates["bottom"]->clone());
}

void TowerRenderMgr::updateAllTier(engine::ui::ListView& list, bool animate) {
    for (auto& [floor, row] : _allMiddleTier)
        progressTier(floor, row);
    list.refreshView();
    // Drops a climb still waiting from an earlier call, which would otherwise scroll the list away
    // after the jump below.
    list.stopAllActions();
    const auto* scene = model::TowerDataProxy::getInstance().getTowerSceneVo();
    const int now = scene ? scene->nowTier : 1;
    if (animate) {
        auto* target = &list;
        // Starts one floor lower and climbs after 0.2 s: with floor 4 current, it jumps to 85 and
        // scrolls to 73. On floor 1 both places are 100 and nothing moves.
        list.jumpToPercentVertical(allMiddleTierPerc(std::max(now - 1, 1)));
        list.runAction(act::sequence({act::delay(0.2), act::call([target, now] {
                                          target->scrollToPercentVertical(allMiddleTierPerc(now), 0.25F, true);
                                      })}));
    } else {
        list.jumpToPercentVertical(allMiddleTierPerc(now));
    }
}

void TowerRenderMgr::progressTier(int floor, TowerTierRow& row) {
    auto& tower = model::TowerDataProxy::getInstance();
    const auto* scene = tower.getTowerSceneVo();
    const auto* tier = tower.getTowerTierVoById(floor);
    // Without the climb's state or the floor's record the row stays as it was last drawn.
    if (!scene || !tier) return;
    // A floor that is nowTier but already passed isn't current: it gets the grey door and no
    // portal. With nowTier 4 unpassed, floors 1 to 3 are grey, 4 is open and those from 5 up have
    // no door.
    const bool current = floor == scene->nowTier && tier->isPass == 0;

    // The door: open on the current floor, grey on those reached, none above. A hidden door still takes the tap
    // that tells the player the floor is locked.
    if (current) {
        row.door->loadTextures("tower_door_normal.png", "tower_door_normal.png");
        row.door->setVisible(true);
    } else if (floor <= scene->nowTier) {
        row.door->loadTextures("tower_door_disable.png", "tower_door_disable.png");
        row.door->setVisible(true);
    } else {
        row.door->setVisible(false);
    }

    // Each drawing creates its effects anew, so the old ones must leave the scene first or they
    // would pile up. On a first drawing the pointers are still empty.
    for (auto* effect : {&row.portal, &row.glow, &row.glowArrow}) {
        if (*effect) (*effect)->removeFromParent();
        effect->reset();
    }
    if (row.number) row.number->removeFromParent();
    row.number.reset();

    row.arrow->stopAllActions();
    // Stopping the bob midway leaves the arrow off its place; without this the next bob would
    // start from there and the arrow would drift with each redraw.
    row.arrow->setPosition(row.arrowAt);
    if (current) {
        auto& animate = framework::AnimateManager::getInstance();
        row.portal = animate.getArmature(kPortalFile, "emotachuansongmen");
        row.portal->setPosition(row.door->position().x, row.door->position().y - kPortalBelow);
        playLooping(*row.portal);
        row.root->addChild(row.portal, row.door->localZOrder() + 1);
        row.arrow->setVisible(true);
        row.arrow->runAction(act::forever(
            act::sequence({act::moveBy(kArrowSeconds, {0, -kArrowBob}), act::moveBy(kArrowSeconds, {0, kArrowBob})})));
    } else {
        row.arrow->setVisible(false);
    }

    // Even floors keep their chest and number on the left, odd ones on the right.
    const bool even = floor % 2 == 0;
    const float width = row.root->contentSize().width;
    row.bg->loadTexture(even ? "tower_middle1.png" : "tower_middle2.png");
    const float panelWidth = row.panel->contentSize().width;
    const float starsWidth = row.starPanel->contentSize().width;
    // Odd floors mirror the stored left edge: in a row 640 wide, a panel 200 wide stored at x 40
    // goes to 640 - 40 - 200 = 400.
    row.panel->setPosition(even ? row.panelAt.x : width - row.panelAt.x - panelWidth, row.panelAt.y);
    row.starPanel->setPosition(even ? row.starsAt.x : width - row.starsAt.x - starsWidth, row.starsAt.y);

    const std::string digits = std::to_string(floor);
    row.number =
        framework::LabAtlas::create("ui/digit/tower_num.png", digits, kDigitAdvance, kDigitWidth, kDigitHeight, U'0');
    // Without a chest the number stands alone, larger, in the middle of the niche.
    const auto at = tier->hasBox > 0 ? row.tierAnchor->position()
                                     : engine::Vec2{row.tierAnchor->position().x, row.panel->contentSize().height / 2};
    const float scale = tier->hasBox > 0 ? 1 : kLoneNumberScale;
    row.number->setScale(scale);
    // Takes off half the scaled size to centre the number on the point: at scale 2 it drops by 2 *
    // 21 / 2 = 21, at scale 1 by 10.5.
    row.number->setPosition(at.x - scale * row.number->contentSize().width / 2, at.y - scale * kDigitHeight / 2.0F);
    row.panel->addChild(row.number, 2);

    for (int i = 0; i < 3; ++i)
        row.stars[static_cast<std::size_t>(i)]->loadTexture(i < tier->dungeonStarNum ? "tower_star_on.png"
                                                                                     : "tower_star_off.png");

    if (tier->hasBox > 0) {
        // Undoes the hiding done below for an unclaimed chest, so that the chest shows again once
        // it has been claimed.
        row.box->setVisible(true);
        row.box->setTouchEnabled(true);
        if (tier->dungeonStarNum > 0) {
            row.box->loadTexture(tier->isGet == 1 ? "tower_box_open.png" : "tower_box_normal.png");
            // White clears the dark tint that an earlier drawing without stars may have left on
            // the image.
            row.box->setColor({255, 255, 255});
        } else {
            row.box->loadTexture("tower_box_normal.png");
            row.box->setColor({kDarkChannel, kDarkChannel, kDarkChannel});
        }
        if (tier->isPass == 1 && tier->isGet == 0) {
            // The glow takes the place of the still image. The chest stays touch-enabled, so that,
            // like the hidden door, it can still take the tap that claims the reward.
            row.box->setVisible(false);
            auto& animate = framework::AnimateManager::getInstance();
            row.glow = animate.getArmature(kGlowFile, "emotabaoxiang");
            row.glow->setPosition(row.box->position());
            playLooping(*row.glow);
            row.panel->addChild(row.glow, 1);
            row.glowArrow = animate.getArmature(kGlowArrowFile, "emtbxjiantou");
            row.glowArrow->setPosition(row.box->position().x, row.box->position().y + kGlowArrowAbove);
            playLooping(*row.glowArrow);
            row.root->addChild(row.glowArrow, 8);
            // The arrow hangs on the root, not on the panel, so the panel's position is added to
            // the chest's. This must come after the panel has been mirrored. The net height above
            // the chest is 80 - 40 = 40.
            row.glowArrow->setPosition(row.panel->position().x + row.box->position().x,
                                       row.panel->position().y + row.box->position().y + kGlowArrowAbove - 40);
        }
    } else {
        row.box->setVisible(false);
        // Hiding alone would not stop taps, so a floor without a chest also has its touch switched
        // off.
        row.box->setTouchEnabled(false);
    }
}

void TowerRenderMgr::onDoor(int floor) {
    const auto* scene = model::TowerDataProxy::getInstance().getTowerSceneVo();
    if (!scene) return;
    // Only floors above nowTier are refused; the current floor and those below it, passed ones
    // included, all send the request.
    if (floor > scene->nowTier) {
        framework::Alert::show("Locked! Challenge the next floor to unlock");
        return;
    }
    model::TowerNetTask::getInstance().requestPerpareTower(floor);
}

void TowerRenderMgr::onBox(int floor) {
    const auto* tier = model::TowerDataProxy::getInstance().getTowerTierVoById(floor);
    if (!tier) return;
    // Three outcomes: passed and unclaimed sends the claim, passed and claimed says so, and an
    // unpassed floor names the floor to clear.
    if (tier->isPass == 1) {
        if (tier->isGet == 0)
            model::TowerNetTask::getInstance().requestTowerGetBox(tier->hasBox, tier->dungeonId, tier->dungeonType);
        else
            framework::Alert::show("You already claimed this reward");
    } else {
        framework::Alert::show(base::formatText("Locked! Clear floor %d to unlock", floor));
    }
}

// --- the partial list ------------------------------------------------------------------------------------------

void TowerRenderMgr::renderTierList(engine::ui::ListView& list) {
    auto& tower = model::TowerDataProxy::getInstance();
    const auto* scene = tower.getTowerSceneVo();
    const int count = static_cast<int>(tower.towerTierListVo.size());
    // The inner max keeps the upper bound at 1 when there are no floors, because std::clamp needs
    // its low bound not to exceed its high one.
    const int now = scene ? std::clamp(scene->nowTier, 1, std::max(count, 1)) : 1;
    list.removeAllItems();
    _allMiddleTier.clear();
    _lowShown = std::max(1, now - kPartialAround);
    // The range is cut at the tower's ends: of 10 floors, current floor 5 shows 3 to 7, but floor
    // 1 shows only 1 to 3. With no floors it is 1 to 0 and the loop below builds nothing.
    _highShown = std::min(count, now + kPartialAround);
    for (int floor = _lowShown; floor <= _highShown; ++floor) {
        auto row = makeRow(floor);
        list.insertItem(row.root, 0);
        progressTier(floor, row);
        _allMiddleTier[floor] = std::move(row);
    }
    // The top and the foot are added only when the range reaches that end; otherwise insertTierTop
    // or pushTierBottom adds them on arriving there.
    if (_highShown == count) list.insertItem(_templates["top"]->clone(), 0);
    if (_lowShown == 1) list.pushBackItem(_templates["bottom"]->clone());
    list.refreshView();
}

void TowerRenderMgr::insertTierTop(engine::ui::ListView& list) {
    const int count = static_cast<int>(model::TowerDataProxy::getInstance().towerTierListVo.size());
    if (_highShown >= count) return;
    auto& bus = framework::Notifier::getInstance();
    // Locks before the list changes, so that scroll events during the change and the second after
    // it don't add further floors. TowerScene keeps the flag that this sets.
    bus.dispatchCmd(TowerEvent::MSG_LOCK_TOWER_SCROL_EVENT);
    const int floor = ++_highShown;
    auto row = makeRow(floor);
    list.insertItem(row.root, 0);
    progressTier(floor, row);
    _allMiddleTier[floor] = std::move(row);
    if (_highShown == count) list.insertItem(_templates["top"]->clone(), 0);
    list.refreshView();
    unlockLater();
}

void TowerRenderMgr::pushTierBottom(engine::ui::ListView& list) {
    if (_lowShown <= 1) return;
    auto& bus = framework::Notifier::getInstance();
    bus.dispatchCmd(TowerEvent::MSG_LOCK_TOWER_SCROL_EVENT);
    // Moves the low end down by one, from 3 to 2 for example, and the row goes last because lower
    // floors lie further down the list.
    const int floor = --_lowShown;
    auto row = makeRow(floor);
    list.pushBackItem(row.root);
    progressTier(floor, row);
    _allMiddleTier[floor] = std::move(row);
    if (_lowShown == 1) list.pushBackItem(_templates["bottom"]->clone());
    list.refreshView();
    unlockLater();
}

void TowerRenderMgr::unlockLater() {
    framework::TimerManager::getInstance().addTimer(
        kPartialUnlockMs, {*this, "unlock", [] {
                               framework::Notifier::getInstance().dispatchCmd(TowerEvent::MSG_UNLOCK_TOWER_SCROL_EVENT);
                           }});
}

// Compares world boxes with a margin of 187 on both sides. For a view from 0 to 640, a row whose
// lower edge is at 800 is shown, since 800 <= 827, and one at 830 is hidden.
void TowerRenderMgr::showNearRows(engine::ui::ListView& list) {
    const auto view = list.worldBoundingBox();
    for (auto& [floor, row] : _allMiddleTier) {
        const auto box = row.root->worldBoundingBox();
        row.root->setVisible(box.maxY() >= view.minY() - kPartialShowWithin &&
                             box.minY() <= view.maxY() + kPartialShowWithin);
    }
}

}  // namespace screens
