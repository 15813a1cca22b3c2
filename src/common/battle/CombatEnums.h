#pragma once
// The numbers of the battle's vocabulary. Tables (battle definitions, skill and buff rows, AI rows), the battle
// result that the server checks and the client's rules all carry these numbers, so they are fixed here once, where
// the client and the stand-in server both read them. Each family is a namespace of plain enumerations that convert
// to int, because table columns and protocol fields are ints.
//
//   if (row.battle_type() == common::BattleType::ARENA) ...
//   if (common::BuffType::isProhibitAction(buff.id)) ...

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace common {

namespace BattleType {
// The player's side (on the left, facing right) and the opposing side; also the camp keys of a battle record.
enum Camp : int { ATTACKER = 1, STRIKER = 2 };
// Against monsters or guards, or against another player's heroes.
enum Opponent : int { PVE = 1, PVP = 2 };
inline constexpr int HERO_NUMS = 6;
// The kind of a battle definition (column battle_type); OBSERVE is passed when a record is replayed.
enum Kind : int {
    DUNGEON = 1,
    CLIMBING = 2,
    ARENA = 3,
    GLORY_ROAD = 4,
    PLOT = 5,
    GUILD_BOSS = 6,
    RES_DUNGEON = 7,
    GUILD_FIGHT = 8,
    RIDDLE_DUNGEON = 9,
    SKY_WAR = 10,
    OBSERVE = 100,
};
// The side that a skill's target type aims at.
enum SkillSide : int { SKILL_ALLY = 1, SKILL_ENEMY = 2 };
// Who reports the end of its part of an action.
enum Broadcast : int { BROADCAST_ATTACKER = 1, BROADCAST_TARGET = 2 };
enum FighterKind : int { ROLE = 1, MONSTER = 2, GUARD = 3 };
namespace moveTime {
inline constexpr double ATTACK = 0.2;  // seconds of a melee attacker's run to its target
inline constexpr double RETURN = 0.1;  // and back
}  // namespace moveTime
namespace effectRange {
enum : int { SINGLE = 1, GROUP = 2 };
}
namespace directionType {
enum : int { LEFT = 1, RIGHT = 2 };
}
namespace monsterType {
enum : int { MOBS = 1, BOSS = 2 };
}
namespace closeType {
enum : int { RUN = 1, BLINK = 2 };
}
namespace numberType {
enum : int { VALUE = 1, PERCENT = 2 };
}
}  // namespace BattleType

// Definition ids of the battles against other players, and of the opening story battle.
namespace BattleIDType {
enum : int {
    ARENA = 22000,
    GLORY_ROAD = 23000,
    GUILD_FIGHT = 24000,
    SKY_WAR = 25000,
    PLOT = 50000,
    RES_DUNGEON = 90000,
};
}

namespace BattleAttackEffectType {
enum : int { NORMAL = 1, FIGHT_BACK = 2 };
}

// The six battle positions of a side: odd positions form one column, even ones the other.
namespace BattlePosType {
enum Pos : int { FRONT_1 = 1, FRONT_2 = 2, MIDDLE_1 = 3, MIDDLE_2 = 4, BACK_1 = 5, BACK_2 = 6 };
enum rowType : int { FRONT = 1, MIDDLE = 2, BACK = 3 };
[[nodiscard]] constexpr int posToRow(int pos) {
    return pos >= FRONT_1 && pos <= BACK_2 ? (pos + 1) / 2 : 0;
}
// The other position of the same row.
[[nodiscard]] constexpr int partner(int pos) {
    return pos % 2 == 1 ? pos + 1 : pos - 1;
}
// The order in which guards fill a resource dungeon's positions: the front first.
inline constexpr std::array<int, 6> posList{FRONT_1, FRONT_2, MIDDLE_1, MIDDLE_2, BACK_1, BACK_2};
}  // namespace BattlePosType

// Buff ids: the ids of the buff rows and of the buffs named in skill and passive arguments.
namespace BuffType {
enum : int {
    ADD_ATTACK = 101,
    ADD_ATTACK_PERCENT = 102,
    MINUS_ATTACK = 103,
    MINUS_ATTACK_PERCENT = 104,
    ADD_DEFENSE = 111,
    ADD_DEFENSE_PERCENT = 112,
    MINUS_DEFENSE = 113,
    MINUS_DEFENSE_PERCENT = 114,
    ADD_CRIT = 121,
    ADD_CRIT_PERCENT = 122,
    MINUS_CRIT = 123,
    MINUS_CRIT_PERCENT = 124,
    ADD_BLOCK = 131,
    ADD_BLOCK_PERCENT = 132,
    MINUS_BLOCK = 133,
    MINUS_BLOCK_PERCENT = 134,
    ADD_BACK = 141,
    ADD_BACK_PERCENT = 142,
    MINUS_BACK = 143,
    MINUS_BACK_PERCENT = 144,
    ADD_MISS = 151,
    ADD_MISS_PERCENT = 152,
    MINUS_MISS = 153,
    MINUS_MISS_PERCENT = 154,
    ADD_IGNORE_DEFENSE = 161,
    ADD_IGNORE_DEFENSE_PERCENT = 162,
    MINUS_IGNORE_DEFENSE = 163,
    MINUS_IGNORE_DEFENSE_PERCENT = 164,
    ADD_SCARE_DAMAGE = 171,
    ADD_SCARE_DAMAGE_PERCENT = 172,
    MINUS_SCARE_DAMAGE = 173,
    MINUS_SCARE_DAMAGE_PERCENT = 174,
    ADD_EXEMPT_DAMAGE = 181,
    ADD_EXEMPT_DAMAGE_PERCENT = 182,
    MINUS_EXEMPT_DAMAGE = 183,
    MINUS_EXEMPT_DAMAGE_PERCENT = 184,
    ADD_EXEMPT_DAMAGE_PERCENT_2 = 185,
    ADD_EXEMPT_DAMAGE_PERCENT_3 = 186,
    ADD_EXEMPT_DAMAGE_PERCENT_4 = 187,
    ADD_CRIT_PERCENT_ASSASSIN = 191,
    ADD_SUCK_BLOOD = 192,
    MINUS_STARE_PERCENT = 193,
    STUN = 201,
    SILENCE = 202,
    CHAOS = 203,
    STONE = 204,
    TAUNT = 205,
    DEFORM = 206,
    SLEEP = 207,
    ADD_IMMUNITY = 301,
    ADD_SHIELD = 302,
    KEEP_ADD_HP = 401,
    KEEP_MINUS_HP = 402,
    KEEP_MINUS_HP_OVERLAY = 403,
    BURN = 404,
    BURN_OVERLAY = 405,
    POISONING = 406,
    POISONING_OVERLAY = 407,
};

// Every buff id above, in order.
inline constexpr std::array<int, 58> all{
    ADD_ATTACK,
    ADD_ATTACK_PERCENT,
    MINUS_ATTACK,
    MINUS_ATTACK_PERCENT,
    ADD_DEFENSE,
    ADD_DEFENSE_PERCENT,
    MINUS_DEFENSE,
    MINUS_DEFENSE_PERCENT,
    ADD_CRIT,
    ADD_CRIT_PERCENT,
    MINUS_CRIT,
    MINUS_CRIT_PERCENT,
    ADD_BLOCK,
    ADD_BLOCK_PERCENT,
    MINUS_BLOCK,
    MINUS_BLOCK_PERCENT,
    ADD_BACK,
    ADD_BACK_PERCENT,
    MINUS_BACK,
    MINUS_BACK_PERCENT,
    ADD_MISS,
    ADD_MISS_PERCENT,
    MINUS_MISS,
    MINUS_MISS_PERCENT,
    ADD_IGNORE_DEFENSE,
    ADD_IGNORE_DEFENSE_PERCENT,
    MINUS_IGNORE_DEFENSE,
    MINUS_IGNORE_DEFENSE_PERCENT,
    ADD_SCARE_DAMAGE,
    ADD_SCARE_DAMAGE_PERCENT,
    MINUS_SCARE_DAMAGE,
    MINUS_SCARE_DAMAGE_PERCENT,
    ADD_EXEMPT_DAMAGE,
    ADD_EXEMPT_DAMAGE_PERCENT,
    MINUS_EXEMPT_DAMAGE,
    MINUS_EXEMPT_DAMAGE_PERCENT,
    ADD_EXEMPT_DAMAGE_PERCENT_2,
    ADD_EXEMPT_DAMAGE_PERCENT_3,
    ADD_EXEMPT_DAMAGE_PERCENT_4,
    ADD_CRIT_PERCENT_ASSASSIN,
    ADD_SUCK_BLOOD,
    MINUS_STARE_PERCENT,
    STUN,
    SILENCE,
    CHAOS,
    STONE,
    TAUNT,
    DEFORM,
    SLEEP,
    ADD_IMMUNITY,
    ADD_SHIELD,
    KEEP_ADD_HP,
    KEEP_MINUS_HP,
    KEEP_MINUS_HP_OVERLAY,
    BURN,
    BURN_OVERLAY,
    POISONING,
    POISONING_OVERLAY,
};

// Buffs that cost their holder its turn.
inline constexpr std::array<int, 3> prohibitAction{STUN, STONE, SLEEP};
// Buffs that leave their holder only its plain attack.
inline constexpr std::array<int, 2> prohibitUseSkill{SILENCE, DEFORM};
[[nodiscard]] constexpr bool isProhibitAction(int id) {
    return std::find(prohibitAction.begin(), prohibitAction.end(), id) != prohibitAction.end();
}
[[nodiscard]] constexpr bool isProhibitUseSkill(int id) {
    return std::find(prohibitUseSkill.begin(), prohibitUseSkill.end(), id) != prohibitUseSkill.end();
}

namespace impactType {
// The impact value type (buff row column impact_value_type) of buffs whose values add up when taken again; the
// other rows carry 1.
enum : int { OVERLAY = 2 };
}  // namespace impactType
namespace property {
// The attribute of the damage-reduction buffs, which are summed apart from the attributes.
inline constexpr const char* REDUCE_HARM = "reduce_harm";
}  // namespace property
}  // namespace BuffType

// A buff row's nature; ALL matches either when buffs are dispelled by nature.
namespace BuffNatureType {
enum : int { BENIGN = 1, MALIGNANT = 2, ALL = 3 };
}

// Whether a buff's value is added as it stands or as a ratio over 10000.
namespace BuffArgType {
enum : int { VALUE = 1, PERCENT = 2 };
}

// The target types of skills, passives and scripts: targetType_N is N.
namespace SkillTargetType {
enum : int {
    targetType_0 = 0,
    targetType_1,
    targetType_2,
    targetType_3,
    targetType_4,
    targetType_5,
    targetType_6,
    targetType_7,
    targetType_8,
    targetType_9,
    targetType_10,
    targetType_11,
    targetType_12,
    targetType_13,
    targetType_14,
    targetType_15,
    targetType_16,
    targetType_17,
    targetType_18,
    targetType_19,
    targetType_20,
    targetType_21,
};
inline constexpr int COUNT = 22;
}  // namespace SkillTargetType

// Active-skill script ids (skill texts and the skill argument file). They share one number space with the
// passive script ids, since both reach the buff-making set.
namespace SkillScriptType {
enum : int {
    NONE = 0,
    BATTER = 10001,
    DARTLE = 10002,
    ATTACK_PHANTOM = 10003,
    ATTACK_EXTRA_DAMAGE = 10004,
    EXTRA_FOR_SPECIAL_TARGET = 10005,
    BUFF_FOR_TARGET = 10006,
    BUFF_FOR_SELF = 10007,
    BUFF_FOR_RANDOM_TARGET = 10008,
    BUFF_FOR_SPECIAL_TARGET = 10009,
    BUFF_FROM_ATTACK = 10010,
    ATTACK_AND_BUFF = 10011,
    TREAT = 10012,
    TREAT_AND_BUFF = 10013,
    DISPERSE = 10014,
    DISPERSE_AND_BUFF = 10015,
    DISPERSE_AND_TREAT = 10016,
};
// How many times one fighter can be revived in a battle.
inline constexpr int MAX_REVIVE = 1;
}  // namespace SkillScriptType

// Passive script ids (passive row column script_id).
namespace PassiveSkillScriptType {
enum : int {
    SCRIPT_TYPE_20000 = 20000,
    SCRIPT_TYPE_20001,
    SCRIPT_TYPE_20002,
    SCRIPT_TYPE_20003,
    SCRIPT_TYPE_20004,
    SCRIPT_TYPE_20005,
    SCRIPT_TYPE_20006,
    SCRIPT_TYPE_20007,
    SCRIPT_TYPE_20008,
    SCRIPT_TYPE_20009,
    SCRIPT_TYPE_20010,
    SCRIPT_TYPE_20011,
    SCRIPT_TYPE_20012,
    SCRIPT_TYPE_20013,
    SCRIPT_TYPE_20014,
    SCRIPT_TYPE_20015,
    SCRIPT_TYPE_20016,
    SCRIPT_TYPE_20017,
    SCRIPT_TYPE_20018,
    SCRIPT_TYPE_20019,
    SCRIPT_TYPE_20020,
    SCRIPT_TYPE_20021,
    SCRIPT_TYPE_20022,
    SCRIPT_TYPE_20023,
    SCRIPT_TYPE_20024,
    SCRIPT_TYPE_20025,
};
inline constexpr int FIRST = SCRIPT_TYPE_20000;
inline constexpr int LAST = SCRIPT_TYPE_20025;
}  // namespace PassiveSkillScriptType

namespace SkillScriptType {
// The script ids whose arguments carry buff rows; any other id makes no buffs. The three passives pass their own
// ids when they make buffs.
inline constexpr std::array<int, 11> BUFF_RELATE_DICT{
    BUFF_FOR_TARGET,
    BUFF_FOR_SELF,
    BUFF_FOR_RANDOM_TARGET,
    BUFF_FOR_SPECIAL_TARGET,
    BUFF_FROM_ATTACK,
    ATTACK_AND_BUFF,
    TREAT_AND_BUFF,
    DISPERSE_AND_BUFF,
    PassiveSkillScriptType::SCRIPT_TYPE_20020,
    PassiveSkillScriptType::SCRIPT_TYPE_20023,
    PassiveSkillScriptType::SCRIPT_TYPE_20025,
};
[[nodiscard]] constexpr bool isBuffRelated(int script) {
    return std::find(BUFF_RELATE_DICT.begin(), BUFF_RELATE_DICT.end(), script) != BUFF_RELATE_DICT.end();
}
}  // namespace SkillScriptType

namespace SkillDataCfg {
// A skill's near-or-far type: a near skill runs up to its target.
enum Range : int { NEAR_SKILL = 1, FAR_SKILL = 2 };
// Skill ids of the plain attacks of melee and ranged fighters, of fleeing and of holding position.
enum Id : int { NEAR_NORMAL_ATTACK = 1001, FAR_NORMAL_ATTACK = 1002, FLEE = 1003, DEFENSE = 1004 };
}  // namespace SkillDataCfg

// The codes of the enemy AI rows.
namespace AIConfigType {
// Column operation: LT to LE are consecutive.
enum Operation : int { LT = 1, GT = 2, EQ = 3, GE = 4, LE = 5, DIVISIBLE = 6, CONTAIN = 7, NOT_CONTAIN = 8 };
// Column target: the AI's own side, the player's side, or neither (the round).
enum Target : int { ALLY = 1, ENEMY = 2, OTHER = 3 };
// Column attr.
enum Attr : int { TEAM_HP = 1, ANYONE_HP = 2, ROUND = 3, TEAM_BUFF = 4, ANYONE_BUFF = 5 };
// Column arg_type: PERCENT makes a hit-point argument a share over 10000; any other value an absolute number.
enum ArgType : int { PERCENT = 2 };
// Column behavior_type.
enum Behavior : int { USE_SKILL = 1 };
// Column ai_trigger_type of the battle definitions: rows tried in order, or taken in turn.
namespace triggerType {
enum : int { CONDITION = 1, ROUND_LOOP = 2 };
}
// The stone colour (RED 1, BLUE 2, PURPLE 3 of the stone board) whose skill a row's behaviour text names.
[[nodiscard]] constexpr std::optional<int> skillIndex(std::string_view behavior) {
    if (behavior == "red") return 1;
    if (behavior == "blue") return 2;
    if (behavior == "purple") return 3;
    return std::nullopt;
}
}  // namespace AIConfigType

// The answer of the round-end check; VICTORY and FAIL are the numbers of combat_result.
namespace BattleResultType {
enum : int { FAIL = 0, VICTORY = 1, CONTINUE = 2 };
}

// The two sets of reward cards of a victory.
namespace BattleAwardType {
enum : int { FREE = 1, PAY = 2 };
}

// A reward card's is_award: won, or only shown.
namespace BattleCardAwardType {
enum : int { SHOW = 0, AWARD = 1 };
}

// A definition's settlement type: NORMAL settles a victory plainly; any other value as a stage clearance.
namespace BattleSettlementType {
enum : int { NORMAL = 1 };
}

// How a definition lays out its wave backgrounds (column scene_type).
namespace BattleSceneType {
enum : int { SINGLE = 1, REPLACE = 2, SCROLL = 3 };
}

// How fighters enter a wave (columns role_join_type, monster_join_type, monster_plot_join_type).
namespace BattleJoinType {
enum : int { STAND = 1, JUMP = 2, FLASH = 3, RUN = 4 };
}

// The paths of a flying effect.
namespace EffectMoveTraceType {
enum : int { DOWN = 1, OBLIQUE45 = 2, CURVE = 3, MOVETO = 4 };
}

}  // namespace common
