/*
 * Parses small pieces of layout JSON and checks the resulting WidgetSpec values, without building
 * a widget. The helper widget wraps the given keys in a Layout with a single child and hands back
 * that child's spec, so a test states just the keys it is about. Bad input is expected to throw a
 * LayoutError that carries the place of the fault.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ui;

WidgetSpec widget(const std::string& keys) {
    // The spec is returned by value, so it outlives the parsed document. Being the first child of
    // the tree, the widget has the pointer /tree/children/0, which the fault test relies on.
    return LayoutReader::parse(R"({"tree": {"type": "Layout", "children": [{)" + keys + "}]}}", "test")
        .root.children.at(0);
}

TEST(LayoutReader, ShortFormsOfInsetsColoursPlacesAndScales) {
    auto w = widget(R"("type": "ImageView", "margin": 4, "padding": [10, 20], "nine": [1, 2, 3, 4],
                       "color": "#ff8000", "place": "right top", "scale": 2)");
    // One number goes to all sides, two are horizontal then vertical, and four run left, top,
    // right, bottom.
    EXPECT_EQ(w.margin.left, 4);
    EXPECT_EQ(w.margin.top, 4);
    EXPECT_EQ(w.padding.left, 10);
    EXPECT_EQ(w.padding.right, 10);
    EXPECT_EQ(w.padding.top, 20);
    EXPECT_EQ(w.padding.bottom, 20);
    ASSERT_TRUE(w.pictures.nine);
    EXPECT_EQ(w.pictures.nine->left, 1);
    EXPECT_EQ(w.pictures.nine->top, 2);
    EXPECT_EQ(w.pictures.nine->right, 3);
    EXPECT_EQ(w.pictures.nine->bottom, 4);
    // Six hex digits leave alpha at 255; in the eight-digit form below the last pair is the alpha,
    // 0x44.
    EXPECT_EQ(w.color, (engine::Color4{255, 128, 0, 255}));
    ASSERT_TRUE(w.place);
    EXPECT_EQ(w.place->h, HAlign::Right);
    EXPECT_EQ(w.place->v, VAlign::Top);
    EXPECT_EQ(w.scale, (engine::Vec2{2, 2}));
    EXPECT_EQ(widget(R"("type": "Label", "textColor": "#11223344")").look.color,
              (engine::Color4{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(
        widget(R"("type": "DigitLabel", "digits": "ui/num/plain.png", "digitCell": [18, 28], "first": "+")").first,
        U'+');
}

TEST(LayoutReader, EachKindHasItsDefaults) {
    struct Case {
        const char* type;
        bool touchable;
        float anchor;
    };
    for (Case c : {Case{"Layout", false, 0}, Case{"Button", true, 0.5F}, Case{"Label", false, 0.5F},
                   Case{"ScrollView", true, 0}, Case{"TextField", true, 0.5F}, Case{"ImageView", false, 0.5F}}) {
        SCOPED_TRACE(c.type);
        // The type is the sole key given, so whatever else the spec holds is a default.
        auto w = widget(std::string(R"("type": ")") + c.type + "\"");
        EXPECT_EQ(w.touchable, c.touchable);
        EXPECT_EQ(w.anchor.x, c.anchor);
        EXPECT_TRUE(w.enabled && w.visible && w.bright && !w.focused);
    }
}

TEST(LayoutReader, AFaultNamesItsPlaceInTheFile) {
    struct Case {
        const char* keys;
        const char* pointer;
    };
    // The first three cases have a bad value and point at its key. The last two, a grid with
    // neither columns nor cell and a widget with no type, point at the widget itself, as there is
    // no wrong key to name.
    for (Case c : {Case{R"("type": "Label", "wrap": "yes")", "/tree/children/0/wrap"},
                   Case{R"("type": "Label", "place": "up")", "/tree/children/0/place"},
                   Case{R"("type": "Label", "color": "#12")", "/tree/children/0/color"},
                   Case{R"("type": "Layout", "flow": "grid")", "/tree/children/0"},
                   Case{R"("name": "no type")", "/tree/children/0"}}) {
        SCOPED_TRACE(c.keys);
        try {
            widget(c.keys);
            // Reached when the parser throws nothing. An exception of another type isn't caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.pointer(), c.pointer) << e.what();
        }
    }
}

}  // namespace
