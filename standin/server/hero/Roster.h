#pragma once
// Heroes joining a role's roster: at level 1 with every skill of their row at level 1 and their outfit slots
// named, as a star-up of a hero not yet owned or a reward brings them.

#include <cstdint>

#include "tables/ziv_hero_data.pb.h"

namespace pb {
class hero_info;
}

namespace standin {

class Request;
class Role;

// The hero table's row of a hero, or nothing.
const tbl::ziv_hero_data::ziv_hero_base_unit* heroRow(Request& request, std::int32_t baseId);

// Adds the hero of the row to the roster at level 1 with the given stars; the caller checks that it is not owned.
pb::hero_info& enlistHero(Role& role, const tbl::ziv_hero_data::ziv_hero_base_unit& row, int stars);

}  // namespace standin
