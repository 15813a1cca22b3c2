#pragma once
// The names that the header of a cell or window around an item icon mentions without needing their definitions:
// the engine's buttons, pictures and labels, the item, and the item icon. The bag's and the forge's cells and
// windows, and the gear slot's icon, declare them here once.

namespace engine::ui {
class Button;
class ImageView;
class Label;
}  // namespace engine::ui
namespace model {
class Item;
}
namespace widgets {
class ItemIcon;
}
