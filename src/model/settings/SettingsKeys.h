#pragma once
// The settings' events and the player card's key. The card (Comm_PlayerInfo) is opened from chat lines and the
// guild lists with the player record that they hold; its blacklist button goes through SysSettingMgr.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/EventKey.h"

namespace model {

// A player as chat and the guild lists record one.
struct PlayerVo {
    struct Hero {
        int hero_id = 0;  // the hero's base id
        int stars = 0;
    };
    std::string id;  // the role key "uin_channel_zone"
    std::int64_t playerId = 0;
    int channelId = 0;
    int zoneId = 0;
    std::string name;
    int level = 0;
    int faceId = 0;
    int sex = 0;
    int isGm = 0;       // 1 for the GM
    std::string guild;  // "" for none
    std::int64_t fightValue = 0;
    std::vector<Hero> heroList;  // another player's heroes; the own card shows the formation instead
};

struct PlayerInfoParams {
    std::optional<PlayerVo> vo;
    bool open_from = false;  // true when opened from a chat line
};

}  // namespace model

namespace CmdName {

// Every successful blacklist reply.
inline constexpr Event<> Update_Chat_Black_List{"CmdName.Update_Chat_Black_List"};
// The music, or the sound-effect, setting changed.
inline constexpr Event<> SYSTEM_UPDATE_MUSIC{"CmdName.SYSTEM_UPDATE_MUSIC"};
inline constexpr Event<> SYSTEM_UPDATE_AUDIO{"CmdName.SYSTEM_UPDATE_AUDIO"};
// The settings window and the blacklist window.
inline constexpr WindowKey<> SystemSettingView{"SystemSettingView"};
inline constexpr WindowKey<> ChatBlackListView{"ChatBlackListView"};
// The player card.
inline constexpr WindowKey<model::PlayerInfoParams> Comm_PlayerInfo{"Comm_PlayerInfo"};

}  // namespace CmdName
