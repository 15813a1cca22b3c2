#include "engine/ui/ScrollMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::ScrollDirection;
using engine::ui::ScrollEvent;
using engine::ui::ScrollMotion;

// A vertical view 300 high over content 1000 high: y runs from -700 (top shown) to 0 (bottom shown).
struct ScrollMotionTest : ::testing::Test {
    ScrollMotionTest() {
        motion.setViewSize({200, 300});
        motion.setInnerSize({200, 1000});
        motion.setListener([this](ScrollEvent e) { events.push_back(e); });
    }
    void settle() {
        for (int i = 0; i < 600 && motion.moving(); ++i)
            motion.step(1.0F / 60);
    }
    ScrollMotion motion;
    std::vector<ScrollEvent> events;
};

TEST_F(ScrollMotionTest, PercentCountsFromTheTopAndIsClamped) {
    EXPECT_EQ(motion.position().y, -700);  // a new content shows its top
    struct Case {
        float percent;
        float y;
    };
    for (Case c : {Case{0, -700}, Case{100, 0}, Case{50, -350}, Case{-20, -700}, Case{250, 0}, Case{12.5F, -612.5F}}) {
        motion.jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(motion.position().y, c.y) << c.percent;
    }
    motion.jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(motion.percentVertical(), 25);
}

TEST_F(ScrollMotionTest, InnerSizeIsAtLeastTheViewAndKeepsTheTopEdge) {
    motion.jumpToPercentVertical(100);
    motion.setInnerSize({100, 1200});  // grown at the end: what was shown stays shown
    EXPECT_EQ(motion.innerSize(), (Size{200, 1200}));
    EXPECT_FLOAT_EQ(motion.position().y, -200);
    motion.setInnerSize({200, 100});
    EXPECT_EQ(motion.innerSize(), (Size{200, 300}));
    EXPECT_EQ(motion.position().y, 0);
    EXPECT_EQ(motion.percentVertical(), 0);  // nothing to scroll: 0, not a division by zero
}

TEST_F(ScrollMotionTest, ATimedScrollEndsExactlyOnItsTarget) {
    motion.scrollToPercentVertical(100, 0.5F);
    motion.step(0.25F);
    float halfway = motion.position().y;
    EXPECT_GT(halfway, -700);
    EXPECT_LT(halfway, 0);
    motion.step(0.3F);
    EXPECT_EQ(motion.position().y, 0);
    EXPECT_FALSE(motion.moving());
    EXPECT_EQ(events.back(), ScrollEvent::ScrollToBottom);
}

TEST_F(ScrollMotionTest, ADragPastTheEdgeBouncesBackOnlyWhenBounceIsOn) {
    motion.drag({30, -100});  // pulls the top down; x is not a direction of this view
    EXPECT_EQ(motion.position().x, 0);
    EXPECT_FLOAT_EQ(motion.position().y, -750);  // half the finger's way past the edge
    motion.release({0, 0});
    settle();
    EXPECT_EQ(motion.position().y, -700);
    EXPECT_EQ(events.back(), ScrollEvent::BounceTop);

    motion.setBounce(false);
    motion.drag({0, -100});
    EXPECT_EQ(motion.position().y, -700);
    motion.drag({0, 800});
    EXPECT_EQ(motion.position().y, 0);
    EXPECT_EQ(events.back(), ScrollEvent::ScrollToBottom);
}

TEST_F(ScrollMotionTest, AReleasedFlingGlidesAndStopsInside) {
    motion.setBounce(false);
    motion.drag({0, 10});
    motion.release({0, 3000});
    settle();
    EXPECT_EQ(motion.position().y, 0);  // stopped at the bottom edge, not past it
    motion.jumpToPercentVertical(0);
    motion.release({0, 200});
    settle();
    EXPECT_GT(motion.position().y, -700);
    EXPECT_LT(motion.position().y, 0);
}

TEST(ScrollMotion, HorizontalPercentCountsFromTheLeft) {
    ScrollMotion motion;
    motion.setDirection(ScrollDirection::Horizontal);
    motion.setViewSize({400, 100});
    motion.setInnerSize({1200, 100});
    EXPECT_EQ(motion.position().x, 0);
    motion.jumpToPercentHorizontal(100);
    EXPECT_EQ(motion.position().x, -800);
    motion.drag({0, 50});
    EXPECT_EQ(motion.position().y, 0);
    EXPECT_FLOAT_EQ(motion.percentHorizontal(), 100);
}

}  // namespace
