// The puzzle dungeon's battles: a won one marks its stage done.

#include "protocol/combat.pb.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/puzzle/Puzzles.h"

namespace standin {
namespace {

const BattleKinds puzzleBattleKind(pb::combat_info::puzzle_dungeon, [] {
    BattleKind kind;
    kind.settle = [](BattleSettle& s) { settlePuzzleBattle(s.request, s.role, s.id, s.won); };
    return kind;
});

}  // namespace
}  // namespace standin
