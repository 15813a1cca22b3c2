#pragma once
// The formations as other handlers read and change them.

namespace pb {
class team_combat_info;
}

namespace standin {

class Request;
class Role;

// Puts a hero who has just joined into the first free battle slot of his line in the normal formation, as the
// team window's own placement would, and attaches the formation to the reply. A hero without a line, one already
// placed, or one whose line is full stays out of the formation; false then.
bool placeNewHero(Request& request, Role& role, int heroId);

// The battle line of a team kind (0 normal, 3 Sky Altar, 5 guild-war attack, ...) as the role has saved it; a kind
// never saved stands as the normal line.
pb::team_combat_info battleLineOf(Role& role, int kind);

}  // namespace standin
