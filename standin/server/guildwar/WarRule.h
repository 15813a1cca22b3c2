#pragma once
// The guild war's standing as a role's client keeps it for the town's war button: the week's schedule, whether
// the role's guild is signed up, its opponent of the round at hand, and the two red dots. The snapshot carries it,
// and it is attached to the role's next reply whenever the war turns for it (a round's preparation, pause or battle
// begins, a new week, another guild) and to every member's when its guild signs up.

namespace pb {
class guild_combat_login_role;
}  // namespace pb

namespace standin {

class Request;
class Role;

[[nodiscard]] pb::guild_combat_login_role warRule(Request& request, const Role& role);

}  // namespace standin
