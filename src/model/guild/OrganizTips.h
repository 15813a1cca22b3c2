#pragma once
// The texts of the guild's questions and refusals.

#include <string_view>

namespace model::OrganizTips {

inline constexpr std::string_view ExitForbidMaster = "Guild Pres. cannot leave, first step down from the position";
inline constexpr std::string_view ExitOrganizMaster = "Guild only has 1 member left, leave and disband the guild?";
inline constexpr std::string_view ExitOrganiz =
    "Must wait 1 hour to enter a new guild, 48 hours to return to this one, confirm?";

}  // namespace model::OrganizTips

namespace model::ClazzType {

// The guild posts.
inline constexpr int Common = 0;
inline constexpr int Deputy = 1;
inline constexpr int Master = 2;  // the president

}  // namespace model::ClazzType
