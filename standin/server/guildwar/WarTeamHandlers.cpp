// The defence teams: the guild's own teams and the opponent's, each team's area and lock, and inspiring.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/GuildRecords.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// The index counts the members in the order in which the guild store lists them, starting from 0,
// and ownTeam gets it along with the member.
pb::guild_change_team_rsp myTeams(WarCall& call, const pb::guild_change_team_req&) {
    auto& [request, war, me, guild] = call;
    pb::guild_change_team_rsp response;
    int index = 0;
    for (const auto& member : war.core().shared<Guilds>().members(guild.id))
        *response.add_team() = ownTeam(war, war.current, member, index++);
    return response;
}

pb::guild_members_mrole_rsp enemyPrepare(WarCall& call, const pb::guild_members_mrole_req&) {
    auto& [request, war, me, guild] = call;
    int m = 0;
    // The opponent must be found first, since both the team list and the cheer count below are
    // asked for by it.
    const int other = currentOpponent(war, guild.id, m);
    pb::guild_members_mrole_rsp response;
    for (auto& team : enemyTeams(war, war.current, m, other))
        *response.add_other_team() = std::move(team.record);
    response.set_other_cheer(cheerCount(war, war.current, other));
    return response;
}

// A team's area or lock is changed only by an officer, at any time but a round's pause before its battle and the
// battle itself.
void refuseBeforeAndInBattle(War& war) {
    // Without a current round the change is allowed. With one, the refusal starts at ready_end
    // itself: at ready_end - 1 a move still passes, at ready_end it does not.
    const auto* round = roundNow(war);
    if (round != nullptr && war.now >= round->ready_end) throw Refused(pb::msg_ret::err_guild_areas_closed);
}

// All checks come before the first write, so a refused move leaves the week's teams as they were.
// The stored placing is edited and written back whole, which keeps fields that this method does
// not set, such as the lock.
pb::guild_regional_rsp moveTeam(WarCall& call, const pb::guild_regional_req& message) {
    auto& [request, war, me, guild] = call;
    if (!officer(me)) throw Refused(pb::msg_ret::err_guild_no_right);
    refuseBeforeAndInBattle(war);
    const RoleKey whom = keyOf(message.id(), war.zone);
    const auto member = war.core().shared<Guilds>().memberOf(whom);
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    const int where = message.regional();
    if (where < area::kCommon || where > area::kPower) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& teams = war.week(war.current)["teams"];
    json place = placing(war, war.current, *member, 0);
    // A locked team is refused before its target is looked at, so it cannot go back to the common
    // area either.
    if (place.value("lock", 0) == 1) throw Refused(pb::msg_ret::err_guild_team_locked);
    // Room is counted only when the team enters a limited area from elsewhere. The common area has
    // no limit, and a team that already stands in the chosen area would otherwise be counted
    // against itself. With a limit of 5, a fifth team passes because four stand there, and a sixth
    // is refused.
    if (where != area::kCommon && place.value("area", 0) != where) {
        int standing = 0;
        int index = 0;
        for (const auto& other : war.core().shared<Guilds>().members(guild.id))
            if (placing(war, war.current, other, index++).value("area", 0) == where) ++standing;
        if (standing >= areaLimit(war.core(), cheerCount(war, war.current, guild.id), where))
            throw Refused(pb::msg_ret::err_guild_area_full);
    }
    place["area"] = where;
    place["at"] = war.now;
    teams[keyText(whom)] = place;
    pb::guild_regional_rsp response;
    *response.mutable_team() = ownTeam(war, war.current, *member, 0);
    return response;
}

// The master alone may do this, while moveTeam lets any officer act. The request carries no wanted
// state: each call flips the lock, and the response tells which state came out.
pb::guild_check_team_rsp lockTeam(WarCall& call, const pb::guild_check_team_req& message) {
    auto& [request, war, me, guild] = call;
    if (me.post != post::kMaster) throw Refused(pb::msg_ret::err_guild_no_right);
    refuseBeforeAndInBattle(war);
    const RoleKey whom = keyOf(message.id(), war.zone);
    const auto member = war.core().shared<Guilds>().memberOf(whom);
    if (!member || member->guildId != guild.id) throw Refused(pb::msg_ret::err_illegal_target);
    json place = placing(war, war.current, *member, 0);
    // A placing without a lock field counts as unlocked, so the first call gives 1 and the next
    // gives 0.
    place["lock"] = place.value("lock", 0) == 1 ? 0 : 1;
    war.week(war.current)["teams"][keyText(whom)] = place;
    pb::guild_check_team_rsp response;
    setRoleId(*response.mutable_id(), whom);
    response.set_check(place["lock"].get<int>());
    return response;
}

// Once per member and war, while the guild is signed up and a round is being prepared.
pb::guild_cheer_rsp cheer(WarCall& call, const pb::guild_cheer_req&) {
    auto& [request, war, me, guild] = call;
    const auto* round = roundNow(war);
    // The null test has to stand first, because the second test reads the round. Cheering ends at
    // combat_start itself.
    if (round == nullptr || war.now >= round->combat_start || !isSignedUp(war, war.current, guild.id))
        throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& cheers = war.week(war.current)["cheers"];
    // The role's key in the week's cheers is the mark that makes cheering happen once; its value
    // is the time of the cheer.
    if (cheers.contains(keyText(me.role))) throw Refused(pb::msg_ret::err_not_enough_num);
    cheers[keyText(me.role)] = war.now;
    // The count is taken after the new entry is in place, and the guild is saved with it before
    // its record is built for the response.
    guild.cheers = cheerCount(war, war.current, guild.id);
    war.core().shared<Guilds>().save(guild);
    pb::guild_cheer_rsp response;
    *response.mutable_lists() = guildRecord(war.core(), guild);
    return response;
}

// These handlers take a WarCall instead of the plain request, so each one is registered through
// inWar.
const Handlers warTeamHandlers([](Registry& r) {
    r.on(inWar<myTeams>);
    r.on(inWar<enemyPrepare>);
    r.on(inWar<moveTeam>);
    r.on(inWar<lockTeam>);
    r.on(inWar<cheer>);
});

}  // namespace

}  // namespace standin::guildwar
