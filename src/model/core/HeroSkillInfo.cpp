/*
 * Fills a skill slot with plain numbers or with masked texts, and reads whichever form is present,
 * the masked one first.
 */
#include "model/core/HeroSkillInfo.h"

#include "model/core/BattleMask.h"

namespace model {
namespace {

int unmasked(const std::string& masked) {
    return static_cast<int>(BattleMask::getInstance().unmaskValue(masked));
}

}  // namespace

void HeroSkillInfo::setData(int id, int level) {
    skill_id = id;
    skill_lev = level;
    is_open = level > 0;
}

// The plain skill_id and skill_lev keep their earlier values; the getters pass over them once the
// masked texts are set.
void HeroSkillInfo::setEncryptData(std::string maskedId, std::string maskedLevel) {
    masked_id = std::move(maskedId);
    masked_lev = std::move(maskedLevel);
    is_open = unmasked(*masked_lev) > 0;
}

int HeroSkillInfo::getSkillId() const {
    return masked_id ? unmasked(*masked_id) : skill_id;
}

int HeroSkillInfo::getSkillLevel() const {
    return masked_lev ? unmasked(*masked_lev) : skill_lev;
}

}  // namespace model
