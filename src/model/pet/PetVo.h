#pragma once
// The team sprite's records: the constants of its windows, its event names, the player's sprite and one row each
// of the level and star tables.

#include <string>

#include "framework/EventKey.h"
#include "model/item/BagKeys.h"

namespace model {

namespace PetCfg {
inline constexpr int Levup = 1;    // the progress of a level, in the events' param
inline constexpr int Upgrade = 2;  // the progress of a star grade
inline constexpr const char* LevupTips = "Automatically use all Raz Upgrade Items in the Inventory?";
inline constexpr const char* UpgradeTips = "Automatically use all Raz evolve Items in the Inventory?";
}  // namespace PetCfg

namespace PetLevupType {
inline constexpr int Normal = 0;
inline constexpr int Auto = 1;
}  // namespace PetLevupType

namespace PetUpgradeType {
inline constexpr int Normal = 0;
inline constexpr int Auto = 1;
inline constexpr int Confirm = 2;
}  // namespace PetUpgradeType

// The progress that a feeding or an evolution moved: the experience (or luck) and level (or star) before it.
struct PetProgressParam {
    int oldValue = 0;
    int oldLimit = 0;
    int type = 0;     // PetCfg::Levup or PetCfg::Upgrade
    int cirType = 0;  // stars only: the step's crit
};

struct PetStepEvent {
    int type = 0;  // the feeding or evolution kind that the reply echoes
    PetProgressParam param;
};

struct PetVo {
    int lev = 0;
    int star = 0;
    int curLevSche = 0;   // experience towards the next level
    int curStarSche = 0;  // luck towards the next star
    int isActivate = 0;
    std::string name = "Raz";
    int isAutoLevup = 0;
    int isAutoUpgrade = 0;
};

struct PetLevupCostVo {
    int lev = 0;
    int expMax = 0;
    int base_id = 0;
    int step_num = 0;
    int coin = 0;
    int act = 0;
    int def = 0;
    int hp = 0;
};

struct PetUpgradeCostVo {
    int star = 0;
    int base_id = 0;
    int step_num = 0;
    int coin = 0;
    int act = 0;
    int def = 0;
    int hp = 0;
    int lucky = 0;
    int growup = 0;
    int action_id = 0;
    int pet_img = 0;
    int color = 0;
};

// Declared with the records; team skills use TeamSkillVO.
struct PetSkillVo {
    int id = 0;
    std::string name;
    std::string desc;
    std::string short_desc;
    int lev = 0;
    int petLev = 0;
};

}  // namespace model

namespace PetEvent {
inline constexpr framework::Event<> Activate_Success{"pet_Activate_Success"};
inline constexpr framework::Event<> Update_PetScene{"pet_Update_PetScene"};
inline constexpr framework::Event<model::PetStepEvent> Update_Pet_Lev{"pet_update_lev"};
inline constexpr framework::Event<> Update_Pet_Lev_Btn{"pet_update_lev_btn"};
inline constexpr framework::Event<model::PetStepEvent> Update_Pet_Star{"pet_update_star"};
inline constexpr framework::Event<> Update_Pet_Star_Btn{"pet_update_star_btn"};
inline constexpr framework::Event<> Upgrade_Success{"pet_Upgrade_Success"};
inline constexpr framework::Event<> Show_Levup_Anim{"pet_Show_Levup_Anim"};
inline constexpr framework::Event<> Show_Upgrade_Anim{"pet_Show_Upgrade_Anim"};
}  // namespace PetEvent
