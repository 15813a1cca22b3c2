#pragma once
// Who holds each resource dungeon of the server, with the guards that its holder placed, and the battles fought over
// the dungeons as each role's records list them. A stage is held by one player at a time, so its holder belongs to
// no one role: every player reads it, and taking a stage in battle takes it from whoever held it.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/res_dungeon.pb.h"
#include "standin/server/role/Role.h"

namespace standin {

class Store;

// A guard placed in a dungeon: its type, its team slot (1 to 6) and its stars when it was placed.
struct PlacedGuard {
    int baseId = 0;
    int slot = 0;
    int stars = 1;
    friend bool operator==(const PlacedGuard&, const PlacedGuard&) = default;
};

struct HeldDungeon {
    int baseId = 0;                 // the stage
    RoleKey holder;                 // account 0: nobody holds it
    int level = 0;                  // rises by one at every capture
    std::int64_t heldSince = 0;     // server time of the capture
    std::int64_t producedFrom = 0;  // server time from which the stock counts: the capture or the last gather
    std::vector<PlacedGuard> guards;
    friend bool operator==(const HeldDungeon&, const HeldDungeon&) = default;
};

class ResDungeons {
public:
    explicit ResDungeons(Store& store);

    // The stage's record, or nothing when no one ever held it.
    [[nodiscard]] std::optional<HeldDungeon> find(int baseId);
    void save(const HeldDungeon& dungeon);

    // Files a battle in a role's records.
    void addCombat(RoleKey role, const pb::res_dungeon_combat_info& combat);
    // A role's records of one dungeon, the latest first, at most `limit`.
    [[nodiscard]] std::vector<pb::res_dungeon_combat_info> combats(RoleKey role, int baseId, int limit);

private:
    Store& _store;
};

}  // namespace standin
