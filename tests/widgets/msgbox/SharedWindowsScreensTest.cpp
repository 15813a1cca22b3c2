// Pictures of the shared overlays over the town's layers, for a person to look at: the toast, the busy overlay
// and the message box, each named by its key.

#include <gtest/gtest.h>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/Alert.h"
#include "framework/GameLayerMgr.h"
#include "framework/Loading.h"
#include "framework/WindowCtrl.h"
#include "support/Screens.h"
#include "widgets/msgbox/MsgBox.h"
#include "widgets/msgbox/WarningBox.h"

namespace {

class SharedWindowsScreens : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        director.open({});
        auto& layers = framework::GameLayerMgr::getInstance();
        auto backdrop = engine::Sprite::create("ui/scene/meadow.png");
        backdrop->setAnchorPoint({0, 0});
        layers.getSceneLayer()->addChild(backdrop);
        director.runWithScene(layers.getMainScene());
    }
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            director.step(1.0 / 60);
    }

    base::Run run;
    engine::Director& director = engine::Director::getInstance();
};

TEST_F(SharedWindowsScreens, EachSharedOverlayByItsKey) {
    framework::Alert::show("Insufficient diamonds");
    advance(0.4);
    EXPECT_TRUE(test::saveScreen(director.capture(), "Alert"));
    advance(1.2);

    framework::Loading::getInstance().show();
    advance(0.5);
    // The overlay as a player meets it, over the town, is Journey.Connection's picture.
    EXPECT_TRUE(test::saveFixtureScreen(director.capture(), "Loading"));
    framework::Loading::getInstance().hide();

    auto box = widgets::MsgBox::create();
    box->setName(std::string(CmdName::Comm_MsgBox.name));
    box->addDefaultShadow();
    box->init();
    box->adjustScal();
    framework::WindowCtrl::getInstance().cacheWin(box);
    box->params = framework::MsgBoxParams{.txt = "Connection has been delayed, please retry", .okBtnName = "Retry"};
    framework::GameLayerMgr::getInstance().getRightWinLayer()->addChild(box);
    box->open();
    advance(0.4);
    EXPECT_TRUE(test::saveScreen(director.capture(), "Comm_MsgBox"));
    framework::WindowCtrl::getInstance().close(CmdName::Comm_MsgBox.name);

    // The login scene's box, one button, on a layer of its own.
    auto& warning = widgets::WarningBox::getInstance();
    warning.open({.txt = "Server Maintenance, please wait"});
    warning.isSingleBtn(true);
    framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(warning.shared());
    advance(0.1);
    EXPECT_TRUE(test::saveScreen(director.capture(), "WarningBox"));
}

}  // namespace
