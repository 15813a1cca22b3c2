#pragma once
// The battle's events on the client's bus. More join as the battle's flow and manager are built.

#include "framework/EventKey.h"

namespace model {

// An action's report that one of its fighters has finished its part: the attacker (bcType BROADCAST_ATTACKER of
// BattleType) or one fighter of its target group (BROADCAST_TARGET), who then names the attacker too.
struct FighterBroadcast {
    int bcType = 0;
    int attackerId = 0;
    int entityId = 0;
};

}  // namespace model

namespace CmdName {
// The player has left a finished battle.
inline constexpr framework::Event<> BATTLE_RSP_END{"CmdName.BATTLE_RSP_END"};
inline constexpr framework::Event<model::FighterBroadcast> BATTLE_FIGHTER_BROADCAST_END{
    "CmdName.BATTLE_FIGHTER_BROADCAST_END"};
}  // namespace CmdName
