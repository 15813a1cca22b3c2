/*
 * Turns layout descriptions into widget trees and checks where the widgets land, which flags and
 * kinds they carry and how the finished tree is used. Most tests parse inline JSON through
 * buildFrom and compare boxes through boxOf; the others go through loadLayout, which takes a path
 * and shares parsed files in LayoutCache. Boxes are in the parent's space with y pointing up, so a
 * widget at the top has the larger y. The last test fills the sample window by cloning a template
 * cell, as an example of the calls in their working order.
 */
#include "engine/ui/LayoutBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "support/Screens.h"
#include "support/WidgetKinds.h"

namespace {

using namespace engine::ui;
using engine::Rect;
using engine::Vec2;

// Parses and builds in one go from the text itself, with no layout path involved; "test" is passed
// to the parser beside the text.
std::shared_ptr<Widget> buildFrom(const char* text) {
    return LayoutBuilder::build(LayoutReader::parse(text, "test"));
}

// Searches below the root at any depth, so a widget inside a row is found too, but its box is
// relative to that row and not to the root. The name must be in the tree, since the result is used
// directly.
Rect boxOf(const std::shared_ptr<Widget>& root, const char* name) {
    return root->find(name)->boundingBox();
}

class LayoutBuilderTest : public UiFixture {};

TEST_F(LayoutBuilderTest, ALayoutIsFoundByAnyOfItsNamesAndReadOnce) {
    auto& cache = LayoutCache::getInstance();
    // With or without the ui/ prefix, and with either extension, the four spellings lead to one
    // and the same layoutPath.
    for (const char* path : {"ui/sample/item_window.ExportJson", "sample/item_window.ExportJson",
                             "ui/sample/item_window.json", "sample/item_window.json"}) {
        SCOPED_TRACE(path);
        auto root = loadLayout(path);
        EXPECT_EQ(root->name(), "item_window");
        EXPECT_EQ(root->layoutPath(), "ui/sample/item_window.ExportJson");
    }
    // One entry after four loads: the cache goes by the settled path, not by the spelling it was
    // asked for.
    EXPECT_EQ(cache.size(), 1U);
    // Each load is a tree of its own.
    EXPECT_NE(loadLayout("sample/item_window.json")->find("sell_btn"),
              loadLayout("sample/item_window.json")->find("sell_btn"));
}

// The caller gets an empty widget instead of null and can go on. The report names the settled
// path, so the ui/ prefix and the ExportJson extension appear although the call had neither.
TEST_F(LayoutBuilderTest, AMissingLayoutIsReportedAndGivesAnEmptyOne) {
    expectProblems = true;
    auto root = loadLayout("nowhere/none.json");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find("ui/nowhere/none.ExportJson"), std::string::npos);
}

TEST_F(LayoutBuilderTest, RowsColumnsAndGridsPlaceTheirChildren) {
    auto root = buildFrom(R"({"tree": {"type": "Layout", "size": [400, 300], "children": [
        {"type": "Layout", "name": "row", "size": [400, 100], "place": "top", "flow": "row", "gap": 10,
         "padding": [5, 0], "crossAlign": "bottom", "children": [
            {"type": "Layout", "name": "r1", "size": [50, 20]},
            {"type": "Layout", "name": "r2", "size": [60, 40]}]},
        {"type": "Layout", "name": "column", "size": [100, 200], "place": "bottom left", "flow": "column",
         "gap": 4, "padding": [0, 10], "children": [
            {"type": "Layout", "name": "c1", "size": [80, 30]},
            {"type": "Layout", "name": "c2", "size": [40, 30]}]},
        {"type": "Layout", "name": "grid", "size": [200, 200], "place": "bottom right", "flow": "grid",
         "columns": 2, "cell": [100, 100], "children": [
            {"type": "ImageView", "name": "g1", "size": [50, 50]},
            {"type": "ImageView", "name": "g2", "size": [50, 50]},
            {"type": "ImageView", "name": "g3", "size": [50, 50]}]}
    ]}})");
    // Placed at the top of a parent 300 high: y is 300 - 100 = 200.
    EXPECT_EQ(boxOf(root, "row"), (Rect{0, 200, 400, 100}));
    EXPECT_EQ(boxOf(root, "r1"), (Rect{5, 0, 50, 20}));
    // Left padding 5, then r1's width 50 and the gap 10 give x = 65. Both children stand at y 0
    // because of the bottom crossAlign.
    EXPECT_EQ(boxOf(root, "r2"), (Rect{65, 0, 60, 40}));
    EXPECT_EQ(boxOf(root, "column"), (Rect{0, 0, 100, 200}));
    // The column is 200 high with 10 of padding on top, so c1's lower edge is at 200 - 10 - 30 =
    // 160. With no crossAlign it is centred: (100 - 80) / 2 = 10.
    EXPECT_EQ(boxOf(root, "c1"), (Rect{10, 160, 80, 30}));
    // Below c1 by the gap: 160 - 4 - 30 = 126.
    EXPECT_EQ(boxOf(root, "c2"), (Rect{30, 126, 40, 30}));
    // Cells fill from the top left, and a 50-wide picture is centred in its 100-wide cell, so g1
    // is 25 in from the cell's corner at (0, 100).
    EXPECT_EQ(boxOf(root, "g1"), (Rect{25, 125, 50, 50}));
    EXPECT_EQ(boxOf(root, "g2"), (Rect{125, 125, 50, 50}));
    // With two columns the third child wraps to the lower row.
    EXPECT_EQ(boxOf(root, "g3"), (Rect{25, 25, 50, 50}));
}

TEST_F(LayoutBuilderTest, EdgesMarginsAndFillPlaceAWidgetInItsParent) {
    auto root = buildFrom(R"({"tree": {"type": "Layout", "size": [400, 300], "children": [
        {"type": "Layout", "name": "tl", "size": [40, 20], "place": "top left", "margin": [10, 5]},
        {"type": "Layout", "name": "br", "size": [40, 20], "place": "bottom right", "margin": 8},
        {"type": "Layout", "name": "mid", "size": [40, 20]},
        {"type": "Layout", "name": "fill", "fill": "width", "size": [0, 30], "margin": [20, 0], "place": "bottom"},
        {"type": "Button", "name": "at", "size": [40, 20], "pos": [100, 100]}
    ]}})");
    // Margins push inwards from the edges named in place: y is 300 - 20 - 5 = 275.
    EXPECT_EQ(boxOf(root, "tl"), (Rect{10, 275, 40, 20}));
    EXPECT_EQ(boxOf(root, "br"), (Rect{352, 8, 40, 20}));
    // With neither place nor pos the widget is centred: (400 - 40) / 2 = 180 and (300 - 20) / 2 =
    // 140.
    EXPECT_EQ(boxOf(root, "mid"), (Rect{180, 140, 40, 20}));
    // Filling replaces the width of 0 in the file: 400 less a margin of 20 on both sides is 360.
    EXPECT_EQ(boxOf(root, "fill"), (Rect{20, 0, 360, 30}));
    EXPECT_EQ(boxOf(root, "at"), (Rect{80, 90, 40, 20}));  // a button stands on its centre
}

TEST_F(LayoutBuilderTest, FlagsAndKindsComeFromTheFile) {
    auto root = buildFrom(R"({"tree": {"type": "Layout", "children": [
        {"type": "Button", "name": "b", "bright": false, "focused": true, "text": "Go"},
        {"type": "Label", "name": "l", "text": "Hello", "enabled": false},
        {"type": "ScrollView", "name": "s", "size": [100, 100], "inner": [100, 400], "children": [
            {"type": "Label", "name": "inside", "text": "deep"}]}
    ]}})");
    auto button = root->get<Button>("b");
    EXPECT_FALSE(button->isBright());
    EXPECT_TRUE(button->isFocused());
    EXPECT_EQ(button->titleText(), "Go");
    EXPECT_FALSE(root->get<Label>("l")->isEnabled());
    auto view = root->get<ScrollView>("s");
    EXPECT_EQ(view->innerContainerSize().height, 400);
    // The view's height 100 less the inner height 400 gives -300, which brings the two top edges
    // together.
    EXPECT_EQ(view->innerContainerPosition().y, -300);  // a view opens at its top
    // Children listed under a scroll view in the file are hung in its inner container, so they
    // move with the scrolling.
    EXPECT_EQ(root->get<Label>("inside")->parent(), view->innerContainer().get());
}

// Each kind that a file names is built as that kind's class and reports that kind, so a reader of the kind may
// cast to the class; a widget of none of the kit's classes, as a window's own row, reports the plain kind.
TEST_F(LayoutBuilderTest, EveryWidgetReportsTheKindOfItsClass) {
    // Counts through the enum by value and relies on Widget being its last entry; a kind added
    // before it is then tested without a change here.
    for (int k = 0; k <= static_cast<int>(WidgetKind::Widget); ++k) {
        const auto kind = static_cast<WidgetKind>(k);
        const std::string name = kindName(kind);
        SCOPED_TRACE(name);
        if (kind == WidgetKind::Widget) {
            EXPECT_FALSE(kindFromName(name)) << "no layout file names a plain widget";
            continue;
        }
        ASSERT_EQ(kindFromName(name), kind);
        // A digit label is given its picture and cell size as well; the other kinds are built from
        // type and size alone.
        const std::string extra =
            kind == WidgetKind::DigitLabel ? R"(, "digits": "ui/num/plain.png", "digitCell": [18, 28])" : "";
        const std::string file = R"({"tree": {"type": ")" + name + R"(", "size": [40, 20])" + extra + "}}";
        const auto built = buildFrom(file.c_str());
        // The widget's own answer and the one worked out by the test helper are checked apart, so
        // a wrong kind() can't hide behind a right class.
        EXPECT_EQ(built->kind(), kind);
        EXPECT_EQ(test::classKind(*built), kind);
    }
    struct Row : Widget {};
    // The cast gives both list elements the same pointer type, which a braced list in a range-for
    // needs.
    for (const std::shared_ptr<Widget>& plain :
         {Widget::create(), std::static_pointer_cast<Widget>(std::make_shared<Row>())}) {
        EXPECT_EQ(plain->kind(), WidgetKind::Widget);
        EXPECT_EQ(test::classKind(*plain), WidgetKind::Widget);
    }
    // An edit box goes by the kind TextField; there is no kind of its own name to expect here.
    EXPECT_EQ(EditBox::create()->kind(), WidgetKind::TextField);
    const auto tree = buildFrom(R"({"tree": {"type": "Layout", "children": [
        {"type": "ListView", "name": "list", "size": [100, 100]}]}})");
    // A widget that came from no file joins the tree first, so the check over the whole tree meets
    // one of those too.
    tree->find("list")->addChildWidget(std::make_shared<Row>());
    EXPECT_EQ(test::wrongKind(*tree), "");
}

// The worked example, filled as a window would fill it, drawn for a look.
TEST_F(LayoutBuilderTest, TheSampleWindowDraws) {
    auto root = loadLayout("sample/item_window.json");
    group->addWidget(root);
    auto grid = root->get<ScrollView>("item_scroll_view");
    auto cell = root->get<Widget>("item_cell");
    const char* pictures[] = {"sword.png",   "armour.png", "helm.png",   "boots.png",  "ring.png", "staff.png",
                              "axe.png",     "amulet.png", "potion.png", "scroll.png", "gem.png",  "chest.png",
                              "crystal.png", "book.png",   "sword.png",  "helm.png",   "gem.png",  "ring.png"};
    const int columns = 4;
    const float cellW = 105, cellH = 115;
    const int count = static_cast<int>(std::size(pictures));
    // The division has to be in floats: 18 pictures in 4 columns need 5 rows, or 575 units, where
    // whole-number division would give 4 and leave the last two pictures without room.
    const float height = std::ceil(count / float(columns)) * cellH;
    grid->setInnerContainerSize({grid->contentSize().width, height});
    for (int i = 0; i < count; ++i) {
        // The cell in the layout serves as a template: every icon is a clone with its own
        // children, and is shown explicitly whatever the template's visibility.
        auto icon = cell->clone();
        icon->setVisible(true);
        // Spreads the five qualities over neighbouring cells: 0, 2, 4, 1, 3, and again from 0.
        const int quality = (i * 7) % 5;
        icon->get<ImageView>("frame_bg")->loadTexture("quality_bg_" + std::to_string(quality) + ".png");
        icon->get<ImageView>("picture")->loadTexture(pictures[i]);
        icon->get<ImageView>("frame")->loadTexture("quality_border_" + std::to_string(quality) + ".png");
        // The first eight cells show a letter, F, C, B in turn; from the ninth on they show a
        // number, starting with 8 * 3 + 1 = 25.
        icon->get<Label>("count")->setText(i < 8 ? std::string(1, "FCB"[i % 3]) : std::to_string(i * 3 + 1));
        // Rows are counted from the top while y points up, so the row is subtracted from the full
        // height. Icon 5 is in column 1 of row 1: x = 105 + 7 = 112 and y = 575 - 230 + 14 = 359.
        icon->setPosition({(i % columns) * cellW + 7, height - (i / columns + 1) * cellH + 14});
        grid->addChildWidget(icon);
    }
    // Comes after the inner size is set, because the top position depends on that height.
    grid->jumpToTop();
    struct Row {
        const char* row;
        const char* key;
        const char* value;
    };
    for (const Row& r : {Row{"row_atk", "ATK", "127"}, Row{"row_crit", "Crit", "48"},
                         Row{"row_enhance", "Enhance", "7"}, Row{"row_enchant", "Enchant", "Lv.3"}}) {
        // The four rows use the same child names, key and value, so the row is fetched first and
        // searched on its own.
        auto row = root->get<Widget>(r.row);
        row->get<Label>("key")->setText(r.key);
        row->get<Label>("value")->setText(r.value);
    }
    root->get<ImageView>("picture")->loadTexture("sword.png");
    step();
    EXPECT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "ui-sample"));
}

}  // namespace
