#pragma once
// The normal formation as other handlers change it.

namespace standin {

class Request;
class Role;

// Puts a hero who has just joined into the first free battle slot of his line in the normal formation, as the
// team window's own placement would, and attaches the formation to the reply. A hero without a line, one already
// placed, or one whose line is full stays out of the formation; false then.
bool placeNewHero(Request& request, Role& role, int heroId);

}  // namespace standin
