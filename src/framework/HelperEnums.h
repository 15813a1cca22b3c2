#pragma once
// The shared enumerations of the client: the player's sex, the values the native side reports for its platform
// and network, the kinds of monster, and the movement names of hero and monster armatures.

#include <string_view>

namespace framework::Helper {

enum class sex { female = 0, male = 1 };

// The values of bridge::Global::getTargetPlatform().
enum class TargetPlatForms {
    UNKNOWN = 0,
    IOS = 1,
    ANDROID = 2,
    WIN32 = 3,
    MARMALADE = 4,
    LINUX = 5,
    BADA = 6,
    BLACKBERRY = 7,
    MAC = 8,
    NACL = 9,
    EMSCRIPTEN = 10,
    TIZEN = 11,
    WINRT = 12,
    WP8 = 13,
};

// The values of bridge::Global::getNetWorkState().
enum class NetWorkState { disconnect = 0, WIFI = 1, GPRS = 2 };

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
