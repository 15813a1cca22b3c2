#pragma once
// A hero's final attributes as the server sends them at a battle's start: the same rules that the client's hero
// panels show (its own attributes from level, stars and passive skills; its outfits; and on the battle line its
// team position's gear, the standby share, the team sprite, the learned guild skills and the guard album), read
// from the role and the tables.

#include <cstdint>

#include "common/hero/HeroAttrRules.h"

namespace pb {
class hero_info;
class team_combat_info;
class team_standby_info;
}  // namespace pb

namespace standin {

class Request;
class Role;

// A formation as the attributes see it: its battle line (hero and team position) and its standby heroes.
struct LineUp {
    const pb::team_combat_info& line;
    const pb::team_standby_info& standby;
};

// The hero's own attributes: base and growth at its level, scaled by its stars, with its open passive skills.
[[nodiscard]] common::hero::Attrs heroOwnAttrs(Request& request, const pb::hero_info& hero);

// The hero's final attributes in the formation, every value rounded up; the team sprite counts.
[[nodiscard]] common::hero::Attrs heroFinalAttrs(Request& request, const Role& role, const pb::hero_info& hero,
                                                 const LineUp& lineUp);

// The hero's combat power in the formation, as the client works it out: the power of its final attributes and of
// the levels of the six skill slots of its catalogue row, each at level 1 unless the hero's record names it.
[[nodiscard]] int heroPower(Request& request, const Role& role, const pb::hero_info& hero, const LineUp& lineUp);

// The power of the role's team as its own client shows it: that of each hero on the normal formation's battle line,
// with its standby heroes, and what each learned team skill adds.
[[nodiscard]] int teamPower(Request& request, const Role& role);

}  // namespace standin
