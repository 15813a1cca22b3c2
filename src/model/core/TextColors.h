#pragma once
// The shared text colours, which the item helpers and the role's notices use alike.
//
//   label->setColor(model::ItemHelper::colors::yellow);

#include "engine/scene/Color.h"

namespace model::ItemHelper {

namespace colors {
inline constexpr engine::Color3 yellow{251, 241, 160};  // the default text colour
inline constexpr engine::Color3 deep_yellow{255, 177, 9};
inline constexpr engine::Color3 deep_orange{238, 98, 30};
inline constexpr engine::Color3 red{215, 6, 1};
inline constexpr engine::Color3 brown{118, 88, 80};
inline constexpr engine::Color3 light_blue{49, 226, 174};
inline constexpr engine::Color3 white{215, 211, 203};
inline constexpr engine::Color3 green{59, 250, 0};
inline constexpr engine::Color3 blue{0, 194, 243};
inline constexpr engine::Color3 purple{194, 21, 200};
inline constexpr engine::Color3 orange{255, 153, 7};
}  // namespace colors

}  // namespace model::ItemHelper
