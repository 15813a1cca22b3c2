#pragma once
// The kinds of the reward centre: a kind is a tab of the centre, the id of its row in the activity table and the
// type of a claim. The login card flip's six cards stand for the six decimal places of a gold prize.

#include <array>

namespace model {

namespace RewardTypeCfg {
inline constexpr int Regist = 1;     // the registration reward, claimed once
inline constexpr int Login = 2;      // rewards for days of login, counted in total
inline constexpr int Levup = 3;      // rewards for team levels reached
inline constexpr int Lottery = 4;    // the login card flip
inline constexpr int Quickup = 5;    // rewards by team-level band, shown only
inline constexpr int Arena = 6;      // rewards by arena-rank band, shown only
inline constexpr int Code = 7;       // gift codes
inline constexpr int Sign = 8;       // the monthly sign-in
inline constexpr int Invesment = 9;  // the growth fund
inline constexpr int Advert = 10;    // the channel's advert
}  // namespace RewardTypeCfg

// One card of the login card flip: its place value (the digit it is named by on the wire) and the login days
// that turn it.
struct LotteryCard {
    int id = 0;
    int digit = 0;
    int day = 0;
};
inline constexpr std::array<LotteryCard, 6> kLotteryCards{{
    {1, 1, 3},
    {2, 10, 3},
    {3, 100, 3},
    {4, 1000, 2},
    {5, 10000, 2},
    {6, 100000, 1},
}};
// The card of a place value, or nullptr for any other value.
[[nodiscard]] constexpr const LotteryCard* lotteryCardOfDigit(int digit) {
    for (const auto& card : kLotteryCards)
        if (card.digit == digit) return &card;
    return nullptr;
}
[[nodiscard]] constexpr const LotteryCard* lotteryCardOfId(int id) {
    for (const auto& card : kLotteryCards)
        if (card.id == id) return &card;
    return nullptr;
}

}  // namespace model
