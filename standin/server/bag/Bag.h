#pragma once
// Changes to a role's bag as the client is told of them: a grant names the amount added to each stack (a gear
// piece is always a stack of its own), a take names the amount taken.

#include <cstdint>
#include <vector>

#include "protocol/common.pb.h"
#include "protocol/common_2.pb.h"

namespace standin {

class Request;
class Role;

// Adds count of a base id; a new gift pack is made now. Items that the client never keeps (experience, gold and
// the like) are given as they are named and not kept.
std::vector<pb::item_info> giveItems(Request& request, Role& role, std::int32_t baseId, std::int32_t count);
// Takes count from the stack of that id, removing it at 0; the caller has checked that it holds as much.
pb::item_del takeItem(Role& role, std::int32_t id, std::int32_t count);
// Pushes items that joined the bag outside any request's reply.
void pushAdded(Request& request, const std::vector<pb::item_info>& items);

}  // namespace standin
