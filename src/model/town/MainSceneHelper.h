#pragma once
// The constants of the town's building table: how a building's body is drawn and what it is for.

namespace model::MainSceneHelper {

namespace icon_type {
inline constexpr int image = 1;
inline constexpr int animation = 2;
}  // namespace icon_type

namespace icon_effect {
inline constexpr int fun_btn = 1;     // a building that opens a feature, with a name plate
inline constexpr int decoration = 2;  // scenery
}  // namespace icon_effect

}  // namespace model::MainSceneHelper
