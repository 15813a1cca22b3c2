/*
 * Copies the rows of the climbing table into the shared TowerDataProxy. The call without arguments
 * passes a loaded table to the static overload, which runs one template over the three difficulty
 * sheets, whose row types differ, and then builds the chests. Floors are keyed by their number, so
 * the three lists stay apart and a number may recur in each.
 */
#include "model/tower/TowerLocalReader.h"

#include <string>
#include <vector>

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "model/tower/TowerDataProxy.h"
#include "tables/ziv_climbing_data.pb.h"

namespace model {

namespace {

// A plain split that keeps empty pieces: an empty text gives one empty piece.
std::vector<std::string> towerPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (const auto piece : common::tables::split(text, ","))
        pieces.emplace_back(piece);
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

template <class Rows>
void readFloors(const Rows& rows, int difficulty, TowerDataProxy::TierList& into) {
    for (const auto& row : rows) {
        // An unset number would read as 0 and put a floor under key 0.
        if (!row.has_number()) continue;
        TowerTierVo floor;
        floor.id = row.number();
        floor.dungeonId = row.id();
        floor.dungeonType = difficulty;
        floor.introduction = row.introduction();
        floor.rewardCoin = row.reward_coin();
        floor.rewardBlood = row.integral();
        floor.rewardExp = row.reward_exp();
        floor.hasBox = row.box();
        floor.lossPhysical = row.loss_physical();
        floor.monsterTbl = towerPieces(row.monster_list());
        floor.dropTbl = towerPieces(row.reward_list());
        // The whole record is replaced: loading again also clears the floor's stars, pass and
        // chest marks, and of two rows with one number the later stays.
        into[floor.id] = std::move(floor);
    }
}

}  // namespace

void TowerLocalReader::loadInProxy() {
    if (_loaded) return;
    // Set before the load, so later calls return at once whatever this one brings.
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_climbing_data>());
}

void TowerLocalReader::loadInProxy(const tbl::ziv_climbing_data& table) {
    auto& tower = TowerDataProxy::getInstance();
    readFloors(table.normal_difficulty_rows(), 1, tower.towerTierListVo);
    readFloors(table.hard_difficulty_rows(), 2, tower.towerTier2ListVo);
    readFloors(table.nightmare_difficulty_rows(), 3, tower.towerTier3ListVo);
    for (const auto& row : table.box_reward_rows()) {
        if (!row.has_id()) continue;
        TowerBoxVo box = tower.createTowerBoxVo();
        box.id = row.id();
        box.rewards = towerPieces(row.reward_id());
        box.exp = row.exp();
        box.coin = row.coin();
        box.diamon = row.gold();
        box.num = row.num();
        box.integral = row.integral();
        tower.setTowerBoxVo(box);
    }
}

}  // namespace model
