// The announcement banner: notices roll one at a time, each once, at the pace of their width, and only in the
// main scene; the banner leaves the message layer when the queue is empty.

#include "widgets/banner/ScrollBroad.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/SceneCtrl.h"
#include "framework/TimerManager.h"
#include "model/role/CharacterDataProxy.h"
#include "support/Screens.h"

namespace {

using widgets::ScrollBroad;

// Length of one simulated frame; the tolerance for rolling times is given in these.
constexpr double kFrame = 1.0 / 60;

// Builds a rich text of a single element. The text is pasted into the JSON unescaped, so it must
// not contain quotes or backslashes.
std::string notice(const std::string& text) {
    return R"([{"type": "txt", "txt": ")" + text + R"(", "color": "FFD700"}])";
}

class ScrollBroadTest : public ::testing::Test, public base::Owner {
protected:
    // The handler is installed first, so a problem reported while the window, timers or scene
    // control start also fails the test.
    void SetUp() override {
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        director.open({});
        framework::TimerManager::getInstance().start();
        framework::SceneCtrl::getInstance().setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
    }
    // The small margin keeps rounding from adding a frame: sixty additions of 1/60 can end just
    // below 1, and advance(1) should still take sixty steps.
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            director.step(kFrame);
    }
    [[nodiscard]] bool onLayer() const {
        return banner().parent() == framework::GameLayerMgr::getInstance().getMsgLayer().get();
    }
    // Banner and queue are singletons, so tests push straight into the same list that the banner
    // reads from.
    static ScrollBroad& banner() { return ScrollBroad::getInstance(); }
    static std::deque<std::string>& queue() { return model::CharacterDataProxy::getInstance().getScrolCacheList(); }

    // Declared before the director, so it is constructed earlier and destroyed later than the
    // reference below.
    base::Run run;
    engine::Director& director = engine::Director::getInstance();
};

TEST_F(ScrollBroadTest, OutsideTheMainSceneNoticesWaitInTheQueue) {
    queue().push_back(notice("The Sky Altar opens at noon"));
    banner().show();
    EXPECT_EQ(banner().parent(), nullptr);
    EXPECT_EQ(queue().size(), 1u);

    // The scene has to change before show() is called again, because the first call outside it
    // left the notice in the queue.
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
    banner().show();
    EXPECT_TRUE(onLayer());
    EXPECT_EQ(banner().tag(), widgets::ScrollBroad::kTag);
    ASSERT_NE(banner().rollingText(), nullptr);
    EXPECT_EQ(banner().rollingText()->position(), ScrollBroad::kTextStart);
}

TEST_F(ScrollBroadTest, ThreeNoticesRollInTurnAtThePaceOfTheirWidthAndTheBannerGoes) {
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
    for (const char* text : {"Guild war sign-up is open", "Double gold in the tower today", "Welcome, heroes"})
        queue().push_back(notice(text));
    banner().show();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const auto text = banner().rollingText();
        ASSERT_NE(text, nullptr);
        const double w = text->contentSize().width;
        // Makes sure the text was really laid out; with a width near 0 the time worked out below
        // would say nothing about pace.
        ASSERT_GT(w, 100);
        // The 0.1 s timer and the 0.1 s wait, then the roll from x 700 to -w in 10 * (700 + w) / (750 + w) s.
        const double expected = 0.2 + 10 * (700 + w) / (750 + w);
        double lived = 0;
        // Ends when the banner moves to another text or to none. The limit of 12 s lies above the
        // longest possible roll, so a stuck banner fails the time check instead of looping for
        // ever.
        while (banner().rollingText() == text && lived < 12) {
            director.step(kFrame);
            lived += kFrame;
        }
        // The timer, the wait and the roll can each end only on a frame, so small delays add up;
        // 2.5 frames are about 0.04 s.
        EXPECT_NEAR(lived, expected, 2.5 * kFrame);
        // A notice stays in the queue while it rolls and leaves when it is done. After the first
        // one the second is rolling and two are left, then one, then none.
        EXPECT_EQ(queue().size(), 2u - n) << "rolled once";
    }
    EXPECT_EQ(banner().parent(), nullptr);
    EXPECT_EQ(banner().rollingText(), nullptr);
}

// A notice that is no rich text shows nothing, is logged, and the banner still goes on to the next one.
TEST_F(ScrollBroadTest, ANoticeThatIsNoRichTextRollsByEmptyAndTheNextFollows) {
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
    // The JSON breaks off before its closing brace and bracket, so it cannot be parsed.
    queue().push_back(R"([{"type": "txt", "txt": "cut short")");
    queue().push_back(notice("Welcome, heroes"));
    banner().show();
    ASSERT_NE(banner().rollingText(), nullptr);
    EXPECT_TRUE(banner().rollingText()->elements().empty());
    // With the lead-in of 0.2 s the empty text is done after about 9.53 s, so at 10.5 s the second
    // notice has been on for roughly one second and is still rolling.
    advance(10.5);  // an empty text rolls from x 700 to 0 in 10 * 700 / 750 s
    const auto next = banner().rollingText();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->elements().size(), 1u);
    EXPECT_EQ(std::get<engine::ui::RichText::Text>(next->elements()[0]).text, "Welcome, heroes");
    EXPECT_EQ(queue().size(), 1u);
}

TEST_F(ScrollBroadTest, NoticesFromTheServerShowTheBannerAsTheyAreQueued) {
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
    auto& proxy = model::CharacterDataProxy::getInstance();
    // The step must be in place before the list arrives, since it is what calls show(); the test
    // itself does not.
    proxy.setSteps({.showScrollBroad = {*this, "banner", [] { ScrollBroad::getInstance().show(); }}});
    proxy.makeScrolCacheList({notice("Brann Ironwall reached level 40")});
    EXPECT_TRUE(onLayer());
    ASSERT_NE(banner().rollingText(), nullptr);
}

TEST_F(ScrollBroadTest, ShowingAgainKeepsTheNoticeWhereItStands) {
    framework::SceneCtrl::getInstance().goToScene(CmdName::MAIN_SCENE);
    queue().push_back(notice("Maintenance tonight at 02:00"));
    banner().show();
    // Far enough in that the notice has left its starting point, so a restart by the second show()
    // would be seen in x.
    advance(3);
    const auto text = banner().rollingText();
    const float x = text->position().x;
    banner().show();
    EXPECT_EQ(banner().rollingText(), text);
    EXPECT_FLOAT_EQ(text->position().x, x);
    // Checks that the roll goes on after the repeated show() and is not merely frozen in place.
    advance(1);
    EXPECT_LT(text->position().x, x);

    // Added only after the checks, as a background for the saved picture. The anchor at the lower
    // left corner lets it fill the scene from its origin.
    auto backdrop = engine::Sprite::create("ui/scene/meadow.png");
    backdrop->setAnchorPoint({0, 0});
    framework::GameLayerMgr::getInstance().getSceneLayer()->addChild(backdrop);
    EXPECT_TRUE(test::saveFixtureScreen(director.capture(), "ScrollBroad"));
}

}  // namespace
