#pragma once
// The heroes that a stage's after-battle story introduces: the story that the stage's win opens
// ("pass_dungeon_<stage>_<difficulty>") and the rows it leads on to, each naming the heroes whose new-hero card
// it shows. The server gives them at the stage's first win, so that the card shows a hero the player owns.

#include <cstdint>
#include <vector>

namespace standin {

class Request;
class Role;

// The hero ids that the stage's after-battle story names, in the order of its rows, once each.
std::vector<std::int32_t> storyHeroes(Request& request, int stageId, int diff);

// Adds the heroes of the stage's after-battle story that the role does not own to its roster, at their table's
// stars, and attaches them to the reply as new heroes; each takes a free battle slot of his line in the normal
// formation, which the reply then carries as well.
void grantStoryHeroes(Request& request, Role& role, int stageId, int diff);

}  // namespace standin
