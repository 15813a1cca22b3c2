/*
 * Parses the text of table cells into lists, numbers, times and literal tables. The separated
 * forms rest on split and, where they hold plain numbers, on toNumber; each reader then decides
 * whether an unreadable piece stays as a gap, is dropped or voids the whole cell. Literal tables
 * go to base::literal instead, with the text adapted before or the shape of the result checked
 * after where a form needs it.
 */
#include "common/tables/Cells.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <stdexcept>

#include "base/Log.h"

namespace common::tables {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    if (separator.empty()) throw std::invalid_argument("bad delimiter");
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto at = text.find(separator);
        // When no separator is left, at is npos and substr takes the whole rest, so the last piece
        // is stored before the return.
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + separator.size());
    }
}

std::optional<std::int32_t> toNumber(std::string_view piece) {
    const auto first = piece.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    piece = piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
    // from_chars does not accept a leading plus sign.
    if (piece.starts_with('+')) piece.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be used up: "12a" parses as 12 but stops early and is refused, as is a
    // value outside int32.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// Unreadable pieces keep their place, so "5,,7" gives 5, nothing, 7 and a caller can still go by
// position.
std::vector<std::optional<std::int32_t>> numbers(std::string_view cell, std::string_view separator) {
    std::vector<std::optional<std::int32_t>> values;
    for (const auto piece : split(cell, separator))
        values.push_back(toNumber(piece));
    return values;
}

std::vector<std::int32_t> idList(std::string_view cell, std::string_view separator) {
    std::vector<std::int32_t> ids;
    if (cell.empty()) return ids;
    // Positions are not kept here: "1,x,3" gives {1, 3}.
    for (const auto piece : split(cell, separator))
        if (const auto id = toNumber(piece)) ids.push_back(*id);
    return ids;
}

std::optional<std::int32_t> Condition::number(std::size_t index) const {
    if (index >= params.size()) return std::nullopt;
    return toNumber(params[index]);
}

Condition condition(std::string_view cell) {
    const auto pieces = split(cell, "_");
    // split returns at least one piece, so front() exists even for an empty cell, whose kind is
    // then empty.
    Condition result{std::string(pieces.front()), {}};
    for (std::size_t i = 1; i < pieces.size(); ++i)
        result.params.emplace_back(pieces[i]);
    return result;
}

std::vector<ItemCount> rewardList(std::string_view cell, RewardForm form) {
    const bool byComma = form == RewardForm::kEntriesByComma;
    const std::string_view outer = byComma ? "," : ";";
    const std::string_view inner = byComma ? ";" : ",";
    std::vector<ItemCount> entries;
    for (const auto piece : split(cell, outer)) {
        // Skipped ahead of the warning, so a separator at the end of a cell is not logged as a bad
        // entry.
        if (piece.find_first_not_of(" \t") == std::string_view::npos) continue;
        const auto parts = split(piece, inner);
        const auto id = toNumber(parts[0]);
        // Any other number of parts leaves count empty, so "1;2;3" is refused whole instead of
        // being read as its first two numbers.
        const auto count = parts.size() == 2 ? toNumber(parts[1]) : std::nullopt;
        if (!id || !count) {
            base::log::warn("Reward entry \"{}\" is not a base id and a count joined by \"{}\"", piece, inner);
            continue;
        }
        entries.push_back({*id, *count});
    }
    return entries;
}

std::vector<std::int32_t> focusList(std::string_view cell) {
    return idList(cell, ";");
}

std::optional<std::int64_t> dateTime(std::string_view text) {
    // Offsets of the six fields and their lengths, counted from 0.
    constexpr struct { std::size_t at, length; } kFields[] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}};
    constexpr std::size_t kLength = 19;
    // The last field ends at 17 + 2 = 19, so this one check keeps every text[c] below within
    // bounds.
    if (text.size() < kLength) return std::nullopt;
    int values[6] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t c = kFields[i].at; c < kFields[i].at + kFields[i].length; ++c) {
            if (text[c] < '0' || text[c] > '9') return std::nullopt;
            values[i] = values[i] * 10 + (text[c] - '0');
        }
    }
    std::tm local{};
    // tm counts years from 1900 and months from 0, so May 2026 is stored as 126 and 4.
    local.tm_year = values[0] - 1900;
    local.tm_mon = values[1] - 1;
    local.tm_mday = values[2];
    local.tm_hour = values[3];
    local.tm_min = values[4];
    local.tm_sec = values[5];
    local.tm_isdst = -1;  // whatever the zone's rules say for that day
    // mktime carries fields that are out of range into the next unit: 30 February 2026 gives the
    // time of 2 March.
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(time);
}

std::optional<OpenDayRange> openDayRange(std::string_view cell) {
    const auto days = numbers(cell, "-");
    // A minus sign counts as a separator too, so "-1-5" makes three pieces and gives no range.
    if (days.size() != 2 || !days[0] || !days[1]) return std::nullopt;
    return OpenDayRange{*days[0], *days[1]};
}

Validity validity(std::string_view cell) {
    // The underscore is looked for first because date-times may contain "-" themselves. A cell
    // that has one is not tried as a day range when its times fail to parse.
    if (cell.find('_') != std::string_view::npos) {
        const auto times = split(cell, "_");
        if (times.size() != 2) return {};
        const auto start = dateTime(times[0]);
        const auto end = dateTime(times[1]);
        if (!start || !end) return {};
        return DateTimeSpan{*start, *end};
    }
    if (const auto range = openDayRange(cell)) return *range;
    return {};
}

base::literal::TablePtr elementSequence(std::string_view cell, base::literal::Refusal* refusal) {
    std::string braced;
    braced.reserve(cell.size() + 2);
    braced += '{';
    braced += cell;
    braced += '}';
    const auto value = base::literal::stringToTable(braced, refusal);
    if (!value) {
        // Point into the cell, not at the added braces.
        if (refusal) refusal->offset = std::min(refusal->offset > 0 ? refusal->offset - 1 : 0, cell.size());
        return nullptr;
    }
    return value->sharedTable();
}

base::literal::TablePtr bracedValue(std::string_view cell, base::literal::Refusal* refusal) {
    const auto value = base::literal::stringToTable(cell, refusal);
    if (!value) return nullptr;
    // Parsing can succeed with a value that holds no table, so this case fills in a refusal of its
    // own.
    if (value->table() == nullptr) {
        base::log::warn("A braced-value cell holds a value that is not a braced list");
        if (refusal) *refusal = {0, "the cell is not a braced list"};
        return nullptr;
    }
    return value->sharedTable();
}

std::vector<base::literal::Value> returnedValues(std::string_view cell, base::literal::Refusal* refusal) {
    return base::literal::stringToValues(cell, refusal);
}

}  // namespace common::tables
