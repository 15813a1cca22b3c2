#pragma once
// A guard demon of the resource dungeons, as a battle fights it and as the player owns it: its look, race, attack
// type, active skills by stone colour, passive slots (each at level 1), attack movements, stars and place, its
// cards towards the next star with that star's cost, its attributes (the template's base ones, the card ones of an
// owned guard, those of a guard placed in a dungeon, its album bonus), and the attribute holder that the battle
// fills. Every guard that is owned, placed or fights is a copy of its type's template, so nothing changes the
// template.

#include <optional>
#include <string>
#include <vector>

#include "model/core/AttrHelper.h"
#include "model/core/BattleEncryptAttrData.h"
#include "model/core/MonsterInfo.h"

namespace model {

// One passive slot of a guard: the same slot as a monster's, open exactly when its level is above 0.
using GuardSkillInfo = MonsterSkillInfo;

// Attributes by flag; values may carry fractions.
class ResGuardAttrData {
public:
    static ResGuardAttrData create() { return {}; }
    void setData(int flag, double value) { _attrs[flag] = value; }
    [[nodiscard]] std::optional<double> getData(int flag) const {
        const auto found = _attrs.find(flag);
        if (found == _attrs.end()) return std::nullopt;
        return found->second;
    }
    // The live map: changing it changes the record.
    [[nodiscard]] AttrMap& getAttrs() { return _attrs; }
    [[nodiscard]] const AttrMap& getAttrs() const { return _attrs; }

private:
    AttrMap _attrs;
};

// One star row: what rising from this star count to the next costs, and this star count's growth ratios.
struct GuardUpgradeCostData {
    int stars = 0;
    int card = 0;
    int gold = 0;
    double growRation1 = 0;
    double growRation2 = 0;
    static GuardUpgradeCostData create() { return {}; }
};

class ResGuardData {
public:
    static ResGuardData create() { return {}; }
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

    int id = 0;        // the server's id of a placed guard
    int baseId = 0;    // the guard's type, also its avatar id in battle
    int modelId = 0;   // its body
    int avatarId = 0;  // its icon: "monster_<n>.png"
    std::string name;
    std::string desc;
    int pos = 0;     // the battle position of a fighting copy
    int rowPos = 0;  // the position badge of its icon; 0 shows none
    int race = 0;
    int atk_type = 0;  // near or far: its plain attack when skills are barred
    int stars = 0;
    int currentExp = 0;  // cards gathered towards the next star
    int totalExp = 0;    // cards that the next star costs
    int totalGold = 0;   // gold that the next star costs
    int level = 1;
    std::vector<int> default_skills;
    std::vector<int> pas_skills;
    std::vector<int> atk_actions;
    int dead_audio_id = 0;
    // A template's base attributes; an owned guard's card attributes.
    AttrMap attrData;
    // The attributes of a guard placed in a dungeon.
    AttrMap battleAttrData;
    // The album bonus of the guard's type.
    AttrMap isAttrData;

private:
    std::vector<GuardSkillInfo> _pasSkillDataList;
    BattleEncryptAttrData _attrs;
};

}  // namespace model
