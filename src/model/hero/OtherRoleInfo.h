#pragma once
// Another player's role as the PvP features meet it: the card's data (name, level, power, avatar, rank, wins)
// and a copy of each hero of the role's formation by battle position. For now it holds what the player cards
// read; the arena, Sky Altar and guild war fill it from their replies when they come.

#include <cstdint>
#include <map>
#include <string>

#include "model/hero/HeroInfo.h"
#include "model/role/RoleId.h"

namespace model {

struct OtherRoleInfo {
    RoleId role_id;
    std::string role_name;
    int team_lev = 0;
    std::int64_t fight_capacity = 0;
    int face_id = 0;
    int sex = 0;  // 0 female, 1 male
    int rank = 0;
    int win_num = 0;
    std::string guild_name;
    // Battle position (1 to 6) to the hero that stands there; a position may be empty.
    std::map<int, HeroInfo> battle_data;

    [[nodiscard]] const std::map<int, HeroInfo>& getBattleData() const { return battle_data; }
};

}  // namespace model
