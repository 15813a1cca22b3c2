#pragma once
// The roles of the stand-in server and the changes waiting to be attached to each one's next reply.

#include <optional>
#include <vector>

#include "standin/server/role/Role.h"

namespace pb {
class ext_info;
}

namespace standin {

class Store;

// Adds later changes to earlier ones: quest, news and hero changes add up; every other kind of change describes a
// whole state, so the later one replaces the earlier.
void mergeExt(pb::ext_info& into, const pb::ext_info& later);

class Roles {
public:
    explicit Roles(Store& store);

    [[nodiscard]] std::optional<Role> load(RoleKey key);
    void save(const Role& role);
    // Every role of a zone, for features that show other players.
    [[nodiscard]] std::vector<RoleKey> inZone(int zone);

    // Queues changes for the role's next reply that carries attached changes.
    void attach(RoleKey key, const pb::ext_info& ext);
    // Every queued change of the role, merged in the order queued, and forgotten.
    pb::ext_info takePending(RoleKey key);

private:
    Store& _store;
};

}  // namespace standin
