/*
 * Answers guide events by putting one shared layer on the battle's plot layer and having
 * GuideRenderMgr draw a story or tutorial step into its panel. The two event methods look the step
 * up by id, show the layer and then render; hide and hideTutorial take the layer off and clean the
 * panel according to the end type. The nodes come from build, which must run before the listeners
 * are registered because they draw into those nodes. Toasts and the naming panel hang on the same
 * layer, and the list of armature files to drop is shared through GuideDataProxy.
 */
#include "screens/guide/GuideDungeon.h"

#include <array>

#include <fmt/format.h>

#include "battle/flow/BattleController.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "framework/Alert.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/Notifier.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/role/RoleKeys.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {

namespace {

// Both ends are included when the portrait sheets are dropped, so a portrait numbered above the
// last one needs this range widened.
constexpr int kFirstHead = 10001;
constexpr int kLastHead = 10024;
constexpr std::array kStorySheets{
    "ui/guide/guide/guide_img_story.plist",    "ui/guide/guide/guide_img_tutorial.plist",
    "ui/guide/guide/guide_tutorial.plist",     "ui/guide/guide/guide_head_10001_f.plist",
    "ui/guide/guide/guide_head_10014_f.plist",
};

// Only the first condition counts: a step whose second condition is "into" does not match, nor
// does a missing step or one without conditions.
bool opensInto(const model::GuideEventVo* step) {
    return step != nullptr && !step->condTbl.empty() && step->condTbl.front().type == "into";
}

// Takes whatever holds the layer's tag off the plot layer, and puts the layer there.
void putOnPlotLayer(const std::shared_ptr<engine::ui::TouchGroup>& layer) {
    auto plot = battle::BattleController::getInstance().getPlotLayer();
    if (!plot) return;
    // The holder may be this very layer from an earlier show. It must leave its parent before it
    // is added again below.
    if (auto holder = plot->childByTag(GuideDungeon::kTag)) {
        holder->stopAllActions();
        holder->removeFromParent(false);
    }
    layer->setTag(GuideDungeon::kTag);
    plot->addChild(layer);
}

void takeOffPlotLayer() {
    auto plot = battle::BattleController::getInstance().getPlotLayer();
    if (!plot) return;
    if (auto holder = plot->childByTag(GuideDungeon::kTag)) {
        holder->stopAllActions();
        holder->removeFromParent(false);
    }
}

}  // namespace

GuideDungeon::GuideDungeon() {
    // The common sheet stays loaded for the run once the layer exists.
    framework::ComResMgr::getInstance().loadResWithPlist(kCommonSheet);
    // Runs before the registrations, since each listener uses the group or the panel.
    build();
    auto& bus = framework::Notifier::getInstance();
    bus.regist(GuideEvent::ShowDungeon,
               framework::Notifier::Stays<int>{*this, "story", [this](const int& id) { event_show_guide(id); }});
    bus.regist(GuideEvent::DungeonTutorial,
               framework::Notifier::Stays<int>{*this, "tutorial", [this](const int& id) { event_show_tutorial(id); }});
    bus.regist(CharacterEvent::SHOW_ERR_ALERT,
               framework::Notifier::Stays<std::string>{this, &GuideDungeon::onErrAlert});
}

// Replaces the group, root and panel together, so pointers taken earlier from node(), root() or
// panel() then refer to the old tree.
void GuideDungeon::build() {
    _group = engine::ui::TouchGroup::create();
    framework::DisplayUtil::fit(*_group);
    _root = engine::ui::loadLayout(kLayout);
    _group->addWidget(_root);
    _panel = _root->get<engine::ui::Widget>(kPanel);
    widgets::GuideRenderMgr::getInstance().renderInitMask(_root);
}

void GuideDungeon::destoryInstance() {
    // Keeps getInstance from creating the layer only to rebuild it. The object and its listeners
    // stay; just the nodes are replaced.
    if (!hasInstance()) return;
    auto& layer = getInstance();
    if (layer._group->parent() != nullptr) layer._group->removeFromParent(false);
    layer.build();
}

void GuideDungeon::event_show_guide(int eventId) {
    auto* step = model::GuideDataProxy::getInstance().getStoryEventVoById(eventId);
    // An unknown id leaves the screen as it is, because the check comes before show.
    if (step == nullptr) return;
    show(_panel, step->endType);
    widgets::GuideRenderMgr::getInstance().renderEventVo(_root, _panel, eventId);
    // A camera move of an earlier scene shifted the panel; a story that opens a battle starts from the origin.
    if (opensInto(model::GuideDataProxy::getInstance().getStoryEventVoById(eventId))) _panel->setPosition(0, 0);
}

void GuideDungeon::event_show_tutorial(int tutorialId) {
    auto* step = model::GuideDataProxy::getInstance().getDungeonTutorialVoById(tutorialId);
    if (step == nullptr) return;
    showTutorial(_panel, step->endType);
    widgets::GuideRenderMgr::getInstance().renderDungeonTutorialVo(_root, _panel, tutorialId);
}

void GuideDungeon::onErrAlert(const std::string& text) {
    // One toast at a time: a second refusal replaces the first and does not overlap it.
    if (auto earlier = _group->childByTag(kToastTag)) earlier->removeFromParent();
    auto toast = framework::Alert::create(text);
    toast->setTag(kToastTag);
    toast->setPosition(kToastX, kToastY);
    _group->addChild(toast);
    toast->animate();
}

std::shared_ptr<engine::Node> GuideDungeon::createNamePanel(std::function<void()> onDone) {
    // The layer's member holds the panel, and with it the form, the listener and the callback,
    // until another call replaces it. The caller receives just the node.
    _namePanel = GuideCreateNamePanel::create();
    _namePanel->setCallBackFunc(std::move(onDone));
    return _namePanel->node();
}

void GuideDungeon::show(const std::shared_ptr<engine::ui::Widget>& /*panel*/, int /*endType*/) {
    putOnPlotLayer(_group);
    battle::BattleController::getInstance().showMapOnly(true);
}

void GuideDungeon::showTutorial(const std::shared_ptr<engine::ui::Widget>& /*panel*/, int /*endType*/) {
    putOnPlotLayer(_group);
    battle::BattleController::getInstance().showMapOnly(false);
}

// The battle is shown whole again whatever the end type is. With 0 the panel keeps its drawings,
// but the layer still leaves the plot layer.
void GuideDungeon::hide(const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
    takeOffPlotLayer();
    saftClean(panel, endType);
    battle::BattleController::getInstance().showMapOnly(false);
}

// No showMapOnly call is needed here, since showTutorial has already left the battle fully shown.
void GuideDungeon::hideTutorial(const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
    takeOffPlotLayer();
    saftClean(panel, endType);
}

void GuideDungeon::saftClean(const std::shared_ptr<engine::ui::Widget>& panel, int endType) {
    if (endType < 1 || !panel) return;
    // Everything on the panel but its three tap images was drawn by the steps: child widgets and plain nodes.
    const auto children = panel->children();
    // The loop walks a copy of the child list, because removeFromParent changes the panel's own
    // list.
    for (const auto& child : children) {
        const auto widget = std::dynamic_pointer_cast<engine::ui::Widget>(child);
        // A plain node gives a null cast and so is removed, as is a widget with a name other than
        // these three.
        if (widget && (widget->name() == kClickView || widget->name() == kClickLab || widget->name() == kClickTutorial))
            continue;
        child->removeFromParent();
    }
    auto& sheets = framework::ComResMgr::getInstance();
    // Builds names such as guide_head_10001.plist up to guide_head_10024.plist. The variants
    // ending in _f are not covered by this pattern and are listed in kStorySheets.
    for (int head = kFirstHead; head <= kLastHead; ++head)
        sheets.remove(fmt::format("ui/guide/guide/guide_head_{}.plist", head));
    for (const char* sheet : kStorySheets)
        sheets.remove(sheet);
    auto& guide = model::GuideDataProxy::getInstance();
    auto& armatures = framework::AnimateManager::getInstance();
    for (const auto& path : guide._animatrueRemoveList)
        armatures.clear(path);
    // Emptied once handled, so the next cleaning clears just the files added since.
    guide._animatrueRemoveList.clear();
}

}  // namespace screens
