// The arena: the player's standing with three opponents above it, the purchases of a challenge and of the
// cooldown's end, new opponents, the top of the ladder and the player's battles. The ladder and the battles are
// the zone's shared tables (ArenaLadder); the counts of the day are the role's own.

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "base/Random.h"
#include "protocol/arena.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/arena/ArenaBattles.h"
#include "standin/server/arena/ArenaLadder.h"
#include "standin/server/arena/ArenaPlayers.h"
#include "standin/server/quest/QuestProgress.h"
#include "standin/server/role/DailyReset.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

constexpr int kArenaPrice = 10;  // diamonds, for a challenge and for the cooldown's end
constexpr int kArenaTargets = 3;
constexpr int kArenaRanking = 50;
constexpr int kArenaBattlesKept = 15;
constexpr int kBuyChallenge = 1;
constexpr int kClearCooldown = 2;
constexpr int kNewTargets = 3;
constexpr int kArenaExtField = 9;  // ext_info.arena_info

int leftOf(Role& role) {
    return dailyCounters(role).value("arena_left_num", kArenaChallengesPerDay);
}
int cooldownOf(Role& role) {
    return dailyCounters(role).value("arena_cd_time", 0);
}
int boughtOf(Role& role) {
    return dailyCounters(role).value("arena_reset_num", 0);
}

// The ranks of three opponents above the player: drawn from the places just above it, wider the lower it
// stands; at the top, from the first four places.
std::vector<int> targetRanks(Request& request, int rank) {
    std::vector<int> pool;
    if (rank <= kArenaTargets + 1) {
        for (int r = 1; r <= kArenaTargets + 1; ++r)
            if (r != rank) pool.push_back(r);
    } else {
        const int window = std::max(kArenaTargets, rank / 10 + kArenaTargets);
        for (int r = std::max(1, rank - window); r < rank; ++r)
            pool.push_back(r);
    }
    std::vector<int> chosen;
    while (!pool.empty() && static_cast<int>(chosen.size()) < kArenaTargets) {
        const auto at =
            static_cast<std::size_t>(request.random().between(0, static_cast<std::int64_t>(pool.size()) - 1));
        chosen.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

template <class Cards>
void addCardAt(Request& request, Cards& cards, int zone, int rank) {
    const auto place = request.shared<ArenaLadder>().at(zone, rank);
    if (!place) return;
    const auto player = ladderPlayer(request, place->role);
    if (!player) return;
    fillCard(request, *cards.Add(), *player, zone);
}

template <class Cards>
void addTargets(Request& request, Cards& cards, Role& role) {
    const auto place = request.shared<ArenaLadder>().enter(role.key);
    for (const int rank : targetRanks(request, place.rank))
        addCardAt(request, cards, role.key.zone, rank);
}

// The role's arena record with all six values, targets included.
pb::ext_info_arena arenaRecord(Request& request, Role& role) {
    pb::ext_info_arena record;
    record.set_is_filled(1);
    const auto place = request.shared<ArenaLadder>().enter(role.key);
    record.set_left_num(leftOf(role));
    record.set_cooldown_time(cooldownOf(role));
    record.set_rank(place.rank);
    record.set_reset_num(boughtOf(role));
    record.set_history_rank(place.best);
    addTargets(request, *record.mutable_targets(), role);
    return record;
}

pb::arena_info_rsp info(Request& request, Role& role, const pb::arena_info_req& /*message*/) {
    const auto record = arenaRecord(request, role);
    pb::arena_info_rsp response;
    response.set_left_num(record.left_num());
    response.set_cooldown_time(record.cooldown_time());
    response.set_rank(record.rank());
    *response.mutable_targets() = record.targets();
    response.set_reset_num(record.reset_num());
    response.set_history_rank(record.history_rank());
    return response;
}

pb::arena_reset_challenge_rsp reset(Request& request, Role& role, const pb::arena_reset_challenge_req& message) {
    pb::arena_reset_challenge_rsp response;
    response.set_type(message.type());
    auto& daily = dailyCounters(role);
    const auto& vip = vipPrivileges(request.core().tables, role);
    switch (message.type()) {
        case kBuyChallenge:
            // A purchase while free challenges are left, or beyond the VIP level's allowance, is refused.
            if (leftOf(role) > 0 || boughtOf(role) >= vip.arena_max()) throw Refused(pb::msg_ret::err_not_enough_num);
            role.payDiamonds(kArenaPrice);
            daily["arena_left_num"] = leftOf(role) + 1;
            daily["arena_reset_num"] = boughtOf(role) + 1;
            response.set_left_num(leftOf(role));
            *response.mutable_assets() = role.fullAssets();
            break;
        case kClearCooldown:
            if (cooldownOf(role) <= request.now()) throw Refused(pb::msg_ret::failed);
            // From the VIP level whose privilege clears it, the cooldown's end is free.
            if (vip.is_arean_reset() <= 0) role.payDiamonds(kArenaPrice);
            daily["arena_cd_time"] = 0;
            response.set_cooldown_time(0);
            *response.mutable_assets() = role.fullAssets();
            break;
        case kNewTargets:
            addTargets(request, *response.mutable_targets(), role);
            break;
        default:
            throw Refused(pb::msg_ret::failed);
    }
    response.set_reset_num(boughtOf(role));
    return response;
}

pb::arena_rank_rsp ranking(Request& request, Role& role, const pb::arena_rank_req& /*message*/) {
    request.shared<ArenaLadder>().enter(role.key);
    pb::arena_rank_rsp response;
    for (const auto& place : request.shared<ArenaLadder>().top(role.key.zone, kArenaRanking))
        if (const auto player = ladderPlayer(request, place.role))
            fillCard(request, *response.add_ranks(), *player, role.key.zone);
    return response;
}

pb::arena_combat_rsp combats(Request& request, Role& role, const pb::arena_combat_req& /*message*/) {
    pb::arena_combat_rsp response;
    for (auto& battle : request.shared<ArenaLadder>().battles(role.key)) {
        if (response.combats_size() == kArenaBattlesKept) break;
        // The opponent's card as the ladder now stands.
        const RoleKey opponent{static_cast<std::int64_t>(battle.target().id().uin()), role.key.zone};
        if (const auto player = ladderPlayer(request, opponent)) {
            battle.clear_target();
            fillCard(request, *battle.mutable_target(), *player, role.key.zone);
        }
        *response.add_combats() = std::move(battle);
    }
    return response;
}

const Handlers arenaHandlers([](Registry& r) {
    r.on(info);
    // Applying the arena record asks for new opponents: it never rides on their answer.
    r.on(reset).keepsBack(kArenaExtField);
    r.on(ranking);
    r.on(combats);
});

}  // namespace

void checkArenaChallenge(Request& request, Role& role) {
    if (leftOf(role) <= 0) throw Refused(pb::msg_ret::err_not_enough_num);
    if (cooldownOf(role) > request.now()) throw Refused(pb::msg_ret::err_in_cooldown);
}

void settleArenaBattle(Request& request, Role& role, RoleKey opponent, bool won, const std::string& recordKey) {
    auto& ladder = request.shared<ArenaLadder>();
    ladder.enter(role.key);
    const auto theirs = ladder.placeOf(opponent);
    auto& daily = dailyCounters(role);
    daily["arena_left_num"] = std::max(0, leftOf(role) - 1);
    daily["arena_cd_time"] = static_cast<int>(request.now() + kArenaCooldown);
    questActionDone(request, role, QuestAction::arenaChallenged);
    // The swap is judged by the ladder as it stands now: an opponent who has fallen below the challenger since
    // the challenge began leaves both where they are.
    const int risen = won && theirs ? ladder.swapAfterWin(role.key, opponent) : 0;

    const auto opponentPlayer = ladderPlayer(request, opponent);
    const auto self = ladderPlayer(request, role.key);
    pb::arena_combat_info mine;
    mine.set_time(static_cast<std::uint32_t>(request.now()));
    mine.set_combat_result(won ? 1 : 0);
    mine.set_rank_changed(risen);
    if (opponentPlayer) fillCard(request, *mine.mutable_target(), *opponentPlayer, role.key.zone);
    mine.set_record_key(recordKey);
    ladder.addBattle(role.key, mine);

    pb::ext_info ext;
    *ext.mutable_arena_info() = arenaRecord(request, role);
    request.attach(ext);

    if (opponent.account >= kFirstMadeUpAccount || !theirs) return;
    // A real opponent finds the battle among its own, from its side, and hears of it at its next reply.
    pb::arena_combat_info their;
    their.set_time(mine.time());
    their.set_combat_result(won ? 0 : 1);
    their.set_rank_changed(-risen);
    if (self) fillCard(request, *their.mutable_target(), *self, role.key.zone);
    their.set_record_key(recordKey);
    ladder.addBattle(opponent, their);
    auto defender = request.core().roles.load(opponent);
    if (!defender) return;
    pb::ext_info news;
    *news.mutable_arena_info() = arenaRecord(request, *defender);
    news.mutable_notify_info()->set_is_filled(1);
    news.mutable_notify_info()->set_arena_reduce(1);
    request.attachTo(opponent, news);
}

}  // namespace standin
