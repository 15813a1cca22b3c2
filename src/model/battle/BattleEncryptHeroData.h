#pragma once
// What a battle knows of the player's heroes when the server starts it: for each hero its look, level and skills,
// copied from the player's own hero record, and its attributes as the start reply gives them, held masked.

#include <map>
#include <vector>

#include "model/core/BattleEncryptAttrData.h"
#include "model/core/HeroSkillInfo.h"

namespace model {

class BattleEncryptHeroData {
public:
    BattleEncryptHeroData() { _attrs.setIsEncrypt(true); }

    [[nodiscard]] BattleEncryptAttrData& getEncryptAttrData() { return _attrs; }
    [[nodiscard]] const BattleEncryptAttrData& getEncryptAttrData() const { return _attrs; }
    [[nodiscard]] int getCurLevel() const { return cur_lev; }
    [[nodiscard]] int getModelId() const { return modelId; }

    int id = 0;  // the hero's id in the start reply, its base id
    int base_id = 0;
    int animat_res_id = 0;
    int icon_res_id = 0;
    int img_res_id = 0;
    int pos = 0;  // the battle position, once the battle places it
    int race = 0;
    int atk_type = 0;
    int cur_lev = 1;
    // The hero's three active and three passive skill records, copied from the player's hero record (slot n at
    // index n - 1), so that the battle reads the levels it started with.
    std::vector<HeroSkillInfo> default_skills;
    std::vector<HeroSkillInfo> pas_skills;
    int modelId = 0;
    // Written by the battle as it builds the fighters.
    double currentHp = 0;
    int fighterId = 0;
    int teamIndex = 0;

private:
    BattleEncryptAttrData _attrs;
};

// The player's side as the start reply gives it: hero id -> hero.
struct BattleEncryptRoleData {
    std::map<int, BattleEncryptHeroData> heroDict;
};

}  // namespace model
