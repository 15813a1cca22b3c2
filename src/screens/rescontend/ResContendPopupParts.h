#pragma once
// What the resource dungeons' small windows share: their sprite sheet and a guard's figure standing.

#include <memory>

namespace engine {
class Armature;
}

namespace screens::contendpopup {

inline constexpr char kPopupSheet[] = "ui/res_contend/res_contend_ui.plist";

// The figure of that effect model, playing its stand for ever; null for a model that has none.
std::shared_ptr<engine::Armature> standingModel(int modelId);

}  // namespace screens::contendpopup
