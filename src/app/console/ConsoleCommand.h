#pragma once
// The local commands of the developer console: a keyword, one separator byte and an argument, anywhere in the
// typed text. A command claims every text that holds its keyword, whatever follows it.

#include <optional>
#include <string>
#include <string_view>

namespace model {
struct CombatInitData;
}

namespace app::console {

// What follows the keyword and the one byte after it; nothing when the text lacks the keyword.
std::optional<std::string> argumentAfter(std::string_view text, std::string_view keyword);

// The battle tests: "战斗测试" with "剧情", "观战", "退出", "h" or a test number.
class BattleTestCmd {
public:
    static constexpr std::string_view kKeyword = "战斗测试";
    bool catchCmd(std::string_view text);
    // Reads the battle test file once.
    void parseTestData();
    // The prepared battle of a test id, once the file is read; nothing for an id without a row.
    [[nodiscard]] static const model::CombatInitData* testData(int id);
};

// "新手引导" with a guide step number.
class GuideTestCmd {
public:
    static constexpr std::string_view kKeyword = "新手引导";
    bool catchCmd(std::string_view text);
};

// "资源争夺" with a window's word.
class ResContendTestCmd {
public:
    static constexpr std::string_view kKeyword = "资源争夺";
    bool catchCmd(std::string_view text);
};

}  // namespace app::console
