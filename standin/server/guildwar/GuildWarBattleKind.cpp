// The guild war's attacks: fought with the war's attack line, whose heroes start with what they kept from the
// war's earlier battles, against the defence team that the attack names with the hit points that it kept this
// round (outside any guild, the player named, outside any war), and settled in the war.

#include <utility>

#include "protocol/combat.pb.h"
#include "standin/server/battle/BattleKinds.h"
#include "standin/server/guildwar/GuildWarBattles.h"

namespace standin {
namespace {

constexpr int kWarAttackTeam = 5;

const BattleKinds guildWarBattleKind(pb::combat_info::guild_combat, [] {
    BattleKind kind;
    kind.team = kWarAttackTeam;
    kind.keptShares = [](Request& request, const Role& role) { return warOwnShares(request, role); };
    kind.start = [](BattleStart& s) {
        if (auto target = warTarget(s.request, s.role, s.info.target_id())) {
            s.open["warTarget"] = target->player.uin;
            addOpponent(s.request, s.response, target->player, s.mask, std::move(target->shares));
        } else {
            addOpponent(s.request, s.response, opponentOf(s.request, s.info), s.mask);
        }
    };
    kind.settle = [](BattleSettle& s) {
        if (s.open.contains("warTarget"))
            settleWarBattle(s.request, s.role, s.open["warTarget"].get<std::int64_t>(), s.won, s.outcome);
    };
    return kind;
});

}  // namespace
}  // namespace standin
