/*
 * Works out geometry, rounding, digit groups and counting steps from the arguments alone. Angles
 * and distances widen the float coordinates to double before subtracting, while the middle point
 * stays in float. Masking battle values is left to the bridge, with the mask given by the caller.
 */
#include "framework/MathUtil.h"

#include <cmath>

#include "bridge/Global.h"

namespace framework::MathUtil {

double getAngleWithTwoPoint(engine::Vec2 from, engine::Vec2 to) {
    return std::atan2(static_cast<double>(from.y) - to.y, static_cast<double>(to.x) - from.x);
}

double getDistance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

engine::Vec2 getMiddlePos(engine::Vec2 a, engine::Vec2 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double round(double x) {
    const double whole = std::trunc(x);
    return x - whole >= 0.5 ? whole + 1 : whole;
}

std::string getThreeSectionNum(std::int64_t n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string grouped = n < 0 ? "-" : "";
    // The first group takes the digits left over, or three when none are, so no comma leads:
    // 1200000 has seven digits and splits into 1, 200 and 000.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped.append(digits, 0, first);
    for (std::size_t pos = first; pos < digits.size(); pos += 3) {
        grouped.push_back(',');
        grouped.append(digits, pos, 3);
    }
    return grouped;
}

std::vector<double> getDiffNumList(double from, double to, int n) {
    // Returning here also keeps a zero n out of the division below.
    if (n <= 1) return {to};
    double step = std::floor((to - from) * 10 / n) / 10;
    // From 0 to 10 with n = 4 the step is 2.5, cut to 2, giving 2, 4, 6 and 10: the last value
    // makes up the rest.
    if (step > 1) step = std::floor(step);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k < n; ++k)
        values.push_back(from + k * step);
    values.push_back(to);
    return values;
}

std::string encryptNumber(double n, std::int64_t mask) {
    return bridge::Global::getInstance().simpleEncrypt(n, mask);
}

double decryptNumber(const std::optional<std::string>& text, std::int64_t mask) {
    if (!text) return 0;
    return bridge::Global::getInstance().simpleDecrypt(*text, mask);
}

}  // namespace framework::MathUtil
