#pragma once
// A parsed layout: the typed description of a widget tree as a packed layout file gives it, before any widget is
// made. The reader fills it once per file; the builder turns it into widgets as often as a window asks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/NineSlice.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vec2.h"
#include "engine/text/TextStyle.h"

namespace engine::ui {

enum class WidgetKind {
    Layout,
    Button,
    ImageView,
    Label,
    DigitLabel,
    CheckBox,
    LoadingBar,
    TextField,
    RichText,
    ScrollView,
    ListView,
    PageView,
    // A plain widget, of none of the classes above: the panels and rows that windows build in code from the
    // bare widget. No layout file names it.
    Widget,
};

// How a container places its children: where each child says (None), one after another along a row or a column,
// or in a grid of equal cells filled row by row from the top left.
enum class Flow { None, Row, Column, Grid };

using text::HAlign;
using text::VAlign;
enum class ScrollDirection { None, Vertical, Horizontal, Both };

// Where a widget stands in its parent when the layout does not give a position: its box's edge (or centre) at
// the parent's edge (or centre), moved inwards by the margin.
struct Placement {
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Center;
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct TextLook {
    std::string font;  // a font name of the game ("body", "title") or a font file; unknown names map to ours
    float size = 20;
    Color4 color{0xFB, 0xF1, 0xA0};
    std::optional<Color4> outline;  // the outline colour, drawn outlineWidth wide
    float outlineWidth = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Center;
    bool wrap = false;  // wrap within the widget's width (a text area) instead of one line
};

// The pictures of a widget: a sprite-frame name ("btn_main.png") or a picture file ("ui/scene/town.png").
struct Pictures {
    std::string normal;
    std::string pressed;         // buttons: while held; check boxes: the checked mark
    std::string disabled;        // buttons: the dimmed look; missing means the normal picture, darkened
    std::optional<Insets> nine;  // cap insets, in design units, when the picture is drawn as a nine-slice
};

struct WidgetSpec {
    WidgetKind kind = WidgetKind::Layout;
    std::string name;
    int tag = 0;
    int z = 0;

    // Geometry. Without a position the widget is placed by `place` (or its parent's flow).
    std::optional<Vec2> pos;
    std::optional<Size> size;  // width and height; missing means the picture's or the text's own size
    Vec2 anchor{0.5F, 0.5F};
    std::optional<Placement> place;
    Insets margin;
    bool fillWidth = false;  // take the parent's width less the margins
    bool fillHeight = false;
    Vec2 scale{1, 1};
    float rotation = 0;

    // The five flags and clipping.
    bool enabled = true;
    bool visible = true;
    bool touchable = false;
    bool bright = true;
    bool focused = false;
    bool clip = false;

    Color4 color;  // multiplied into the pictures
    float opacity = 1;

    // Children and how they are placed.
    Flow flow = Flow::None;
    float gap = 0;
    Insets padding;
    int columns = 1;
    Size cell;                            // grid cells
    std::optional<Placement> crossAlign;  // row and column: how children sit across the flow
    std::vector<WidgetSpec> children;

    Pictures pictures;
    std::string text;  // label text, button title, text field content, rich text in its markup
    TextLook look;

    // Digit labels: a strip of equal cells, the first showing `first`; glyphs stand `advance` apart.
    std::string digits;  // the strip picture
    Size digitCell;
    char32_t first = U'0';
    float advance = 0;  // 0: the cell width

    bool checked = false;                                   // check boxes
    float percent = 100;                                    // loading bars
    bool mirrored = false;                                  // loading bars that fill from the right
    std::string placeholder;                                // text fields
    int maxLength = 0;                                      // text fields, in characters; 0 for no limit
    bool password = false;                                  // text fields
    ScrollDirection direction = ScrollDirection::Vertical;  // scroll, list and page views
    std::optional<Size> inner;  // scroll views: the inner size; missing means the view's own size
    bool bounce = true;
    float itemMargin = 0;  // list views; negative overlaps the items
};

struct LayoutSpec {
    std::string path;                 // the file it came from, for messages
    std::vector<std::string> sheets;  // sprite sheets that its pictures come from, loaded with it
    WidgetSpec root;
};

// The name of a kind as layout files write it, and back; a plain widget is "Widget", which no layout file names.
const char* kindName(WidgetKind kind);
std::optional<WidgetKind> kindFromName(std::string_view name);

}  // namespace engine::ui
