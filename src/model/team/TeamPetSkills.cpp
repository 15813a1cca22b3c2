// What the sprite asks of the team skills (model::PetDataProxy::TeamSkillSteps): the team's registration hands
// these over, so that the sprite's model needs nothing of the team's folder.

#include "model/team/TeamManager.h"

namespace model {

std::optional<std::string> TeamManager::petActivateSkillName(int petLevel) {
    for (int id : getConfigSkillIdList()) {
        const auto* first = getConfigSkillData(id, 1);
        if (first && first->petLevel <= petLevel && !getTeamSkillData(id)) return first->name;
    }
    return std::nullopt;
}

std::vector<int> TeamManager::petUpgradeSkillIds(int petLevel) {
    std::vector<int> ids;
    for (const auto& [id, learned] : getSkillDataDict()) {
        const auto levels = static_cast<int>(getConfigSkillList(id).size());
        const auto* next = getConfigSkillData(id, learned->level + 1);
        if (learned->level < levels && next && next->petLevel <= petLevel) ids.push_back(id);
    }
    for (int id : getConfigSkillIdList()) {
        const auto* first = getConfigSkillData(id, 1);
        if (first && first->petLevel <= petLevel && !getTeamSkillData(id)) ids.push_back(id);
    }
    return ids;
}

int TeamManager::petSkillFcAddition() {
    int sum = 0;
    for (const auto& [id, learned] : getSkillDataDict())
        if (learned->level > 0) sum += learned->team_fc_add;
    return sum;
}

}  // namespace model
