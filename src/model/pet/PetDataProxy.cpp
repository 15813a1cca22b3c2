/*
 * Keeps the player's sprite next to its level, star and action tables and answers questions by
 * joining them: the record's level and star are the keys into the rows, and a star's row leads on
 * to its model. Lookups yield null for a key without a row, and the callers here turn that into
 * zeros or nothing. Team-skill questions go to the registered callbacks.
 */
#include "model/pet/PetDataProxy.h"

#include "common/hero/HeroAttrRules.h"
#include "framework/effect/EffectManager.h"
#include "protocol/common_2.pb.h"

namespace model {

const PetLevupCostVo* PetDataProxy::getLevupCostVoById(int lev) const {
    const auto found = _levup.find(lev);
    return found == _levup.end() ? nullptr : &found->second;
}

const PetUpgradeCostVo* PetDataProxy::getUpgradeCostVoById(int star) const {
    const auto found = _upgrade.find(star);
    return found == _upgrade.end() ? nullptr : &found->second;
}

const std::vector<PetActStep>* PetDataProxy::getPetActionList(int actionId) const {
    const auto found = _actLists.find(actionId);
    return found == _actLists.end() ? nullptr : &found->second;
}

void PetDataProxy::makeRefreshPet(const pb::team_sprite_info& sprite) {
    // Resetting the whole record also clears the progress and a chosen name, and leaves level and
    // star at 0 until an activation or a later snapshot fills them.
    if (sprite.is_active() == 0) {
        _pet = PetVo{};
        return;
    }
    _pet.lev = sprite.lev();
    _pet.star = sprite.star();
    _pet.curLevSche = sprite.exp();
    _pet.curStarSche = sprite.lucky();
    _pet.isAutoLevup = sprite.auto_feed();
    _pet.isAutoUpgrade = sprite.auto_upgrade();
    _pet.isActivate = sprite.is_active();
    _pet.name = sprite.sprite_name().empty() ? "Raz" : sprite.sprite_name();
}

void PetDataProxy::initPet() {
    // Fields not listed take PetVo's defaults, so both kinds of progress and both automatic flags
    // start at 0.
    _pet = PetVo{.lev = 1, .star = 1, .isActivate = 1};
}

PetDataProxy::AttrAddition PetDataProxy::getAttrAddition(int star, int lev) const {
    const auto* level = getLevupCostVoById(lev);
    const auto* grade = getUpgradeCostVoById(star);
    // Both rows are needed: a level row without a star row, or the reverse, gives 0 for all three
    // attributes.
    if (!level || !grade) return {};
    const auto bonus = common::hero::spriteBonus({level->hp, level->act, level->def},
                                                 {grade->hp, grade->act, grade->def}, grade->growup);
    return {bonus.hp, bonus.act, bonus.def};
}

std::optional<PetRes> PetDataProxy::getCurPetRes() const {
    const auto* grade = getUpgradeCostVoById(_pet.star);
    if (!grade) return std::nullopt;
    // The star reaches its figure in two steps: its row gives action_id, and that id finds the
    // effect data holding file and name.
    const auto* data = framework::EffectManager::getInstance().getActionData(grade->action_id);
    if (!data) return std::nullopt;
    return PetRes{data->_fileFullPathName, data->_fileName};
}

std::optional<std::string> PetDataProxy::getCurActivateSkillName() const {
    return _teamSkillSteps.activateSkillName(_pet.lev);
}

std::vector<int> PetDataProxy::getCurUpgradeSkillId() const {
    return _teamSkillSteps.upgradeSkillIds(_pet.lev);
}

int PetDataProxy::getSkillFcAddition() const {
    return _teamSkillSteps.skillFcAddition();
}

}  // namespace model
