#include "model/rescontend/ResContendManager.h"

#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/SendProto.h"
#include "model/item/AttrColumns.h"
#include "model/rescontend/ResContendKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "tables/ziv_res_contend_data.pb.h"

namespace model {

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
        found->second.attrData = readAttrColumns(row);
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
    framework::sendProto(pb::res_dungeon_all_info_req{});
}

void ResContendManager::onAllBrifeInfo(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_all_info_rsp>(),
                                                       {this, &ResContendManager::onAllBrifeInfo});
    pb::res_dungeon_all_info_rsp reply;
    framework::readReply(bytes, reply);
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
