// The radio group over a layout's buttons and the tab strip on its menu node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Log.h"
#include "framework/LogCapture.h"
#include "support/Screens.h"
#include "widgets/select/CustomMenu.h"
#include "widgets/select/RadioGroup.h"

namespace {

using engine::ui::Button;
using engine::ui::TouchEventType;

// The name is what the group looks a radio up by, so it should be unique within one group; an
// empty title falls back to the name.
std::shared_ptr<Button> radio(const std::string& name, const std::string& title = {}) {
    auto button = Button::create("btn_second.png", "btn_main.png");
    button->setName(name);
    button->setTitleText(title.empty() ? name : title);
    return button;
}

// Three radios at x 160, 310 and 460 in one group. Indexes count from 1 in the order of addRadio,
// so index 1 is buttons[0], and index 0 stands for no choice.
class RadioGroupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        buttons = {radio("btn_normal", "Normal"), radio("btn_nightmare", "Nightmare"), radio("btn_hell", "Hell")};
        float x = 160;
        for (const auto& b : buttons) {
            b->setPosition(x, 320);
            group->addWidget(b);
            x += 150;
        }
        radios->addRadio({buttons[0], buttons[1], buttons[2]});
        radios->addChangeEventListener({owner, "changed", [this] { ++changes; }});
    }
    // A tap point for a button: its position plus half its size. This holds only while the
    // position is the button's corner and no parent shifts or scales it.
    static engine::Vec2 centre(const Button& b) {
        return b.position() + engine::Vec2{b.contentSize().width / 2, b.contentSize().height / 2};
    }

    base::Owner owner;
    std::vector<std::shared_ptr<Button>> buttons;
    std::shared_ptr<widgets::RadioGroup> radios = widgets::RadioGroup::create();
    int changes = 0;
};

// The third button is a different object with the name of the first, so the list stops at two
// radios, and index 3 gives null rather than an error.
TEST_F(RadioGroupTest, ARadioWhoseNameIsTakenIsSkipped) {
    auto group2 = widgets::RadioGroup::create();
    auto twin = radio("btn_normal");
    group2->addRadio({buttons[0], buttons[1], twin});
    ASSERT_EQ(group2->radios().size(), 2U);
    EXPECT_EQ(group2->getRadioWithIndex(2), buttons[1]);
    EXPECT_EQ(group2->getRadioWithIndex(3), nullptr);
}

TEST_F(RadioGroupTest, ChoosingFocusesOneRadioAndTakesItsTouchesAway) {
    radios->setFocusedWithIndex(1);
    EXPECT_EQ(radios->getSelectedIndex(), 1);
    // Being chosen shows as two states at once, focused and closed to touches, and both must be
    // undone when the choice moves on.
    EXPECT_TRUE(buttons[0]->isFocused());
    EXPECT_FALSE(buttons[0]->isTouchEnabled());
    EXPECT_EQ(changes, 1);

    EXPECT_FALSE(radios->setFocused("btn_normal"));  // already chosen: nothing runs
    EXPECT_EQ(changes, 1);

    // Moving the choice from one radio to another counts once, not once for the release and once
    // for the new choice, so the counter goes from 1 to 2.
    EXPECT_TRUE(radios->setFocused("btn_hell"));
    EXPECT_FALSE(buttons[0]->isFocused());
    EXPECT_TRUE(buttons[0]->isTouchEnabled());
    EXPECT_EQ(radios->getSelectedRadio(), buttons[2]);
    EXPECT_EQ(changes, 2);

    // A name the group lacks releases the choice, and that is a change too.
    EXPECT_TRUE(radios->setFocused("btn_missing"));
    EXPECT_EQ(radios->getSelectedIndex(), 0);
    EXPECT_EQ(radios->getSelectedRadio(), nullptr);
    EXPECT_FALSE(buttons[2]->isFocused());
    EXPECT_EQ(changes, 3);
}

TEST_F(RadioGroupTest, ATouchReleasedOnARadioChoosesItAndEveryEventReachesTheListener) {
    std::vector<std::pair<std::string, TouchEventType>> seen;
    // The listener writes to a local of this test while the group belongs to the fixture, so no
    // touch may reach the radios after the body returns.
    radios->addTouchEventListener({owner, "touch", [&seen](engine::ui::Widget& sender, TouchEventType type) {
                                       seen.emplace_back(sender.name(), type);
                                   }});
    tap(centre(*buttons[1]));
    EXPECT_EQ(radios->getSelectedIndex(), 2);
    // The comparison is exact: one tap gives one Began and one Ended, both with the touched button
    // as sender, and nothing in between.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, TouchEventType>>{{"btn_nightmare", TouchEventType::Began},
                                                                         {"btn_nightmare", TouchEventType::Ended}}));
    tap(centre(*buttons[1]));  // the chosen radio takes no touches
    EXPECT_EQ(seen.size(), 2U);
    EXPECT_EQ(changes, 1);
}

// Enabling one radio respects the choice, while enabling the group overrides it: radio 2 stays
// closed to touches after setRadioEnabled(2, true) but opens after setEnabled(true).
TEST_F(RadioGroupTest, EnablingLeavesTheChosenRadioUntouchableUntilTheWholeGroupIsEnabled) {
    radios->setFocusedWithIndex(2);
    radios->setRadioEnabled(2, true);
    EXPECT_FALSE(buttons[1]->isTouchEnabled());
    radios->setRadioEnabled(3, false);
    EXPECT_FALSE(buttons[2]->isTouchEnabled());
    radios->setEnabled(true);
    EXPECT_TRUE(buttons[1]->isTouchEnabled());
    EXPECT_TRUE(buttons[2]->isTouchEnabled());
    radios->setEnabled(false);
    // With the group disabled, a tap on a radio that is not chosen must leave the choice at 2.
    tap(centre(*buttons[0]));
    EXPECT_EQ(radios->getSelectedIndex(), 2);
}

// The choice belongs to the radio and not to its index: buttons[2] is index 3 at first and becomes
// index 2 once buttons[0] leaves the list.
TEST_F(RadioGroupTest, ARemovedRadioNoLongerTakesPartAndTheChoiceFollowsTheList) {
    radios->setFocusedWithIndex(3);
    radios->removeRadio({buttons[0]});
    EXPECT_EQ(radios->getSelectedIndex(), 2);
    tap(centre(*buttons[0]));
    EXPECT_EQ(radios->getSelectedRadio(), buttons[2]);
    // Removing the chosen radio itself leaves nothing chosen, so the index falls to 0.
    radios->removeRadio({buttons[2]});
    EXPECT_EQ(radios->getSelectedIndex(), 0);
    radios->dispose();
    EXPECT_TRUE(radios->radios().empty());
    tap(centre(*buttons[1]));
    // The one change counted is the first setFocusedWithIndex(3). Neither the removals, not even
    // that of the chosen radio, nor dispose() runs the change listener.
    EXPECT_EQ(changes, 1);
}

// A strip of four tabs whose callback appends to selected, so that vector holds every call in
// order and an empty one proves that no call was made.
class CustomMenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tabs->setData({{"Gear"}, {"Consumable"}, {"Soul"}, {"Shard"}},
                      {owner, "select", [this](int position) { selected.push_back(position); }});
        tabs->alignItemsVerticallyWithPadding(10);
        tabs->setPosition(820, 330);
        scene->addChild(tabs);
        step();
    }
    // The tabs sit inside a menu that is itself placed at (820, 330), so the middle of the item is
    // taken in its own coordinates and then carried to world coordinates for tap(). The position
    // must have a tab, as the item is used without a check.
    [[nodiscard]] engine::Vec2 centreOf(int position) const {
        auto item = tabs->getItemByIdx(position);
        const auto size = item->contentSize();
        return item->nodeToWorldTransform().apply({size.width / 2, size.height / 2});
    }
    // Checks all four tabs, not just the chosen one, so a tab that was left lit by an earlier
    // choice fails too. It fits strips of exactly four, and it does not hold after setHideByTbl,
    // which enables the chosen tab again.
    void expectChosen(int position) const {
        for (int i = 1; i <= 4; ++i) {
            const bool chosen = i == position;
            EXPECT_EQ(tabs->getItemByIdx(i)->selectedIndex(), chosen ? 1 : 0) << i;
            EXPECT_EQ(tabs->getItemByIdx(i)->isEnabled(), !chosen) << i;
            EXPECT_EQ(tabs->labelOf(i)->look().color,
                      chosen ? widgets::CustomMenu::kSelectedLabelColor : widgets::CustomMenu::kLabelColor)
                << i;
        }
        EXPECT_EQ(tabs->getSelectIdx(), position);
    }

    base::Owner owner;
    std::shared_ptr<widgets::CustomMenu> tabs = widgets::CustomMenu::create();
    std::vector<int> selected;
};

// setData alone makes tab 1 the chosen one, and selected stays empty because this first choice is
// not reported.
TEST_F(CustomMenuTest, AStripOfFourChoosesTheFirstWithoutCallingBack) {
    ASSERT_EQ(tabs->items().size(), 4U);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(tabs->getItemByIdx(i)->tag(), i);
    expectChosen(1);
    EXPECT_TRUE(selected.empty());
    // The chosen tab shows the "up" picture and the others show the "down" one.
    EXPECT_EQ(tabs->getItemByIdx(1)->shownPicture(), "btn_up_8.png");
    EXPECT_EQ(tabs->getItemByIdx(2)->shownPicture(), "btn_down_8.png");
    EXPECT_EQ(tabs->labelOf(2)->text(), "Consumable");
}

TEST_F(CustomMenuTest, ATapChoosesATabAndCallsBackWithItsPosition) {
    tap(centreOf(3));
    expectChosen(3);
    EXPECT_EQ(selected, std::vector{3});
    tap(centreOf(3));  // the chosen tab takes no taps
    EXPECT_EQ(selected, std::vector{3});

    // A choice made from code moves the highlight but does not call back, so the list still holds
    // only the tap on tab 3.
    tabs->setSelectedItem(2);
    expectChosen(2);
    EXPECT_EQ(selected, std::vector{3});
}

// Position 5 is one past the last tab: the call is logged and tab 1 stays chosen. A text for
// position 9 must likewise pass without harm, while position 4 takes its new text.
TEST_F(CustomMenuTest, APositionWithoutATabIsLoggedAndChangesNothing) {
    test::LogCapture log;
    tabs->setSelectedItem(5);
    EXPECT_NE(log.text().find("Index button does not exist"), std::string::npos);
    expectChosen(1);
    tabs->updateItemText(9, "Nowhere");
    tabs->updateItemText(4, "Fragments");
    EXPECT_EQ(tabs->labelOf(4)->text(), "Fragments");
}

TEST_F(CustomMenuTest, HiddenTabsAndTheirLabelsTakeNoTaps) {
    tabs->setHideByTbl({2, 3});
    // A hidden item keeps its size and place, so centreOf still gives the spot where the tab was,
    // and the tap there must find nothing.
    for (int i : {2, 3}) {
        EXPECT_FALSE(tabs->getItemByIdx(i)->isVisible());
        EXPECT_FALSE(tabs->labelOf(i)->isVisible());
        tap(centreOf(i));
    }
    EXPECT_TRUE(selected.empty());
    // Every tab that is not hidden is enabled again, the chosen one too: a tap on it chooses it once more.
    EXPECT_TRUE(tabs->getItemByIdx(1)->isEnabled());
    tap(centreOf(1));
    EXPECT_EQ(selected, std::vector{1});
    // Each call replaces the earlier list instead of adding to it, so an empty list brings tab 2
    // back.
    tabs->setHideByTbl({});
    EXPECT_TRUE(tabs->getItemByIdx(2)->isVisible());
}

// The scale is static and shared, but setting it does not touch tabs that already exist: the item
// built in SetUp keeps a scale of 1.
TEST_F(CustomMenuTest, OneButtonScaleIsKeptForEveryStrip) {
    widgets::CustomMenu::setBtnScalex(0.8F);
    widgets::CustomMenu::setBtnScaley(0.9F);
    EXPECT_FLOAT_EQ(widgets::CustomMenu::btnScalex(), 0.8F);
    EXPECT_FLOAT_EQ(widgets::CustomMenu::btnScaley(), 0.9F);
    EXPECT_FLOAT_EQ(tabs->getItemByIdx(1)->scaleX(), 1);
}

// A picture of both: a dungeon's difficulties on a panel, beside a bag's tabs.
TEST_F(CustomMenuTest, DrawsARadioGroupAndATabStrip) {
    auto panel = engine::ui::ImageView::create();
    panel->loadTexture("panel.png", engine::Insets{24, 24, 24, 24});
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({690, 540});
    panel->setPosition(30, 50);
    group->addWidget(panel);
    auto well = engine::ui::ImageView::create();
    well->loadTexture("well.png", engine::Insets{12, 12, 12, 12});
    well->setAnchorPoint({0, 0});
    well->setContentSize({630, 250});
    well->setPosition(60, 90);
    group->addWidget(well);
    // The anchor is the middle of the left edge, so a caption and its value given the same y line
    // up even when their font sizes differ.
    auto text = [this](const std::string& line, engine::Vec2 at, engine::ui::TextLook look) {
        auto label = engine::ui::Label::create(line, look);
        label->setAnchorPoint({0, 0.5F});
        label->setPosition(at);
        group->addWidget(label);
    };
    text("Old Quarry, stage 3", {70, 545}, {.font = "title", .size = 28});
    auto radios = widgets::RadioGroup::create();
    float x = 160;
    for (const auto& [name, title] : std::vector<std::pair<std::string, std::string>>{
             {"btn_normal", "Normal"}, {"btn_nightmare", "Nightmare"}, {"btn_hell", "Hell"}}) {
        auto b = radio(name, title);
        b->setPosition(x, 470);
        group->addWidget(b);
        // Radios may also be added one at a time; they get the indexes 1, 2 and 3 in loop order,
        // so the choice of 2 below is "Nightmare".
        radios->addRadio(b);
        x += 215;
    }
    radios->setFocusedWithIndex(2);
    const engine::Color4 aside{0xcb, 0xb8, 0x8c};
    text("Enemies hit twice as hard and drop rarer gear.", {70, 395}, {.size = 20, .color = aside});
    text("Energy cost", {90, 300}, {.size = 22});
    text("12", {480, 300}, {.size = 22, .color = {255, 255, 255}});
    text("Attempts left today", {90, 240}, {.size = 22});
    text("3 / 3", {480, 240}, {.size = 22, .color = {255, 255, 255}});
    text("First clear", {90, 180}, {.size = 22});
    text("+2,400 gold", {480, 180}, {.size = 22, .color = {0x8e, 0xf0, 0x6a}});
    text("Suggested power", {90, 120}, {.size = 22});
    text("18,500", {480, 120}, {.size = 22, .color = {255, 255, 255}});
    // Tab 2 is tapped so that the picture shows a choice other than the one a new strip starts
    // with.
    tap(centreOf(2));
    step();
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "selection_widgets"));
}

}  // namespace
