#pragma once
// The tower's records: the climb (one, made by each state reply), a floor of one difficulty (configuration and
// the climb's state on it), a floor chest, and the tower shop's balance.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// The state of the climb; absent until the first successful state reply.
struct TowerSceneVo {
    int leftReset = 0;           // resets left today
    int historyDungeonType = 0;  // highest difficulty unlocked, 1 to 3
    int nowTier = 0;             // the climb's current floor
    int nowDungeonType = 0;      // the climb's difficulty, 1 to 3
};

// A player who cleared a floor; an empty name means nobody yet.
struct TowerPassVo {
    std::string name;
    std::int64_t fc = 0;
};

// One floor of one difficulty.
struct TowerTierVo {
    int id = 0;                 // floor number within its difficulty
    std::int64_t lastTime = 0;  // server time at which its cooldown began; 0 = none
    int dungeonId = 0;          // the floor's battle definition
    int dungeonType = 0;        // its difficulty
    int dungeonStarNum = 0;
    int rewardCoin = 0;
    int rewardBlood = 0;
    int rewardExp = 0;
    int hasBox = 0;  // its chest's id; 0 = none
    std::vector<std::string> dropTbl;
    std::vector<std::string> monsterTbl;
    int lossPhysical = 0;
    std::string introduction;
    std::optional<TowerPassVo> firstPass;
    std::optional<TowerPassVo> lowestPass;
    int isGet = 0;   // 1: its chest was claimed in this climb
    int isPass = 0;  // 1: won in this climb
};

// One floor chest.
struct TowerBoxVo {
    int id = 0;
    std::vector<std::string> rewards;
    int exp = 0;
    int coin = 0;
    int diamon = 0;
    int baseId = 0;  // the item received at the last claim
    int num = 0;     // its quantity (the configured count before a claim)
    int integral = 0;
};

// The tower shop's balance; nothing reads it.
struct TowerShopVo {
    int blood = 0;
};

}  // namespace model
