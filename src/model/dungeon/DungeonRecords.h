#pragma once
// The campaign's enums, display names and rule texts, and its records: chapters, stages at their difficulties,
// furthest progress, sweep results, resource dungeon configuration, chapter chest rewards and paid-draw prices.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/ResDungeonBaseData.h"

namespace model {

// The difficulty of a stage.
namespace DungeonDiffType {
inline constexpr int NORMAL = 1;
inline constexpr int HARD = 2;
inline constexpr int NIGHTMARE = 3;
}  // namespace DungeonDiffType

// The names that the player sees for the difficulties, by DungeonDiffType.
inline constexpr std::array<std::string_view, 4> DungeonType = {"", "Normal", "Nightmare", "Hell"};

// The kind of a stage.
namespace DungeonEnumType {
inline constexpr int Normal = 0;
inline constexpr int Treasure = 1;
inline constexpr int Resource = 2;
}  // namespace DungeonEnumType

namespace DungeonEnum {
// What a treasure stage yields.
namespace treasureType {
inline constexpr int GOLD = 1;
inline constexpr int ITEM = 2;
inline constexpr int DIAMOND = 3;
}  // namespace treasureType
}  // namespace DungeonEnum

// Whether a stage at a difficulty may be fought.
namespace DungeonItemStatus {
inline constexpr int Forbid = 0;
inline constexpr int HasFight = 1;
inline constexpr int Open = 2;
}  // namespace DungeonItemStatus

// The two chapter chests of a difficulty: three stars on every ordinary stage, or stars on each of them.
namespace DungeonBoxType {
inline constexpr int Perfect = 1;
inline constexpr int Unperfect = 2;
}  // namespace DungeonBoxType

namespace DungeonBoxStatus {
inline constexpr int Forbid = 0;
inline constexpr int Ok = 1;
inline constexpr int HasGet = 2;
}  // namespace DungeonBoxStatus

// The rules texts of the shared rules panel.
namespace DungeonCfg {
inline constexpr std::string_view DescContent =
    "1. Treasure dungeons give gold and other prizes. \n\n"
    "2. A treasure dungeon can be fought once a day, the same at every difficulty. \n\n"
    "3. The better the run, the higher its star rating. \n\n"
    "4. Watch the enemies and plan the fight to earn the best rating and more prizes. \n\n";
inline constexpr std::string_view ResDungeonDesc =
    "1. Resource dungeons yield gold, diamonds or EXP potions.\n\n"
    "2. A newly opened resource dungeon is taken by defeating its guard demon.\n\n"
    "3. The holder arranges demon cards to defend it.\n\n"
    "4. The longer it is held, the more each output brings.\n\n"
    "5. Other players may challenge the guard demons and, by defeating them, \nplunder part of the resources and "
    "take the dungeon.\n\n"
    "6. The dungeon rises one level each time it is completed, \nwhich strengthens its guards and raises its "
    "output.\n\n"
    "7. After a successful plunder the dungeon is protected from attack \nfor a period.\n\n"
    "8. Demon cards come from the daily Nightmare stages.";
}  // namespace DungeonCfg

// What a treasure stage yields; no kind for the other stages.
struct DungeonTreasureVO {
    std::optional<int> treasureType;
};

// One attempt-purchase price: the purchases already made today and their diamonds.
struct DungeonBuyPrice {
    int buy_num = 0;
    int cost = 0;
};

inline constexpr int kUnlimitedTimes = 99999999;

// A stage at one difficulty.
struct DungeonVO {
    int _id = 0;
    int _diff = 0;
    std::string _name;
    std::string _desc;
    int _chapterId = 0;
    int _physicalCost = 0;      // energy charged after a won battle
    int _physicalCostFail = 0;  // and after a lost one
    int _maxTimes = kUnlimitedTimes;
    int _remainTimes = kUnlimitedTimes;
    int _type = DungeonEnumType::Normal;
    std::string _icon_name;
    std::vector<int> _rewardList;
    std::vector<int> _monsterList;
    DungeonTreasureVO treasureData;
    std::optional<std::map<int, DungeonBuyPrice>> _buyBattleTbl;
    // Progress, kept by the campaign's progress.
    int _score = 0;  // stars won; 0 until the stage is passed
    int _hasBeenPassTime = 0;
    int _hasBeenBuyNum = 0;
    int status = DungeonItemStatus::Forbid;

    [[nodiscard]] int getType() const { return _type; }
};
using DungeonData = DungeonVO;

// A stage can be fought when it is open or was listed as fought.
inline bool isReachable(const DungeonVO& stage) {
    return stage.status == DungeonItemStatus::Open || stage.status == DungeonItemStatus::HasFight;
}

// One chapter: its stages of each difficulty in file order.
class DungeonChapterVO {
public:
    static DungeonChapterVO create(int id, std::string name, int teamLev);
    void pushDungeon(const DungeonVO* stage);
    [[nodiscard]] int getNumDungeon() const { return _numDungeon; }
    [[nodiscard]] int getNumDungeonWithTreasure() const { return _numDungeonTreasure; }
    [[nodiscard]] int getNormalNumDungeon(int diff) const;
    // The last stage of the difficulty, or nothing.
    [[nodiscard]] const DungeonVO* getLastDungeonDataByDiff(int diff) const;
    [[nodiscard]] const std::vector<const DungeonVO*>& getDungeonList(int diff) const;

    int _id = 0;
    std::string _name;
    int _teamLev = 99;
    std::array<std::vector<const DungeonVO*>, 4> _diffDungeonDataList;  // by difficulty 1 to 3; the manager's records
    int _numDungeon = 0;
    int _numDungeonTreasure = 0;
};

// The furthest progress in one difficulty.
struct DungeonScheduleVO {
    int _chapterId = 0;
    int _dungeonId = 0;
};

// One swept battle, and a whole sweep.
struct DungeonRaidsRewardVO {
    int index = 0;
    int exp = 0;
    int coin = 0;
    std::vector<std::pair<int, int>> itemTbl;  // base id, count
};
struct DungeonRaidsVO {
    std::vector<DungeonRaidsRewardVO> rewardTbl;
    int dungeonId = 0;
    int diff = 0;
};

struct DungeonChapterReward {
    int chapter = 0;
    int difficulty = 0;
    int type = 0;  // DungeonBoxType
    int coin = 0;
    int diamond = 0;
    std::string goods;  // "base id,count", or empty
};

// Declared for the paid-draw prices, which live in DungeonPayCardPrice rows instead; nothing makes one.
struct DungeonDropVO {
    int id = 0;
    int currency = 0;
    int price = 0;
};
// An empty record that nothing makes.
struct DungeonVo {};

struct DungeonPayCardPrice {
    int id = 0;
    int diff = 0;
    int currency = 0;  // 1 gold, 2 diamonds
    int price = 0;     // one swept battle
};

// Whether a stage can be fought now, and its attempts left today.
// The counts are absent when the question named no stage.
struct DungeonOpenInfo {
    bool isOpen = false;
    bool is_unlimit = false;
    std::optional<int> remainTimes;
    std::optional<int> maxTimes;
};

// A claimed chapter chest.
struct DungeonClaimedBox {
    int chapter = 0;
    int difficulty = 0;
    int type = 0;  // DungeonBoxType
};

// What a chapter chest holds.
struct DungeonBoxReward {
    int coin = 0;
    int diamond = 0;
    std::string goods;  // "base id,count", or empty
};

// The price of the paid draw of one swept battle.
struct DungeonDropCost {
    int currency = 0;  // MoneyType: 1 gold, 2 diamonds
    int price = 0;
};

}  // namespace model
