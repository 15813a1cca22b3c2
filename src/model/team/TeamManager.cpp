#include "model/team/TeamManager.h"

#include <algorithm>

#include "framework/FileUtils.h"
#include "framework/Notifier.h"
#include "model/hero/HeroManager.h"
#include "model/role/ActivateKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace model {

TeamManager::TeamManager() {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_team_data>();
    for (const auto& row : table.upgrade_data_rows())
        _upgradeExp[row.lev()] = row.exp();
}

int TeamManager::getUpgradeExp(int lev) const {
    const auto found = _upgradeExp.find(lev);
    return found == _upgradeExp.end() ? 0 : found->second;
}

void TeamManager::_initBaseData(const pb::team_base_info& base) {
    const int known = _level;
    CharacterManager::getInstance().updateTeam(base);
    // The level-up window belongs to the team feature; the unlock events go out already.
    if (known > 0 && base.lev() > known)
        framework::Notifier::getInstance().dispatchCmd(
            ActivateEvent::Activate, std::vector<int>{ActivateCondType::TeamLevelUp, known, base.lev()});
    _level = base.lev();
}

void TeamManager::applySnapshotTeam(const pb::role_info_rsp& snapshot) {
    _level = snapshot.base_info().team_base().lev();
    TeamBattleData normal;
    for (const auto& entry : snapshot.team_info().combat_info().heroes())
        if (entry.pos() >= 1 && entry.pos() <= 6 && entry.hero_id() > 0) normal.setHero(entry.pos(), entry.hero_id());
    _teams[TeamType::Normal] = std::move(normal);
}

int TeamManager::isHeroInBattle(int heroId, TeamType type) {
    if (heroId <= 0) return 0;
    for (const auto& [slot, entry] : _teams[type].getHeroList())
        if (entry.heroId == heroId) return slot;
    return 0;
}

int TeamManager::getTeamHeroVoByPos(int slot) {
    const auto& list = _teams[TeamType::Normal].getHeroList();
    const auto found = list.find(slot);
    return found == list.end() ? 0 : found->second.heroId;
}

std::vector<int> TeamManager::slotsOfStand(int stand) {
    switch (stand) {
        case 1:
            return {5, 6};
        case 2:
            return {3, 4};
        case 3:
            return {1, 2};
        default:
            return {};
    }
}

std::vector<TeamManager::StandHero> TeamManager::getHeroIdByLimitStand(int stand) {
    std::vector<StandHero> heroes;
    for (int slot : slotsOfStand(stand))
        if (const int heroId = getTeamHeroVoByPos(slot); heroId > 0) heroes.push_back({heroId, slot});
    auto& manager = HeroManager::getInstance();
    std::stable_sort(heroes.begin(), heroes.end(), [&](const StandHero& a, const StandHero& b) {
        return manager.getFightCapacity(a.hero_id) < manager.getFightCapacity(b.hero_id);
    });
    return heroes;
}

int TeamManager::_onlyCalcFc(TeamType type) {
    // The battle heroes' combat power in this formation; team skills are not read from the role yet, so they add
    // nothing.
    int power = 0;
    for (const auto& [slot, entry] : _teams[type].getHeroList())
        power += HeroManager::getInstance().getFightCapacity(entry.heroId, type);
    return power;
}

}  // namespace model
