#pragma once
// The resource dungeons as the server plays them: a stage's state as one role sees it (who holds it, its level,
// its guards, what a plunder takes and, for its holder, the time held and the stock that its production gathered),
// the guards that defend it in battle, what a battle for it settles (the capture, the plunder, the records of both
// sides, a guard card), the owned guard demons of a role, and the made-up players who take their stages back.

#include <cstdint>
#include <string>
#include <vector>

#include "common/hero/HeroAttrRules.h"
#include "protocol/combat.pb.h"
#include "protocol/common.pb.h"
#include "standin/server/rescontend/ResDungeons.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace standin {

class Request;
class Role;

// Stock stops growing once the store has produced for this long.
inline constexpr int kMaxProduceSeconds = 8 * 3600;
// The share of a full store that a successful plunder takes, in per cent.
inline constexpr int kPlunderPercent = 20;
// A made-up player takes a stage back from a real holder who has held it this long.
inline constexpr int kRaidAfterSeconds = 12 * 3600;
// The item that an EXP-potion dungeon produces.
inline constexpr std::int32_t kPotionItem = 40001;
// How many records of a dungeon a role's list shows.
inline constexpr int kCombatsShown = 20;

// Opens every resource dungeon to a role for which the monster station is open (its unlock recorded, or the team
// level of its unlock reached), and tells the role with this reply; true when they opened now.
bool openResDungeons(Request& request, Role& role);

// The stage's row of the resource dungeons, or nothing when the stage is not one.
[[nodiscard]] const tbl::ziv_dungeon_data::ziv_res_dungeon_unit* resDungeonRow(Request& request, int baseId);
// The stage's holder and guards. A stage that nobody took yet starts in the hands of a made-up player (every
// other stage in table order, the first among them) or of its guardians.
[[nodiscard]] HeldDungeon heldDungeon(Request& request, int baseId);
// The state of a resource dungeon for the requesting role.
[[nodiscard]] pb::res_dungeon_info resDungeonInfo(Request& request, int baseId);
// The stage as that role sees it.
[[nodiscard]] pb::res_dungeon_info resDungeonInfo(Request& request, int baseId, RoleKey self);
// Made-up players take back the stages that the requesting role has held too long; the role hears of it with
// this reply.
void settleRaids(Request& request);

// A guard that defends a stage in battle, at its team slot, with its attributes at its stars and the stage's
// level.
struct DefendingGuard {
    PlacedGuard guard;
    common::hero::Attrs attrs;
};
// The guards that defend the stage against the requesting role: none while its guardians hold it.
[[nodiscard]] std::vector<DefendingGuard> defendingGuards(Request& request, int baseId);
// Settles a battle for the stage that the role fought: a won one takes it (from its guardians, a made-up player
// or a real holder), pays out what it plunders and may bring a guard card; both players' records are filed.
void settleResDungeonBattle(Request& request, Role& role, int baseId, bool won, const std::string& recordKey,
                            pb::combat_result_rsp& response);

}  // namespace standin
