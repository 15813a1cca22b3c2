/*
 * Checks which widgets are drawn, which of them get a touch, and how they are found, cloned and
 * removed. Each test starts with a panel in the fixture's touch group and one button in it, bound
 * to a recorder. Touches go through the director's dispatcher to the group, and the recorder's
 * counts show who was served. Flags and tree changes must therefore be made before the touch they
 * are meant to affect. Tests with overlapping widgets give each its own recorder to tell them
 * apart.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchGroup.h"

namespace {

using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::TouchEventType;
using engine::ui::Widget;

// Keeps two views of the same touches: events lists each phase heard in order, while taps counts
// completed taps, so a touch can leave events without a tap.
struct Recorder : base::Owner {
    std::vector<TouchEventType> events;
    int taps = 0;
    void heard(Widget&, TouchEventType type) { events.push_back(type); }
    void tapped() { ++taps; }
};

class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        // Must come first: it opens the director and makes the group that the panel is added to.
        UiFixture::SetUp();
        panel = Layout::create();
        panel->setContentSize({400, 300});
        // The panel keeps its default position, so its coordinates match the screen's, and a tap
        // at (200, 150) meets a child placed at (200, 150).
        group->addWidget(panel);
        button = makeButton(recorder);
    }
    // A button centred at (200, 150), covering 150..250 by 125..175.
    std::shared_ptr<Button> makeButton(Recorder& heard) {
        auto made = Button::create();
        made->setContentSize({100, 50});
        made->setPosition({200, 150});
        // Plain addChild is enough for a widget to be touched and to be listed among the panel's
        // widgets.
        panel->addChild(made);
        made->addTouchEventListener(&heard, &Recorder::heard);
        made->onTap(&heard, &Recorder::tapped);
        return made;
    }
    std::shared_ptr<Layout> panel;
    std::shared_ptr<Button> button;
    Recorder recorder;
};

// Each case switches one flag on a new button and checks drawing and touch apart. An invisible
// widget still takes taps, and one that is not bright is still drawn and tapped; only disabling
// stops both.
TEST_F(WidgetTest, TheFiveFlagsAreSeparate) {
    struct Case {
        const char* flag;
        void (*set)(Widget&);
        bool drawn;
        bool touched;
    };
    const Case cases[] = {
        {"enabled off", [](Widget& w) { w.setEnabled(false); }, false, false},
        {"visible off", [](Widget& w) { w.setVisible(false); }, false, true},
        {"touchable off", [](Widget& w) { w.setTouchEnabled(false); }, true, false},
        {"bright off", [](Widget& w) { w.setBright(false); }, true, true},
        {"focused on", [](Widget& w) { w.setFocused(true); }, true, true},
    };
    // The fixture's button lies at the same spot and would share the place with each subject.
    button->removeFromParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Recorder heard;
        auto subject = makeButton(heard);
        c.set(*subject);
        EXPECT_EQ(subject->isDrawn(), c.drawn);
        tap({200, 150});
        EXPECT_EQ(heard.taps, c.touched ? 1 : 0);
        // Otherwise the buttons of earlier cases would pile up under the next one.
        subject->removeFromParent();
    }
}

TEST_F(WidgetTest, ADisabledParentTakesItsChildrenAlong) {
    panel->setEnabled(false);
    // The button's own flag was not touched: the answer takes its parents into account, so
    // enabling the panel alone brings the taps back.
    EXPECT_FALSE(button->isEnabledInTree());
    tap({200, 150});
    EXPECT_EQ(recorder.taps, 0);
    panel->setEnabled(true);
    tap({200, 150});
    EXPECT_EQ(recorder.taps, 1);
}

TEST_F(WidgetTest, BrightAndFocusedChangeTheLookOnly) {
    EXPECT_EQ(button->shownState(), "normal");
    button->setFocused(true);
    EXPECT_EQ(button->shownState(), "pressed");
    // Focus is still on here, so the dimmed look wins over the focused one.
    button->setBright(false);
    EXPECT_EQ(button->shownState(), "disabled");
    touches().began(1, {200, 150});
    // A dimmed button still reacts to the touch and counts the tap: only setEnabled or
    // setTouchEnabled keeps touches away.
    EXPECT_TRUE(button->isHighlighted());
    touches().ended(1, {200, 150});
    EXPECT_EQ(recorder.taps, 1);
}

TEST_F(WidgetTest, ATouchThatLeavesTheButtonIsNoTap) {
    touches().began(1, {200, 150});
    EXPECT_EQ(button->shownState(), "pressed");
    // Far outside the button's 150..250 by 125..175, yet the button goes on hearing the touch it
    // took at the start.
    touches().moved(1, {400, 400});
    EXPECT_EQ(button->shownState(), "normal");
    touches().ended(1, {400, 400});
    EXPECT_EQ(recorder.taps, 0);
    // Lifting the finger outside is still heard as Ended, so a listener that acts on Ended alone
    // would also act on an abandoned press; onTap does not.
    EXPECT_EQ(recorder.events,
              (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended}));
}

TEST_F(WidgetTest, SettingAListenerReplacesTheEarlierOne) {
    Recorder second;
    // The touch listener and the tap handler are set separately, so both are replaced here and the
    // first recorder must stay empty in both.
    button->addTouchEventListener(&second, &Recorder::heard);
    button->onTap(&second, &Recorder::tapped);
    tap({200, 150});
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(recorder.taps, 0);
    EXPECT_EQ(second.taps, 1);
}

TEST_F(WidgetTest, TheTopmostWidgetTakesTheTouchAndKeepsItFromOthers) {
    auto over = Button::create();
    over->setContentSize({100, 50});
    // Covers 170..270 across, so (200, 150) lies in both buttons. This one was added later and is
    // therefore on top.
    over->setPosition({220, 150});
    panel->addChild(over);
    Recorder top;
    over->onTap(&top, &Recorder::tapped);
    tap({200, 150});
    EXPECT_EQ(top.taps, 1);
    EXPECT_EQ(recorder.taps, 0);
    // The lookup by point must name the same widget that the dispatcher served.
    EXPECT_EQ(group->widgetAt({200, 150}), over);
}

TEST_F(WidgetTest, AHiddenGroupOrOneUnderAHiddenNodeGetsNoTouches) {
    // Three ways to silence the group, each followed by a tap: its own visibility, its touch flag,
    // and a hidden parent. The count is read once after all three, since it must still be zero.
    group->setVisible(false);
    tap({200, 150});
    group->setVisible(true);
    group->setTouchEnabled(false);
    tap({200, 150});
    group->setTouchEnabled(true);
    auto layer = engine::Node::create();
    scene->addChild(layer);
    // The fixture's own pointer keeps the group alive while it moves to the new layer.
    group->removeFromParent(false);
    layer->addChild(group);
    layer->setVisible(false);
    tap({200, 150});
    EXPECT_EQ(recorder.taps, 0);
    layer->setVisible(true);
    tap({200, 150});
    // Shows that the moved group still works, so the zero above came from the hidden layer.
    EXPECT_EQ(recorder.taps, 1);
}

// What lies under a hidden widget takes no touch, so a hidden panel's buttons leave the tap to what is beneath
// it; the hidden widget itself still takes one when it is touchable (an invisible hit area).
TEST_F(WidgetTest, NothingUnderAHiddenWidgetTakesATouch) {
    // With panelTouchable set, the hidden panel itself takes the tap; otherwise the tap must reach
    // the button beneath.
    struct Case {
        const char* how;
        void (*hide)(Layout&);
        bool panelTouchable;
        bool beneathTapped;
    };
    const Case cases[] = {
        {"its own flag", [](Layout& w) { w.setVisible(false); }, false, true},
        {"its node", [](Layout& w) { static_cast<engine::Node&>(w).setVisible(false); }, false, true},
        {"the hide action", [](Layout& w) { w.runAction(engine::action::hide()); }, false, true},
        {"a touchable hit area", [](Layout& w) { w.setVisible(false); }, true, false},
    };
    // Beneath the panel: a layer with a button where the panel's button lies, and a touch group of its own
    // inside the panel, whose listener the dispatcher serves apart from the window's group.
    auto beneath = Layout::create();
    beneath->setContentSize({400, 300});
    // The order of -1 puts this layer below the panel, which was added with the default order.
    group->addWidget(beneath, -1);
    Recorder under;
    auto underButton = Button::create();
    underButton->setContentSize({100, 50});
    underButton->setPosition({200, 150});
    underButton->onTap(&under, &Recorder::tapped);
    beneath->addChild(underButton);
    auto inner = engine::ui::TouchGroup::create();
    inner->setTouchPriority(-10);
    panel->addChild(inner);
    auto innerPanel = Layout::create();
    innerPanel->setContentSize({400, 300});
    inner->addWidget(innerPanel);
    Recorder innerHeard;
    auto innerButton = Button::create();
    innerButton->setContentSize({100, 50});
    innerButton->setPosition({200, 150});
    innerButton->onTap(&innerHeard, &Recorder::tapped);
    innerPanel->addChild(innerButton);

    // Without this first tap, the zeros expected of the inner group later could simply mean that
    // it never worked.
    tap({200, 150});
    EXPECT_EQ(innerHeard.taps, 1);  // shown, the inner group is served first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // One panel and one set of recorders serve all the cases, so the counts start from zero
        // each time.
        under.taps = innerHeard.taps = recorder.taps = 0;
        panel->setTouchEnabled(c.panelTouchable);
        c.hide(*panel);
        // Gives the hide action a frame to take effect; the other cases are hidden already.
        step();
        tap({200, 150});
        EXPECT_EQ(innerHeard.taps, 0);
        EXPECT_EQ(recorder.taps, 0);
        EXPECT_EQ(under.taps, c.beneathTapped ? 1 : 0);
        // The two pointers have different types, so one is cast to the common base for the
        // conditional to compile.
        const Widget* expected = c.beneathTapped ? static_cast<Widget*>(underButton.get()) : panel.get();
        EXPECT_EQ(group->widgetAt({200, 150}).get(), expected);
        // Both the widget's visibility and its node's are restored, since the cases hide by
        // either.
        panel->setVisible(true);
        static_cast<engine::Node&>(*panel).setVisible(true);
    }
}

TEST_F(WidgetTest, ChildWidgetsAndPlainNodesAreTwoSets) {
    button->setName("buy");
    panel->addChild(engine::Node::create());
    auto widgets = panel->widgets();
    ASSERT_EQ(widgets.size(), 1U);
    EXPECT_EQ(widgets[0], button);
    EXPECT_TRUE(button->widgets().empty());  // its title is a part of it, not a child widget
    EXPECT_EQ(panel->find("buy"), button);
    // A wrong type gives null without a report: the fixture fails a test that raises a problem it
    // did not announce, and this one announces none.
    EXPECT_EQ(panel->find<Layout>("buy"), nullptr);
}

TEST_F(WidgetTest, AMissingWidgetIsReportedWithLayoutAndNameAndAStandInComesBack) {
    // Without this, TearDown would fail the test for the two problems it raises on purpose.
    expectProblems = true;
    panel->setLayoutPath("ui/backpack/sell/sell.ExportJson");
    button->setName("max_btn");
    auto missing = panel->get<Button>("count_label");
    ASSERT_NE(missing, nullptr);
    missing->setTitleText("still usable");
    // The name exists but belongs to a Button, so this is reported as another kind and not as
    // missing. Each bad lookup adds one problem, which makes two.
    auto wrong = panel->get<Layout>("max_btn");
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_NE(problems[0].find("ui/backpack/sell/sell.ExportJson"), std::string::npos);
    EXPECT_NE(problems[0].find("count_label"), std::string::npos);
    EXPECT_NE(problems[1].find("another kind"), std::string::npos);
    EXPECT_EQ(panel->get<Button>("max_btn"), button);
}

TEST_F(WidgetTest, AWidgetRemovedInItsOwnTapStaysValidUntilTheFrameEnds) {
    struct Remover : base::Owner {
        // Weak, so that the handler does not itself keep the button alive and spoil the check at
        // the end.
        std::weak_ptr<Button> target;
        int taps = 0;
        void tapped() {
            // Removes the button from inside its own callback, while the dispatcher is still
            // delivering the touch.
            target.lock()->removeFromParent();
            ++taps;
        }
    } remover;
    remover.target = button;
    button->onTap(&remover, &Remover::tapped);
    std::weak_ptr<Button> watch = button;
    // Drops the fixture's pointer, or the button could never expire. The weak one must be taken
    // before this.
    button.reset();
    tap({200, 150});
    EXPECT_EQ(remover.taps, 1);
    // The button leaves the tree at once; its memory goes by the end of the next step.
    EXPECT_TRUE(panel->widgets().empty());
    step();
    EXPECT_TRUE(watch.expired());
}

TEST_F(WidgetTest, ACloneIsDeepAndKeepsTheState) {
    button->setName("buy");
    button->setTitleText("Buy");
    button->setBright(false);
    panel->setName("panel");
    auto copy = panel->clone();
    // Searched for in the copy, so finding it shows that the children were cloned too; the check
    // below that it is another object rules out sharing.
    auto copied = copy->find<Button>("buy");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, button);
    EXPECT_EQ(copied->titleText(), "Buy");
    EXPECT_FALSE(copied->isBright());
    EXPECT_EQ(copied->position(), button->position());
    EXPECT_EQ(copy->contentSize(), panel->contentSize());
}

}  // namespace
