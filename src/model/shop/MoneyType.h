#pragma once
// The currencies that prices and claim costs name, and how an amount of each reads.

#include <string_view>

namespace model {

// Currency ids, as gift packs' claim costs give them.
namespace MoneyType {
inline constexpr int None = 0;
inline constexpr int Coin = 1;  // what players see as gold
inline constexpr int Diamond = 2;
inline constexpr int Tower = 3;
inline constexpr int Glory = 4;
inline constexpr int Arena = 5;
}  // namespace MoneyType

// The name written straight after an amount: "Gold" for coin, " Diamond" (with its own leading blank) for
// diamonds; the other currencies have none.
[[nodiscard]] constexpr std::string_view CurrencyName(int moneyType) {
    switch (moneyType) {
        case MoneyType::Coin:
            return "Gold";
        case MoneyType::Diamond:
            return " Diamond";
        default:
            return "";
    }
}

}  // namespace model
