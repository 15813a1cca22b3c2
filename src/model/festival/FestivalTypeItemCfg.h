#pragma once
// The kinds of holiday event. A kind is an entry's act_id and, on the wire, the son_id of the entry inside its
// festival; it decides the entry's reward records, its view, its rows and its claim test.

namespace model {

namespace FestivalTypeItemCfg {
inline constexpr int FirstCharge = 50000;
inline constexpr int Recharge = 50001;
inline constexpr int CirculRecharge = 50003;
inline constexpr int Recost = 50100;
inline constexpr int Enchant = 50200;
inline constexpr int GemLevup = 50201;
inline constexpr int Exchange = 50300;
// The information-only bonus kinds: they show their rules text and reward rows and nothing more.
inline constexpr int ResContentReward2 = 59992;
inline constexpr int DungeonResReward2 = 59993;
inline constexpr int SkyBattleReward2 = 59994;
inline constexpr int GloryReward2 = 59995;
inline constexpr int TowerReward2 = 59996;
inline constexpr int ArenaReward2 = 59997;
inline constexpr int DungeonExp2 = 59998;
// While an entry of this kind runs, every energy grant gets the holiday bonus.
inline constexpr int Physical = 59999;
}  // namespace FestivalTypeItemCfg

// The festivals' own settings: none so far.
namespace FestivalCfg {}  // namespace FestivalCfg

// The two festivals that the tables name; nothing reads them.
namespace FestivalTypeCfg {
inline constexpr int F_0501 = 10000;
inline constexpr int F_0601 = 10001;
}  // namespace FestivalTypeCfg

}  // namespace model
