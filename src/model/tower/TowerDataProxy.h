#pragma once
// The client's copy of the tower: the climb, the floors of each of the three difficulties (configuration and the
// climb's state on them) and the floor chests. The current difficulty is the climb's; every lookup of a floor by
// number goes to its floors. The replies and the battle's end change it (TowerNetTask); the windows read it.
//
//   auto& tower = model::TowerDataProxy::getInstance();
//   if (const auto* floor = tower.getTowerTierVoById(tower.getTowerSceneVo()->nowTier)) ...

#include <map>
#include <optional>

#include "base/Run.h"
#include "model/tower/TowerVo.h"

namespace model {

class TowerDataProxy : public base::Singleton<TowerDataProxy> {
public:
    using TierList = std::map<int, TowerTierVo>;

    [[nodiscard]] TowerTierVo createTowerTierVo() const { return {}; }
    [[nodiscard]] TowerBoxVo createTowerBoxVo() const { return {}; }
    void setTowerBoxVo(const TowerBoxVo& box) { towerBoxVoList[box.id] = box; }
    [[nodiscard]] TowerBoxVo* getTowerBoxVoById(int id);

    // Replaces the climb with a new, empty one.
    TowerSceneVo& createTowerSceneVo();
    [[nodiscard]] TowerSceneVo* getTowerSceneVo() { return towerSceneVo ? &*towerSceneVo : nullptr; }

    // The current difficulty's floor of that number, or none.
    [[nodiscard]] TowerTierVo* getTowerTierVoById(int floor);
    // The current difficulty's floors; none without a climb at a difficulty of 1 to 3.
    [[nodiscard]] TierList* getTowerTierVoList();
    // A difficulty's floors, 1 to 3; none for any other.
    [[nodiscard]] TierList* getTierListByType(int difficulty);
    // Stores a floor under its number in the current difficulty's floors.
    void setTowerTierVo(const TowerTierVo& floor);

    // The daily reset: the resets left become the privilege less those used today.
    void refreshTower(int climbingNum);

    void createTowerShopVo() { towerShopVo = TowerShopVo{}; }
    [[nodiscard]] const std::optional<TowerShopVo>& getTowerShopVo() const { return towerShopVo; }

    std::optional<TowerSceneVo> towerSceneVo;
    TierList towerTierListVo;
    TierList towerTier2ListVo;
    TierList towerTier3ListVo;
    std::map<int, TowerBoxVo> towerBoxVoList;
    // 1 until the first successful state reply of the run.
    int isCanRefresh = 1;
    std::optional<TowerShopVo> towerShopVo;

private:
    friend base::Singleton<TowerDataProxy>;
    TowerDataProxy() = default;
};

}  // namespace model
