/*
 * Maps the program's levels to spdlog's and sends finished lines to spdlog's default logger.
 */
#include "base/Log.h"

#include <spdlog/spdlog.h>

#include <string>

namespace base::log {

namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::debug:
            return spdlog::level::debug;
        case Level::info:
            return spdlog::level::info;
        case Level::warn:
            return spdlog::level::warn;
        case Level::error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enumerators.
    return spdlog::level::info;
}

}  // namespace

bool enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(toSpdlog(level));
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    // The line is already formatted and goes in as plain text, so braces in it are not taken as
    // placeholders.
    spdlog::default_logger_raw()->log(toSpdlog(level), std::string_view(line));
}

void setLevel(std::string_view name) {
    // from_str() answers off for names it does not know, so off counts only when it was asked for
    // by name.
    const auto level = spdlog::level::from_str(std::string(name));
    if (level != spdlog::level::off || name == "off") spdlog::set_level(level);
}

}  // namespace base::log
