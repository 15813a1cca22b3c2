#pragma once
// Turns a parsed layout into widgets: makes each widget of its kind, gives it its look and flags, sizes it
// (its own size, its parent's less the margins, or its picture's or text's), builds its children and places them
// (where each says, at an edge of the parent, or in the parent's row, column or grid).

#include <memory>

#include "engine/ui/LayoutSpec.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutBuilder {
public:
    // The whole tree; the layout's sheets are loaded first.
    static std::shared_ptr<Widget> build(const LayoutSpec& layout);
    // One widget and its children, for a parent of the given size.
    static std::shared_ptr<Widget> build(const WidgetSpec& spec, Size parent);

    // Places the children of a container after the rules of its spec (rows, columns, grids, edges). Public for
    // windows that add widgets of their own to a flowing container and want them placed alike.
    static void place(const std::vector<std::shared_ptr<Widget>>& children, const WidgetSpec& spec, Size area);
};

}  // namespace engine::ui
