/*
 * Copies one monster's values into its record through three setters that write separate fields, so
 * their order does not matter.
 */
#include "model/core/MonsterInfo.h"

#include <utility>

namespace model {

namespace {
constexpr int kMonsterSkillLevel = 1;  // monsters know every skill at level 1
}

void MonsterInfo::setBaseData(int baseId, int level, int animatResId, int iconResId, int imgResId,
                              std::string monsterName, int type, int position, int monsterRace, int atkType) {
    base_id = baseId;
    lev = level;
    animat_res_id = animatResId;
    icon_res_id = iconResId;
    img_res_id = imgResId;
    name = std::move(monsterName);
    monsterType = type;
    pos = position;
    race = monsterRace;
    atk_type = atkType;
}

// Each passive id is kept twice, plain in pas_skills and in a slot. A slot given id 0 is open as
// well, so a reader must check the id besides isOpen.
void MonsterInfo::setDefaultSkill(int act1, int act2, int act3, int pas1, int pas2, int pas3) {
    default_skills = {act1, act2, act3};
    pas_skills = {pas1, pas2, pas3};
    for (std::size_t slot = 0; slot < pas_skills.size(); ++slot) {
        pasSkillSlots[slot].setData(pas_skills[slot], kMonsterSkillLevel);
    }
}

void MonsterInfo::setAtkAction(int first, int second, int third) {
    atk_actions = {first, second, third};
}

}  // namespace model
