/*
 * Turns the stars held by the model into a chest state and acts on taps. Each check starts from
 * the difficulty and chapter the map shows at that moment, so nothing about the chapter is kept
 * here. countStages() does the counting, checkIsPass() and isPerfect() compare its result with the
 * chapter's own stage number, and checkStatus() adds whether the chest was claimed. A tap works
 * the state out again instead of reading the one update() last stored.
 */
#include "screens/dungeon/DungeonBox.h"

#include "framework/Alert.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideStepReport.h"
#include "screens/dungeon/DungeonView.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {

namespace {

constexpr float kPressedScale = 1.1F;
constexpr int kChestGuideStep = 10602;
constexpr int kFullStars = 3;

}  // namespace

std::shared_ptr<DungeonBox> DungeonBox::create(const std::shared_ptr<engine::ui::Widget>& hitImage, DungeonView& map) {
    auto box = std::make_shared<DungeonBox>();
    box->_build = hitImage;
    // Held as a plain pointer and read on every count and tap, so the map must outlive the chest.
    box->_map = &map;
    // Only the exact name "PerfectBox" makes a three-star chest; any other widget name gives the
    // clearance chest.
    const bool perfect = hitImage->name() == "PerfectBox";
    box->_boxType = perfect ? model::DungeonBoxType::Perfect : model::DungeonBoxType::Unperfect;
    box->_armature = perfect ? map.perfectBoxArmature() : map.clearBoxArmature();
    if (box->_armature) box->_armature->setPosition(hitImage->position());
    hitImage->addTouchEventListener(box.get(), &DungeonBox::onTouch);
    return box;
}

int DungeonBox::countStages(int atLeast) const {
    const auto list =
        model::DungeonManager::getInstance().getScheduleDungeonList(_map->currentDiff(), _map->currentChapter());
    // -1 keeps a missing list apart from a list with no matching stage; with 0 here, a chapter
    // whose stage number is 0 would count as cleared.
    if (!list) return -1;
    int count = 0;
    for (const auto* stage : *list)
        if (stage->_type == model::DungeonEnumType::Normal && stage->_score >= atLeast) ++count;
    return count;
}

bool DungeonBox::checkIsPass() const {
    const auto* chapter = model::DungeonManager::getInstance().getChapterData(_map->currentChapter());
    const int cleared = countStages(1);
    return chapter && cleared >= 0 && cleared == chapter->getNormalNumDungeon(_map->currentDiff());
}

bool DungeonBox::isPerfect() const {
    const auto* chapter = model::DungeonManager::getInstance().getChapterData(_map->currentChapter());
    const int perfect = countStages(kFullStars);
    return chapter && perfect >= 0 && perfect == chapter->getNormalNumDungeon(_map->currentDiff());
}

int DungeonBox::checkStatus() const {
    if (!checkIsPass()) return model::DungeonBoxStatus::Forbid;
    if (model::DungeonManager::getInstance().isHasGetBox(_map->currentDiff(), _map->currentChapter(), _boxType))
        return model::DungeonBoxStatus::HasGet;
    // By now the chapter is cleared and the chest unclaimed: the clearance chest needs nothing
    // more, the other one also needs three stars on every ordinary stage.
    if (_boxType == model::DungeonBoxType::Unperfect || isPerfect()) return model::DungeonBoxStatus::Ok;
    return model::DungeonBoxStatus::Forbid;
}

void DungeonBox::update() {
    if (!_armature) return;
    _armature->setVisible(true);
    _status = checkStatus();
    auto& animation = _armature->getAnimation();
    animation.stop();
    if (_status == model::DungeonBoxStatus::Ok)
        animation.play("texiao", 0, engine::Loop::Forever);
    else if (_status == model::DungeonBoxStatus::Forbid)
        animation.play("weikai");
    else
        animation.play("dakai");
}

void DungeonBox::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    using engine::ui::TouchEventType;
    if (!_armature) return;
    if (type == TouchEventType::Began) _armature->setScale(kPressedScale);
    if (type == TouchEventType::Cancelled) _armature->setScale(1);
    if (type == TouchEventType::Ended) {
        onTap();
        _armature->setScale(1);
    }
}

void DungeonBox::onTap() {
    const int d = _map->currentDiff();
    const int c = _map->currentChapter();
    auto& windows = framework::WindowCtrl::getInstance();
    const bool pass = checkIsPass();
    const bool claimed = model::DungeonManager::getInstance().isHasGetBox(d, c, _boxType);
    if (pass && !claimed) {
        if (_boxType == model::DungeonBoxType::Perfect) {
            // A cleared chapter short of stars still opens the window: with 8 stages and 7 at
            // three stars the last value is false, so the chest is shown without a claim.
            windows.open(CmdName::Dungeon_Box_View, {d, c, model::DungeonBoxType::Perfect, isPerfect()});
        } else {
            windows.open(CmdName::Dungeon_Box_View, {d, c, model::DungeonBoxType::Unperfect, true});
            // The map's guide lock is lifted only when finishStep() returns true.
            if (model::guide::finishStep("click_dungeonbox1", {kChestGuideStep})) _map->setGuideLocked(false);
        }
    } else if (pass) {
        framework::Alert::show("You've already claimed the clearance treasure chest");
    } else {
        windows.open(CmdName::Dungeon_Box_View, {d, c, _boxType, false});
    }
}

}  // namespace screens
