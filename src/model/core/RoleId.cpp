/*
 * Fills, compares and prints a player's identity; match and the key text use the same three
 * fields, so matching ids give equal keys.
 */
#include "model/core/RoleId.h"

#include "base/Format.h"

namespace model {

void RoleId::setData(std::int64_t uin_, int channelId, int zoneId) {
    uin = uin_;
    channel_id = channelId;
    zone_id = zoneId;
}

bool RoleId::match(const RoleId& other) const {
    return uin == other.uin && channel_id == other.channel_id && zone_id == other.zone_id;
}

std::string RoleId::getKeyIdx() const {
    return base::formatText("%d_%d_%d", uin, channel_id, zone_id);
}

}  // namespace model
