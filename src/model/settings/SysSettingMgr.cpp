#include "model/settings/SysSettingMgr.h"

#include <string>

#include "base/Format.h"
#include "bridge/Global.h"
#include "common/tables/Cells.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/settings/SettingsKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

// A switch of the device settings: on unless the store holds a number other than 1 under its key.
bool switchOn(std::string_view key) {
    const auto stored = bridge::Global::getInstance().getStringForKey(key);
    if (!stored) return true;
    const auto number = common::tables::toNumber(*stored);
    return !number || *number == 1;
}

}  // namespace

bool SysSettingMgr::isPlayBgMusic() {
    return switchOn("isPlayBgMusic");
}

bool SysSettingMgr::isPlaySoundEffect() {
    return switchOn("isPlaySoundEffect");
}

void SysSettingMgr::addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time) {
    auto& global = bridge::Global::getInstance();
    const auto stored = global.getStringForKey(name);
    if (stored && *stored == std::to_string(time)) {
        framework::cclog("%s message notices exist for that time, no need to add, goal time %d", std::string(name),
                         time);
        return;
    }
    framework::cclog("%s message notices don't exist, must add, goal time %d", std::string(name), time);
    global.setStringForKey(name, std::to_string(time));
    global.addOneNoticeByUnixTime(name, time);
}

void SysSettingMgr::sendBlackListReq(int type, const RoleId& roleId, std::string name, int teamLev, int faceId) {
    bridge::Global::getInstance().RegisterNetworkCmd(pb::commandOf<pb::chat_blacklist_rsp>(),
                                                     {this, &SysSettingMgr::onUpdateChatBlackListRsp});
    _pending = {roleId, std::move(name), teamLev, faceId};
    pb::chat_blacklist_req request;
    request.set_type(type);
    if (type == kAddBlackList || type == kRemoveBlackList) {
        request.mutable_target_id()->set_uin(static_cast<std::int32_t>(roleId.uin));
        request.mutable_target_id()->set_channel_id(roleId.channel_id);
        request.mutable_target_id()->set_zone_id(roleId.zone_id);
        request.set_face_id(faceId);
    }
    framework::ComSender::getInstance().send(pb::commandOf<pb::chat_blacklist_req>(), request);
}

void SysSettingMgr::onUpdateChatBlackListRsp(const std::string& bytes) {
    pb::chat_blacklist_rsp reply;
    if (!reply.ParseFromString(bytes)) {
        framework::cclog("chat black list  fail,i don't know why---%d", -1);
        return;
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("chat black list  fail,i don't know why---%d", reply.ret());
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    switch (reply.type()) {
        case kListBlackList:
            for (const auto& info : reply.list()) {
                RoleId id;
                id.setData(info.target_id().uin(), info.target_id().channel_id(), info.target_id().zone_id());
                chat_black_list[id.getKeyIdx()] = {id, info.name(), static_cast<int>(info.team_lev()),
                                                   static_cast<int>(info.face_id())};
            }
            break;
        case kAddBlackList:
            chat_black_list[_pending.role_id.getKeyIdx()] = _pending;
            framework::ToastSink::getInstance().show(base::formatText("%s is put on the blacklist", _pending.name));
            framework::WindowCtrl::getInstance().close(CmdName::Comm_PlayerInfo);
            break;
        case kRemoveBlackList:
            chat_black_list.erase(_pending.role_id.getKeyIdx());
            break;
        default:
            break;
    }
    framework::Notifier::getInstance().dispatchCmd(CmdName::Update_Chat_Black_List);
    framework::ComSender::getInstance().dealExtInfo(reply.ext());
}

}  // namespace model
