#pragma once
// The battle's vocabulary as the client's layers read it: the numbered codes of common/battle/CombatEnums.h under
// model::, and what only the client needs: the battle's own events, the background path, the in-battle window
// keys, draw orders and the screen points of the six battle positions.

#include <array>
#include <string_view>

#include "common/battle/CombatEnums.h"
#include "framework/EventKey.h"

namespace model {

namespace BattleType = common::BattleType;
namespace BattleIDType = common::BattleIDType;
namespace BattleAttackEffectType = common::BattleAttackEffectType;
namespace BattlePosType = common::BattlePosType;
namespace BuffType = common::BuffType;
namespace BuffNatureType = common::BuffNatureType;
namespace BuffArgType = common::BuffArgType;
namespace SkillTargetType = common::SkillTargetType;
namespace SkillScriptType = common::SkillScriptType;
namespace PassiveSkillScriptType = common::PassiveSkillScriptType;
namespace SkillDataCfg = common::SkillDataCfg;
namespace AIConfigType = common::AIConfigType;
namespace BattleResultType = common::BattleResultType;
namespace BattleAwardType = common::BattleAwardType;
namespace BattleCardAwardType = common::BattleCardAwardType;
namespace BattleSettlementType = common::BattleSettlementType;
namespace BattleSceneType = common::BattleSceneType;
namespace BattleJoinType = common::BattleJoinType;
namespace EffectMoveTraceType = common::EffectMoveTraceType;

// Events raised and heard inside the battle.
namespace CmdRegist {
using framework::Event;
inline constexpr Event<> ATTACK_NEXT_PLAYER{"attackNextPlayer"};
inline constexpr Event<int> SHAKE_SCREEN{"shakeScreen"};  // the skill's shake count
inline constexpr Event<> DISPLAY_HURT_NUM{"displayHurtNum"};
inline constexpr Event<> TIME_EVENT_CLEAR_REGIST{"timeEventClearRegist"};
inline constexpr Event<> TIME_EVENT_CLEAR_REMOVE{"timeEventClearRemove"};
inline constexpr Event<> ENTER_BATTLE_SCENE{"enterBattleScene"};
inline constexpr Event<> BACKGROUND_CROSS_EVENT{"backgroundCrossEvent"};
// An attacker among its own targets has finished reacting.
inline constexpr Event<> ATTACKER_REACTION_COMPLETE{"BattleFightEvent.ATTACKER_REACTION_COMPLETE"};
// A skill's group target effect has finished.
inline constexpr Event<> GROUP_EFFECT_COMPLETE{"BattleFightEvent.GROUP_EFFECT_COMPLETE"};
static_assert(framework::keysDistinct({ATTACK_NEXT_PLAYER.name, SHAKE_SCREEN.name, DISPLAY_HURT_NUM.name,
                                       TIME_EVENT_CLEAR_REGIST.name, TIME_EVENT_CLEAR_REMOVE.name,
                                       ENTER_BATTLE_SCENE.name, BACKGROUND_CROSS_EVENT.name,
                                       ATTACKER_REACTION_COMPLETE.name, GROUP_EFFECT_COMPLETE.name}));
}  // namespace CmdRegist

// A wave background is "<prefix>/<file name>.<type>".
inline constexpr std::string_view BattleSceneFilePrefix = "ui/scene";
inline constexpr std::string_view BattleSceneFileType = "jpg";

// Keys of the windows that close a battle, shown on the battle's own window layer.
namespace BattleWindowType {
inline constexpr std::string_view FAIL_VIEW = "fail_view";
inline constexpr std::string_view PLAYBACK_VIEW = "playback_view";
inline constexpr std::string_view SETTLEMENT_VIEW = "settlement_view";
inline constexpr std::string_view STATISTIC_VIEW = "statistic_view";
}  // namespace BattleWindowType

// Draw orders of the battle scene.
namespace BATTLE_LAYER_Z {
namespace container {
enum : int { SCENE = 1, MAP, FIGHT, UI, PLOT, WINDOW, PAUSE, HERO_ANIM, MSG };
}
// Inside the fighters' layer: fighters stand between the darkening of an ultimate and the effects above them.
namespace fighterContainer {
enum : int { UPANISAD = 10, EFFECT_BOTTOM = 11, EFFECT = 40 };
}
// A fighter's draw order by battle position (index 0 unused): the lower row (even positions) in front, and
// within a row the front before the back. While an ultimate is shown the fighters that take no part sink below
// the darkening.
inline constexpr std::array<int, 7> normalFighter{0, 23, 26, 22, 25, 21, 24};
inline constexpr std::array<int, 7> downFighter{0, 3, 6, 2, 5, 1, 4};
}  // namespace BATTLE_LAYER_Z

struct BattlePoint {
    double x = 0;
    double y = 0;
};

struct AvatarPoint {
    double x = 0;
    double y = 0;
    int z = 0;
};

// Fighters stand on the field at this size of their figures (with what they carry: shadow, effects, head bar and
// rising numbers), so that six a side fit between the stone board and the buttons of the top, apart from the
// other side, each head bar over its own head.
inline constexpr double FIGHTER_SCALE = 0.85;

// The feet of each battle position in design units (index 0 unused), the player's side on the left, the enemies'
// its mirror. Two rows of three: the lower row (even positions) stands just above the stone board's rim, the upper
// row a head and a bar higher, so that the lower row's heads and bars stay below the faces of the upper row, and
// low enough that a critical blow's number, the tallest, stays below the round header and the buttons of the top
// corners at the top of its rise. The rows are staggered by half a column, so that no figure stands on another,
// and the columns stand as close as that allows, a lower row's head bar just clear of the faces beside it in the
// upper row; the outer columns stand far enough in that the widest figure (a wyrm at a boss's size, whose tail
// reaches 78 behind its feet at full size) stays on the screen, and the front rows of the two sides stand 200
// apart, a clear stretch of ground between the weapons that they hold out.
inline constexpr std::array<BattlePoint, 7> ROLE_POSITION{
    {{0, 0}, {318, 364}, {380, 272}, {194, 364}, {256, 272}, {70, 364}, {132, 272}}};
inline constexpr std::array<BattlePoint, 7> MONSTER_POSITION{
    {{0, 0}, {642, 364}, {580, 272}, {766, 364}, {704, 272}, {890, 364}, {828, 272}}};

// The player's portraits below the field, by battle position, and by team index in a replay (index 0 unused).
// Two rows of three in the portrait container, clear of the board on the right and of the allies' feet above.
inline constexpr std::array<AvatarPoint, 7> AvatarPosition{
    {{0, 0, 0}, {186, -10, 6}, {186, 86, 5}, {91, -10, 4}, {91, 86, 3}, {-4, -10, 2}, {-4, 86, 1}}};
inline constexpr std::array<AvatarPoint, 7> AvatarPositionOB{
    {{0, 0, 0}, {60, 180, 1}, {165, 180, 2}, {270, 180, 3}, {60, 70, 4}, {165, 70, 5}, {270, 70, 6}}};

}  // namespace model
