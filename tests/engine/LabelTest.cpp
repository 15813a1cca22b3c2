/*
 * Creates labels and a button in code, changes their text, size or place, and checks the measured
 * sizes, the laid-out glyphs and the problem reports that follow. Tests that provoke a report set
 * expectProblems first and then read the collected texts from problems. Some reports come straight
 * from a setter, while the one for the screen's edge waits for a draw, so the order of setters and
 * capture matters.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

using engine::Size;
using engine::ui::Button;
using engine::ui::HAlign;
using engine::ui::Label;
using engine::ui::Layout;
using engine::ui::TextLook;

class LabelTest : public UiFixture {};

TEST_F(LabelTest, OneLineTakesItsMeasuredSize) {
    auto label = Label::create("Emberfall Blade");
    const Size one = label->contentSize();
    EXPECT_GT(one.width, 50);
    EXPECT_GT(one.height, 10);
    label->setText("Emberfall Blade of the North");
    EXPECT_GT(label->contentSize().width, one.width);
    // Without a text area the box follows the text, so the two sizes agree after the change.
    EXPECT_EQ(label->measuredSize(), label->contentSize());
    label->setFontSize(40);
    EXPECT_GT(label->contentSize().height, one.height);
}

TEST_F(LabelTest, ATextAreaWrapsAndAligns) {
    TextLook look;
    look.wrap = true;
    look.hAlign = HAlign::Right;
    auto label = Label::create("Forged in the last fire of the mountain kings.", look);
    label->setTextAreaSize({200, 100});
    EXPECT_EQ(label->contentSize(), (Size{200, 100}));
    EXPECT_GT(label->textLayout().lineCount, 1);
    EXPECT_FALSE(label->overflows());
    // Right-aligned: the lines end at the box's right edge.
    float right = 0;
    for (auto& g : label->textLayout().glyphs)
        right = std::max(right, g.x);
    EXPECT_GT(right, 150);
}

TEST_F(LabelTest, ATextTooLongForItsBoxIsReportedOnce) {
    expectProblems = true;
    auto label = Label::create("A name far too long for the little box that holds it");
    // The name goes in before the first area size, because the report quotes it.
    label->setName("hero_name");
    label->setTextAreaSize({80, 24});
    // One unit taller is a real change of size and the text is still too long, yet the total stays
    // at one report.
    label->setTextAreaSize({80, 25});
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find("hero_name"), std::string::npos);
    EXPECT_NE(problems[0].find("its box"), std::string::npos);
}

TEST_F(LabelTest, ATextCutByTheScreensEdgeIsReportedWhenDrawn) {
    expectProblems = true;
    auto panel = Layout::create();
    group->addWidget(panel);
    auto label = Label::create("Reward: 1,250 diamonds");
    label->setPosition({950, 320});
    panel->addChild(label);
    EXPECT_TRUE(problems.empty());  // placed, not yet drawn
    // The picture is dropped; the capture is made for the check that runs while drawing.
    static_cast<void>(engine::Director::getInstance().capture());
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find("the screen"), std::string::npos);
    // Inside a clipping panel (a scroll view's content) a label may stand partly outside.
    problems.clear();
    auto clipped = Label::create("Scrolled half away");
    clipped->setPosition({5, 320});
    // The first label is still in the panel, so the empty list below speaks for both labels.
    panel->setClippingEnabled(true);
    panel->setContentSize({960, 640});
    panel->addChild(clipped);
    static_cast<void>(engine::Director::getInstance().capture());
    EXPECT_TRUE(problems.empty());
}

TEST_F(LabelTest, AButtonTitleTooWideForTheButtonIsReported) {
    expectProblems = true;
    auto button = Button::create();
    button->setContentSize({60, 40});
    button->setTitleText("Consumables and more");
    ASSERT_EQ(problems.size(), 1U);
    // Widened before the new title is set, so neither step adds a second report.
    button->setContentSize({400, 40});
    button->setTitleText("Fits");
    EXPECT_EQ(problems.size(), 1U);
}

TEST_F(LabelTest, OutlineAndChineseTextAreSet) {
    auto label = Label::create("背包 ☆ Bag");
    label->enableOutline({0x1b, 0x12, 0x20, 255}, 2);
    ASSERT_TRUE(label->look().outline.has_value());
    // The text holds six visible characters, 背包, ☆ and Bag, hence the bound of five.
    EXPECT_GT(label->textLayout().glyphs.size(), 5U);
    bool cjk = false;
    for (auto& g : label->textLayout().glyphs)
        cjk |= g.face == engine::text::FontFace::Cjk;
    EXPECT_TRUE(cjk);
    label->disableOutline();
    EXPECT_FALSE(label->look().outline.has_value());
}

}  // namespace
