// The help tips box that the forge, the outfit list and the formation view open.
#include <gtest/gtest.h>

#include <string>

#include "HelpFixture.h"
#include "widgets/help/IntroTipsCfg.h"

namespace {

class IntroTipsTest : public HelpFixture {
protected:
    // Opens the box and lets a second of frames pass before looking it up, so the sizes are read
    // after the opening has settled. The result is null when no such window is open, so callers
    // assert it first.
    std::shared_ptr<widgets::IntroTips> openTips(std::string txt, int widthChar = 25) {
        windows().open(CmdName::IntroTips, widgets::IntroTipsParams{.txt = std::move(txt), .widthChar = widthChar});
        settle();
        return shown<widgets::IntroTips>("IntroTips");
    }
};

TEST_F(IntroTipsTest, ParagraphsAreWrappedEachAndEndInALineBreak) {
    // Each paragraph gets its own line break at the end, the last one too. An empty paragraph is
    // kept as a bare break, and so an empty text gives "\n".
    EXPECT_EQ(widgets::IntroTips::wrapped("Tap to open.", 10), "Tap to open.\n");
    EXPECT_EQ(widgets::IntroTips::wrapped("1. One.\n\n2. Two.", 10), "1. One.\n\n2. Two.\n");
    // 25 units: a break after the first space past 528 points (44 narrow characters and more).
    const std::string words = "Enhancing raises the main stat of a piece of worn gear for every hero.";
    // The words up to "piece " are 42 characters, 504 points at 12 each, which is not yet past
    // 528. With "of " they are 45 characters and 540 points, so the break comes there.
    const auto shown = widgets::IntroTips::wrapped(words, 25);
    const auto first = shown.substr(0, shown.find('\n'));
    EXPECT_GT(first.size() * 12, 528U);
    // The space stays at the end of the broken line, so the next line starts with a word.
    EXPECT_EQ(first.back(), ' ');
    EXPECT_EQ(first, "Enhancing raises the main stat of a piece of ");
    // The + 1 steps over the line break itself.
    EXPECT_EQ(shown.substr(first.size() + 1), "worn gear for every hero.\n");
    EXPECT_EQ(widgets::IntroTips::wrapped("", 25), "\n");
}

TEST_F(IntroTipsTest, AShortTextGivesABoxJustWiderThanItsLine) {
    auto tips = openTips("Tap a hero to see more.");
    ASSERT_TRUE(tips);
    const auto text = tips->text()->measuredSize();
    // The box takes its size from the measured text, with 50 added to the width and 20 to the
    // height.
    EXPECT_FLOAT_EQ(tips->box()->contentSize().width, text.width + 50);
    EXPECT_FLOAT_EQ(tips->box()->contentSize().height, text.height + 20);
    EXPECT_EQ(tips->box()->position(), (engine::Vec2{480, 320}));
    EXPECT_EQ(tips->scroll()->contentSize(), tips->box()->contentSize());
    // The text's top stands 10 below the top of the box.
    const float textTop = tips->text()->convertToWorldSpace({0, tips->text()->contentSize().height}).y;
    // Both tops are compared in world coordinates, since the text lies inside the scroll view and
    // its own position is not counted from the box.
    const float boxTop = tips->box()->convertToWorldSpace({0, tips->box()->contentSize().height}).y;
    EXPECT_NEAR(boxTop - textTop, 10, 0.01);
    auto& ui = *tips->uiLayer;
    EXPECT_FALSE(ui.find("lab_title")->isVisible());
}

TEST_F(IntroTipsTest, AHelpTextTallerThanTheScreenScrollsInABoxOf540) {
    std::string longText;
    for (int i = 1; i <= 30; ++i)
        longText += std::to_string(i) + ". A point of help that takes one line.\n";
    auto tips = openTips(longText);
    ASSERT_TRUE(tips);
    EXPECT_FLOAT_EQ(tips->box()->contentSize().height, 540);
    // A box that is cut gives its scroll view 8 less on each side, 524 high, while a box that
    // shows its whole text has a scroll view of its own size.
    EXPECT_FLOAT_EQ(tips->scroll()->contentSize().height, 540 - 2 * 8);  // inside the rim
    EXPECT_GT(tips->scroll()->innerContainerSize().height, 540);
    const float before = tips->scroll()->innerContainerPosition().y;
    // Both ends of the drag lie on the box. Dragging up by 120 raises the inner container, which
    // brings the lower lines into view.
    drag({480, 300}, {480, 420});
    settle();
    EXPECT_GT(tips->scroll()->innerContainerPosition().y, before);
    EXPECT_TRUE(windows().hasOpeningWinByName("IntroTips")) << "a drag on the box scrolls and does not close";
}

TEST_F(IntroTipsTest, OnlyABoxTallerThanTheWindowIsCut) {
    // Grow the text a line at a time until its box would stand between 540 and 640: it keeps its full height.
    bool checked = false;
    std::string text;
    // Line height is not assumed: the loop tries longer and longer texts and stops at the first
    // that needs more than 540 and at most 640. Such a box is not cut, so 600 stays 600, while a
    // text far past 640 gets a box of 540.
    for (int i = 1; i <= 40 && !checked; ++i) {
        text += std::to_string(i) + ". A point of help.\n";
        auto tips = openTips(text);
        ASSERT_TRUE(tips);
        const float needed = tips->text()->measuredSize().height + 20;
        if (needed > 540 && needed <= 640) {
            EXPECT_FLOAT_EQ(tips->box()->contentSize().height, needed);
            EXPECT_EQ(tips->scroll()->contentSize(), tips->box()->contentSize());
            checked = true;
        }
        // The box is closed before the next try, so that each text is measured in a newly opened
        // window.
        windows().close("IntroTips");
        settle();
    }
    // Without this the test would pass when no text ever fell in the range.
    EXPECT_TRUE(checked) << "no text gave a box between 540 and 640";
}

TEST_F(IntroTipsTest, ATapOnTheBoxKeepsItATapOutsideClosesIt) {
    auto tips = openTips(std::string(widgets::IntroTipsCfg::StandTips));
    ASSERT_TRUE(tips);
    tap({480, 320});
    settle();
    EXPECT_TRUE(windows().hasOpeningWinByName("IntroTips"));
    // A point near the corner of the screen, off the box.
    tap({40, 600});
    settle();
    EXPECT_FALSE(windows().hasOpeningWinByName("IntroTips"));
    // The closed window is not kept in the cache either.
    EXPECT_EQ(windows().cachedWin("IntroTips"), nullptr);
}

TEST_F(IntroTipsTest, EveryHelpTextFitsTheScreenAtTheCallersWidth) {
    for (auto txt :
         {widgets::IntroTipsCfg::FashionTips, widgets::IntroTipsCfg::StandTips, widgets::IntroTipsCfg::PowerTips,
          widgets::IntroTipsCfg::IdentifyTips, widgets::IntroTipsCfg::EnchatTips, widgets::IntroTipsCfg::GemTips,
          widgets::IntroTipsCfg::UpgradeTips, widgets::IntroTipsCfg::BlackMarketTips}) {
        auto tips = openTips(std::string(txt));
        ASSERT_TRUE(tips);
        // The limit is the width of the screen. Height needs no limit here, because a text too
        // tall for the screen scrolls.
        EXPECT_LE(tips->box()->contentSize().width, 960) << txt.substr(0, 40);
        EXPECT_FALSE(tips->text()->overflows()) << txt.substr(0, 40);
        windows().close(CmdName::IntroTips);
        settle();
    }
}

}  // namespace
