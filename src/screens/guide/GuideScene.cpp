/*
 * Draws guide steps on one full-window layout and remembers which step was drawn last. init loads
 * the layout and registers for ShowGuide; each such message then redraws the panel and stores the
 * step id. close reads the stored id to decide whether the window is to be destroyed, and dispose
 * undoes the registration before it lets go of the widgets and the art.
 */
#include "screens/guide/GuideScene.h"

#include "base/Run.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/TouchGroup.h"
#include "framework/ComResMgr.h"
#include "framework/Notifier.h"
#include "framework/TouchPriority.h"
#include "framework/effect/AnimateManager.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/guide/GuideNetTask.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace screens {

namespace {

constexpr char kBoxSheet[] = "ui/guide/guide/guide_img_tutorial.plist";
constexpr char kPortraitSheet[] = "ui/guide/guide/guide_tutorial.plist";
constexpr char kPointerFile[] = "ui/guide/gongnengyindao.ExportJson";
constexpr char kInto[] = "into";

// The pointer is weak, so this record does not keep a window alive: once the last owner lets go,
// getInstance gives null and callers must check for it.
class GuideSceneLastMade : public base::Singleton<GuideSceneLastMade> {
    friend base::Singleton<GuideSceneLastMade>;
    GuideSceneLastMade() = default;

public:
    std::weak_ptr<GuideScene> window;
};

}  // namespace

std::shared_ptr<framework::WindowBase> GuideScene::create() {
    auto window = std::make_shared<GuideScene>();
    GuideSceneLastMade::getInstance().window = window;
    return window;
}

std::shared_ptr<GuideScene> GuideScene::getInstance() {
    return GuideSceneLastMade::getInstance().window.lock();
}

void GuideScene::init() {
    // The guide's modules, which a window step draws with and records through.
    auto& render = widgets::GuideRenderMgr::getInstance();
    (void)model::GuideDataProxy::getInstance();
    (void)model::GuideLocalReader::getInstance();
    (void)model::GuideNetTask::getInstance();

    auto& group = createUiLayer();
    group.setTouchPriority(framework::TouchPriority::guide);
    _layout = engine::ui::loadLayout(kLayout);
    group.addWidget(_layout);
    _panel = _layout->get<engine::ui::Widget>("panel_main");
    render.renderInitMask(_layout);
    framework::Notifier::getInstance().regist(GuideEvent::ShowGuide, {this, &GuideScene::event_show_guide});
}

void GuideScene::open() {
    isShowBg(false);
    isShowReturnBtn(false);
}

void GuideScene::event_show_guide(const int& stepId) {
    auto& guide = model::GuideDataProxy::getInstance();
    widgets::GuideRenderMgr::getInstance().renderMainTutorialVo(_layout, _panel, stepId);
    // Runs after the render call, so for a step whose first condition is "into" the origin is the
    // position that stands. An unknown step or an empty condition table leaves the panel where it
    // is.
    if (const auto* step = guide.getMainTutorialVoById(stepId);
        step && !step->condTbl.empty() && step->condTbl.front().type == kInto)
        _panel->setPosition(0, 0);
    _stepId = stepId;
}

void GuideScene::close() {
    if (_stepId == kLastStepOfWindow) is_dispose = true;
}

void GuideScene::dispose() {
    // The object and method must be the same pair that init registered.
    framework::Notifier::getInstance().remove(GuideEvent::ShowGuide, {this, &GuideScene::event_show_guide});
    if (_layout) _layout->removeFromParent();
    _layout.reset();
    _panel.reset();
    removeFromParent();
    auto& resources = framework::ComResMgr::getInstance();
    resources.remove(kBoxSheet);
    resources.remove(kPortraitSheet);
    framework::AnimateManager::getInstance().clear(kPointerFile);
}

}  // namespace screens
