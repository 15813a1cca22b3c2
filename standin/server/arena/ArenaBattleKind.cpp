// The arena's challenges: fought with the arena's attack line against the opponent that the request names, on
// the challenge's terms, and settled on the ladder.

#include "protocol/combat.pb.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaBattles.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

constexpr int kArenaAttackTeam = 1;

const BattleKinds arenaBattleKind(pb::combat_info::arena, [] {
    BattleKind kind;
    kind.team = kArenaAttackTeam;
    kind.start = [](BattleStart& s) {
        checkArenaChallenge(s.request, s.role);
        const auto rival = opponentOf(s.request, s.info);
        addOpponent(s.request, s.response, rival, s.mask);
        s.open["target"] = rival.uin;
    };
    kind.settle = [](BattleSettle& s) {
        if (!s.open.contains("target")) return;
        settleArenaBattle(s.request, s.role, {s.open["target"].get<std::int64_t>(), s.role.key.zone}, s.won,
                          s.recordKey);
    };
    return kind;
});

}  // namespace
}  // namespace standin
