#include "widgets/BatchItemIcon.h"

#include <gtest/gtest.h>

#include "IconFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "support/Screens.h"

namespace {

using widgets::BatchItemData;
using widgets::BatchItemIcon;
using widgets::EnchantEnergyChange;

constexpr engine::Vec2 kViewAt{280, 220};

class BatchItemIconTest : public IconFixture {
protected:
    void SetUp() override {
        IconFixture::SetUp();
        // The enchant window's part: it accepts every change (unless told not to) and remembers what it heard.
        framework::Notifier::getInstance().regist(CmdName::EqmEnchantEnergy,
                                                  {*this, "window", [this](const EnchantEnergyChange& change) {
                                                       heard.push_back(change.change_type);
                                                       if (accept) change.view_item->changeContent(change.change_type);
                                                   }});
        group->addWidget(picker->getScView());
        picker->getScView()->setPosition(kViewAt);
        picker->setAdjustPos();
    }

    std::vector<std::shared_ptr<const model::Item>> bag(int n) {
        static constexpr int kBaseIds[] = {40001, 10001, 46001, 40003, 10003, 41001, 10005, 40002, 10007, 44001};
        std::vector<std::shared_ptr<const model::Item>> items;
        for (int i = 0; i < n; ++i)
            items.push_back(stack(100 + i, kBaseIds[i % 10], 3 + i % 4));
        return items;
    }

    // The screen point of a spot of a cell, measured from the cell's top-left corner (right and down).
    engine::Vec2 spot(const BatchItemData& cell, float right, float down) const {
        const auto inner = picker->getScView()->innerContainerPosition();
        return kViewAt + inner + cell.getRealPos() + engine::Vec2{right, -down};
    }

    std::shared_ptr<BatchItemIcon> picker = BatchItemIcon::create();
    std::vector<int> heard;
    bool accept = true;
};

TEST_F(BatchItemIconTest, ItemsFillRowsOfFourFromTheTop) {
    picker->setData(bag(9));
    EXPECT_EQ(picker->getScView()->innerContainerSize().height, 400);
    const auto ninth = picker->getItemIconByRowCol(2, 0);
    ASSERT_TRUE(ninth);
    EXPECT_EQ(ninth->getItemId(), 108);
    EXPECT_EQ(ninth->getRealPos(), (engine::Vec2{0, 220}));
    EXPECT_EQ(picker->getItemIconByRowCol(0, 1)->getItemId(), 101);
    EXPECT_FALSE(picker->getItemIconByRowCol(2, 1));
    EXPECT_EQ(picker->getIconByItemId(103), picker->getItemIconByRowCol(0, 3));
    EXPECT_EQ(BatchItemIcon::getIconPosKey(2.7, 3.2), "2_3");

    picker->setData(bag(20));
    EXPECT_EQ(picker->getScView()->innerContainerSize().height, 450);
    EXPECT_EQ(picker->getItemIconByRowCol(4, 3)->getItemId(), 119);

    picker->setData(bag(1));
    EXPECT_FALSE(picker->getItemIconByRowCol(0, 1));
    picker->setData(nullptr);
    EXPECT_FALSE(picker->getItemIconByRowCol(0, 0));
    EXPECT_EQ(picker->getItemIconDic().size(), 20u);  // cells stay cached for their items
}

TEST_F(BatchItemIconTest, TapsPickUnitsUpToTheQuantityAndTheBadgeGivesOneBack) {
    picker->setData(std::vector{stack(7, 40001, 3), stack(8, 40003, 5)});
    const auto cell = picker->getIconByItemId(7);
    const auto centre = spot(*cell, 42, 53);
    for (int i = 0; i < 3; ++i)
        tap(centre);
    EXPECT_EQ(cell->getFeedNum(), 3);
    EXPECT_EQ(cell->getCurNumLabel()->text(), "3/3");
    EXPECT_TRUE(cell->isSubIconShow());
    EXPECT_TRUE(cell->isFeed());
    EXPECT_EQ(heard.size(), 3u);

    tap(centre);  // at the quantity: no event
    EXPECT_EQ(heard.size(), 3u);

    tap(spot(*cell, 70, 25));  // the badge's corner
    EXPECT_EQ(heard.back(), 2);
    EXPECT_EQ(cell->getCurNumLabel()->text(), "2/3");

    // The same corner of a cell without the badge picks.
    const auto other = picker->getIconByItemId(8);
    tap(spot(*other, 70, 25));
    EXPECT_EQ(heard.back(), 1);
    EXPECT_EQ(other->getFeedNum(), 1);
}

// The forge places its tab panel after the tab has put the grid in and taken its place, 4 across and 8 up, and a
// window may stand scaled: a tap just inside a cell's edge, or just outside its badge's corner, is still read on
// the cell and the part of it under the finger.
TEST_F(BatchItemIconTest, ATapNearACellsEdgeIsReadWhereItLandsAfterTheViewMovesOrScales) {
    struct Case {
        engine::Vec2 moved;
        float scale;
    };
    for (const Case c : {Case{{4, 8}, 1}, Case{{-6, 3}, 0.8F}}) {
        SCOPED_TRACE(c.scale);
        heard.clear();
        picker->setData(bag(8));
        auto view = picker->getScView();
        view->setPosition(kViewAt);
        view->setScale(1);
        picker->setAdjustPos();
        EXPECT_EQ(picker->adjustPos(), kViewAt);
        view->setPosition(kViewAt + c.moved);
        view->setScale(c.scale);
        const auto at = [&](const BatchItemData& cell, float right, float down) {
            return view->innerContainer()->convertToWorldSpace(cell.getRealPos() + engine::Vec2{right, -down});
        };
        const auto left = picker->getItemIconByRowCol(0, 1);
        const auto below = picker->getItemIconByRowCol(1, 2);
        tap(at(*left, 2, 2));     // inside its top-left corner, next to the cell before it
        tap(at(*below, 98, 88));  // inside its bottom-right corner, next to the cells after and below it
        EXPECT_EQ(left->getFeedNum(), 1);
        EXPECT_EQ(below->getFeedNum(), 1);
        EXPECT_EQ(picker->getItemIconByRowCol(0, 0)->getFeedNum(), 0);
        EXPECT_EQ(picker->getItemIconByRowCol(1, 3)->getFeedNum(), 0);
        // With the badge shown: just left of its part picks one more, just inside it gives one back.
        tap(at(*left, 38, 10));
        EXPECT_EQ(left->getFeedNum(), 2);
        tap(at(*left, 42, 10));
        EXPECT_EQ(left->getFeedNum(), 1);
        tap(at(*left, 60, 52));  // just below the badge's part
        EXPECT_EQ(left->getFeedNum(), 2);
        EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, 2, 1}));
    }
}

TEST_F(BatchItemIconTest, ARefusedChangeLeavesTheCellAndAScrollOrAMissPicksNothing) {
    picker->setData(bag(2));
    const auto cell = picker->getItemIconByRowCol(0, 0);
    accept = false;
    tap(spot(*cell, 42, 53));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(cell->getFeedNum(), 0);

    accept = true;
    heard.clear();
    touches().began(1, spot(*cell, 42, 80));
    touches().ended(1, spot(*cell, 42, 80) + engine::Vec2{0, 61});
    EXPECT_TRUE(heard.empty());
    tap(spot(*cell, 42, 53) + engine::Vec2{250, 0});  // right of the two cells
    EXPECT_TRUE(heard.empty());
}

TEST_F(BatchItemIconTest, CountsStayInRangeAndNewDataStartsFromNothing) {
    picker->setData(std::vector{stack(7, 40001, 2)});
    const auto cell = picker->getIconByItemId(7);
    EXPECT_EQ(cell->setFeedNum(), 1);
    EXPECT_EQ(cell->setFeedNum(), 1);
    EXPECT_EQ(cell->setFeedNum(), 0);
    EXPECT_EQ(cell->getFeedNum(), 2);
    EXPECT_FALSE(cell->changeContent(1));
    cell->changeContent(2);
    cell->changeContent(2);
    cell->changeContent(2);
    EXPECT_EQ(cell->getFeedNum(), 0);
    EXPECT_FALSE(cell->isSubIconShow());

    cell->setFeedNum();
    picker->setData(std::vector{stack(7, 40001, 2)});
    EXPECT_EQ(cell->getFeedNum(), 0);
    EXPECT_FALSE(cell->isSubIconShow());
    EXPECT_EQ(cell->getNumDesc(), "0/2");

    // A cell whose item is no longer shown is out of the batches.
    cell->setFeedNum();
    picker->setData(std::vector{stack(9, 40003, 1)});
    EXPECT_EQ(cell->getFeedNum(), 1);
    EXPECT_FALSE(cell->isFeed());
}

TEST_F(BatchItemIconTest, ACellOutsideTheLabelsReachWritesIntoNoOtherCellsLabel) {
    const auto items = bag(40);  // ten rows: 900 high, more than the labels reach
    picker->setData(items);
    for (float percent : {0.0F, 100.0F}) {
        picker->getScView()->jumpToPercentVertical(percent);
        picker->showDescLabel();
        std::size_t without = 0;
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 4; ++col) {
                auto cell = picker->getItemIconByRowCol(row, col);
                ASSERT_TRUE(cell);
                cell->setFeedNum();  // the window's automatic feed reaches every cell
                if (!cell->getCurNumLabel()) ++without;
            }
        }
        EXPECT_GT(without, 0U);
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 4; ++col) {
                auto cell = picker->getItemIconByRowCol(row, col);
                if (const auto& label = cell->getCurNumLabel()) {
                    EXPECT_EQ(label->text(), cell->getNumDesc());
                }
            }
        }
    }
}

TEST_F(BatchItemIconTest, GearShowsItsLevelAndShardsTheirFlag) {
    picker->setData(std::vector{stack(1, 10001, 1), stack(2, 46001, 4), stack(3, 40001, 6)});
    const auto blade = picker->getIconByItemId(1);
    const auto shard = picker->getIconByItemId(2);
    EXPECT_TRUE(blade->isShowEqmLv());
    EXPECT_EQ(blade->getItemLvDesc(), "lv.40");
    EXPECT_FALSE(blade->hasEqmFragImg());
    EXPECT_FALSE(shard->isShowEqmLv());
    EXPECT_TRUE(shard->isShowEqmFrag());
    ASSERT_TRUE(shard->hasEqmFragImg());
    EXPECT_NE(shard->getEqmFragImg()->parent(), nullptr);

    std::vector<std::string> levels;
    for (const auto& node : picker->getScView()->innerContainer()->children()) {
        for (const auto& child : node->children()) {
            if (auto label = std::dynamic_pointer_cast<engine::ui::Label>(child)) levels.push_back(label->text());
        }
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"0/1", "lv.40", "0/4", "0/6"}));
}

TEST_F(BatchItemIconTest, TheCellsOlderOperationsStillWork) {
    picker->setData(std::vector{stack(7, 40001, 2)});
    const auto cell = picker->getIconByItemId(7);
    cell->sendEvent();  // logs the item's name, then asks as a tap does
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(cell->getFeedNum(), 1);
    cell->makeImgFragment(true);
    ASSERT_TRUE(cell->fragmentCopy());
    EXPECT_EQ(cell->fragmentCopy()->parent(), nullptr);  // never shown
    cell->makeImgFragment(false);
    EXPECT_FALSE(cell->fragmentCopy());
    auto label = engine::ui::Label::create("kept");
    cell->setNumLabel(label);
    EXPECT_EQ(cell->getNumLabel(), label);
    EXPECT_NE(cell->getCurNumLabel(), label);
}

TEST_F(BatchItemIconTest, SheetOfThePicker) {
    // As the enchant window shows it: on a panel, at 0.8.
    auto panel = engine::ui::Layout::create();
    panel->setContentSize({460, 290});
    panel->setBackgroundImage("panel.png", engine::Insets{22, 22, 22, 22});
    panel->setPosition(kViewAt - engine::Vec2{30, 40});
    group->addWidget(panel);
    engine::ui::TextLook title;
    title.size = 22;
    title.outline = engine::Color4{0x1b, 0x12, 0x20};
    title.outlineWidth = 1.5F;
    auto heading = engine::ui::Label::create("Feed the Emberfall Blade", title);
    heading->setFontName("title");
    heading->setPosition({230, 258});
    panel->addChildWidget(heading);
    picker = BatchItemIcon::create();
    picker->setIconScal(0.8F);
    group->addWidget(picker->getScView());
    picker->getScView()->setPosition(kViewAt);
    picker->setAdjustPos();
    picker->setData(bag(10));
    for (int i = 0; i < 3; ++i)
        tap(spot(*picker->getItemIconByRowCol(0, 0), 42, 53));
    tap(spot(*picker->getItemIconByRowCol(0, 2), 42, 53));
    step();
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "widgets_item_picker"));
}

}  // namespace
