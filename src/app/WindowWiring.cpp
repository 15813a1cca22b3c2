#include "app/WindowWiring.h"

#include <memory>

#include "base/Run.h"
#include "engine/scene/Node.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/MainViews.h"
#include "framework/WindowCtrl.h"
#include "screens/town/MainScene.h"
#include "screens/town/MainUI.h"

namespace app {

namespace {

// Holds what the window controller is handed for the length of a run.
class WindowWiring : public base::Singleton<WindowWiring> {
    friend base::Singleton<WindowWiring>;
    WindowWiring() = default;

public:
    std::shared_ptr<screens::MainScene> town;
    std::shared_ptr<screens::MainUI> hud;
};

}  // namespace

void wireWindows() {
    // The screen's metrics and fit scale, before the first window or scene is built.
    framework::DisplayUtil::getInstance().init();
}

void createTown() {
    auto& wiring = WindowWiring::getInstance();
    wiring.town = screens::MainScene::create();
    framework::GameLayerMgr::getInstance().getSceneLayer()->addChild(wiring.town->node());
    framework::WindowCtrl::getInstance().setMainScene(wiring.town);
}

void createHud() {
    auto& wiring = WindowWiring::getInstance();
    wiring.hud = screens::MainUI::create();
    framework::WindowCtrl::getInstance().setMainUI(wiring.hud->left, wiring.hud->middle, wiring.hud->right, wiring.hud);
}

void townDelayAction() {
    if (auto& town = WindowWiring::getInstance().town) town->delayAction();
}

}  // namespace app
