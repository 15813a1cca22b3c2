// Heroes: the star-up (also the unlock, paid in the hero's soul stones and gold), skill upgrades (a skill point
// and the level's gold, within the hero's level), and wearing gear and outfits. Gear is worn per team position:
// the slot keeps its forge progress (enhance, enchant and gems) and the piece keeps its appraisal.

#include <algorithm>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "common/hero/HeroAttrRules.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/hero/Roster.h"
#include "standin/server/quest/QuestProgress.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_item_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace standin {

namespace {

// A hero at this many stars is refused a further star-up, before any cost is looked up.
constexpr int kMaxStars = 5;
// Slot numbers from here on are outfits, kept on the hero itself; lower ones are gear, kept on the
// team position. eqmOn chooses its path by this limit.
constexpr int kFirstOutfitSlot = 100;
constexpr std::int32_t kLeadingHero = 10000;  // the captain, whose skills a quest asks to raise

const tbl::ziv_hero_data& heroTable(Request& request) {
    return request.core().tables.get<tbl::ziv_hero_data>();
}

// The hero is returned for changing in place, so what a caller sets on it goes straight into the
// role. The match is on id, and null means that the role does not have the hero.
pb::hero_info* findHero(Role& role, std::int32_t id) {
    for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros())
        if (hero.id() == id) return &hero;
    return nullptr;
}

int teamLevel(Role& role) {
    return role.snapshot.base_info().team_base().lev();
}

// The team slot that a hero holds in the normal formation, 0 off the battle line.
int battleSlot(Role& role, std::int32_t heroId) {
    // Since 0 stands for a hero off the line, callers have to refuse it before they pass the
    // result to standOf, which would otherwise create a stand for position 0.
    for (const auto& entry : role.snapshot.team_info().combat_info().heroes())
        if (entry.hero_id() == heroId) return entry.pos();
    return 0;
}

// A position without a stand gets an empty one, so a call can change the role even when the caller
// only wants to look.
pb::stand_eqm& standOf(Role& role, int pos) {
    for (auto& stand : *role.snapshot.mutable_eqm_info()->mutable_eqms())
        if (stand.pos() == pos) return stand;
    auto& stand = *role.snapshot.mutable_eqm_info()->add_eqms();
    stand.set_pos(pos);
    return stand;
}

// Null means that the slot has had no entry yet. eqmOn then adds one, while eqmSwitch refuses.
pb::eqm_info* slotOf(pb::stand_eqm& stand, int slot) {
    for (auto& eqm : *stand.mutable_eqms())
        if (eqm.eqm_pos() == slot) return &eqm;
    return nullptr;
}

// Only the equipment rows are searched, so null also means that the item is not gear.
const tbl::ziv_item_data::ziv_equip_item_unit* gearRow(Request& request, std::int32_t baseId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_item_data>().equip_item_rows())
        if (row.base_id() == baseId) return &row;
    return nullptr;
}

// One level of a skill: the hero level it needs and its gold.
struct SkillLevel {
    int heroLev = 0;
    int gold = 0;
};

// The levels of a skill, from 1: an active skill's three-stone text lists {level, hero level, gold, ...} for each
// level; a passive skill has a row per level.
std::vector<SkillLevel> skillLevels(Request& request, std::int32_t skillId) {
    // The position in the list stands for the level: index 0 holds level 1, index 4 holds level 5.
    // skillUpgrade relies on this, and an unknown skill gives an empty list.
    std::vector<SkillLevel> levels;
    const auto& table = request.core().tables.get<tbl::ziv_skill_data_convert_2>();
    // Rows are taken in table order, so the rows of one passive skill must stand there by rising
    // level.
    for (const auto& row : table.pas_skill_rows())
        if (row.id() == skillId) levels.push_back({row.hero_lev(), row.cost_gold()});
    // An id found among the passive rows is settled here; the active skills' texts are searched
    // only when there are none.
    if (!levels.empty()) return levels;
    for (const auto& row : table.itt_skill_rows()) {
        if (row.skill_id() != skillId || row.num_clear() != 3) continue;
        const auto values = base::literal::stringToValues(row.skill_info());
        // The list of levels is the second value of the parsed text. A text with fewer values, or
        // with something other than a table there, is passed over.
        if (values.size() < 2 || !values[1].table()) continue;
        for (const auto& entry : values[1].table()->sequence()) {
            const auto* level = entry.table();
            if (!level) continue;
            const auto parts = level->sequence();
            if (parts.size() < 3) continue;
            // An entry {3, 20, 500} gives hero level 20 and 500 gold. The first number is not
            // read, as the order of the entries gives the level. A part that is not a whole number
            // becomes 0.
            levels.push_back(
                {static_cast<int>(parts[1].integer().value_or(0)), static_cast<int>(parts[2].integer().value_or(0))});
        }
    }
    return levels;
}

// Every refusal comes before the first change, so a refused star-up takes no stones or gold and
// enlists nobody. Once stones are being removed, nothing below refuses.
pb::hero_stars_upgrade_rsp starsUpgrade(Request& request, Role& role, const pb::hero_stars_upgrade_req& message) {
    const auto* row = heroRow(request, message.hero_id());
    if (!row) throw Refused(pb::msg_ret::err_hero_not_found);
    pb::hero_info* hero = findHero(role, message.hero_id());
    // A hero that the role does not have counts as having 0 stars, which makes the unlock an
    // ordinary star-up to 1, paid by the row for star 1.
    const int stars = hero ? hero->stars() : 0;
    if (stars >= kMaxStars) throw Refused(pb::msg_ret::err_lev_max);
    const tbl::ziv_hero_data::ziv_upgrade_cost_unit* cost = nullptr;
    for (const auto& candidate : heroTable(request).upgrade_cost_rows())
        if (candidate.star() == stars + 1) cost = &candidate;
    if (!cost) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& assets = role.assets();
    // This check also guards the subtraction below: the gold is unsigned and would wrap round to a
    // huge number if the cost were higher.
    if (assets.coin() < static_cast<std::uint32_t>(cost->cost_coin())) throw Refused(pb::msg_ret::err_not_enough_coin);
    // The soul stones, from the bag's stacks in order.
    int need = cost->soul_gem();
    // The stones may lie in several stacks, so the total is what must cover the need. The check
    // has to pass first, because the loop below takes whatever it finds and does not notice a
    // shortfall.
    int held = 0;
    for (const auto& item : role.snapshot.bag_info().items())
        if (item.base_id() == row->soul_gem_id()) held += item.quantity();
    if (need > 0 && held < need) throw Refused(pb::msg_ret::err_not_enough_item);

    pb::hero_stars_upgrade_rsp response;
    auto* items = role.snapshot.mutable_bag_info()->mutable_items();
    // The index moves on only when the stack stays, since a deletion brings the next stack to the
    // same place. With 30 needed and stacks of 20 and 25, the first is spent and removed, and then
    // 10 come from the second, leaving 15.
    for (int i = 0; i < items->size() && need > 0;) {
        auto& item = *items->Mutable(i);
        if (item.base_id() != row->soul_gem_id()) {
            ++i;
            continue;
        }
        const int spent = std::min(need, item.quantity());
        auto& entry = *response.add_cost_items();
        // The entry names the stack's own id, not the kind of stone, and is filled before the
        // stack can be deleted, after which item must not be read.
        entry.set_id(item.id());
        entry.set_quantity(spent);
        need -= spent;
        if (spent == item.quantity()) {
            items->DeleteSubrange(i, 1);
        } else {
            item.set_quantity(item.quantity() - spent);
            ++i;
        }
    }
    assets.set_coin(assets.coin() - static_cast<std::uint32_t>(cost->cost_coin()));
    // A new hero is enlisted with 0 stars, so the next line raises new and old heroes alike by
    // one.
    if (!hero) hero = &enlistHero(role, *row, 0);
    hero->set_stars(stars + 1);
    *response.mutable_hero() = *hero;
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::hero_skill_upgrade_rsp skillUpgrade(Request& request, Role& role, const pb::hero_skill_upgrade_req& message) {
    pb::hero_info* hero = findHero(role, message.hero_id());
    if (!hero) throw Refused(pb::msg_ret::err_hero_not_found);
    pb::hero_skill_info* skill = nullptr;
    for (auto& entry : *hero->mutable_skills())
        if (entry.id() == message.skill_id()) skill = &entry;
    if (!skill) {
        // A skill of the hero's six not listed yet is at level 1, as every hero's skills start (the client shows
        // it so, and a hero enlisted here lists all six at 1): the upgrade takes it to level 2.
        const auto* row = heroRow(request, hero->base_id());
        if (!row) throw Refused(pb::msg_ret::err_hero_not_found);
        const int six[] = {row->act_skill1(), row->act_skill2(), row->act_skill3(),
                           row->pas_skill1(), row->pas_skill2(), row->pas_skill3()};
        if (std::find(std::begin(six), std::end(six), message.skill_id()) == std::end(six))
            throw Refused(pb::msg_ret::err_illegal_target);
        // The entry is added before the checks on points, gold and hero level. It records the
        // level that an unlisted skill has anyway.
        skill = hero->add_skills();
        skill->set_id(message.skill_id());
        skill->set_lev(common::hero::kSkillStartLevel);
    }
    const auto levels = skillLevels(request, message.skill_id());
    // An unknown skill has no levels and is refused here too. The check also keeps the index on
    // the next line inside the list.
    if (skill->lev() >= static_cast<int>(levels.size())) throw Refused(pb::msg_ret::err_lev_max);
    // Since index 0 is level 1, the current level is the index of the next one: a skill at 3 reads
    // index 3, which holds the needs of level 4.
    const SkillLevel& next = levels[static_cast<std::size_t>(skill->lev())];
    auto& assets = role.assets();
    // The order of the three checks decides which error is reported when several things are
    // lacking: the skill point first, then the gold, then the hero's level.
    if (assets.skill_point() < 1) throw Refused(pb::msg_ret::err_not_enough_skill_point);
    if (assets.coin() < static_cast<std::uint32_t>(next.gold)) throw Refused(pb::msg_ret::err_not_enough_coin);
    if (hero->lev() < next.heroLev) throw Refused(pb::msg_ret::err_not_enough_hero_lev);
    // An upgrade costs one point whatever the level; only the gold and the needed hero level vary.
    assets.set_skill_point(assets.skill_point() - 1);
    assets.set_coin(assets.coin() - static_cast<std::uint32_t>(next.gold));
    skill->set_lev(skill->lev() + 1);
    // The quest step is reported once the level has been raised, so a refused upgrade does not
    // count towards it.
    if (hero->base_id() == kLeadingHero) questActionDone(request, role, QuestAction::leaderSkillRaised);
    pb::hero_skill_upgrade_rsp response;
    response.set_hero_id(hero->id());
    response.set_skill_id(skill->id());
    response.set_skill_lev(skill->lev());
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// An outfit: the owned ones of the slot; 0 takes the worn one off.
pb::hero_eqm_on_rsp wearOutfit(Role& role, pb::hero_info& hero, const pb::hero_eqm_on_req& message) {
    pb::hero_pos_model_info* slot = nullptr;
    for (auto& entry : *hero.mutable_pos_models())
        if (entry.pos() == message.eqm_pos()) slot = &entry;
    // A slot that the hero does not list holds no owned outfits, so wearing one there is refused.
    // Taking off is accepted and leaves an empty slot entry behind.
    if (!slot) {
        if (message.item_id() != 0) throw Refused(pb::msg_ret::err_illegal_target);
        slot = hero.add_pos_models();
        slot->set_pos(message.eqm_pos());
    }
    if (message.item_id() != 0) {
        // Ownership is looked up in this slot's own list, so an outfit listed under another slot
        // is refused.
        const bool owned = std::any_of(slot->models().begin(), slot->models().end(),
                                       [&](const pb::hero_model_info& m) { return m.id() == message.item_id(); });
        if (!owned) throw Refused(pb::msg_ret::err_illegal_target);
    }
    pb::hero_eqm_on_rsp response;
    response.set_ret(pb::msg_ret::success);
    response.set_hero_id(hero.id());
    response.set_eqm_pos(message.eqm_pos());
    // The outfit taken off has to be read before the selection is overwritten below. It is 0 when
    // none was worn.
    response.set_off_item_id(slot->sel_model_id());
    response.set_on_item_id(message.item_id());
    slot->set_sel_model_id(message.item_id());
    (void)role;
    return response;
}

pb::hero_eqm_on_rsp eqmOn(Request& request, Role& role, const pb::hero_eqm_on_req& message) {
    pb::hero_info* hero = findHero(role, message.hero_id());
    if (!hero) throw Refused(pb::msg_ret::err_hero_not_found);
    // Outfits leave here, before the battle line is looked at, so a hero off the line can change
    // outfit but not gear.
    if (message.eqm_pos() >= kFirstOutfitSlot) return wearOutfit(role, *hero, message);

    const int pos = battleSlot(role, hero->id());
    if (pos == 0) throw Refused(pb::msg_ret::err_illegal_target);
    pb::item_info* piece = role.findItem(message.item_id());
    if (!piece) throw Refused(pb::msg_ret::err_not_enough_item);
    const auto* gear = gearRow(request, piece->base_id());
    // The item type of a piece is the number of the slot it fits, so a piece sent for another slot
    // is refused.
    if (!gear || gear->item_type() != message.eqm_pos()) throw Refused(pb::msg_ret::err_illegal_target);
    const auto* row = heroRow(request, hero->id());
    // A limit_stand of 0 fits every hero. Any other value is compared with the pos of the hero's
    // table row, not with the team position found above.
    if (!row || (gear->limit_stand() != 0 && gear->limit_stand() != row->pos()))
        throw Refused(pb::msg_ret::err_illegal_target);
    // The level limit is held against the team's level, not the hero's.
    if (gear->limit_lev() > teamLevel(role)) throw Refused(pb::msg_ret::err_not_enough_team_lev);

    // The piece is copied before the bag entry is deleted, as the pointer is not to be used after
    // that.
    pb::item_info worn = *piece;
    auto* bag = role.snapshot.mutable_bag_info()->mutable_items();
    for (int i = 0; i < bag->size(); ++i)
        if (bag->Get(i).id() == piece->id()) {
            bag->DeleteSubrange(i, 1);
            // The loop must end here: its condition reads the id through piece, which may point at
            // the entry just deleted.
            break;
        }
    pb::hero_eqm_on_rsp response;
    response.set_hero_id(hero->id());
    response.set_eqm_pos(message.eqm_pos());
    response.set_on_item_id(worn.id());
    auto& stand = standOf(role, pos);
    pb::eqm_info* slot = slotOf(stand, message.eqm_pos());
    if (slot) {
        // The slot's forge progress moves to the new piece; the old one goes back with its appraisal only.
        pb::item_info old = slot->item();
        // The new piece's own forge values are overwritten, not added to. If the slot's piece is
        // at powered level 12 and the new one at 3, the new one is worn at 12 and the old one
        // returns to the bag at 0. The appraisal lines of both are left alone.
        auto& newForge = *worn.mutable_eqm_info();
        const auto& oldForge = old.eqm_info();
        newForge.set_powered_lev(oldForge.powered_lev());
        newForge.set_enchant_lev(oldForge.enchant_lev());
        newForge.set_enchant_energy(oldForge.enchant_energy());
        *newForge.mutable_gems() = oldForge.gems();
        // This changes the same message that oldForge refers to, so the values must have been
        // copied to the new piece before they are cleared.
        auto& back = *old.mutable_eqm_info();
        back.set_powered_lev(0);
        back.set_enchant_lev(0);
        back.set_enchant_energy(0);
        back.clear_gems();
        response.set_off_item_id(old.id());
        *role.snapshot.mutable_bag_info()->add_items() = old;
    } else {
        // The first piece in a slot has no progress to take over and is worn with the forge values
        // it brought along.
        slot = stand.add_eqms();
        slot->set_eqm_pos(message.eqm_pos());
        response.set_off_item_id(0);
    }
    *slot->mutable_item() = worn;
    return response;
}

// Both heroes must be on the battle line, and the slot must be the same for both, so a piece
// cannot land in a slot of another kind. The bag plays no part.
pb::hero_eqm_switch_rsp eqmSwitch(Request&, Role& role, const pb::hero_eqm_switch_req& message) {
    const int pos1 = battleSlot(role, message.hero_id_1());
    const int pos2 = battleSlot(role, message.hero_id_2());
    if (pos1 == 0 || pos2 == 0 || message.eqm_pos_1() != message.eqm_pos_2())
        throw Refused(pb::msg_ret::err_illegal_target);
    pb::eqm_info* a = slotOf(standOf(role, pos1), message.eqm_pos_1());
    // This call may add a stand to the list while the first slot is already held. That pointer
    // stays good because protobuf keeps each message of a repeated field in its own storage.
    pb::eqm_info* b = slotOf(standOf(role, pos2), message.eqm_pos_2());
    // The request has to name the pieces that are worn right now, so one sent from an outdated
    // view is refused instead of exchanging other pieces.
    if (!a || !b || a->item().id() != message.item_id_1() || b->item().id() != message.item_id_2())
        throw Refused(pb::msg_ret::err_illegal_target);
    // The pieces change places; each slot keeps its forge progress.
    pb::item_info first = a->item();
    pb::item_info second = b->item();
    // Both forge states are copied before either piece changes. Otherwise the first keepForge
    // would overwrite the values that the second still needs.
    const pb::item_eqm_info forgeA = first.eqm_info();
    const pb::item_eqm_info forgeB = second.eqm_info();
    const auto keepForge = [](pb::item_info& piece, const pb::item_eqm_info& forge) {
        auto& eqm = *piece.mutable_eqm_info();
        eqm.set_powered_lev(forge.powered_lev());
        eqm.set_enchant_lev(forge.enchant_lev());
        eqm.set_enchant_energy(forge.enchant_energy());
        *eqm.mutable_gems() = forge.gems();
    };
    // The second piece goes to the first slot and so takes that slot's progress. With slot one at
    // powered level 10 and slot two at 3, the piece from slot two ends up in slot one at 10, and
    // the other goes to slot two at 3.
    keepForge(second, forgeA);
    keepForge(first, forgeB);
    *a->mutable_item() = second;
    *b->mutable_item() = first;
    pb::hero_eqm_switch_rsp response;
    // What each hero wears afterwards: hero 1 the chosen piece, hero 2 the other.
    response.set_hero_id_1(message.hero_id_1());
    response.set_eqm_pos_1(message.eqm_pos_1());
    response.set_item_id_1(second.id());
    response.set_hero_id_2(message.hero_id_2());
    response.set_eqm_pos_2(message.eqm_pos_2());
    response.set_item_id_2(first.id());
    return response;
}

// The whole roster; type 2 leaves the skill levels out.
pb::hero_all_info_rsp allInfo(Request& request, const pb::hero_all_info_req& message) {
    constexpr std::uint32_t kBaseOnly = 2;
    pb::hero_all_info_rsp response;
    response.set_type(message.type());
    for (const auto& hero : request.role().snapshot.hero_info().heros()) {
        auto& entry = *response.add_heros();
        entry = hero;
        // The entry is a copy, so clearing its skills leaves the role's own hero as it was.
        if (message.type() == kBaseOnly) entry.clear_skills();
    }
    return response;
}

// Heroes are granted by the server's own rules (star-up, rewards, draws) and pushed as they come; an ask for
// heroes grants nothing, so the answer names none.
pb::hero_add_rsp addHeroes(Request&, const pb::hero_add_req&) {
    pb::hero_add_rsp response;
    return response;
}

// The gear of the six team positions, every position named.
pb::hero_all_eqm_rsp allEqm(Request& request, const pb::hero_all_eqm_req&) {
    constexpr int kPositions = 6;
    const auto& kept = request.role().snapshot.eqm_info().eqms();
    pb::hero_all_eqm_rsp response;
    for (int pos = 1; pos <= kPositions; ++pos) {
        // A position with nothing kept is still sent, with its number and no gear, so the answer
        // has six entries in order from 1. A kept stand replaces the empty one whole.
        auto& stand = *response.add_eqms();
        stand.set_pos(pos);
        for (const auto& held : kept)
            if (held.pos() == pos) stand = held;
    }
    return response;
}

// The handlers come in two shapes: those that change a hero or its gear take the role as a
// parameter, while the others take the request alone and reach the role through it if they need
// it.
const Handlers heroHandlers([](Registry& r) {
    r.on(allInfo);
    r.on(addHeroes);
    r.on(allEqm);
    r.on(starsUpgrade);
    r.on(skillUpgrade);
    r.on(eqmOn);
    r.on(eqmSwitch);
});

}  // namespace

}  // namespace standin
