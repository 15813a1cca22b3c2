#pragma once
// A resource dungeon's configuration, a row of the dungeon table that the resource dungeons read too.

#include <map>
#include <string>

namespace model {

// A resource dungeon's configuration.
struct ResDungeonBaseData {
    int baseId = 0;
    std::string monsterName;
    int monsterLevel = 0;
    std::map<int, int> monsterList;  // guard position from 1 -> monster id
    int produceType = 0;
    int produceHour = 0;
    int firstRewardType = 0;
    int firstRewardQty = 0;
    int fixRewardType = 0;
    int fixRewardQty = 0;
};

}  // namespace model
