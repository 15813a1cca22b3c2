// The bag: selling stacks, using items (potions on heroes, Skill Stones, gift packs with their validity and
// price), and what every grant of items sends: the amount added to a stack, never its new total.

#include <algorithm>

#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/bag/Catalogue.h"
#include "tables/ziv_hero_data.pb.h"

namespace standin {

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kExpPotion = 1;
constexpr int kSkillStone = 2;
constexpr int kBagHandlersGiftPack = 11;
constexpr int kCountTime = 1;
constexpr int kInterval = 2;
constexpr int kByBagId = 1;
constexpr int kByBaseId = 2;
constexpr std::int32_t kMostAtOnce = 999;

// Every currency other than diamonds is charged as coin.
void pay(Role& role, int currency, std::int64_t amount) {
    if (currency == kDiamonds)
        role.payDiamonds(amount);
    else
        role.payCoin(amount);
}

pb::bag_sell_rsp sell(Request& request, Role& role, const pb::bag_sell_req& req) {
    if (req.items().empty()) throw Refused(pb::msg_ret::failed);
    pb::bag_sell_rsp response;
    std::int64_t gold = 0;
    std::int64_t diamonds = 0;
    // Entries are taken one after another, so a second entry for the same stack is checked against
    // what the first one left.
    for (const auto& entry : req.items()) {
        pb::item_info* item = role.findItem(entry.id());
        if (!item || entry.quantity() <= 0 || entry.quantity() > item->quantity())
            throw Refused(pb::msg_ret::err_not_enough_item);
        // The row must be read before takeItem, which deletes the stack when all of it is sold,
        // and the pointer with it.
        const auto row = itemRow(request, item->base_id());
        if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
        // The price is widened to 64 bits before multiplying. A money type other than gold is
        // added to the diamonds.
        const std::int64_t price = static_cast<std::int64_t>(row->sell_price) * entry.quantity();
        (row->money_type == kGold ? gold : diamonds) += price;
        *response.add_items() = takeItem(role, entry.id(), entry.quantity());
    }
    auto& assets = role.assets();
    // Gold is kept in the coin field and diamonds in the gold field, as in giveItems.
    assets.set_coin(static_cast<std::uint32_t>(assets.coin() + gold));
    assets.set_gold(static_cast<std::uint32_t>(assets.gold() + diamonds));
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// A gift pack's validity now: refused before its start and after its end.
void checkValidity(Request& request, const ItemRow& row, const pb::item_info& pack) {
    const std::int64_t now = request.now();
    // The duration is in hours and may be a fraction: 1.5 hours is 5400 seconds, so a pack made at
    // time 1000 is refused from 6400 on.
    if (row.expire_type == kCountTime) {
        if (now >= pack.create_time() + static_cast<std::int64_t>(row.expire_time * 3600))
            throw Refused(pb::msg_ret::failed);
    } else if (row.expire_type == kInterval) {
        // The start belongs to the interval and the end does not. A date that cannot be read
        // refuses the pack. A row with neither of the two types has no time limit.
        const auto begin = localTimeOf(row.expire_beg);
        const auto end = localTimeOf(row.expire_end);
        if (!begin || !end || now < *begin || now >= *end) throw Refused(pb::msg_ret::failed);
    }
}

// Experience onto a hero, level by level, never past the team level.
void feedHero(Request& request, Role& role, std::int32_t heroId, std::int64_t exp, pb::bag_use_item_rsp& response) {
    pb::hero_info* hero = nullptr;
    for (auto& entry : *role.snapshot.mutable_hero_info()->mutable_heros())
        if (entry.base_id() == heroId) hero = &entry;
    if (!hero) throw Refused(pb::msg_ret::err_hero_not_found);
    const int cap = role.snapshot.base_info().team_base().lev();
    // A hero already at the team level is refused before anything changes, so the potion is not
    // spent.
    if (hero->lev() >= cap) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    const auto& rows = request.core().tables.get<tbl::ziv_hero_data>().lev_up_rows();
    // The cost of reaching a level is at least 1, also when the table has no row for it, so each
    // pass of the loop below uses up experience.
    auto need = [&](int lev) {
        for (const auto& row : rows)
            if (row.lev() == lev) return std::max(1, row.exp());
        return 1;
    };
    int lev = hero->lev();
    std::int64_t total = hero->exp() + exp;
    // At level 3 with 20 experience, a gain of 200 makes 220. If level 4 costs 100 and level 5
    // costs 150, the hero ends at level 4 with 120.
    while (lev < cap && total >= need(lev + 1)) {
        total -= need(lev + 1);
        ++lev;
    }
    // At the cap the surplus is cut to one point short of the next level: if that level costs 150,
    // at most 149 is kept.
    if (lev >= cap) total = std::min<std::int64_t>(total, need(cap + 1) - 1);
    hero->set_lev(lev);
    hero->set_exp(static_cast<std::int32_t>(total));
    *response.mutable_hero() = *hero;
}

pb::bag_use_item_rsp use(Request& request, Role& role, const pb::bag_use_item_req& req) {
    const auto count = static_cast<std::int32_t>(req.quantity());
    // The limit also bounds the products of count further down.
    if (count <= 0 || count > kMostAtOnce) throw Refused(pb::msg_ret::failed);
    pb::item_info* stack = nullptr;
    if (req.use_type() == kByBagId) {
        stack = role.findItem(static_cast<std::int32_t>(req.item_id()));
    } else if (req.use_type() == kByBaseId) {
        // When several stacks share the base id, the last one is used, and it alone must hold the
        // whole count.
        for (auto& item : *role.snapshot.mutable_bag_info()->mutable_items())
            if (item.base_id() == static_cast<std::int32_t>(req.item_id())) stack = &item;
    } else {
        throw Refused(pb::msg_ret::failed);
    }
    if (!stack || stack->quantity() < count) throw Refused(pb::msg_ret::err_not_enough_item);
    const auto row = itemRow(request, stack->base_id());
    if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
    const int teamLev = role.snapshot.base_info().team_base().lev();
    pb::bag_use_item_rsp response;
    switch (row->func_type) {
        case kExpPotion:
            // Potions and gift packs must be named by bag id; a Skill Stone may be named either
            // way.
            if (req.use_type() != kByBagId) throw Refused(pb::msg_ret::failed);
            feedHero(request, role, static_cast<std::int32_t>(req.target_id()),
                     static_cast<std::int64_t>(row->script_args * count), response);
            break;
        case kSkillStone: {
            auto& assets = role.assets();
            // Points are added for the whole count at once: 3 stones worth 10 each add 30.
            assets.set_skill_point(assets.skill_point() + static_cast<std::uint32_t>(row->script_args * count));
            break;
        }
        case kBagHandlersGiftPack: {
            if (req.use_type() != kByBagId) throw Refused(pb::msg_ret::failed);
            if (row->limit_vip > static_cast<int>(role.snapshot.base_info().vip().lev()))
                throw Refused(pb::msg_ret::err_illegal_target);
            if (row->limit_lev > teamLev) throw Refused(pb::msg_ret::err_not_enough_team_lev);
            // Validity belongs to the one stack, whose creation time is needed, and is checked
            // before any price is charged.
            checkValidity(request, *row, *stack);
            // The price is per pack, so opening 3 packs at 20 costs 60.
            if (row->gain_cost > 0) pay(role, row->gain_currency, static_cast<std::int64_t>(row->gain_cost) * count);
            const auto contents = giftContents(request, row->base_id);
            if (contents.empty()) throw Refused(pb::msg_ret::err_cfg_illegal);
            // The id is copied first because taking the last pack deletes the stack that the
            // pointer refers to.
            const std::int32_t packId = stack->id();
            *response.add_items() = takeItem(role, packId, count);
            // Each row is given once with its quantity multiplied: 4 of an item in each of 3 packs
            // is one grant of 12.
            for (const auto& [baseId, quantity] : contents)
                for (auto& gained : giveItems(request, role, baseId, quantity * count))
                    *response.add_gain_items() = std::move(gained);
            *response.mutable_assets() = role.fullAssets();
            // The packs have already been taken, so this case must return here; falling to the
            // common end would take them twice.
            return response;
        }
        default:
            throw Refused(pb::msg_ret::failed);
    }
    *response.add_items() = takeItem(role, stack->id(), count);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

}  // namespace

// Both handlers are local to the file, so they can be reached only through this registration.
const Handlers bagHandlers([](Registry& r) {
    r.on(sell);
    r.on(use);
});

}  // namespace standin
