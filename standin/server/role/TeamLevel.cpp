/*
 * Turns an amount of experience into levels, adds the energy of the levels passed, and writes the
 * result to both places in the snapshot that hold the team's level.
 */
#include "standin/server/role/TeamLevel.h"

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_team_data.pb.h"

namespace standin {

void addTeamExp(Request& request, Role& role, int amount) {
    auto& team = *role.snapshot.mutable_base_info()->mutable_team_base();
    int lev = team.lev();
    int exp = team.exp() + amount;
    const auto& rows = request.core().tables.get<tbl::ziv_team_data>().upgrade_data_rows();
    // Each pass buys one level and searches the rows again, so their order does not matter. At
    // level 4 with 130 experience, a row for level 5 costing 100 gives level 5 with 30 left. A
    // missing row or a cost of 0 ends the climb.
    for (bool rose = true; rose;) {
        rose = false;
        for (const auto& row : rows)
            if (row.lev() == lev + 1 && row.exp() > 0 && exp >= row.exp()) {
                exp -= row.exp();
                ++lev;
                rose = true;
                break;
            }
    }
    // Every level gained brings its energy with it.
    int energy = 0;
    // The team still holds the old level here, so this must run before set_lev. Rising from 4 to 6
    // adds the rows of 5 and 6.
    for (const auto& row : request.core().tables.get<tbl::ziv_physical_data>().lev_physical_limit_rows())
        if (row.lev() > team.lev() && row.lev() <= lev) energy += row.add_physical();
    auto& assets = role.assets();
    assets.set_physical(assets.physical() + static_cast<std::uint32_t>(energy));
    team.set_lev(lev);
    team.set_exp(exp);
    role.snapshot.mutable_team_info()->mutable_base()->set_lev(lev);
    role.snapshot.mutable_team_info()->mutable_base()->set_exp(exp);
    openResDungeons(request, role);
}

}  // namespace standin
