#pragma once
// The log: formatted lines through spdlog. Passwords and tokens are never handed to it.
//
//   base::log::info("Battle Debug >> round {} begins", round);

#include <spdlog/spdlog.h>

#include <string_view>

namespace base::log {

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    spdlog::debug(f, std::forward<A>(a)...);
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    spdlog::info(f, std::forward<A>(a)...);
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    spdlog::warn(f, std::forward<A>(a)...);
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    spdlog::error(f, std::forward<A>(a)...);
}

// Sets the level from a name ("debug", "info", "warn", "error", "off"); unknown names keep the level.
void setLevel(std::string_view name);

}  // namespace base::log
