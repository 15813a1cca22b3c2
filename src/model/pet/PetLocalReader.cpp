/*
 * Copies the sprite's three sheets row by row into PetDataProxy, whose table lookups depend on
 * this having run. The overload without arguments fetches the table and hands it to the other,
 * which does the filling.
 */
#include "model/pet/PetLocalReader.h"

#include "framework/FileUtils.h"
#include "model/pet/PetDataProxy.h"
#include "tables/ziv_pet_data.pb.h"

namespace model {

void PetLocalReader::loadInProxy() {
    // Checked here as well, so that a repeated call does not read the file again; the flag itself
    // is set by the other overload.
    if (_loaded) return;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_pet_data>());
}

void PetLocalReader::loadInProxy(const tbl::ziv_pet_data& table) {
    if (_loaded) return;
    _loaded = true;
    auto& proxy = PetDataProxy::getInstance();
    for (const auto& row : table.upgrade_cost_rows()) {
        PetUpgradeCostVo vo = proxy.createUpgradeCostVo();
        vo.star = row.star();
        vo.base_id = row.base_id();
        vo.step_num = row.num();
        vo.coin = row.coin();
        vo.act = row.act();
        vo.def = row.defense();
        vo.hp = row.hp();
        vo.lucky = row.lucky();
        vo.growup = row.growup();
        vo.action_id = row.action_id();
        vo.pet_img = row.pet_img();
        vo.color = row.pet_color();
        // Stored under its star, so of two rows with the same star the later one stands.
        proxy.setUpgradeCostVo(vo);
    }
    for (const auto& row : table.levup_cost_rows()) {
        PetLevupCostVo vo = proxy.createLevupCostVo();
        vo.lev = row.lev();
        vo.expMax = row.exp();
        vo.base_id = row.base_id();
        vo.step_num = row.num();
        vo.coin = row.coin();
        vo.act = row.atk();
        vo.def = row.defense();
        vo.hp = row.hp();
        proxy.setLevupCostVo(vo);
    }
    for (const auto& row : table.pet_act_list_rows())
        proxy.setPetActionList(row.action_id(), actListOf(row.act_list()));
}

}  // namespace model
