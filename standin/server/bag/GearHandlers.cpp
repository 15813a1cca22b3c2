// The forge: the nine operations on worn gear. Gear is worn per team position, outfits per hero; a request names
// the hero, the slot and the piece, and each must match what the role really wears there.

#include <algorithm>

#include "base/Random.h"
#include "protocol/common_com.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/bag/Catalogue.h"
#include "standin/server/festival/FestivalProgress.h"
#include "standin/server/quest/QuestProgress.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_gem_data.pb.h"
#include "tables/ziv_hero_data.pb.h"

namespace standin {

namespace {

constexpr int kPurple = 3;
// This is also the highest index into kIdentifyEnergyBonus, which needs one entry more than this
// number.
constexpr int kIdentifyTimes = 5;
// Slots from this number up belong to outfits, and lower ones to gear.
constexpr int kFashionPos = 100;
constexpr int kGemSlots = 3;
constexpr int kGearShard = 20;  // the item type of gear shards
// The team level at which each gem slot opens.
constexpr int kGemSlotOpens[kGemSlots] = {30, 35, 40};
// Energy that appraised gear adds when fed to an enchant, by the appraisals done.
constexpr int kIdentifyEnergyBonus[] = {0, 0, 25, 75, 150, 250};

int teamLevel(Role& role) {
    return role.snapshot.base_info().team_base().lev();
}

// The team position (1 to 6) of a hero on the normal team; 0 when it stands on none.
int positionOf(Role& role, std::int32_t heroId) {
    // The test for a positive id keeps a request for hero 0 from matching a position that holds no
    // hero.
    for (const auto& entry : role.snapshot.team_info().combat_info().heroes())
        if (entry.hero_id() == heroId && heroId > 0) return entry.pos();
    return 0;
}

// What the forge works on: a piece of gear worn by the hero's team position, or one of the hero's outfit slots
// while an outfit is worn there. The slot's item goes by the worn outfit's id; its forge state is the slot's own.
struct Forged {
    // Exactly one of the two pointers is set. Both point into the role's snapshot, so changes made
    // through them are changes to the role, and a Forged must not outlive it.
    pb::item_info* gear = nullptr;
    pb::hero_pos_model_info* outfit = nullptr;
    std::int32_t outfitBaseId = 0;

    // The forge state is created on first use when the piece has none yet.
    pb::item_eqm_info& eqm() { return gear ? *gear->mutable_eqm_info() : *outfit->mutable_eqm_info(); }
    [[nodiscard]] std::int32_t baseId() const { return gear ? gear->base_id() : outfitBaseId; }
    // The piece as the replies carry it.
    [[nodiscard]] pb::item_info record() const {
        if (gear) return *gear;
        // An outfit has no bag item behind it, so one is put together here. It is a copy, which is
        // why the handlers call record() only after their last change.
        pb::item_info item;
        item.set_id(outfit->sel_model_id());
        item.set_base_id(outfitBaseId);
        item.set_quantity(1);
        *item.mutable_eqm_info() = outfit->eqm_info();
        return item;
    }
};

Forged wornOutfit(Request& request, Role& role, std::int32_t heroId, std::int32_t slot, std::int32_t itemId) {
    for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros()) {
        if (hero.base_id() != heroId) continue;
        for (auto& entry : *hero.mutable_pos_models()) {
            // An outfit slot counts only while something is selected there, and the request must
            // name that same outfit.
            if (entry.pos() != slot || entry.sel_model_id() <= 0 || entry.sel_model_id() != itemId) continue;
            for (const auto& row : request.core().tables.get<tbl::ziv_hero_data>().fashion_base_rows())
                if (row.fashion_id() == itemId) return {.outfit = &entry, .outfitBaseId = row.item_base()};
        }
    }
    // This is reached for an unknown hero, for a slot that does not match, and for an outfit
    // without a row in the table.
    throw Refused(pb::msg_ret::err_eqm_not_found);
}

// The piece in the slot, checked against the id that the request names: gear of the hero's team position, or the
// hero's worn outfit (an outfit slot belongs to the hero, on the battle line or not).
Forged wornPiece(Request& request, std::int32_t heroId, std::int32_t slot, std::int32_t itemId) {
    Role& role = request.role();
    // Outfits branch off before the position is looked up, since a hero off the line has no
    // position but can still wear one.
    if (slot >= kFashionPos) return wornOutfit(request, role, heroId, slot, itemId);
    const int pos = positionOf(role, heroId);
    if (pos == 0) throw Refused(pb::msg_ret::err_hero_not_found);
    // Gear hangs on the team position and not on the hero, so the hero's id serves only to find
    // the position.
    for (auto& stand : *role.snapshot.mutable_eqm_info()->mutable_eqms()) {
        if (stand.pos() != pos) continue;
        for (auto& worn : *stand.mutable_eqms())
            if (worn.eqm_pos() == slot && worn.has_item() && worn.item().id() == itemId && itemId != 0)
                return {.gear = worn.mutable_item()};
    }
    throw Refused(pb::msg_ret::err_eqm_not_found);
}

// The result holds a row whenever this returns, so callers may read it without a check.
std::optional<ItemRow> rowOf(Request& request, std::int32_t baseId) {
    auto row = itemRow(request, baseId);
    if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
    return row;
}

int poweredCost(Request& request, int lev) {
    for (const auto& row : eqmTable(request).powered_cost_rows())
        if (row.lev() == lev) return row.cost_coin();
    return 0;
}

// --- enhance ----------------------------------------------------------------------------------------------------

pb::hero_eqm_powered_rsp powered(Request& request, Role& role, const pb::hero_eqm_powered_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    // The price is that of the level being reached: a piece at 11 pays the row of 12 and needs a
    // team level of at least 12.
    const int next = piece.eqm().powered_lev() + 1;
    if (next > teamLevel(role)) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    role.payCoin(poweredCost(request, next));
    // The level rises after the charge, and the reply's record is made after both, so it shows the
    // new state.
    piece.eqm().set_powered_lev(next);
    questActionDone(request, role, QuestAction::gearEnhanced);
    pb::hero_eqm_powered_rsp response;
    *response.mutable_item() = piece.record();
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::hero_all_eqm_powered_rsp allPowered(Request& request, Role& role, const pb::hero_all_eqm_powered_req& req) {
    const int dest = req.dest_lev();
    if (dest < 1 || dest > teamLevel(role)) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    pb::hero_all_eqm_powered_rsp response;
    std::int64_t cost = 0;
    for (auto& stand : *role.snapshot.mutable_eqm_info()->mutable_eqms()) {
        // Gear at a position where no hero stands is left out, both from the rise and from the
        // cost.
        bool manned = false;
        for (const auto& entry : role.snapshot.team_info().combat_info().heroes())
            manned = manned || (entry.pos() == stand.pos() && entry.hero_id() > 0);
        if (!manned) continue;
        // The reply's entry for a position is opened at its first raised piece, so positions
        // without a change do not appear.
        pb::stand_eqm* changed = nullptr;
        for (auto& worn : *stand.mutable_eqms()) {
            if (!worn.has_item()) continue;
            auto& eqm = *worn.mutable_item()->mutable_eqm_info();
            // A piece already at or above the target is left alone, so enhancing all of them never
            // lowers one.
            if (eqm.powered_lev() >= dest) continue;
            // Every level between is paid for: from 3 to 5 costs the rows of 4 and 5.
            for (int l = eqm.powered_lev() + 1; l <= dest; ++l)
                cost += poweredCost(request, l);
            eqm.set_powered_lev(dest);
            if (!changed) {
                changed = response.add_eqms();
                changed->set_pos(stand.pos());
            }
            *changed->add_eqms() = worn;
        }
    }
    // Every hero's outfit slots rise with the gear, worn or empty, on the battle line or not, as the client counts
    // them in the cost; the heroes' records carry them back.
    bool outfits = false;
    for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros()) {
        for (auto& slot : *hero.mutable_pos_models()) {
            // A slot without forge state gets one here and counts as level 0 before the rise.
            auto& eqm = *slot.mutable_eqm_info();
            if (eqm.powered_lev() >= dest) continue;
            for (int l = eqm.powered_lev() + 1; l <= dest; ++l)
                cost += poweredCost(request, l);
            eqm.set_powered_lev(dest);
            outfits = true;
        }
    }
    // With nothing to raise the request is refused, so a success means that at least one level
    // rose.
    if (response.eqms().empty() && !outfits) throw Refused(pb::msg_ret::err_lev_max);
    // The sum over all gear and outfits is charged once, after the loops have found it.
    role.payCoin(cost);
    // The outfits rise with the gear, but only worn pieces enhanced count as such.
    if (!response.eqms().empty()) questActionDone(request, role, QuestAction::gearEnhanced);
    // All heroes are sent back, because the raised outfit slots have no entry among the gear
    // above.
    response.mutable_heroes()->CopyFrom(role.snapshot.hero_info().heros());
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// --- enchant ----------------------------------------------------------------------------------------------------

pb::hero_eqm_enchant_rsp enchant(Request& request, Role& role, const pb::hero_eqm_enchant_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    if (req.items().empty()) throw Refused(pb::msg_ret::err_eqm_enchant_cost_item_illegal);
    pb::hero_eqm_enchant_rsp response;
    // The count starts from the energy left over by earlier feeding, so small amounts add up over
    // several requests.
    std::int64_t energy = piece.eqm().enchant_energy();
    for (const auto& fed : req.items()) {
        pb::item_info* item = role.findItem(fed.id());
        if (!item || fed.quantity() <= 0 || fed.quantity() > item->quantity())
            throw Refused(pb::msg_ret::err_eqm_enchant_cost_item_illegal);
        const auto row = rowOf(request, item->base_id());
        int each = row->enchant_energy;
        // Only gear of purple quality or better earns the appraisal bonus: with 2 appraisals left,
        // 3 are done, which adds 75 to the row's own energy.
        if (isGear(item->base_id()) && row->quality >= kPurple) {
            // The clamp keeps the index inside the bonus table whatever number the piece carries.
            const int done = std::clamp(kIdentifyTimes - item->eqm_info().identify_left_num(), 0, kIdentifyTimes);
            each += kIdentifyEnergyBonus[done];
        }
        // One item worth no energy refuses the whole feed, not just that item.
        if (each <= 0) throw Refused(pb::msg_ret::err_eqm_enchant_cost_item_illegal);
        energy += static_cast<std::int64_t>(each) * fed.quantity();
        *response.add_items() = takeItem(role, fed.id(), fed.quantity());
    }
    int lev = piece.eqm().enchant_lev();
    // The old level is kept because the festival count below needs both ends of the rise.
    const int fromLev = lev;
    const auto& costs = eqmTable(request).enchant_cost_rows();
    auto nextRow = [&](int l) -> const tbl::ziv_eqm_data::ziv_enchant_cost_unit* {
        for (const auto& row : costs)
            if (row.lev() == l) return &row;
        return nullptr;
    };
    // A piece at the last level of the table is refused; without this check its food would be
    // spent on nothing.
    if (!nextRow(lev + 1)) throw Refused(pb::msg_ret::err_lev_max);
    // One feed can climb several levels: 250 energy against costs of 100 and 120 rises twice and
    // leaves 30. The climb also stops at a row whose team level is not reached yet, and the energy
    // then waits on the piece.
    for (auto* row = nextRow(lev + 1); row && row->team_lev() <= teamLevel(role) && energy >= row->cost_energy();
         row = nextRow(lev + 1)) {
        energy -= row->cost_energy();
        ++lev;
    }
    piece.eqm().set_enchant_lev(lev);
    piece.eqm().set_enchant_energy(static_cast<std::int32_t>(energy));
    // Both levels are equal when the food only added energy.
    festivalEnchanted(request, role, fromLev, lev);
    *response.mutable_item() = piece.record();
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// --- appraisal --------------------------------------------------------------------------------------------------

pb::hero_eqm_identify_rsp identify(Request& request, Role& role, const pb::hero_eqm_identify_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    if (rowOf(request, piece.baseId())->quality < kPurple) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& eqm = piece.eqm();
    // A piece that has never stored the number counts as having all its appraisals left.
    const int left = eqm.has_identify_left_num() ? eqm.identify_left_num() : kIdentifyTimes;
    if (left <= 0) throw Refused(pb::msg_ret::err_not_enough_num);
    // This is the number of the appraisal being made: 5 left makes it the first, 1 left the fifth.
    // It picks the price row and also sets how many lines are drawn.
    const int time = kIdentifyTimes + 1 - left;
    for (const auto& row : eqmTable(request).identify_cost_rows())
        if (row.time() == time) {
            role.payDiamonds(row.cost_diamond());
            role.payCoin(row.cost_coin());
        }
    // Each appraisal draws the piece's lines anew, one more line for each appraisal done (five at most); luck grows
    // with every draw as far as the luck table reaches, and no line has fewer stars than the luck grants.
    static constexpr pb::attr_name kNames[] = {pb::attr_name::hp_max, pb::attr_name::atk, pb::attr_name::def,
                                               pb::attr_name::crit};
    // The top of the luck table is found first, so that the luck stored on the piece never climbs
    // beyond a value the table knows.
    int highestLuck = 0;
    for (const auto& row : eqmTable(request).identify_lucky_rows())
        highestLuck = std::max(highestLuck, row.lucky());
    // At luck 4 in a table that ends at 10 this draw uses 5; at 10 it stays at 10.
    const int luck = std::min(eqm.identify_lucky() + 1, highestLuck);
    const int gearLev = rowOf(request, piece.baseId())->limit_lev;
    // Without a row for this luck and gear level one star is the least. The clamp to 5 keeps the
    // range of the draw below from turning upside down.
    int leastStars = 1;
    for (const auto& row : eqmTable(request).identify_lucky_rows())
        if (row.lucky() == luck && row.item_lev() == gearLev) leastStars = std::clamp(row.min_stars(), 1, 5);
    // The old lines go before the new ones are drawn, so the count is the appraisal's number and
    // not a sum.
    eqm.clear_identify_attrs();
    for (int i = 0; i < time; ++i) {
        auto& line = *eqm.add_identify_attrs();
        const int stars = static_cast<int>(request.random().between(leastStars, 5));
        // The upper bound is the last index of kNames and must follow it when names are added.
        // Lines are drawn independently, so one attribute can come up twice.
        line.set_name(kNames[request.random().between(0, 3)]);
        line.set_stars(stars);
        // The value grows with the stars: 3 stars and a draw of 6 give 18.
        line.set_val(stars * static_cast<int>(request.random().between(4, 8)));
        line.set_attr_id(i + 1);
    }
    // Storing the number also marks the piece as begun, since an unset number is read as
    // untouched.
    eqm.set_identify_left_num(left - 1);
    eqm.set_identify_lucky(luck);
    pb::hero_eqm_identify_rsp response;
    response.set_item_id(req.item_id());
    *response.mutable_item() = piece.record();
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::hero_reset_eqm_identify_rsp resetIdentify(Request& request, Role& role,
                                              const pb::hero_reset_eqm_identify_req& req) {
    pb::item_eqm_info* eqm = nullptr;
    int need = 0;
    if (req.eqm_pos() >= kFashionPos) {
        // An outfit slot is found by hero and slot alone, without the check of wornPiece that the
        // named outfit is worn. Its price is likewise listed by hero and slot.
        for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros())
            if (hero.base_id() == req.hero_id())
                for (auto& slot : *hero.mutable_pos_models())
                    if (slot.pos() == req.eqm_pos()) eqm = slot.mutable_eqm_info();
        for (const auto& row : eqmTable(request).f_identify_reset_cost_rows())
            if (row.hero_id() == req.hero_id() && row.pos() == req.eqm_pos()) need = row.piece_num();
    } else {
        // The Forged ends with this block, but the pointer taken from it refers to the role's own
        // record and stays good.
        Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
        eqm = &piece.eqm();
        for (const auto& row : eqmTable(request).identify_reset_cost_rows())
            if (row.base_id() == piece.baseId()) need = row.piece_num();
    }
    // A piece without a price row cannot be reset and gets the same refusal as a piece that is not
    // there.
    if (!eqm || need <= 0) throw Refused(pb::msg_ret::err_eqm_not_found);
    // With all appraisals still left there is nothing to give back, so no shards are taken.
    if (eqm->has_identify_left_num() && eqm->identify_left_num() >= kIdentifyTimes) throw Refused(pb::msg_ret::failed);
    pb::hero_reset_eqm_identify_rsp response;
    int given = 0;
    for (const auto& cost : req.items()) {
        pb::item_info* item = role.findItem(cost.id());
        if (!item || cost.quantity() <= 0 || cost.quantity() > item->quantity())
            throw Refused(pb::msg_ret::err_not_enough_item);
        // Only gear shards pay for a reset.
        if (rowOf(request, item->base_id())->item_type != kGearShard) throw Refused(pb::msg_ret::err_not_enough_item);
        // Shards of different stacks and base ids add up towards the one price.
        given += cost.quantity();
        *response.add_cost_items() = takeItem(role, cost.id(), cost.quantity());
    }
    if (given < need) throw Refused(pb::msg_ret::err_not_enough_item);
    // Only the number of appraisals is restored. The drawn lines stay until the next appraisal
    // replaces them, and the luck goes on from where it was.
    eqm->set_identify_left_num(kIdentifyTimes);
    response.set_hero_id(req.hero_id());
    response.set_eqm_pos(req.eqm_pos());
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// --- gems -------------------------------------------------------------------------------------------------------

const tbl::ziv_gem_data::ziv_gem_info_unit* gemRow(Request& request, std::int32_t baseId) {
    // The pointer leads into the loaded table, and null means that the base id is no gem.
    for (const auto& row : request.core().tables.get<tbl::ziv_gem_data>().gem_info_rows())
        if (row.base_id() == baseId) return &row;
    return nullptr;
}

pb::item_info* stackOf(Role& role, std::int32_t baseId) {
    for (auto& item : *role.snapshot.mutable_bag_info()->mutable_items())
        if (item.base_id() == baseId && item.quantity() > 0) return &item;
    return nullptr;
}

// The pointer leads into the piece's own list, so it must not be used once that gem has been
// removed.
pb::embed_gem_info* gemIn(pb::item_eqm_info& eqm, int slot) {
    for (auto& gem : *eqm.mutable_gems())
        if (gem.pos() == slot) return &gem;
    return nullptr;
}

// Removing from an empty slot does nothing.
void removeGem(pb::item_eqm_info& eqm, int slot) {
    auto& gems = *eqm.mutable_gems();
    for (int i = 0; i < gems.size(); ++i)
        if (gems.Get(i).pos() == slot) {
            gems.DeleteSubrange(i, 1);
            return;
        }
}

pb::hero_eqm_embed_on_rsp embedOn(Request& request, Role& role, const pb::hero_eqm_embed_on_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    if (req.gems_size() != 1) throw Refused(pb::msg_ret::failed);
    const auto& chosen = req.gems(0);
    const auto* gem = gemRow(request, chosen.item_base_id());
    if (chosen.pos() < 1 || chosen.pos() > kGemSlots || !gem) throw Refused(pb::msg_ret::failed);
    // The slot was checked to lie from 1 to 3 just before, which keeps this index in range: slot 2
    // reads entry 1 and needs level 35.
    if (teamLevel(role) < kGemSlotOpens[chosen.pos() - 1]) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    // One gem of each type in a piece: another slot may not hold one of the chosen gem's type.
    for (const auto& held : piece.eqm().gems())
        if (const auto* other = gemRow(request, held.item_base_id());
            held.pos() != chosen.pos() && other && other->gem_type() == gem->gem_type())
            throw Refused(pb::msg_ret::failed);
    // The stack is looked up only after every check on the slot and the type, so the take below
    // comes last.
    pb::item_info* stack = stackOf(role, chosen.item_base_id());
    if (!stack) throw Refused(pb::msg_ret::err_not_enough_item);
    pb::hero_eqm_embed_on_rsp response;
    *response.add_cost_items() = takeItem(role, stack->id(), 1);
    auto& eqm = piece.eqm();
    // A filled slot is a swap. The old gem goes back to the bag before its id is overwritten,
    // since the id is read from this same entry. The type check leaves the chosen slot out, so a
    // gem may be swapped for another of its own type.
    if (pb::embed_gem_info* held = gemIn(eqm, chosen.pos())) {
        for (auto& back : giveItems(request, role, held->item_base_id(), 1))
            *response.add_add_items() = std::move(back);
        held->set_item_base_id(chosen.item_base_id());
    } else {
        *eqm.add_gems() = chosen;
    }
    questActionDone(request, role, QuestAction::gemSet);
    *response.mutable_item() = piece.record();
    return response;
}

pb::hero_eqm_embed_off_rsp embedOff(Request& request, Role& role, const pb::hero_eqm_embed_off_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    auto& eqm = piece.eqm();
    pb::embed_gem_info* held = gemIn(eqm, req.pos());
    if (!held) throw Refused(pb::msg_ret::failed);
    pb::hero_eqm_embed_off_rsp response;
    // The gem returns to the bag before removeGem runs, because the held pointer is dead after
    // that.
    for (auto& back : giveItems(request, role, held->item_base_id(), 1))
        *response.add_add_items() = std::move(back);
    removeGem(eqm, req.pos());
    *response.mutable_item() = piece.record();
    return response;
}

pb::hero_eqm_embed_upgrade_rsp embedUpgrade(Request& request, Role& role, const pb::hero_eqm_embed_upgrade_req& req) {
    Forged piece = wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id());
    auto& eqm = piece.eqm();
    pb::embed_gem_info* held = gemIn(eqm, req.pos());
    if (!held) throw Refused(pb::msg_ret::failed);
    const auto* gem = gemRow(request, held->item_base_id());
    if (!gem) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto& table = request.core().tables.get<tbl::ziv_gem_data>();
    // The next form is the gem of the same type one level up, and the energy row is looked up by
    // that higher level.
    const tbl::ziv_gem_data::ziv_gem_info_unit* next = nullptr;
    for (const auto& row : table.gem_info_rows())
        if (row.gem_type() == gem->gem_type() && row.gem_lev() == gem->gem_lev() + 1) next = &row;
    int need = 0;
    for (const auto& row : table.gem_upgrade_rows())
        if (row.gem_lev() == gem->gem_lev() + 1) need = row.energy();
    // This must come before the gem's own energy is subtracted, so that a need of 0 still means
    // that there is no row.
    if (!next || need <= 0) throw Refused(pb::msg_ret::err_lev_max);
    // The gem in the slot pays with its own energy first: a row of 90 and a gem worth 30 leave 60
    // to be found in the bag.
    need -= gem->enegry();
    // Spends the bag's gems of the family, lowest level first, no higher than the gem itself.
    std::vector<std::pair<int, std::int32_t>> supply;  // (level, bag id)
    // Bag ids are collected and not pointers, since the takes below can delete stacks from this
    // very list.
    for (const auto& item : role.snapshot.bag_info().items())
        if (const auto* row = gemRow(request, item.base_id());
            row && row->gem_type() == gem->gem_type() && row->gem_lev() <= gem->gem_lev())
            supply.emplace_back(row->gem_lev(), item.id());
    // Pairs sort by level and then by bag id, so the order of spending is the same for equal bags.
    std::sort(supply.begin(), supply.end());
    pb::hero_eqm_embed_upgrade_rsp response;
    for (const auto& [lev, id] : supply) {
        if (need <= 0) break;
        pb::item_info* item = role.findItem(id);
        const int each = gemRow(request, item->base_id())->enegry();
        // A gem without energy could not help, and it would divide by zero in the next step.
        if (each <= 0) continue;
        // The division rounds up: 50 still needed from gems worth 20 takes 3 of them if the stack
        // has as many. The 10 left over are not kept.
        const int take = std::min(item->quantity(), (need + each - 1) / each);
        need -= take * each;
        *response.add_cost_items() = takeItem(role, id, take);
    }
    if (need > 0) throw Refused(pb::msg_ret::err_not_enough_item);
    // The gem changes in place, so it stays in its slot and its new form does not pass through the
    // bag.
    held->set_item_base_id(next->base_id());
    *response.mutable_item() = piece.record();
    return response;
}

// --- advance ----------------------------------------------------------------------------------------------------

pb::hero_eqm_upgrade_rsp upgrade(Request& request, Role& role, const pb::hero_eqm_upgrade_req& req) {
    // Only gear advances: outfits have no next form.
    if (req.eqm_pos() >= kFashionPos) throw Refused(pb::msg_ret::err_cfg_illegal);
    // Outfit slots were refused above, so the gear pointer is set. It leads to the worn gear and
    // not to the bag, so it stays good while stacks are taken below.
    pb::item_info& piece = *wornPiece(request, req.hero_id(), req.eqm_pos(), req.item_id()).gear;
    const tbl::ziv_eqm_data::ziv_upgrade_cost_unit* row = nullptr;
    for (const auto& candidate : eqmTable(request).upgrade_cost_rows())
        if (candidate.base_id() == piece.base_id()) row = &candidate;
    // A piece without a row has no next form.
    if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (row->team_lev() > teamLevel(role)) throw Refused(pb::msg_ret::err_not_enough_team_lev);
    pb::hero_eqm_upgrade_rsp response;
    int need = row->cost_num();
    // The ids are copied out first, because takeItem may delete entries from the list that this
    // loop walks.
    std::vector<std::int32_t> stacks;
    for (const auto& item : role.snapshot.bag_info().items())
        if (item.base_id() == row->cost_base_id()) stacks.push_back(item.id());
    for (std::int32_t id : stacks) {
        if (need <= 0) break;
        // Stacks are used up in bag order: a need of 30 with stacks of 20 and 25 takes 20 and then
        // 10.
        const int take = std::min(need, role.findItem(id)->quantity());
        need -= take;
        *response.add_cost_items() = takeItem(role, id, take);
    }
    // The takes come before this check, so it looks at what remained uncovered after all the
    // stacks.
    if (need > 0) throw Refused(pb::msg_ret::err_not_enough_item);
    role.payCoin(row->coin());
    // The piece becomes the advanced gear under a new id and keeps its forge state.
    piece.set_base_id(row->target_base_id());
    // Later requests must name the new id, which the reply carries, since wornPiece compares it
    // with the worn piece.
    piece.set_id(role.allotId());
    response.set_hero_id(req.hero_id());
    response.set_eqm_pos(req.eqm_pos());
    *response.mutable_item() = piece;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

}  // namespace

// A new forge operation must be added here as well, since the handlers above are local to this
// file.
const Handlers gearHandlers([](Registry& r) {
    r.on(powered);
    r.on(allPowered);
    r.on(enchant);
    r.on(identify);
    r.on(resetIdentify);
    r.on(embedOn);
    r.on(embedOff);
    r.on(embedUpgrade);
    r.on(upgrade);
});

}  // namespace standin
