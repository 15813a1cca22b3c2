#pragma once
// One effect slot of the sprite's feeding windows: an interface armature that plays its "Animation1" once or for
// ever, placed over the window's widgets; starting it again replaces the one before. The window unloads the file
// when it closes.

#include <memory>
#include <string>

#include "base/Owner.h"

namespace engine {
class Armature;
class Node;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class Widget;
}
namespace widgets {
class ItemIcon;
}

namespace screens {

class PetEffect : public base::Owner {
public:
    PetEffect(std::string file, std::string name, bool loop)
        : _file(std::move(file)), _name(std::move(name)), _loop(loop) {}

    // Plays it into parent at z, at the parent's point `at`; a one-shot leaves when its movement completes.
    void play(engine::Node& parent, int z, float atX, float atY);
    void remove();
    // remove, and the armature file unloaded.
    void clear();
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _arm; }
    [[nodiscard]] bool isShown() const { return _arm != nullptr; }

private:
    void onMovement(const engine::MovementEvent& event);

    std::string _file, _name;
    bool _loop;
    std::shared_ptr<engine::Armature> _arm;
};

// The cost item's icon of a feeding window, at 0.9 scale in the middle of panel: holding it shows the item's
// tooltip (the icon's picture carries the item id as its tag).
std::shared_ptr<widgets::ItemIcon> addCostIcon(engine::ui::Widget& panel);
// Shows the item and the number in the bag on the icon, and "(Remaining N)" in left.
void showCostItem(widgets::ItemIcon& icon, engine::ui::Widget& left, int baseId);

}  // namespace screens
