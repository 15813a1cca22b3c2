/*
 * Fills a ListView and a PageView with plain rows and checks the layout after changes to the
 * items, and the events that taps and drags bring. Items stand from the top of an inner container
 * whose y points up, so the first item has the highest top edge, equal to the container's height.
 * Listeners are bound to local Heard objects that record what they were told, and the tests
 * compare those records.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace {

using engine::ui::Layout;
using engine::ui::ListView;
using engine::ui::PageView;

std::shared_ptr<Layout> row(const std::string& name, float height = 50) {
    auto item = Layout::create();
    item->setName(name);
    item->setContentSize({200, height});
    return item;
}

// The top edges of the items, in the inner container.
std::vector<float> tops(const ListView& list) {
    std::vector<float> out;
    for (auto& item : list.items())
        out.push_back(item->boundingBox().maxY());
    return out;
}

class ListViewTest : public UiFixture {
protected:
    // The base SetUp runs first because group comes from it. The view is 120 high, so three rows
    // of 50 are enough to make it scroll.
    void SetUp() override {
        UiFixture::SetUp();
        list = ListView::create();
        list->setContentSize({200, 120});
        list->setPosition({0, 0});
        group->addWidget(list);
    }
    std::shared_ptr<ListView> list;
};

TEST_F(ListViewTest, ItemsStandFromTheTopTheMarginApart) {
    list->setItemsMargin(10);
    for (auto name : {"a", "b", "c"})
        list->pushBackItem(row(name));
    // Three rows and two margins: 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(list->innerContainerSize().height, 170);
    EXPECT_EQ(tops(*list), (std::vector<float>{170, 110, 50}));
    list->setItemsMargin(-10);  // overlapping
    EXPECT_EQ(list->innerContainerSize().height, 130);
    // A margin of -10 moves the next top down by 40 instead of 50, and the height is 150 - 20 =
    // 130.
    EXPECT_EQ(tops(*list), (std::vector<float>{130, 90, 50}));
}

TEST_F(ListViewTest, InsertAndRemoveLayTheRestOutAgain) {
    for (auto name : {"a", "c"})
        list->pushBackItem(row(name));
    list->insertItem(row("b"), 1);
    list->insertItem(row("z"), 99);  // past the end: appended
    ASSERT_EQ(list->items().size(), 4U);
    EXPECT_EQ(list->item(1)->name(), "b");
    EXPECT_EQ(list->item(3)->name(), "z");
    list->removeItem(0);
    list->removeItem(7);  // outside: nothing
    EXPECT_EQ(list->items().size(), 3U);
    EXPECT_EQ(list->item(0)->name(), "b");
    // The rows left are b, c and z, closed up again with no hole where a was.
    EXPECT_EQ(tops(*list), (std::vector<float>{150, 100, 50}));
    EXPECT_EQ(list->index(*list->item(2)), 2);
    list->removeAllItems();
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(list->innerContainerSize().height, 120);  // never smaller than the view
}

TEST_F(ListViewTest, ATapOnAnItemSelectsIt) {
    // The index starts at -1, so that silence can be told from a tap on row 0.
    struct Heard : base::Owner {
        int index = -1;
        void selected(ListView&, int i) { index = i; }
    } heard;
    for (auto name : {"a", "b", "c"})
        list->pushBackItem(row(name));
    list->addSelectListener({&heard, &Heard::selected});
    list->jumpToTop();
    // The inner height is 150 and the view's is 120. At the top the first row covers 70..120, so y
    // 60 falls in the second.
    tap({100, 60});  // the second row shows at 20..70 while the top shows
    EXPECT_EQ(heard.index, 1);
    EXPECT_EQ(list->selectedIndex(), 1);
    // A touchable row takes the tap itself, and the list still learns which row it was.
    list->item(0)->setTouchEnabled(true);
    tap({100, 100});
    EXPECT_EQ(heard.index, 0);
    // The end of a drag selects nothing.
    heard.index = -1;
    // Begins on the first row and travels 40 units; a selection on release would overwrite the -1.
    drag({100, 100}, {100, 60});
    EXPECT_EQ(heard.index, -1);
}

TEST_F(ListViewTest, APageViewTurnsToTheNearestPageAfterADrag) {
    auto pages = PageView::create();
    // Stands at x 400..700, clear of the list at 0..200, so the drag below reaches the pages
    // alone.
    pages->setContentSize({300, 200});
    pages->setPosition({400, 100});
    group->addWidget(pages);
    for (auto name : {"one", "two", "three"})
        pages->addPage(row(name));
    struct Heard : base::Owner {
        std::vector<int> turns;
        void turned(PageView&, int page) { turns.push_back(page); }
    } heard;
    pages->addTurnListener({&heard, &Heard::turned});
    EXPECT_EQ(pages->innerContainerSize().width, 900);
    EXPECT_EQ(pages->pages()[1]->contentSize().width, 300);  // a page takes the view's size
    // The push is 90 units, where half a page would be 150.
    drag({650, 200}, {560, 200});                            // less than half a page, but a clear push
    // The turn slides over several frames; the steps let it come to rest before the exact position
    // is read.
    for (int i = 0; i < 40; ++i)
        step();
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(pages->innerContainerPosition().x, -300);
    // Past the end, the index is held to the last page, 2, and it counts at once without a step.
    pages->setCurrentPageIndex(9);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    // One call for a turn, whether by finger or by code; the frames of the slide add none.
    EXPECT_EQ(heard.turns, (std::vector<int>{1, 2}));
}

}  // namespace
