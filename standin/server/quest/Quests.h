#pragma once
// The stand-in server's quest book of a role: quests advance here and the client hears of it through the
// attached changes of its next reply.

#include <cstdint>

namespace standin {

class Request;
class Role;

// Sets a listed quest's progress; reaching its need completes it. A main or branch quest is reported completed
// once, since each such report opens a window on the client. False for a quest that the role does not hold.
bool advanceQuest(Request& request, Role& role, std::int32_t id, std::int32_t progress);

// Gives the role a quest that it does not hold, completed, for it to claim (the month card's daily stipend);
// the client hears of it through the attached changes. False when the role holds the quest already.
bool grantCompletedQuest(Request& request, Role& role, std::int32_t id);

}  // namespace standin
