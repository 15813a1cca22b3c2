#pragma once
// The enemy camp's choice of stone colour, round by round. Each wave names a list of AI rows; every round the AI
// takes the first row whose condition holds and whose chance succeeds, or simply the next row in turn, and the
// row's behaviour names the colour. The 34 conditions (a side's hit points taken together or one by one, the
// round, a side's buffs as a whole or one by one, by each comparison) are a table of small tests.
//
//   auto& ai = battle::AIManager::getInstance();
//   ai.setAIList(wave.getAIDataWithLevel(teamLevel));   // at every wave's start
//   const battle::AIData& row = ai.generateEnemyAI(random);

#include <map>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "base/Run.h"
#include "battle/rules/AIData.h"
#include "model/battle/CombatInitData.h"

namespace battle {

class RoundData;

class AIManager : public base::Singleton<AIManager> {
public:
    static constexpr int DEFAULT_AI = 10000;

    // Reads "ziv_ai_data.dat" once a run.
    void parseAIData();
    // Rows by id, as a test or the reader sets them.
    void setRows(std::map<int, AIData> rows);
    // The round state whose buffs the buff conditions read.
    void initBattleData(const RoundData* roundData) { _roundData = roundData; }
    // A wave's list: ids without a row are dropped; use counts start at 0 and the turn at the first row.
    void setAIList(const model::CombatAIList& list);
    // This round's row.
    [[nodiscard]] const AIData& generateEnemyAI(base::Random& random);
    [[nodiscard]] const AIData* getAIData(int id) const;
    // Whether the row's condition holds now.
    [[nodiscard]] bool testCondition(const AIData& row) const;

private:
    friend base::Singleton<AIManager>;
    AIManager() = default;

    struct Entry {
        AIData row;
        int uses = 0;
    };
    std::map<int, AIData> _rows;
    bool _parsed = false;
    std::vector<Entry> _list;
    int _triggerType = 0;
    std::size_t _turn = 1;
    const RoundData* _roundData = nullptr;
    AIData _fallback;
};

}  // namespace battle
