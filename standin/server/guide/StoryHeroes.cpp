#include "standin/server/guide/StoryHeroes.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/tables/Cells.h"
#include "protocol/common.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/hero/Roster.h"
#include "standin/server/role/Role.h"
#include "standin/server/team/Formation.h"
#include "tables/ziv_guide_data.pb.h"

namespace standin {

std::vector<std::int32_t> storyHeroes(Request& request, int stageId, int diff) {
    const auto& rows = request.core().tables.get<tbl::ziv_guide_data>().guide_dungeon_rows();
    std::vector<std::int32_t> heroes;
    std::set<int> seen;
    std::vector<std::string> opening = {"pass_dungeon_" + std::to_string(stageId) + "_" + std::to_string(diff)};
    // Each row leads on to the rows that its own end triggers; a row is read once, so a loop in the table ends.
    while (!opening.empty()) {
        const std::string cond = opening.back();
        opening.pop_back();
        for (const auto& row : rows) {
            if (row.cond1() != cond || !seen.insert(row.id()).second) continue;
            for (const auto hero : common::tables::idList(row.get_hero(), ","))
                if (hero > 0 && std::ranges::find(heroes, hero) == heroes.end()) heroes.push_back(hero);
            opening.push_back("triggered_" + std::to_string(row.id()));
        }
    }
    return heroes;
}

void grantStoryHeroes(Request& request, Role& role, int stageId, int diff) {
    pb::ext_info ext;
    std::vector<std::int32_t> joined;
    for (const auto baseId : storyHeroes(request, stageId, diff)) {
        const auto& owned = role.snapshot.hero_info().heros();
        if (std::ranges::any_of(owned, [baseId](const auto& hero) { return hero.base_id() == baseId; })) continue;
        const auto* row = heroRow(request, baseId);
        if (!row) continue;
        *ext.mutable_hero_info()->add_add_heroes() = enlistHero(role, *row, std::max(1, row->stars()));
        joined.push_back(baseId);
    }
    if (!ext.has_hero_info()) return;
    ext.mutable_hero_info()->set_is_filled(1);
    request.attach(ext);
    // The story has just told how he joins: he fights in the next battle, where his line has room.
    for (const auto baseId : joined)
        placeNewHero(request, role, baseId);
}

}  // namespace standin
