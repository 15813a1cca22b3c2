#include "model/rescontend/ResContendManager.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "model/rescontend/ResContendKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "tables/ziv_res_contend_data.pb.h"

namespace model {

namespace {

using AttrRow = tbl::ziv_res_contend_data::ziv_base_attr_unit;

struct AttrColumn {
    int flag;
    std::int32_t (AttrRow::*read)() const;
    int scale;
};

constexpr int kTenths = 10;  // four resistances are written in tenths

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

void ResContendManager::parseData() {
    if (_isParseData) return;
    _isParseData = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_res_contend_data>();
    for (const auto& row : table.guard_base_rows()) {
        ResGuardData guard;
        guard.baseId = row.base_id();
        guard.modelId = row.animat_res_id();
        guard.avatarId = row.icon_res_id();
        guard.name = row.name();
        guard.desc = row.desc();
        guard.race = row.race();
        guard.atk_type = row.atk_type();
        guard.stars = row.stars();
        // The passives are listed second, third, first.
        guard.setDefaultSkill(row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill2(), row.pas_skill3(),
                              row.pas_skill1());
        guard.setAtkAction(row.atk_action1(), row.atk_action2(), row.atk_action3());
        guard.dead_audio_id = row.dead_audio_id();
        _guardDataDict.insert_or_assign(guard.baseId, std::move(guard));
    }
    for (const auto& row : table.base_attr_rows()) {
        auto found = _guardDataDict.find(row.base_id());
        if (found == _guardDataDict.end()) continue;
        AttrMap attrs;
        for (const auto& column : kAttrColumns)
            attrs[column.flag] = static_cast<double>((row.*column.read)()) * column.scale;
        found->second.attrData = std::move(attrs);
    }
}

ResGuardData* ResContendManager::getGuardData(int baseId) {
    parseData();
    auto it = _guardDataDict.find(baseId);
    return it == _guardDataDict.end() ? nullptr : &it->second;
}

void ResContendManager::reqAllBrifeInfo() {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::res_dungeon_all_info_rsp>(),
                                                     {this, &ResContendManager::onAllBrifeInfo});
    framework::ComSender::getInstance().send(pb::commandOf<pb::res_dungeon_all_info_req>(),
                                             pb::res_dungeon_all_info_req{});
}

void ResContendManager::onAllBrifeInfo(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_all_info_rsp>(),
                                                       {this, &ResContendManager::onAllBrifeInfo});
    pb::res_dungeon_all_info_rsp reply;
    if (!reply.ParseFromString(bytes)) reply.set_ret(pb::msg_ret::failed);
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    _allDungeons.clear();
    for (const auto& info : reply.dun_infos())
        _allDungeons.push_back({info.id(), info.base_id(), info.lev(), info.status(), info.owner_name()});
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    framework::Notifier::getInstance().dispatchCmd(CmdName::RES_CT_RSP_ALL_DUNGEON);
}

}  // namespace model
