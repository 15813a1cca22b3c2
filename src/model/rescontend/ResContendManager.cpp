#include "model/rescontend/ResContendManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkKeys.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/ReadReply.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonManager.h"
#include "model/item/AttrColumns.h"
#include "model/item/ItemManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/team/TeamVO.h"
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

namespace {

using framework::Notifier;

// Reads a reply; a refusal shows its error text and is not applied.
template <class Reply>
bool readAccepted(const std::string& bytes, Reply& reply) {
    framework::readReply(bytes, reply);
    if (reply.ret() == pb::msg_ret::success) return true;
    framework::Helper::showErrMsg(reply.ret());
    return false;
}

}  // namespace

ResDungeonData ResContendManager::makeDungeonData(const pb::res_dungeon_info& info) {
    parseData();
    ResDungeonData data;
    data.baseData = DungeonManager::getInstance().getResDungeonData(info.base_id());
    data.id = info.id();
    data.baseId = info.base_id();
    data.level = info.lev();
    data.status = info.status();
    data.ownerId.setData(info.owner_id().uin(), info.owner_id().channel_id(), info.owner_id().zone_id());
    data.ownerName = info.owner_name();
    data.ownerLevel = info.owner_lev();
    data.numContendRes = info.rob_reward();
    for (const auto& guard : info.guards()) {
        const auto* type = getGuardData(guard.base_id());
        const auto slot = TEAM_POS_FOR_BATTLE_DICT.find(guard.pos());
        if (!type || slot == TEAM_POS_FOR_BATTLE_DICT.end()) {
            base::log::warn("ResContend >> dungeon {} names guard {} at slot {}, which has no template or no place",
                            info.base_id(), guard.base_id(), guard.pos());
            continue;
        }
        ResGuardData copy = *type;
        copy.id = guard.id();
        copy.stars = guard.stars();
        copy.exp = guard.exp();
        data.guards.insert_or_assign(slot->second, std::move(copy));
    }
    data.ownTime = info.own_time();
    data.canGainsRes = info.can_pick_res();
    data.remainTime = info.left_produce_time();
    data.maxFullTime = info.max_produce_time();
    data.canChangeOppo = info.can_change_dun() == 1;
    data.produceSpeed = info.produce_rate();
    return data;
}

void ResContendManager::initDungeonData(const pb::res_dungeon_info& info) {
    ResDungeonData data = makeDungeonData(info);
    for (auto& entry : _allDungeonInfoList) {
        if (entry.baseId != data.baseId) continue;
        entry = data;
        break;
    }
    const auto [at, added] = _dungeonDataDict.insert_or_assign(data.baseId, std::move(data));
    auto& notifier = Notifier::getInstance();
    notifier.dispatchCmd(CmdName::RES_CT_RSP_DUNGEON_DATA, at->second);
    notifier.dispatchCmd(CmdName::RES_CT_RSP_ALL_DUNGEON);
}

const ResDungeonData* ResContendManager::getDungeonInfo(int dunId) const {
    const auto found = _dungeonDataDict.find(dunId);
    return found == _dungeonDataDict.end() ? nullptr : &found->second;
}

const std::map<int, ResGuardData>* ResContendManager::getPutOnGuards(int dunId) const {
    const auto found = _putOnDict.find(dunId);
    return found == _putOnDict.end() ? nullptr : &found->second;
}

void ResContendManager::applyExtResContend(const pb::ext_info& ext) {
    if (!ext.has_dungeon_info() || ext.dungeon_info().is_filled() <= 0) return;
    const auto& record = ext.dungeon_info();
    if (record.res_dun_info().base_id() > 0) initDungeonData(record.res_dun_info());
    if (!record.new_res_dun_guard_base_ids().empty())
        addNewGuardIds({record.new_res_dun_guard_base_ids().begin(), record.new_res_dun_guard_base_ids().end()});
    if (!record.rob_res_duns().empty()) {
        setBeRobResDun({record.rob_res_duns().begin(), record.rob_res_duns().end()});
        Notifier::getInstance().dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(NewTipsEnum::guard));
    }
}

void ResContendManager::setBeRobResDun(const std::vector<int>& ids) {
    ++_beRobIdVersion;
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(ids.size());
    for (const int id : ids)
        pairs.emplace_back(_beRobIdVersion, id);
    _beRobIds = std::move(pairs);
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_GREEN);
}

void ResContendManager::addNewGuardIds(const std::vector<int>& ids) {
    _newGuardIds.insert(_newGuardIds.end(), ids.begin(), ids.end());
    // A list that an earlier listener already showed is empty: nothing opens for it.
    const auto showPending = [this] {
        if (_newGuardIds.empty()) return;
        auto pending = std::exchange(_newGuardIds, {});
        framework::WindowCtrl::getInstance().open(CmdName::RES_CONTEND_NG_VIEW, {.guardIds = std::move(pending)});
    };
    if (framework::WindowCtrl::getInstance().getWaitWinNum() > 0) {
        static int listeners = 0;
        Notifier::getInstance().regist(
            CmdName::LastWaitWinClosed,
            Notifier::MayLeave<void>{*this, base::formatText("newGuards_%d", ++listeners), [showPending] {
                                         showPending();
                                         return true;
                                     }});
        return;
    }
    showPending();
}

void ResContendManager::reqDungeonInfo(int dunId) {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::res_dungeon_info_rsp>(),
                                                     {this, &ResContendManager::onDungeonInfoRsp});
    pb::res_dungeon_info_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onDungeonInfoRsp(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_info_rsp>(),
                                                       {this, &ResContendManager::onDungeonInfoRsp});
    pb::res_dungeon_info_rsp reply;
    if (!readAccepted(bytes, reply)) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    initDungeonData(reply.dun_info());
}

void ResContendManager::reqGatherRes(int dunId) {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::res_dungeon_pick_rsp>(),
                                                     {this, &ResContendManager::onGatherResRsp});
    pb::res_dungeon_pick_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onGatherResRsp(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_pick_rsp>(),
                                                       {this, &ResContendManager::onGatherResRsp});
    pb::res_dungeon_pick_rsp reply;
    if (!readAccepted(bytes, reply)) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    CharacterManager::getInstance().updateRoleAssets(reply.assets());
    ItemManager::getInstance().addMultiItem(reply.items());
    initDungeonData(reply.dun_info());
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_UPDATE_GATHER);
}

void ResContendManager::reqChangeDungeon(int dunId) {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::res_dungeon_change_rsp>(),
                                                     {this, &ResContendManager::onChangeDungeonRsp});
    pb::res_dungeon_change_req request;
    request.set_base_id(dunId);
    framework::sendProto(request);
}

void ResContendManager::onChangeDungeonRsp(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_change_rsp>(),
                                                       {this, &ResContendManager::onChangeDungeonRsp});
    pb::res_dungeon_change_rsp reply;
    if (!readAccepted(bytes, reply)) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    initDungeonData(reply.dun_info());
}

void ResContendManager::reqAllBrifeInfo() {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::res_dungeon_all_info_rsp>(),
                                                     {this, &ResContendManager::onAllBrifeInfoRsp});
    framework::sendProto(pb::res_dungeon_all_info_req{});
}

void ResContendManager::onAllBrifeInfoRsp(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::res_dungeon_all_info_rsp>(),
                                                       {this, &ResContendManager::onAllBrifeInfoRsp});
    pb::res_dungeon_all_info_rsp reply;
    if (!readAccepted(bytes, reply)) return;
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
    _allDungeonInfoList.clear();
    for (const auto& info : reply.dun_infos())
        _allDungeonInfoList.push_back(makeDungeonData(info));
    Notifier::getInstance().dispatchCmd(CmdName::RES_CT_RSP_ALL_DUNGEON);
}

}  // namespace model
