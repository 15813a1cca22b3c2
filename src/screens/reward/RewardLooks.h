#pragma once
// What the reward centre's views and rows share of their look: the outlined captions, and the glow behind a claim
// or buy button that waits to be pressed.

#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace screens {

// A 22-point outlined caption, anchored at its left middle.
[[nodiscard]] std::shared_ptr<engine::ui::Label> rewardCaption(const std::string& text);
// The glow behind the button at its centre moved by offset, scaled 1.2 and looping its first movement; nothing
// when its armature cannot be had.
std::shared_ptr<engine::Armature> addClaimGlow(engine::ui::Button& button, engine::Vec2 offset = {});
// Stops the glow, takes it off its button and lets its file go; nothing for no glow.
void removeClaimGlow(std::shared_ptr<engine::Armature>& glow);

}  // namespace screens
