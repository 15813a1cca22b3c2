#pragma once
// Geometry and number routines of the battle scene and the result windows, and the game's rate arithmetic.
//
//   MathUtil::round(2.5)                    // 3
//   MathUtil::getDiffNumList(0, 100, 4)     // {25, 50, 75, 100}: a total counted up in steps
//   MathUtil::rateOfUp(100, 11000)          // 110: a rate over 10000 multiplies first and divides last

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Vec2.h"

namespace framework::MathUtil {

inline constexpr double DEG_BASE = std::numbers::pi / 180.0;
inline constexpr double RAD_BASE = 180.0 / std::numbers::pi;
// Rates in the tables are parts of this.
inline constexpr std::int64_t kRateBase = 10000;

// Swaps each position in turn with one drawn uniformly from the whole list. The result is biased, and exactly
// list.size() numbers are drawn in this order: the battle and shop code depends on that sequence of draws.
template <class T>
void shuffleList(std::vector<T>& list, base::Random& random) {
    const auto n = static_cast<std::int64_t>(list.size());
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t j = random.between(1, n) - 1;
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// In radians, with y pointing up: atan2(from.y - to.y, to.x - from.x).
[[nodiscard]] double getAngleWithTwoPoint(engine::Vec2 from, engine::Vec2 to);
[[nodiscard]] double getDistance(engine::Vec2 a, engine::Vec2 b);
[[nodiscard]] engine::Vec2 getMiddlePos(engine::Vec2 a, engine::Vec2 b);
[[nodiscard]] constexpr double deg2rad(double d) {
    return d * DEG_BASE;
}
[[nodiscard]] constexpr double rad2deg(double r) {
    return r * RAD_BASE;
}

// The whole part (cut towards zero) plus one when the fraction is 0.5 or more: round(-2.7) is -2, as the result
// windows have always shown it.
[[nodiscard]] double round(double x);

// A non-negative whole number with "," between groups of three digits: 1200000 gives "1,200,000".
[[nodiscard]] std::string getThreeSectionNum(std::int64_t n);

// n values climbing from `from` to `to`, the last one `to` itself, in steps of a tenth (whole steps above 1).
[[nodiscard]] std::vector<double> getDiffNumList(double from, double to, int n);

// A battle value in the masked form the server sends, and back; nothing decrypts to 0.
[[nodiscard]] std::string encryptNumber(double n, std::int64_t mask);
[[nodiscard]] double decryptNumber(const std::optional<std::string>& text, std::int64_t mask);

// amount * rate / 10000 in whole numbers, rounded down or up. The product comes first, so no tenth is lost to a
// rate written as a fraction.
[[nodiscard]] constexpr std::int64_t rateOf(std::int64_t amount, std::int64_t rate) {
    return amount * rate / kRateBase;
}
[[nodiscard]] constexpr std::int64_t rateOfUp(std::int64_t amount, std::int64_t rate) {
    const std::int64_t product = amount * rate;
    return product / kRateBase + (product % kRateBase > 0 ? 1 : 0);
}
// The price of `count` pieces, in 64 bits whatever the price's own type.
[[nodiscard]] constexpr std::int64_t priceTotal(std::int64_t price, std::int64_t count) {
    return price * count;
}

}  // namespace framework::MathUtil
