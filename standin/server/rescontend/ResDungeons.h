#pragma once
// Who holds each resource dungeon of the server. A stage is held by one player at a time, so its holder belongs to
// no one role: every player reads it, and taking a stage in battle takes it from whoever held it.

#include <cstdint>
#include <optional>

#include "standin/server/role/Role.h"

namespace standin {

class Store;

struct HeldDungeon {
    int baseId = 0;                 // the stage
    RoleKey holder;                 // account 0: nobody holds it
    int level = 0;                  // rises by one at every capture
    std::int64_t heldSince = 0;     // server time of the capture
    std::int64_t producedFrom = 0;  // server time from which the stock counts: the capture or the last gather
    friend bool operator==(const HeldDungeon&, const HeldDungeon&) = default;
};

class ResDungeons {
public:
    explicit ResDungeons(Store& store);

    // The stage's record; a stage that nobody ever took is at level 1 with no holder.
    [[nodiscard]] HeldDungeon find(int baseId);
    void save(const HeldDungeon& dungeon);

private:
    Store& _store;
};

}  // namespace standin
