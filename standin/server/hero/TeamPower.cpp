// The team's power that other players read of a role (its arena card, its chat lines, its guild card) is kept in
// its snapshot's team record as its own client works it out, after every request that changed the role: gear,
// heroes, formations, team skills, the sprite, guild skills and the guard album all count, whichever handler
// changed them.

#include "protocol/role.pb.h"
#include "standin/server/Registry.h"
#include "standin/server/hero/HeroAttrs.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

// Both copies of the team record, the role's base and its team's, tell one power.
void keepTeamPower(Request& request, Role& role) {
    const int power = teamPower(request, role);
    role.snapshot.mutable_base_info()->mutable_team_base()->set_fc(power);
    role.snapshot.mutable_team_info()->mutable_base()->set_fc(power);
}

const Handlers teamPowerHandlers([](Registry& r) { r.onRoleKept(keepTeamPower); });

}  // namespace
}  // namespace standin
