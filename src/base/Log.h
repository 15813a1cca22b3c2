#pragma once
// The log: formatted lines through spdlog. Passwords and tokens are never handed to it.
//
//   base::log::info("Battle Debug >> round {} begins", round);
//
// The format text is checked where it is written; the formatting itself and spdlog stay in Log.cpp, so that a
// source that logs compiles only its arguments' capture, not the whole formatting engine again.

#include <fmt/core.h>

#include <string_view>

namespace base::log {

enum class Level { debug, info, warn, error };

// Whether a line of that level would be written now.
bool enabled(Level level);
// Formats the line and writes it.
void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    if (enabled(Level::debug)) write(Level::debug, f, fmt::make_format_args(a...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    if (enabled(Level::info)) write(Level::info, f, fmt::make_format_args(a...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    if (enabled(Level::warn)) write(Level::warn, f, fmt::make_format_args(a...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    if (enabled(Level::error)) write(Level::error, f, fmt::make_format_args(a...));
}

// Sets the level from a name ("debug", "info", "warn", "error", "off"); unknown names keep the level.
void setLevel(std::string_view name);

}  // namespace base::log
