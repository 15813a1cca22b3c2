// The resource dungeons' battles: a stage that its guardians hold, the player's own, or one whose holder placed
// no guard is defended by its keepers; another holder's guards defend theirs. The result settles the stage, which
// keeps no progress of the player's: its state is its holder's.

#include "protocol/combat.pb.h"
#include "standin/server/Request.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/Role.h"

namespace standin {
namespace {

// A resource dungeon's holder as the start reply tells it: nobody, the player, or another player.
constexpr int kHeldByNobody = 0;
constexpr int kHeldByPlayer = 1;
constexpr int kHeldByOther = 2;

const BattleKinds resDungeonBattleKind(pb::combat_info::res_dungeon, [] {
    BattleKind kind;
    kind.keepsProgress = false;
    kind.start = [](BattleStart& s) {
        const int id = s.info.dun_id();
        const bool ours = heldDungeon(s.request, id).holder == s.role.key;
        const auto guards = defendingGuards(s.request, id);
        const int status = ours ? kHeldByPlayer : guards.empty() ? kHeldByNobody : kHeldByOther;
        s.response.mutable_info()->set_res_dungeon_status(status);
        if (status == kHeldByOther) addGuards(s.response, guards, s.mask);
        s.open["held"] = status;
    };
    kind.settle = [](BattleSettle& s) {
        settleResDungeonBattle(s.request, s.role, s.id, s.won, s.recordKey, s.response);
    };
    return kind;
});

}  // namespace
}  // namespace standin
