#pragma once
// The shared enumerations of the client: the player's sex, the values the native side reports for its platform
// and network, the kinds of monster, and the movement names of hero and monster armatures.

#include <string_view>

#include "bridge/Platform.h"

namespace framework::Helper {

enum class sex { female = 0, male = 1 };

// The values of bridge::Global::getTargetPlatform() and getNetWorkState(), declared once by the bridge.
using TargetPlatForms = bridge::TargetPlatForms;
using NetWorkState = bridge::NetWorkState;

enum class monsterType { MOBS = 1, BOSS = 2, GUILD_BOSS = 3, SUPER_BOSS = 4 };

// The movements every hero and monster armature has.
namespace ModelActionType {
inline constexpr std::string_view ATTACK1 = "attack01";
inline constexpr std::string_view ATTACK2 = "attack02";
inline constexpr std::string_view ATTACK3 = "attack03";
inline constexpr std::string_view BLINK = "blink";
inline constexpr std::string_view CELEBRATE1 = "celebrate01";
inline constexpr std::string_view CELEBRATE2 = "celebrate02";
inline constexpr std::string_view DEAD = "dead";
inline constexpr std::string_view ENTER = "enter";
inline constexpr std::string_view HURT = "hurt";
inline constexpr std::string_view REVIVE = "revive";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view STAND = "stand";
inline constexpr std::string_view STAND_2 = "attack02_01";
}  // namespace ModelActionType

}  // namespace framework::Helper
