/*
 * Keeps one icon per team skill in dic and lends it to the sprite window's grid, and animates the
 * progress bar after an automatic feed. renderSkillList fills the cache and has to run before
 * updateSkillItem or showLearnIconEffect can have any effect, because both skip a skill that has
 * no icon yet. playProgressAnim keeps no state here: it works out its values at the start and
 * leaves the rest to an action sequence on the widget.
 */
#include "screens/pet/PetRenderMgr.h"

#include <cmath>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "model/pet/PetDataProxy.h"
#include "model/team/TeamManager.h"
#include "widgets/PetSkillIcon.h"

namespace screens {

namespace {

std::string keyOf(int skillId) {
    return base::formatText("skillitem_%d", skillId);
}

// A skill that the team has not learned has no data and counts as level 0.
int learnedLevel(int skillId) {
    const auto* learned = model::TeamManager::getInstance().getTeamSkillData(skillId);
    return learned ? learned->level : 0;
}

}  // namespace

void PetRenderMgr::destoryInstance() {
    // Without this check getInstance could make an instance merely to empty it.
    if (!hasInstance()) return;
    getInstance().dic.clear();
}

void PetRenderMgr::renderSkillList(engine::ui::ScrollView& view, const engine::ui::Widget::TouchCallback& onTap) {
    const auto& ids = model::TeamManager::getInstance().getConfigSkillIdList();
    // Rounds up, so an odd last icon gets a row of its own: 5 skills in 2 columns give (5 + 1) / 2
    // = 3 rows.
    const int rows = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
    // The last row sits at the bottom of the inner area and each earlier one a cell higher; a grid taller than
    // the view makes the inner area taller, so that it scrolls.
    const float height = std::max(view.contentSize().height, static_cast<float>(rows) * kCell);
    view.setInnerContainerSize({view.contentSize().width, height});
    // The icons outlive this, as dic holds shared pointers to them, and the loop below adds them
    // back.
    view.innerContainer()->removeAllChildren(false);
    // The space left under the grid. In a view 300 high, 2 rows take 220 and bottom is 80; 3 rows
    // take 330, the inner area grows to 330 and bottom is 0.
    const float bottom = height - static_cast<float>(rows) * kCell;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const int row = static_cast<int>(i) / kColumns;
        const int column = static_cast<int>(i) % kColumns;
        // A new key starts as a null pointer, which the next check fills. An icon already cached
        // keeps its position and its tap callback from when it was made; its level alone is
        // renewed.
        auto& icon = dic[keyOf(id)];
        if (!icon) {
            icon = widgets::PetSkillIcon::create();
            icon->setName(keyOf(id));
            icon->setScale(kIconScale);
            icon->setId(id);
            // With 5 skills, index 3 falls in row 1, column 1, which gives x = 55 + 110 = 165 and
            // y = bottom + 45 + 110 = bottom + 155.
            icon->setPosition(kFirstX + kCell * static_cast<float>(column),
                              bottom + kFirstY + kCell * static_cast<float>(rows - 1 - row));
            icon->setClickEvent(onTap);
        }
        icon->setLev(learnedLevel(id));
        view.addChildWidget(icon);
    }
}

void PetRenderMgr::updateSkillItem(int skillId, int level) {
    if (auto found = dic.find(keyOf(skillId)); found != dic.end()) found->second->setLev(level);
    // A new level changes what can be learned next, so the glow is worked out again for the whole
    // grid.
    showLearnIconEffect();
}

// Clears the glow everywhere before lighting the current skills, so that one which has just
// stopped qualifying goes dark.
void PetRenderMgr::showLearnIconEffect() {
    for (int id : model::TeamManager::getInstance().getConfigSkillIdList())
        if (auto icon = getSkillIcon(id)) icon->hideLearnAnim();
    for (int id : model::PetDataProxy::getInstance().getCurUpgradeSkillId())
        if (auto icon = getSkillIcon(id)) icon->showLearnAnim();
}

std::shared_ptr<widgets::PetSkillIcon> PetRenderMgr::getSkillIcon(int skillId) const {
    const auto found = dic.find(keyOf(skillId));
    return found == dic.end() ? nullptr : found->second;
}

void PetRenderMgr::playProgressAnim(engine::ui::Widget& widget, const model::PetProgressParam& param,
                                    base::Callback<void()> done) {
    auto& proxy = model::PetDataProxy::getInstance();
    const auto& pet = proxy.getCurPetVo();
    double max = 0;
    double end = 0;
    if (param.type == model::PetCfg::Levup) {
        // Rows are keyed by the level they lead to, so the bar that was filling at oldLimit takes
        // its size from row oldLimit + 1.
        const auto* row = proxy.getLevupCostVoById(param.oldLimit + 1);
        max = row ? row->expMax : 0;
        // After a gained level curLevSche counts towards the following level, so the run ends at
        // the old bar's full size instead.
        end = pet.lev > param.oldLimit ? max : pet.curLevSche;
    } else {
        const auto* row = proxy.getUpgradeCostVoById(param.oldLimit + 1);
        max = row ? row->lucky : 0;
        end = pet.curStarSche;
    }
    // From 20 to 70 the step is 10, and the bar shows 30, 40, 50, 60 and 70.
    const double step = (end - param.oldValue) / kProgressSteps;
    auto bar = std::dynamic_pointer_cast<engine::ui::LoadingBar>(widget.childByName("prog_cost"));
    auto text = std::dynamic_pointer_cast<engine::ui::Label>(widget.childByName("lab_perc_cost"));
    // Cuts off a run still under way, whose done is then not called, so that two runs never write
    // to the same bar.
    widget.stopAllActions();
    using namespace engine::action;
    std::vector<engine::ActionPtr> steps;
    for (int i = 1; i <= kProgressSteps; ++i) {
        const double value = param.oldValue + i * step;
        // The weak pointers let the bar and the text go while the sequence still waits; a step
        // that finds them gone does nothing.
        steps.push_back(call([bar = std::weak_ptr(bar), text = std::weak_ptr(text), value, max] {
            if (auto label = text.lock())
                label->setText(base::formatText("%d/%d", static_cast<int>(value), static_cast<int>(max)));
            if (auto loading = bar.lock()) loading->setPercent(max > 0 ? static_cast<float>(value / max * 100) : 0);
        }));
        // A delay follows every step, the last one too, so done comes 0.75 s after the start.
        steps.push_back(delay(kProgressStepSeconds));
    }
    steps.push_back(call([done = std::move(done)] { done(); }));
    widget.runAction(sequence(std::move(steps)));
}

}  // namespace screens
