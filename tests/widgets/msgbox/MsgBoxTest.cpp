// The message box: its buttons by the params, what each button runs, and when the box goes; the login scenes'
// box with its callbacks first.

#include "widgets/msgbox/MsgBox.h"

#include <gtest/gtest.h>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "widgets/msgbox/WarningBox.h"

namespace {

using framework::MsgBoxParams;
using widgets::MsgBox;

constexpr double kFrame = 1.0 / 60;

// Each test gets a fresh box and fresh counters. As the Owner, the fixture is what its callbacks
// are bound to; run is declared first, so it is built before the other members and destroyed after
// them.
class MsgBoxTest : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        // A problem reported anywhere during a test fails that test, even where no expectation
        // looks for it.
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        director.open({});
        director.runWithScene(scene);
        box->setName(std::string(CmdName::Comm_MsgBox.name));
        box->addDefaultShadow();
        box->init();
        // Registers this very box with the controller, so a later open by Comm_MsgBox acts on the
        // object that the fixture holds and inspects.
        framework::WindowCtrl::getInstance().cacheWin(box);
    }

    // Opens the box as the window controller does: params, attached, open hook.
    void open(MsgBoxParams params) {
        box->params = std::move(params);
        // A test may open the box again while it is still attached, and then it must not be added
        // a second time.
        if (box->parent() == nullptr) scene->addChild(box);
        box->open();
        advance(0.25);  // past the opening pop
    }
    void advance(double seconds) {
        // The small tolerance absorbs rounding: fifteen sixtieths may add up to just under 0.25,
        // which would otherwise cost a sixteenth step.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            director.step(kFrame);
    }
    void tap(const engine::ui::Widget& widget) {
        // The press goes through the touch dispatcher at the widget's centre, not straight to the
        // button's callback, so it reaches the button the way a player's touch does. No frame
        // passes between press and release.
        const engine::Vec2 at =
            widget.convertToWorldSpace({widget.contentSize().width / 2, widget.contentSize().height / 2});
        director.touches().began(1, at);
        director.touches().ended(1, at);
    }
    // Attached counts as open, so a box that is still shrinking is open until it leaves its
    // parent.
    [[nodiscard]] bool isOpen() const { return box->parent() != nullptr; }

    base::Run run;
    engine::Director& director = engine::Director::getInstance();
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
    std::shared_ptr<MsgBox> box = MsgBox::create();
    int oks = 0, cancels = 0;
    base::Callback<void()> okFunc{*this, "ok", [this] { ++oks; }};
    base::Callback<void()> cancelFunc{*this, "cancel", [this] { ++cancels; }};
};

TEST_F(MsgBoxTest, TheButtonsStandAsTheParamsSay) {
    struct Case {
        int single, exchanged;
        float okX, cancelX;
        bool cancelShown;
    };
    // With two buttons, the exchange flag swaps the places 584 and 377. With a single button OK
    // stands at 480 whatever that flag says, and the 0 for Cancel is never compared.
    for (const Case c : {Case{0, 0, 584, 377, true}, Case{0, 1, 377, 584, true}, Case{1, 0, 480, 0, false},
                         Case{1, 1, 480, 0, false}}) {
        // The box is not closed between cases, so each opening must also undo the layout of the
        // one before.
        open({.txt = "Insufficient diamonds", .isSingleBtn = c.single, .isExchangeBtn = c.exchanged});
        SCOPED_TRACE(testing::Message() << "single " << c.single << ", exchanged " << c.exchanged);
        EXPECT_EQ(box->btnOk()->position().x, c.okX);
        EXPECT_EQ(box->btnCancel()->isVisible(), c.cancelShown);
        EXPECT_EQ(box->btnCancel()->isTouchEnabled(), c.cancelShown);
        if (c.cancelShown) {
            EXPECT_EQ(box->btnCancel()->position().x, c.cancelX);
        }
        EXPECT_EQ(box->message()->text(), "Insufficient diamonds");
    }
}

TEST_F(MsgBoxTest, WithoutCallbacksBothButtonsOnlyCloseTheBox) {
    open({.txt = "Insufficient diamonds"});
    tap(*box->btnOk());
    advance(0.2);
    EXPECT_FALSE(isOpen());
    open({.txt = "Insufficient diamonds"});
    tap(*box->btnCancel());
    advance(0.2);
    EXPECT_FALSE(isOpen());
}

TEST_F(MsgBoxTest, OkRunsItsCallbackAsTheShrinkBeginsAndASecondTapIsIgnored) {
    open({.txt = "Buy 10 energy for 20 diamonds?", .okFunc = okFunc, .cancelFunc = cancelFunc});
    // No frame is stepped before the next line, so the count of 1 shows that the callback runs
    // within the tap and does not wait for the shrink to end.
    tap(*box->btnOk());
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(isOpen());  // still shrinking
    // Both taps land during the shrink. The counts below stay at 1 and 0, so the first choice
    // locks both buttons.
    tap(*box->btnOk());
    tap(*box->btnCancel());
    advance(0.2);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(isOpen());

    open({.txt = "Buy 10 energy for 20 diamonds?", .okFunc = okFunc, .cancelFunc = cancelFunc});
    tap(*box->btnCancel());  // the next opening takes taps again
    EXPECT_EQ(cancels, 1);
}

TEST_F(MsgBoxTest, KeptOpenOnOkAndClosedAtOnceWhenAsked) {
    open({.txt = "Sell all?", .okFunc = okFunc, .isOkClose = false});
    // A box that stays open does not lock its buttons: two taps give two runs.
    tap(*box->btnOk());
    tap(*box->btnOk());
    advance(0.2);
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(isOpen());
    tap(*box->btnCancel());  // Cancel closes whatever isOkClose says
    advance(0.2);
    EXPECT_FALSE(isOpen());

    open({.txt = "Leave the battle?", .isCloseAnimate = false});
    tap(*box->btnOk());
    EXPECT_FALSE(isOpen());  // gone in the same frame
}

TEST_F(MsgBoxTest, TitlesAndCallbacksLastOneOpeningOnly) {
    open({.txt = "Connection has been delayed, please retry",
          .okFunc = okFunc,
          .okBtnName = "Retry",
          .cancelBtnName = "Later"});
    EXPECT_EQ(box->btnOk()->titleText(), "Retry");
    EXPECT_EQ(box->btnCancel()->titleText(), "Later");
    // Closed by Cancel, so okFunc has not run yet and a count above 0 at the end could only come
    // from a callback that outlived its opening.
    tap(*box->btnCancel());
    advance(0.2);

    open({.txt = "Insufficient diamonds"});
    EXPECT_EQ(box->btnOk()->titleText(), "OK");
    EXPECT_EQ(box->btnCancel()->titleText(), "Cancel");
    tap(*box->btnOk());
    advance(0.2);
    EXPECT_EQ(oks, 0);  // the earlier opening's callback is gone
}

TEST_F(MsgBoxTest, AFormattedMessageStandsBesideTheTextForOneOpening) {
    open({.txt = "",
          .rtf = framework::RtfElementList{framework::RtfText{"Spend "}, framework::RtfText{"50", {255, 207, 90}},
                                           framework::RtfText{" diamonds?"}}});
    auto& root = *box->uiLayer->find("msg_box");
    const auto text = root.childByTag(MsgBox::kRtfTag);
    // Stops the test here if the text is absent, as the next lines dereference it.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->position(), MsgBox::kRtfAt);
    EXPECT_EQ(text->anchorPoint(), MsgBox::kRtfAnchor);
    EXPECT_EQ(text->contentSize(), MsgBox::kRtfSize);
    tap(*box->btnCancel());
    advance(0.2);
    EXPECT_EQ(root.childByTag(MsgBox::kRtfTag), nullptr);  // the close took it away
    open({.txt = "Insufficient diamonds"});
    EXPECT_EQ(root.childByTag(MsgBox::kRtfTag), nullptr);
}

TEST_F(MsgBoxTest, AnOkThatOpensTheBoxAgainLeavesTheNewBoxOpenAndLive) {
    // As a purchase that offers the next one: the new opening stops the shrink that the tap began.
    auto& windows = framework::WindowCtrl::getInstance();
    // Here the controller attaches the box instead of the fixture's open(), so the running scene
    // has to be the one with the game's layers.
    director.replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
    // Runs inside the first OK tap, while that tap is still closing the box. Only the second
    // opening gets okFunc, so oks counts the second purchase alone.
    const base::Callback<void()> buyAgain{
        *this, "again", [&] { windows.open(CmdName::Comm_MsgBox, {.txt = "Bought. Buy another?", .okFunc = okFunc}); }};
    windows.open(CmdName::Comm_MsgBox, {.txt = "Buy 10 energy for 20 diamonds?", .okFunc = buyAgain});
    advance(0.25);
    tap(*box->btnOk());
    // Longer than the shrink takes, so a close left over from the first opening would have removed
    // the box by now.
    advance(0.5);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(windows.hasOpeningWinByName(CmdName::Comm_MsgBox.name));
    EXPECT_EQ(box->message()->text(), "Bought. Buy another?");
    // Full scale shows that the shrink left nothing behind and the new opening's pop has finished.
    EXPECT_FLOAT_EQ(box->uiLayer->scaleX(), 1.0F);
    tap(*box->btnOk());
    EXPECT_EQ(oks, 1);
    advance(0.2);
    EXPECT_FALSE(windows.hasOpeningWinByName(CmdName::Comm_MsgBox.name));
}

TEST_F(MsgBoxTest, TheLoginScenesBoxRunsItsCallbackBeforeItGoes) {
    auto& warning = widgets::WarningBox::getInstance();
    bool shownDuringCallback = false;
    // The callback records whether the box still has a parent at the moment it runs, which fixes
    // the order: callback first, removal second.
    warning.open({.txt = "Server Maintenance, please wait",
                  .okFunc = {*this, "ok", [&] { shownDuringCallback = warning.parent() != nullptr; }},
                  .okBtnName = "Retry"});
    warning.isSingleBtn(true);
    warning.setTag(1007);
    scene->addChild(warning.shared());
    EXPECT_FALSE(warning.btnCancel()->isVisible());
    EXPECT_EQ(warning.btnOk()->position().x, MsgBox::kSingleX);
    EXPECT_EQ(warning.btnOk()->titleText(), "Retry");
    tap(*warning.btnOk());
    EXPECT_TRUE(shownDuringCallback);
    // No time is advanced after the tap, so this box goes at once, without a shrink.
    EXPECT_EQ(warning.parent(), nullptr);
    // The box is a shared instance, so the "Retry" title must not carry over to its next user.
    EXPECT_EQ(warning.btnOk()->titleText(), "OK");
}

}  // namespace
