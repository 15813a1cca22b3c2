#pragma once
// The battle's events on the client's bus.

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
// A battle has been entered and its scene runs (a server battle, the opening story, a test battle, a replay).
inline constexpr framework::Event<> BATTLE_RSP_START{"CmdName.BATTLE_RSP_START"};
// The result reply has been applied; the result windows follow.
inline constexpr framework::Event<> BATTLE_RSP_RESULT{"CmdName.BATTLE_RSP_RESULT"};
// The player has left a finished battle.
inline constexpr framework::Event<> BATTLE_RSP_END{"CmdName.BATTLE_RSP_END"};
inline constexpr framework::Event<> BATTLE_UPDATE_ROUND{"CmdName.BATTLE_UPDATE_ROUND"};
inline constexpr framework::Event<> BATTLE_UPDATE_WAVE{"CmdName.BATTLE_UPDATE_WAVE"};
inline constexpr framework::Event<> BATTLE_UPDATE_AUTO_PLAY{"CmdName.BATTLE_UPDATE_AUTO_PLAY"};
inline constexpr framework::Event<> BATTLE_UPDATE_PAUSE_STATUS{"CmdName.BATTLE_UPDATE_PAUSE_STATUS"};
// The new speed.
inline constexpr framework::Event<int> BATTLE_UPDATE_ACCELERATE{"CmdName.BATTLE_UPDATE_ACCELERATE"};
// A new backup queue of stones has come.
inline constexpr framework::Event<> BATTLE_RSP_GET_GEM{"CmdName.BATTLE_RSP_GET_GEM"};
// The paid settlement card's reply; data: its result code.
inline constexpr framework::Event<int> BATTLE_PAY_LOTTERY_RSP{"CmdName.BATTLE_PAY_LOTTERY_RSP"};
// The player asks for the damage statistics over a result window.
inline constexpr framework::Event<> BATTLE_OPEN_STATISTIC_VIEW{"CmdName.BATTLE_OPEN_STATISTIC_VIEW"};
// A battle start was refused by the server or got no reply in time.
inline constexpr framework::Event<> BATTLE_START_REFUSED{"CmdName.BATTLE_START_REFUSED"};
inline constexpr framework::Event<model::FighterBroadcast> BATTLE_FIGHTER_BROADCAST_END{
    "CmdName.BATTLE_FIGHTER_BROADCAST_END"};
// The opposing side took one more hit with a loss of hit points: a treasure stage's counter grows.
inline constexpr framework::Event<> BATTLE_UPDATE_ENEMY_HURT_TIMES{"CmdName.BATTLE_UPDATE_ENEMY_HURT_TIMES"};
// A tutorial step allows (true) or forbids (false) dragging a chain on the stone board.
inline constexpr framework::Event<bool> BATTLE_CONTROL_STONE{"CmdName.BATTLE_CONTROL_STONE"};

static_assert(framework::keysDistinct({BATTLE_RSP_START.name, BATTLE_RSP_RESULT.name, BATTLE_RSP_END.name,
                                       BATTLE_UPDATE_ROUND.name, BATTLE_UPDATE_WAVE.name, BATTLE_UPDATE_AUTO_PLAY.name,
                                       BATTLE_UPDATE_PAUSE_STATUS.name, BATTLE_UPDATE_ACCELERATE.name,
                                       BATTLE_RSP_GET_GEM.name, BATTLE_PAY_LOTTERY_RSP.name,
                                       BATTLE_OPEN_STATISTIC_VIEW.name, BATTLE_START_REFUSED.name,
                                       BATTLE_FIGHTER_BROADCAST_END.name, BATTLE_UPDATE_ENEMY_HURT_TIMES.name,
                                       BATTLE_CONTROL_STONE.name}));
}  // namespace CmdName
