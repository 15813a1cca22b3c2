/*
 * Puts items into a role's bag and takes them out, and returns records of the change for the
 * reply. giveItems first pays out or merely names the reward-only kinds, then makes single pieces
 * of gear, and last adds to a stack or opens one. takeItem lowers a stack or deletes it. Both
 * change the role's snapshot directly, so a caller must not hold on to a stack pointer across a
 * take.
 */
#include "standin/server/bag/Bag.h"

#include "protocol/bag.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Catalogue.h"

namespace standin {

namespace {
constexpr int kGiftPack = 11;
constexpr int kFirstRewardOnly = 12;
constexpr int kLastRewardOnly = 19;
constexpr int kGuardCard = 22;
constexpr int kGoldType = 14;
constexpr int kDiamondType = 15;
}  // namespace

std::vector<pb::item_info> giveItems(Request& request, Role& role, std::int32_t baseId, std::int32_t count) {
    std::vector<pb::item_info> given;
    const auto row = itemRow(request, baseId);
    if (row &&
        ((row->item_type >= kFirstRewardOnly && row->item_type <= kLastRewardOnly) || row->item_type == kGuardCard)) {
        // Gold and diamonds are paid out; the other reward-only kinds belong to features of their own.
        auto& assets = role.assets();
        // The names cross here: the item kind called gold raises the coin field, and the kind
        // called diamonds raises the gold field.
        if (row->item_type == kGoldType) assets.set_coin(assets.coin() + static_cast<std::uint32_t>(count));
        if (row->item_type == kDiamondType) assets.set_gold(assets.gold() + static_cast<std::uint32_t>(count));
        // No bag id is set, because nothing is stored in the bag.
        pb::item_info named;
        named.set_base_id(baseId);
        named.set_quantity(count);
        given.push_back(named);
        return given;
    }
    if (isGear(baseId)) {
        for (std::int32_t i = 0; i < count; ++i) {
            pb::item_info& piece = *role.snapshot.mutable_bag_info()->add_items();
            piece.set_id(role.allotId());
            piece.set_base_id(baseId);
            piece.set_quantity(1);
            piece.mutable_eqm_info()->set_identify_left_num(5);
            given.push_back(piece);
        }
        return given;
    }
    // This record carries only the amount given, while the stack holds the total: 5 more on a
    // stack of 20 reports 5.
    pb::item_info added;
    added.set_base_id(baseId);
    added.set_quantity(count);
    for (auto& item : *role.snapshot.mutable_bag_info()->mutable_items()) {
        if (item.base_id() != baseId) continue;
        item.set_quantity(item.quantity() + count);
        added.set_id(item.id());
        if (item.has_create_time()) added.set_create_time(item.create_time());
        given.push_back(added);
        return given;
    }
    pb::item_info& item = *role.snapshot.mutable_bag_info()->add_items();
    item.set_id(role.allotId());
    item.set_base_id(baseId);
    item.set_quantity(count);
    // Only a newly opened stack gets a time; packs joining a stack keep the time it already has.
    if (row && row->func_type == kGiftPack) item.set_create_time(static_cast<std::int32_t>(request.now()));
    given.push_back(item);
    return given;
}

pb::item_del takeItem(Role& role, std::int32_t id, std::int32_t count) {
    auto& items = *role.snapshot.mutable_bag_info()->mutable_items();
    for (int i = 0; i < items.size(); ++i) {
        if (items.Get(i).id() != id) continue;
        const std::int32_t left = items.Get(i).quantity() - count;
        if (left <= 0)
            items.DeleteSubrange(i, 1);
        else
            items.Mutable(i)->set_quantity(left);
        // Leaving at once matters, since the deletion shifts the later stacks down.
        break;
    }
    // The record is built from the arguments alone, so it says the same whether or not a stack was
    // found.
    pb::item_del taken;
    taken.set_id(id);
    taken.set_quantity(count);
    return taken;
}

void pushAdded(Request& request, const std::vector<pb::item_info>& items) {
    pb::bag_add_rsp push;
    push.set_ret(pb::msg_ret::success);
    for (const auto& item : items)
        *push.add_items() = item;
    request.push(push);
}

}  // namespace standin
