#pragma once
// Hero experience as battles and sweeps grant it.

#include "protocol/common.pb.h"

namespace standin {

class Request;
class Role;

// Experience onto a hero, level by level, never past the team level.
void addHeroExp(Request& request, Role& role, pb::hero_info& hero, int exp);

}  // namespace standin
