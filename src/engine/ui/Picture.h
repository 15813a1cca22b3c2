#pragma once
// The picture behind a widget: a sprite or, with cap insets, a nine-slice, made from a name that is either a
// sprite-frame name ("btn_main.png") or an asset path ("ui/scene/town.png", told apart by its slash). It is a
// plain child node of its widget, drawn behind the widget's children and stretched to the widget's box.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutSpec.h"

namespace engine::ui {

class Picture {
public:
    // Shows `name` (nothing for an empty name) in `owner`, replacing what it showed.
    void set(Node& owner, const std::string& name, std::optional<Insets> nine);
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool empty() const { return _node == nullptr; }
    // The picture's own size, in design units.
    [[nodiscard]] Size naturalSize() const { return _natural; }
    // Stretches it over a box of that size, lower-left corner at the owner's origin.
    void fit(Size size);
    void setVisible(bool on);
    void setColor(Color3 color);
    [[nodiscard]] const std::shared_ptr<Node>& node() const { return _node; }

    // Draws behind every child widget.
    static constexpr int kZ = -1000;

private:
    std::string _name;
    std::optional<Insets> _nine;
    std::shared_ptr<Node> _node;
    Size _natural;
};

}  // namespace engine::ui
