#pragma once
// The role's constants: sex values, the kinds of name, sex and avatar change, role labels, the red-dot keys and
// the ids of the "new" badges on unlocked features.

#include <string_view>

namespace model {

namespace CharacterCfg {
// Values of the role's sex.
inline constexpr int Female = 0;
inline constexpr int Male = 1;
// The type of a name, sex or avatar change request.
inline constexpr int Name = 1;
inline constexpr int Gender = 2;
inline constexpr int Face = 3;
}  // namespace CharacterCfg

// The label of a role: chat marks game masters and guides.
enum class RoleFlag { Normal = 0, Gm = 1, Guider = 2, Guild = 3 };

// The red-dot keys. Each value is its own key as text, except vip_gift's.
namespace NewTipsEnum {
inline constexpr std::string_view mail = "mail";
inline constexpr std::string_view chat = "chat";
inline constexpr std::string_view vip = "vip";
inline constexpr std::string_view first_charge = "first_charge";
inline constexpr std::string_view mainui_guild_fight = "mainui_guild_fight";
inline constexpr std::string_view guild_apply = "guild_apply";
inline constexpr std::string_view guild_worship = "guild_worship";
inline constexpr std::string_view guild_skill = "guild_skill";
inline constexpr std::string_view guild_fight = "guild_fight";
inline constexpr std::string_view guild_myauction = "guild_myauction";
inline constexpr std::string_view guild_boss = "guild_boss";
inline constexpr std::string_view guild_fight_reward = "guild_fight_reward";
inline constexpr std::string_view guild = "guild";
inline constexpr std::string_view lottery = "lottery";
inline constexpr std::string_view notice = "notice";
inline constexpr std::string_view task_physical = "task_physical";
inline constexpr std::string_view reward = "reward";
inline constexpr std::string_view arena = "arena";
inline constexpr std::string_view mystery = "mystery";
inline constexpr std::string_view vip_gift = "has_gift";
inline constexpr std::string_view guard = "guard";
inline constexpr std::string_view login_buy_coin = "login_buy_coin";
// The holiday events: no HUD button carries it.
inline constexpr std::string_view festival = "festival";
}  // namespace NewTipsEnum

// The ids of the "new" badges: each is its feature's id plus 90000.
namespace NewImgEnum {
inline constexpr int dungeon_diff2 = 100001;
inline constexpr int arena = 100004;
inline constexpr int forge_identity = 100005;
inline constexpr int dungeon_diff3 = 100007;
inline constexpr int tower = 100008;
inline constexpr int forge_enchant = 100009;
inline constexpr int glory = 100010;
inline constexpr int forge_gem = 100011;
inline constexpr int guild = 100012;
inline constexpr int forge_upgrade = 100014;
inline constexpr int mystery = 100015;
inline constexpr int robdungeon = 100017;
// The puzzle dungeon's difficulties; no feature row unlocks them yet.
inline constexpr int secret_diff1 = 100018;
inline constexpr int secret_diff2 = 100019;
}  // namespace NewImgEnum

}  // namespace model
