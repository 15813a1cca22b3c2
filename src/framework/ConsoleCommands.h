#pragma once
// The local commands of the developer console, each declared by its feature's registration at its place: a
// keyword, one separator byte and an argument, anywhere in the typed text. The console offers a text to the
// commands in the order of their places, and the first whose keyword the text holds claims it, whatever follows
// the keyword; a text that none claims goes to the game server.
//
//   framework::ConsoleCommands::getInstance().add(framework::ConsolePlace::guideTest, GuideTestCmd::kKeyword,
//                                                 {&command, &GuideTestCmd::catchCmd});

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"

namespace framework {

// The console's commands in the order in which a text is offered to them.
enum class ConsolePlace {
    battleTest,
    guideTest,
    resContendTest,
};

class ConsoleCommands : public base::Singleton<ConsoleCommands> {
public:
    // Answers whether the command claims the text.
    using Catch = base::Callback<bool(std::string_view)>;

    // A place holds one command: a second at a taken place throws.
    void add(ConsolePlace place, std::string_view keyword, Catch catchCmd);
    // Offers the text to each command in the order of their places; true when one claims it.
    bool catchCmd(std::string_view text) const;
    // The declared commands' keywords in the order of their places.
    [[nodiscard]] std::vector<std::pair<ConsolePlace, std::string>> order() const;

    // What follows the keyword and the one byte after it; nothing when the text lacks the keyword.
    [[nodiscard]] static std::optional<std::string> argumentAfter(std::string_view text, std::string_view keyword);
    // An argument of digits alone, as a number; nothing for any other text.
    [[nodiscard]] static std::optional<int> wholeNumber(const std::string& text);

private:
    friend base::Singleton<ConsoleCommands>;
    ConsoleCommands() = default;

    struct Entry {
        std::string keyword;
        Catch catchCmd;
    };
    std::map<ConsolePlace, Entry> _commands;
};

}  // namespace framework
