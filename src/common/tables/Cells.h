#pragma once
// The text forms that string cells of the tables hold, parsed in this one place: separated lists, conditions,
// reward and focus lists, date-time texts, open-day ranges and literal-table texts in their three shapes. A
// piece that is no number gives no value; what a reader then does is its own business.
//
//   split("10000,,10001", ",")                    // {"10000", "", "10001"}
//   rewardList("40011;5,1001;1", RewardForm::kEntriesByComma)   // {{40011, 5}, {1001, 1}}
//   dateTime("2026-05-01 05:00:00")               // Unix seconds of that local time

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"

namespace common::tables {

// The pieces between separators, empty ones included: an empty cell gives one empty piece and a separator at the
// end an empty last piece. The separator is plain text; an empty one throws std::invalid_argument("bad delimiter").
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
// The pieces view the text they came from, so a string that dies with the call is refused at compile time.
template <class Text>
requires std::same_as<Text, std::string> std::vector<std::string_view> split(Text&& text, std::string_view separator)
= delete;

// A piece as a decimal int32 (blanks around it allowed), or nothing.
std::optional<std::int32_t> toNumber(std::string_view piece);

// Every piece of the cell, each a number or nothing, in order: the form of pairs, points and frame ranges.
std::vector<std::optional<std::int32_t>> numbers(std::string_view cell, std::string_view separator);

// The pieces that are numbers, in order; an empty cell gives none ("10000,10001" as an AI list).
std::vector<std::int32_t> idList(std::string_view cell, std::string_view separator);

// A condition joined by "_": its kind, then its parameters ("teamlev_10", "dungeonpass_1001_2").
struct Condition {
    std::string kind;
    std::vector<std::string> params;
    [[nodiscard]] std::optional<std::int32_t> number(std::size_t index) const;  // parameter index from 0
};
Condition condition(std::string_view cell);

struct ItemCount {
    std::int32_t baseId = 0;
    std::int32_t count = 0;
    friend bool operator==(const ItemCount&, const ItemCount&) = default;
};

// Reward lists come in two conventions; each file keeps to one.
enum class RewardForm {
    kEntriesByComma,      // "id;count,id;count": reward centre, holidays, guild war ranks
    kEntriesBySemicolon,  // "id,count;id,count": sky-war rewards
};

// The entries in order. Empty pieces are skipped; a piece that is not two numbers is skipped and logged.
std::vector<ItemCount> rewardList(std::string_view cell, RewardForm form);

// The highlighted base ids of a focus list, joined by ";".
std::vector<std::int32_t> focusList(std::string_view cell);

// A date-time text read at fixed places, year in characters 1-4, then month, day, hour, minute and second in two
// digits each after one separator of any kind, taken in the device's local time zone: Unix seconds, or nothing
// when a digit is missing. Characters after the nineteenth are not read.
std::optional<std::int64_t> dateTime(std::string_view text);

inline constexpr std::int32_t kPermanentDay = 10000;  // a last open day from this on never ends

// Open days first to last, joined by "-", compared with the zone's open-day number.
struct OpenDayRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    [[nodiscard]] bool permanent() const { return last >= kPermanentDay; }
    [[nodiscard]] bool contains(std::int32_t day) const { return day >= first && (permanent() || day <= last); }
    friend bool operator==(const OpenDayRange&, const OpenDayRange&) = default;
};
std::optional<OpenDayRange> openDayRange(std::string_view cell);

// Two date-times joined by "_", start before end.
struct DateTimeSpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
    friend bool operator==(const DateTimeSpan&, const DateTimeSpan&) = default;
};

// A validity cell: an open-day range, a span of date-times, or nothing (empty or unreadable).
using Validity = std::variant<std::monostate, OpenDayRange, DateTimeSpan>;
Validity validity(std::string_view cell);

// Literal-table cells, in their three shapes. Each logs and gives nothing for a malformed text.
// An element sequence holds the fields of one list without its braces; an empty cell is an empty list.
base::literal::TablePtr elementSequence(std::string_view cell, base::literal::Refusal* refusal = nullptr);
// A braced value holds exactly one braced list.
base::literal::TablePtr bracedValue(std::string_view cell, base::literal::Refusal* refusal = nullptr);
// Returned values: "return" and one or more values separated by ",".
std::vector<base::literal::Value> returnedValues(std::string_view cell, base::literal::Refusal* refusal = nullptr);

}  // namespace common::tables
