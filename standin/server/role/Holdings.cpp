/*
 * Sends the client a full copy of the role's holdings in a single push. The values are copied at
 * the moment of the call, so a handler must finish its changes to the role first; later ones would
 * not be in this message.
 */
#include "standin/server/role/Holdings.h"

#include "protocol/error_code.pb.h"
#include "standin/server/Request.h"

namespace standin {

void pushHoldings(Request& request) {
    Role& role = request.role();
    pb::role_transform_info_rsp push;
    push.set_ret(pb::msg_ret::success);
    push.mutable_heroes()->CopyFrom(role.snapshot.hero_info().heros());
    push.mutable_eqms()->CopyFrom(role.snapshot.eqm_info().eqms());
    const auto& team = role.snapshot.team_info();
    auto& pushedTeam = *push.mutable_team();
    pushedTeam.set_type(team.type());
    *pushedTeam.mutable_base() = team.base();
    *pushedTeam.mutable_combat_info() = team.combat_info();
    *pushedTeam.mutable_standby_info() = team.standby_info();
    pushedTeam.mutable_skills()->CopyFrom(team.skills());
    *push.mutable_assets() = role.fullAssets();
    push.mutable_items()->CopyFrom(role.snapshot.bag_info().items());
    request.push(push);
}

}  // namespace standin
