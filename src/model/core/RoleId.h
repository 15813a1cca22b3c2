#pragma once
// A player's identity: account, channel and zone. Per-player tables (chat, guild, blacklist) are keyed by its
// key text "uin_channel_zone", so account 7 of channel 100 on zone 3 is "7_100_3".

#include <cstdint>
#include <string>

namespace model {

struct RoleId {
    std::int64_t uin = 0;
    int channel_id = 0;
    int zone_id = 0;

    static RoleId create() { return {}; }
    void setData(std::int64_t uin_, int channelId, int zoneId);
    // True when all three fields are equal.
    [[nodiscard]] bool match(const RoleId& other) const;
    [[nodiscard]] std::string getKeyIdx() const;
};

}  // namespace model
