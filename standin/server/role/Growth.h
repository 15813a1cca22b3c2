#pragma once
// Hero experience as battles and sweeps grant it.

#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"

namespace standin {

class Request;
class Role;

// Experience onto a hero, level by level, never past the team level.
void addHeroExp(Request& request, Role& role, pb::hero_info& hero, int exp);
// The same experience onto each hero of the role's combat team, and each one's new level listed in `upgrades`.
void addTeamHeroesExp(Request& request, Role& role, int exp,
                      google::protobuf::RepeatedPtrField<pb::hero_upgrade_info>& upgrades);

}  // namespace standin
