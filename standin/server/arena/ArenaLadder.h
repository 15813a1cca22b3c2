#pragma once
// The arena's ladder of each zone and the players' arena battles, shared by every role of the server. A zone's
// ladder is seeded with the made-up players at their first ranks the first time that it is read; a real role
// takes the place below the last when it first enters it. Everything is read and written inside the request's
// transaction, so a refused request leaves the ladder as it was.

#include <optional>
#include <vector>

#include "protocol/arena.pb.h"
#include "standin/server/role/Role.h"

namespace standin {

class Store;

// One place on a ladder: 1 is the top.
struct LadderPlace {
    RoleKey role;
    int rank = 0;
    int best = 0;  // the best rank that the role has reached
    friend bool operator==(const LadderPlace&, const LadderPlace&) = default;
};

class ArenaLadder {
public:
    explicit ArenaLadder(Store& store);

    // The role's place, or nothing before it has entered.
    [[nodiscard]] std::optional<LadderPlace> placeOf(RoleKey role);
    // The role's place, entering it below the last place when it has none.
    LadderPlace enter(RoleKey role);
    // Who holds that rank of the zone, or nothing.
    [[nodiscard]] std::optional<LadderPlace> at(int zone, int rank);
    // The zone's first places, top first.
    [[nodiscard]] std::vector<LadderPlace> top(int zone, int count);
    // After a won challenge: the winner takes the loser's rank when it is higher, and the loser the winner's.
    // Returns the places risen (0 when nothing changed). Both must be on one zone's ladder.
    int swapAfterWin(RoleKey winner, RoleKey loser);

    // The role's arena battles, newest first.
    [[nodiscard]] std::vector<pb::arena_combat_info> battles(RoleKey role);
    void addBattle(RoleKey role, const pb::arena_combat_info& battle);

private:
    void seed(int zone);
    void topUp(int zone);
    void put(const LadderPlace& place);

    Store& _store;
};

}  // namespace standin
