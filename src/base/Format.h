#pragma once
// The one checked formatter for printf-style texts that come from tables and from the server ("Level %d").
// A pattern never crashes the game: a missing argument leaves its directive as written, a surplus argument is
// dropped, and a directive of the wrong kind prints the value as it is. Each mismatch is reported once per call.
//
//   base::formatText("Costs %d gold, %s?", 120, "continue")   // "Costs 120 gold, continue?"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace base {

using FormatArg = std::variant<std::int64_t, double, std::string>;

struct FormatOutcome {
    std::string text;
    bool matched = true;  // false when directives and arguments disagreed
};

FormatOutcome formatChecked(std::string_view pattern, std::span<const FormatArg> args);

// Formats and logs a warning naming the pattern when it did not match its arguments.
std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class T>
FormatArg toFormatArg(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return FormatArg{std::int64_t{value ? 1 : 0}};
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        return FormatArg{static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<V>) {
        return FormatArg{static_cast<double>(value)};
    } else {
        return FormatArg{std::string(std::forward<T>(value))};
    }
}

template <class... A>
std::string formatText(std::string_view pattern, A&&... args) {
    if constexpr (sizeof...(A) == 0) {
        return formatArgs(pattern, {});
    } else {
        const FormatArg list[] = {toFormatArg(std::forward<A>(args))...};
        return formatArgs(pattern, list);
    }
}

}  // namespace base
