// Settling the war's rounds: a round is settled the first time that any war request of the zone comes after
// its battle has ended. Its winners are decided, a guild of real players that won gets its spoils, and the
// settled rounds make the sessions and standings that the hall, the reports and the rankings show.

#include <algorithm>
#include <map>
#include <string>

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/War.h"

namespace standin::guildwar {

namespace {

// Decides the rounds that have ended and turns the stored outcomes into sessions and standings.
// settle pairs the signed-up guilds, picks each winner and writes the pairs under the week's
// "results", keyed by round; fillSession, standings and warHasResults read that record back, so a
// round has no outcome for them until settle has run. Scores of real guilds come from the week's
// "scores", while a made-up guild's follows from its level: level 5 gives 20, and a guild not
// found counts as level 1 and gives 12.
int madeUpScore(Core& core, int guildId) {
    const auto guild = core.shared<Guilds>().find(guildId);
    return 10 + 2 * (guild ? guild->lev : 1);
}

bool annihilated(War& war, const WarWeek& w, int m, int guildId) {
    if (guildId == 0) return false;
    // enemyTeams is asked for the guild's own teams, as its opponent meets them. No teams at all
    // does not count as annihilated, though all_of would be true for an empty list.
    const auto teams = enemyTeams(war, w, m, guildId);
    return !teams.empty() && std::all_of(teams.begin(), teams.end(), [](const Standing& s) { return s.dead; });
}

int winnerOf(War& war, const WarWeek& w, int m, int a, int b) {
    // A guild without an opponent wins outright. Otherwise annihilation decides before the score:
    // if all of a's teams are dead and b's are not, b wins even with 100 points to 300. When both
    // or neither are gone, the higher score wins, then the lower id.
    if (b == 0) return a;
    const bool aGone = annihilated(war, w, m, a);
    const bool bGone = annihilated(war, w, m, b);
    if (aGone != bGone) return aGone ? b : a;
    const int sa = roundScore(war, w, m, a);
    const int sb = roundScore(war, w, m, b);
    if (sa != sb) return sa > sb ? a : b;
    return std::min(a, b);
}

void addSpoils(War& war, int guildId, std::int64_t at) {
    auto& spoils = war.doc["spoils"][std::to_string(guildId)];
    if (!spoils.contains("way")) spoils["way"] = 1;
    for (int i = 0; i < kSpoilsPerWin; ++i) {
        // The next id is kept in the war's document and shared by all guilds, so two spoils never
        // carry the same id. The time is the battle's end, not the moment of settling, so a round
        // settled late has already used up part of the wait.
        const int id = war.doc.value("nextSpoil", 1);
        war.doc["nextSpoil"] = id + 1;
        spoils["items"].push_back({{"id", id}, {"base", kSpoilItem}, {"qty", 1}, {"at", at}});
    }
}

}  // namespace

int roundScore(War& war, const WarWeek& w, int m, int guildId) {
    if (guildId == 0) return 0;
    if (!realGuild(war.core(), guildId)) return madeUpScore(war.core(), guildId);
    const auto& round = war.week(w)["scores"][std::to_string(m)];
    // A round or guild with no score on record counts as 0; the entry just looked up is null until
    // someone has scored.
    return round.is_object() ? round.value(std::to_string(guildId), 0) : 0;
}

void settle(War& war, const WarWeek& w) {
    auto& results = war.week(w)["results"];
    for (const auto& round : w.rounds) {
        const auto key = std::to_string(round.matches);
        // A round that already has a results entry is skipped, so repeated calls neither change a
        // winner nor give spoils twice.
        if (war.now < round.combat_end || results.contains(key)) continue;
        json pairs = json::array();
        for (const auto& [a, b] : pairings(signedUp(war, w), round.matches)) {
            const int winner = winnerOf(war, w, round.matches, a, b);
            pairs.push_back({{"a", a}, {"b", b}, {"winner", winner}});
            // A win without an opponent brings no spoils, and neither does a made-up guild's win.
            if (b != 0 && realGuild(war.core(), winner)) addSpoils(war, winner, round.combat_end);
        }
        // The entry is written even when there were no pairings, which marks the round as settled.
        results[key] = pairs;
    }
}

// `seeded`: the zone's made-up guilds are made first, if they are not there yet; a look at the war that changes

void fillSession(War& war, const WarWeek& w, int guildId, int m, pb::guild_session_info& record) {
    auto& core = war.core();
    const int other = opponentIn(war, w, m, guildId);
    record.set_session(m);
    const auto results = war.week(w)["results"].find(std::to_string(m));
    // Before the round is settled, is_combat_rest stays unset, which reads the same as a loss.
    if (results != war.week(w)["results"].end())
        for (const auto& pair : *results)
            if (pair["a"].get<int>() == guildId || pair["b"].get<int>() == guildId)
                record.set_is_combat_rest(pair["winner"].get<int>() == guildId ? 1 : 0);
    const auto side = [&](int id, bool first) {
        const auto guild = core.shared<Guilds>().find(id);
        if (!guild) return;
        const int members = static_cast<int>(core.shared<Guilds>().members(id).size());
        if (first) {
            record.set_id(id);
            record.set_name(guild->name);
            record.set_lev(guild->lev);
            record.set_icon(guild->icon);
            record.set_now_members(members);
        } else {
            record.set_other_id(id);
            record.set_other_name(guild->name);
            record.set_other_lev(guild->lev);
            record.set_other_icon(guild->icon);
            record.set_other_members(members);
        }
    };
    side(guildId, true);
    if (other != 0) side(other, false);
}

Standings standings(War& war, const WarWeek& w) {
    std::map<int, Standings::Row> rows;
    // Signed-up guilds get a row before any battle is counted, so they appear with zeros until a
    // round is settled.
    for (const int id : signedUp(war, w))
        rows[id].guildId = id;
    for (const auto& [m, pairs] : war.week(w)["results"].items()) {
        for (const auto& pair : pairs) {
            for (const char* side : {"a", "b"}) {
                const int id = pair[side].get<int>();
                // 0 stands for the missing side of a pairing and gets no row.
                if (id == 0) continue;
                auto& row = rows[id];
                row.guildId = id;
                ++row.fought;
                if (pair["winner"].get<int>() == id) ++row.wins;
                row.score += roundScore(war, w, std::stoi(m), id);
            }
        }
    }
    Standings out;
    for (const auto& [id, row] : rows)
        out.rows.push_back(row);
    // Wins come first, then the summed score, then the lower id, so the order is the same on every
    // call.
    std::sort(out.rows.begin(), out.rows.end(), [](const auto& a, const auto& b) {
        if (a.wins != b.wins) return a.wins > b.wins;
        if (a.score != b.score) return a.score > b.score;
        return a.guildId < b.guildId;
    });
    return out;
}

bool warHasResults(War& war, const WarWeek& w) {
    return !war.week(w)["results"].empty();
}

}  // namespace standin::guildwar
