#pragma once
// The team's level as rewards raise it: quests, battles and whatever else grants team experience.

namespace standin {

class Request;
class Role;

// Adds team experience: the level rises through the table's experience per level, and every level gained brings
// its energy with it.
void addTeamExp(Request& request, Role& role, int amount);

}  // namespace standin
