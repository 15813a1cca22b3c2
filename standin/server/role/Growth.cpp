/*
 * Turns granted experience into hero levels, with the team level as the ceiling. A hero's exp is
 * the progress within its current level, not a lifetime total, so addHeroExp subtracts the cost of
 * each level gained. addTeamHeroesExp applies it to the owned hero behind each combat team entry.
 */
#include "standin/server/role/Growth.h"

#include <algorithm>
#include <cstdint>

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_hero_data.pb.h"

namespace standin {

void addHeroExp(Request& request, Role& role, pb::hero_info& hero, int exp) {
    const int cap = role.snapshot.base_info().team_base().lev();
    const auto& rows = request.core().tables.get<tbl::ziv_hero_data>().lev_up_rows();
    // A level without a row costs 1, as does a row below 1, so each pass of the loop uses up
    // experience.
    auto need = [&](int lev) {
        for (const auto& row : rows)
            if (row.lev() == lev) return std::max(1, row.exp());
        return 1;
    };
    int lev = hero.lev();
    std::int64_t total = hero.exp() + exp;
    while (lev < cap && total >= need(lev + 1)) {
        total -= need(lev + 1);
        ++lev;
    }
    // At the cap, progress stops one short of the next level: if that level costs 120, 150 left
    // over becomes 119.
    if (lev >= cap) total = std::min<std::int64_t>(total, need(cap + 1) - 1);
    hero.set_lev(lev);
    hero.set_exp(static_cast<std::int32_t>(total));
}

void addTeamHeroesExp(Request& request, Role& role, int exp,
                      google::protobuf::RepeatedPtrField<pb::hero_upgrade_info>& upgrades) {
    for (const auto& placed : role.snapshot.team_info().combat_info().heroes())
        for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros())
            if (hero.base_id() == placed.hero_id()) {
                addHeroExp(request, role, hero, exp);
                auto& upgrade = *upgrades.Add();
                upgrade.set_id(hero.base_id());
                upgrade.set_lev(hero.lev());
                upgrade.set_exp(hero.exp());
            }
}

}  // namespace standin
