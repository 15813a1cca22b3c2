// Two real clients on one stand-in server challenge the holder of one rank in the same step and both win, for
// several seeds of the server's chance: the battles run side by side, frame for frame, and whichever result
// reaches the server first takes the rank, the other being judged by the ladder as it then stands. Whatever the
// order, the server's ladder stays whole (every rank from the first to the last held once) and each client ends
// showing what the server holds: its own rank and the ranking's top.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/role/CharacterManager.h"
#include "screens/arena/ArenaLists.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/team/TeamView.h"
#include "standin/server/Core.h"
#include "standin/server/Server.h"
#include "standin/server/arena/ArenaLadder.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "journeys/StoneChains.h"
#include "journeys/arena/ArenaPlay.h"

namespace {

namespace RWT = model::BattleWindowType;

bool raceOver(test::Player& player) {
    const auto here = player.visit();
    auto& windows = screens::BattleWindowManager::getInstance();
    return windows.isShown(RWT::SETTLEMENT_VIEW) || windows.isShown(RWT::FAIL_VIEW);
}

// The zone's ladder on the server, rank to account; every rank held once and none missing.
std::map<int, std::int64_t> raceLadder(standin::Server& server) {
    std::map<int, std::int64_t> held;
    for (const auto& place : server.core().shared<standin::ArenaLadder>().top(test::kNewestZone, 1000)) {
        EXPECT_FALSE(held.contains(place.rank)) << "rank " << place.rank << " held twice";
        held[place.rank] = place.role.account;
    }
    int expected = 1;
    for (const auto& [rank, account] : held)
        EXPECT_EQ(rank, expected++) << "a rank lost";
    return held;
}

int raceRankOf(const std::map<int, std::int64_t>& ladder, std::int64_t account) {
    for (const auto& [rank, holder] : ladder)
        if (holder == account) return rank;
    return 0;
}

// Opens the arena from the town and looks at the ranking and then the records, as a player would to see where
// everyone stands.
void raceLooksAtTheLadder(test::Player& player) {
    const auto here = player.visit();
    framework::WindowCtrl::getInstance().closeAllWin();
    ASSERT_TRUE(journeys::tapArenaBuilding(player));
    ASSERT_TRUE(journeys::arenaShowsOpponents(player));
    player.advance(1);
    ASSERT_TRUE(player.tap("rank_btn"));
    ASSERT_TRUE(player.waitFor(
        [] {
            const auto ranking = std::dynamic_pointer_cast<screens::ArenaRankView>(
                framework::WindowCtrl::getInstance().cachedWin(CmdName::Arena_Rank_View.name));
            return ranking && ranking->filled() == 50;
        },
        "the ranking's fifty rows", 10));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("close_btn"));
    player.advance(1);
    ASSERT_TRUE(player.tap("battle_record_btn"));
    ASSERT_TRUE(player.waitFor([] { return !model::ArenaManager::getInstance().record_list.empty(); }, "the records"));
}

TEST(Journey, ArenaRace) {
    int firstTook = 0;
    int secondTook = 0;
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE(seed);
        test::Player first({.role = "champion", .seed = seed});
        ASSERT_TRUE(test::signIn(first));
        test::Player second({.joins = &first.server()});
        ASSERT_TRUE(test::signIn(second));
        auto& server = first.server();
        std::int64_t accounts[2] = {};
        int index = 0;
        for (test::Player* player : {&first, &second}) {
            const auto here = player->visit();
            ASSERT_TRUE(journeys::tapArenaBuilding(*player));
            ASSERT_TRUE(journeys::arenaShowsOpponents(*player));
            accounts[index++] = model::CharacterManager::getInstance().getRoleId().uin;
        }
        // The holder of the rank just above both of them.
        auto before = raceLadder(server);
        const int firstRank = raceRankOf(before, accounts[0]);
        const int secondRank = raceRankOf(before, accounts[1]);
        ASSERT_GT(firstRank, 0);
        ASSERT_GT(secondRank, 0);
        const int targetRank = std::min(firstRank, secondRank) - 1;
        model::RoleId target;
        target.setData(static_cast<int>(before.at(targetRank)), 1, test::kNewestZone);

        // Each opens the formation window against him, as his card's challenge does, and both confirm in the same
        // step; the battles run side by side, frame for frame.
        for (test::Player* player : {&first, &second}) {
            const auto here = player->visit();
            model::ArenaManager::openChallenge(target);
            ASSERT_TRUE(player->waitFor(
                [] {
                    const auto team = std::dynamic_pointer_cast<screens::TeamView>(
                        framework::WindowCtrl::getInstance().cachedWin("Team_View"));
                    return team && framework::WindowCtrl::getInstance().hasOpeningWinByName("Team_View") &&
                           team->isPoolReady();
                },
                "the formation against the holder"));
            player->advance(1);
        }
        for (test::Player* player : {&first, &second})
            ASSERT_TRUE(player->tap("batlle_cfm_btn"));
        for (test::Player* player : {&first, &second}) {
            const auto here = player->visit();
            ASSERT_TRUE(player->waitFor([] { return model::BattleManager::getInstance().isBattle(); }, "the battle"));
        }
        for (test::Player* player : {&first, &second}) {
            const auto here = player->visit();
            ASSERT_TRUE(player->waitFor("battle_auto_btn", 10));
            player->advance(1);
            if (!model::BattleManager::getInstance().getAutoPlay()) {
                ASSERT_TRUE(player->tap("battle_auto_btn"));
            }
        }
        for (int frame = 0; frame < 60 * 300 && !(raceOver(first) && raceOver(second)); ++frame) {
            if (!raceOver(first)) first.advance(1.0 / 60);
            if (!raceOver(second)) second.advance(1.0 / 60);
        }
        ASSERT_TRUE(raceOver(first) && raceOver(second)) << "both battles ended";
        for (test::Player* player : {&first, &second}) {
            const auto here = player->visit();
            ASSERT_TRUE(screens::BattleWindowManager::getInstance().isShown(RWT::SETTLEMENT_VIEW))
                << "the champion beats a low opponent";
            ASSERT_TRUE(journeys::leaveVictory(*player));
        }

        // One took the rank; the ladder is whole, and the holder went down.
        const auto after = raceLadder(server);
        const int firstNow = raceRankOf(after, accounts[0]);
        const int secondNow = raceRankOf(after, accounts[1]);
        EXPECT_TRUE(firstNow == targetRank || secondNow == targetRank) << "one swap took the rank";
        (firstNow == targetRank ? firstTook : secondTook) += 1;
        EXPECT_GT(raceRankOf(after, target.uin), targetRank);
        EXPECT_EQ(after.size(), before.size()) << "no one added or lost";

        // Each client, looking again, shows what the server holds.
        for (int who = 0; who < 2; ++who) {
            test::Player& player = who == 0 ? first : second;
            raceLooksAtTheLadder(player);
            const auto here = player.visit();
            auto& arena = model::ArenaManager::getInstance();
            EXPECT_EQ(arena.arena_rank, raceRankOf(after, accounts[who])) << "client " << who;
            for (const auto& [rank, role] : arena.rank_list)
                EXPECT_EQ(role->role_id.uin, after.at(rank)) << "client " << who << ", rank " << rank;
            ASSERT_FALSE(arena.record_list.empty());
            EXPECT_EQ(arena.record_list.front().combat_result, 1);
            EXPECT_EQ(arena.record_list.front().role_info->role_id.uin, target.uin);
        }
        if (seed == 1) first.screenshot("Arena_race_records");
    }
    // The seeds make either result reach the server first.
    EXPECT_GT(firstTook, 0);
    EXPECT_GT(secondTook, 0);
}

}  // namespace
