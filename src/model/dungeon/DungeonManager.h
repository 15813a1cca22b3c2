#pragma once
// The campaign's model. For now: the stage table, read once per run, with each stage's name, and the player's
// stage records, of which there are none until the campaign's progress is kept.

#include <map>
#include <string>
#include <utility>

#include "base/Run.h"

namespace model {

// The kind of a stage.
namespace DungeonEnumType {
inline constexpr int Normal = 0;
inline constexpr int Treasure = 1;
inline constexpr int Resource = 2;
}  // namespace DungeonEnumType

// A stage at one difficulty, as the campaign knows it.
struct DungeonData {
    int _id = 0;
    int _diff = 0;
    std::string _name;
    int _physicalCost = 0;      // energy charged after a won battle
    int _physicalCostFail = 0;  // and after a lost one
    int _type = DungeonEnumType::Normal;
    int _score = 0;  // stars won; 0 until the stage is passed
};

class DungeonManager : public base::Singleton<DungeonManager> {
public:
    // Reads "ziv_dungeon_data.dat" once per run.
    void parseDungeonData();
    // The stage's table record, or nothing.
    [[nodiscard]] const DungeonData* getDungeonData(int stageId, int diff) const;
    // The player's record of a stage that is open or fought, or nothing.
    [[nodiscard]] const DungeonData* getScheduleDungeonData(int stageId, int diff) const;
    // The player's records of every stage, by stage id and difficulty.
    [[nodiscard]] const std::map<std::pair<int, int>, DungeonData>& getDungeonDataDic() const { return _schedules; }

private:
    friend base::Singleton<DungeonManager>;
    DungeonManager() = default;

    bool _parsed = false;
    std::map<std::pair<int, int>, DungeonData> _stages;
    std::map<std::pair<int, int>, DungeonData> _schedules;
};

}  // namespace model
