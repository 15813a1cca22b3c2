/*
 * Converts JSON text into typed specs through a table that maps each widget key to a setter.
 * Control runs from the text to the document object, then to the root widget, whose "children"
 * setter calls back into the widget reader for each child. Every value travels with its JSON
 * pointer, so whichever check fails can name the exact place in the error it throws. Defaults that
 * depend on the widget's kind are set before its keys are applied, and rules that span several
 * keys are checked after them.
 */
#include "engine/ui/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "base/Utf8.h"

namespace engine::ui {

using nlohmann::json;

namespace {

// A JSON value with its place in the document. The value is held by reference, so a Field must not
// outlive the document; here they are made as temporaries for a single conversion.
struct Field {
    const json& value;
    std::string pointer;

    // noreturn lets insets() and choice() end in a call to fail without a return statement after
    // it.
    [[noreturn]] void fail(const std::string& reason) const { throw LayoutError(pointer, reason); }

    [[nodiscard]] float number() const {
        if (!value.is_number()) fail("expected a number");
        return value.get<float>();
    }
    [[nodiscard]] int integer() const {
        // Goes by how the number is written: 2 passes, while 2.0 is a floating-point value to the
        // JSON library and is refused.
        if (!value.is_number_integer()) fail("expected a whole number");
        return value.get<int>();
    }
    [[nodiscard]] bool flag() const {
        if (!value.is_boolean()) fail("expected true or false");
        return value.get<bool>();
    }
    [[nodiscard]] std::string text() const {
        if (!value.is_string()) fail("expected a text");
        return value.get<std::string>();
    }
    // [x, y]; a single number stands for both when `both` is allowed.
    [[nodiscard]] Vec2 pair(bool both = false) const {
        if (both && value.is_number()) return {number(), number()};
        // The length is tested before the elements are indexed, because indexing a const JSON
        // array past its end is undefined.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            fail(both ? "expected a number or [x, y]" : "expected [x, y]");
        return {value[0].get<float>(), value[1].get<float>()};
    }
    [[nodiscard]] Size size() const {
        // pair() is called without `both`, so a single number is refused as a size.
        Vec2 p = pair();
        if (p.x < 0 || p.y < 0) fail("expected a size of 0 or more");
        return {p.x, p.y};
    }
    // n, [horizontal, vertical] or [left, top, right, bottom].
    [[nodiscard]] Insets insets() const {
        // Assigns by member name, so the order in which Insets declares its members does not
        // matter.
        auto make = [](float left, float top, float right, float bottom) {
            Insets i;
            i.left = left;
            i.top = top;
            i.right = right;
            i.bottom = bottom;
            return i;
        };
        if (value.is_number()) {
            float n = number();
            return make(n, n, n, n);
        }
        // True for an empty array as well; the length checks below turn that away, along with
        // arrays of one or three numbers.
        const bool numbers =
            value.is_array() && std::all_of(value.begin(), value.end(), [](auto& v) { return v.is_number(); });
        // [10, 20] gives 10 at the left and right, 20 at the top and bottom.
        if (numbers && value.size() == 2) return make(value[0], value[1], value[0], value[1]);
        if (numbers && value.size() == 4) return make(value[0], value[1], value[2], value[3]);
        fail("expected a number, [horizontal, vertical] or [left, top, right, bottom]");
    }
    // "#RRGGBB" or "#RRGGBBAA".
    [[nodiscard]] Color4 color() const {
        std::string t = text();
        std::string_view hex(t);
        // The leading # may be left out; the length check counts the digits alone.
        if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
        if (hex.size() != 6 && hex.size() != 8) fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
        // 255.
        std::array<std::uint8_t, 4> c{0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            auto part = hex.substr(i * 2, 2);
            auto [end, ec] = std::from_chars(part.data(), part.data() + 2, c[i], 16);
            // from_chars stops quietly at the first character that is not a hex digit. In "1G" it
            // reads 1 and reports success, so the end pointer must be checked as well.
            if (ec != std::errc() || end != part.data() + 2) fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return {c[0], c[1], c[2], c[3]};
    }
    template <class E, std::size_t N>
    E choice(const std::array<std::pair<const char*, E>, N>& names) const {
        // Matches the whole text, case included. On a miss the error lists the table's names in
        // order, such as "expected one of none, row, column, grid".
        std::string t = text();
        for (auto& [n, e] : names)
            if (t == n) return e;
        std::string all;
        for (auto& [n, e] : names)
            all += std::string(all.empty() ? "" : ", ") + n;
        fail("expected one of " + all);
    }
    // "top left", "bottom", "center", "right middle" and the like, in any order.
    [[nodiscard]] Placement placement() const {
        std::istringstream words(text());
        // Both axes start centred and a word changes only its own axis, so "top" alone means top
        // centre. "center" and "middle" are accepted but change nothing.
        Placement p;
        std::string w;
        bool any = false;
        while (words >> w) {
            any = true;
            if (w == "left")
                p.h = HAlign::Left;
            else if (w == "right")
                p.h = HAlign::Right;
            else if (w == "top")
                p.v = VAlign::Top;
            else if (w == "bottom")
                p.v = VAlign::Bottom;
            else if (w != "center" && w != "middle")
                fail("expected words of left, right, top, bottom, center, middle");
        }
        // Catches an empty or blank text, for which the loop never runs.
        if (!any) fail("expected words of left, right, top, bottom, center, middle");
        return p;
    }
};

constexpr std::array<std::pair<const char*, HAlign>, 3> kHAligns{{
    {"left", HAlign::Left},
    {"center", HAlign::Center},
    {"right", HAlign::Right},
}};
// Here the vertical centre is written "middle" only, whereas placement() takes "center" too.
constexpr std::array<std::pair<const char*, VAlign>, 3> kVAligns{{
    {"top", VAlign::Top},
    {"middle", VAlign::Center},
    {"bottom", VAlign::Bottom},
}};
constexpr std::array<std::pair<const char*, Flow>, 4> kFlows{{
    {"none", Flow::None},
    {"row", Flow::Row},
    {"column", Flow::Column},
    {"grid", Flow::Grid},
}};
constexpr std::array<std::pair<const char*, ScrollDirection>, 4> kDirections{{
    {"none", ScrollDirection::None},
    {"vertical", ScrollDirection::Vertical},
    {"horizontal", ScrollDirection::Horizontal},
    {"both", ScrollDirection::Both},
}};
// Used in both directions: from name to kind when reading, and from kind to name in kindName.
// WidgetKind::Widget is left out on purpose of the format, so a file that names it is refused. The
// declared length must equal the number of entries, because a spare slot would hold a null name
// that choice() then compares with. A new kind also needs its case in the builder's make.
constexpr std::array<std::pair<const char*, WidgetKind>, 12> kKinds{{
    {"Layout", WidgetKind::Layout},
    {"Button", WidgetKind::Button},
    {"ImageView", WidgetKind::ImageView},
    {"Label", WidgetKind::Label},
    {"DigitLabel", WidgetKind::DigitLabel},
    {"CheckBox", WidgetKind::CheckBox},
    {"LoadingBar", WidgetKind::LoadingBar},
    {"TextField", WidgetKind::TextField},
    {"RichText", WidgetKind::RichText},
    {"ScrollView", WidgetKind::ScrollView},
    {"ListView", WidgetKind::ListView},
    {"PageView", WidgetKind::PageView},
}};

using Setter = std::function<void(WidgetSpec&, const Field&)>;

// Built on the first call and shared afterwards. std::less<> lets isWidgetKey look up a
// string_view without making a string. A key added here is at once accepted by readWidget and
// reported by isWidgetKey.
const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> table{
        {"type", [](WidgetSpec& w, const Field& f) { w.kind = f.choice(kKinds); }},
        {"name", [](WidgetSpec& w, const Field& f) { w.name = f.text(); }},
        {"tag", [](WidgetSpec& w, const Field& f) { w.tag = f.integer(); }},
        {"z", [](WidgetSpec& w, const Field& f) { w.z = f.integer(); }},
        {"pos", [](WidgetSpec& w, const Field& f) { w.pos = f.pair(); }},
        {"size", [](WidgetSpec& w, const Field& f) { w.size = f.size(); }},
        {"anchor", [](WidgetSpec& w, const Field& f) { w.anchor = f.pair(); }},
        {"place", [](WidgetSpec& w, const Field& f) { w.place = f.placement(); }},
        {"margin", [](WidgetSpec& w, const Field& f) { w.margin = f.insets(); }},
        {"fill",
         [](WidgetSpec& w, const Field& f) {
             std::string t = f.text();
             if (t != "width" && t != "height" && t != "both") f.fail("expected width, height or both");
             // "both" differs from each of the two words, so it sets both flags; "width" sets the
             // first alone.
             w.fillWidth = t != "height";
             w.fillHeight = t != "width";
         }},
        {"scale", [](WidgetSpec& w, const Field& f) { w.scale = f.pair(true); }},
        {"rotation", [](WidgetSpec& w, const Field& f) { w.rotation = f.number(); }},
        {"enabled", [](WidgetSpec& w, const Field& f) { w.enabled = f.flag(); }},
        {"visible", [](WidgetSpec& w, const Field& f) { w.visible = f.flag(); }},
        {"touchable", [](WidgetSpec& w, const Field& f) { w.touchable = f.flag(); }},
        {"bright", [](WidgetSpec& w, const Field& f) { w.bright = f.flag(); }},
        {"focused", [](WidgetSpec& w, const Field& f) { w.focused = f.flag(); }},
        {"clip", [](WidgetSpec& w, const Field& f) { w.clip = f.flag(); }},
        {"color", [](WidgetSpec& w, const Field& f) { w.color = f.color(); }},
        {"opacity",
         [](WidgetSpec& w, const Field& f) {
             w.opacity = f.number();
             // The value is already stored when the range is checked, but the throw discards the
             // whole spec, so no caller sees it. The builder needs this range to turn opacity into
             // a byte.
             if (w.opacity < 0 || w.opacity > 1) f.fail("expected an opacity from 0 to 1");
         }},
        {"flow", [](WidgetSpec& w, const Field& f) { w.flow = f.choice(kFlows); }},
        {"gap", [](WidgetSpec& w, const Field& f) { w.gap = f.number(); }},
        {"padding", [](WidgetSpec& w, const Field& f) { w.padding = f.insets(); }},
        {"columns",
         [](WidgetSpec& w, const Field& f) {
             w.columns = f.integer();
             // The builder divides by the column count, so 0 must not get through.
             if (w.columns < 1) f.fail("expected at least one column");
         }},
        {"cell", [](WidgetSpec& w, const Field& f) { w.cell = f.size(); }},
        {"crossAlign", [](WidgetSpec& w, const Field& f) { w.crossAlign = f.placement(); }},
        {"children",
         [](WidgetSpec& w, const Field& f) {
             // An empty list is fine. Children keep the file's order, which decides their place in
             // a row, column or grid, and each gets its index in the pointer, as in
             // "/tree/children/2".
             if (!f.value.is_array()) f.fail("expected a list of widgets");
             for (std::size_t i = 0; i < f.value.size(); ++i)
                 w.children.push_back(LayoutReader::readWidget(f.value[i], f.pointer + "/" + std::to_string(i)));
         }},
        {"image", [](WidgetSpec& w, const Field& f) { w.pictures.normal = f.text(); }},
        {"pressed", [](WidgetSpec& w, const Field& f) { w.pictures.pressed = f.text(); }},
        {"disabled", [](WidgetSpec& w, const Field& f) { w.pictures.disabled = f.text(); }},
        {"nine", [](WidgetSpec& w, const Field& f) { w.pictures.nine = f.insets(); }},
        {"text", [](WidgetSpec& w, const Field& f) { w.text = f.text(); }},
        {"font", [](WidgetSpec& w, const Field& f) { w.look.font = f.text(); }},
        {"fontSize",
         [](WidgetSpec& w, const Field& f) {
             w.look.size = f.number();
             if (w.look.size <= 0) f.fail("expected a font size above 0");
         }},
        {"textColor", [](WidgetSpec& w, const Field& f) { w.look.color = f.color(); }},
        {"outline", [](WidgetSpec& w, const Field& f) { w.look.outline = f.color(); }},
        {"outlineWidth", [](WidgetSpec& w, const Field& f) { w.look.outlineWidth = f.number(); }},
        {"textAlign", [](WidgetSpec& w, const Field& f) { w.look.hAlign = f.choice(kHAligns); }},
        {"verticalAlign", [](WidgetSpec& w, const Field& f) { w.look.vAlign = f.choice(kVAligns); }},
        {"wrap", [](WidgetSpec& w, const Field& f) { w.look.wrap = f.flag(); }},
        {"digits", [](WidgetSpec& w, const Field& f) { w.digits = f.text(); }},
        {"digitCell", [](WidgetSpec& w, const Field& f) { w.digitCell = f.size(); }},
        {"first",
         [](WidgetSpec& w, const Field& f) {
             // Counted in UTF-32 characters, not bytes, so a character that takes several bytes in
             // UTF-8 still passes as one.
             auto chars = base::utf8::toUtf32(f.text());
             if (chars.size() != 1) f.fail("expected one character");
             w.first = chars.front();
         }},
        {"advance", [](WidgetSpec& w, const Field& f) { w.advance = f.number(); }},
        {"checked", [](WidgetSpec& w, const Field& f) { w.checked = f.flag(); }},
        {"percent", [](WidgetSpec& w, const Field& f) { w.percent = f.number(); }},
        {"mirrored", [](WidgetSpec& w, const Field& f) { w.mirrored = f.flag(); }},
        {"placeholder", [](WidgetSpec& w, const Field& f) { w.placeholder = f.text(); }},
        {"maxLength",
         [](WidgetSpec& w, const Field& f) {
             w.maxLength = f.integer();
             if (w.maxLength < 0) f.fail("expected 0 (no limit) or more");
         }},
        {"password", [](WidgetSpec& w, const Field& f) { w.password = f.flag(); }},
        {"direction", [](WidgetSpec& w, const Field& f) { w.direction = f.choice(kDirections); }},
        {"inner", [](WidgetSpec& w, const Field& f) { w.inner = f.size(); }},
        {"bounce", [](WidgetSpec& w, const Field& f) { w.bounce = f.flag(); }},
        {"itemMargin", [](WidgetSpec& w, const Field& f) { w.itemMargin = f.number(); }},
    };
    return table;
}

// Widgets that take touches unless the layout says otherwise.
bool touchableByDefault(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Button:
        case WidgetKind::CheckBox:
        case WidgetKind::TextField:
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView:
            return true;
        default:
            return false;
    }
}

// Containers stand on their lower left corner, as a window's layout does; other widgets on their centre.
bool cornerAnchored(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Layout:
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView:
            return true;
        default:
            return false;
    }
}

}  // namespace

const char* kindName(WidgetKind kind) {
    for (auto& [n, k] : kKinds)
        if (k == kind) return n;
    // The table has no entry for a plain widget, so it ends up here; kindFromName does not turn
    // this name back into a kind.
    return "Widget";
}

std::optional<WidgetKind> kindFromName(std::string_view name) {
    for (auto& [n, k] : kKinds)
        if (name == n) return k;
    return std::nullopt;
}

bool LayoutReader::isWidgetKey(std::string_view key) {
    // Covers the keys of a widget object only; "tree" and "sheets" belong to the document and give
    // false.
    return setters().count(key) > 0;
}

WidgetSpec LayoutReader::readWidget(const json& widget, const std::string& pointer) {
    if (!widget.is_object()) throw LayoutError(pointer, "expected a widget object");
    // The type is fetched ahead of the loop because the defaults depend on it. nlohmann::json
    // walks an object in sorted key order, so "anchor" would otherwise be applied before "type"
    // and then be overwritten by the default.
    auto type = widget.find("type");
    if (type == widget.end()) throw LayoutError(pointer, "a widget needs a \"type\"");
    WidgetSpec spec;
    spec.kind = Field{*type, pointer + "/type"}.choice(kKinds);
    // These defaults come from the reader alone. A WidgetSpec made in code starts untouchable,
    // centre-anchored and left-aligned whatever its kind.
    spec.touchable = touchableByDefault(spec.kind);
    if (cornerAnchored(spec.kind)) spec.anchor = {0, 0};
    if (spec.kind == WidgetKind::Button) spec.look.hAlign = HAlign::Center;
    auto& table = setters();
    for (auto it = widget.begin(); it != widget.end(); ++it) {
        auto setter = table.find(it.key());
        std::string at = pointer + "/" + it.key();
        if (setter == table.end()) throw LayoutError(at, "unknown key \"" + it.key() + "\"");
        setter->second(spec, Field{it.value(), at});
    }
    // Checked after the loop, when all keys have been applied, since the rule joins "flow" with
    // "cell". The error points at the widget because the missing key has no place of its own.
    if (spec.flow == Flow::Grid && (spec.cell.width <= 0 || spec.cell.height <= 0))
        throw LayoutError(pointer, "a grid needs a \"cell\" size");
    if (spec.kind == WidgetKind::DigitLabel &&
        (spec.digits.empty() || spec.digitCell.width <= 0 || spec.digitCell.height <= 0))
        throw LayoutError(pointer, "a DigitLabel needs \"digits\" and \"digitCell\"");
    return spec;
}

LayoutSpec LayoutReader::read(const json& document, std::string path) {
    // An empty pointer stands for the whole document in JSON Pointer notation.
    if (!document.is_object()) throw LayoutError("", "a layout is an object with \"tree\"");
    LayoutSpec layout;
    layout.path = std::move(path);
    for (auto it = document.begin(); it != document.end(); ++it) {
        std::string at = "/" + it.key();
        if (it.key() == "tree") {
            layout.root = readWidget(it.value(), at);
        } else if (it.key() == "sheets") {
            if (!it.value().is_array()) throw LayoutError(at, "expected a list of sheet paths");
            for (std::size_t i = 0; i < it.value().size(); ++i)
                layout.sheets.push_back(Field{it.value()[i], at + "/" + std::to_string(i)}.text());
        } else {
            throw LayoutError(at, "unknown key \"" + it.key() + "\"");
        }
    }
    // Comes after the loop, so a misspelt key is reported first: {"tre": {}} fails as an unknown
    // key rather than as a missing tree.
    if (!document.contains("tree")) throw LayoutError("", "a layout needs a \"tree\" widget");
    return layout;
}

LayoutSpec LayoutReader::parse(std::string_view text, std::string path) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        // Changed into a LayoutError because LayoutCache catches only that type; text that is not
        // JSON is then reported just like a bad layout.
        throw LayoutError("", std::string("not JSON: ") + e.what());
    }
    return read(document, std::move(path));
}

}  // namespace engine::ui
