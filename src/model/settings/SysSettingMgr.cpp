#include "model/settings/SysSettingMgr.h"

#include <charconv>
#include <ctime>
#include <string>

#include "base/Format.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "common/tables/Cells.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "model/login/SdkHelper.h"
#include "model/settings/SettingsKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"

namespace model {

namespace {

constexpr int kReminderOneHour = 12;
constexpr int kReminderTwoHour = 18;
constexpr int kChannelClockOffsetHours = 4;  // the channel's clock runs at UTC minus 4 hours
constexpr int kHoursOfDay = 24;
constexpr int kSecondsOfDay = 86400;

// A switch of the device settings: on unless the store holds a number other than 1 under its key.
bool switchOn(std::string_view key) {
    const auto stored = bridge::Global::getInstance().getStringForKey(key);
    if (!stored) return true;
    const auto number = common::tables::toNumber(*stored);
    return !number || *number == 1;
}

}  // namespace

SysSettingMgr::SysSettingMgr() : _channels(framework::FileUtils::loadConfigTable<tbl::ziv_channel_data>()) {}

bool SysSettingMgr::readSwitch(std::string_view key) {
    return switchOn(key);
}

void SysSettingMgr::initAllSetting() {
    auto& global = bridge::Global::getInstance();
    global.setScreenUnlock(isScreenUnclock() ? 1 : 0);
    const bool channelClock = bridge::SdkManager::getInstance().getSdkPlatform() == SdkHelper::channel::quindle;
    struct Reminder {
        std::string_view name;
        int hour;
        bool on;
    };
    for (const Reminder& reminder : {Reminder{TipsNameList::system_action_one, kReminderOneHour, isShowNoticeOne()},
                                     Reminder{TipsNameList::system_action_two, kReminderTwoHour, isShowNoticeTwo()}}) {
        if (!reminder.on) {
            global.cancelOneNotice(reminder.name);
            continue;
        }
        setNoticeTimeDiff(reminder.hour, 0, 0);
        global.addOneNotice(reminder.name, channelClock ? getTransformTime(reminder.hour) : reminder.hour, 0, 0);
    }
}

void SysSettingMgr::setNoticeTimeDiff(int hour, int minute, int second) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int nowSeconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    int diff = hour * 3600 + minute * 60 + second - nowSeconds;
    if (diff <= 0) diff += kSecondsOfDay;
    bridge::Global::getInstance().setNoticeTimeDiff(diff);
}

int SysSettingMgr::getTransformTime(int hour) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    const int d = utc.tm_hour - local.tm_hour;
    const int k = d >= 0 ? kChannelClockOffsetHours - d : kChannelClockOffsetHours - (d + kHoursOfDay);
    return hour + k;
}

bool SysSettingMgr::isNoSdkChannel(int channelId) const {
    for (const auto& row : _channels.no_sdk_channel_rows())
        if (row.channel_id() == channelId) return true;
    return false;
}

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
