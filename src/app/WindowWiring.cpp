#include "app/WindowWiring.h"

#include <memory>

#include "app/TitleScene.h"
#include "app/windows/Windows.h"
#include "base/Run.h"
#include "engine/scene/Node.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/MainViews.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"

namespace app {

namespace {

// Until the home town is built, the title's meadow stands for it on the main scene's scene layer: full windows
// hide it and closing the last window shows it again. It takes no touches of its own, so locking it changes
// nothing that a player can see.
class TitleTown : public framework::MainSceneView {
public:
    TitleTown() : _node(TitleScene::create()) {}
    engine::Node& townNode() override { return *_node; }
    void setTouchEn(bool flag) override { _touch = flag; }
    void enter() override {}

    [[nodiscard]] const std::shared_ptr<engine::Node>& node() const { return _node; }

private:
    std::shared_ptr<engine::Node> _node;
    bool _touch = true;
};

// Holds what the window controller is handed for the length of a run.
class WindowWiring : public base::Singleton<WindowWiring> {
    friend base::Singleton<WindowWiring>;
    WindowWiring() = default;

public:
    std::shared_ptr<TitleTown> town;
};

}  // namespace

void wireWindows() {
    // The screen's metrics and fit scale, before the first window or scene is built.
    framework::DisplayUtil::getInstance().init();
    windows::addAll(framework::WindowRegistry::getInstance());

    auto& wiring = WindowWiring::getInstance();
    wiring.town = std::make_shared<TitleTown>();
    framework::GameLayerMgr::getInstance().getSceneLayer()->addChild(wiring.town->node());
    framework::WindowCtrl::getInstance().setMainScene(wiring.town);
}

}  // namespace app
