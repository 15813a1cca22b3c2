/*
 * Keeps the invariants of a role's snapshot and state while handlers change it. Payments check the
 * balance before they touch it, and a refusal leaves by throwing Refused. Items enter the bag
 * through one path that takes each new id from a counter in the state. The remaining functions
 * fill in records that the client must see even when they are zero or empty.
 */
#include "standin/server/role/Role.h"

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "standin/server/Registry.h"

namespace standin {

// Both ends belong to the range: 10000 and 39999 are gear, 40000 is not.
bool isGear(std::int32_t baseId) {
    return baseId >= kFirstGearId && baseId <= kLastGearId;
}

// The account is narrowed to 32 bits here, just as the snapshot request narrows it when it
// compares a caller's uin.
pb::role_id Role::id() const {
    pb::role_id id;
    id.set_uin(static_cast<std::int32_t>(key.account));
    id.set_channel_id(kChannel);
    id.set_zone_id(key.zone);
    return id;
}

// The check comes before the subtraction, so the unsigned balance cannot wrap: with 500 held,
// paying 500 leaves 0, and paying 501 throws with the balance untouched.
void Role::payCoin(std::int64_t amount) {
    auto& held = assets();
    if (amount < 0 || held.coin() < amount) throw Refused(pb::msg_ret::err_not_enough_coin);
    held.set_coin(static_cast<std::uint32_t>(held.coin() - amount));
}

void Role::payDiamonds(std::int64_t amount) {
    auto& held = assets();
    // A refused payment throws here, before the balance and the running total change, so the total
    // counts only diamonds really paid.
    if (amount < 0 || held.gold() < amount) throw Refused(pb::msg_ret::err_not_enough_gold);
    held.set_gold(static_cast<std::uint32_t>(held.gold() - amount));
    // The holiday spending events count from this running total.
    state["diamonds_spent"] = state.value("diamonds_spent", std::int64_t{0}) + amount;
}

// Works on a copy, so the role's own record keeps its unset fields unset. Setting a field to 0
// explicitly marks it as present, which puts it on the wire.
pb::role_assets Role::fullAssets() const {
    pb::role_assets assets = snapshot.base_info().assets();
    const auto* descriptor = assets.GetDescriptor();
    const auto* reflection = assets.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (reflection->HasField(assets, field)) continue;
        // Reflection demands the setter of the field's exact type. The two branches cover uint32
        // and int32, so a balance of another type needs a branch of its own.
        if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_UINT32)
            reflection->SetUInt32(&assets, field, 0);
        else
            reflection->SetInt32(&assets, field, 0);
    }
    return assets;
}

void nameOutfitSlots(pb::hero_info& hero) {
    constexpr std::int32_t kOutfitSlots[] = {100, 101};
    for (std::int32_t slot : kOutfitSlots) {
        const bool named = std::any_of(hero.pos_models().begin(), hero.pos_models().end(),
                                       [&](const pb::hero_pos_model_info& entry) { return entry.pos() == slot; });
        // A slot that already has a record keeps its model and forge state.
        if (named) continue;
        auto& entry = *hero.add_pos_models();
        entry.set_pos(slot);
        entry.set_sel_model_id(0);
    }
}

void nameTeamPositions(pb::role_info_rsp& snapshot) {
    constexpr std::int32_t kPositions = 6;
    auto& stands = *snapshot.mutable_eqm_info()->mutable_eqms();
    for (std::int32_t pos = 1; pos <= kPositions; ++pos) {
        const bool named =
            std::any_of(stands.begin(), stands.end(), [&](const pb::stand_eqm& stand) { return stand.pos() == pos; });
        if (!named) stands.Add()->set_pos(pos);
    }
    // Missing positions were appended at the end: 1, 3 became 1, 3, 2, 4, 5, 6, so the order has
    // to be restored.
    std::sort(stands.begin(), stands.end(),
              [](const pb::stand_eqm& a, const pb::stand_eqm& b) { return a.pos() < b.pos(); });
}

// The counter starts at the first call and is stored afterwards. If the highest id in bag and worn
// gear is 99, next becomes 100, skips to 102, and 103 is stored for the following call.
std::int32_t Role::allotId() {
    std::int32_t next = state.value("next_id", 0);
    if (next <= 0) {
        // Start above every id that the template gave.
        next = 1;
        for (const auto& item : snapshot.bag_info().items())
            next = std::max(next, item.id() + 1);
        // Worn pieces are recorded apart from the bag, so their ids must be counted too.
        for (const auto& stand : snapshot.eqm_info().eqms())
            for (const auto& worn : stand.eqms())
                next = std::max(next, worn.item().id() + 1);
    }
    // 100 and 101 name the outfit slots in the worn store that gear shares with them.
    while (next == 100 || next == 101)
        ++next;
    state["next_id"] = next + 1;
    return next;
}

// Searches the bag only, not worn gear. The pointer leads into the snapshot, so writing through it
// changes the role.
pb::item_info* Role::findItem(std::int32_t id) {
    for (auto& item : *snapshot.mutable_bag_info()->mutable_items())
        if (item.id() == id) return &item;
    return nullptr;
}

pb::item_info& Role::addItem(std::int32_t baseId, std::int32_t count) {
    if (isGear(baseId)) {
        // Every gear piece is a thing of its own, forged and worn apart from the others.
        pb::item_info* last = nullptr;
        // At least one piece is made, even for a count of 0, so last is never null at the return.
        for (std::int32_t i = 0; i < std::max(count, 1); ++i) {
            last = snapshot.mutable_bag_info()->add_items();
            last->set_id(allotId());
            last->set_base_id(baseId);
            last->set_quantity(1);
        }
        return *last;
    }
    for (auto& item : *snapshot.mutable_bag_info()->mutable_items()) {
        // An entry that carries gear data is never stacked on, even if its base id matches.
        if (item.base_id() == baseId && !item.has_eqm_info()) {
            item.set_quantity(item.quantity() + count);
            return item;
        }
    }
    pb::item_info& item = *snapshot.mutable_bag_info()->add_items();
    item.set_id(allotId());
    item.set_base_id(baseId);
    item.set_quantity(count);
    return item;
}

}  // namespace standin
