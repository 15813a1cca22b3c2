#pragma once
// The device settings and the local notices. It keeps the five device switches (music, sound effects, screen
// unlock and the two daily reminders) in the device store, schedules and cancels the game's local notices, reads
// the channel table at boot, holds the chat blacklist with its request, and catches the daily state up when the
// application comes back to the foreground.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/core/RoleId.h"

namespace tbl {
class ziv_channel_data;
}

namespace pb {
class chat_blacklist_rsp;
class role_reset_info_rsp;
}  // namespace pb

namespace model {

// The names of the local notices, as the native notification calls know them.
namespace TipsNameList {
inline constexpr std::string_view system_action_one = "com.morvent.talsun.action_str_one";
inline constexpr std::string_view system_action_two = "com.morvent.talsun.action_str_two";
inline constexpr std::string_view ONE_DAY_TIPS = "com.morvent.talsun.ONE_DAY_TIPS";
inline constexpr std::string_view ONE_WEEK_TIPS = "com.morvent.talsun.ONE_WEEK_TIPS";
inline constexpr std::string_view LOTTERY_48H_TIPS = "com.morvent.talsun.LOTTERY_48H_TIPS";
inline constexpr std::string_view FULL_PHYS_TIPS = "com.morvent.talsun.FULL_PHYS_TIPS";
}  // namespace TipsNameList

// The phone states that the native side names; nothing reads them.
namespace SystemHelper::phone_status {
inline constexpr int pause = 1;
inline constexpr int destory = 2;
}  // namespace SystemHelper::phone_status

// One row of the channel table.
struct ChannelRow {
    int channel_id = 0;
    std::string channel_name;
    std::string label;
    std::string wasteage_addr;
    int is_cn = 0;
};

class SysSettingMgr : public base::Singleton<SysSettingMgr>, public base::Owner {
public:
    struct BlackListEntry {
        RoleId role_id;
        std::string name;
        int team_lev = 0;
        int face_id = 0;
    };
    enum BlackListReq { kListBlackList = 1, kAddBlackList = 2, kRemoveBlackList = 3 };

    // --- switches: on while the store holds no number under the key, or holds 1 -----------------------------
    [[nodiscard]] bool isPlayBgMusic();
    [[nodiscard]] bool isPlaySoundEffect();
    [[nodiscard]] bool isScreenUnclock();
    [[nodiscard]] bool isShowNoticeOne();
    [[nodiscard]] bool isShowNoticeTwo();
    // Stores the switch and starts or stops the music at once (the battle tunes in a battle, else the town's).
    void setIsPlsyBgMusic(bool on);
    void setIsPlsySoundEffect(bool on);
    // Stores the switch and hands it to the native side at once.
    void setIsScreenUnclock(bool on);
    // The reminders change at the next initAllSetting.
    void setIsShowNoticeOne(bool on);
    void setIsShowNoticeTwo(bool on);

    // --- notices ---------------------------------------------------------------------------------------------
    // At boot and after every role snapshot: the screen-unlock flag, the two daily reminders and the install label.
    void initAllSetting();
    // At each start of play in the home town: the one-day and one-week notices of the device's first start.
    void initSomeNoticeAfterLogin();
    // Schedules the notice name at the unix time, unless it is already scheduled for exactly that time (the
    // time last scheduled is kept in the device store under the notice's name).
    void addOneOffNoticeByUnixTime(std::string_view name, std::int64_t time);
    // Hands the native side the seconds (1 to 86400) until the next hour:minute:second of the channel's clock.
    std::int64_t setNoticeTimeDiff(int hour, int minute, int second);
    // The device-local hour at which the channel's wall clock shows hour; may lie outside 0 to 23.
    [[nodiscard]] static int getTransformTime(int hour, std::int64_t now);
    [[nodiscard]] static int getTransformTime(int hour);
    // Whether the build's channel reads its hours on its own wall clock and binds accounts.
    [[nodiscard]] static bool isQuindle();

    // --- channel table ---------------------------------------------------------------------------------------
    void loadChannelData(const tbl::ziv_channel_data& table);
    [[nodiscard]] bool isNoSdkChannel(int channelId) const;
    [[nodiscard]] std::optional<ChannelRow> getChannelData(int channelId) const;
    // The install-step report to the channel's statistics address; nothing calls it in this client.
    void sendWasteageCount(int step, std::string_view extra = {});

    // --- blacklist ---------------------------------------------------------------------------------------------
    // Asks the server to list the blacklist, or to add or remove the player; the reply stores the change, raises
    // Update_Chat_Black_List and, for an add, toasts and closes the player card. Each request keeps its own
    // target, and the replies take them in the order sent.
    void sendBlackListReq(int type, const RoleId& roleId = {}, std::string name = {}, int teamLev = 0, int faceId = 0);
    void onUpdateChatBlackListRsp(const pb::chat_blacklist_rsp& reply);
    // The blacklisted players by role key; empty at the start of every run.
    [[nodiscard]] const std::map<std::string, BlackListEntry>& chatBlackList() const { return chat_black_list; }

    // --- daily state ---------------------------------------------------------------------------------------------
    void setFetchRestInfoTime(std::int64_t seconds) { fetch_reset_info_time = seconds; }
    [[nodiscard]] std::int64_t fetchRestInfoTime() const { return fetch_reset_info_time; }
    // The native side's "AppEnterForegroundEvent".
    void onAppEnterForeground(const std::string& text = {});
    void refreshNewDayInfo();
    void onGetRoleResetInfoRsp(const pb::role_reset_info_rsp& reply);

private:
    friend base::Singleton<SysSettingMgr>;
    SysSettingMgr();
    void setSwitch(std::string_view key, bool on);

    std::map<std::string, BlackListEntry> chat_black_list;
    // The targets of the requests sent and not answered yet, oldest first.
    std::deque<BlackListEntry> _pending;
    std::int64_t fetch_reset_info_time = 0;
    std::map<int, ChannelRow> android_channel, ios_channel, ios_breaking_channel, no_sdk_channel;
};

}  // namespace model
