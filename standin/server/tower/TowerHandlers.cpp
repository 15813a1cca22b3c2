// The tower: the climb's state, a floor's door (its cooldown and clearers), a reset to a new climb, a floor's
// chest, and the start and end of a floor's battle (asked by the battle's handlers).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/tables/Cells.h"
#include "protocol/climbing.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/tower/TowerClearers.h"
#include "standin/server/tower/Towers.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_climbing_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// The ceiling of the unlock in settleTowerBattle: winning the last floor of difficulty 3 leaves
// history at 3, as min(3, 3 + 1) is 3.
constexpr int kTowerTopDiff = 3;

// One floor of one difficulty, as the tables give it.
struct TowerFloor {
    int diff = 0;
    int number = 0;
    // The id of the floor's table row. Requests name it as climbing_id, and the battle functions
    // at the end find the floor by it.
    int battleId = 0;
    // The id of the floor's chest. towerBox refuses id 0, so a floor with 0 here has no chest to
    // claim.
    int box = 0;
    // Tower points added at each win, repeated floors included; a negative value adds nothing.
    int integral = 0;
    // The physical a role must have to start the battle. It is taken at a win, not at the start,
    // so a loss costs none.
    int energy = 0;
};

// A template, so that the one loop serves the row lists of all three difficulties, whatever their
// row types. The rows are not asked for their difficulty: the caller gives it.
template <class Rows>
void towerFloorsOf(const Rows& rows, int diff, std::vector<TowerFloor>& into) {
    // A row without a number is left out, so that it cannot pass for a floor 0.
    for (const auto& row : rows)
        if (row.has_number())
            into.push_back({diff, row.number(), row.id(), row.box(), row.integral(), row.loss_physical()});
}

// Builds the list anew at each call, difficulty 1 first. The lookups below search this temporary
// list, which is why they return a floor by value and not a pointer into it.
std::vector<TowerFloor> towerFloors(Request& request) {
    const auto& table = request.core().tables.get<tbl::ziv_climbing_data>();
    std::vector<TowerFloor> floors;
    towerFloorsOf(table.normal_difficulty_rows(), 1, floors);
    towerFloorsOf(table.hard_difficulty_rows(), 2, floors);
    towerFloorsOf(table.nightmare_difficulty_rows(), 3, floors);
    return floors;
}

// The highest floor number of the difficulty, not the number of its rows: floors 1, 2 and 5 would
// give 5. It is 0 when the difficulty has no floors. settleTowerBattle tells the last floor by it.
int towerFloorCount(Request& request, int diff) {
    int count = 0;
    for (const auto& floor : towerFloors(request))
        if (floor.diff == diff) count = std::max(count, floor.number);
    return count;
}

std::optional<TowerFloor> towerFloorOf(Request& request, int diff, int number) {
    for (const auto& floor : towerFloors(request))
        if (floor.diff == diff && floor.number == number) return floor;
    return std::nullopt;
}

// Searches all difficulties, since a battle id comes without one; the floor found then tells which
// difficulty was fought.
std::optional<TowerFloor> towerFloorByBattle(Request& request, int battleId) {
    for (const auto& floor : towerFloors(request))
        if (floor.battleId == battleId) return floor;
    return std::nullopt;
}

// The climb, made at floor 1 of difficulty 1 on the role's first visit.
nlohmann::json& climbOf(Role& role) {
    // Values already in the state are kept and only missing ones are filled in, so each entry
    // point can call this first, on a new role or an old one.
    auto& tower = objectAt(role.state, "tower");
    if (!tower.contains("history")) tower["history"] = 1;
    if (!tower.contains("diff")) tower["diff"] = 1;
    if (!tower.contains("floor")) tower["floor"] = 1;
    // Indexing makes a missing key null, and null is no object, so one test covers both a missing
    // and a malformed entry. The code below relies on these four being objects when it indexes
    // them by difficulty.
    for (const char* key : {"stars", "passed", "boxes", "cooldowns"})
        if (!tower[key].is_object()) tower[key] = nlohmann::json::object();
    return tower;
}

// Returns a reference into the role's state, so what a caller pushes to the list is kept. A
// difficulty without a list gets an empty one.
nlohmann::json& listOf(nlohmann::json& climb, const char* key, int diff) {
    auto& list = climb[key][std::to_string(diff)];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

bool contains(const nlohmann::json& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The time at which the cooldown began, on the clock of request.now(), or 0 when the floor has
// none. Callers compare it with kTowerCooldown themselves, as an old start may still be stored
// after the cooldown has run out.
std::int64_t cooldownOf(nlohmann::json& climb, int diff, int floor) {
    const auto& byDiff = climb["cooldowns"][std::to_string(diff)];
    // A difficulty without a loss so far is null here, and value() throws on anything but an
    // object.
    if (!byDiff.is_object()) return 0;
    return byDiff.value(std::to_string(floor), std::int64_t{0});
}

// Reads the counter that towerReset writes, without creating it: a role with no daily counters, or
// none for the tower, has used 0.
int towerResetsUsed(const Role& role) {
    const auto daily = role.state.find("daily");
    if (daily == role.state.end() || !daily->is_object()) return 0;
    return daily->value("climbing_num", 0);
}

// The stand-in's own measure of a role's strength for the clearers' list: team level and formation.
std::int64_t towerCapacity(const Role& role) {
    // For example, team level 30 with one placed hero of level 20 and 3 stars gives 100 * 30 + 10
    // * 20 * 3 = 3600. A hero with 0 stars counts as having one, and a placed id that matches no
    // owned hero adds nothing.
    std::int64_t capacity = 100LL * role.snapshot.base_info().team_base().lev();
    for (const auto& placed : role.snapshot.team_info().combat_info().heroes())
        for (const auto& hero : role.snapshot.hero_info().heros())
            if (hero.base_id() == placed.hero_id()) capacity += 10LL * hero.lev() * std::max(1, hero.stars());
    return capacity;
}

// Two difficulties go out: the response's own diff is the highest unlocked, while id_diff tells
// the difficulty, floor and battle of the current climb. The floor lists cover the current climb's
// difficulty alone.
pb::climbing_icon_click_rsp towerInfo(Request& request, const pb::climbing_icon_click_req& /*req*/) {
    auto& climb = climbOf(request.role());
    const int diff = climb["diff"].get<int>();
    pb::climbing_icon_click_rsp response;
    response.set_num(towerResetsUsed(request.role()));
    response.set_diff(climb["history"].get<int>());
    auto& now = *response.mutable_id_diff();
    now.set_number(static_cast<std::uint32_t>(climb["floor"].get<int>()));
    now.set_diff(static_cast<std::uint32_t>(diff));
    if (const auto floor = towerFloorOf(request, diff, climb["floor"].get<int>()))
        now.set_id(static_cast<std::uint32_t>(floor->battleId));
    else
        now.set_id(0);
    const auto& stars = climb["stars"][std::to_string(diff)];
    const auto& passed = listOf(climb, "passed", diff);
    // Stars outlast a reset and the passed list does not. After a reset, a floor once won with 3
    // stars is still in lists with grade 3, but is in today_lists only when it is won again.
    for (const auto& floor : towerFloors(request)) {
        if (floor.diff != diff) continue;
        const int grade = stars.is_object() ? stars.value(std::to_string(floor.number), 0) : 0;
        if (grade > 0) {
            auto& entry = *response.add_lists();
            entry.set_number(static_cast<std::uint32_t>(floor.number));
            entry.set_id(static_cast<std::uint32_t>(floor.battleId));
            entry.set_grade(static_cast<std::uint32_t>(grade));
        }
        if (contains(passed, floor.number)) {
            auto& entry = *response.add_today_lists();
            entry.set_number(static_cast<std::uint32_t>(floor.number));
            entry.set_id(static_cast<std::uint32_t>(floor.battleId));
            entry.set_grade(static_cast<std::uint32_t>(grade));
        }
    }
    for (const auto& box : listOf(climb, "boxes", diff))
        response.add_box_lists()->set_id(box.get<int>());
    return response;
}

pb::climbing_door_click_rsp towerDoor(Request& request, const pb::climbing_door_click_req& req) {
    auto& climb = climbOf(request.role());
    const auto floor = towerFloorOf(request, req.diff(), req.number());
    // Number and battle id must name the same floor, so a request that disagrees with the tables
    // is refused.
    if (!floor || floor->battleId != req.climbing_id()) throw Refused(pb::msg_ret::err_cfg_illegal);
    // Floors up to the current one are open, in the climb's difficulty only: with the climb at
    // floor 4, doors 1 to 4 open and door 5 is refused.
    if (req.diff() != climb["diff"].get<int>() || req.number() > climb["floor"].get<int>())
        throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    pb::climbing_door_click_rsp response;
    const std::int64_t began = cooldownOf(climb, floor->diff, floor->number);
    // A cooldown that has run out is no longer told.
    response.set_time(began > 0 && request.now() - began < kTowerCooldown ? static_cast<std::int32_t>(began) : 0);
    // A floor that nobody has cleared is told as an empty name and capacity 0.
    const auto clearers = request.shared<TowerClearers>().find(floor->diff, floor->number);
    auto& first = *response.mutable_first();
    first.set_role_name(clearers.first ? clearers.first->name : std::string());
    first.set_role_fc(clearers.first ? static_cast<std::int32_t>(clearers.first->fc) : 0);
    auto& lowest = *response.mutable_lowest();
    lowest.set_role_name(clearers.lowest ? clearers.lowest->name : std::string());
    lowest.set_role_fc(clearers.lowest ? static_cast<std::int32_t>(clearers.lowest->fc) : 0);
    return response;
}

// Every refusal comes before the first change, so a refused reset uses up no attempt and leaves
// the climb as it was.
pb::climbing_resetting_rsp towerReset(Request& request, Role& role, const pb::climbing_resetting_req& req) {
    auto& climb = climbOf(role);
    // Any unlocked difficulty may be chosen, the current one or a lower one too: with history 2,
    // that is 1 or 2.
    if (req.diff() < 1 || req.diff() > climb["history"].get<int>()) throw Refused(pb::msg_ret::err_cfg_illegal);
    // The allowance depends on the VIP level. A level without a row in the table allows 0 resets,
    // so the check below refuses at once.
    const int limit = vipPrivileges(request.core().tables, role).reset_tower();
    const int used = towerResetsUsed(role);
    if (used >= limit) throw Refused(pb::msg_ret::err_not_enough_num);
    dailyCounters(role)["climbing_num"] = used + 1;
    climb["diff"] = req.diff();
    climb["floor"] = 1;
    // The new climb of that difficulty starts with nothing won and no chest claimed; its stars stay.
    climb["passed"][std::to_string(req.diff())] = nlohmann::json::array();
    climb["boxes"][std::to_string(req.diff())] = nlohmann::json::array();
    pb::climbing_resetting_rsp response;
    response.set_diff(req.diff());
    return response;
}

// The chest is claimed once per climb: the floor must be in the climb's passed list and the chest
// not yet in its boxes list. towerReset empties both, which makes the chest claimable again.
pb::climbing_box_reward_rsp towerBox(Request& request, Role& role, const pb::climbing_box_reward_req& req) {
    auto& climb = climbOf(role);
    std::optional<TowerFloor> floor;
    for (const auto& candidate : towerFloors(request))
        if (candidate.diff == req.diff() && candidate.battleId == req.climbing_id() && candidate.box == req.id())
            floor = candidate;
    // Id 0 needs its own test, because it would match a floor that has no chest.
    if (!floor || req.id() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (req.diff() != climb["diff"].get<int>() || !contains(listOf(climb, "passed", floor->diff), floor->number))
        throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    auto& claimed = listOf(climb, "boxes", floor->diff);
    if (contains(claimed, req.id())) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& table = request.core().tables.get<tbl::ziv_climbing_data>();
    const tbl::ziv_climbing_data::ziv_box_reward_unit* chest = nullptr;
    for (const auto& row : table.box_reward_rows())
        if (row.id() == req.id()) chest = &row;
    if (!chest) throw Refused(pb::msg_ret::err_cfg_illegal);
    // The claim is noted only after the last refusal, so a chest missing from the table is not
    // marked as claimed.
    claimed.push_back(req.id());

    pb::climbing_box_reward_rsp response;
    response.set_box_id(req.id());
    // The chest gives one of its listed items, by the floor, in its configured count, and its tower points.
    const auto items = common::tables::idList(chest->reward_id(), ",");
    // The floor number picks the item, so the same floor gives the same one each time: with three
    // items, floor 7 gives index 7 % 3 = 1. A chest that lists none gives gold.
    const std::int32_t baseId =
        items.empty() ? kGoldItem : items[static_cast<std::size_t>(floor->number) % items.size()];
    const int count = std::max(1, chest->num());
    // Gold is a balance in the role's assets and not a bag item, so it is added to the coins and
    // its reply entry is filled in by hand; giveItems supplies the entries for the rest.
    if (baseId == kGoldItem) {
        role.assets().set_coin(role.assets().coin() + static_cast<std::uint32_t>(count));
        auto& item = *response.add_items();
        item.set_base_id(baseId);
        item.set_quantity(count);
    } else {
        for (auto& given : giveItems(request, role, baseId, count))
            *response.add_items() = std::move(given);
    }
    role.assets().set_climbing_integral(role.assets().climbing_integral() +
                                        static_cast<std::uint32_t>(std::max(0, chest->integral())));
    *response.mutable_assets() = role.fullAssets();
    return response;
}

const Handlers towerHandlers([](Registry& r) {
    r.on(towerInfo);
    r.on(towerDoor);
    r.on(towerReset);
    r.on(towerBox);
});

}  // namespace

// Only checks, and takes nothing: the physical is spent in settleTowerBattle. Floors below the
// current one may be fought again.
void checkTowerStart(Request& request, Role& role, int battleId) {
    auto& climb = climbOf(role);
    const auto floor = towerFloorByBattle(request, battleId);
    // A battle of the tower's kind that is no floor of it (a developer's) is the tower's no business.
    if (!floor) return;
    if (floor->diff != climb["diff"].get<int>() || floor->number > climb["floor"].get<int>())
        throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    const std::int64_t began = cooldownOf(climb, floor->diff, floor->number);
    // A loss at time 1000 blocks the floor up to 1599; at 1600 the difference is 600 and the
    // battle may start.
    if (began > 0 && request.now() - began < kTowerCooldown) throw Refused(pb::msg_ret::err_in_cooldown);
    if (static_cast<int>(role.assets().physical()) < floor->energy) throw Refused(pb::msg_ret::err_not_physical);
}

// Cooldown, costs, points, stars and clearers are settled for any floor of the tower; the passed
// list, the quest and the climb's progress only for the current floor, after the early return.
void settleTowerBattle(Request& request, Role& role, int battleId, bool won, int stars) {
    auto& climb = climbOf(role);
    const auto floor = towerFloorByBattle(request, battleId);
    if (!floor) return;
    auto& cooldowns = objectAt(climb["cooldowns"], std::to_string(floor->diff));
    // A loss only notes the time, replacing an earlier start; no physical is taken and the climb
    // stays where it is.
    if (!won) {
        cooldowns[std::to_string(floor->number)] = request.now();
        return;
    }
    cooldowns.erase(std::to_string(floor->number));
    auto& assets = role.assets();
    assets.set_physical(static_cast<std::uint32_t>(std::max<std::int64_t>(0, assets.physical() - floor->energy)));
    assets.set_climbing_integral(assets.climbing_integral() + static_cast<std::uint32_t>(std::max(0, floor->integral)));
    auto& starsOf = objectAt(climb["stars"], std::to_string(floor->diff));
    // The latest win counts, even with fewer stars than an earlier one.
    starsOf[std::to_string(floor->number)] = stars;
    request.shared<TowerClearers>().cleared(floor->diff, floor->number,
                                            {role.snapshot.base_info().base().name(), towerCapacity(role)});
    // Only the current floor's win moves the climb, as the client counts it.
    if (floor->diff != climb["diff"].get<int>() || floor->number != climb["floor"].get<int>()) return;
    auto& passed = listOf(climb, "passed", floor->diff);
    // The last floor stays current after its win, so it can be won again in the same climb; the
    // test keeps it from being listed twice.
    if (!contains(passed, floor->number)) passed.push_back(floor->number);
    questActionDone(request, role, QuestAction::towerFloorClimbed);
    const int count = towerFloorCount(request, floor->diff);
    // Below the last floor the climb goes up by one. At the last floor it stays until a reset, and
    // the win can only unlock a difficulty.
    if (floor->number < count) {
        climb["floor"] = floor->number + 1;
    } else if (floor->diff == climb["history"].get<int>()) {
        // Reached only when the highest unlocked difficulty is finished: with history 2, its last
        // floor makes it 3, while the last floor of difficulty 1 changes nothing.
        climb["history"] = std::min(kTowerTopDiff, floor->diff + 1);
    }
}

}  // namespace standin
