#pragma once
// The gated features: the id by which the code names each one is its row id in the unlock table and the id the
// server records.

#include <string_view>

namespace model {

namespace ActivateCfg {
inline constexpr int Diff2 = 10001;  // the campaign's second difficulty
inline constexpr int Altar = 10002;  // chest draws
inline constexpr int Forge = 10003;  // enhancing gear
inline constexpr int Arena = 10004;
inline constexpr int Authenticate = 10005;  // appraising gear
inline constexpr int Teature = 10006;       // no caller asks the gate for it
inline constexpr int Diff3 = 10007;         // the campaign's third difficulty
inline constexpr int Tower = 10008;
inline constexpr int Enchant = 10009;
inline constexpr int Glory = 10010;  // the Sky Altar
inline constexpr int Inlay = 10011;  // fitting gems
inline constexpr int Guild = 10012;
inline constexpr int Elf = 10013;         // the team sprite
inline constexpr int Upgrade = 10014;     // advancing gear
inline constexpr int Mystery = 10015;     // the Black Market
inline constexpr int SkyBattle = 10016;   // the sky war; no row of the feature table names it yet
inline constexpr int Robdungeon = 10017;  // resource dungeon contention
}  // namespace ActivateCfg

// The picture of a coming feature's preview on the HUD; empty for a feature without one.
[[nodiscard]] constexpr std::string_view ActivatePerpareImg(int featureId) {
    switch (featureId) {
        case ActivateCfg::Guild:
            return "i18n_activate_guild_perpare.png";
        case ActivateCfg::Arena:
            return "i18n_activate_arena_perpare.png";
        default:
            return {};
    }
}

}  // namespace model
