#pragma once
// The masking of battle values: the server sends the values that decide a battle masked with the battle's mask,
// and the client keeps them masked in memory and unmasks each one when it is read. A masked value is a text of
// 16 lowercase hexadecimal digits. Every double survives a round trip bit for bit (fractions included), and
// every mask is valid, 0 among them.
//
//   const std::string hp = common::maskValue(1250.5, mask);   // stored in the model
//   double plain = common::unmaskValue(hp, mask).value_or(0);  // 1250.5

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::string maskValue(double value, std::int64_t mask);

// The value again, or nothing when the text is not a masked value.
std::optional<double> unmaskValue(std::string_view masked, std::int64_t mask);

}  // namespace common
