#pragma once
// The monthly sign-in's constants: the states of a day, the texts of its windows, and the multiplier words.

#include <array>
#include <string_view>

namespace model {

namespace SignStatus {
inline constexpr int OK = 0;          // the current day, its base claim open
inline constexpr int FINISH_GET = 1;  // claimed in full
inline constexpr int GET_BASE = 2;    // the base reward claimed, the day's VIP claim still open
inline constexpr int NOT_YET = 3;     // a later day
}  // namespace SignStatus

namespace SignCfg {
inline constexpr std::string_view DescContent =
    "Your sign-in days are counted towards a prize claimable at the end of the month. \n On certain days, if your "
    "VIP level reaches a certain limit, your rewards will multiply! You can level up your VIP during those days to "
    "meet the quota. \n Note:  On 05: 00 the next morning unclaimed prizes will expire.";
// Formatted with the day's VIP level.
inline constexpr std::string_view UpLevelVipTip =
    "Today's sign-in prize has been claimed. \n Become VIP %d to get double rewards! Buy VIP points?";
// The scale of a day's item in the grid's cells; nothing reads it.
inline constexpr float SignGoodItemScale = 0.8F;
}  // namespace SignCfg

// A day's multiplier as a word; empty for any other.
[[nodiscard]] constexpr std::string_view signNumWord(int mult) {
    constexpr std::array<std::string_view, 4> SignNumMap{"", "One", "Two", "Three"};
    return mult >= 1 && mult <= 3 ? SignNumMap[static_cast<std::size_t>(mult)] : std::string_view{};
}

namespace SignMsgMap {
inline constexpr std::string_view get_reward_success = "Claimed";
}  // namespace SignMsgMap

}  // namespace model
