#include "standin/server/hero/Roster.h"

#include "common/hero/HeroAttrRules.h"
#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"

namespace standin {

const tbl::ziv_hero_data::ziv_hero_base_unit* heroRow(Request& request, std::int32_t baseId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_hero_data>().hero_base_rows())
        if (row.base_id() == baseId) return &row;
    return nullptr;
}

pb::hero_info& enlistHero(Role& role, const tbl::ziv_hero_data::ziv_hero_base_unit& row, int stars) {
    auto& hero = *role.snapshot.mutable_hero_info()->add_heros();
    hero.set_id(row.base_id());
    hero.set_base_id(row.base_id());
    hero.set_lev(1);
    hero.set_exp(0);
    hero.set_stars(stars);
    for (const int skill :
         {row.act_skill1(), row.act_skill2(), row.act_skill3(), row.pas_skill1(), row.pas_skill2(), row.pas_skill3()}) {
        auto& entry = *hero.add_skills();
        entry.set_id(skill);
        entry.set_lev(common::hero::kSkillStartLevel);
    }
    nameOutfitSlots(hero);
    return hero;
}

}  // namespace standin
