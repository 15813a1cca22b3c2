// The Sky Altar's battles: fought with the Sky Altar's line, whose heroes start with the hit points that they
// kept there (a line whose heroes have all fallen cannot fight), against the keeper of the station to fight next,
// and settled at that station.

#include <algorithm>
#include <utility>

#include "protocol/combat.pb.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/glory/GloryBattles.h"

namespace standin {
namespace {

constexpr int kGloryTeam = 3;
// The Sky Altar's battles share one definition: the request names the station where others name its sub id.
constexpr int kGloryDefinitionSubId = 1;

const BattleKinds gloryBattleKind(pb::combat_info::glory, [] {
    BattleKind kind;
    kind.team = kGloryTeam;
    kind.definitionSubId = kGloryDefinitionSubId;
    kind.keptShares = [](Request& /*request*/, const Role& role) { return gloryOwnShares(role); };
    kind.refusesFallenLine = true;
    kind.start = [](BattleStart& s) {
        // The station to fight next; its keeper's heroes start with the hit points that they kept.
        const int station = std::max(1, s.info.dun_difficulty());
        auto keeper = gloryKeeper(s.request, s.role, station);
        addOpponent(s.request, s.response, keeper.player, s.mask, std::move(keeper.shares));
        s.open["station"] = station;
    };
    kind.settle = [](BattleSettle& s) {
        if (s.open.contains("station"))
            settleGloryBattle(s.request, s.role, s.open["station"].get<int>(), s.won, s.outcome);
    };
    return kind;
});

}  // namespace
}  // namespace standin
