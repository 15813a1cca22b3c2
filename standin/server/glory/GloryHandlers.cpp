// The Sky Altar: twelve stations kept by made-up players in rising strength, fought in order; the hit points of
// every hero, the player's and the keepers', carried as shares from battle to battle; resets within the VIP
// level's allowance; and the ranking of the stations reached. The run is the role's own (its state "glory"); the
// ranking is the zone's board (Rankings, board::kGlory).

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/error_code.pb.h"
#include "protocol/glory.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/glory/GloryBattles.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/rank/Rankings.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// Stations in one run. newRun spreads the keepers over this many, seedGloryBoard scales its scores
// to it, and a win at the last one ends the run in settleGloryBattle.
constexpr int kGloryStations = 12;
constexpr int kGloryRanking = 50;

// Gives a reference into the role's state, so what a caller writes through it changes the run
// itself.
nlohmann::json& gloryState(Role& role) {
    return objectAt(role.state, "glory");
}

// Resets used, from the daily counters; without an entry there it is 0.
int gloryUsed(Role& role) {
    return dailyCounters(role).value("glory_num", 0);
}

// The made-up players who have a team, weakest first.
std::vector<MadeUpPlayer> keepersByStrength(Request& request) {
    std::vector<MadeUpPlayer> keepers;
    for (auto& player : request.shared<MadeUpPlayers>().all())
        if (!player.heroes.empty()) keepers.push_back(std::move(player));
    // A stable sort keeps keepers of equal strength in the order they were listed. newRun and
    // seedGloryBoard both read a keeper's place from this order.
    std::stable_sort(keepers.begin(), keepers.end(),
                     [](const MadeUpPlayer& a, const MadeUpPlayer& b) { return a.fight_capacity < b.fight_capacity; });
    return keepers;
}

// A new run: twelve keepers of rising strength, each drawn near its place in the order, every hero at full health.
void newRun(Request& request, Role& role) {
    auto& state = gloryState(role);
    const auto keepers = keepersByStrength(request);
    // The places below run from 0 to count - 1, so an empty list has to be refused first; the run
    // already kept is still whole here.
    if (keepers.empty()) throw Refused(pb::msg_ret::failed);
    nlohmann::json stations = nlohmann::json::array();
    const auto count = static_cast<int>(keepers.size());
    for (int i = 0; i < kGloryStations; ++i) {
        // Spreads the twelve stations evenly over the sorted keepers and adds a small random step.
        // With 100 keepers, station 6 (i = 5) starts from 5 * 99 / 11 = 45; the last starts from
        // 99, where the clamp keeps the step inside the list. With few keepers, one may hold
        // several stations.
        const int at = std::clamp(
            i * (count - 1) / (kGloryStations - 1) + static_cast<int>(request.random().between(0, 1)), 0, count - 1);
        const auto& keeper = keepers[static_cast<std::size_t>(at)];
        nlohmann::json hp = nlohmann::json::object();
        for (const auto& hero : keeper.heroes) {
            // Each hero's hit points are kept as a pair, what is left and the whole, under the
            // hero's id as text, since JSON keys are strings.
            const int most = heroMaxHp(request, hero.hero_id, hero.level, hero.stars);
            hp[std::to_string(hero.hero_id)] = {most, most};
        }
        stations.push_back({{"pass", i + 1}, {"uin", keeper.uin}, {"hp", hp}});
    }
    // The run is replaced as a whole: the first station is next, nothing is cleared, and an empty
    // "mine" means that every hero of the player is at full health.
    state["stations"] = stations;
    state["pass"] = 1;
    state["clear"] = 0;
    state["mine"] = nlohmann::json::object();
}

// Begins the first run when it is first needed, whether by the info request or by a battle, so
// callers can rely on the stations being there.
nlohmann::json& runOf(Request& request, Role& role) {
    auto& state = gloryState(role);
    if (!state.contains("stations")) newRun(request, role);
    return state;
}

// Turns a kept pair into the protocol's fraction: the molecular is what is left, the denominator
// the whole.
void addShare(google::protobuf::RepeatedPtrField<pb::combat_hero_info>& to, int heroId, const nlohmann::json& share) {
    auto& entry = *to.Add();
    entry.set_hero_id(heroId);
    entry.set_molecular(share.at(0).get<int>());
    entry.set_denominator(share.at(1).get<int>());
}

void fillStation(Request& request, pb::other_role_infos& to, const nlohmann::json& station, int zone) {
    to.set_pass(station["pass"].get<int>());
    // Only the keeper's uin is kept in the run, so his card is built afresh here. If he is no
    // longer found, the station still goes out with its number and hit points.
    if (const auto keeper = request.shared<MadeUpPlayers>().find(station["uin"].get<int>()))
        fillCard(request, *to.mutable_targets(), *keeper, zone);
    for (const auto& [id, share] : station["hp"].items())
        addShare(*to.mutable_other_hp(), std::stoi(id), share);
}

// A template because the info and the reset replies are different messages with the same fields
// for the run.
template <class Reply>
void fillRun(Request& request, Role& role, Reply& reply) {
    auto& run = runOf(request, role);
    reply.set_num(static_cast<std::uint32_t>(gloryUsed(role)));
    reply.set_now_pass(run["pass"].get<std::uint32_t>());
    for (const auto& station : run["stations"])
        fillStation(request, *reply.add_targets(), station, role.key.zone);
    for (const auto& [id, share] : run["mine"].items())
        addShare(*reply.mutable_my_hp(), std::stoi(id), share);
}

pb::glory_info_rsp info(Request& request, Role& role, const pb::glory_info_req& /*message*/) {
    pb::glory_info_rsp response;
    fillRun(request, role, response);
    // fillRun has already begun a run if there was none, so the state read here is that of the run
    // just sent.
    response.set_clearance(gloryState(role).value("clear", 0));
    for (const auto& hero : role.snapshot.hero_info().heros())
        response.add_hero_id()->set_id(hero.base_id());
    return response;
}

pb::glory_resetting_rsp reset(Request& request, Role& role, const pb::glory_resetting_req& /*message*/) {
    const int allowed = vipPrivileges(request.core().tables, role).glory_reset();
    // With an allowance of 2, resets go through at 0 and 1 used and are refused at 2. The ranking
    // is left as it is.
    if (gloryUsed(role) >= allowed) throw Refused(pb::msg_ret::err_not_enough_num);
    role.state["daily"]["glory_num"] = gloryUsed(role) + 1;
    newRun(request, role);
    pb::glory_resetting_rsp response;
    fillRun(request, role, response);
    return response;
}

// The made-up players stand on the zone's board from its first reading, each at the station that its strength
// would reach.
void seedGloryBoard(Request& request, int zone) {
    auto& rankings = request.shared<Rankings>();
    const auto keepers = keepersByStrength(request);
    // The weakest keeper's entry marks the board as seeded, so later readings do not set the
    // scores again.
    if (keepers.empty() || rankings.entryOf(board::kGlory, {keepers.front().uin, zone})) return;
    const auto count = static_cast<int>(keepers.size());
    // Scales a keeper's place to a station from 1 to 12: with 100 keepers, the first gets 1, place
    // 50 gets 1 + 550 / 99 = 6 and the last gets 12. The max avoids a division by zero when there
    // is a single keeper.
    for (int i = 0; i < count; ++i)
        rankings.set(board::kGlory, {keepers[static_cast<std::size_t>(i)].uin, zone},
                     1 + i * (kGloryStations - 1) / std::max(1, count - 1), 0);
}

pb::glory_rank_info_rsp ranking(Request& request, Role& role, const pb::glory_rank_info_req& /*message*/) {
    seedGloryBoard(request, role.key.zone);
    pb::glory_rank_info_rsp response;
    for (const auto& entry : request.shared<Rankings>().top(board::kGlory, role.key.zone, kGloryRanking)) {
        // An entry without a player to show is skipped; the others keep their board rank, so the
        // list may have gaps.
        const auto player = ladderPlayer(request, entry.role);
        if (!player) continue;
        auto& card = *response.add_ranks();
        fillCard(request, card, *player, role.key.zone);
        card.set_rank(entry.rank);
        card.set_win_num(static_cast<int>(entry.score));
    }
    return response;
}

const Handlers gloryHandlers([](Registry& r) {
    r.on(info);
    r.on(reset);
    r.on(ranking);
});

}  // namespace

GloryKeeper gloryKeeper(Request& request, Role& role, int station) {
    auto& run = runOf(request, role);
    // A cleared run still has "pass" at the last station, so the clear mark is tested as well;
    // otherwise that station could be fought again.
    if (run.value("clear", 0) == 1 || run["pass"].get<int>() != station) throw Refused(pb::msg_ret::err_combat_start);
    for (const auto& held : run["stations"]) {
        if (held["pass"].get<int>() != station) continue;
        const auto keeper = request.shared<MadeUpPlayers>().find(held["uin"].get<int>());
        if (!keeper) break;
        GloryKeeper found{*keeper, {}};
        for (const auto& [id, share] : held["hp"].items())
            found.shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
        return found;
    }
    throw Refused(pb::msg_ret::err_combat_start);
}

// The role is const here, so this cannot begin a run as runOf does: without one it returns no
// shares, which means full health.
std::map<int, HpShare> gloryOwnShares(const Role& role) {
    std::map<int, HpShare> shares;
    const auto state = role.state.find("glory");
    if (state == role.state.end() || !state->is_object() || !state->contains("mine")) return shares;
    for (const auto& [id, share] : (*state)["mine"].items())
        shares[std::stoi(id)] = {share.at(0).get<int>(), share.at(1).get<int>()};
    return shares;
}

void settleGloryBattle(Request& request, Role& role, int station, bool won,
                       const pb::combat_result_req_inner& outcome) {
    // Only the heroes that the result names get new shares; the others keep what they had.
    auto& run = runOf(request, role);
    // A lost battle leaves the whole line fallen, as the client marks it, whatever a hero had left at its end.
    for (const auto& hero : outcome.self_heroes())
        run["mine"][std::to_string(hero.hero_id())] =
            won ? nlohmann::json{std::max(0, hero.molecular()), std::max(0, hero.denominator())} : nlohmann::json{0, 0};
    for (auto& held : run["stations"]) {
        if (held["pass"].get<int>() != station) continue;
        // After a win the keeper's whole line is set to nothing left, whatever the result
        // reported. After a loss his wounds stay for the next try, and ids that his line does not
        // hold are ignored.
        if (won) {
            for (auto& [id, share] : held["hp"].items())
                share = {0, 0};
        } else {
            for (const auto& hero : outcome.target_heroes()) {
                const auto key = std::to_string(hero.hero_id());
                if (held["hp"].contains(key))
                    held["hp"][key] = {std::max(0, hero.molecular()), std::max(0, hero.denominator())};
            }
        }
    }
    if (won) {
        // A win at station 3 makes 4 the next one; a win at 12 sets the clear mark and leaves
        // "pass" at 12. After a loss neither changes, so the same station stays next.
        if (station >= kGloryStations)
            run["clear"] = 1;
        else
            run["pass"] = station + 1;
        request.shared<Rankings>().raise(board::kGlory, role.key, station, request.now());
    }
    pb::ext_info ext;
    auto& change = *ext.mutable_glory_info();
    change.set_is_filled(1);
    for (const auto& [id, share] : run["mine"].items())
        addShare(*change.mutable_my_hp(), std::stoi(id), share);
    // Sends the station just fought, not the one that "pass" may have moved on to.
    for (const auto& held : run["stations"])
        if (held["pass"].get<int>() == station) fillStation(request, *change.mutable_targets(), held, role.key.zone);
    request.attach(ext);
}

}  // namespace standin
