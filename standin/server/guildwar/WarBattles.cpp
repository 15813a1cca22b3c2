// The battles of the war: the defence team that an attack names, the shares that the attacker's heroes start
// with, and the settling of the battle's end.

#include <algorithm>
#include <map>
#include <optional>

#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWarBattles.h"
#include "standin/server/guildwar/War.h"

namespace standin {

std::optional<WarTarget> warTarget(Request& request, Role& role, const pb::role_id& target) {
    using namespace guildwar;
    // A role without a guild gets nullopt here, ahead of membershipOf, which would throw instead.
    // Every later check throws, and as closeWar comes last, a refused attack leaves no mark in the
    // stored document.
    if (!request.shared<Guilds>().memberOf(role.key)) return std::nullopt;
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    const auto* round = roundNow(war);
    // roundNow also finds a round in its preparation or pause, so the battle's own start has to be
    // checked too.
    if (round == nullptr || war.now < round->combat_start || !isSignedUp(war, war.current, guild.id))
        throw Refused(pb::msg_ret::err_combat_start);
    const int other = opponentIn(war, war.current, round->matches, guild.id);
    const RoleKey key = keyOf(target, war.zone);
    const auto member = war.core().shared<Guilds>().memberOf(key);
    if (other == 0 || !member || member->guildId != other) throw Refused(pb::msg_ret::err_illegal_target);
    if (coolingSince(war, war.current, me.role) > 0) throw Refused(pb::msg_ret::err_in_cooldown);
    const auto& mine = attacker(war, war.current, me.role)["hp"];
    // Refuses an attack whose heroes are all spent. A hero without a share has not been hurt and
    // counts as 1: shares of 0 for two heroes plus one unlisted hero give 1, which may fight. An
    // empty record means that nobody has been hurt.
    if (!mine.empty()) {
        int left = 0;
        for (const int hero : attackHeroes(role)) {
            const auto share = mine.find(std::to_string(hero));
            left += share == mine.end() ? 1 : share->at(0).get<int>();
        }
        if (left <= 0) throw Refused(pb::msg_ret::err_combat_no_hero_set);
    }
    // The position in the member list is what placing needs for a made-up member without a stored
    // area.
    int index = 0;
    for (const auto& each : war.core().shared<Guilds>().members(other)) {
        if (each.role == key) break;
        ++index;
    }
    const auto standing = enemyStanding(war, war.current, round->matches, *member, index);
    if (standing.dead || standing.record.being_combat_time() > 0) throw Refused(pb::msg_ret::err_illegal_target);
    auto player = teamPlayer(request, key);
    if (!player || player->heroes.empty()) throw Refused(pb::msg_ret::err_combat_start);
    // Marks the team as taken, which makes enemyStanding report it as being fought and turns other
    // attackers away. settleWarBattle clears the mark, or it lapses after kBeingFought seconds. It
    // has to be saved below for other requests to see it.
    auto& held = defender(war, war.current, round->matches, key);
    held["being"] = war.now;
    WarTarget found{*player, {}};
    for (const auto& [id, share] : held["hp"].items())
        found.shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
    closeWar(war);
    return found;
}

std::map<int, HpShare> warOwnShares(Request& request, const Role& role) {
    using namespace guildwar;
    std::map<int, HpShare> shares;
    const auto member = request.shared<Guilds>().memberOf(role.key);
    if (!member) return shares;
    // The war is read only and never closed, so the blank record that attacker may add here is not
    // stored.
    auto war = openWar(request);
    for (const auto& [id, share] : attacker(war, war.current, role.key)["hp"].items())
        shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
    return shares;
}

void settleWarBattle(Request& request, Role& /*role*/, std::int64_t targetAccount, bool won,
                     const pb::combat_result_req_inner& outcome) {
    using namespace guildwar;
    const auto [me, guild] = membershipOf(request);
    auto war = openWar(request);
    const auto* round = roundNow(war);
    if (round == nullptr) {
        closeWar(war);
        return;  // the round ended during the battle: it counts for nothing
    }
    const int m = round->matches;
    const int other = opponentIn(war, war.current, m, guild.id);
    const RoleKey key{targetAccount, war.zone};
    // mine and held stay valid while other records are added below, because nlohmann's default
    // object is a std::map, whose inserts do not move existing entries.
    auto& mine = attacker(war, war.current, me.role);
    // Heroes missing from the outcome keep the share they had, and negative reports are raised to
    // 0.
    for (const auto& hero : outcome.self_heroes())
        mine["hp"][std::to_string(hero.hero_id())] = {std::max(0, hero.molecular()), std::max(0, hero.denominator())};
    auto& held = defender(war, war.current, m, key);
    held["being"] = 0;
    // A win sets every reported defender to 0 whatever share was reported for it. Defenders the
    // outcome does not name keep their earlier share, so a won battle need not leave the team
    // dead.
    if (won) {
        for (const auto& hero : outcome.target_heroes())
            held["hp"][std::to_string(hero.hero_id())] = {0, std::max(0, hero.denominator())};
    } else {
        for (const auto& hero : outcome.target_heroes())
            held["hp"][std::to_string(hero.hero_id())] = {std::max(0, hero.molecular()),
                                                          std::max(0, hero.denominator())};
    }
    // The cooldown runs from the battle's end, and the raised count picks its row: the first
    // attack gives num 1 and so the row of 1.
    mine["cold"] = war.now;
    mine["num"] = mine.value("num", 0) + 1;
    int points = won ? kWonAttack : kLostAttack;
    int index = 0;
    for (const auto& each : war.core().shared<Guilds>().members(other)) {
        if (each.role == key) break;
        ++index;
    }
    // This must follow the writing of the defenders' shares, from which enemyStanding decides
    // whether the team is dead. A win gives 10 points, a win that leaves the whole team at 0 gives
    // 30, and a loss gives 2.
    if (const auto member = war.core().shared<Guilds>().memberOf(key); member && won)
        if (enemyStanding(war, war.current, m, *member, index).dead) points += kDestroyed;
    mine["score"] = mine.value("score", 0) + points;
    auto& scores = war.week(war.current)["scores"][std::to_string(m)];
    // A round's first score finds null here, and value() throws on anything but an object.
    if (!scores.is_object()) scores = json::object();
    scores[std::to_string(guild.id)] = scores.value(std::to_string(guild.id), 0) + points;

    // The change: the attacker's shares and the opponent's teams; each guild-mate gets its own shares with them.
    const auto teams = enemyTeams(war, war.current, m, other);
    // The opponent's teams are the same for everyone, but my_hp differs by receiver, so the
    // message is built once per member.
    const auto changeFor = [&](RoleKey whom) {
        pb::ext_info ext;
        auto& combat = *ext.mutable_combat();
        combat.set_is_filled(1);
        addShares(*combat.mutable_my_hp(), attacker(war, war.current, whom)["hp"]);
        for (const auto& team : teams)
            *combat.add_members_mrole() = team.record;
        return ext;
    };
    request.attach(changeFor(me.role));
    for (const auto& mate : war.core().shared<Guilds>().members(guild.id)) {
        // The attacker already has the change through attach, and made-up members have no client
        // to push to.
        if (mate.role == me.role || !isReal(mate.role)) continue;
        const auto ext = changeFor(mate.role);
        pb::role_notify_rsp push;
        push.set_ret(pb::msg_ret::success);
        *push.mutable_ext() = ext;
        request.pushTo(Audience::of(mate.role), push);
    }
    // Saved after the loop, so the blank records that changeFor may add for guild-mates are stored
    // along with the result.
    closeWar(war);
}

}  // namespace standin
