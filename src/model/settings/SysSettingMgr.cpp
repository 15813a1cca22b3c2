/*
 * Keeps the device switches, the local notices, the channel rows and the chat blacklist in step
 * with the device store, the native side and the server. A setter writes its switch to the store
 * first and only then acts or raises an event, and initAllSetting later turns the stored reminder
 * switches into scheduled or cancelled notices. Blacklist requests queue their target in _pending,
 * and the reply handler takes the oldest one off to update the map before it tells the listeners.
 * A return from the background that lasted long enough asks the server for the daily reset data,
 * which goes on to ComSender. Times that are stored or scheduled as unix times use the device's
 * clock, while the reminder countdown starts from the server's.
 */
#include "model/settings/SysSettingMgr.h"

#include <ctime>
#include <string>

#include "base/Format.h"
#include "bridge/Global.h"
#include "bridge/NativeCommands.h"
#include "bridge/SdkManager.h"
#include "common/tables/Cells.h"
#include "framework/ComSender.h"
#include "framework/FileUtils.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameRandom.h"
#include "framework/HelperErrors.h"
#include "framework/HelperTime.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SceneCtrl.h"
#include "framework/SendProto.h"
#include "framework/ServerTimerManager.h"
#include "framework/ToastSink.h"
#include "framework/WindowCtrl.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"
#include "model/battle/BattleManager.h"
#include "model/core/SdkHelper.h"
#include "model/role/CharacterDataProxy.h"
#include "model/settings/SettingsKeys.h"
#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "tables/ziv_channel_data.pb.h"

namespace model {

namespace {

constexpr std::int64_t kDay = 86400;

// The device's own clock, in unix seconds (the server's time less the offset that the replies taught).
std::int64_t deviceNow() {
    const auto& timers = framework::ServerTimerManager::getInstance();
    return timers.transSrvTime2Client(timers.getCurTime());
}

// A switch of the device settings: on unless the store holds a number other than 1 under its key.
bool switchOn(std::string_view key) {
    const auto stored = bridge::Global::getInstance().getStringForKey(key);
    if (!stored) return true;
    const auto number = common::tables::toNumber(*stored);
    // "0" and "2" read as off, while "1" and text that is no number read as on.
    return !number || *number == 1;
}

// A missing key and a text that is no number both give nullopt, so the callers treat either one as
// a first start and write a fresh value. A fraction is cut off.
std::optional<std::int64_t> storedNumber(std::string_view key) {
    const auto stored = bridge::Global::getInstance().getStringForKey(key);
    if (!stored) return std::nullopt;
    const auto number = common::tables::toNumber(*stored);
    if (!number) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

// The calendar fields in the device's zone. localtime_r fills the caller's own struct, so a later
// call can't overwrite a result that is still in use.
std::tm localFields(std::int64_t unix) {
    const auto t = static_cast<std::time_t>(unix);
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

std::tm utcFields(std::int64_t unix) {
    const auto t = static_cast<std::time_t>(unix);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

// The wall clock that the binding channel's notices follow: UTC minus 4 hours, whatever the device's zone.
namespace ChannelWallClock {
constexpr int kHoursBehindUtc = 4;
std::tm at(std::int64_t unix) {
    // Shifting the time first lets the plain UTC conversion yield the channel's fields, date
    // included: 02:00 UTC reads as 22:00 of the day before.
    return utcFields(unix - std::int64_t{kHoursBehindUtc} * 3600);
}
}  // namespace ChannelWallClock

// Works for any sheet whose rows have these five accessors. The map is not cleared first, so a row
// whose channel id is already there replaces the older one.
template <class Rows>
void readRows(const Rows& rows, std::map<int, ChannelRow>& into) {
    for (const auto& row : rows)
        into[row.channel_id()] = {row.channel_id(), row.channel_name(), row.label(), row.wasteage_addr(), row.is_cn()};
}

}  // namespace

// The channel rows are loaded before the foreground handler is registered, so getChannelData can
// answer from the first use of the singleton.
SysSettingMgr::SysSettingMgr() {
    loadChannelData(framework::FileUtils::loadConfigTable<tbl::ziv_channel_data>());
    bridge::Global::getInstance().RegisterCmdWithParas(bridge::NativeCmd::AppEnterForegroundEvent,
                                                       {this, &SysSettingMgr::onAppEnterForeground});
}

// --- switches ------------------------------------------------------------------------------------------------

bool SysSettingMgr::isPlayBgMusic() {
    return switchOn("isPlayBgMusic");
}

bool SysSettingMgr::isPlaySoundEffect() {
    return switchOn("isPlaySoundEffect");
}

bool SysSettingMgr::isScreenUnclock() {
    return switchOn("isScreenUnclock");
}

bool SysSettingMgr::isShowNoticeOne() {
    return switchOn("isShowNoticeOne");
}

bool SysSettingMgr::isShowNoticeTwo() {
    return switchOn("isShowNoticeTwo");
}

// Writes the exact texts that switchOn reads back: "1" is on and "0" is off.
void SysSettingMgr::setSwitch(std::string_view key, bool on) {
    bridge::Global::getInstance().setStringForKey(key, on ? "1" : "0");
}

// The switch is stored before the audio calls and the event, so whoever asks isPlayBgMusic during
// them already gets the new value.
void SysSettingMgr::setIsPlsyBgMusic(bool on) {
    setSwitch("isPlayBgMusic", on);
    auto& audio = framework::AudioEngine::getInstance();
    if (on) {
        if (BattleManager::getInstance().isBattle())
            audio.playRandomBattleMuisc(true);
        else
            audio.playMusic(framework::SoundCfg::MainBgMusic, true);
    } else {
        audio.stopMusic();
    }
    // Raised last and for both values, when the music has already been started or stopped.
    framework::Notifier::getInstance().dispatchCmd(CmdName::SYSTEM_UPDATE_MUSIC);
}

// Makes no call to the audio engine: the new value takes effect through the store and through the
// listeners of the event.
void SysSettingMgr::setIsPlsySoundEffect(bool on) {
    setSwitch("isPlaySoundEffect", on);
    framework::Notifier::getInstance().dispatchCmd(CmdName::SYSTEM_UPDATE_AUDIO);
}

void SysSettingMgr::setIsScreenUnclock(bool on) {
    setSwitch("isScreenUnclock", on);
    bridge::Global::getInstance().setScreenUnlock(on ? 1 : 0);
}

void SysSettingMgr::setIsShowNoticeOne(bool on) {
    setSwitch("isShowNoticeOne", on);
}

void SysSettingMgr::setIsShowNoticeTwo(bool on) {
    setSwitch("isShowNoticeTwo", on);
}

// --- notices -------------------------------------------------------------------------------------------------

bool SysSettingMgr::isQuindle() {
    return bridge::SdkManager::getInstance().getSdkPlatform() == SdkHelper::channel::quindle;
}

// Can run again and again: the flag and the reminders are set anew from the stored switches each
// time, while the install label is written only once.
void SysSettingMgr::initAllSetting() {
    auto& global = bridge::Global::getInstance();
    global.setScreenUnlock(isScreenUnclock() ? 1 : 0);
    // The hours 12 and 18 are meant on the channel's clock, which is the device's own clock except
    // on the channel that isQuindle names.
    const struct {
        bool on;
        int hour;
        std::string_view name;
    } reminders[] = {{isShowNoticeOne(), 12, TipsNameList::system_action_one},
                     {isShowNoticeTwo(), 18, TipsNameList::system_action_two}};
    for (const auto& reminder : reminders) {
        if (reminder.on) {
            // This call carries no notice name, so each reminder's countdown is handed over
            // directly before its own addOneNotice. The countdown takes the untransformed hour
            // because setNoticeTimeDiff works on the channel's clock by itself.
            setNoticeTimeDiff(reminder.hour, 0, 0);
            const int hour = isQuindle() ? getTransformTime(reminder.hour) : reminder.hour;
            global.addOneNotice(reminder.name, hour, 0, 0);
        } else {
            // Cancelling here takes back a reminder that an earlier run scheduled before the
            // player switched it off.
            global.cancelOneNotice(reminder.name);
        }
    }
    // The label is made only while the store has none, so it stays the same over later starts.
    // sendWasteageCount sends it with each report.
    if (!global.getStringForKey("wasteage_key")) {
        // The install label: the device time, then ten random numbers from 0 to 20 of the generator that the
        // boot seeds.
        auto& random = framework::GameRandom::getInstance().generator();
        std::string label = std::to_string(deviceNow());
        // The numbers are joined without a separator, so 3, 17 and 0 add "3170", and the ten
        // together add 10 to 20 digits.
        for (int i = 0; i < 10; ++i)
            label += std::to_string(random.between(0, 20));
        global.setStringForKey("wasteage_key", label);
    }
}

int SysSettingMgr::getTransformTime(int hour) {
    return getTransformTime(hour, deviceNow());
}

// Finds the device zone's offset by comparing the hour fields of one and the same moment, then
// moves the asked hour by the gap between the two clocks.
int SysSettingMgr::getTransformTime(int hour, std::int64_t now) {
    const int local = localFields(now).tm_hour;
    const int utc = utcFields(now).tm_hour;
    const int d = utc - local;
    // A negative d means that the two hours lie on different sides of midnight or that the device
    // is ahead of UTC; adding 24 brings both cases to one value. In a zone 8 hours ahead, 10:00
    // UTC is 18:00 local, so d is -8, k is 4 - 16 = -12, and hour 12 becomes 0. At 20:00 UTC,
    // local 04:00, d is 16 and k is again -12.
    const int k = d >= 0 ? ChannelWallClock::kHoursBehindUtc - d : ChannelWallClock::kHoursBehindUtc - (d + 24);
    return hour + k;
}

std::int64_t SysSettingMgr::setNoticeTimeDiff(int hour, int minute, int second) {
    // The server's time is the base here. Only the difference to the target leaves this method as
    // a countdown, so the device clock's own error does not enter it.
    const auto now = framework::ServerTimerManager::getInstance().getCurTime();
    std::int64_t target = 0;
    if (isQuindle()) {
        const std::tm wall = ChannelWallClock::at(now);
        auto seconds = [](std::int64_t h, std::int64_t m, std::int64_t s) { return h * 3600 + m * 60 + s; };
        // Taking off the seconds since the channel's midnight gives that midnight as a unix time,
        // and the asked time of day is added to it.
        target = now - seconds(wall.tm_hour, wall.tm_min, wall.tm_sec) + seconds(hour, minute, second);
    } else {
        target = framework::Helper::localTimeOfDay(now, hour, minute, second);
    }
    // A time that has passed today, or is exactly now, moves to tomorrow, so the countdown is
    // never 0. Asked for 12:00 at 15:00, the difference is -10800, which becomes 75600 seconds.
    if (target - now <= 0) target += kDay;
    bridge::Global::getInstance().setNoticeTimeDiff(target - now);
    framework::cclog("Target Time %d: %d: %d, Remaining=%d", hour, minute, second, target - now);
    return target - now;
}

// Both notices count from a first start that is stored once under its own key. Later calls read
// that stored time, so they can tell when a notice has run out.
void SysSettingMgr::initSomeNoticeAfterLogin() {
    auto& global = bridge::Global::getInstance();
    const auto now = deviceNow();
    auto first = storedNumber("one_day_notice");
    if (!first) {
        global.setStringForKey("one_day_notice", std::to_string(now));
        first = now;
    }
    // During the first day each call asks for the notice 24 hours from now, not from the first
    // start. With a first start at 1000 and now at 50000, 49000 seconds have passed and the notice
    // is set for 136400. After that day it is cancelled.
    if (now - *first <= kDay)
        global.addOneNoticeByUnixTime(TipsNameList::ONE_DAY_TIPS, now + kDay);
    else
        global.cancelOneNotice(TipsNameList::ONE_DAY_TIPS);

    auto firstWeek = storedNumber("one_week_notice");
    if (!firstWeek) {
        global.setStringForKey("one_week_notice", std::to_string(now));
        firstWeek = now;
    }
    // This moment is fixed by the first start alone: 20:00 local time on that day, plus six days.
    // A first start on a Monday gives the following Sunday evening, whenever the later calls come.
    const std::int64_t weekAt = framework::Helper::localTimeOfDay(*firstWeek, 20, 0, 0) + 6 * kDay;
    if (now <= weekAt)
        global.addOneNoticeByUnixTime(TipsNameList::ONE_WEEK_TIPS, weekAt);
    else
        global.cancelOneNotice(TipsNameList::ONE_WEEK_TIPS);
}

void SysSettingMgr::addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time) {
    auto& global = bridge::Global::getInstance();
    const auto stored = global.getStringForKey(name);
    // The times are compared as text, which works because the store is written below with the same
    // std::to_string.
    if (stored && *stored == std::to_string(time)) {
        framework::cclog("%s message notices exist for that time, no need to add, goal time %d", std::string(name),
                         time);
        return;
    }
    framework::cclog("%s message notices don't exist, must add, goal time %d", std::string(name), time);
    // The new time replaces the one stored before. It is not erased once the notice has fired, so
    // a later call with the same time still returns early.
    global.setStringForKey(name, std::to_string(time));
    global.addOneNoticeByUnixTime(name, time);
}

// --- channel table -------------------------------------------------------------------------------------------

void SysSettingMgr::loadChannelData(const tbl::ziv_channel_data& table) {
    // The sheets stay in separate maps because isNoSdkChannel must ask the last one alone.
    readRows(table.android_channel_rows(), android_channel);
    readRows(table.ios_channel_rows(), ios_channel);
    readRows(table.ios_breaking_channel_rows(), ios_breaking_channel);
    readRows(table.no_sdk_channel_rows(), no_sdk_channel);
}

bool SysSettingMgr::isNoSdkChannel(int channelId) const {
    return no_sdk_channel.contains(channelId);
}

std::optional<ChannelRow> SysSettingMgr::getChannelData(int channelId) const {
    // The sheets are searched in this order and the first match wins, so an id found in several
    // sheets gives the Android row first. The caller receives a copy of the row.
    for (const auto* sheet : {&android_channel, &ios_channel, &ios_breaking_channel, &no_sdk_channel}) {
        const auto found = sheet->find(channelId);
        if (found != sheet->end()) return found->second;
    }
    return std::nullopt;
}

void SysSettingMgr::sendWasteageCount(int step, std::string_view extra) {
    auto& global = bridge::Global::getInstance();
    // Once a "username" is stored, only steps 5 and 6 are still reported.
    if (global.getStringForKey("username") && step != 5 && step != 6) return;
    const std::string marker = "wasteage_part_" + std::to_string(step);
    if (global.getStringForKey(marker)) return;
    const int channel = bridge::SdkManager::getInstance().getSdkPlatform();
    const auto row = getChannelData(channel);
    // Returning before the marker is written leaves the step unreported, so it can still go out
    // once the channel has an address.
    if (!row || row->wasteage_addr.empty()) return;
    // The marker is written before the send, so a step is reported at most once per device store,
    // whatever becomes of the call.
    global.setStringForKey(marker, marker);
    // For step 3 on channel 7 this gives "step=3&label=...&channel_id=7". An extra text goes in
    // front, and the address is set off from the parameters by "#%#".
    std::string params = "step=" + std::to_string(step) +
                         "&label=" + global.getStringForKey("wasteage_key").value_or("") +
                         "&channel_id=" + std::to_string(channel);
    if (!extra.empty()) params = std::string(extra) + "&" + params;
    global.comFunForScript(1, row->wasteage_addr + "#%#" + params);
}

// --- blacklist -----------------------------------------------------------------------------------------------

void SysSettingMgr::sendBlackListReq(int type, const RoleId& roleId, std::string name, int teamLev, int faceId) {
    // The handler stays bound once bound: every reply answers the oldest request still waiting, and hears its
    // refusal too, to let that request go.
    framework::bindReply(this, &SysSettingMgr::onUpdateChatBlackListRsp, framework::Ext::after,
                         framework::Refusal::handler);
    // The name and the team level are not part of the request. They wait in _pending, because a
    // successful add builds its blacklist entry from there and not from the reply.
    pb::chat_blacklist_req request;
    request.set_type(type);
    // A list request names no player, yet it still queues its empty target, which keeps the queue
    // in step with the replies.
    if (type == kAddBlackList || type == kRemoveBlackList) {
        request.mutable_target_id()->set_uin(static_cast<std::int32_t>(roleId.uin));
        request.mutable_target_id()->set_channel_id(roleId.channel_id);
        request.mutable_target_id()->set_zone_id(roleId.zone_id);
        request.set_face_id(faceId);
    }
    // Only a request that went out waits for a reply.
    if (framework::sendProto(request)) _pending.push_back({roleId, std::move(name), teamLev, faceId});
}

void SysSettingMgr::onUpdateChatBlackListRsp(const pb::chat_blacklist_rsp& reply) {
    // Every reply answers the oldest request still waiting.
    BlackListEntry target;
    // The target is taken off before the result is checked, so a refused request leaves the queue
    // too and the next reply meets its own target. With nothing waiting, target keeps its default
    // values.
    if (!_pending.empty()) {
        target = std::move(_pending.front());
        _pending.pop_front();
    }
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("chat black list  fail,i don't know why---%d", reply.ret());
        framework::ToastSink::getInstance().show(framework::Helper::getErrStr(reply.ret()));
        return;
    }
    switch (reply.type()) {
        // The listed players are merged by role key: a known key gets the new name, level and
        // face, and entries that are not in the reply stay.
        case kListBlackList:
            for (const auto& info : reply.list()) {
                RoleId id;
                id.setData(info.target_id().uin(), info.target_id().channel_id(), info.target_id().zone_id());
                chat_black_list[id.getKeyIdx()] = {id, info.name(), static_cast<int>(info.team_lev()),
                                                   static_cast<int>(info.face_id())};
            }
            break;
        case kAddBlackList:
            chat_black_list[target.role_id.getKeyIdx()] = target;
            framework::ToastSink::getInstance().show(base::formatText("%s is put on the blacklist", target.name));
            // The add can come from the player card's blacklist button, so the card closes once
            // the player is on the list.
            framework::WindowCtrl::getInstance().close(CmdName::Comm_PlayerInfo);
            break;
        case kRemoveBlackList:
            // Erasing a key that is not in the map does nothing.
            chat_black_list.erase(target.role_id.getKeyIdx());
            break;
        default:
            break;
    }
    // Raised after the map has changed, so listeners can read chatBlackList at once. A refusal has
    // returned above and raises nothing.
    framework::Notifier::getInstance().dispatchCmd(CmdName::Update_Chat_Black_List);
}

// --- daily state ---------------------------------------------------------------------------------------------

void SysSettingMgr::onAppEnterForeground(const std::string& /*text*/) {
    framework::cclog("app returned to start screen");
    // Outside the main scene neither the physical timer nor the daily state is touched.
    if (framework::SceneCtrl::getInstance().getCurScene() != CmdName::MAIN_SCENE.name) return;
    CharacterDataProxy::refreshPhysicalTimer();
    CharacterDataProxy::resetPhysicalTimer();
    const auto left = bridge::Global::getInstance().getAppEnterBgTime();
    // A time of 0 or less counts as no recorded departure. With a limit of 600, an absence of 601
    // seconds asks the server and one of 600 does not. The limit starts at 0, so until it is set
    // any absence of a second or more asks.
    if (left > 0 && deviceNow() - left > fetch_reset_info_time) refreshNewDayInfo();
}

void SysSettingMgr::refreshNewDayInfo() {
    // Bound for good once bound; a refusal is logged with the manager's own line.
    framework::bindReply(this, &SysSettingMgr::onGetRoleResetInfoRsp, framework::Ext::after,
                         framework::Refusal::handler);
    // The request carries no fields; the result arrives later in onGetRoleResetInfoRsp.
    framework::sendProto(pb::role_reset_info_req{});
}

void SysSettingMgr::onGetRoleResetInfoRsp(const pb::role_reset_info_rsp& reply) {
    // A refusal leaves the daily state as it was and shows the player nothing.
    if (reply.ret() != pb::msg_ret::success) {
        framework::cclog("role_reset_info_rsp fail,i don't know why---%d", reply.ret());
        return;
    }
    framework::ComSender::getInstance().resetNewDayData(reply.reset());
}

}  // namespace model
