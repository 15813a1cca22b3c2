#include "model/battle/MonsterManager.h"

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/Log.h"
#include "tables/ziv_monster_data.pb.h"

namespace model {

namespace {

using AttrRow = tbl::ziv_monster_data::ziv_base_attr_unit;

// The attribute columns and the flags they are kept under; four resistances are written in tenths.
struct AttrColumn {
    int flag;
    std::int32_t (AttrRow::*read)() const;
    int scale;
};

constexpr int kTenths = 10;

// clang-format off
const AttrColumn kAttrColumns[] = {
    {AttrHelper::hp, &AttrRow::hp_max, 1},                {AttrHelper::atk, &AttrRow::atk, 1},
    {AttrHelper::pdef, &AttrRow::pdef, 1},                {AttrHelper::crit, &AttrRow::crit, 1},
    {AttrHelper::block, &AttrRow::block, 1},              {AttrHelper::def_break, &AttrRow::def_break, 1},
    {AttrHelper::evasion, &AttrRow::evasion, 1},          {AttrHelper::atk_speed, &AttrRow::atk_speed, 1},
    {AttrHelper::fight_back, &AttrRow::fight_back, 1},    {AttrHelper::reduce_harm, &AttrRow::reduce_harm, 1},
    {AttrHelper::real_harm, &AttrRow::real_harm, 1},      {AttrHelper::anti_stun, &AttrRow::anti_stun, 1},
    {AttrHelper::anti_silent, &AttrRow::anti_silent, 1},  {AttrHelper::anti_chaos, &AttrRow::anti_chaos, 1},
    {AttrHelper::anti_stone, &AttrRow::anti_stone, 1},    {AttrHelper::anti_polymorph, &AttrRow::anti_polymorph, 1},
    {AttrHelper::anti_taunt, &AttrRow::anti_taunt, 1},    {AttrHelper::anti_sleep, &AttrRow::anti_sleep, 1},
    {AttrHelper::tought, &AttrRow::tought, 1},            {AttrHelper::break_atk, &AttrRow::break_atk, 1},
    {AttrHelper::suck_blood, &AttrRow::suck_blood, 1},    {AttrHelper::stare, &AttrRow::stare, 1},
    {AttrHelper::anti_breakarmour, &AttrRow::anti_breakarmour, kTenths},
    {AttrHelper::anti_poisoning, &AttrRow::anti_poisoning, kTenths},
    {AttrHelper::anti_burn, &AttrRow::anti_burn, kTenths},
    {AttrHelper::anti_bleed, &AttrRow::anti_bleed, kTenths},
};
// clang-format on

}  // namespace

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
        info.despot_effect = common::tables::toNumber(row.battle_despot_effect()).value_or(0);
        base_info_dic[row.base_id()] = std::move(info);
    }

    for (const auto& row : table.base_attr_rows()) {
        if (!row.has_base_id()) continue;
        MonsterAttr attrs;
        for (const auto& column : kAttrColumns) {
            attrs.setData(column.flag, static_cast<double>((row.*column.read)()) * column.scale);
        }
        attr_dic[row.base_id()] = std::move(attrs);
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

void MonsterManager::setMonsterAtkAttr(int baseId, std::map<std::string, double>& out) const {
    const auto* attrs = getBaseAttr(baseId);
    if (attrs == nullptr) return;
    for (const auto& [flag, value] : *attrs) {
        if (const auto key = AttrHelper::getAttrStrFlag(flag)) out[std::string(*key)] = value;
    }
}

}  // namespace model
