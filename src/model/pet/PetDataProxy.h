#pragma once
// The team sprite "Raz": the player's sprite record, its level and star tables and action lists, the attribute
// bonus it gives every battle hero, the model it wears, and the team skills that its level lets the team learn.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "model/core/ActList.h"
#include "model/pet/PetVo.h"

namespace pb {
class team_sprite_info;
}

namespace model {

// An armature file and the figure in it.
struct PetRes {
    std::string file;
    std::string name;
};

// One step of a model's show: a movement, and the effects played over and under the sprite (0: none).
using PetActStep = ActStep;

class PetDataProxy : public base::Singleton<PetDataProxy> {
public:
    // What the sprite asks of the team skills, which the team's registration fills in; nothing until then.
    struct TeamSkillSteps {
        // The name of the first team skill, in display order, whose level 1 a sprite of this level allows and
        // that is not learned.
        base::Callback<std::optional<std::string>(int petLevel)> activateSkillName;
        // The learned skills that a sprite of this level lets advance, then the unlearned ones it lets learn.
        base::Callback<std::vector<int>(int petLevel)> upgradeSkillIds;
        // The power that the learned skills add.
        base::Callback<int()> skillFcAddition;
    };
    void setTeamSkillSteps(TeamSkillSteps steps) { _teamSkillSteps = std::move(steps); }

    [[nodiscard]] PetVo& getCurPetVo() { return _pet; }

    [[nodiscard]] PetLevupCostVo createLevupCostVo() const { return {}; }
    void setLevupCostVo(const PetLevupCostVo& vo) { _levup[vo.lev] = vo; }
    [[nodiscard]] const PetLevupCostVo* getLevupCostVoById(int lev) const;
    [[nodiscard]] PetUpgradeCostVo createUpgradeCostVo() const { return {}; }
    void setUpgradeCostVo(const PetUpgradeCostVo& vo) { _upgrade[vo.star] = vo; }
    [[nodiscard]] const PetUpgradeCostVo* getUpgradeCostVoById(int star) const;
    void setPetActionList(int actionId, std::vector<PetActStep> steps) { _actLists[actionId] = std::move(steps); }
    [[nodiscard]] const std::vector<PetActStep>* getPetActionList(int actionId) const;

    // The snapshot's sprite record; an inactive sprite is reset and called "Raz". No event.
    void makeRefreshPet(const pb::team_sprite_info& sprite);
    // The state right after activation: level 1, star 1, named "Raz".
    void initPet();
    [[nodiscard]] int isCurPetActivate() const { return _pet.isActivate; }

    // What a sprite of this star and level adds to each battle hero; the current sprite's when not given.
    struct AttrAddition {
        double hp = 0;
        double act = 0;
        double def = 0;
    };
    [[nodiscard]] AttrAddition getAttrAddition() const { return getAttrAddition(_pet.star, _pet.lev); }
    [[nodiscard]] AttrAddition getAttrAddition(int star, int lev) const;

    // The figure of the current star's model, or nothing when its row or its effect data are missing.
    [[nodiscard]] std::optional<PetRes> getCurPetRes() const;
    // The name of the first team skill, in display order, whose level 1 the sprite's level allows and that is not
    // learned; nothing when none.
    [[nodiscard]] std::optional<std::string> getCurActivateSkillName() const;
    // The learned skills that can advance now, then the unlearned ones that can be learned now.
    [[nodiscard]] std::vector<int> getCurUpgradeSkillId() const;
    [[nodiscard]] int getSkillFcAddition() const;

private:
    friend base::Singleton<PetDataProxy>;
    PetDataProxy() = default;

    TeamSkillSteps _teamSkillSteps;
    PetVo _pet;
    std::map<int, PetLevupCostVo> _levup;
    std::map<int, PetUpgradeCostVo> _upgrade;
    std::map<int, std::vector<PetActStep>> _actLists;
};

}  // namespace model
