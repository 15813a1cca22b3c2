/*
 * Checks the window base class on a live director and scene: its decorations, its fitting to the
 * screen, its opening and closing animations and its params. openWindow runs the build steps in
 * order and caches the window with the controller, so closings started by an animation or by the
 * return button can reach it. The hooks write to one log owned by the fixture, and the tests move
 * time on by stepping the director, which lets them stop an animation part way.
 */
#include "framework/WindowBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/WidgetBase.h"
#include "framework/WindowCtrl.h"

namespace {

using framework::WindowBase;
using framework::WindowCtrl;

// A window that records its hooks; it asks to be disposed from its own close hook when told to.
class RecordingWindow : public WindowBase {
public:
    // Must be set before init, since the hooks use it unchecked.
    std::vector<std::string>* log = nullptr;
    bool disposeOnClose = false;

    void init() override {
        log->push_back("init");
        createUiLayer();
    }
    void open() override { log->push_back("open"); }
    void close() override {
        log->push_back("close");
        // Set during the hook, so the closing has to look at the flag after close returns.
        if (disposeOnClose) is_dispose = true;
    }
    void dispose() override { log->push_back("dispose"); }
};

class WindowBaseTest : public FrameworkFixture, public base::Owner {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        director().spriteFrames().addSheet("ui/common/common.plist");
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    // Builds and opens a window as the registry and the controller would, for a window of that type.
    std::shared_ptr<RecordingWindow> openWindow(std::string key, bool shadowed) {
        auto window = std::make_shared<RecordingWindow>();
        window->log = &log;
        window->setName(std::move(key));
        // The background or shadow goes in before init, which puts it ahead of the layout in the
        // child list and so underneath it.
        if (shadowed) {
            window->addDefaultShadow();
        } else {
            window->addDefaultBg();
        }
        window->addLockBg();
        window->init();
        window->addReturnBtn();
        window->adjustScal();
        // Cached before it opens, because the controller's closing works on windows it can find by
        // name.
        WindowCtrl::getInstance().cacheWin(window);
        scene->addChild(window);
        window->open();
        director().step(0);
        return window;
    }

    // A screen of another size; the renderer starts afresh, so the kit's sheet is loaded again.
    static void resize(int width, int height) {
        director().resize(width, height);
        director().spriteFrames().addSheet("ui/common/common.plist");
    }

    void tapAt(engine::Vec2 at) {
        director().touches().began(1, at);
        director().touches().ended(1, at);
        director().step(0);
    }

    void advance(double seconds) {
        // The small margin absorbs rounding in the summed steps, so 0.2 gives 20 steps and not 21.
        for (double t = 0; t < seconds - 1e-9; t += 0.01)
            director().step(0.01);
    }

    std::shared_ptr<engine::Scene> scene;
    std::vector<std::string> log;
};

TEST_F(WindowBaseTest, DecorationsLieWhereTheWindowTypeNeedsThem) {
    auto full = openWindow("full", false);
    ASSERT_TRUE(full->win_base_bg && full->close_btn);
    EXPECT_EQ(full->shadow, nullptr);
    EXPECT_EQ(full->children().front(), full->win_base_bg) << "the background lies under the layout";
    EXPECT_EQ(full->close_btn->position(), (engine::Vec2{51, 600}));
    EXPECT_EQ(full->close_btn->shownState(), "normal");

    auto popup = openWindow("popup", true);
    ASSERT_TRUE(popup->shadow);
    EXPECT_EQ(popup->children().front(), popup->shadow) << "a shadow made before init lies under the layout";
    // Clearing the field makes isShowShadowBg(true) add a new shadow, this time at the end of the
    // child list.
    popup->shadow = nullptr;
    popup->isShowShadowBg(true);
    EXPECT_EQ(popup->children().back(), popup->shadow) << "a shadow added later lies over what the window holds";
    EXPECT_TRUE(popup->shadow->isVisible());
    popup->isShowShadowBg(false);
    EXPECT_FALSE(popup->shadow->isVisible());

    full->isShowReturnBtn(false);
    full->isShowBg(false);
    EXPECT_FALSE(full->close_btn->isDrawn());
    EXPECT_FALSE(full->win_base_bg->isDrawn());
}

TEST_F(WindowBaseTest, TheReturnButtonStandsHigherOnFourByThreeScreens) {
    resize(2048, 1536);
    auto window = openWindow("tall", false);
    EXPECT_EQ(window->close_btn->position(), (engine::Vec2{51, 625}));
}

TEST_F(WindowBaseTest, FittingKeepsProportionsWhileBackgroundAndShadowCoverTheScreen) {
    resize(1920, 960);  // sx 2, sy 1.5
    auto window = openWindow("wide", false);
    window->addDefaultShadow();
    // The late shadow needs a second fitting, as the one in openWindow ran without it.
    window->adjustScal();
    // The smaller ratio, 1.5, is the common scale: 1.5 / 2 = 0.75 across and 1.5 / 1.5 = 1 down.
    // Children that cover the screen cancel this again: the background's 2.5 times 0.75 is 1.875.
    EXPECT_FLOAT_EQ(window->scaleX(), 0.75F);
    EXPECT_FLOAT_EQ(window->scaleY(), 1.0F);
    EXPECT_FLOAT_EQ(window->win_base_bg->scaleX(), 2.0F / 1.5F * 1.875F);
    EXPECT_FLOAT_EQ(window->win_base_bg->scaleY(), 1.35F);
    EXPECT_FLOAT_EQ(window->shadow->scaleX() * window->scaleX(), 1.0F);
    EXPECT_FLOAT_EQ(window->shadow->scaleY() * window->scaleY(), 1.0F);
}

TEST_F(WindowBaseTest, TheOpeningPopEndsAtFullSizeAndThenCallsOnDone) {
    auto window = openWindow("pop", true);
    bool done = false;
    window->addOpenAnim({*this, "done", [&done] { done = true; }});
    EXPECT_FLOAT_EQ(window->uiLayer->scaleX(), 0.3F);
    // Still running at 0.2 and finished at 0.24, so the length is pinned between the two.
    advance(0.2);
    EXPECT_FALSE(done);
    advance(0.04);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(window->uiLayer->scaleX(), 1.0F);
}

TEST_F(WindowBaseTest, TheClosingShrinkClosesThroughTheControllerAfterATenthOfASecond) {
    auto window = openWindow("shrink", true);
    window->addCloseAnim();
    // 0.08 is short of the tenth of a second; the next advance brings the total to 0.12, past it.
    advance(0.08);
    EXPECT_EQ(window->parent(), scene.get());
    advance(0.04);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_FLOAT_EQ(window->uiLayer->scaleX(), 0.3F) << "the window keeps its shrunk scale until the next pop";
    EXPECT_EQ(log, (std::vector<std::string>{"init", "open", "close"}));
    EXPECT_EQ(WindowCtrl::getInstance().cachedWin("shrink"), window) << "a window that is not disposed stays cached";
}

TEST_F(WindowBaseTest, AWindowThatAsksInItsCloseHookIsDisposedByThatClosing) {
    auto window = openWindow("bag", false);
    window->disposeOnClose = true;
    // The return button's release closes the window by its name.
    auto at = window->close_btn->convertToWorldSpace(
        {window->close_btn->contentSize().width / 2, window->close_btn->contentSize().height / 2});
    // The tap goes to the dispatcher, not to the button, so the point had to be turned into world
    // space first.
    tapAt(at);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "open", "close", "dispose"}));
    EXPECT_EQ(window->parent(), nullptr);
    // The test's own pointer keeps the window alive, so it can still be read after the cache lets
    // go.
    EXPECT_EQ(WindowCtrl::getInstance().cachedWin("bag"), nullptr);
}

TEST_F(WindowBaseTest, MissingParamsReadAsEmptyValues) {
    auto window = WindowBase::create();
    EXPECT_EQ(window->paramsAs<int>(), nullptr);
    // For missing params paramsAs gives a null pointer, paramsOr a default value of the asked
    // type.
    EXPECT_EQ(window->paramsOr<std::string>(), "");
    window->params = std::string("hero 7");
    EXPECT_EQ(window->paramsOr<std::string>(), "hero 7");
    EXPECT_EQ(window->paramsAs<int>(), nullptr) << "params of another type are not there";
}

}  // namespace
