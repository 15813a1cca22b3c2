// The sky war's battles: fought against the opponent that the sky war's matching found, and counted in the
// player's points.

#include "protocol/combat.pb.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/skywar/SkyBattles.h"

namespace standin {
namespace {

const BattleKinds skyBattleKind(pb::combat_info::sky_battle, [] {
    BattleKind kind;
    kind.start = [](BattleStart& s) {
        addOpponent(s.request, s.response, skyBattleOpponent(s.request, s.role, s.info), s.mask);
        s.open["sky"] = true;
    };
    kind.settle = [](BattleSettle& s) {
        if (s.open.value("sky", false)) settleSkyBattle(s.request, s.role, s.won);
    };
    return kind;
});

}  // namespace
}  // namespace standin
