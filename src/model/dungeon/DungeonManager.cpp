#include "model/dungeon/DungeonManager.h"

#include "framework/FileUtils.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace model {

void DungeonManager::parseDungeonData() {
    if (_parsed) return;
    _parsed = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_dungeon_data>();
    for (const auto& row : table.base_data_rows())
        _stages[{row.id(), row.diff()}] = DungeonData{._id = row.id(),
                                                          ._diff = row.diff(),
                                                          ._name = row.name(),
                                                          ._physicalCost = row.physical_cost(),
                                                          ._physicalCostFail = row.physical_cost_fail(),
                                                          ._type = row.dun_type()};
}

const DungeonData* DungeonManager::getDungeonData(int stageId, int diff) const {
    const auto found = _stages.find({stageId, diff});
    return found == _stages.end() ? nullptr : &found->second;
}

const DungeonData* DungeonManager::getScheduleDungeonData(int stageId, int diff) const {
    const auto found = _schedules.find({stageId, diff});
    return found == _schedules.end() ? nullptr : &found->second;
}

}  // namespace model
