#pragma once
// The other players of the stand-in world: made-up roles that chat, the arena and the player cards meet. They
// live on every zone under account ids from 900001 up, in the game's own channel; none of them is in a guild.

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct MadeUpHero {
    int hero_id = 0;  // the hero's base id
    int stars = 0;
    int level = 1;
    int pos = 0;  // the battle position 1 to 6
};

struct MadeUpPlayer {
    int uin = 0;
    std::string name;
    int team_lev = 0;
    int face_id = 0;
    int sex = 0;  // 0 female, 1 male
    int fight_capacity = 0;
    int rank = 0;
    int win_num = 0;
    std::vector<MadeUpHero> heroes;  // the formation; some positions stay empty
};

[[nodiscard]] const std::vector<MadeUpPlayer>& madeUpPlayers();
// The player of that account id, or nothing.
[[nodiscard]] const MadeUpPlayer* findMadeUpPlayer(int uin);

}  // namespace standin
