#include "standin/server/role/Energy.h"

#include "common/role/EnergyClock.h"
#include "standin/server/Tables.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_physical_data.pb.h"

namespace standin {

int energyMaximum(Tables& tables, const Role& role) {
    const int level = role.snapshot.base_info().team_base().lev();
    // A level's row may come anywhere; the last row of a level wins, as the client's map of them does.
    int maximum = 0;
    for (const auto& row : tables.get<tbl::ziv_physical_data>().lev_physical_limit_rows())
        if (row.lev() == level) maximum = row.physical();
    return maximum;
}

void regenerateEnergy(Tables& tables, Role& role, std::int64_t now) {
    auto& physical = *role.snapshot.mutable_physical_info();
    const auto steps = common::role::energyStepsSince(physical.last_time(), now);
    if (steps.points == 0) return;
    physical.set_last_time(static_cast<std::int32_t>(steps.lastTime));
    auto& assets = role.assets();
    assets.set_physical(static_cast<std::uint32_t>(
        common::role::energyAfterPoints(assets.physical(), steps.points, energyMaximum(tables, role))));
}

}  // namespace standin
