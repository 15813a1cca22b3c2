/*
 * Gives labels an outline through two helpers and checks that both hand back the same label,
 * changed in place, with its size, colour and position kept.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/StrokeLabel.h"

namespace framework {
namespace {

using StrokeLabel = FrameworkFixture;

TEST_F(StrokeLabel, OutlinesKeepTheLabelsOwnLookAndFollowItsText) {
    auto title = engine::ui::Label::create("Chap. TenTwo", {.size = 26, .color = {255, 220, 120}});
    ASSERT_EQ(Utils::createStrokeLabel(title, 2, {40, 10, 0}, 128), title);
    ASSERT_TRUE(title->look().outline.has_value());
    EXPECT_EQ(title->look().outline->a, 128);
    EXPECT_EQ(title->look().outlineWidth, 2);
    // The width is kept before the text changes, to show that the label is measured anew and the
    // outline stays.
    const float oneLine = title->measuredSize().width;
    title->setText("Chap. TenTwo: The Long Road");
    EXPECT_GT(title->measuredSize().width, oneLine);
    EXPECT_TRUE(title->look().outline.has_value());
    EXPECT_EQ(title->look().size, 26);
    EXPECT_EQ(title->look().color.g, 220);

    auto count = engine::ui::Label::create("", {.size = 18});
    count->setPosition(40, 12);
    // Only the text, the outline and the anchor are given, so the position set before must remain.
    const auto made = Utils::createStrokeLab(
        {.label = count, .txt = "x5", .outlineColor = {60, 20, 0}, .weight = 1.5f, .anc_point = engine::Vec2{1, 0.5f}});
    ASSERT_EQ(made, count);
    EXPECT_EQ(count->text(), "x5");
    EXPECT_EQ(count->look().outline->r, 60);
    EXPECT_EQ(count->look().outlineWidth, 1.5f);
    EXPECT_EQ(count->anchorPoint().x, 1);
    EXPECT_EQ(count->position().x, 40);

    // Without a label there is nothing to outline, and the result is null.
    EXPECT_EQ(Utils::createStrokeLab({}), nullptr);
}

}  // namespace
}  // namespace framework
