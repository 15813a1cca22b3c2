/*
 * Finds texts drawn over one another by replaying a scene's drawing without painting it.
 * OverlapsWalk goes down the node tree with transform, colour and clip, and lists the texts and
 * the opaque enough pictures in drawing order, so that a place in the list stands for depth.
 * overlappingTexts then compares the texts pair by pair, letter by letter, and drops a pair that a
 * later picture hides or an allowance names. placeOf and textOf give a text its name and words,
 * for matching allowances as well as for messages. The results hold bare node pointers, so the
 * tree must outlive them.
 */
#include "support/Overlaps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

namespace test {

namespace {

using engine::Node;
using engine::Rect;

// Letters that meet by less than this, across and up, only touch at their soft edges.
constexpr float kLeastMeet = 1.5F;
// A text fainter than this is fading in or out, and no one reads it; a picture at least this opaque hides what
// lies under it (a window's shadow dims the town below to a backdrop).
constexpr int kLeastTextAlpha = 60;
constexpr int kLeastCoverAlpha = 128;

// Texts that a window sets over one another on purpose.
const std::array<OverlapAllowance, 1> kAllowed{{
    {.where = "ui/main_scene/buyCoinScene.ExportJson",
     .first = "buy_coin_num",
     .second = "lab_diamon",
     .why = "a purchase's result line shrinks onto the middle of the gold window, over its price row, for 1.5 s"},
}};

// A false here ends the walk for the node's whole subtree, not for the node alone.
bool drawsItself(const Node& node) {
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node)) return widget->isDrawn();
    return node.isVisible();
}

// Only these kinds can hide a text; a node of another kind that paints something leaves the texts
// below it counted as seen.
bool drawsPicture(const Node& node) {
    return dynamic_cast<const engine::Sprite*>(&node) != nullptr ||
           dynamic_cast<const engine::NineSlice*>(&node) != nullptr ||
           dynamic_cast<const engine::ColorLayer*>(&node) != nullptr;
}

// The laid-out text that a node draws, if it draws one.
const engine::text::TextLayout* layoutOf(const Node& node) {
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(&node)) return &label->textLayout();
    if (const auto* rich = dynamic_cast<const engine::ui::RichText*>(&node)) return &rich->textLayout();
    if (const auto* plain = dynamic_cast<const engine::text::TextNode*>(&node)) return &plain->layout();
    // A DigitLabel ends here too, which is why own() asks for it separately and takes its content
    // box as one single mark.
    return nullptr;
}

struct Drawn {
    const Node* node = nullptr;
    bool text = false;
    std::vector<Rect> marks;  // a text's letters, or a picture's box, in world space and inside its clip
    Rect box;                 // all of them
};

// An empty clip means that nothing cuts the rect, while an empty result means that nothing of it
// is left. A letter from x 0 to 10 under a clip that ends at 6 comes back as 0 to 6.
std::optional<Rect> clipped(const Rect& r, const std::optional<Rect>& clip) {
    const Rect shown = clip ? r.intersection(*clip) : r;
    if (shown.empty()) return std::nullopt;
    return shown;
}

// Walks the tree as Node::visit draws it, keeping the texts and the pictures in drawing order.
struct OverlapsWalk {
    std::vector<Drawn> drawn;

    // `parent` and `clip` are in the root's space, and `inherited` is what the node above passes
    // down. The two loops share one index, so they count on children sorted by z-order: those
    // below zero are drawn before the node itself, the rest after it.
    void visit(const Node& n, const engine::Affine& parent, engine::Color4 inherited, std::optional<Rect> clip) {
        if (!drawsItself(n)) return;
        const engine::Affine transform = parent * n.nodeToParentTransform();
        const engine::Color4 color = engine::Color4(n.color(), n.opacity()) * inherited;
        // White and 255 leave a child's colour as it is: under a faded parent that does not
        // cascade its opacity, a child of opacity 128 still counts as 128.
        const engine::Color4 passed(n.cascadesColor() ? color.rgb() : engine::Color3::white(),
                                    n.cascadesOpacity() ? color.a : 255);
        std::optional<Rect> inner = clip;
        if (n.clipsChildren()) {
            const Rect own = transform.applyRect({{0, 0}, n.contentSize()});
            inner = clip ? clip->intersection(own) : own;
        }
        const auto& children = n.children();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
            visit(*children[i], transform, passed, inner);
        // Takes the outer clip, not `inner`: a clipping node cuts its children, not what it draws
        // itself.
        own(n, transform, color, clip);
        for (; i < children.size(); ++i)
            visit(*children[i], transform, passed, inner);
    }

    void own(const Node& n, const engine::Affine& transform, engine::Color4 color, const std::optional<Rect>& clip) {
        Drawn d{.node = &n};
        if (const auto* layout = layoutOf(n)) {
            if (color.a < kLeastTextAlpha) return;
            d.text = true;
            auto& type = engine::text::Typesetter::getInstance();
            // Glyph bitmaps are measured in pixels and the layout in design units. At density 2, a
            // bitmap 20 wide, 18 high and with its top at 14 is 10 units wide, and its lower edge
            // lies (14 - 18) / 2 = -2, two units below the baseline.
            const float density = type.density();
            for (const auto& g : layout->glyphs) {
                const auto& a = type.glyph(g, false);
                // A blank such as a space has no bitmap, so it can neither cover a letter nor be
                // covered.
                if (a.width == 0) continue;
                const Rect local(g.x + float(a.left) / density, g.baseline + float(a.top - a.height) / density,
                                 float(a.width) / density, float(a.height) / density);
                if (auto shown = clipped(transform.applyRect(local), clip)) d.marks.push_back(*shown);
            }
        } else if (dynamic_cast<const engine::ui::DigitLabel*>(&n) != nullptr) {
            if (color.a < kLeastTextAlpha) return;
            d.text = true;
            if (auto shown = clipped(transform.applyRect({{0, 0}, n.contentSize()}), clip)) d.marks.push_back(*shown);
        } else if (drawsPicture(n)) {
            // A fainter picture is left out of the list altogether, so it hides nothing.
            if (color.a < kLeastCoverAlpha) return;
            if (auto shown = clipped(transform.applyRect({{0, 0}, n.contentSize()}), clip)) d.marks.push_back(*shown);
        }
        // Plain containers, empty texts and whatever is clipped away leave no entry, so each
        // listed item has at least one mark.
        if (d.marks.empty()) return;
        // Starts from a real mark, so that the default empty rect at the origin takes no part in
        // the union.
        d.box = d.marks.front();
        for (const auto& m : d.marks)
            d.box = d.box.united(m);
        drawn.push_back(std::move(d));
    }
};

// Both directions must reach the limit: letters that share 5 across but only 1 up do not meet.
bool meets(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.size.width >= kLeastMeet && both.size.height >= kLeastMeet;
}

// Where the letters of two texts meet first, if they do.
std::optional<Rect> meeting(const Drawn& a, const Drawn& b) {
    // Cheap way out: the letters lie inside these boxes, so where the boxes do not meet, no pair
    // of letters can. Otherwise the first pair in glyph order decides the place, not the pair that
    // overlaps most.
    if (!meets(a.box, b.box)) return std::nullopt;
    for (const auto& x : a.marks)
        for (const auto& y : b.marks)
            if (meets(x, y)) return x.intersection(y);
    return std::nullopt;
}

// Shared edges count as inside, so a picture exactly as large as the meeting place covers it.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::string textOf(const Node& node);

// A text of an allowance: the text's name, or the start of a nameless text.
bool names(const std::string& pattern, const TextPlace& place, const std::string& text) {
    // Each text starts with the empty string, so without this line an empty pattern would match
    // every nameless text.
    if (pattern.empty()) return false;
    return place.name.empty() ? text.starts_with(pattern) : place.name == pattern;
}

bool isAllowed(const Node& a, const Node& b, std::span<const OverlapAllowance> allowed) {
    const TextPlace pa = placeOf(a);
    const TextPlace pb = placeOf(b);
    const std::string ta = textOf(a);
    const std::string tb = textOf(b);
    const auto allows = [&](const OverlapAllowance& allowance) {
        // One of the two texts in the named place is enough, since the other may belong to another
        // layout.
        if (allowance.where != pa.where && allowance.where != pb.where) return false;
        // Tried both ways round, so that an allowance need not know which of the two is drawn
        // first.
        return (names(allowance.first, pa, ta) && names(allowance.second, pb, tb)) ||
               (names(allowance.first, pb, tb) && names(allowance.second, pa, ta));
    };
    return std::any_of(kAllowed.begin(), kAllowed.end(), allows) || std::any_of(allowed.begin(), allowed.end(), allows);
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(&node)) return label->text();
    if (const auto* digits = dynamic_cast<const engine::ui::DigitLabel*>(&node)) return digits->string();
    if (const auto* plain = dynamic_cast<const engine::text::TextNode*>(&node)) return plain->text();
    if (const auto* rich = dynamic_cast<const engine::ui::RichText*>(&node)) {
        std::string joined;
        // Only the text runs are joined; other elements, such as a picture between two words, add
        // nothing.
        for (const auto& element : rich->elements())
            if (const auto* run = std::get_if<engine::ui::RichText::Text>(&element)) joined += run->text;
        return joined;
    }
    return {};
}

}  // namespace

// Measures glyphs as OverlapsWalk::own does, but adds the outline and ignores clip and fading, so
// it tells where the letters lie even when they are not seen.
std::optional<Rect> lettersBox(const Node& text) {
    const auto* layout = layoutOf(text);
    if (!layout) return std::nullopt;
    auto& type = engine::text::Typesetter::getInstance();
    const float density = type.density();
    const auto* label = dynamic_cast<const engine::ui::Label*>(&text);
    const float outline = label ? label->look().outlineWidth : 0;
    const engine::Affine transform = text.nodeToWorldTransform();
    std::optional<Rect> box;
    for (const auto& g : layout->glyphs) {
        const auto& a = type.glyph(g, false);
        if (a.width == 0) continue;
        // The outline grows the box on all four sides: with an outline of 2, a glyph of 10 by 12
        // takes 14 by 16.
        const Rect local(g.x + float(a.left) / density - outline,
                         g.baseline + float(a.top - a.height) / density - outline,
                         float(a.width) / density + 2 * outline, float(a.height) / density + 2 * outline);
        const Rect world = transform.applyRect(local);
        box = box ? box->united(world) : world;
    }
    // Still empty when the text is empty or has only blanks.
    return box;
}

TextPlace placeOf(const Node& text) {
    TextPlace place{text.name(), {}};
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&text);
    // A nameless title inside the button buy_btn is called "buy_btn title", the form that an
    // allowance must use for it.
    if (place.name.empty() && widget != nullptr && widget->isPartOfOwner() && text.parent() != nullptr)
        place.name = text.parent()->name() + " title";
    // Starts at the text itself and stops at the first widget with a layout path. Only when none
    // has one does the next loop look for a named node, from the parent up, and `where` stays
    // empty if that fails too.
    for (const Node* n = &text; n != nullptr && place.where.empty(); n = n->parent())
        if (const auto* w = dynamic_cast<const engine::ui::Widget*>(n)) place.where = w->layoutPath();
    for (const Node* n = text.parent(); n != nullptr && place.where.empty(); n = n->parent())
        if (!n->name().empty()) place.where = n->name();
    return place;
}

// The walk starts from the identity, so a transform above `root` is not counted: pass the scene
// itself to get places in world space.
std::vector<TextOverlap> overlappingTexts(const Node& root, std::span<const OverlapAllowance> allowed) {
    OverlapsWalk walk;
    walk.visit(root, engine::Affine::identity(), engine::Color4(), std::nullopt);
    const auto& drawn = walk.drawn;
    std::vector<TextOverlap> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].text) continue;
            const auto where = meeting(drawn[i], drawn[j]);
            if (!where) continue;
            // A picture drawn after the lower text over the place where they meet hides it there.
            bool hidden = false;
            // Starts right after the lower text, so a picture between the two texts counts as well
            // as one above both. One picture must cover the whole meeting place; two that cover
            // half each do not hide it.
            for (std::size_t k = i + 1; k < drawn.size() && !hidden; ++k)
                hidden = !drawn[k].text && contains(drawn[k].box, *where);
            if (hidden || isAllowed(*drawn[i].node, *drawn[j].node, allowed)) continue;
            found.push_back({drawn[i].node, drawn[j].node, *where});
        }
    }
    return found;
}

// Positions and sizes are rounded to whole units. Player::draw keeps the finished string to tell
// an overlap once, so a pair that has moved by a unit or more reads as a new one.
std::string describe(const TextOverlap& overlap) {
    const auto one = [](const Node& node) {
        const TextPlace place = placeOf(node);
        std::string text = "\"" + textOf(node) + "\" (" + (place.name.empty() ? "nameless" : place.name);
        if (!place.where.empty()) text += " in " + place.where;
        return text + ")";
    };
    const Rect& r = overlap.where;
    return fmt::format("{} is written over {} at ({}, {}), {} by {}", one(*overlap.over), one(*overlap.under),
                       std::lround(r.minX()), std::lround(r.minY()), std::lround(r.size.width),
                       std::lround(r.size.height));
}

}  // namespace test
