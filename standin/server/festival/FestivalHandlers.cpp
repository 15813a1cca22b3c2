// The holiday events: the player's progress in every festival's entries, and the claims of their rewards. What a
// role has done in an entry (recharged, spent, enchanted, claimed, exchanged) is the server's own, under
// "festival" in the role's state, keyed by festival and kind; it grows only while the entry runs by the server's
// clock, and a claim is refused outside the entry's period.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/tables/Cells.h"
#include "protocol/activitie.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/Tables.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/festival/FestivalProgress.h"
#include "tables/ziv_holiday_data.pb.h"

namespace standin {
namespace {

constexpr const char* kFestivalStateKey = "festival";
// The kinds of entry, compared with a row's act_id and a request's son_id. Each claim below
// accepts one of them.
constexpr std::int32_t kFestivalFirstCharge = 50000;
constexpr std::int32_t kFestivalRecharge = 50001;
constexpr std::int32_t kFestivalCircRecharge = 50003;
constexpr std::int32_t kFestivalRecost = 50100;
constexpr std::int32_t kFestivalEnchant = 50200;
constexpr std::int32_t kFestivalExchange = 50300;
// The first-recharge state: earned and waiting, then claimed.
constexpr std::int32_t kFestivalChargeWaiting = 1;
// A role with nothing stored reads as 0, which is neither state, so its claim is refused as not
// yet earned.
constexpr std::int32_t kFestivalChargeClaimed = 2;

const tbl::ziv_holiday_data& festivalTable(Request& request) {
    return request.core().tables.get<tbl::ziv_holiday_data>();
}

// A time that cannot be read becomes 0. As a start it lies in the past and holds nothing back; as
// an end it is already over, so the entry does not run.
std::int64_t festivalTime(const std::string& text) {
    return common::tables::dateTime(text).value_or(0);
}

// The entry of a festival and kind: the last row that names both, as the client keeps it.
const tbl::ziv_holiday_data::ziv_all_holiday_cfg_unit* festivalEntry(Request& request, std::int32_t festivalId,
                                                                     std::int32_t kind) {
    const tbl::ziv_holiday_data::ziv_all_holiday_cfg_unit* found = nullptr;
    for (const auto& row : festivalTable(request).all_holiday_cfg_rows())
        if (row.festival_id() == festivalId && row.act_id() == kind) found = &row;
    return found;
}

// The start belongs to the period and the end does not: an entry that ends at 1000 still runs at
// 999 and is closed at 1000.
bool festivalRuns(Request& request, const tbl::ziv_holiday_data::ziv_all_holiday_cfg_unit& entry) {
    const auto now = request.now();
    return festivalTime(entry.start_time()) <= now && now < festivalTime(entry.end_time());
}

// Festival 7 with kind 50001 gives "7_50001". Table rows that repeat the same pair therefore share
// one progress record.
std::string festivalKey(std::int32_t festivalId, std::int32_t kind) {
    return std::to_string(festivalId) + "_" + std::to_string(kind);
}

// The role's progress in one entry.
nlohmann::json& festivalProgress(Role& role, std::int32_t festivalId, std::int32_t kind) {
    // Returns a reference into the role's state, so what callers write through it is the stored
    // progress. Missing levels, or ones that are not objects, are made empty objects first,
    // because the readers below call value(), which throws on anything else. Even a mere look thus
    // leaves an empty record behind.
    auto& state = role.state[kFestivalStateKey];
    if (!state.is_object()) state = nlohmann::json::object();
    auto& entry = state[festivalKey(festivalId, kind)];
    if (!entry.is_object()) entry = nlohmann::json::object();
    return entry;
}

std::int32_t festivalNumber(const nlohmann::json& progress, const char* key) {
    return progress.value(key, std::int32_t{0});
}

// A missing key, or one that holds no array, reads as an empty list, so nothing counts as claimed
// yet.
std::vector<std::int32_t> festivalNumbers(const nlohmann::json& progress, const char* key) {
    std::vector<std::int32_t> list;
    if (progress.contains(key) && progress[key].is_array())
        for (const auto& value : progress[key])
            list.push_back(value.get<std::int32_t>());
    return list;
}

bool festivalListed(const nlohmann::json& progress, const char* key, std::int32_t value) {
    const auto list = festivalNumbers(progress, key);
    return std::ranges::find(list, value) != list.end();
}

// The running entry that a claim names, or a refusal.
const tbl::ziv_holiday_data::ziv_all_holiday_cfg_unit& festivalClaimed(Request& request, std::int32_t festivalId,
                                                                       std::int32_t kind, std::int32_t expected) {
    // The kind comes from the client. Without this check a claim could work on the progress of an
    // entry of another kind.
    if (kind != expected) throw Refused(pb::msg_ret::err_illegal_target);
    const auto* entry = festivalEntry(request, festivalId, kind);
    if (!entry) throw Refused(pb::msg_ret::err_illegal_target);
    if (!festivalRuns(request, *entry)) throw Refused(pb::msg_ret::err_server_not_schedule_query);
    return *entry;
}

// Spending counts from the role's running total since the entry's first request.
std::int32_t festivalSpent(Role& role, const nlohmann::json& progress) {
    const auto total = role.state.value(kFestivalSpentKey, std::int64_t{0});
    return static_cast<std::int32_t>(total - progress.value("spent_from", total));
}

// Gives a reward text `times` over, naming what it gave.
template <class Gains>
void festivalGive(Request& request, Role& role, const std::string& text, int times, Gains& gains) {
    // Entries without a positive id and count are skipped. The count is multiplied, so 5 of an
    // item given 3 times is handed out as 15 in one call.
    for (const auto& entry : common::tables::rewardList(text, common::tables::RewardForm::kEntriesByComma)) {
        if (entry.baseId <= 0 || entry.count <= 0) continue;
        for (auto& given : giveItems(request, role, entry.baseId, entry.count * times))
            *gains.Add() = std::move(given);
    }
}

// What the bag holds of a base id.
std::int32_t festivalHeld(Role& role, std::int32_t baseId) {
    // Summed over all stacks of the item: stacks of 30 and 12 hold 42.
    std::int32_t held = 0;
    for (const auto& item : role.snapshot.bag_info().items())
        if (item.base_id() == baseId) held += static_cast<std::int32_t>(item.quantity());
    return held;
}

// Takes count of a base id from its stacks, naming each take.
void festivalTake(Role& role, std::int32_t baseId, std::int32_t count,
                  google::protobuf::RepeatedPtrField<pb::item_del>& taken) {
    // Takes from the first matching stack until the count is met: 50 from stacks of 30 and 25
    // takes 30, then 20. The stack is looked up anew each round, because takeItem changes the bag.
    while (count > 0) {
        const auto& items = role.snapshot.bag_info().items();
        const auto stack = std::ranges::find_if(items, [baseId](const auto& item) { return item.base_id() == baseId; });
        if (stack == items.end()) throw Refused(pb::msg_ret::err_not_enough_item);
        const auto part = std::min(count, static_cast<std::int32_t>(stack->quantity()));
        *taken.Add() = takeItem(role, stack->id(), part);
        count -= part;
    }
}

// --- progress from the rest of the server -----------------------------------------------------------------------

// Every entry that runs now, as (festival, kind).
std::vector<std::pair<std::int32_t, std::int32_t>> festivalRunning(Request& request) {
    // Judged by the clock at the time of the call, so the list is built for each event and not
    // kept.
    std::vector<std::pair<std::int32_t, std::int32_t>> running;
    for (const auto& row : festivalTable(request).all_holiday_cfg_rows())
        if (festivalRuns(request, row)) running.emplace_back(row.festival_id(), row.act_id());
    return running;
}

// An entry counts spending from its first request while it runs.
void festivalStartSpending(Request& request, Role& role) {
    for (const auto& [festivalId, kind] : festivalRunning(request)) {
        if (kind != kFestivalRecost) continue;
        auto& progress = festivalProgress(role, festivalId, kind);
        // Stored once and then left alone: setting it at every load would wipe out the spending
        // counted so far.
        if (!progress.contains("spent_from")) progress["spent_from"] = role.state.value(kFestivalSpentKey, 0);
    }
}

// --- the replies ------------------------------------------------------------------------------------------------

pb::activitie_holiday_entrance_rsp entrance(Request& request, Role& role, const pb::activitie_holiday_entrance_req&) {
    pb::activitie_holiday_entrance_rsp response;
    const auto& table = festivalTable(request);
    // The period is not checked here, so entries that have ended or not begun are listed too; the
    // claims do the refusing. A festival without entries still appears, with no sons.
    for (const auto& festival : table.festival_cfg_rows()) {
        auto& holiday = *response.add_holiday();
        holiday.set_holiday_id(festival.f_id());
        for (const auto& row : table.all_holiday_cfg_rows()) {
            if (row.festival_id() != festival.f_id()) continue;
            const auto& progress = festivalProgress(role, row.festival_id(), row.act_id());
            auto& son = *holiday.add_son();
            son.set_son_id(row.act_id());
            son.set_total_charge(festivalNumber(progress, "total_charge"));
            son.set_is_charge(festivalNumber(progress, "is_charge"));
            for (const auto target : festivalNumbers(progress, "finish_total_charge"))
                son.add_finish_total_charge()->set_charge(target);
            // Levels are the keys of a JSON object and so are stored as text, turned back into
            // numbers here. A level whose rewards were claimed stays in the list with the number
            // 0.
            if (progress.contains("enchant") && progress["enchant"].is_object())
                for (const auto& [lev, num] : progress["enchant"].items()) {
                    auto& waiting = *son.add_enchant();
                    waiting.set_enchant_lev(std::stoi(lev));
                    waiting.set_enchant_num(num.get<std::int32_t>());
                }
            // Other kinds have no spending start, so they report 0.
            son.set_loss_gold(row.act_id() == kFestivalRecost ? festivalSpent(role, progress) : 0);
            for (const auto target : festivalNumbers(progress, "loss_gold_reward"))
                son.add_loss_gold_reward()->set_gold(target);
            son.set_for_charge(festivalNumber(progress, "for_charge"));
            son.set_for_charge_finish_gold(festivalNumber(progress, "for_charge_finish_gold"));
            son.set_exchange_num(festivalNumber(progress, "exchange_num"));
        }
    }
    return response;
}

// Every first-recharge gift of the table, once the entry's first recharge is made.
pb::activitie_holiday_charge_rsp claimFirstCharge(Request& request, Role& role,
                                                  const pb::activitie_holiday_charge_req& message) {
    // Called for its refusals alone; the entry it returns is not needed, since the gifts come from
    // a separate table.
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalFirstCharge);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    const auto state = festivalNumber(progress, "is_charge");
    // State 2 was already claimed, state 1 may go on, and 0 means no recharge was made while the
    // entry ran.
    if (state == kFestivalChargeClaimed) throw Refused(pb::msg_ret::err_task_reward_picked);
    if (state != kFestivalChargeWaiting) throw Refused(pb::msg_ret::err_not_enough_point);
    progress["is_charge"] = kFestivalChargeClaimed;
    pb::activitie_holiday_charge_rsp response;
    for (const auto& row : festivalTable(request).first_charge_cfg_rows())
        festivalGive(request, role, row.reward(), 1, *response.mutable_items());
    *response.mutable_assets() = role.fullAssets();
    response.set_holiday_id(message.holiday_id());
    response.set_son_id(message.son_id());
    response.set_is_charge(kFestivalChargeClaimed);
    return response;
}

pb::activitie_holiday_total_charge_rsp claimTotalCharge(Request& request, Role& role,
                                                        const pb::activitie_holiday_total_charge_req& message) {
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalRecharge);
    const auto& rows = festivalTable(request).charge_total_cfg_rows();
    // The request names a step by its exact amount, and an amount that is no step of the table is
    // refused.
    const auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.charge() == message.charge(); });
    if (row == rows.end()) throw Refused(pb::msg_ret::err_illegal_target);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    if (festivalListed(progress, "finish_total_charge", message.charge()))
        throw Refused(pb::msg_ret::err_task_reward_picked);
    // The total is compared but not used up: with 620 recharged, the steps 100 and 500 can both be
    // claimed, each once.
    if (festivalNumber(progress, "total_charge") < message.charge()) throw Refused(pb::msg_ret::err_not_enough_point);
    // On the first claim the key does not exist yet; push_back turns the new null value into an
    // array.
    progress["finish_total_charge"].push_back(message.charge());
    pb::activitie_holiday_total_charge_rsp response;
    festivalGive(request, role, row->reward(), 1, *response.mutable_gain_items());
    *response.mutable_assets() = role.fullAssets();
    response.set_holiday_id(message.holiday_id());
    response.set_son_id(message.son_id());
    response.set_charge(message.charge());
    return response;
}

// The reward of an enchant level, once for each enchant that reached it while the entry ran.
pb::activitie_holiday_enchant_rsp claimEnchant(Request& request, Role& role,
                                               const pb::activitie_holiday_enchant_req& message) {
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalEnchant);
    const auto& rows = festivalTable(request).enchant_cfg_rows();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& r) { return r.enchant_lev() == message.enchant_lev(); });
    if (row == rows.end()) throw Refused(pb::msg_ret::err_illegal_target);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    // Null when no enchant was counted yet, hence the object test before the level is looked up.
    auto& waiting = progress["enchant"];
    const auto lev = std::to_string(message.enchant_lev());
    const int times = waiting.is_object() ? waiting.value(lev, 0) : 0;
    if (times <= 0) throw Refused(pb::msg_ret::err_not_enough_point);
    // All waiting rewards of the level are paid in this one claim, so the number goes back to 0;
    // later enchants count up from there.
    waiting[lev] = 0;
    pb::activitie_holiday_enchant_rsp response;
    // Three enchants waiting at this level give the level's reward three times over.
    festivalGive(request, role, row->reward(), times, *response.mutable_gain_items());
    *response.mutable_assets() = role.fullAssets();
    response.set_holiday_id(message.holiday_id());
    response.set_son_id(message.son_id());
    response.set_enchant_lev(message.enchant_lev());
    return response;
}

// The request names only the entry: the server takes the first exchange, by id, that is still allowed and whose
// cost the bag holds whole.
pb::activitie_holiday_exchange_rsp claimExchange(Request& request, Role& role,
                                                 const pb::activitie_holiday_exchange_req& message) {
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalExchange);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    const auto made = festivalNumber(progress, "exchange_num");
    // The map puts the exchanges in order of id, whatever their order in the table. If an id
    // repeats, its last row counts.
    std::map<std::int32_t, const tbl::ziv_holiday_data::ziv_exchange_cfg_unit*> byId;
    for (const auto& row : festivalTable(request).exchange_cfg_rows())
        byId[row.base_id()] = &row;
    bool allowed = false;
    for (const auto& [id, row] : byId) {
        // One counter serves all exchanges of the entry, each with its own limit. With 3 made, an
        // exchange limited to 2 is passed over while one limited to 5 is still open.
        if (row->exchange_num() <= made) continue;
        allowed = true;
        const auto cost = common::tables::rewardList(row->cost(), common::tables::RewardForm::kEntriesByComma);
        const bool held = std::ranges::all_of(
            cost, [&role](const auto& entry) { return festivalHeld(role, entry.baseId) >= entry.count; });
        // A row whose cost is empty is skipped, as all_of holds for an empty list and the reward
        // would otherwise be free.
        if (cost.empty() || !held) continue;
        pb::activitie_holiday_exchange_rsp response;
        for (const auto& entry : cost)
            festivalTake(role, entry.baseId, entry.count, *response.mutable_del_items());
        festivalGive(request, role, row->reward(), 1, *response.mutable_gain_items());
        // Raised once per request, so the client asks again for each further exchange.
        progress["exchange_num"] = made + 1;
        *response.mutable_assets() = role.fullAssets();
        response.set_holiday_id(message.holiday_id());
        response.set_son_id(message.son_id());
        response.set_exchange_num(made + 1);
        return response;
    }
    // Tells the two failures apart: some exchange was still open but its cost was not met, or
    // every one had reached its limit.
    throw Refused(allowed ? pb::msg_ret::err_not_enough_item : pb::msg_ret::err_shop_reached_limit);
}

pb::activitie_holiday_loss_gold_reward_rsp claimRecost(Request& request, Role& role,
                                                       const pb::activitie_holiday_loss_gold_reward_req& message) {
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalRecost);
    const auto& rows = festivalTable(request).loss_gold_cfg_rows();
    // As with the recharge steps, the request's gold must equal a step of the table.
    const auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.loss_gold() == message.gold(); });
    if (row == rows.end()) throw Refused(pb::msg_ret::err_illegal_target);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    if (festivalListed(progress, "loss_gold_reward", message.gold()))
        throw Refused(pb::msg_ret::err_task_reward_picked);
    // Counts what was spent since the stored start, not the role's whole spending. Claiming does
    // not reduce it, so one sum can reach several steps, each claimed once.
    if (festivalSpent(role, progress) < message.gold()) throw Refused(pb::msg_ret::err_not_enough_point);
    progress["loss_gold_reward"].push_back(message.gold());
    pb::activitie_holiday_loss_gold_reward_rsp response;
    festivalGive(request, role, row->reward(), 1, *response.mutable_gain_items());
    *response.mutable_assets() = role.fullAssets();
    response.set_holiday_id(message.holiday_id());
    response.set_son_id(message.son_id());
    response.set_gold(message.gold());
    return response;
}

// The recharge not yet paid out turns into rewards, the largest step first, each as often as it fits.
pb::activitie_holiday_for_charge_reward_rsp claimCircRecharge(
    Request& request, Role& role, const pb::activitie_holiday_for_charge_reward_req& message) {
    festivalClaimed(request, message.holiday_id(), message.son_id(), kFestivalCircRecharge);
    auto& progress = festivalProgress(role, message.holiday_id(), message.son_id());
    // Both numbers only grow: for_charge with each recharge, the finished part with each payout.
    // Their difference is what is still owed.
    const auto charged = festivalNumber(progress, "for_charge");
    auto finished = festivalNumber(progress, "for_charge_finish_gold");
    std::vector<const tbl::ziv_holiday_data::ziv_for_charge_cfg_unit*> steps;
    // A step of 0 would divide by zero below.
    for (const auto& row : festivalTable(request).for_charge_cfg_rows())
        if (row.charge() > 0) steps.push_back(&row);
    // With 750 owed and steps of 500 and 100, the order pays 500 once and 100 twice, and 50 waits
    // for a later recharge. Smallest first would pay 100 seven times and never reach the larger
    // step.
    std::ranges::sort(steps, [](const auto* a, const auto* b) { return a->charge() > b->charge(); });
    pb::activitie_holiday_for_charge_reward_rsp response;
    bool paid = false;
    for (const auto* step : steps) {
        const int times = (charged - finished) / step->charge();
        if (times <= 0) continue;
        paid = true;
        // Moved on within the loop, so the next smaller step sees only what is left.
        finished += times * step->charge();
        festivalGive(request, role, step->reward(), times, *response.mutable_gain_items());
    }
    // Reached only when no step fitted, so nothing has been given and the stored progress is
    // unchanged.
    if (!paid) throw Refused(pb::msg_ret::err_not_enough_point);
    progress["for_charge_finish_gold"] = finished;
    *response.mutable_assets() = role.fullAssets();
    response.set_holiday_id(message.holiday_id());
    response.set_son_id(message.son_id());
    response.set_for_charge(charged);
    response.set_for_charge_finish_gold(finished);
    return response;
}

const Handlers festivalHandlers([](Registry& r) {
    // Runs when a role is loaded, so that the spending start is stored before the requests that
    // read it.
    r.onRoleLoaded(festivalStartSpending);
    r.on(entrance);
    r.on(claimFirstCharge);
    r.on(claimTotalCharge);
    r.on(claimEnchant);
    r.on(claimExchange);
    r.on(claimRecost);
    r.on(claimCircRecharge);
});

}  // namespace

// One recharge counts in every running entry that tracks recharges, and each keeps its own sum.
// Entries outside their period gain nothing.
void festivalCharged(Request& request, Role& role, std::int64_t diamonds) {
    for (const auto& [festivalId, kind] : festivalRunning(request)) {
        auto& progress = festivalProgress(role, festivalId, kind);
        // Moves the state from 0 to waiting only; a later recharge neither reopens a claimed gift
        // nor adds a second one.
        if (kind == kFestivalFirstCharge && festivalNumber(progress, "is_charge") == 0)
            progress["is_charge"] = kFestivalChargeWaiting;
        if (kind == kFestivalRecharge) progress["total_charge"] = festivalNumber(progress, "total_charge") + diamonds;
        if (kind == kFestivalCircRecharge) progress["for_charge"] = festivalNumber(progress, "for_charge") + diamonds;
    }
}

// Counts every table level passed on the way, without the starting level and with the one reached:
// going from 3 to 6 adds one waiting reward each for 4, 5 and 6, where the table has them. When
// the level does not rise, nothing is added.
void festivalEnchanted(Request& request, Role& role, int fromLevel, int toLevel) {
    const auto& rows = festivalTable(request).enchant_cfg_rows();
    for (const auto& [festivalId, kind] : festivalRunning(request)) {
        if (kind != kFestivalEnchant) continue;
        auto& waiting = festivalProgress(role, festivalId, kind)["enchant"];
        if (!waiting.is_object()) waiting = nlohmann::json::object();
        for (const auto& row : rows) {
            if (row.enchant_lev() <= fromLevel || row.enchant_lev() > toLevel) continue;
            const auto lev = std::to_string(row.enchant_lev());
            // Adds to rewards still unclaimed, so reaching a level again before claiming makes
            // two; claimEnchant pays them together.
            waiting[lev] = waiting.value(lev, 0) + 1;
        }
    }
}

}  // namespace standin
