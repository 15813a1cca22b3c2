#pragma once
// The records of chat: a chat line with its sender, a GM feedback entry, and an entry of the receive queue.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/core/RoleId.h"
#include "model/settings/SettingsKeys.h"

namespace model {

// One chat line with its sender. GM and system lines carry isGm 1 and show the GM head.
struct ChatPlayerVo {
    struct Hero {
        int hero_id = 0;
        int stars = 0;
    };
    struct Param {
        int guild_id = 0;
        int join_guild_flag = 0;  // a JoinStatus value
    };
    std::string id = "0";  // the sender's role key; "0" for GM lines, 1000 + place for system notices
    RoleId role_id;
    std::int64_t playerId = 0;
    int channelId = 0;
    int zoneId = 0;
    std::string name;
    int level = 0;
    std::string guild;
    std::string txt;
    std::int64_t time = 0;
    int roleFlag = 0;  // a RoleFlag value
    std::int64_t fightValue = 0;
    std::vector<Hero> heroList;
    int sex = 0;
    Param param;
    std::optional<int> faceId;
    std::optional<int> isGm;

    // The record as the player card reads it.
    [[nodiscard]] PlayerVo toPlayerVo() const;
};

// One GM feedback entry: the GM's answer, shown like a chat line.
struct ChatFreeBackVo : ChatPlayerVo {
    int type = 0;
    std::string organiz;
    std::string title;
    std::string answer;
};

// An entry of the receive queue: the record to show and the area whose list takes it.
struct ChatCacheEntry {
    int area = 0;
    std::shared_ptr<ChatPlayerVo> chatVo;
};

}  // namespace model
