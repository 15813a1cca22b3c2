#pragma once
// The role's guild record as the client is sent it (the role snapshot's guild part): the guild, its size and the
// role's post and worship from the guild tables, and the role's own guild skills and war flags from its role.

#include "protocol/common_2.pb.h"

namespace standin {

class Core;
class Role;

[[nodiscard]] pb::guild_base_chat membershipRecord(Core& core, const Role& role);

}  // namespace standin
