#include "standin/server/role/Energy.h"

#include <algorithm>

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
    const std::int64_t elapsed = now - physical.last_time();
    if (elapsed < kSecondsPerEnergyPoint) return;
    const std::int64_t steps = elapsed / kSecondsPerEnergyPoint;
    physical.set_last_time(static_cast<std::int32_t>(now - elapsed % kSecondsPerEnergyPoint));
    auto& assets = role.assets();
    const std::int64_t maximum = energyMaximum(tables, role);
    if (assets.physical() >= maximum) return;
    assets.set_physical(static_cast<std::uint32_t>(std::min<std::int64_t>(assets.physical() + steps, maximum)));
}

}  // namespace standin
