/*
 * Reads the monster table into two maps keyed by base id, one for descriptions and skills and one
 * for attributes, and answers lookups from them. The maps are filled from separate sets of rows,
 * so an id may be found in one and be absent from the other. readData has to run before the
 * lookups can find its rows.
 */
#include "model/battle/MonsterManager.h"

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/Log.h"
#include "model/core/AttrColumns.h"
#include "tables/ziv_monster_data.pb.h"

namespace model {

void MonsterManager::readData() {
    if (_read) {
        framework::cclog("monster_data had already read,don't call this method again");
        return;
    }
    _read = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_monster_data>();

    for (const auto& row : table.base_info_rows()) {
        if (!row.has_base_id()) continue;
        MonsterInfo info;
        info.setBaseData(row.base_id(), row.level(), row.animat_res_id(), row.icon_res_id(), row.img_res_id(),
                         row.name(), row.type(), 0, row.race(), row.atk_type());
        info.dead_audio_id = row.dead_audio_id();
        info.desc = row.desc();
        info.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill1(), row.pas_skill2(),
                             row.pas_skill3());
        info.setAtkAction(row.atk_action1(), row.atk_action2(), row.atk_action3());
        // A cell that yields no number counts as 0.
        info.despot_effect = common::tables::toNumber(row.battle_despot_effect()).value_or(0);
        // A later row with the same base id replaces the earlier one whole.
        base_info_dic[row.base_id()] = std::move(info);
    }

    for (const auto& row : table.base_attr_rows()) {
        if (!row.has_base_id()) continue;
        attr_dic[row.base_id()].attrs = readAttrColumns(row);
    }
}

const MonsterInfo* MonsterManager::getBaseInfo(int baseId) const {
    const auto info = base_info_dic.find(baseId);
    return info == base_info_dic.end() ? nullptr : &info->second;
}

const AttrMap* MonsterManager::getBaseAttr(int baseId) const {
    const auto attrs = attr_dic.find(baseId);
    return attrs == attr_dic.end() ? nullptr : &attrs->second.attrs;
}

// Merges into the caller's map: a key already there is overwritten, other entries stay, and an
// unknown monster changes nothing. Attributes for which getAttrStrFlag has no key are left out.
void MonsterManager::setMonsterAtkAttr(int baseId, std::map<std::string, double>& out) const {
    const auto* attrs = getBaseAttr(baseId);
    if (attrs == nullptr) return;
    for (const auto& [flag, value] : *attrs) {
        if (const auto key = AttrHelper::getAttrStrFlag(flag)) out[std::string(*key)] = value;
    }
}

}  // namespace model
