#pragma once
// The other players of the stand-in world: made-up roles that chat, the arena, guilds and the player cards meet.
// They are one shared set in the server's state, the same for every real client of the server: the state is
// seeded with them when it is first made, and they live on every zone under account ids from 900001 up, in the
// game's own channel. Their places on each zone's arena ladder are the ladder's (arena/ArenaLadder.h).

#include <optional>
#include <string>
#include <vector>

namespace standin {

class Store;

struct MadeUpHero {
    int hero_id = 0;  // the hero's base id
    int stars = 0;
    int level = 1;
    int pos = 0;  // the battle position 1 to 6
    friend bool operator==(const MadeUpHero&, const MadeUpHero&) = default;
};

struct MadeUpPlayer {
    int uin = 0;
    std::string name;
    int team_lev = 0;
    int face_id = 0;
    int sex = 0;  // 0 female, 1 male
    int fight_capacity = 0;
    int win_num = 0;
    std::vector<MadeUpHero> heroes;  // the formation; some positions stay empty
    friend bool operator==(const MadeUpPlayer&, const MadeUpPlayer&) = default;
};

// A made-up player with the arena rank that a zone's ladder first gives it.
struct MadeUpSeed {
    MadeUpPlayer player;
    int rank = 0;
};

// The set that a new state is seeded with.
[[nodiscard]] const std::vector<MadeUpSeed>& madeUpSeeds();

// The made-up players of the state, read and written inside the request's transaction.
class MadeUpPlayers {
public:
    // Makes the table and seeds it once.
    explicit MadeUpPlayers(Store& store);

    // Every made-up player, by account id.
    [[nodiscard]] std::vector<MadeUpPlayer> all();
    // The player of that account id, or nothing.
    [[nodiscard]] std::optional<MadeUpPlayer> find(int uin);
    void save(const MadeUpPlayer& player);

private:
    Store& _store;
};

}  // namespace standin
