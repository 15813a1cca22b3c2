#pragma once
// The developer console's battle tests: "战斗测试" with "剧情" (the opening story battle), "观战" (upload the
// battle's record and ask for one to replay), "退出" (end the running battle), "h" (ten resets of the arena's
// opponents) or a test number (a local battle of the battle test file). The battle's registration declares it.

#include <map>
#include <string_view>

#include "base/Owner.h"
#include "base/Random.h"
#include "base/Run.h"
#include "model/battle/CombatDataStorage.h"

namespace screens {

class BattleTestCmd : public base::Singleton<BattleTestCmd>, public base::Owner {
public:
    static constexpr std::string_view kKeyword = "战斗测试";
    // True when the text holds the keyword: it is then claimed, whatever follows it.
    bool catchCmd(std::string_view text);
    // Reads the battle test file once.
    void parseTestData();
    // The prepared battle of a test id, once the file is read; nothing for an id without a row.
    [[nodiscard]] static const model::CombatInitData* testData(int id);

private:
    friend base::Singleton<BattleTestCmd>;
    BattleTestCmd() = default;

    void askForRecord();
    void nextArenaReset();

    std::map<int, model::CombatInitData> _testDataDict;
    bool _isParseData = false;
    int _arenaResetsSent = 0;
    // Picks between the two ways of sending the arena resets.
    base::Random _random;
};

}  // namespace screens
