/*
 * Keeps the console commands in a map sorted by place, so that walking it gives the order in which
 * a text is offered. The static helpers cut a command's argument out of the text and read it as a
 * number.
 */
#include "framework/ConsoleCommands.h"

#include <stdexcept>

namespace framework {

void ConsoleCommands::add(ConsolePlace place, std::string_view keyword, Catch catchCmd) {
    // On a taken place try_emplace leaves the first entry as it was and returns it, so the message
    // can name both keywords.
    const auto [it, added] = _commands.try_emplace(place, Entry{std::string(keyword), std::move(catchCmd)});
    if (!added) {
        throw std::logic_error("the console command '" + std::string(keyword) + "' is at the place of '" +
                               it->second.keyword + "'");
    }
}

bool ConsoleCommands::catchCmd(std::string_view text) const {
    // A copy: a command may start what changes the list (a restart).
    const auto commands = _commands;
    for (const auto& [place, entry] : commands) {
        if (entry.catchCmd(text)) return true;
    }
    return false;
}

std::vector<std::pair<ConsolePlace, std::string>> ConsoleCommands::order() const {
    std::vector<std::pair<ConsolePlace, std::string>> out;
    for (const auto& [place, entry] : _commands)
        out.emplace_back(place, entry.keyword);
    return out;
}

std::optional<std::string> ConsoleCommands::argumentAfter(std::string_view text, std::string_view keyword) {
    const auto at = text.find(keyword);
    if (at == std::string_view::npos) return std::nullopt;
    // The separator is skipped unread: keyword "ab" in "xab 12" gives from 4 and "12". A text that
    // ends at the keyword or the separator gives an empty argument.
    const auto from = at + keyword.size() + 1;
    return from >= text.size() ? std::string() : std::string(text.substr(from));
}

std::optional<int> ConsoleCommands::wholeNumber(const std::string& text) {
    // Nine digits reach at most 999999999, which a 32-bit int holds.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace framework
