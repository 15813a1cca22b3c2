#pragma once
// The hero vocabulary: the hero window's side panels, the forge tabs, races, attack kinds, how a hero list is
// applied, and the star images of hero views.

#include <string_view>

namespace model::HeroHelper {

// The side panels of the hero window (first element of the CtrlRoleLeftPanel event's list).
namespace leftPanelType {
inline constexpr int roleAttrView = 1;
inline constexpr int heroImgView = 2;
inline constexpr int heroUpgradeView = 3;
inline constexpr int skillView = 4;
inline constexpr int equipListView = 5;
inline constexpr int equipAttrView = 6;
inline constexpr int equipConfirmView = 7;
inline constexpr int fashion = 8;
}  // namespace leftPanelType

// The tabs of the forge window.
namespace forgePanelType {
inline constexpr int powered = 1;   // enhance
inline constexpr int identify = 2;  // appraise
inline constexpr int enchant = 3;
inline constexpr int gem = 4;
inline constexpr int upgrade = 5;  // advance
}  // namespace forgePanelType

// The race column of the hero and monster tables.
namespace hero_race {
inline constexpr int human = 1;
inline constexpr int elf = 2;
inline constexpr int undead = 3;
inline constexpr int orc = 4;
inline constexpr int demon = 5;
}  // namespace hero_race

namespace atk_type {
inline constexpr int near_atk = 1;  // melee
inline constexpr int far_atk = 2;   // ranged
}  // namespace atk_type

// How a hero list from the server is applied.
namespace hero_info_req_type {
inline constexpr int all = 1;   // levels, stars and skills
inline constexpr int base = 2;  // without skills
}  // namespace hero_info_req_type

// The number of star slots that hero views lay out.
inline constexpr int MaxStar = 5;

// The frame of one star for a hero of that many stars: 5 orange ... 2 green, any other count white.
[[nodiscard]] std::string_view getStarResPath(int stars);

}  // namespace model::HeroHelper
