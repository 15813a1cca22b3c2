#pragma once
// The sky war's constants: its section groups with their titles, emblems and digit images, the kinds of its
// reward claims and rank lists, and its rules.

#include <string>
#include <string_view>

namespace model::SkywarConstants {

inline constexpr int SECTION_NONE = 0;
inline constexpr int BRONZE = 1;
inline constexpr int SILVER = 2;
inline constexpr int GOLD = 3;
inline constexpr int PLATINA = 4;
inline constexpr int DIAMOND = 5;
inline constexpr int KING = 6;
inline constexpr int REWARD_DAY = 1;
inline constexpr int REWARD_WEEK = 2;
inline constexpr int RANK_CURRENT = 1;
inline constexpr int RANK_CROSS = 2;

// The group's title; empty for none.
[[nodiscard]] std::string_view SECTION_TITLE(int group);
// The group's emblem frame, and the digit image of its levels (under "ui/skywar/"); group 0 for an unknown one.
[[nodiscard]] std::string_view ICON_RES(int group);
[[nodiscard]] std::string_view NUM_RES(int group);
// The rules of the main window; the rules window's names the 3rd day where this names the 4th.
[[nodiscard]] const std::string& RULE();

}  // namespace model::SkywarConstants
