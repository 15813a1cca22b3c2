/*
 * Holds the climb and sends each floor lookup or store to the list of the climb's difficulty. The
 * climb must therefore exist with nowDungeonType set to 1, 2 or 3 before floors are stored or
 * looked up by number.
 */
#include "model/tower/TowerDataProxy.h"

#include "model/vip/VipDataProxy.h"

namespace model {

TowerBoxVo* TowerDataProxy::getTowerBoxVoById(int id) {
    const auto found = towerBoxVoList.find(id);
    return found == towerBoxVoList.end() ? nullptr : &found->second;
}

// Only the climb is replaced; the floor lists and chests keep their contents.
TowerSceneVo& TowerDataProxy::createTowerSceneVo() {
    towerSceneVo = TowerSceneVo{};
    return *towerSceneVo;
}

TowerDataProxy::TierList* TowerDataProxy::getTierListByType(int difficulty) {
    switch (difficulty) {
        case 1:
            return &towerTierListVo;
        case 2:
            return &towerTier2ListVo;
        case 3:
            return &towerTier3ListVo;
        default:
            return nullptr;
    }
}

TowerDataProxy::TierList* TowerDataProxy::getTowerTierVoList() {
    return towerSceneVo ? getTierListByType(towerSceneVo->nowDungeonType) : nullptr;
}

TowerTierVo* TowerDataProxy::getTowerTierVoById(int floor) {
    auto* list = getTowerTierVoList();
    if (!list) return nullptr;
    const auto found = list->find(floor);
    return found == list->end() ? nullptr : &found->second;
}

void TowerDataProxy::setTowerTierVo(const TowerTierVo& floor) {
    // Without a current list the floor is dropped silently; otherwise it replaces any floor with
    // the same id.
    if (auto* list = getTowerTierVoList()) (*list)[floor.id] = floor;
}

void TowerDataProxy::refreshTower(int climbingNum) {
    if (!towerSceneVo) return;
    // With a privilege of 2 and 1 reset used, 1 is left.
    towerSceneVo->leftReset =
        VipDataProxy::getInstance().getPrivilegeValue(VipPrivilegeType::ResetTowerLimit) - climbingNum;
}

}  // namespace model
