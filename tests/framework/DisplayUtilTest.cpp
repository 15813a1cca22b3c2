/*
 * Pins down the geometry and display helpers of DisplayUtil with small scenes whose expected
 * numbers can be worked out by hand. The fit tests resize the director and then call init(),
 * because the shared metrics object takes its scales from the screen size at that moment. The
 * helpers that act on views, sprites, labels and lists get freshly built nodes, and the results
 * are read back from those nodes. Only the frame animation test needs a running scene, since its
 * frames turn as the director is stepped. The row pool is a template helper, so the test supplies
 * its own record and row types.
 */
#include "framework/DisplayUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace {

using framework::DisplayUtil;

class DisplayUtilTest : public FrameworkFixture {};

TEST_F(DisplayUtilTest, TheFitScaleKeepsProportionsOnAFourByThreeScreen) {
    director().resize(1024, 768);
    auto& metrics = DisplayUtil::getInstance();
    metrics.init();
    EXPECT_NEAR(metrics.viewScale.x, 1.0667, 1e-4);
    EXPECT_FLOAT_EQ(metrics.viewScale.y, 1.2F);
    EXPECT_NEAR(metrics.min_scale, 1.0667, 1e-4);
    EXPECT_FLOAT_EQ(metrics.max_scale, 1.2F);
    // The layer's scale is the smaller ratio divided by each axis's own ratio: 1.0667 / 1.0667 = 1
    // across and 1.0667 / 1.2 = 0.8889 down. This undoes the uneven stretch of the view, so
    // content on the layer keeps its proportions.
    auto layer = DisplayUtil::newFitLayer();
    EXPECT_NEAR(layer->scaleX(), 1.0, 1e-5);
    EXPECT_NEAR(layer->scaleY(), 0.8889, 1e-4);
    // Covering the screen takes the larger ratio: 1024 / 512 = 2 beats 768 / 512 = 1.5, and the
    // overflow in height is accepted.
    EXPECT_FLOAT_EQ(DisplayUtil::getNoBorderScaleValue(512, 512), 2.0F);
}

// Here the ratios are 2 across and 1.6875 down, so the layer is scaled by 1.6875 / 2 = 0.84375 in
// x and by 1 in y. The 960 units of design width take up 810, which leaves 75 on each side; the
// last check only asks for more than 50.
TEST_F(DisplayUtilTest, AFitLayerKeepsItsContentInTheMiddleOfAWideScreen) {
    director().resize(1920, 1080);
    DisplayUtil::getInstance().init();
    auto layer = DisplayUtil::newFitLayer();
    const auto centre = layer->convertToWorldSpace({480, 320});
    EXPECT_NEAR(centre.x, 480, 1e-3);
    EXPECT_NEAR(centre.y, 320, 1e-3);
    // The design's full height fills the screen's; the margins to either side are equal.
    const auto low = layer->convertToWorldSpace({0, 0});
    const auto high = layer->convertToWorldSpace({960, 640});
    EXPECT_NEAR(low.y, 0, 1e-3);
    EXPECT_NEAR(high.y, 640, 1e-3);
    EXPECT_NEAR(low.x, 960 - high.x, 1e-3);
    EXPECT_GT(low.x, 50);
}

// The result holds one value per scrolling axis, x before y, and a single 0 when the view has no
// direction or no room to scroll.
TEST_F(DisplayUtilTest, ScrollPercentsFollowTheViewsDirection) {
    auto view = engine::ui::ScrollView::create();
    view->setContentSize({100, 100});
    view->setDirection(engine::ui::ScrollDirection::Vertical);
    EXPECT_EQ(DisplayUtil::getScrollViewPercent(*view), std::vector<float>{0}) << "a view that cannot scroll";
    // From here the inner container can travel 300 - 100 = 200 across and 500 - 100 = 400 up. A
    // percent is the negated inner position over that travel: y of -400 gives 100, y of -100 gives
    // 25, and x of -100 gives 50. The vertical percent therefore grows towards the top of the
    // content.
    view->setInnerContainerSize({300, 500});
    view->setInnerContainerPosition({-100, -400});  // the top edge at the view's top
    EXPECT_EQ(DisplayUtil::getScrollViewPercent(*view), std::vector<float>{100});
    view->setInnerContainerPosition({-100, -100});
    EXPECT_EQ(DisplayUtil::getScrollViewPercent(*view), std::vector<float>{25});
    view->setDirection(engine::ui::ScrollDirection::Both);
    EXPECT_EQ(DisplayUtil::getScrollViewPercent(*view), (std::vector<float>{50, 25}));
    view->setDirection(engine::ui::ScrollDirection::None);
    EXPECT_EQ(DisplayUtil::getScrollViewPercent(*view), std::vector<float>{0});
    view->setDirection(engine::ui::ScrollDirection::Both);
    // The numbers are those of a view centred on the given point: (150 - 50) / 200 and (250 - 50)
    // / 400 are both 50 percent. A point too near an edge is clamped, so x of 10 gives 0 and y of
    // 900 gives 100.
    EXPECT_EQ(DisplayUtil::getScrollViewPercentWithPos(*view, {150, 250}), (std::vector<float>{50, 50}));
    EXPECT_EQ(DisplayUtil::getScrollViewPercentWithPos(*view, {10, 900}), (std::vector<float>{0, 100}));
}

// Frames are looked up as prefix, number and ".png", counting from 1. A prefix without its number
// 1 frame yields no sprite from the create call, and leaves a sprite passed in by the caller
// untouched.
TEST_F(DisplayUtilTest, AFrameAnimationNeedsItsFirstFrame) {
    auto& frames = director().spriteFrames();
    auto frame = [](float w) {
        auto f = std::make_shared<engine::SpriteFrame>();
        f->originalSize = {w, w};
        return f;
    };
    frames.add("gap_2.png", frame(10));
    EXPECT_EQ(DisplayUtil::createAnimWithPlayTime("gap_", 0.5, -1), nullptr) << "frame 2 alone is no animation";
    frames.add("spin_1.png", frame(30));
    frames.add("spin_2.png", frame(30));
    auto sprite = DisplayUtil::createAnimWithPlayTime("spin_", 0.5, -1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize().width, 30);
    EXPECT_EQ(sprite->frame()->name, frames.find("spin_1.png")->name);
    // Frames turn every 0.15 s whatever playTime says; createAnim takes its own delay.
    auto scene = engine::Scene::create();
    director().runWithScene(scene);
    auto slow = DisplayUtil::createAnim("spin_", 0.5);
    scene->addChild(sprite);
    scene->addChild(slow);
    // Steps of 0.01 s are finer than both frame delays, so each check falls clearly between two
    // frame changes.
    auto play = [](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100); ++i)
            director().step(0.01);
    };
    // At 0.2 s the sprite has passed its turn at 0.15 s and not yet the next at 0.3 s, while the
    // slow one still waits for 0.5 s. The further 0.4 s brings the slow one to 0.6 s, past its
    // first turn and short of the second at 1.0 s.
    play(0.2);
    EXPECT_EQ(sprite->frame(), frames.find("spin_2.png"));
    EXPECT_EQ(slow->frame(), frames.find("spin_1.png"));
    play(0.4);
    EXPECT_EQ(slow->frame(), frames.find("spin_2.png"));
    auto mine = engine::Sprite::create();
    DisplayUtil::makeSpriteWithPlayTime(*mine, "gap_", 0, 0);
    EXPECT_EQ(mine->frame(), nullptr);
    DisplayUtil::makeSpriteWithPlayTime(*mine, "spin_", 0, 0);
    EXPECT_EQ(mine->contentSize().width, 30);
}

// With a limit of 1, a break after any character would put every letter on its own row. The eight
// single-byte letters stay together instead, and the first three-byte character still joins them
// before the row ends.
TEST_F(DisplayUtilTest, CharacterRowsBreakOnlyAfterWideCharactersOrSpaces) {
    auto lab = DisplayUtil::createRtfLab({{.txt = "abcdefgh"}, {.txt = "\xe4\xb8\x80\xe4\xba\x8c", .fontSize = 18}}, 1);
    const auto& labels = lab->labels();
    // One label is made per character, not per byte: eight letters and two characters of three
    // bytes each make ten.
    ASSERT_EQ(labels.size(), 10U);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(labels[i]->position().y, -22) << "a single-byte word stays on row 1";
    EXPECT_EQ(labels[8]->position().y, -22) << "the row ends after the first wide character past the limit";
    EXPECT_EQ(labels[9]->position().y, -44);
    // The new row starts again at x = 0, and a label's x is its right edge, so the first label of
    // a row stands at its own width.
    EXPECT_FLOAT_EQ(labels[9]->position().x, labels[9]->measuredSize().width);
    EXPECT_EQ(labels[9]->look().size, 18);
    lab->setAllVisible(false);
    // Indices count from 1, so index 1 shows labels[0]. Index 11 lies past the ten labels and is
    // ignored.
    lab->setVisibleAtIndex(1, true);
    lab->setVisibleAtIndex(11, true);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_FALSE(labels[1]->isVisible());
}

// Both the positions and the total width follow the advance of 18: three digits stand at 0, 18 and
// 36 and give 3 * 18 = 54. Setting a new string replaces the digit nodes and measures the width
// again, so one digit leaves 18.
TEST_F(DisplayUtilTest, DigitImagesStandTheirAdvanceApart) {
    auto vip = DisplayUtil::createLabAtlas("ui/digit/vip_num.png", "120", 18, 28, 31, '0');
    ASSERT_EQ(vip->children().size(), 3U);
    std::vector<float> xs;
    for (const auto& child : vip->children())
        xs.push_back(child->position().x);
    EXPECT_EQ(xs, (std::vector<float>{0, 18, 36}));
    EXPECT_EQ(vip->contentSize().width, 54);
    EXPECT_EQ(vip->contentSize().height, 31);
    vip->setString("7");
    EXPECT_EQ(vip->children().size(), 1U);
    EXPECT_EQ(vip->contentSize().width, 18);
    EXPECT_EQ(vip->getString(), "7");
}

// The pool helper is a template that takes each record's place from these fields and hands the
// whole record on to the row.
struct Record {
    int posX = 0;
    int posY = 0;
    int id = 0;
};

// Folds the bound record and the extra argument into one number, so that a check on it proves
// both: id 4 with extra 7 shows 407.
class Row : public engine::Node {
public:
    void setData(const Record& record, int extra) { shown = record.id * 100 + extra; }
    int shown = 0;
};

// Rows are 100 high and records are bound in list order to row_1, row_2 and so on. When more
// records meet the band than the pool has rows, the later ones stay unbound: ids 1 to 4 are shown,
// and row_4 stands at its record's y of 700 - 300 = 400.
TEST_F(DisplayUtilTest, APoolBindsOnlyTheRecordsInViewAndAsManyAsItHolds) {
    std::vector<Record> records;
    for (int i = 0; i < 8; ++i)
        records.push_back({0, 700 - i * 100, i + 1});  // the first at the top
    std::map<std::string, std::shared_ptr<Row>> pool;
    for (int i = 1; i <= 4; ++i)
        pool["row_" + std::to_string(i)] = std::make_shared<Row>();
    auto container = engine::Node::create();
    // The band from 200 to 700 meets the records at 700 down to 200, and 100 by its top edge: six of them.
    DisplayUtil::refreshAdaptScrol(pool, 4, "row_%d", records, *container, 300, 100, {0, 200, 300, 500}, 7);
    EXPECT_EQ(container->children().size(), 4U);
    EXPECT_EQ(pool["row_1"]->shown, 107);
    EXPECT_EQ(pool["row_4"]->shown, 407);
    EXPECT_EQ(pool["row_4"]->position().y, 400);
    // Scrolled to the bottom: two records in view, two rows go back to the pool.
    DisplayUtil::refreshAdaptScrol(pool, 4, "row_%d", records, *container, 300, 100, {0, 0, 300, 50}, 0);
    // The band now runs from 0 to 50. Record 8 covers 0 to 100 and meets it, while record 7 starts
    // at 100 and does not. Row_1 is bound anew to record 8, giving 8 * 100 + 0 = 800, and the
    // other rows leave the container.
    EXPECT_EQ(container->children().size(), 1U);
    EXPECT_EQ(pool["row_1"]->shown, 800);
    EXPECT_EQ(pool["row_2"]->parent(), nullptr);

    // With three items to a row, 13 items need five rows, the last one partly filled: 5 * 100 =
    // 500.
    auto view = DisplayUtil::createAdaptScrollView(300, 400, 100, 0, 3);
    view->setScrollHeight(13);
    EXPECT_EQ(view->innerContainerSize().height, 500);
    struct Tall {
        int height;
    };
    // With a list, the heights of the records themselves are added up, 250 + 300, and the fixed
    // item height plays no part.
    view->setInnerHeightWithList(std::vector<Tall>{{250}, {300}});
    EXPECT_EQ(view->innerContainerSize().height, 550);
}

// Touch points are in world space. With its anchor at the corner, the node covers 110 to 150 on
// both axes: the parent's 100 plus its own 10, and 40 of size.
TEST_F(DisplayUtilTest, TouchTestsLookups) {
    auto parent = engine::Node::create();
    parent->setPosition(100, 100);
    auto node = engine::Node::create();
    node->setContentSize({40, 40});
    node->setPosition(10, 10);
    parent->addChild(node);
    EXPECT_TRUE(DisplayUtil::isTouch(*node, 110, 110));
    EXPECT_TRUE(DisplayUtil::isTouch(*node, 150, 150)) << "edges count";
    EXPECT_FALSE(DisplayUtil::isTouch(*node, 151, 120));
    node->setAnchorPoint({0.5F, 0.5F});  // the box now spans 90 to 130 in world space, centred on 110
    // The circle has half the box's size as its radius, 20, around 110. The first point is 19 away
    // from the centre; the second is 18 off on both axes, about 25.5 away, though still within the
    // box.
    EXPECT_TRUE(DisplayUtil::isTouchWithRadius(*node, 110, 129));
    EXPECT_FALSE(DisplayUtil::isTouchWithRadius(*node, 128, 128)) << "a corner of the box is outside the circle";
    EXPECT_EQ(DisplayUtil::getWorldPos(*node), (engine::Vec2{110, 110}));
    // A node without a parent has no world position to report, so callers must handle the empty
    // result.
    EXPECT_EQ(DisplayUtil::getWorldPos(*parent), std::nullopt);

    auto root = engine::ui::Layout::create();
    auto label = engine::ui::Label::create("x");
    label->setName("count_label");
    root->addChild(label);
    EXPECT_EQ(DisplayUtil::getWidgetByName(*root, "count_label", framework::ComponentType::LABEL), label);
    // Both the name and the type must match; a label asked for as a button counts as not found.
    EXPECT_EQ(DisplayUtil::getWidgetByName(*root, "count_label", framework::ComponentType::BUTTON), nullptr);
    EXPECT_EQ(DisplayUtil::getWidgetByName(*root, "none", framework::ComponentType::LABEL), nullptr);

    auto widget = engine::ui::Widget::create();
    DisplayUtil::setNodeExist(*widget, false);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(widget->isTouchEnabled());
}

// The jumps alone must refresh the visibility, as the helper is called just once, before them. Ten
// items of 100 make 1000 of content, so item i, counting from 0 at the top, stands at y = 900 -
// 100 * i.
TEST_F(DisplayUtilTest, AListHidesTheItemsOutOfView) {
    auto list = engine::ui::ListView::create();
    list->setContentSize({200, 300});
    for (int i = 0; i < 10; ++i) {
        auto item = engine::ui::Layout::create();
        item->setContentSize({200, 100});
        list->pushBackItem(item);
    }
    DisplayUtil::makeVisibleListView(list, 115, 300);
    auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& item : list->items())
            flags.push_back(item->isVisible());
        return flags;
    };
    // At the bottom the inner y is 0: items strictly between -115 and 415 show, those at 0 to 400.
    list->jumpToBottom();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false, true, true, true, true, true}));
    // At the top it is -700: those between 585 and 1115, at 600 to 900.
    list->jumpToTop();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
}

}  // namespace
