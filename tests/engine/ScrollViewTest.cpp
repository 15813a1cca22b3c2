/*
 * Drives a scroll view and a button inside it with simulated taps, drags and wheel turns, and
 * checks which of the two hears what. Each has its own recorder, so a touch that passes from the
 * button to the view shows up as a cancel in one and a move in the other. Points are in world
 * units, while the button's position counts inside the scrolled content.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace {

using engine::ui::Button;
using engine::ui::ScrollEvent;
using engine::ui::ScrollView;
using engine::ui::TouchEventType;
using engine::ui::Widget;

// Two instances keep what the view hears apart from what the button hears; each handler only
// appends or counts.
struct Heard : base::Owner {
    std::vector<TouchEventType> events;
    std::vector<ScrollEvent> scrolls;
    int taps = 0;
    void touch(Widget&, TouchEventType type) { events.push_back(type); }
    void scroll(ScrollView&, ScrollEvent e) { scrolls.push_back(e); }
    void tapped() { ++taps; }
};

// A view of 300 by 300 at (100, 100) over content 1000 high, with a button near the top of what shows.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = ScrollView::create();
        view->setContentSize({300, 300});
        view->setPosition({100, 100});
        // 1000 of content in a view of 300 leaves 700 to scroll: the inner position runs from
        // -700, top shown, to 0, bottom shown.
        view->setInnerContainerSize({300, 1000});
        group->addWidget(view);
        button = Button::create();
        button->setContentSize({200, 60});
        button->setPosition({150, 800});  // in the inner container; shown at world y 200 while the top shows
        view->addChildWidget(button);
        view->addTouchEventListener(&viewHeard, &Heard::touch);
        view->addEventListener({&viewHeard, &Heard::scroll});
        button->addTouchEventListener(&buttonHeard, &Heard::touch);
        button->onTap(&buttonHeard, &Heard::tapped);
    }
    std::shared_ptr<ScrollView> view;
    std::shared_ptr<Button> button;
    Heard viewHeard, buttonHeard;
};

TEST_F(ScrollViewTest, ATapOnAButtonInsideIsTheButtonsAlone) {
    tap({250, 200});
    EXPECT_EQ(buttonHeard.taps, 1);
    EXPECT_TRUE(viewHeard.events.empty());
}

TEST_F(ScrollViewTest, ADragTakenOverCancelsTheButtonAndTheViewHearsMovedAndEnded) {
    drag({250, 200}, {250, 300});
    EXPECT_EQ(buttonHeard.taps, 0);
    // back() on an empty vector is undefined, so this has to stop the test rather than just note
    // the failure.
    ASSERT_FALSE(buttonHeard.events.empty());
    EXPECT_EQ(buttonHeard.events.back(), TouchEventType::Cancelled);
    EXPECT_FALSE(button->isHighlighted());
    ASSERT_GE(viewHeard.events.size(), 2U);
    // The view heard nothing while the button held the touch, so its record opens with Moved and
    // has no Began.
    EXPECT_EQ(viewHeard.events.front(), TouchEventType::Moved);
    EXPECT_EQ(viewHeard.events.back(), TouchEventType::Ended);
    EXPECT_GT(view->innerContainerPosition().y, -700);  // the content moved up with the finger
    EXPECT_NE(std::find(viewHeard.scrolls.begin(), viewHeard.scrolls.end(), ScrollEvent::Scrolling),
              viewHeard.scrolls.end());
}

TEST_F(ScrollViewTest, AShortWobbleIsStillATap) {
    // 3 across and 4 up is 5 units in all, too short for the view to take the touch from the
    // button.
    drag({250, 200}, {253, 204}, 2);
    EXPECT_EQ(buttonHeard.taps, 1);
}

TEST_F(ScrollViewTest, TheEndOfADragOnTheViewIsNoTap) {
    Heard tapHeard;
    view->onTap(&tapHeard, &Heard::tapped);
    // Both ends lie above the button and inside the view, which spans 100 to 400, so only the
    // movement rules out a tap.
    drag({250, 350}, {250, 380});
    EXPECT_EQ(tapHeard.taps, 0);
    // The same listener does hear a still touch, so the 0 above was not a listener that never
    // fires.
    tap({250, 350});
    EXPECT_EQ(tapHeard.taps, 1);
}

TEST_F(ScrollViewTest, PercentJumpsAndTimedScrollsMoveTheInnerContainer) {
    view->jumpToPercentVertical(100);
    EXPECT_EQ(view->innerContainerPosition().y, 0);
    EXPECT_EQ(view->innerContainer()->position().y, 0);
    view->scrollToPercentVertical(0, 0.5F);
    // Enough steps to outlast the half second, so that the exact target and the closing event can
    // be checked.
    for (int i = 0; i < 40; ++i)
        step();
    EXPECT_EQ(view->innerContainerPosition().y, -700);
    EXPECT_EQ(viewHeard.scrolls.back(), ScrollEvent::ScrollToTop);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewCannotBeTouched) {
    view->jumpToPercentVertical(100);  // the button is now far above the view
    EXPECT_NE(group->widgetAt({250, 200}), button);
    tap({250, 200});
    EXPECT_EQ(buttonHeard.taps, 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    EXPECT_TRUE(touches().wheel({250, 250}, {0, -1}));
    EXPECT_GT(view->innerContainerPosition().y, -700);
    // This point is outside the view, so nothing takes the wheel and the answer is false.
    EXPECT_FALSE(touches().wheel({600, 600}, {0, -1}));
}

}  // namespace
