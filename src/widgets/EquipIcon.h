#pragma once
// The icon of one gear slot (EquipIcon): the worn piece with its enhance level and enchant glow, or, while it is
// empty, a dimmed silhouette of the slot's kind captioned with its type ("Inactive" for a hero off the battle
// line). Decorated by extInit for the hero window: a "+" when a wearable piece for the empty slot lies in the bag,
// a bobbing up-arrow when a better piece does or the worn one can be advanced, and a padlock on a slot not yet in
// use; the "+" and the arrow open the hero window's candidate list or outfit panel. Without extInit it is a plain
// item icon, as the forge shows a worn piece.
//
//   auto slot = widgets::EquipIcon::create();
//   slot->extInit(model::ItemHelper::itemType::Weapon);
//   slot->setIsBattle(true);
//   slot->setItem(worn);
//   slot->setAddLabelStatus(true);

#include <memory>
#include <optional>

#include "engine/ui/Widget.h"
#include "widgets/ItemCellFwd.h"
#include "widgets/ItemIcon.h"

namespace widgets {

class EquipIcon : public engine::ui::Widget {
public:
    // The guide step at which the arrow takes no taps.
    static constexpr int kArrowQuietStep = 10608;
    static constexpr float kBob = 15;         // points the arrow rises
    static constexpr double kBobSeconds = 1;  // each way
    static constexpr float kArrowScale = 0.5F;
    static constexpr float kArrowTouchSide = 100;  // in the arrow's own, half-size, coordinates

    // A plain item icon, without decorations.
    static std::shared_ptr<EquipIcon> create();
    // Adds the decorations of that slot: its type label, the "+" button and the arrow with its touch area.
    void extInit(int itemType);

    // Shows a piece, with its enhance level and glow, or the empty slot.
    void setItem(std::shared_ptr<model::Item> item);
    [[nodiscard]] const std::shared_ptr<model::Item>& item() const { return _item; }
    // The "+": visible and tappable exactly when the flag is set; an empty slot shows its type label otherwise.
    void setAddLabelStatus(bool flag);
    // The arrow: shown or hidden, tappable as the touch flag says (the show flag when left out), bobbing while
    // shown.
    void setUpImgStatus(bool show, std::optional<bool> touch = std::nullopt);
    // The label text: the slot's type name, or "Inactive".
    void changeLocLabel(bool flag);
    void setIsBattle(bool flag);
    void setLock(bool flag);
    // True when neither the arrow nor the "+" shows.
    [[nodiscard]] bool isNeedShowFindEqm() const;
    // Taps on the picture.
    void setTouchEvent(TouchCallback callback);

    [[nodiscard]] int slotType() const { return location; }
    [[nodiscard]] bool isLocked() const { return isLock; }
    [[nodiscard]] ItemIcon& icon() const { return *_icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& locationLabel() const { return location_label; }
    // The silhouette of the slot's kind, shown while the slot is empty; none without extInit.
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& silhouette() const { return slot_img; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& addButton() const { return add_btn; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& upButton() const { return up_btn; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& upTouchPanel() const { return up_btn_touch_panel; }

    int location = 0;
    std::optional<bool> is_battle;
    bool isLock = false;

private:
    // The "+" or the arrow tapped: the hero window's panel for the slot.
    void onMarker(bool arrow);
    // The caption under the silhouette: centred on the bottom edge, or left of the padlock of a locked slot.
    void placeCaption();

    std::shared_ptr<model::Item> _item;
    std::shared_ptr<ItemIcon> _icon;
    std::shared_ptr<engine::ui::Label> location_label;
    std::shared_ptr<engine::ui::ImageView> slot_img;
    std::shared_ptr<engine::ui::Button> add_btn;
    std::shared_ptr<engine::ui::Button> up_btn;
    std::shared_ptr<engine::ui::Widget> up_btn_touch_panel;
    std::shared_ptr<engine::ui::ImageView> imgLock;
};

}  // namespace widgets
