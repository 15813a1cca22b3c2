// The war's schedules, reports and rankings: the rounds fought, a guild's results, and the world's and the
// season's rankings.

#include <algorithm>
#include <map>
#include <vector>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

const WarWeek& weekOfKind(War& war, int kind) {
    return kind == 2 ? war.finished : war.fought;
}

pb::guild_service_situation_rsp situation(WarCall& call, const pb::guild_service_situation_req& message) {
    auto& [request, war, me, guild] = call;
    const WarWeek w = weekOfKind(war, message.type());
    pb::guild_service_situation_rsp response;
    // Every pairing carries its winner, so a round is listed once its battle is over.
    for (const auto& round : w.rounds) {
        if (war.now < round.combat_end) continue;
        // One session goes out for each pairing, told from the side of its first guild, so a
        // battle is not listed twice.
        for (const auto& [a, b] : pairings(signedUp(war, w), round.matches))
            fillSession(war, w, a, round.matches, *response.add_session());
    }
    return response;
}

pb::guild_combat_results_rsp results(WarCall& call, const pb::guild_combat_results_req& message) {
    auto& [request, war, me, guild] = call;
    const WarWeek w = weekOfKind(war, message.type());
    // The id comes from the message and may name another guild than the caller's, but it must be
    // one of this zone.
    const auto found = war.core().shared<Guilds>().find(message.id());
    if (!found || found->zone != war.zone) throw Refused(pb::msg_ret::err_guild_not_found);
    pb::guild_combat_results_rsp response;
    int wins = 0;
    int total = 0;
    if (isSignedUp(war, w, found->id)) {
        for (const auto& round : w.rounds) {
            if (war.now < round.combat_end) continue;
            auto& entry = *response.add_session();
            fillSession(war, w, found->id, round.matches, entry);
            // is_combat_rest is 1 for a win and 0 otherwise, so the sum counts wins: rounds of 1,
            // 0 and 1 give 2. It must be read after fillSession has set it.
            wins += entry.is_combat_rest();
            total += roundScore(war, w, round.matches, found->id);
        }
    }
    response.set_integraltotal(total);
    response.set_win_num(wins);
    // The last rank is the guild's place in the week that began one kWarWeek before the chosen
    // one, taken with the same number of rounds.
    response.set_last_rank(
        standings(war, warWeek(w.start - kWarWeek, static_cast<int>(w.rounds.size()))).rankOf(found->id));
    return response;
}

void fillRank(War& war, pb::guild_combat_world_rank_show& entry, int guildId, int rank, int wins, int fought,
              int best) {
    entry.set_id(static_cast<std::uint32_t>(guildId));
    entry.set_now_rank(static_cast<std::uint32_t>(rank));
    entry.set_combat_win_total(static_cast<std::uint32_t>(wins));
    entry.set_combat_join_num(static_cast<std::uint32_t>(fought));
    entry.set_quarter_top_rank(static_cast<std::uint32_t>(best));
    // The numbers above are set in any case; a guild that is no longer found stays in the ranking
    // without name, level, icon or member count.
    if (const auto found = war.core().shared<Guilds>().find(guildId)) {
        entry.set_name(found->name);
        entry.set_lev(static_cast<std::uint32_t>(found->lev));
        entry.set_icon(static_cast<std::uint32_t>(found->icon));
        entry.set_members_len(static_cast<std::uint32_t>(war.core().shared<Guilds>().members(guildId).size()));
    }
}

pb::guild_combat_world_rank_rsp worldRank(WarCall& call, const pb::guild_combat_world_rank_req&) {
    auto& [request, war, me, guild] = call;
    struct Total {
        int wins = 0;
        int fought = 0;
        int best = 0;
    };
    std::map<int, Total> totals;
    const int n = war.doc.value("rounds", kDefaultWarRounds);
    std::vector<std::int64_t> starts;
    // The keys of "weeks" are the start times as text. Weeks without a settled round are passed
    // over, and the walk is finished before standings looks up weeks itself.
    for (const auto& [start, week] : war.doc["weeks"].items())
        if (week.contains("results") && !week["results"].empty()) starts.push_back(std::stoll(start));
    for (const auto start : starts) {
        const auto w = warWeek(start, n);
        const auto table = standings(war, w);
        for (const auto& row : table.rows) {
            auto& total = totals[row.guildId];
            total.wins += row.wins;
            total.fought += row.fought;
            // The best place counts the week under way too, so that a guild in its first war has one.
            const int rank = table.rankOf(row.guildId);
            // A best of 0 means no place yet, since places count from 1. A guild placed 3rd, 1st
            // and 2nd over three weeks goes from 0 to 3 to 1 and stays there.
            if (total.best == 0 || rank < total.best) total.best = rank;
        }
    }
    std::vector<std::pair<int, Total>> rows(totals.begin(), totals.end());
    // More wins come first and the lower id breaks a tie, so equal guilds still get different
    // ranks: guilds 7 and 12 with 5 wins each come out in that order.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second.wins != b.second.wins) return a.second.wins > b.second.wins;
        return a.first < b.first;
    });
    pb::guild_combat_world_rank_rsp response;
    int rank = 0;
    for (const auto& [id, total] : rows)
        fillRank(war, *response.add_rank(), id, ++rank, total.wins, total.fought, total.best);
    return response;
}

pb::guild_combat_this_season_rsp seasonRank(WarCall& call, const pb::guild_combat_this_season_req&) {
    auto& [request, war, me, guild] = call;
    pb::guild_combat_this_season_rsp response;
    const auto table = standings(war, war.fought);
    int rank = 0;
    for (const auto& row : table.rows) {
        ++rank;
        // The season covers one week, so the place now is also given as the best place.
        fillRank(war, *response.add_rank(), row.guildId, rank, row.wins, row.fought, rank);
    }
    return response;
}

const Handlers warReportHandlers([](Registry& r) {
    r.on(inWar<situation>);
    r.on(inWar<results>);
    r.on(inWar<worldRank>);
    r.on(inWar<seasonRank>);
});

}  // namespace

}  // namespace standin::guildwar
