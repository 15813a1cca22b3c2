// The grid list and the carousel that windows put round widgets they made themselves.
#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "support/Screens.h"
#include "widgets/list/AnnularMenu.h"
#include "widgets/list/MultiListView.h"

namespace {

using engine::ui::Widget;
using WidgetPtr = std::shared_ptr<Widget>;

// A bare widget with only a size, as the grid and the carousel place widgets by size, position and
// scale and need no picture.
WidgetPtr cell(engine::Size size = {90, 90}) {
    auto w = Widget::create();
    w->setContentSize(size);
    return w;
}

std::vector<WidgetPtr> cells(int n) {
    std::vector<WidgetPtr> list;
    for (int i = 0; i < n; ++i)
        list.push_back(cell());
    return list;
}

// The default width of 400 is what the spacing numbers in the grid tests rest on.
std::shared_ptr<engine::ui::ListView> list(float width = 400, float height = 300) {
    auto view = engine::ui::ListView::create();
    view->setContentSize({width, height});
    return view;
}

class GridTest : public UiFixture {};

TEST_F(GridTest, PacksWidgetsIntoRowsWithEqualGaps) {
    widgets::MultiListView grid;
    auto view = list();
    grid.initRawListView(view);
    grid.setMargin(-5);
    grid.setRCChildNum(4);
    grid.setItemSize({90, 90});
    // Four cells of 90 leave 40 of the 400 points, shared by five gaps of 8: one before each cell
    // and one after the last. The start is the middle of the first cell, 8 + 45 = 53, and the
    // distance from middle to middle is 90 + 8 = 98.
    EXPECT_FLOAT_EQ(grid.childStartX(), 53);
    EXPECT_FLOAT_EQ(grid.childDistance(), 98);
    // The margin goes to the list view, where it separates the rows. It plays no part in the gaps
    // within a row.
    EXPECT_EQ(view->itemsMargin(), -5);

    const auto items = cells(9);
    grid.addItems(items);
    // Nine widgets at four to a row make rows of 4, 4 and 1.
    ASSERT_EQ(grid.rows().size(), 3u);
    EXPECT_EQ(view->items().size(), 3u);
    EXPECT_EQ(grid.rows()[2]->getItemList().size(), 1u);
    // A row is as wide as the list and as high as one item.
    EXPECT_EQ(grid.rows()[0]->contentSize(), (engine::Size{400, 90}));
    const float xs[] = {53, 151, 249, 347};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(items[i]->position().x, xs[i]);
    EXPECT_FLOAT_EQ(items[8]->position().x, 53);  // the last row's one widget stands at the start
    // The widgets come back row by row, in the order they were added.
    EXPECT_EQ(grid.getAllItem(), items);
}

TEST_F(GridTest, GivesTheSameSpacingWhateverTheOrderOfTheSetters) {
    auto view = list(600);
    widgets::MultiListView a;
    a.initRawListView(view);
    a.setRCChildNum(3);
    a.setItemSize({120, 100});
    // The same values in the opposite order, with the list view last. The spacing needs the view's
    // width, the count and the item size, so it has to be worked out again whichever of them
    // arrives last.
    widgets::MultiListView b;
    b.setItemSize({120, 100});
    b.setRCChildNum(3);
    b.initRawListView(view);
    EXPECT_FLOAT_EQ(a.childStartX(), b.childStartX());
    EXPECT_FLOAT_EQ(a.childDistance(), b.childDistance());
    // Three cells of 120 leave 240 of 600, so four gaps of 60: the start is 60 + 60 = 120 and the
    // distance 120 + 60 = 180.
    EXPECT_FLOAT_EQ(a.childStartX(), 120);
    EXPECT_FLOAT_EQ(a.childDistance(), 180);
}

TEST_F(GridTest, ARemovalLeavesAFreePlaceThatOnlyTheLastRowFills) {
    widgets::MultiListView grid;
    grid.initRawListView(list());
    grid.setRCChildNum(4);
    grid.setItemSize({90, 90});
    auto items = cells(6);
    grid.addItems(items);

    // The rows hold 4 and 2 widgets. Taking the second out of the first row moves the later ones
    // in that row one place to the left, from 249 to 151 and from 347 to 249. No widget comes up
    // from the row below.
    grid.removeItem(items[1]);
    const auto& first = grid.rows()[0]->getItemList();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FLOAT_EQ(items[2]->position().x, 151);
    EXPECT_FLOAT_EQ(items[3]->position().x, 249);
    EXPECT_FALSE(grid.rows()[0]->isFull());
    // The test's own vector still holds the removed widget, so its parent can be read.
    EXPECT_EQ(items[1]->parent(), nullptr);

    // The next widget goes into the last row, not into the gap of the first.
    auto next = cell();
    // The first row has room again, but only the last row is asked to take a widget, so the order
    // of adding is kept.
    grid.addItem(next);
    EXPECT_EQ(grid.rows()[1]->getItemList().back(), next);
    EXPECT_EQ(grid.rows()[0]->getItemList().size(), 3u);

    grid.removeItem(cell());  // held by no row: nothing changes
    EXPECT_EQ(grid.getAllItem().size(), 6u);
    // Places in a row count from 1. The last row holds three widgets, so 0 and 4 are both outside
    // it and remove nothing.
    EXPECT_FALSE(grid.rows()[1]->removeItemWithIndex(0));
    EXPECT_FALSE(grid.rows()[1]->removeItemWithIndex(4));
    EXPECT_TRUE(grid.rows()[1]->removeItemWithIndex(1));

    // Clears the grid's rows and the list view's items together, and also takes the widgets out of
    // their rows.
    grid.removeAllChildren();
    EXPECT_TRUE(grid.rows().empty());
    EXPECT_TRUE(grid.getListView()->items().empty());
    EXPECT_EQ(items[0]->parent(), nullptr);
}

TEST_F(GridTest, OffsetsTheWidgetsOfRowsMadeAfterASetPosition) {
    widgets::MultiListView grid;
    grid.initRawListView(list());
    grid.setRCChildNum(2);
    grid.setItemSize({90, 90});
    grid.setLoadParam(widgets::MultiListView::ASYNC_LOAD, 0.1, 4);
    auto before = cells(2);
    grid.addItems(before);
    // The offset counts for widgets placed from now on; those already placed stay where they are.
    // With two to a row the first two fill their row, so the next two start a new one.
    grid.setItemInitPos(0, 55);
    auto after = cells(2);
    grid.addItems(after);
    EXPECT_EQ(before[0]->position().y, 0);
    EXPECT_EQ(after[0]->position().y, 55);
    // The x part of the offset is 0, so both rows keep the same columns.
    EXPECT_EQ(after[0]->position().x, before[0]->position().x);
    EXPECT_EQ(grid.loadType(), widgets::MultiListView::ASYNC_LOAD);  // recorded; the widgets came at once
}

// Twelve widgets round a ring: slot i at x 100 i, the front ones (slot 1) largest.
class CarouselTest : public UiFixture {
protected:
    // The widgets get their places and scales before the menu is made, because the menu takes its
    // slots from them as they stand. Widget i starts in slot i and has tag 100 + i, so a picked
    // tag tells which widget it was.
    void SetUp() override {
        UiFixture::SetUp();
        parent = engine::ui::Layout::create();
        group->addWidget(parent);
        for (int i = 1; i <= 12; ++i) {
            auto w = cell({80, 100});
            // The anchor is at the middle of the feet, so a widget covers the space from its y
            // upwards, and scaling leaves the feet in place.
            w->setAnchorPoint({0.5F, 0});
            w->setPosition({100.0F * float(i), 50});
            // Slot 1 has scale 1.2; the rest fall from 0.9 at slot 2 to 0.4 at slot 12. No two
            // scales are equal, so the drawing order is settled.
            w->setScale(i == 1 ? 1.2F : 1.0F - 0.05F * float(i));
            w->setTag(100 + i);
            parent->addChildWidget(w);
            items.push_back(w);
        }
        menu = widgets::AnnularMenu::create(items, {960, 300});
        group->addWidget(menu);
    }
    // Runs frames of 1/60 s until the given time has passed, so that moves and the lock can end.
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            step();
    }

    std::shared_ptr<engine::ui::Layout> parent;
    std::vector<WidgetPtr> items;
    std::shared_ptr<widgets::AnnularMenu> menu;
};

TEST_F(CarouselTest, DrawsTheLargestOnTop) {
    // The orders run from 12 for the largest scale down to 1 for the smallest.
    EXPECT_EQ(items[0]->localZOrder(), 12);
    EXPECT_EQ(items[11]->localZOrder(), 1);
    EXPECT_EQ(menu->contentSize(), (engine::Size{960, 300}));
    EXPECT_EQ(menu->slot(3).positionX, 300);
}

TEST_F(CarouselTest, TurnsEveryWidgetOneSlotAndLocksForAWhile) {
    // Forward moves each widget to the next slot and wraps round: slot 1 goes to 2, and 12 goes to
    // 1.
    EXPECT_TRUE(menu->turn(true));
    EXPECT_EQ(menu->slotOf(items[11]), 1);
    EXPECT_EQ(menu->slotOf(items[0]), 2);
    EXPECT_FALSE(menu->turn(true));  // within 0.4 s
    // A refused turn leaves the slots as they were, so quick calls do not add up.
    EXPECT_EQ(menu->slotOf(items[0]), 2);
    wait(0.25);
    // The move itself is over by 0.25 s, before the lock ends at 0.4 s.
    EXPECT_FLOAT_EQ(items[11]->position().x, 100);
    EXPECT_FLOAT_EQ(items[11]->scaleX(), 1.2F);
    EXPECT_EQ(items[11]->localZOrder(), 1);  // the order changes only once the lock ends
    wait(0.2);
    EXPECT_FALSE(menu->isLocked());
    EXPECT_EQ(items[11]->localZOrder(), 12);
    EXPECT_TRUE(menu->turn(false));
    EXPECT_EQ(menu->slotOf(items[11]), 12);
    // Ends the lock at once: the turn after it is accepted with no wait, though another turn has
    // only just begun.
    menu->clean();
    EXPECT_TRUE(menu->turn(false));
}

TEST_F(CarouselTest, JumpsAtOnceWithoutTheLock) {
    // The whole ring shifts by the same amount. Widget 7 goes from slot 7 to 4, three back, so
    // widget 1 goes from 1 to 10 round the end, and widget 4 comes to slot 1.
    menu->jumpTo(items[6], 4);
    EXPECT_EQ(menu->slotOf(items[6]), 4);
    EXPECT_EQ(menu->slotOf(items[0]), 10);
    EXPECT_FLOAT_EQ(items[0]->position().x, 1000);
    EXPECT_FLOAT_EQ(items[3]->scaleX(), 1.2F);  // widget 4 stands in front now
    // There is no wait here: unlike a turn, a jump sets position, scale and drawing order at once.
    EXPECT_EQ(items[3]->localZOrder(), 12);
    auto& next = menu->getItemNextStatus(items[0]);
    EXPECT_EQ(next.positionX, 1100);
    EXPECT_EQ(menu->getItemPrevStatus(items[0]).positionX, 1000);
}

TEST_F(CarouselTest, ADragTurnsAndATapPicksTheTopmost) {
    std::vector<bool> turns;
    std::vector<int> picks;
    // The callbacks only write down what they are told; the menu turns itself.
    auto onTurn = [&](bool forward) { turns.push_back(forward); };
    auto onPick = [&](int tag) { picks.push_back(tag); };
    menu->handleTouchMoved(500, 60, onTurn);  // no touch down yet
    menu->handleTouchBegan(500, 60);
    // 15 points from the start are too few for a turn, while the 25 of the next move are enough.
    // Moving right turns forward, moving left turns back.
    menu->handleTouchMoved(515, 60, onTurn);
    EXPECT_TRUE(turns.empty());
    menu->handleTouchMoved(525, 60, onTurn);
    EXPECT_EQ(turns, std::vector<bool>{true});
    menu->handleTouchEnded(525, 60, onPick);  // within the lock: no pick
    EXPECT_TRUE(picks.empty());
    wait(0.45);
    // Held away from the start, the next move turns again.
    menu->handleTouchMoved(526, 60, onTurn);
    EXPECT_EQ(turns, (std::vector<bool>{true, true}));
    wait(0.45);
    menu->handleTouchBegan(500, 60);
    menu->handleTouchMoved(470, 60, onTurn);
    EXPECT_EQ(turns.back(), false);
    // The lock has to end first, because its end sets the drawing order and would undo the one
    // given by hand below.
    wait(0.45);

    // Two widgets overlap at x 330: the one drawn on top wins.
    menu->jumpTo(items[0], 1);
    items[2]->setPosition({330, 50});
    items[3]->setPosition({340, 50});
    items[2]->setLocalZOrder(20);
    // At these scales widget 3 covers about 296 to 364 and widget 4 about 308 to 372, so x 335
    // lies on both. Widget 3 has order 20 and wins with its tag, 103.
    menu->handleTouchEnded(335, 100, onPick);
    EXPECT_EQ(picks, std::vector<int>{103});
    // The feet stand at y 50, so 40 misses both widgets and no pick is reported.
    menu->handleTouchEnded(335, 40, onPick);  // below their feet
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(CarouselTest, GreysTheWidgetsPastACount) {
    // The grey reaches what a widget draws inside it, as a station's picture.
    std::vector<WidgetPtr> pictures;
    for (const auto& item : items) {
        pictures.push_back(cell({80, 100}));
        item->addChildWidget(pictures.back());
    }
    // The first five widgets keep white and those from the sixth on turn grey.
    menu->updateClickAble(5);
    EXPECT_EQ(items[4]->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(items[5]->color(), (engine::Color3{150, 150, 150}));
    EXPECT_EQ(items[11]->color(), (engine::Color3{150, 150, 150}));
    // displayedColor is what is drawn once the parent's tint is counted in, so this shows that the
    // grey is passed down to the picture.
    EXPECT_EQ(pictures[4]->displayedColor().rgb(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(pictures[5]->displayedColor().rgb(), (engine::Color3{150, 150, 150}));
    EXPECT_EQ(pictures[11]->displayedColor().rgb(), (engine::Color3{150, 150, 150}));
    // The count is not tied to a ring of twelve: two widgets with one allowed leave the second
    // grey.
    auto small = widgets::AnnularMenu::create({cell(), cell()}, {100, 100});
    small->updateClickAble(1);
    EXPECT_EQ(small->getItem(2)->color(), (engine::Color3{150, 150, 150}));
    // getItem counts from 1 and gives null past the last widget.
    EXPECT_FALSE(small->getItem(3));
}

// A grid of item cells and a ring of stations for a person to look at.
TEST_F(CarouselTest, DrawsASheetOfAGridAndARing) {
    auto panel = engine::ui::Layout::create();
    panel->setContentSize({440, 600});
    panel->setBackgroundImage("panel.png", engine::Insets{22, 22, 22, 22});
    panel->setPosition({10, 20});
    group->addWidget(panel);
    auto view = list(400, 560);
    view->setPosition({20, 20});
    panel->addChildWidget(view);
    widgets::MultiListView grid;
    grid.initRawListView(view);
    grid.setMargin(-5);
    grid.setRCChildNum(4);
    // Four cells of 88 leave 48 of 400, so five gaps of 9.6. Ten cells make rows of 4, 4 and 2.
    grid.setItemSize({88, 88});
    const char* pictures[] = {"sword.png", "armour.png", "helm.png",   "boots.png",  "ring.png",
                              "staff.png", "axe.png",    "amulet.png", "potion.png", "scroll.png"};
    for (int i = 0; i < 10; ++i) {
        auto c = Widget::create();
        c->setContentSize({88, 88});
        c->setAnchorPoint({0.5F, 0});
        auto bg = engine::ui::ImageView::create("quality_bg_" + std::to_string(i % 5) + ".png");
        auto pic = engine::ui::ImageView::create(pictures[i]);
        auto border = engine::ui::ImageView::create("quality_border_" + std::to_string(i % 5) + ".png");
        // The parts are added from back to front, background, picture, border, each at the middle
        // of the 88-point cell.
        for (const auto& part : {bg, pic, border}) {
            part->setPosition({44, 44});
            c->addChildWidget(part);
        }
        grid.addItem(c);
    }
    // The ring: the stations of the setup, drawn as item frames with their numbers.
    for (int i = 0; i < 12; ++i) {
        auto& station = items[static_cast<std::size_t>(i)];
        station->setCascadeColor(true);  // so that the grey of a locked station shows on its pictures
        for (const std::string frame : {"quality_bg_", "quality_border_"}) {
            auto pic = engine::ui::ImageView::create(frame + std::to_string(i % 5) + ".png");
            pic->setPosition({40, 50});
            station->addChildWidget(pic);
        }
        engine::ui::TextLook look;
        look.outline = engine::Color4{0x1b, 0x12, 0x20};
        look.outlineWidth = 1.5F;
        auto number = engine::ui::Label::create(std::to_string(i + 1), look);
        number->setPosition({40, 50});
        items[static_cast<std::size_t>(i)]->addChildWidget(number);
        // Station 0 is at the front: lowest, at y 180, with scale 1. Station 3 is at the right, at
        // x 900 and y 300 with scale 0.8, and station 6 at the back, at y 420 with scale 0.6.
        const double angle = 3.14159265358979 * 2 * i / 12;
        items[static_cast<std::size_t>(i)]->setPosition(
            {float(700 + 200 * std::sin(angle)), float(300 - 120 * std::cos(angle))});
        items[static_cast<std::size_t>(i)]->setScale(float(0.6 + 0.4 * (1 + std::cos(angle)) / 2));
    }
    // A new ring is made only after the stations have been moved, as the one from the setup has
    // its slots at the old places.
    auto ring = widgets::AnnularMenu::create(items, {480, 600});
    group->addWidget(ring);
    // Eight stations stay bright and the last four turn grey.
    ring->updateClickAble(8);
    step(0.1);
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "grid_and_carousel"));
}

}  // namespace
