// The tower's battles: a floor not reached in the climb, or cooling down, is refused before the start, and the
// result moves the climb on or starts the floor's cooldown.

#include "protocol/combat.pb.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/tower/Towers.h"

namespace standin {
namespace {

const BattleKinds towerBattleKind(pb::combat_info::climbing, [] {
    BattleKind kind;
    kind.check = [](Request& request, Role& role, int id) { checkTowerStart(request, role, id); };
    kind.settle = [](BattleSettle& s) {
        const int stars = s.outcome.dead_nums() == 0 ? 3 : s.outcome.dead_nums() == 1 ? 2 : 1;
        settleTowerBattle(s.request, s.role, s.id, s.won, stars);
    };
    return kind;
});

}  // namespace
}  // namespace standin
