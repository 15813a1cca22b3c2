/*
 * Finds what paints over a node by replaying the drawing order from the root of its tree. The walk
 * ignores everything until it meets the node, then tests each later picture or text, cut to the
 * clip inherited from its ancestors, against the box and keeps the first that covers enough. If
 * the node or an ancestor is hidden, the walk never reaches it and the answer is nullptr.
 */
#include "support/DrawnOver.h"

#include <optional>

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace test {

namespace {

bool drawsOwnPicture(const engine::Node& n) {
    return dynamic_cast<const engine::Sprite*>(&n) != nullptr ||
           dynamic_cast<const engine::NineSlice*>(&n) != nullptr ||
           dynamic_cast<const engine::ColorLayer*>(&n) != nullptr ||
           dynamic_cast<const engine::text::TextNode*>(&n) != nullptr ||
           dynamic_cast<const engine::ui::Label*>(&n) != nullptr ||
           dynamic_cast<const engine::ui::DigitLabel*>(&n) != nullptr ||
           dynamic_cast<const engine::ui::RichText*>(&n) != nullptr;
}

float area(const engine::Rect& r) {
    return r.size.width > 0 && r.size.height > 0 ? r.size.width * r.size.height : 0;
}

// Walks the tree in the order in which Node::visit draws it.
struct Walk {
    const engine::Node& target;
    engine::Rect box;
    float least;
    bool passed = false;
    const engine::Node* found = nullptr;

    void visit(const engine::Node& n, std::optional<engine::Rect> clip) {
        if (found || !n.isVisible()) return;
        if (&n == &target) {
            passed = true;  // its own subtree is part of it
            return;
        }
        const auto& children = n.children();
        std::size_t i = 0;
        std::optional<engine::Rect> inner = clip;
        // Only the children are cut by this node's box; its own picture is cut by the inherited
        // clip alone. Nested clips narrow to their overlap.
        if (n.clipsChildren()) inner = clip ? clip->intersection(n.worldBoundingBox()) : n.worldBoundingBox();
        for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
            visit(*children[i], inner);
        // A node's own picture comes after its children of negative order and before the rest, so
        // a parent can cover a target that is its negative-order child.
        if (passed && !found && drawsOwnPicture(n) && n.displayedColor().a > 0) {
            auto shown = n.worldBoundingBox();
            if (clip) shown = shown.intersection(*clip);
            if (shown.intersects(box) && area(shown.intersection(box)) > least) found = &n;
        }
        for (; i < children.size(); ++i)
            visit(*children[i], inner);
    }
};

}  // namespace

const engine::Node* drawnOver(const engine::Node& node, const engine::Rect& box, float share) {
    const engine::Node* root = &node;
    while (root->parent() != nullptr)
        root = root->parent();
    // A box of 100 by 40 with a share of 0.25 gives a least of 1000; an overlap of exactly 1000
    // does not count.
    Walk walk{node, box, share * area(box)};
    walk.visit(*root, std::nullopt);
    return walk.found;
}

const engine::Node* drawnOver(const engine::Node& node, float share) {
    return drawnOver(node, node.worldBoundingBox(), share);
}

std::string describeNode(const engine::Node& node) {
    std::string text = node.name().empty() ? std::string("a nameless node") : node.name();
    for (const engine::Node* n = node.parent(); n != nullptr; n = n->parent())
        if (!n->name().empty()) return text + " (in " + n->name() + ")";
    return text;
}

}  // namespace test
