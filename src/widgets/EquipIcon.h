#pragma once
// A gear or outfit slot of the hero window: the worn piece's icon with its enhance level, or the slot's type name
// ("Inactive" off the battle line), with an add button when a wearable piece waits in the bag and an up arrow
// when a better one does. A locked slot shows a padlock.

#include <memory>

#include "engine/ui/Widget.h"
#include "widgets/ItemIcon.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
class Item;
}

namespace widgets {

class EquipIcon : public engine::ui::Widget {
public:
    static std::shared_ptr<EquipIcon> create(int slotType);

    [[nodiscard]] int slotType() const { return _slotType; }
    // The piece in the slot, or none.
    void setItem(std::shared_ptr<model::Item> item);
    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return _item; }
    // On the battle line an empty slot shows its type name; off it "Inactive".
    void setIsBattle(bool battle);
    void setLocked(bool locked);
    [[nodiscard]] bool isLocked() const { return _locked; }
    void showAddBtn(bool show);
    void showUpArrow(bool show);
    [[nodiscard]] bool isShowingMarker() const { return _addShown || _upShown; }
    void setClick(TouchCallback callback);

private:
    void redraw();

    int _slotType = 0;
    bool _battle = true;
    bool _locked = false;
    bool _addShown = false;
    bool _upShown = false;
    std::shared_ptr<model::Item> _item;
    std::shared_ptr<ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> _typeLabel;
    std::shared_ptr<engine::ui::ImageView> _add;
    std::shared_ptr<engine::ui::ImageView> _up;
    std::shared_ptr<engine::ui::ImageView> _lock;
};

}  // namespace widgets
