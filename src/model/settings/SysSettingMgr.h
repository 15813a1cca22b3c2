#pragma once
// The device settings and the local notices. For now it holds whether music and sound effects are on, the one-off
// notices, scheduled once for each time asked (the energy record's full-energy notice among them), and the chat
// blacklist with its request.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/role/RoleId.h"

namespace model {

// The names of the local notices, as the native notification calls know them.
namespace TipsNameList {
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
    SysSettingMgr() = default;

    std::map<std::string, BlackListEntry> chat_black_list;
    // The target of the last request sent, which its reply reads.
    BlackListEntry _pending;
};

}  // namespace model
