// The campaign: the progress snapshot and single stage, sweeps of three-star stages with their paid draw, the
// chapter chests, the attempt purchases, and the live state of the resource dungeons.
//
// The last sweep is kept in the role's state under "sweep" ({id, diff, count, drawn}), so that its paid draw is
// charged once, at the stage's price times the sweep's count.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/tables/Cells.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/res_dungeon.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/dungeon/Dungeons.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/Growth.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/TeamLevel.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_drop_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// The grade a stage needs before it can be swept, and that each ordinary stage of a chapter needs
// for the perfect chest.
constexpr int kFullStars = 3;
// The pay_card currency that payCard takes as coin; a row with another value is charged in
// diamonds.
constexpr int kPayInGold = 1;
constexpr int kPerfectBox = 1;
constexpr int kUnperfectBox = 2;
// Rows of another dun_type are left out when a chapter's chest is checked, so they neither block
// nor earn it.
constexpr int kNormalStage = 0;

// Grants an amount item into the assets, or a real item into the bag, and lists what was gained.
void grant(Role& role, std::int32_t baseId, int count, google::protobuf::RepeatedPtrField<pb::item_info>& gained) {
    // Mind the field names: kGoldItem is added to coin, while kDiamondItem is added to the field
    // called gold. Swapping them would pay out the wrong currency.
    auto& assets = role.assets();
    pb::item_info item;
    if (baseId == kGoldItem) {
        assets.set_coin(assets.coin() + static_cast<std::uint32_t>(count));
        item.set_base_id(baseId);
    } else if (baseId == kDiamondItem) {
        assets.set_gold(assets.gold() + static_cast<std::uint32_t>(count));
        item.set_base_id(baseId);
    } else {
        item = role.addItem(baseId, count);
    }
    // Set after addItem, so that the listed entry carries the amount gained here, whatever
    // quantity the returned item had.
    item.set_quantity(count);
    *gained.Add() = item;
}

// Gives 0 when the stage has no purchase entry; buyAttempts uses the number both against the VIP
// limit and to pick the price row.
int todaysPurchases(Role& role, int id, int diff) {
    for (const auto& bought : role.snapshot.dungeon_info().buy_dungeon())
        if (bought.id() == id && bought.diff() == diff) return bought.num();
    return 0;
}

pb::dungeon_schedule_rsp schedule(Request& request, const pb::dungeon_schedule_req&) {
    const auto& dungeon = request.role().snapshot.dungeon_info();
    pb::dungeon_schedule_rsp response;
    response.mutable_progs_normal()->CopyFrom(dungeon.progs_normal());
    response.mutable_progs_hard()->CopyFrom(dungeon.progs_hard());
    response.mutable_progs_nightmare()->CopyFrom(dungeon.progs_nightmare());
    response.mutable_chapter_info()->CopyFrom(dungeon.chapter_info());
    response.mutable_buy_dungeon()->CopyFrom(dungeon.buy_dungeon());
    return response;
}

pb::dungeon_schedule_one_rsp scheduleOne(Request& request, const pb::dungeon_schedule_one_req& req) {
    const int id = req.id_difficulty().dungeon_id();
    const int diff = req.id_difficulty().dungeon_difficulty();
    // The table decides whether the stage exists; the role's own progress is looked up only
    // afterwards.
    if (!stageOf(request, id, diff)) throw Refused(pb::msg_ret::err_cfg_illegal);
    pb::dungeon_schedule_one_rsp response;
    *response.mutable_base() = req.id_difficulty();
    // A stage that exists but has no progress yet is answered with zeros, not refused. scheduleOf
    // adds no entry, so asking leaves the progress lists as they were.
    if (const auto* progress = scheduleOf(request.role(), id, diff)) {
        response.set_grade(progress->grade());
        response.set_number(progress->num());
    } else {
        response.set_grade(0);
        response.set_number(0);
    }
    return response;
}

// A sweep fights a three-star stage count times at once: each battle costs the stage's energy and an attempt, and
// pays gold, team experience and, every other battle, the first item of the stage's reward list.
pb::dungeon_sweep_rsp sweep(Request& request, Role& role, const pb::dungeon_sweep_req& req) {
    const int id = req.id();
    const int diff = req.difficulty();
    const int count = req.sweep_number();
    const auto* stage = stageOf(request, id, diff);
    if (!stage || (count != 1 && count != 3 && count != 10)) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto* progress = scheduleOf(role, id, diff);
    if (!progress || progress->grade() < kFullStars) throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    // A remaining_number of 0 means no limit. Otherwise the whole sweep must fit: with a limit of
    // 3 and 1 battle fought, a sweep of 3 would reach 4 and is refused, not cut down to 2.
    if (stage->remaining_number() > 0 && progress->num() + count > stage->remaining_number())
        throw Refused(pb::msg_ret::err_not_enough_num);
    auto& assets = role.assets();
    // Multiplied in 64 bits and compared before the subtraction, so the unsigned energy field
    // cannot wrap below zero.
    const std::int64_t energy = static_cast<std::int64_t>(stage->physical_cost()) * count;
    if (assets.physical() < energy) throw Refused(pb::msg_ret::err_not_physical);
    assets.set_physical(static_cast<std::uint32_t>(assets.physical() - energy));

    pb::dungeon_sweep_rsp response;
    // Read once before the battles, so a level gained from this sweep's team experience does not
    // change its gold or hero experience.
    const int level = std::max(1, role.snapshot.base_info().team_base().lev());
    // At level 10 each battle pays 100 + 20 * 10 = 300 gold.
    const int gold = 100 + 20 * level;
    // An energy cost of 6 gives 36 experience a battle; a stage that costs nothing is counted as
    // costing 1 and gives 6.
    const int teamExp = std::max(1, stage->physical_cost()) * 6;
    // Stays 0 when the reward list names nothing but gold and diamonds; the battles then drop no
    // item.
    std::int32_t drop = 0;
    for (const auto baseId : common::tables::idList(stage->reward_list(), ","))
        if (baseId != kGoldItem && baseId != kDiamondItem) {
            drop = static_cast<std::int32_t>(baseId);
            break;
        }
    for (int battle = 1; battle <= count; ++battle) {
        auto& reward = *response.add_number_reward();
        reward.set_sweep_number(static_cast<std::uint32_t>(battle));
        reward.set_mustcoin(static_cast<std::uint32_t>(gold));
        auto& exp = *reward.add_info();
        exp.set_base_id(kTeamExpItem);
        exp.set_num(static_cast<std::uint32_t>(teamExp));
        assets.set_coin(assets.coin() + static_cast<std::uint32_t>(gold));
        addTeamExp(request, role, teamExp);
        // Odd battles drop, so a sweep of 1 gives one item, a sweep of 3 gives two and a sweep of
        // 10 gives five.
        if (drop != 0 && battle % 2 == 1) {
            auto& item = *reward.add_info();
            item.set_base_id(static_cast<std::uint32_t>(drop));
            item.set_num(1);
            // The item is reported twice on purpose: above in this battle's own reward, and here
            // in the reply's list of gained items, while the bag receives it once.
            grant(role, drop, 1, *response.mutable_items());
        }
    }
    // Paid in one sum for the whole sweep: at level 10 and 3 battles, (30 + 50) * 3 = 240.
    const int heroExp = (30 + 5 * level) * count;
    addTeamHeroesExp(request, role, heroExp, *response.mutable_hero_upgrades());
    *response.mutable_team_base() = role.snapshot.base_info().team_base();
    progress->set_num(progress->num() + count);
    // Replaces the record of the sweep before, so a draw not yet taken for that one is lost.
    // payCard reads the count from here.
    role.state["sweep"] = {{"id", id}, {"diff", diff}, {"count", count}, {"drawn", false}};
    questActionDone(request, role, QuestAction::stageCleared, count);
    *response.mutable_assets() = role.fullAssets();
    // Must follow set_num above, since it copies the battle count into the reply.
    attachStage(request, role, id, diff);
    return response;
}

// The paid draw after a sweep: once, at the stage's price times the sweep's count, one item for each battle.
pb::dungeon_pay_card_rsp payCard(Request& request, Role& role, const pb::dungeon_pay_card_req& req) {
    // When no sweep was made this is null, which the object check refuses. A record without the
    // drawn flag counts as drawn.
    const auto& last = role.state["sweep"];
    if (!last.is_object() || last.value("id", 0) != req.id() || last.value("diff", 0) != req.difficulty() ||
        last.value("drawn", true))
        throw Refused(pb::msg_ret::failed);
    // Taken from the stored sweep, not from the request, so the client cannot choose how many
    // items it draws.
    const int count = last.value("count", 0);
    const tbl::ziv_drop_data::ziv_pay_card_unit* price = nullptr;
    for (const auto& row : request.core().tables.get<tbl::ziv_drop_data>().pay_card_rows())
        if (row.id() == req.id() && row.diff() == req.difficulty()) {
            price = &row;
            break;
        }
    if (!price) throw Refused(pb::msg_ret::err_cfg_illegal);
    // A price of 20 after a sweep of 3 costs 60.
    const std::int64_t cost = static_cast<std::int64_t>(price->price()) * count;
    if (price->currency() == kPayInGold)
        role.payCoin(cost);
    else
        role.payDiamonds(cost);
    pb::dungeon_pay_card_rsp response;
    const auto* stage = stageOf(request, req.id(), req.difficulty());
    // Here gold and diamonds stay in the list and can be drawn, unlike the sweep's own drop.
    // Without a stage row or a list, every draw falls back to gold.
    const auto rewards = stage ? common::tables::idList(stage->reward_list(), ",") : std::vector<std::int32_t>{};
    for (int i = 0; i < count; ++i) {
        // Each draw picks from the full list again, so the same item can come more than once.
        const std::int32_t baseId =
            rewards.empty() ? kGoldItem
                            : static_cast<std::int32_t>(rewards[request.random().between(0, rewards.size() - 1)]);
        // A draw is worth 300 gold, 5 diamonds, or a single piece of any other item.
        grant(role, baseId, baseId == kGoldItem ? 300 : baseId == kDiamondItem ? 5 : 1, *response.mutable_items());
    }
    // Closes the draw but keeps the record; a second request for the same sweep is refused until a
    // new sweep replaces it.
    role.state["sweep"]["drawn"] = true;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// A chapter chest: the clear chest once every ordinary stage of the chapter has stars at that difficulty, the
// perfect chest once each has three; each is claimed once.
pb::dungeon_chapter_clearance_reward_rsp chapterBox(Request& request, Role& role,
                                                    const pb::dungeon_chapter_clearance_reward_req& req) {
    const auto& box = req.chapter_info();
    if (box.type() != kPerfectBox && box.type() != kUnperfectBox) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& table = request.core().tables.get<tbl::ziv_dungeon_data>();
    const tbl::ziv_dungeon_data::ziv_chapter_clearance_reward_unit* reward = nullptr;
    for (const auto& row : table.chapter_clearance_reward_rows())
        if (row.chapter() == box.chapter() && row.difficulty() == box.difficulty() && row.reward_type() == box.type()) {
            reward = &row;
            break;
        }
    if (!reward) throw Refused(pb::msg_ret::err_cfg_illegal);
    // A claim is known by chapter, difficulty and type together, so the clear chest and the
    // perfect chest of one chapter are claimed apart.
    for (const auto& claimed : role.snapshot.dungeon_info().chapter_info())
        if (claimed.chapter() == box.chapter() && claimed.difficulty() == box.difficulty() &&
            claimed.type() == box.type())
            throw Refused(pb::msg_ret::err_not_enough_num);
    const int needed = box.type() == kPerfectBox ? kFullStars : 1;
    bool any = false;
    for (const auto& row : table.base_data_rows()) {
        if (row.chapter_id() != box.chapter() || row.diff() != box.difficulty() || row.dun_type() != kNormalStage)
            continue;
        any = true;
        // A stage with no progress entry blocks the chest just as one with too few stars does.
        const auto* progress = scheduleOf(role, row.id(), row.diff());
        if (!progress || progress->grade() < needed) throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    }
    // With no ordinary stage at that chapter and difficulty the loop above checks nothing, and the
    // chest would otherwise open without a battle.
    if (!any) throw Refused(pb::msg_ret::err_cfg_illegal);

    pb::dungeon_chapter_clearance_reward_rsp response;
    // The row's coin is paid as the gold item and its gold as the diamond item, the same pairing
    // as in grant.
    if (reward->coin() > 0) grant(role, kGoldItem, reward->coin(), *response.mutable_items());
    if (reward->gold() > 0) grant(role, kDiamondItem, reward->gold(), *response.mutable_items());
    // The cell is read as an item id followed by its count; a list of another length, or a count
    // of 0, gives no item.
    if (const auto goods = common::tables::idList(reward->base_id(), ","); goods.size() == 2 && goods[1] > 0)
        grant(role, static_cast<std::int32_t>(goods[0]), static_cast<int>(goods[1]), *response.mutable_items());
    *role.snapshot.mutable_dungeon_info()->add_chapter_info() = box;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// Buying a stage's attempts back: only when none is left, within the VIP level's purchases of the day, at the
// price of the purchase's number; the battles of today start again from none.
pb::dungeon_buy_num_rsp buyAttempts(Request& request, Role& role, const pb::dungeon_buy_num_rep& req) {
    const int id = req.id();
    const int diff = req.diff();
    const auto* stage = stageOf(request, id, diff);
    // A stage without a limit has no attempts to buy back.
    if (!stage || stage->remaining_number() <= 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto* progress = scheduleOf(role, id, diff);
    if (!progress || progress->num() < stage->remaining_number()) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& vip = vipPrivileges(request.core().tables, role);
    // Only difficulties 2 and 3 can be bought; for others the limit is 0, and the check below
    // refuses even the first purchase.
    const int limit = diff == 2 ? vip.buy_dungeon_diff2() : diff == 3 ? vip.buy_dungeon_diff3() : 0;
    const int made = todaysPurchases(role, id, diff);
    if (made >= limit) throw Refused(pb::msg_ret::err_not_enough_num);
    std::optional<int> price;
    // The rows count purchases already made, so the first of the day is priced by the row with
    // buy_num 0. The loop runs on to the end, so of several matching rows the last one sets the
    // price.
    for (const auto& row : request.core().tables.get<tbl::ziv_dungeon_data>().buy_dungeon_num_rows())
        if (row.diff() == diff && row.buy_num() == made) price = row.loss_gold();
    if (!price) throw Refused(pb::msg_ret::err_cfg_illegal);
    role.payDiamonds(*price);
    progress->set_num(0);
    auto& bought = *role.snapshot.mutable_dungeon_info()->mutable_buy_dungeon();
    pb::buy_dungeon_info* entry = nullptr;
    for (auto& one : bought)
        if (one.id() == id && one.diff() == diff) entry = &one;
    // The first purchase of a stage adds its entry; later ones raise the number in the same entry,
    // which todaysPurchases reads.
    if (!entry) {
        entry = bought.Add();
        entry->set_id(id);
        entry->set_diff(diff);
    }
    entry->set_num(made + 1);
    pb::dungeon_buy_num_rsp response;
    response.set_num(made + 1);
    *response.mutable_assets() = role.fullAssets();
    // Called after the count went back to 0, so the reply shows the stage with its attempts
    // restored.
    attachStage(request, role, id, diff);
    return response;
}

// The live state of every resource dungeon open to the role, with its holder as every player sees it.
pb::res_dungeon_all_info_rsp resourceDungeons(Request& request, const pb::res_dungeon_all_info_req&) {
    pb::res_dungeon_all_info_rsp response;
    // A role with no open resource dungeon gets an empty list, not a refusal.
    for (const int id : request.role().snapshot.dungeon_info().open_res_duns())
        *response.add_dun_infos() = resDungeonInfo(request, id);
    return response;
}

// The handlers above are local to this file, so a new one is reached only once it is registered
// here.
const Handlers dungeonHandlers([](Registry& r) {
    r.on(schedule);
    r.on(scheduleOne);
    r.on(sweep);
    r.on(payCard);
    r.on(chapterBox);
    r.on(buyAttempts);
    r.on(resourceDungeons);
});

}  // namespace
}  // namespace standin
