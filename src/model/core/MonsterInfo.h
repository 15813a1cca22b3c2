#pragma once
// One monster of the game's own creatures: its look, level, kind, skills by stone colour, passive slots, attack
// movements and death sound, as "ziv_monster_data.dat" gives them. The battle builds a monster fighter from it;
// icons, tooltips and guild views show its name, picture and description.

#include <array>
#include <string>

#include "framework/HelperEnums.h"
#include "model/core/AttrHelper.h"

namespace model {

// One passive slot of a monster (or a guard): open exactly when its level is above 0. Passives use a slot only
// when it is open and names a skill.
class MonsterSkillInfo {
public:
    void setData(int skillId, int level) {
        skill_id = skillId;
        skill_lev = level;
        is_open = level > 0;
    }
    [[nodiscard]] int getSkillId() const { return skill_id; }
    [[nodiscard]] int getSkillLevel() const { return skill_lev; }
    [[nodiscard]] bool isOpen() const { return is_open; }

    int skill_id = 0;
    int skill_lev = 0;
    bool is_open = false;
};

// A monster's base attributes by attribute flag.
class MonsterAttr {
public:
    void setData(int flag, double value) { attrs[flag] = value; }
    AttrMap attrs;
};

class MonsterInfo {
public:
    void setBaseData(int baseId, int level, int animatResId, int iconResId, int imgResId, std::string monsterName,
                     int type, int position, int monsterRace, int atkType);
    // The active skills by colour (RED, BLUE, PURPLE) and the three passives, each an open slot at level 1.
    void setDefaultSkill(int act1, int act2, int act3, int pas1, int pas2, int pas3);
    void setAtkAction(int first, int second, int third);

    [[nodiscard]] int getCurLevel() const { return lev; }
    [[nodiscard]] const std::array<MonsterSkillInfo, 3>& getPasSkillDataList() const { return pasSkillSlots; }
    [[nodiscard]] int getModelId() const { return animat_res_id; }
    void setModelId(int id) { animat_res_id = id; }

    int base_id = 0;
    int lev = 0;
    int animat_res_id = 0;  // the body model
    int icon_res_id = 0;    // "monster_<n>.png"
    int img_res_id = 0;
    std::string name = "Monster name";
    // A monsterType of the helpers: a BOSS is drawn larger, a GUILD_BOSS reports the hit points it has left.
    int monsterType = static_cast<int>(framework::Helper::monsterType::MOBS);
    int pos = 0;  // always 0: fighter records share one shape
    int race = 0;
    int atk_type = 0;  // near_atk 1 or far_atk 2: which plain attack it makes when it cannot use a skill
    std::array<int, 3> default_skills{};
    std::array<int, 3> pas_skills{};
    std::array<MonsterSkillInfo, 3> pasSkillSlots{};
    std::array<int, 3> atk_actions{};  // the attack movement of each colour
    int dead_audio_id = 0;
    int despot_effect = 0;  // played when it is placed on the field; 0: none
    std::string desc;
};

}  // namespace model
