#pragma once
// Where the press-and-hold popups float: the message layer (the battle's own while a battle runs), one node for
// each tag. Showing takes off whatever holds the tag, and takes the popup off the layer it may still be on (the
// other message layer, when a battle began or ended in between), so one popup of a tag is shown at a time.

#include <memory>

#include "engine/scene/Node.h"

namespace widgets::TipLayer {

// The tag of the item and monster tooltips, which replace each other.
inline constexpr int kItemTipTag = 1105;

void show(const std::shared_ptr<engine::Node>& popup, int tag);
// Takes whatever holds the tag off the current message layer; nothing happens when none does.
void hide(int tag);
// Whether the popup is on the current message layer.
[[nodiscard]] bool isShown(const engine::Node& popup);

}  // namespace widgets::TipLayer
