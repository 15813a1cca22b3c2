#pragma once
// A guard demon of the resource dungeons, as a battle fights it: its look, race, attack type, active skills by
// stone colour, passive slots (each at level 1), attack movements, stars and place, and the attribute holder that
// the battle fills. Every guard that fights is a copy of its type's template, so a battle never changes the
// template.

#include <string>
#include <vector>

#include "model/battle/BattleEncryptAttrData.h"
#include "model/battle/MonsterInfo.h"
#include "model/item/AttrHelper.h"

namespace model {

// One passive slot of a guard: the same slot as a monster's, open exactly when its level is above 0.
using GuardSkillInfo = MonsterSkillInfo;

class ResGuardData {
public:
    // The three active skills (RED, BLUE, PURPLE) and the three passives, each passive a slot at level 1.
    void setDefaultSkill(int act1, int act2, int act3, int pas1, int pas2, int pas3) {
        default_skills = {act1, act2, act3};
        pas_skills = {pas1, pas2, pas3};
        _pasSkillDataList.clear();
        for (const int id : pas_skills) {
            _pasSkillDataList.emplace_back().setData(id, 1);
        }
    }
    void setAtkAction(int first, int second, int third) { atk_actions = {first, second, third}; }

    [[nodiscard]] int getCurLevel() const { return level; }
    [[nodiscard]] const std::vector<GuardSkillInfo>& getPasSkillDataList() const { return _pasSkillDataList; }
    [[nodiscard]] BattleEncryptAttrData& getEncryptAttrData() { return _attrs; }
    [[nodiscard]] const BattleEncryptAttrData& getEncryptAttrData() const { return _attrs; }
    [[nodiscard]] int getModelId() const { return modelId; }
    void setModelId(int id) { modelId = id; }

    int id = 0;        // the server's id of an owned or placed guard
    int baseId = 0;    // the guard's type, also its avatar id in battle
    int modelId = 0;   // its body
    int avatarId = 0;  // its icon: "monster_<n>.png"
    std::string name;
    std::string desc;
    int pos = 0;  // the battle position of a fighting copy
    int race = 0;
    int atk_type = 0;  // near or far: its plain attack when skills are barred
    int stars = 0;
    int exp = 0;  // cards gathered towards the next star
    int level = 1;
    std::vector<int> default_skills;
    std::vector<int> pas_skills;
    std::vector<int> atk_actions;
    int dead_audio_id = 0;
    AttrMap attrData;  // a template's base attributes by flag

private:
    std::vector<GuardSkillInfo> _pasSkillDataList;
    BattleEncryptAttrData _attrs;
};

}  // namespace model
