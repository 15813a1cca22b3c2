// Teams: a formation for each team kind, the team skills, and the team sprite's activation, feeding, evolution
// and renaming. The normal formation, the skills and the sprite live in the role snapshot; the other kinds'
// formations are kept in the role's state under "teams".

#include <algorithm>
#include <set>
#include <string>

#include "protocol/error_code.pb.h"
#include "protocol/team.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/role/Names.h"
#include "standin/server/team/Formation.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_pet_data.pb.h"

namespace standin {

namespace {

// A formation of kind 0, 4 or 6 is refused without this hero; the other kinds may leave him out.
constexpr int kMainHero = 10000;
// The learned level of this skill decides how many standby slots are open; see openStandbySlots.
constexpr int kAssist = 11000;
// Kinds run from 0 to 6. teamInfo and teamUpdate refuse any other type before it can become a key
// in the role's state.
constexpr int kKinds = 7;
// Experience that one feeding item gives the sprite, and the luck of one evolution item before its crit.
constexpr int kExpPerItem = 60;
constexpr int kLuckPerItem = 20;
// Compared with what nameMeasure returns for the name, not with the string's size in bytes.
constexpr int kLongestSpriteName = 12;

const tbl::ziv_pet_data& petTable(Request& request) {
    return request.core().tables.get<tbl::ziv_pet_data>();
}

// The line of a hero (1 front, 2 middle, 3 back); 0 for a hero the table lacks.
int heroLine(Request& request, int heroId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_hero_data>().hero_base_rows())
        if (row.base_id() == heroId) return row.pos();
    return 0;
}

// The check for a positive id keeps an unset id of 0 from ever counting as owned, whatever the
// snapshot lists.
bool ownsHero(Role& role, int heroId) {
    for (const auto& hero : role.snapshot.hero_info().heros())
        if (hero.id() == heroId && heroId > 0) return true;
    return false;
}

// A kind's formation as the role holds it.
struct Formation {
    pb::team_combat_info combat;
    pb::team_standby_info standby;
};

// Returns a copy, so a caller that changes it must hand it to storeFormation. Kind 0 comes from
// the snapshot; each other kind comes from the state, where its key is the number as text and each
// hero is a pair of slot and hero id.
Formation formationOf(Role& role, int kind) {
    Formation formation;
    if (kind == 0) {
        formation.combat = role.snapshot.team_info().combat_info();
        formation.standby = role.snapshot.team_info().standby_info();
        return formation;
    }
    // Indexing a missing key leaves a null there, hence the test for an object before the lookup.
    // The reference is const, and a const lookup must not be given a missing key, so contains has
    // to come first as well.
    const auto& teams = role.state["teams"];
    const std::string key = std::to_string(kind);
    if (teams.is_object() && teams.contains(key)) {
        for (const auto& hero : teams[key]["combat"]) {
            auto& entry = *formation.combat.add_heroes();
            entry.set_pos(hero[0].get<int>());
            entry.set_hero_id(hero[1].get<int>());
        }
        for (const auto& hero : teams[key]["standby"]) {
            auto& entry = *formation.standby.add_heroes();
            entry.set_pos(hero[0].get<int>());
            entry.set_hero_id(hero[1].get<int>());
        }
        return formation;
    }
    // A kind never saved starts as the normal formation's battle line.
    formation.combat = role.snapshot.team_info().combat_info();
    // The standby list stays empty here. Nothing is stored either, so an unsaved kind keeps
    // following later changes of the normal line until its own first save.
    return formation;
}

// Replaces both lists as a whole. With hero 10000 in slot 5 and no standby, kind 3 is kept under
// "3" as combat [[5, 10000]] and standby []. A line saved empty still counts as saved, so
// formationOf then returns it empty instead of falling back to the normal line.
void storeFormation(Role& role, int kind, const Formation& formation) {
    if (kind == 0) {
        *role.snapshot.mutable_team_info()->mutable_combat_info() = formation.combat;
        *role.snapshot.mutable_team_info()->mutable_standby_info() = formation.standby;
        return;
    }
    nlohmann::json combat = nlohmann::json::array();
    for (const auto& hero : formation.combat.heroes())
        combat.push_back({hero.pos(), hero.hero_id()});
    nlohmann::json standby = nlohmann::json::array();
    for (const auto& hero : formation.standby.heroes())
        standby.push_back({hero.pos(), hero.hero_id()});
    role.state["teams"][std::to_string(kind)] = {{"combat", combat}, {"standby", standby}};
}

// A skill not yet learned counts as level 0, so its first upgrade looks for the row of level 1.
int learnedLevel(Role& role, int id) {
    for (const auto& skill : role.snapshot.team_info().skills())
        if (skill.id() == id) return skill.lev();
    return 0;
}

// The standby slots that the learned Assist level opens: the number of its tiers reached.
int openStandbySlots(Request& request, Role& role) {
    const int level = learnedLevel(role, kAssist);
    int open = 0;
    int last = 0;
    for (const auto& row : petTable(request).assist_rows()) {
        // Neighbouring rows with the same num_hero form one tier, and only the first of them is
        // tested. This relies on the table keeping a tier's rows together with the lowest level
        // first. With rows of level 1 and 2 for one hero and level 5 for two, a learned level of 3
        // opens one slot and a level of 5 opens two.
        if (row.num_hero() == last) continue;
        last = row.num_hero();
        if (row.level() <= level) ++open;
    }
    return open;
}

// Builds the full picture of one kind, used as the answer to teamInfo and as the source of the
// changes attached by teamUpdate and placeNewHero. It reads the stored formation, so a change must
// be stored before the record is made.
pb::team_info_rsp teamRecord(Role& role, int kind) {
    const Formation formation = formationOf(role, kind);
    pb::team_info_rsp record;
    record.set_ret(pb::msg_ret::success);
    record.set_type(static_cast<pb::team_info_type>(kind));
    *record.mutable_base() = role.snapshot.base_info().team_base();
    *record.mutable_combat_info() = formation.combat;
    *record.mutable_standby_info() = formation.standby;
    // Every record carries all skills: the client replaces its set with them.
    *record.mutable_skills() = role.snapshot.team_info().skills();
    return record;
}

pb::team_info_rsp teamInfo(Request& request, const pb::team_info_req& message) {
    if (message.type() < 0 || message.type() >= kKinds) throw Refused(pb::msg_ret::err_cfg_illegal);
    return teamRecord(request.role(), message.type());
}

// The first of the two battle slots of a line: the front line stands in 5 and 6, the middle in 3 and 4, the back
// in 1 and 2.
int firstSlotOfLine(int line) {
    // Any line other than 1 and 2 gives slot 1, even the 0 of an unknown hero, so callers have to
    // rule out a bad line themselves.
    return line == 1 ? 5 : line == 2 ? 3 : 1;
}

// The formation of a record as an attached change, for the client to show.
void fillTeamChange(pb::ext_info& ext, const pb::team_info_rsp& record) {
    auto& team = *ext.mutable_team_info();
    team.set_is_filled(1);
    team.set_type(record.type());
    *team.mutable_base() = record.base();
    *team.mutable_combat_info() = record.combat_info();
    *team.mutable_standby_info() = record.standby_info();
    *team.mutable_skills() = record.skills();
}

// Why a formation cannot stand; 0 when it can.
int checkFormation(Request& request, Role& role, const pb::team_update_req& message) {
    // The hero set is shared by the battle line and the standby list, so that nobody can stand in
    // both. Slots are tracked apart for each list, because both lists number theirs from 1.
    std::set<int> heroes;
    std::set<int> slots;
    bool main = false;
    for (const auto& hero : message.combat_heroes()) {
        if (!ownsHero(role, hero.hero_id())) return pb::msg_ret::err_hero_not_found;
        if (hero.pos() < 1 || hero.pos() > 6 || !slots.insert(hero.pos()).second) return pb::msg_ret::err_cfg_illegal;
        if (!heroes.insert(hero.hero_id()).second) return pb::msg_ret::err_hero_duplicated;
        const int line = heroLine(request, hero.hero_id());
        const int back = firstSlotOfLine(line);
        if (line == 0 || (hero.pos() != back && hero.pos() != back + 1)) return pb::msg_ret::err_cfg_illegal;
        main = main || hero.hero_id() == kMainHero;
    }
    const int kind = message.type();
    // The Sky Altar's and the guild war's attack lines lose their fallen heroes, all of them at worst; such a line
    // stands empty until a hero who can fight joins it.
    const bool mayStandEmpty = kind == 3 || kind == 5;
    if (heroes.empty() && !mayStandEmpty) return pb::msg_ret::err_combat_no_hero_set;
    // Kinds 1 and 2 may do without the main hero but not without any hero; kinds 3 and 5 may do
    // without both. An empty line also lacks the main hero, so a kind that may stand empty has to
    // be listed here too.
    const bool mainMayLeave = kind == 1 || kind == 2 || kind == 3 || kind == 5;
    if (!main && !mainMayLeave) return pb::msg_ret::err_cfg_illegal;
    // Standby positions run from 1 to this number. At 0 every standby entry is refused, while an
    // empty standby list still passes.
    const int open = openStandbySlots(request, role);
    std::set<int> benches;
    for (const auto& hero : message.standby_heroes()) {
        if (!ownsHero(role, hero.hero_id())) return pb::msg_ret::err_hero_not_found;
        if (hero.pos() < 1 || hero.pos() > open || !benches.insert(hero.pos()).second)
            return pb::msg_ret::err_cfg_illegal;
        if (!heroes.insert(hero.hero_id()).second) return pb::msg_ret::err_hero_duplicated;
    }
    return pb::msg_ret::success;
}

// Refusals are returned and not thrown, since the reply has to carry the standing formation with
// it. An unknown type is answered first and without a formation, as there is none to show for it.
pb::team_update_rsp teamUpdate(Request& request, Role& role, const pb::team_update_req& message) {
    pb::team_update_rsp response;
    response.set_type(message.type());
    if (message.type() < 0 || message.type() >= kKinds) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    if (const int code = checkFormation(request, role, message); code != pb::msg_ret::success) {
        // The refusal carries the formation that stands, so that the client shows it again.
        response.set_ret(code);
        const auto record = teamRecord(role, message.type());
        fillTeamChange(*response.mutable_ext(), record);
        return response;
    }
    // Built from the message alone: a hero whom the message leaves out leaves the formation, and
    // an empty standby list clears the old one.
    Formation formation;
    for (const auto& hero : message.combat_heroes())
        *formation.combat.add_heroes() = hero;
    for (const auto& hero : message.standby_heroes())
        *formation.standby.add_heroes() = hero;
    storeFormation(role, message.type(), formation);
    return response;
}

// --- team skills ------------------------------------------------------------------------------------------------

const tbl::ziv_pet_data::ziv_base_data_unit* skillRow(Request& request, int id, int level) {
    for (const auto& row : petTable(request).base_data_rows())
        if (row.id() == id && row.level() == level) return &row;
    return nullptr;
}

// Raises a skill by one level for gold. Every refusal comes before the first change, so a refused
// upgrade costs nothing.
pb::team_skill_upgrade_rsp teamSkillUpgrade(Request& request, Role& role, const pb::team_skill_upgrade_req& message) {
    const auto& sprite = role.snapshot.team_info().sprite();
    const int next = learnedLevel(role, message.id()) + 1;
    const auto* row = skillRow(request, message.id(), next);
    // A missing row has two causes. If the skill has a row for level 1, the id is known and its
    // last level is reached; if not, the id itself is unknown.
    if (!row)
        throw Refused(skillRow(request, message.id(), 1) ? pb::msg_ret::err_lev_max : pb::msg_ret::err_cfg_illegal);
    if (sprite.is_active() == 0 || sprite.lev() < row->pet_level()) throw Refused(pb::msg_ret::err_lev_max);
    auto& assets = role.assets();
    // The subtraction below depends on this check, which alone keeps the gold from falling below
    // zero.
    if (assets.coin() < static_cast<std::uint32_t>(row->gold_cost())) throw Refused(pb::msg_ret::err_not_enough_coin);
    assets.set_coin(assets.coin() - static_cast<std::uint32_t>(row->gold_cost()));
    auto& skills = *role.snapshot.mutable_team_info()->mutable_skills();
    auto found = std::find_if(skills.begin(), skills.end(), [&](const auto& s) { return s.id() == message.id(); });
    // A skill at its first level has no entry yet and gets one; a later level is written into the
    // existing entry, so each skill keeps a single one.
    pb::team_skill_info* skill = found == skills.end() ? skills.Add() : &*found;
    skill->set_id(message.id());
    skill->set_lev(next);
    pb::team_skill_upgrade_rsp response;
    response.set_id(message.id());
    response.set_lev(next);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// --- the team sprite --------------------------------------------------------------------------------------------

pb::team_sprite_info& spriteOf(Role& role) {
    // The mutable accessors create missing parts of the snapshot, so a role without a sprite gets
    // an empty one, whose is_active is 0 and which the handlers below treat as not activated.
    return *role.snapshot.mutable_team_info()->mutable_sprite();
}

// Adds up all stacks of the item, as one base id can fill several. Callers compare the sum with a
// portion before takeItems, which would simply take less from a short bag without reporting it.
int heldCount(Role& role, int baseId) {
    int count = 0;
    for (const auto& item : role.snapshot.bag_info().items())
        if (item.base_id() == baseId) count += item.quantity();
    return count;
}

// Takes count of base id from the bag and lists what it took, stack by stack.
void takeItems(Role& role, int baseId, int count, google::protobuf::RepeatedPtrField<pb::item_del>& taken) {
    auto& items = *role.snapshot.mutable_bag_info()->mutable_items();
    // The index moves on only past a stack that stays, because a deletion shifts the next stack
    // into its place. Taking 12 from stacks of 5 and 10 empties and removes the first, then takes
    // 7 from the second and leaves 3.
    for (int i = 0; i < items.size() && count > 0;) {
        auto& item = items[i];
        if (item.base_id() != baseId) {
            ++i;
            continue;
        }
        const int used = std::min(count, item.quantity());
        count -= used;
        // One reply may gather several portions from the same stack, so the amounts are summed
        // under the stack's id instead of being listed twice.
        auto entry = std::find_if(taken.begin(), taken.end(), [&](const auto& d) { return d.id() == item.id(); });
        if (entry == taken.end()) {
            auto& added = *taken.Add();
            added.set_id(item.id());
            added.set_quantity(used);
        } else {
            entry->set_quantity(entry->quantity() + used);
        }
        item.set_quantity(item.quantity() - used);
        if (item.quantity() <= 0)
            items.DeleteSubrange(i, 1);
        else
            ++i;
    }
}

// A row is found by the level it leads to: a sprite at level 4 pays and fills the row of level 5.
// Null means that there is no further level.
const tbl::ziv_pet_data::ziv_levup_cost_unit* levelRow(Request& request, int lev) {
    for (const auto& row : petTable(request).levup_cost_rows())
        if (row.lev() == lev) return &row;
    return nullptr;
}

// Found by the star it leads to, as with levelRow; null when the sprite already has the last star.
const tbl::ziv_pet_data::ziv_upgrade_cost_unit* starRow(Request& request, int star) {
    for (const auto& row : petTable(request).upgrade_cost_rows())
        if (row.star() == star) return &row;
    return nullptr;
}

pb::team_sprite_active_rsp spriteActive(Request& request, const pb::team_sprite_active_req&) {
    auto& sprite = spriteOf(request.role());
    if (sprite.is_active() != 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    // Wipes whatever the inactive record held, so experience, luck and the auto settings start
    // from their defaults.
    sprite.Clear();
    sprite.set_is_active(1);
    sprite.set_lev(1);
    sprite.set_star(1);
    sprite.set_sprite_name("Raz");
    pb::team_sprite_active_rsp response;
    return response;
}

// Feeds the sprite in portions, each paid in items and gold, and raises its level as the
// experience allows. The sprite never passes the team's level. The checks before the loop and the
// refusals at zero steps all come before anything is spent.
pb::team_sprite_levup_rsp spriteLevup(Request& request, Role& role, const pb::team_sprite_levup_req& message) {
    auto& sprite = spriteOf(role);
    if (sprite.is_active() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    const int teamLevel = role.snapshot.base_info().team_base().lev();
    if (sprite.lev() >= teamLevel) throw Refused(pb::msg_ret::err_lev_max);
    const auto* next = levelRow(request, sprite.lev() + 1);
    if (!next) throw Refused(pb::msg_ret::err_lev_max);
    // The client must name the very item that the next level takes; this also fixes the item for
    // the whole automatic run.
    if (message.item_id() != next->base_id()) throw Refused(pb::msg_ret::err_item_illegal);
    pb::team_sprite_levup_rsp response;
    auto& assets = role.assets();
    int steps = 0;
    // One portion, or every portion that the bag and the gold allow, up to the team level.
    while (next && sprite.lev() < teamLevel) {
        // A row with a count of 0 or less still costs one item, so each round uses up something
        // and the loop must end.
        const int portion = std::max(1, next->num());
        if (heldCount(role, next->base_id()) < portion) break;
        if (assets.coin() < static_cast<std::uint32_t>(next->coin())) {
            // Lack of gold is an error only when nothing has been fed yet. Throwing later would
            // refuse portions already taken, so a run that has begun ends there and reports what
            // it did.
            if (steps == 0) throw Refused(pb::msg_ret::err_not_enough_coin);
            break;
        }
        // Gold is paid for each portion, not once for each level.
        assets.set_coin(assets.coin() - static_cast<std::uint32_t>(next->coin()));
        takeItems(role, next->base_id(), portion, *response.mutable_items());
        ++steps;
        sprite.set_exp(sprite.exp() + portion * kExpPerItem);
        // One portion may carry the sprite through several levels, and what is left counts towards
        // the next. Five items give 300 experience; if the next level needs 200, the sprite rises
        // and keeps 100. Past the table's last row next becomes null, which ends both loops.
        while (next && sprite.exp() >= next->exp() && sprite.lev() < teamLevel) {
            sprite.set_exp(sprite.exp() - next->exp());
            sprite.set_lev(next->lev());
            next = levelRow(request, sprite.lev() + 1);
        }
        // At the team's level the surplus is dropped, so no experience is saved up for the time
        // when the team rises.
        if (sprite.lev() >= teamLevel) sprite.set_exp(0);
        if (message.auto_feed() != 1) break;
        // A level that takes another item ends the run, as the player offered only the named one.
        if (next && next->base_id() != message.item_id()) break;
    }
    if (steps == 0) throw Refused(pb::msg_ret::err_not_enough_item);
    sprite.set_auto_feed(message.auto_feed());
    *response.mutable_assets() = role.fullAssets();
    response.set_lev(sprite.lev());
    response.set_exp(sprite.exp());
    response.set_auto_feed(message.auto_feed());
    return response;
}

// Type 2 trades full luck for the next star. Any other type feeds items for luck: type 1 goes on
// until the luck is full or the items run out, the rest make one step.
pb::team_sprite_upgrade_rsp spriteUpgrade(Request& request, Role& role, const pb::team_sprite_upgrade_req& message) {
    auto& sprite = spriteOf(role);
    if (sprite.is_active() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto* next = starRow(request, sprite.star() + 1);
    if (!next) throw Refused(pb::msg_ret::err_lev_max);
    pb::team_sprite_upgrade_rsp response;
    auto& assets = role.assets();
    int crit = 0;
    if (message.upgrade_type() == 2) {
        // Taking the next star: the luck must be full, and the star's gold is paid.
        if (sprite.lucky() < next->lucky()) throw Refused(pb::msg_ret::err_cfg_illegal);
        if (assets.coin() < static_cast<std::uint32_t>(next->coin())) throw Refused(pb::msg_ret::err_not_enough_coin);
        assets.set_coin(assets.coin() - static_cast<std::uint32_t>(next->coin()));
        sprite.set_star(next->star());
        sprite.set_lucky(0);
    } else {
        int steps = 0;
        // With the luck already full the loop does not run at all, and the refusal below tells
        // this case from a lack of items.
        while (sprite.lucky() < next->lucky()) {
            const int portion = std::max(1, next->num());
            if (heldCount(role, next->base_id()) < portion) break;
            takeItems(role, next->base_id(), portion, *response.mutable_items());
            ++steps;
            // One step in ten doubles its luck, one in twenty-five quadruples it.
            const auto roll = request.random().between(1, 100);
            // Rolls 1 to 4 give crit 2 and rolls 5 to 14 give crit 1. A portion of 3 is worth 60
            // luck: a roll of 50 leaves it at 60, a roll of 9 makes it 120 and a roll of 2 makes
            // it 240.
            crit = roll <= 4 ? 2 : roll <= 14 ? 1 : 0;
            const int gain = portion * kLuckPerItem * (crit == 2 ? 4 : crit == 1 ? 2 : 1);
            // Luck beyond the star's need is lost: at 90 of 100, a gain of 20 ends at 100.
            sprite.set_lucky(std::min(next->lucky(), sprite.lucky() + gain));
            if (message.upgrade_type() != 1) break;
        }
        if (steps == 0)
            throw Refused(sprite.lucky() >= next->lucky() ? pb::msg_ret::err_cfg_illegal
                                                          : pb::msg_ret::err_not_enough_item);
    }
    sprite.set_auto_upgrade(message.upgrade_type());
    *response.mutable_assets() = role.fullAssets();
    response.set_auto_upgrade(message.upgrade_type());
    // In an automatic run this is the crit of the last step only, since each step overwrites it;
    // it is 0 when a star was taken.
    response.set_is_crit(crit);
    response.set_star(sprite.star());
    response.set_lucky(sprite.lucky());
    return response;
}

pb::team_sprite_rename_rsp spriteRename(Request& request, Role& role, const pb::team_sprite_rename_req& message) {
    auto& sprite = spriteOf(role);
    if (sprite.is_active() == 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    const std::string& name = message.sprite_name();
    // An empty name is refused with the same code as one that is too long.
    if (name.empty() || nameMeasure(name) > kLongestSpriteName) throw Refused(pb::msg_ret::err_change_namesex_size);
    if (holdsSensitiveWord(request, name)) throw Refused(pb::msg_ret::err_change_namesex_is_keyword);
    sprite.set_sprite_name(name);
    pb::team_sprite_rename_rsp response;
    response.set_sprite_name(sprite.sprite_name());
    return response;
}

const Handlers teamHandlers([](Registry& r) {
    r.on(teamInfo);
    // The client takes the attached changes of a refused save only: an accepted one's wait for the next reply.
    r.on(teamUpdate).holdsExt().extOnRefusal();
    r.on(teamSkillUpgrade);
    r.on(spriteActive);
    r.on(spriteLevup);
    r.on(spriteUpgrade);
    r.on(spriteRename);
});

}  // namespace

// The kind is not checked here; one without a saved formation, even one out of range, yields the
// normal line. The result is a copy.
pb::team_combat_info battleLineOf(Role& role, int kind) {
    return formationOf(role, kind).combat;
}

bool placeNewHero(Request& request, Role& role, int heroId) {
    const int line = heroLine(request, heroId);
    // Lines outside 1 to 3 must stop here, because firstSlotOfLine would send them to the back
    // line.
    if (line < 1 || line > 3 || !ownsHero(role, heroId)) return false;
    Formation formation = formationOf(role, 0);
    std::set<int> taken;
    for (const auto& hero : formation.combat.heroes()) {
        if (hero.hero_id() == heroId) return false;
        taken.insert(hero.pos());
    }
    for (const auto& hero : formation.standby.heroes())
        if (hero.hero_id() == heroId) return false;
    const int first = firstSlotOfLine(line);
    // A middle hero gets slot 3, or 4 if 3 is taken; with both taken the result is 0, which is no
    // slot.
    const int slot = !taken.contains(first) ? first : !taken.contains(first + 1) ? first + 1 : 0;
    if (slot == 0) return false;
    auto& entry = *formation.combat.add_heroes();
    entry.set_pos(slot);
    entry.set_hero_id(heroId);
    storeFormation(role, 0, formation);
    // Made only after the store, so that the attached change already shows the new hero.
    const auto record = teamRecord(role, 0);
    pb::ext_info ext;
    fillTeamChange(ext, record);
    request.attach(ext);
    return true;
}

}  // namespace standin
