/*
 * Gathers what a hero's attributes and combat power depend on from the role's snapshot and the
 * tables, and leaves the arithmetic to the rules functions. heroOwnAttrs combines base, growth,
 * stars and passive skills; heroFinalAttrs adds outfits and, for a hero on the battle line, the
 * gear of its position and the team-wide bonuses. heroPower turns that result and the skill levels
 * into one number, and teamPower sums it over the battle line and adds the team skills. The role
 * is only read. A table row that is not found usually drops its own part of the sum and does not
 * fail the whole.
 */
#include "standin/server/hero/HeroAttrs.h"

#include <array>
#include <vector>

#include "protocol/common.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Catalogue.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_gem_data.pb.h"
#include "tables/ziv_guild_data.pb.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_pet_data.pb.h"
#include "tables/ziv_res_contend_data.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace standin {
namespace {

namespace rules = common::hero;

constexpr double kRatioScale = 10000;  // ratios that tables write in ten-thousandths
constexpr int kAssistSkill = 11000;    // the team skill that shares the standby heroes' attributes
constexpr int kEitherSex = 2;          // an outfit row that both genders wear

// The first matching row wins, so table order decides between duplicates, and null means no match.
// The result points into the container, so the rows passed in must outlive it; a temporary list
// would leave it dangling.
template <class Rows, class Match>
auto rowOf(const Rows& rows, Match match) -> decltype(&*rows.begin()) {
    for (const auto& row : rows)
        if (match(row)) return &row;
    return nullptr;
}

// Level `level` of a passive skill: the level-th of the rows of its id, in file order.
const tbl::ziv_skill_data_convert_2::ziv_pas_skill_unit* passiveRow(Request& request, int id, int level) {
    // The count rises only on rows of the wanted id, as the id test comes first. With rows of ids
    // 7, 9, 7, 7, level 2 of id 7 is the third row. A level of 0 or one past the last row gives
    // null.
    int seen = 0;
    for (const auto& row : request.core().tables.get<tbl::ziv_skill_data_convert_2>().pas_skill_rows())
        if (row.id() == id && ++seen == level) return &row;
    return nullptr;
}

// The result is a list and not a map, so two lines with the same attribute both stay.
std::vector<rules::AttrLine> identifyLines(const pb::item_eqm_info& eqm) {
    std::vector<rules::AttrLine> lines;
    for (const auto& line : eqm.identify_attrs())
        lines.emplace_back(static_cast<int>(line.name()), line.val());
    return lines;
}

// A socket whose item id has no gem row adds no line. The same gem in two sockets gives two lines.
std::vector<rules::AttrLine> gemLines(Request& request, const pb::item_eqm_info& eqm) {
    std::vector<rules::AttrLine> lines;
    const auto& gems = request.core().tables.get<tbl::ziv_gem_data>().gem_info_rows();
    for (const auto& socket : eqm.gems())
        if (const auto* gem = rowOf(gems, [&](const auto& row) { return row.base_id() == socket.item_base_id(); }))
            lines.emplace_back(gem->attr_type(), gem->val());
    return lines;
}

// The level must match a row exactly; any other level gives 0. A table value of 2500 comes out as
// 0.25.
double enchantRatio(Request& request, int level) {
    const auto* row = rowOf(eqmTable(request).enchant_attr_rows(), [&](const auto& r) { return r.lev() == level; });
    return row ? row->ratio() / kRatioScale : 0;
}

// The stats of one worn gear piece, as the gear table and its forge state give them.
rules::Attrs gearStats(Request& request, const pb::item_info& item) {
    const auto& table = eqmTable(request);
    const auto gear = itemRow(request, item.base_id());
    // An id without an item row gives empty attributes, so such a piece adds nothing to the hero.
    if (!gear) return {};
    rules::GearPiece piece;
    // All four fields must match for a base row to count. If none does, piece.base keeps its
    // default and the rest of the piece is still gathered.
    if (const auto* base = rowOf(table.base_attr_rows(), [&](const auto& row) {
            return row.stand() == gear->limit_stand && row.pos() == gear->item_type && row.lev() == gear->limit_lev &&
                   row.eqm_quality() == gear->eqm_quality;
        }))
        piece.base = rules::gearColumnAttrs(*base);
    // This ratio goes in as the table writes it. It is not divided by kRatioScale here, unlike the
    // enchant and star ratios.
    if (const auto* ratio =
            rowOf(table.quality_ratio_rows(), [&](const auto& row) { return row.quality() == gear->quality; }))
        piece.qualityRatio = ratio->ratio();
    // The row depends on stand and position alone, so gear of different level or quality shares
    // it. The piece's own powered level is passed separately below.
    if (const auto* powered = rowOf(table.powered_attr_rows(), [&](const auto& row) {
            return row.stand() == gear->limit_stand && row.pos() == gear->item_type;
        }))
        piece.poweredRatio = rules::gearTextAttrs(*powered);
    const auto& eqm = item.eqm_info();
    piece.poweredLev = eqm.powered_lev();
    piece.enchantRatio = enchantRatio(request, eqm.enchant_lev());
    piece.identify = identifyLines(eqm);
    piece.gems = gemLines(request, eqm);
    return rules::gearStats(piece);
}

// The outfit row of a fashion id for the player's gender, or one that both wear.
const tbl::ziv_hero_data::ziv_fashion_base_unit* outfitRow(Request& request, int fashionId, int sex) {
    const auto& rows = request.core().tables.get<tbl::ziv_hero_data>().fashion_base_rows();
    // The rows are searched twice so that a row for the player's own gender wins even when a row
    // for both stands earlier in the table.
    if (const auto* row = rowOf(rows, [&](const auto& r) { return r.fashion_id() == fashionId && r.sex() == sex; }))
        return row;
    return rowOf(rows, [&](const auto& r) { return r.fashion_id() == fashionId && r.sex() == kEitherSex; });
}

// The bonus of every outfit that the hero owns, worn or not, each with its slot's forge state.
std::vector<rules::Attrs> outfitBonuses(Request& request, const Role& role, const pb::hero_info& hero) {
    std::vector<rules::Attrs> bonuses;
    const int sex = role.snapshot.base_info().base().sex();
    const auto& table = request.core().tables.get<tbl::ziv_hero_data>();
    const auto& eqm = eqmTable(request);
    // Every model listed under every slot is visited and the slot's selected model is not looked
    // at, which is why outfits that are not worn count too.
    for (const auto& slot : hero.pos_models())
        for (const auto& model : slot.models()) {
            const auto* row = outfitRow(request, model.id(), sex);
            // An outfit without a row for this gender or for both is left out.
            if (!row) continue;
            // The forge state is that of the slot that the outfit's row names.
            const auto* forged = rowOf(hero.pos_models(), [&](const auto& other) { return other.pos() == row->pos(); });
            // The slot that the row names can differ from the one that lists the model, so the
            // hero may not have it. The outfit then gives no bonus at all, not even its own
            // attributes.
            if (!forged) continue;
            const auto& forge = forged->eqm_info();
            rules::OutfitPiece piece{.own = rules::columnAttrs(*row, 1)};
            // The grade row is found by outfit and star together. Without one, graded and both
            // ratios keep their defaults.
            if (const auto* grade = rowOf(table.fashion_grow_rows(), [&](const auto& r) {
                    return r.fashion_id() == row->fashion_id() && r.star() == model.stars();
                })) {
                piece.graded = true;
                piece.r1 = grade->grow_ration_one() / kRatioScale;
                piece.r2 = grade->grow_ration_two() / kRatioScale;
            }
            // The row is chosen by hero and slot, not by outfit. Each value is multiplied by the
            // slot's powered level: 12 at level 5 gives 60, and at level 0 it gives 0.
            if (const auto* powered = rowOf(eqm.f_powered_attr_rows(), [&](const auto& r) {
                    return r.pos() == row->pos() && r.hero_id() == hero.base_id();
                }))
                for (const auto& [flag, value] : rules::gearTextAttrs(*powered))
                    piece.powered[flag] = value * forge.powered_lev();
            // This too is chosen by hero and slot. Only values above zero are taken over, so the
            // other attributes are absent from enchantBase instead of being present as 0.
            if (const auto* enchant = rowOf(eqm.f_enchant_base_attr_rows(), [&](const auto& r) {
                    return r.base_id() == hero.base_id() && r.pos() == row->pos();
                }))
                for (const auto& [flag, value] : rules::gearTextAttrs(*enchant))
                    if (value > 0) piece.enchantBase[flag] = value;
            piece.enchantRatio = enchantRatio(request, forge.enchant_lev());
            piece.identify = identifyLines(forge);
            piece.gems = gemLines(request, forge);
            bonuses.push_back(rules::outfitBonus(piece));
        }
    return bonuses;
}

// The match is on base_id, since callers pass the hero_id of a formation entry. Null means that
// the role does not own the hero, and callers then skip the entry.
const pb::hero_info* ownedHero(const Role& role, std::int32_t baseId) {
    for (const auto& hero : role.snapshot.hero_info().heros())
        if (hero.base_id() == baseId) return &hero;
    return nullptr;
}

// An inactive sprite gives an empty bonus. An active one needs both its level row and its star
// row; if either is missing, the bonus is empty as well instead of half filled.
rules::SpriteBonus spriteBonus(Request& request, const Role& role) {
    const auto& sprite = role.snapshot.team_info().sprite();
    if (sprite.is_active() == 0) return rules::SpriteBonus{};
    const auto& table = request.core().tables.get<tbl::ziv_pet_data>();
    const auto* level = rowOf(table.levup_cost_rows(), [&](const auto& r) { return r.lev() == sprite.lev(); });
    const auto* grade = rowOf(table.upgrade_cost_rows(), [&](const auto& r) { return r.star() == sprite.star(); });
    if (!level || !grade) return rules::SpriteBonus{};
    return rules::spriteBonus({level->hp(), level->atk(), level->defense()},
                              {grade->hp(), grade->act(), grade->defense()}, grade->growup());
}

// Returning {} from here means three zeros, which is the result when the team skill is not
// learned, is at level 0 or has no row for its level.
std::array<double, 3> standbyShare(Request& request, const Role& role, const LineUp& lineUp) {
    const auto& skills = role.snapshot.team_info().skills();
    const auto* assist = rowOf(skills, [](const auto& skill) { return skill.id() == kAssistSkill; });
    if (!assist || assist->lev() <= 0) return {};
    const auto* row = rowOf(request.core().tables.get<tbl::ziv_pet_data>().assist_rows(),
                            [&](const auto& r) { return r.id() == kAssistSkill && r.level() == assist->lev(); });
    if (!row) return {};
    std::vector<rules::Attrs> standby;
    // Standby heroes count with their own attributes only; their outfits do not enter the share.
    // An entry that the role does not own is passed over.
    for (const auto& placed : lineUp.standby.heroes())
        if (const auto* hero = ownedHero(role, placed.hero_id())) standby.push_back(heroOwnAttrs(request, *hero));
    return rules::standbyShare(standby, row->attr_percent());
}

// The bonus of each guild skill that the role has learned, at its level.
std::vector<rules::NamedAttrs> guildSkillBonuses(Request& request, const Role& role) {
    std::vector<rules::NamedAttrs> bonuses;
    const auto& rows = request.core().tables.get<tbl::ziv_guild_data>().guild_pas_skill_rows();
    for (const auto& learned : role.snapshot.base_info().guild().skills()) {
        if (learned.lev() <= 0) continue;
        // The id and level cells are turned into numbers and cut to whole ones before they are
        // compared with the learned skill. A skill without a row for exactly its level adds
        // nothing.
        if (const auto* row = rowOf(rows, [&](const auto& r) {
                return static_cast<int>(rules::cellNumber(r.id())) == learned.skill_id() &&
                       static_cast<int>(rules::cellNumber(r.lev())) == learned.lev();
            }))
            bonuses.push_back(rules::guildSkillBonus(*row));
    }
    return bonuses;
}

// The album's bonus of each guard that the role has won.
std::vector<rules::Attrs> albumBonuses(Request& request, const Role& role) {
    std::vector<rules::Attrs> bonuses;
    const auto& rows = request.core().tables.get<tbl::ziv_res_contend_data>().gallery_attr_rows();
    // A guard without an album row is skipped. The list is taken as it stands, so an id that
    // appeared twice would count twice.
    for (const int guard : role.snapshot.dungeon_info().res_dun_guard_base_ids())
        if (const auto* row = rowOf(rows, [&](const auto& r) { return r.base_id() == guard; }))
            bonuses.push_back(rules::albumColumnAttrs(*row));
    return bonuses;
}

const tbl::ziv_hero_data::ziv_hero_base_unit* catalogueRow(Request& request, std::int32_t baseId) {
    return rowOf(request.core().tables.get<tbl::ziv_hero_data>().hero_base_rows(),
                 [&](const auto& r) { return r.base_id() == baseId; });
}

// The levels of the six skills of the hero's catalogue row, as its client holds them: each from level 1 unless the
// record names it.
rules::SkillLevels skillLevels(const tbl::ziv_hero_data::ziv_hero_base_unit& catalogue, const pb::hero_info& hero) {
    // The order of the passive skills must stay the same as in the passives array of heroOwnAttrs,
    // which reads levels.passive by the same index. Changing one alone would give a skill another
    // skill's level.
    const rules::SkillSlots slots{
        .active = {catalogue.act_skill1(), catalogue.act_skill2(), catalogue.act_skill3()},
        .passive = {catalogue.pas_skill1(), catalogue.pas_skill2(), catalogue.pas_skill3()},
    };
    std::vector<rules::SkillLine> recorded;
    for (const auto& known : hero.skills())
        recorded.emplace_back(known.id(), known.lev());
    return rules::slotLevels(slots, recorded);
}

}  // namespace

rules::Attrs heroOwnAttrs(Request& request, const pb::hero_info& hero) {
    const auto& table = request.core().tables.get<tbl::ziv_hero_data>();
    const auto id = hero.base_id();
    const auto* catalogue = catalogueRow(request, id);
    const auto* base = rowOf(table.base_attr_rows(), [&](const auto& r) { return r.base_id() == id; });
    // The catalogue row and the base row are both required, and without either the result is
    // empty. The growth and star rows looked up next are optional.
    if (!catalogue || !base) return {};
    const auto* grow = rowOf(table.attr_grow_rows(), [&](const auto& r) { return r.base_id() == id; });
    const auto* stars = rowOf(table.upgrade_cost_rows(), [&](const auto& r) { return r.star() == hero.stars(); });
    // Without a star row the two ratios fall back to 1 and 0. With one, a table value of 12000 is
    // passed as 1.2. A missing growth row is passed as empty attributes.
    rules::Attrs attrs = rules::ownAttrs(rules::columnAttrs(*base, rules::kBaseResistanceScale),
                                         grow ? rules::columnAttrs(*grow, 1) : rules::Attrs{}, hero.lev(),
                                         stars ? stars->grow_ration_one() / kRatioScale : 1,
                                         stars ? stars->grow_ration_two() / kRatioScale : 0);
    // Each open passive slot adds its level's bonus; a slot at level 0 is not open.
    const auto levels = skillLevels(*catalogue, hero);
    const std::array passives{catalogue->pas_skill1(), catalogue->pas_skill2(), catalogue->pas_skill3()};
    for (std::size_t i = 0; i < passives.size(); ++i) {
        if (levels.passive[i] <= 0) continue;
        // A level beyond the rows of the skill finds no row and adds nothing.
        if (const auto* row = passiveRow(request, passives[i], levels.passive[i]))
            rules::addToFirstPositive(attrs, rules::passiveBonus(*row));
    }
    return attrs;
}

// The own attributes and the outfits are gathered for every hero. The rest is gathered only for a
// hero on the battle line, so off the line those inputs stay empty and onBattleLine tells the
// rules which case it is.
rules::Attrs heroFinalAttrs(Request& request, const Role& role, const pb::hero_info& hero, const LineUp& lineUp) {
    rules::FinalAttrInputs in{.own = heroOwnAttrs(request, hero), .outfits = outfitBonuses(request, role, hero)};
    const auto* placed =
        rowOf(lineUp.line.heroes(), [&](const auto& entry) { return entry.hero_id() == hero.base_id(); });
    in.onBattleLine = placed != nullptr;
    if (placed) {
        // Gear belongs to the team position and not to the hero, so the stand is found by the
        // place that the hero holds. A hero moved to another position counts the gear kept there.
        // Slots without an item, or with item id 0, are skipped.
        for (const auto& stand : role.snapshot.eqm_info().eqms())
            if (stand.pos() == placed->pos())
                for (const auto& worn : stand.eqms())
                    if (worn.has_item() && worn.item().base_id() > 0)
                        in.gear.push_back(gearStats(request, worn.item()));
        // These four depend on the role and formation and not on this hero, so they are the same
        // for every hero on the line and are worked out again at each call.
        in.standby = standbyShare(request, role, lineUp);
        in.sprite = spriteBonus(request, role);
        in.guildSkills = guildSkillBonuses(request, role);
        in.album = albumBonuses(request, role);
    }
    return rules::finalAttrs(in);
}

int heroPower(Request& request, const Role& role, const pb::hero_info& hero, const LineUp& lineUp) {
    const auto* catalogue = catalogueRow(request, hero.base_id());
    // A hero without a catalogue row still gets a power; its skill levels are then the defaults of
    // SkillLevels.
    const auto skills = catalogue ? skillLevels(*catalogue, hero) : rules::SkillLevels{};
    return rules::attrPower(heroFinalAttrs(request, role, hero, lineUp)) +
           rules::skillPower(skills.active, skills.passive);
}

int teamPower(Request& request, const Role& role) {
    const auto& team = role.snapshot.team_info();
    // LineUp holds references into the role's snapshot, so it must not outlive the role or be kept
    // across a change to its team.
    const LineUp lineUp{team.combat_info(), team.standby_info()};
    int power = 0;
    // Each hero's power is already a whole number when it is added, so the total is the sum of the
    // values that heroPower gives one by one. An entry that the role does not own adds nothing.
    for (const auto& placed : team.combat_info().heroes())
        if (const auto* hero = ownedHero(role, placed.hero_id())) power += heroPower(request, role, *hero, lineUp);
    const auto& skills = request.core().tables.get<tbl::ziv_pet_data>().base_data_rows();
    // A team skill adds the figure of the row for its exact level. The rows are not added up: at
    // level 3 only the row of level 3 counts.
    for (const auto& learned : team.skills())
        if (learned.lev() > 0)
            if (const auto* row =
                    rowOf(skills, [&](const auto& r) { return r.id() == learned.id() && r.level() == learned.lev(); }))
                power += row->team_fc_add();
    return power;
}

}  // namespace standin
