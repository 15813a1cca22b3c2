// The sky war, which nothing in the town opens yet: the player's standing (section, points, battles of the day and
// the section's rewards), the season, the two rank lists, matching against a made-up player near the player's
// points, the battle against that player and what it changes, and the claims of the daily and weekly section
// rewards. The standing is the role's own (state "sky");
// the rank lists are the zone's boards (Rankings, board::kSkyBattleDay and kSkyBattleMark).

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "protocol/error_code.pb.h"
#include "protocol/sky_battle.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/players/MadeUpPlayers.h"
#include "standin/server/rank/Rankings.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/skywar/SkyBattles.h"
#include "tables/ziv_sky_battle_data.pb.h"

namespace standin {

namespace {

// Tested at signup and again at the start of a battle, but counted when a battle is settled. A
// match that is found and not fought therefore uses up none of the ten.
constexpr int kSkyMatchesPerDay = 10;
constexpr int kSkyRankLength = 50;
// In seconds, as are the times that it is combined with.
constexpr std::int64_t kSkyDay = 24 * 3600;
constexpr std::int64_t kSkySeasonDays = 28;
constexpr int kSkyRewardDay = 1;
constexpr int kSkyRewardWeek = 2;
constexpr int kSkyMatched = 1;
// The points that a won battle adds and a lost one takes away.
constexpr int kSkyWinPoints = 30;
constexpr int kSkyLossPoints = 15;

// Holds the points, wins and losses, the season's first day, the week of the last weekly claim,
// and the state of the matching: "matching" while signed up, "target" once an opponent is found.
// Counts that belong to a day are in the daily counters instead.
nlohmann::json& skyState(Role& role) {
    return objectAt(role.state, "sky");
}

// The section that the points reach: the last row, in table order, whose score they reach.
const tbl::ziv_sky_battle_data::ziv_section_reward_unit* sectionOf(Request& request, int mark) {
    const tbl::ziv_sky_battle_data::ziv_section_reward_unit* reached = nullptr;
    // With scores of 0, 100 and 200, a mark of 150 ends at the row of 100. Rows whose group is 0
    // are passed over. The result is null when no row is reached, and callers have to allow for
    // that.
    for (const auto& row : request.core().tables.get<tbl::ziv_sky_battle_data>().section_reward_rows())
        if (row.section_group() > 0 && row.score() <= mark) reached = &row;
    return reached;
}

pb::sky_battle_info_rsp info(Request& request, Role& role, const pb::sky_battle_info_req& /*message*/) {
    auto& state = skyState(role);
    const int mark = state.value("mark", 0);
    const auto* section = sectionOf(request, mark);
    pb::sky_battle_info_rsp response;
    auto& mine = *response.mutable_role_info();
    *mine.mutable_id() = role.id();
    mine.set_section_id(section ? static_cast<std::uint32_t>(section->section()) : 0);
    mine.set_mark(static_cast<std::uint32_t>(mark));
    mine.set_win_num(state.value("win", 0U));
    mine.set_loss_num(state.value("loss", 0U));
    mine.set_total_num(state.value("win", 0U) + state.value("loss", 0U));
    if (section) {
        mine.set_day_reward_coin(static_cast<std::uint32_t>(section->day_gold()));
        mine.set_day_reward_battle_point(static_cast<std::uint32_t>(section->day_point()));
        mine.set_week_reward_coin(section->week_gold());
        mine.set_week_reward_battle_point(section->week_point());
    }
    // Both flags need a section as well as an open claim, which matches pick(): it refuses a role
    // without one.
    mine.set_can_pick_day_reward(section && !dailyCounters(role).value("sky_day_picked", false) ? 1 : 0);
    // Weeks are blocks of seven days counted from the start of the clock, not from the role's
    // first day. pick() stores the same number, so the two formulas must stay alike. The default
    // of -1 equals no real week and leaves a first claim open.
    const std::int64_t week = request.now() / (7 * kSkyDay);
    mine.set_can_pick_week_reward(section && state.value("week_picked", std::int64_t{-1}) != week ? 1 : 0);
    mine.set_match_num(dailyCounters(role).value("sky_matches", 0));
    mine.set_max_match_num(kSkyMatchesPerDay);
    // One season of four weeks from the day that the state was first made.
    const std::int64_t first = state.value("first_seen", request.now());
    // The first call stores the present time and later calls write back what they read, so the
    // seasons keep their starting point.
    state["first_seen"] = first;
    auto& season = *response.mutable_sess_info();
    const std::int64_t length = kSkySeasonDays * kSkyDay;
    // Whole seasons since the first day. On day 60 the division 60 / 28 gives 2, so the season
    // runs from day 56 to day 84 with 24 days left.
    const std::int64_t number = (request.now() - first) / length;
    // The id alternates between 1 and 2: season number 2 of the example has id 1, and the next one
    // has id 2.
    season.set_sess_id(static_cast<int>(number % 2 + 1));
    season.set_beg_time(static_cast<int>(first + number * length));
    season.set_end_time(static_cast<int>(first + (number + 1) * length));
    season.set_day_left(static_cast<int>((season.end_time() - request.now()) / kSkyDay));
    response.set_left_time(static_cast<int>(kSkyDay - request.now() % kSkyDay));
    return response;
}

// Type 1 lists the points won in the day's battles and type 2 the total points. An entry whose
// player can't be found is skipped, so the list may be shorter than its full length.
pb::sky_battle_rank_rsp ranking(Request& request, Role& role, const pb::sky_battle_rank_req& message) {
    if (message.rank_type() != 1 && message.rank_type() != 2) throw Refused(pb::msg_ret::failed);
    const auto board = message.rank_type() == 1 ? board::kSkyBattleDay : board::kSkyBattleMark;
    pb::sky_battle_rank_rsp response;
    response.set_rank_type(message.rank_type());
    for (const auto& entry : request.shared<Rankings>().top(board, role.key.zone, kSkyRankLength)) {
        const auto player = ladderPlayer(request, entry.role);
        if (!player) continue;
        auto& row = *response.add_ranks();
        row.mutable_id()->set_uin(static_cast<std::uint64_t>(entry.role.account));
        row.mutable_id()->set_channel_id(kChannel);
        row.mutable_id()->set_zone_id(entry.role.zone);
        row.set_name(player->name);
        row.set_mark(static_cast<int>(entry.score));
        const auto* section = sectionOf(request, static_cast<int>(entry.score));
        row.set_section_id(section ? section->section() : 0);
        row.set_team_lev(player->team_lev);
    }
    return response;
}

pb::sky_battle_signup_rsp signup(Request&, Role& role, const pb::sky_battle_signup_req& /*message*/) {
    // The limit is tested before the flag is set, so a role that has fought its battles can't
    // enter the matching.
    if (dailyCounters(role).value("sky_matches", 0) >= kSkyMatchesPerDay)
        throw Refused(pb::msg_ret::err_not_enough_num);
    // Signing up draws no opponent. It sets the flag that matching() requires, and the opponent is
    // chosen when the client asks for the result.
    skyState(role)["matching"] = true;
    pb::sky_battle_signup_rsp response;
    response.set_count_time(5);
    return response;
}

// Matching pairs the player with the made-up player whose strength is nearest its own points.
pb::sky_battle_matching_result_rsp matching(Request& request, Role& role,
                                            const pb::sky_battle_matching_result_req& /*message*/) {
    auto& state = skyState(role);
    pb::sky_battle_matching_result_rsp response;
    if (!state.value("matching", false)) {
        response.set_matching_status(2);
        return response;
    }
    const int mark = state.value("mark", 0);
    std::optional<MadeUpPlayer> nearest;
    for (auto& player : request.shared<MadeUpPlayers>().all()) {
        // A player without heroes can't be fought, and skyBattleOpponent would refuse one later.
        if (player.heroes.empty()) continue;
        // A twentieth of the fighting strength stands for the made-up player's points. For a mark
        // of 100, strengths of 1800 and 2400 count as 90 and 120, so the first is nearer. On a tie
        // the player met earlier stays.
        if (!nearest || std::abs(player.fight_capacity / 20 - mark) < std::abs(nearest->fight_capacity / 20 - mark))
            nearest = std::move(player);
    }
    // The signup flag is left set here, so the client can ask again without a new signup.
    if (!nearest) {
        response.set_matching_status(2);
        return response;
    }
    // The signup is spent and the opponent's number is kept. skyBattleOpponent compares the
    // battle's target with this number, so the client can't choose another opponent.
    state["matching"] = false;
    state["target"] = nearest->uin;
    response.set_matching_status(kSkyMatched);
    auto& target = *response.mutable_target();
    fillCard(request, *target.mutable_target(), *nearest, role.key.zone);
    const int theirs = nearest->fight_capacity / 20;
    target.set_mark(theirs);
    const auto* section = sectionOf(request, theirs);
    target.set_section_id(section ? section->section() : 0);
    return response;
}

pb::sky_battle_cancel_matching_rsp cancel(Request& request, const pb::sky_battle_cancel_matching_req& /*message*/) {
    auto& state = skyState(request.role());
    // Once an opponent is found the flag is already cleared, so cancelling after that is refused
    // and the found opponent stays.
    if (!state.value("matching", false)) throw Refused(pb::msg_ret::failed);
    state["matching"] = false;
    pb::sky_battle_cancel_matching_rsp response;
    return response;
}

pb::sky_battle_pick_reward_rsp pick(Request& request, Role& role, const pb::sky_battle_pick_reward_req& message) {
    auto& state = skyState(role);
    // The reward follows the section that the role has at the time of the claim, not the one it
    // had when the day or week began.
    const auto* section = sectionOf(request, state.value("mark", 0));
    if (!section) throw Refused(pb::msg_ret::failed);
    int gold = 0;
    if (message.reward_type() == kSkyRewardDay) {
        if (dailyCounters(role).value("sky_day_picked", false)) throw Refused(pb::msg_ret::err_task_reward_picked);
        // The daily mark sits in the day's counters and goes with them, while the weekly one below
        // is a week number that simply stops matching.
        dailyCounters(role)["sky_day_picked"] = true;
        gold = section->day_gold();
    } else if (message.reward_type() == kSkyRewardWeek) {
        const std::int64_t week = request.now() / (7 * kSkyDay);
        if (state.value("week_picked", std::int64_t{-1}) == week) throw Refused(pb::msg_ret::err_task_reward_picked);
        state["week_picked"] = week;
        gold = section->week_gold();
    } else {
        throw Refused(pb::msg_ret::failed);
    }
    role.assets().set_coin(role.assets().coin() + static_cast<std::uint32_t>(gold));
    pb::sky_battle_pick_reward_rsp response;
    response.set_reward_type(message.reward_type());
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// The client applies none of the sky war's attached changes: a role's queued changes wait for its next reply.
const Handlers skyBattleHandlers([](Registry& r) {
    r.on(info).holdsExt();
    r.on(ranking).holdsExt();
    r.on(signup).holdsExt();
    r.on(matching).holdsExt();
    r.on(cancel).holdsExt();
    r.on(pick).holdsExt();
});

}  // namespace

// Gives the opponent for a battle that is about to start and uses up the match. It needs a match
// found by matching(), and the battle's target must be that same player.
MadeUpPlayer skyBattleOpponent(Request& request, Role& role, const pb::combat_info& info) {
    auto& state = skyState(role);
    if (dailyCounters(role).value("sky_matches", 0) >= kSkyMatchesPerDay)
        throw Refused(pb::msg_ret::err_not_enough_num);
    // 0 stands for no match, so it is refused even when the request's target is 0 as well.
    const int matched = state.value("target", 0);
    if (matched == 0 || static_cast<int>(info.target_id().uin()) != matched)
        throw Refused(pb::msg_ret::err_combat_start);
    const auto rival = request.shared<MadeUpPlayers>().find(matched);
    if (!rival || rival->heroes.empty()) throw Refused(pb::msg_ret::err_combat_start);
    // Erased after the last check, so a refused start keeps the match. Once it is gone, a second
    // battle needs a new signup and matching.
    state.erase("target");
    return *rival;
}

// Books a finished battle: the day's count, the points, the win or loss and the rank boards. It
// doesn't look at the match itself, so calling it twice would count the battle twice.
void settleSkyBattle(Request& request, Role& role, bool won) {
    auto& state = skyState(role);
    auto& daily = dailyCounters(role);
    daily["sky_matches"] = daily.value("sky_matches", 0) + 1;
    const int before = state.value("mark", 0);
    // Points don't fall below 0: a loss at 10 points gives 0, not -5, while a win there gives 40.
    // info() sends the mark as an unsigned number and relies on this.
    const int after = won ? before + kSkyWinPoints : std::max(0, before - kSkyLossPoints);
    state["mark"] = after;
    state[won ? "win" : "loss"] = state.value(won ? "win" : "loss", 0U) + 1;
    auto& rankings = request.shared<Rankings>();
    // Set after a loss too, so that the board follows the points downwards.
    rankings.set(board::kSkyBattleMark, role.key, after, request.now());
    // The day's board adds up wins and takes nothing off for losses. From 0, two wins and then a
    // loss leave 60 points on it, while the mark stands at 45. A role without an entry starts from
    // 0.
    if (won) {
        const auto today = rankings.entryOf(board::kSkyBattleDay, role.key);
        rankings.set(board::kSkyBattleDay, role.key, (today ? today->score : 0) + kSkyWinPoints, request.now());
    }
}

}  // namespace standin
