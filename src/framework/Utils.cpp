#include "framework/Utils.h"

#include <fmt/format.h>

#include "base/LiteralWriter.h"
#include "common/tables/Cells.h"

namespace framework::Utils {
namespace {

constexpr int kWordsBelow = 99;

bool hasWords(int n) {
    return n >= 0 && n < kWordsBelow;
}
std::string_view digitWord(int d) {
    return CHINESE_MAP[static_cast<std::size_t>(d)];
}

}  // namespace

std::vector<std::string> split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> pieces;
    for (std::string_view piece : common::tables::split(s, delimiter))
        pieces.emplace_back(piece);
    return pieces;
}

std::vector<std::string> Split(std::string_view s, std::string_view separator) {
    return split(s, separator);
}

std::string Join(std::string_view separator, std::span<const std::string> list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined.append(separator);
        joined.append(list[i]);
    }
    return joined;
}

std::optional<std::string> formatTime(std::int64_t seconds, std::string_view separator) {
    if (seconds < 0) return std::nullopt;
    return fmt::format("{:02}{}{:02}{}{:02}", seconds / 3600, separator, seconds % 3600 / 60, separator, seconds % 60);
}

std::string toChinese(int n) {
    if (!hasWords(n)) return std::to_string(n);
    if (n < 10) return std::string(digitWord(n));
    std::string word = std::string(digitWord(n / 10)) + "Ten";
    if (n % 10 != 0) word += digitWord(n % 10);
    return word;
}

std::string toChineseNum(int n) {
    if (!hasWords(n)) return std::to_string(n);
    if (n < 10) return std::string(digitWord(n));
    std::string word = n / 10 == 1 ? std::string("Ten") : std::string(digitWord(n / 10)) + "Ten";
    if (n % 10 != 0) word += digitWord(n % 10);
    return word;
}

std::string serializeTable(std::string_view name, const base::literal::Table& table) {
    return base::literal::serializeTable(name, table);
}

}  // namespace framework::Utils
