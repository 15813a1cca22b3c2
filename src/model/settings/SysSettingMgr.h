#pragma once
// The device settings and the local notices: the stored switches (a text "1" or "0"; a missing or non-numeric
// one reads as on) with whether music and sound effects are on, their application at start (screen lock and
// the two daily reminders), the one-off notices, scheduled once for each time asked (the energy record's
// full-energy notice among them), the chat blacklist with its request, and the channel table, which tells the
// channels that log in without their SDK.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/role/RoleId.h"
#include "tables/ziv_channel_data.pb.h"

namespace model {

// The names of the local notices, as the native notification calls know them.
namespace TipsNameList {
inline constexpr std::string_view system_action_one = "com.morvent.talsun.action_str_one";
inline constexpr std::string_view system_action_two = "com.morvent.talsun.action_str_two";
inline constexpr std::string_view LOTTERY_48H_TIPS = "com.morvent.talsun.LOTTERY_48H_TIPS";
inline constexpr std::string_view FULL_PHYS_TIPS = "com.morvent.talsun.FULL_PHYS_TIPS";
}  // namespace TipsNameList

class SysSettingMgr : public base::Singleton<SysSettingMgr>, public base::Owner {
public:
    struct BlackListEntry {
        RoleId role_id;
        std::string name;
        int team_lev = 0;
        int face_id = 0;
    };
    enum BlackListReq { kListBlackList = 1, kAddBlackList = 2, kRemoveBlackList = 3 };
    [[nodiscard]] bool isScreenUnclock() const { return readSwitch("isScreenUnclock"); }
    [[nodiscard]] bool isShowNoticeOne() const { return readSwitch("isShowNoticeOne"); }
    [[nodiscard]] bool isShowNoticeTwo() const { return readSwitch("isShowNoticeTwo"); }

    // Applies the stored settings: the screen lock and the two daily reminders.
    void initAllSetting();
    // Hands the native side the seconds until the next hour:minute:second of the device's clock.
    void setNoticeTimeDiff(int hour, int minute, int second);
    // The device-local hour at which the channel's fixed clock (UTC minus 4 hours) shows hour; may lie outside
    // 0 to 23.
    [[nodiscard]] static int getTransformTime(int hour);
    // True when the channel table lists the channel among those that log in without their SDK.
    [[nodiscard]] bool isNoSdkChannel(int channelId) const;

    // Music and sound effects are on while the device store holds no number under "isPlayBgMusic" (or
    // "isPlaySoundEffect"), or holds 1 there.
    [[nodiscard]] bool isPlayBgMusic();
    [[nodiscard]] bool isPlaySoundEffect();

    // Schedules the notice name at the unix time, unless it is already scheduled for exactly that time (the
    // time last scheduled is kept in the device store under the notice's name).
    void addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time);

    // Asks the server to list the blacklist, or to add or remove the player; the reply stores the change, raises
    // Update_Chat_Black_List and, for an add, toasts and closes the player card.
    void sendBlackListReq(int type, const RoleId& roleId = {}, std::string name = {}, int teamLev = 0, int faceId = 0);
    void onUpdateChatBlackListRsp(const std::string& bytes);
    // The blacklisted players by role key; empty at the start of every run.
    [[nodiscard]] const std::map<std::string, BlackListEntry>& chatBlackList() const { return chat_black_list; }

private:
    friend base::Singleton<SysSettingMgr>;
    SysSettingMgr();
    [[nodiscard]] static bool readSwitch(std::string_view key);

    std::map<std::string, BlackListEntry> chat_black_list;
    // The target of the last request sent, which its reply reads.
    BlackListEntry _pending;

    tbl::ziv_channel_data _channels;
};

}  // namespace model
