/*
 * Turns the holder of a ladder place into the card that another player sees. ladderPlayer brings
 * made-up players and real roles to one shape, MadeUpPlayer, so fillCard need not know which kind
 * it shows. fillCard then adds what the player record does not hold: the rank from the ladder, the
 * guild, and the rows of the hero table. Attributes and skills are written only when a battle is
 * given, with values masked by that battle's mask. Hero positions pass through arenaSlotOfPosition
 * on the way in and again on the way out, so both sides must keep using the same table.
 */
#include "standin/server/arena/ArenaPlayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/Masking.h"
#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaLadder.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/hero/HeroAttrs.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "tables/ziv_hero_data.pb.h"

namespace standin {

namespace {

// The team slot of a battle position, and the position of a slot: the table is its own inverse.
int arenaSlotOfPosition(int position) {
    // Position 1 pairs with slot 5 and 2 with 6, while 3 and 4 stay put. Any edit must keep the
    // pairs mutual, because ladderPlayer maps slot to position and fillCard maps back: slot 5
    // becomes position 1, then slot 5 again.
    static constexpr std::array<int, 7> slot{0, 5, 6, 3, 4, 1, 2};
    return position >= 1 && position <= 6 ? slot[static_cast<std::size_t>(position)] : 0;
}

constexpr int kArenaDefence = 2;  // the team kind of the arena's defence formation
constexpr int kDefaultFace = 10000;

// The role's arena defence as the team handlers keep it ([slot, hero id] pairs), or its normal battle line.
std::vector<std::pair<int, int>> defenceOf(const Role& role) {
    // The kept state is loose JSON, so each level is checked before it is read, and a pair that is
    // not two integers is passed over.
    std::vector<std::pair<int, int>> line;
    const auto teams = role.state.find("teams");
    if (teams != role.state.end() && teams->is_object()) {
        const auto kept = teams->find(std::to_string(kArenaDefence));
        if (kept != teams->end() && kept->is_object() && kept->contains("combat") && (*kept)["combat"].is_array())
            for (const auto& pair : (*kept)["combat"])
                if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_number_integer())
                    line.emplace_back(pair[0].get<int>(), pair[1].get<int>());
    }
    // An absent defence and one with no readable pair look the same here, and both fall back to
    // the normal line.
    if (!line.empty()) return line;
    for (const auto& placed : role.snapshot.team_info().combat_info().heroes())
        line.emplace_back(placed.pos(), placed.hero_id());
    return line;
}

// A hero's own attributes at its level and stars.
common::hero::Attrs ownAttrsAt(Request& request, int baseId, int level, int stars) {
    // Only these three fields are set, so nothing else that the role's own record holds for the
    // hero reaches the calculation.
    pb::hero_info hero;
    hero.set_base_id(baseId);
    hero.set_lev(level);
    hero.set_stars(stars);
    return heroOwnAttrs(request, hero);
}

}  // namespace

std::optional<MadeUpPlayer> ladderPlayer(Request& request, RoleKey key) {
    if (key.account >= kFirstMadeUpAccount) return request.shared<MadeUpPlayers>().find(static_cast<int>(key.account));
    const auto role = request.core().roles.load(key);
    if (!role) return std::nullopt;
    const auto& base = role->snapshot.base_info();
    // win_num is not filled for a real role and keeps its default.
    MadeUpPlayer player;
    player.uin = static_cast<int>(key.account);
    player.name = base.base().name();
    player.team_lev = base.team_base().lev();
    player.fight_capacity = base.team_base().fc();
    player.face_id = base.base().face_id() > 0 ? base.base().face_id() : kDefaultFace;
    player.sex = base.base().sex();
    // A line entry counts only when the role's hero list holds that hero, so empty places and
    // unknown ids drop out.
    for (const auto& [slot, heroId] : defenceOf(*role))
        for (const auto& hero : role->snapshot.hero_info().heros())
            if (hero.base_id() == heroId)
                player.heroes.push_back({hero.base_id(), hero.stars(), hero.lev(), arenaSlotOfPosition(slot)});
    return player;
}

int heroMaxHp(Request& request, int baseId, int level, int stars) {
    return static_cast<int>(std::ceil(ownAttrsAt(request, baseId, level, stars)[common::hero::kHp]));
}

void fillCard(Request& request, pb::other_role_info& card, const MadeUpPlayer& player, int zone,
              const std::optional<BattleCard>& battle) {
    const RoleKey key{player.uin, zone};
    const auto place = request.shared<ArenaLadder>().placeOf(key);
    card.mutable_id()->set_uin(player.uin);
    card.mutable_id()->set_channel_id(kChannel);
    card.mutable_id()->set_zone_id(zone);
    card.set_name(player.name);
    card.set_team_lev(player.team_lev);
    card.set_fc(player.fight_capacity);
    card.set_face_id(player.face_id);
    // Rank 0 stands for no place, since the ladder itself counts from 1.
    card.set_rank(place ? place->rank : 0);
    card.set_win_num(player.win_num);
    card.set_sex(player.sex);
    auto& guilds = request.shared<Guilds>();
    if (const auto member = guilds.memberOf(key))
        if (const auto guild = guilds.find(member->guildId)) card.set_guild_name(guild->name);
    const auto& heroes = request.core().tables.get<tbl::ziv_hero_data>();
    for (const auto& hero : player.heroes) {
        const tbl::ziv_hero_data::ziv_hero_base_unit* row = nullptr;
        for (const auto& candidate : heroes.hero_base_rows())
            if (candidate.base_id() == hero.hero_id) row = &candidate;
        // A hero without a table row gets no entry at all, so the card may show fewer heroes than
        // the player has.
        if (!row) continue;
        auto& entry = *card.add_heroes();
        entry.set_base_id(hero.hero_id);
        entry.set_lev(hero.level);
        entry.set_stars(hero.stars);
        entry.set_pos(arenaSlotOfPosition(hero.pos));
        if (!battle) continue;
        auto attrs = ownAttrsAt(request, hero.hero_id, hero.level, hero.stars);
        // Health starts full and is lowered only for a hero with a share: 1000 hit points at 1/3
        // become 333. The check on the denominator keeps a zero from dividing.
        attrs[common::hero::kHpCur] = attrs[common::hero::kHp];
        if (const auto share = battle->shares.find(hero.hero_id);
            share != battle->shares.end() && share->second.denominator > 0)
            attrs[common::hero::kHpCur] =
                std::floor(attrs[common::hero::kHp] * share->second.molecular / share->second.denominator);
        for (int flag = common::hero::kFirstAttr; flag <= common::hero::kLastAttr; ++flag) {
            auto& attr = *entry.mutable_combat_attrs()->Add();
            attr.set_name(static_cast<pb::attr_name>(flag));
            attr.set_val(common::maskValue(attrs[flag], battle->mask));
        }
        const int skills[] = {row->act_skill1(), row->act_skill2(), row->act_skill3(),
                              row->pas_skill1(), row->pas_skill2(), row->pas_skill3()};
        for (std::size_t i = 0; i < std::size(skills); ++i) {
            if (skills[i] == 0) continue;
            // Only the first active skill grows with the hero: level 29 gives 1, level 30 gives 2,
            // and from level 60 on it stays at 3.
            const int level = i == 0 ? std::clamp(1 + hero.level / 30, 1, 3) : 1;
            auto& plain = *entry.add_skills();
            plain.set_id(skills[i]);
            plain.set_lev(level);
            // The masked copy stands beside the plain one in the same order, so an id of 0 must
            // skip both.
            auto& masked = *entry.add_combat_skills();
            masked.set_id(common::maskValue(skills[i], battle->mask));
            masked.set_lev(common::maskValue(level, battle->mask));
        }
    }
}

}  // namespace standin
