/*
 * Builds a menu of three toggles and checks how they are stacked, how taps change their state, and
 * how touches are shared with a button lying over them. The toggles' callbacks append their index
 * to taps, which the tests read. Whole taps go through the fixture's tap, while the test of a held
 * item sends began, moved and ended by hand to look in between.
 */
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace {

using namespace engine::ui;

// A tab strip as the bag builds one: toggles whose state 1 is "chosen".
class MenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        menu = Menu::create();
        menu->setPosition({880, 320});
        scene->addChild(menu);
        for (int i = 0; i < 3; ++i) {
            // A state is a pair of pictures, the resting one and the pressed one. State 1 swaps
            // the pair of state 0, so a chosen tab rests on the picture that an unchosen one shows
            // while held.
            auto tab = MenuItemToggle::create(
                {{"tab.png", "tab_focused.png"}, {"tab_focused.png", "tab.png"}},
                {owner, "tab" + std::to_string(i), [this, i](MenuItemToggle&) { taps.push_back(i); }});
            menu->addItem(tab, 1, i + 1);
        }
        // Called after the loop, when all three items are there to be placed.
        menu->alignItemsVerticallyWithPadding(15);
    }
    engine::Vec2 centreOf(int i) { return menu->items()[static_cast<std::size_t>(i)]->worldBoundingBox().center(); }

    base::Owner owner;
    std::shared_ptr<Menu> menu;
    std::vector<int> taps;
};

TEST_F(MenuTest, ItemsStackTopToBottomPaddingApart) {
    auto& items = menu->items();
    EXPECT_EQ(items[0]->contentSize().height, 52);
    // One step is the item's height plus the padding, 52 + 15 = 67, so the three stand at 67, 0
    // and -67.
    EXPECT_FLOAT_EQ(items[0]->position().y - items[1]->position().y, 52 + 15);
    EXPECT_FLOAT_EQ(items[0]->position().y, -items[2]->position().y);  // centred on the menu
    EXPECT_EQ(items[1]->tag(), 2);
}

TEST_F(MenuTest, ATapTogglesAndCallsButADisabledItemTakesNone) {
    tap(centreOf(1));
    EXPECT_EQ(taps, (std::vector<int>{1}));
    EXPECT_EQ(menu->items()[1]->selectedIndex(), 1);
    menu->items()[1]->setEnabled(false);
    tap(centreOf(1));
    // The count stays at the one tap made before the item was disabled.
    EXPECT_EQ(taps.size(), 1U);
}

TEST_F(MenuTest, TheHeldItemShowsItsPressedPictureAndALeavingFingerTapsNothing) {
    touches().began(1, centreOf(0));
    EXPECT_EQ(menu->items()[0]->shownPicture(), "tab_focused.png");
    touches().moved(1, {10, 10});
    EXPECT_EQ(menu->items()[0]->shownPicture(), "tab.png");
    touches().ended(1, {10, 10});
    EXPECT_TRUE(taps.empty());
}

TEST_F(MenuTest, PriorityDecidesWhoIsServedFirstWhateverIsDrawnOnTop) {
    auto cover = Button::create();
    // Tall enough to lie over all three tabs, so both the cover and the menu could take the tap.
    cover->setContentSize({200, 400});
    cover->setPosition({880, 320});
    struct Heard : base::Owner {
        int taps = 0;
        void tapped() { ++taps; }
    } heard;
    cover->onTap(&heard, &Heard::tapped);
    group->addWidget(cover);
    group->setLocalZOrder(5);  // the group is drawn over the menu: at equal priority it goes first
    tap(centreOf(0));
    EXPECT_EQ(heard.taps, 1);
    EXPECT_TRUE(taps.empty());
    // Lower numbers are served first: at -200 the menu gets the tap although the cover is drawn on
    // top.
    menu->setTouchPriority(-200);  // the window's extra touch groups stand before its own
    tap(centreOf(0));
    EXPECT_EQ(taps, (std::vector<int>{0}));
    EXPECT_EQ(heard.taps, 1);
    // With its touches off, the menu lets the tap through to the cover even at the better
    // priority.
    menu->setTouchEnabled(false);
    tap(centreOf(0));
    EXPECT_EQ(heard.taps, 2);
}

}  // namespace
