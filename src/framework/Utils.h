#pragma once
// Small text and table routines that every feature shares: splitting and joining, counting, durations, number
// words for chapter and round titles, and the literal-table writer of the battle record.
//
//   Utils::split("10000,,10001", ",")      // {"10000", "", "10001"}
//   Utils::toChineseNum(12)                 // "TenTwo", as in "Chap. TenTwo"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/LiteralTable.h"

namespace framework::Utils {

inline constexpr std::array<std::string_view, 10> CHINESE_MAP = {"Zero", "One", "Two",   "Three", "Four",
                                                                 "Five", "Six", "Seven", "Eight", "Nine"};

// Every piece between the delimiters, empty ones included; throws std::invalid_argument("bad delimiter") for an
// empty delimiter.
[[nodiscard]] std::vector<std::string> split(std::string_view s, std::string_view delimiter);
// The same pieces; the callers' separators (" ", "-", ":", "|", ",", "x") match themselves.
[[nodiscard]] std::vector<std::string> Split(std::string_view s, std::string_view separator);
[[nodiscard]] std::string Join(std::string_view separator, std::span<const std::string> list);

// The number of entries of a map or any other container, whatever its keys.
template <class Container>
[[nodiscard]] std::size_t get_length_from_any_table(const Container& t) {
    return t.size();
}

// hh:mm:ss (two digits at least each) joined by `separator`; nothing for a negative duration.
[[nodiscard]] std::optional<std::string> formatTime(std::int64_t seconds, std::string_view separator = ":");

// Number words below 99: toChinese(12) "OneTenTwo", toChineseNum(12) "TenTwo". Other numbers give their digits.
[[nodiscard]] std::string toChinese(int n);
[[nodiscard]] std::string toChineseNum(int n);

// "name = {...}; return name", read back by Helper::stringToValues.
[[nodiscard]] std::string serializeTable(std::string_view name, const base::literal::Table& table);

}  // namespace framework::Utils
