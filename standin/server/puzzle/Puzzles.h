#pragma once
// The puzzle dungeon as the server keeps it, in the role's state under "puzzle":
//
//   last_diff  the difficulty last shown
//   stand      difficulty -> the stage id of the cell stood on (0: the start cell)
//   visited    difficulty -> the cells stood on
//   done       difficulty -> the stages won or opened
//   hints      "<stage>_<difficulty>" -> the hints bought, counted from the first
//
// The map is the client's table: a step must lead from the cell stood on to the next floor cell past no wall, and
// a stage is reached only by such steps. A monster stage is won by its battle, which the battle's handlers settle
// here.

namespace standin {

class Request;
class Role;

// A won puzzle battle marks its stage done.
void settlePuzzleBattle(Request& request, Role& role, int battleId, bool won);

}  // namespace standin
