#pragma once
// A battle definition as the battle reads it: its kind, how a victory is settled, its round limit and its waves,
// each with a background, monsters by battle position, how both camps enter and the enemy AI lists (which players
// of a higher team level may meet in another form). Definitions are plain values: a battle takes a copy and adds
// to it without touching the stored one.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/BattleEnums.h"

namespace model {

// The enemy AI rows of a wave and how they are taken (a triggerType of AIConfigType).
struct CombatAIList {
    int triggerType = AIConfigType::triggerType::CONDITION;
    std::vector<int> ids;
    friend bool operator==(const CombatAIList&, const CombatAIList&) = default;
};

struct CombatWaveData {
    int sceneId = 0;
    std::string sceneFileName;  // "ui/scene/<file>.jpg"; empty when the scene id has no row
    int roleJoinType = 0;       // a BattleJoinType
    int monsterJoinType = 0;
    int monsterPlotJoinType = 0;     // the enemies' entry after an opening story; 0: as monsterJoinType
    std::map<int, int> monsterDict;  // battle position -> monster base id
    int aiTriggerType = AIConfigType::triggerType::CONDITION;
    std::vector<int> aiList;
    std::map<int, CombatAIList> aiGroups;  // team level -> the list that replaces the wave's own from that level

    // Puts the monster at the position; a later monster at the same position replaces the earlier.
    void addMonster(int baseId, int position) { monsterDict[position] = baseId; }
    void addAI(int id) { aiList.push_back(id); }
    // The group of a team level: its trigger mode and the AI ids of a text joined by ","; pieces that are no
    // number add nothing. A second group of the same level replaces the first.
    void addAIList(int teamLevel, int triggerType, std::string_view idText);
    // The list for a player of that team level: the group of the highest level above 0 and at most the player's,
    // else the wave's own.
    [[nodiscard]] CombatAIList getAIDataWithLevel(int teamLevel) const;
};

struct CombatInitData {
    int id = 0;
    int subId = 0;       // for a campaign stage, its difficulty
    int battleType = 0;  // a battle kind of BattleType
    int sceneType = 0;   // a BattleSceneType
    int settlementType = BattleSettlementType::NORMAL;
    int maxRound = 0;  // round limit of each wave; 0: none
    int maxHandleTime = 0;
    std::vector<CombatWaveData> waveList;
    int totalWave = 0;

    void addWaveData(CombatWaveData wave) {
        waveList.push_back(std::move(wave));
        ++totalWave;
    }
    // Wave n, counted from 1, or nothing.
    [[nodiscard]] const CombatWaveData* getWaveDataWithIndex(int n) const {
        return n >= 1 && n <= static_cast<int>(waveList.size()) ? &waveList[static_cast<std::size_t>(n - 1)] : nullptr;
    }
};

// A battle background.
struct CombatSceneData {
    int id = 0;
    std::string fileName;
};

// A suggestion of the defeat window: offered from a team level on, with its function's icon and the window it
// opens.
struct CombatFailFuncData {
    int level = 0;
    int iconId = 0;
    int windowId = 0;
    friend bool operator==(const CombatFailFuncData&, const CombatFailFuncData&) = default;
};

}  // namespace model
