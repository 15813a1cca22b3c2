// The older formation window's skill tab: a grid of every team skill and a detail panel where the selected one is
// learned or advanced for gold. The level a skill asks for is its record's only level figure, which the tab holds
// against the team's level.

#include "base/Format.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ToastSink.h"
#include "framework/effect/AnimateManager.h"
#include "model/guide/GuideStepReport.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/older/SlotTile.h"
#include "screens/team/older/TeamSkillIcon.h"
#include "screens/team/older/TeamSkillIconAll.h"
#include "screens/team/older/TeamView.h"

namespace screens::older {

namespace {

constexpr float kSkillGap = -5;
constexpr engine::Size kNextDescBox{228, 100};
constexpr const char* kUpgradeFile = "ui/hero/hero_skill/skill_upgrade/jinengshengji.ExportJson";
constexpr const char* kUpgradeArmature = "jinengshengji";

// What the next step of a skill asks: the first level's record for a skill not learned, the next level's for a
// learned one that has one, else the current level's.
const model::TeamSkillVO* requirementOf(const model::TeamManager& team, int skillId) {
    // Null comes back when the configuration has no matching record, so callers test the result. A
    // skill at level 3 yields the level 4 record if there is one, otherwise level 3 again.
    const auto* learned = team.getTeamSkillData(skillId);
    if (!learned) return team.getConfigSkillData(skillId, 1);
    if (const auto* next = team.getConfigSkillData(skillId, learned->level + 1)) return next;
    return team.getConfigSkillData(skillId, learned->level);
}

// Yellow marks a requirement that is met and red one that is not. The alpha is fixed at 255, so
// the label stays opaque.
void paint(engine::ui::Label& label, bool enough) {
    const auto c = enough ? model::ItemHelper::colors::yellow : model::ItemHelper::colors::red;
    label.setTextColor({c.r, c.g, c.b, 255});
}

}  // namespace

void TeamView::wireSkills() {
    // A second pass would add another preview icon and register the learn listener again.
    if (_skillsWired) return;
    // Set before the end of the method because fillSkillCells does nothing while this flag is
    // false.
    _skillsWired = true;
    auto list = _layout->get<engine::ui::ListView>("listview_sk_skill_icon");
    _skillGrid = TeamMultiListView::create();
    _skillGrid->initRawListView(list);
    _skillGrid->setItemSize(TeamSkillIconAll::kSize);
    _skillGrid->setRCChildNum(kSkillsPerRow);
    _skillGrid->setMargin(kSkillGap);
    _preview = TeamSkillIcon::create();
    auto place = _layout->get<engine::ui::Widget>("ImageView_sk_detail");
    _preview->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(_preview);
    auto next = _layout->get<engine::ui::Label>("label_sk_next_skill_desc");
    next->setTextAreaSize(kNextDescBox);
    _layout->get<engine::ui::Button>("button_sk_skill_upgrade")->addTouchEventListener(this, &TeamView::onLearn);
    // Comes last: filling selects a cell, which writes to _preview and the detail labels, so these
    // must be in place by then.
    fillSkillCells();
}

// MAX_TEAM_SKILL cells in the configured order; filling also locks and unlocks the support places.
void TeamView::fillSkillCells() {
    // The skill list can arrive through onInitSkill before the tab was first shown, when there is
    // no grid to fill. wireSkills fills it later.
    if (!_skillsWired) return;
    auto& manager = team();
    const auto& ids = manager.getConfigSkillIdList();
    // The smaller count wins: 12 configured ids under a limit of 9 give 9 cells, and 5 ids give 5.
    const std::size_t count = std::min(ids.size(), static_cast<std::size_t>(manager.maxTeamSkill()));
    // The grid and _skillCells are emptied together, since lookups and selection go through the
    // vector while the grid shows the same cells.
    _skillGrid->removeAllChildren();
    _skillCells.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const int id = ids[k];
        const auto* learned = manager.getTeamSkillData(id);
        // A skill not learned yet is shown with its level 1 record; the learned pointer also tells
        // the cell which of the two states to show.
        const auto* record = learned ? learned : manager.getConfigSkillData(id, 1);
        // An id with neither record gets no cell, so there can be fewer cells than count.
        if (!record) continue;
        auto cell = TeamSkillIconAll::create();
        cell->setName(base::formatText("older_skill_%d", id));
        cell->setData(*record, learned != nullptr);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener(this, &TeamView::onSkillCell);
        _skillGrid->addItem(cell);
        _skillCells.push_back(cell);
    }
    refreshSupportSlots();
    // Each refill moves the selection back to the first cell. Id 0 stands for no selection, and
    // the detail panel then keeps what it showed.
    selectSkill(_skillCells.empty() ? 0 : _skillCells.front()->skillId());
}

std::shared_ptr<TeamSkillIconAll> TeamView::skillCell(int skillId) const {
    // Null when no cell carries the id, which includes the time before the tab is wired.
    for (const auto& cell : _skillCells)
        if (cell->skillId() == skillId) return cell;
    return nullptr;
}

void TeamView::onSkillCell(engine::ui::Widget& sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began) return;
    if (auto* cell = dynamic_cast<TeamSkillIconAll*>(&sender)) selectSkill(cell->skillId());
}

void TeamView::selectSkill(int skillId) {
    // Stored first because refreshSkillDetail takes the skill from this field and not from an
    // argument.
    _selectedSkill = skillId;
    for (const auto& cell : _skillCells)
        cell->setSelected(cell->skillId() == skillId);
    refreshSkillDetail();
}

void TeamView::refreshSkillDetail() {
    if (_selectedSkill == 0) return;
    auto& manager = team();
    const auto* learned = manager.getTeamSkillData(_selectedSkill);
    const auto* shown = learned ? learned : manager.getConfigSkillData(_selectedSkill, 1);
    if (!shown) return;
    _preview->setId(_selectedSkill);
    _layout->get<engine::ui::Label>("label_sk_skill_name")->setText(shown->name);
    auto level = _layout->get<engine::ui::Label>("label_sk_skill_level");
    level->setText(base::formatText("Lv.%d", shown->level));
    level->setVisible(learned != nullptr);
    _layout->get<engine::ui::Label>("label_sk_skill_desc")->setText(shown->desc);
    // For a skill not learned, the next step is level 1 itself, so its short text is shown. A
    // skill at level 2 shows the text of level 3, or the maxed-out line if level 3 has no record.
    const auto* next = learned ? manager.getConfigSkillData(_selectedSkill, learned->level + 1) : shown;
    _layout->get<engine::ui::Label>("label_sk_next_skill_desc")
        ->setText(next ? next->short_desc : "Skill Level maxed out!");
    // At the top level this is the current level's record, so the panel goes on showing that
    // level's figures. Without any record both figures read 0 and are painted as met.
    const auto* need = requirementOf(manager, _selectedSkill);
    auto teamLevel = _layout->get<engine::ui::Label>("label_sk_team_level");
    auto gold = _layout->get<engine::ui::Label>("label_sk_cost_gold");
    teamLevel->setText(base::formatText("Lv.%d", need ? need->petLevel : 0));
    gold->setText(std::to_string(need ? need->goldCost : 0));
    // Reaching the figure exactly is enough: team level 20 against a requirement of 20 is yellow.
    // onLearn compares the same way, so colours and refusals agree.
    paint(*teamLevel, !need || manager.getLevel() >= need->petLevel);
    paint(*gold, !need || model::CharacterManager::getInstance().getAssetData().getGold() >= need->goldCost);
    _layout->get<engine::ui::Button>("button_sk_skill_upgrade")->setTitleText(learned ? "Advance" : "Learn");
}

// The button acts when the touch begins.
void TeamView::onLearn(engine::ui::Widget& /*sender*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Began || _selectedSkill == 0) return;
    auto& manager = team();
    const auto* learned = manager.getTeamSkillData(_selectedSkill);
    // Must come before the requirement checks: at the top level requirementOf falls back to the
    // current level's record, which could pass them and let a request go out.
    if (learned && !manager.getConfigSkillData(_selectedSkill, learned->level + 1)) {
        framework::ToastSink::getInstance().show("Team Level maxed out!");
        return;
    }
    const auto* need = requirementOf(manager, _selectedSkill);
    if (!need) return;
    // Level is checked before gold, so a player short of both sees only the level message.
    if (manager.getLevel() < need->petLevel) {
        framework::ToastSink::getInstance().show(base::formatText("Team level under %d, upgrade it!", need->petLevel));
        return;
    }
    if (model::CharacterManager::getInstance().getAssetData().getGold() < need->goldCost) {
        framework::ToastSink::getInstance().show("Insufficient gold");
        return;
    }
    // Nothing in the tab changes here; the cell and the panel are redrawn in onSkillLearned.
    manager.reqUpgradeTeamSkill(_selectedSkill);
}

void TeamView::onInitSkill() {
    fillSkillCells();
}

void TeamView::onSkillLearned(const int& skillId) {
    namespace id = model::TeamSkillID;
    // The cell may be missing, for example when the tab was never shown. The support and power
    // updates further down run regardless.
    if (auto cell = skillCell(skillId)) {
        if (const auto* learned = team().getTeamSkillData(skillId)) cell->setLearned(*learned);
        // Only the selected skill is in the detail panel, so learning another one updates its cell
        // without the animation or the guide step.
        if (skillId == _selectedSkill) {
            refreshSkillDetail();
            playPreviewAnim();
            model::guide::finishStep("click_upgateskill", {10706});
        }
    }
    // This skill affects the support places and their bonus as well as the power figure; the three
    // in the other branch change the power figure only.
    if (skillId == id::ASSIST) {
        refreshSupportSlots();
        refreshSupportBonus();
        refreshPower();
    } else if (skillId == id::MAGIC_STRIKE || skillId == id::STRONG_PHYSIQUE || skillId == id::STRONG_BONE) {
        refreshPower();
    }
}

void TeamView::playPreviewAnim() {
    // Clears an animation still running, so two quick advances never leave two armatures on the
    // preview.
    stopPreviewAnim();
    _previewAnim = framework::AnimateManager::getInstance().getArmature(kUpgradeFile, kUpgradeArmature);
    if (!_previewAnim) return;
    _previewAnim->getAnimation().setMovementHandler({this, &TeamView::onPreviewMovement});
    _preview->addChild(_previewAnim);
    // Played once, so that the Complete event arrives and onPreviewMovement takes the armature
    // down.
    _previewAnim->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void TeamView::onPreviewMovement(const engine::MovementEvent& event) {
    if (event.type == engine::MovementEventType::Complete) stopPreviewAnim();
}

void TeamView::stopPreviewAnim() {
    if (!_previewAnim) return;
    // Moving empties the member first, so a nested call returns at the check above. The local
    // pointer keeps the armature alive to the end of this method, which matters when the call
    // comes from its own movement handler.
    auto anim = std::move(_previewAnim);
    anim->getAnimation().stop();
    anim->removeFromParent();
    framework::AnimateManager::getInstance().clear(kUpgradeFile);
}

}  // namespace screens::older
