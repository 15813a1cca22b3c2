#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "Battles.h"
#include "ServerFixture.h"
#include "protocol/arena.pb.h"
#include "protocol/boxdraw.pb.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/task.pb.h"
#include "standin/server/Core.h"
#include "standin/server/quest/QuestGoals.h"
#include "tables/ziv_task_data.pb.h"

namespace test {
namespace {

// 12:30 on the machine's wall clock, a day in 2030: inside the lunch window of the timed free energy.
std::int64_t lunchTimeMs() {
    std::tm parts{};
    parts.tm_year = 130;
    parts.tm_mon = 0;
    parts.tm_mday = 10;
    parts.tm_hour = 12;
    parts.tm_min = 30;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts)) * 1000;
}

// A fresh role holds the finished first main quest (gold and team experience for a level), a daily and a branch
// quest in progress; the sample tables give the rewards.
class QuestTest : public StandinTest {
protected:
    const base::Clock* clock() const override { return &manual; }
    static pb::task_pick_reward_rsp claim(WireClient& player, std::uint32_t id) {
        pb::task_pick_reward_req request;
        request.set_id(id);
        return player.call<pb::task_pick_reward_rsp>(request);
    }
    base::ManualClock manual{lunchTimeMs()};
};

TEST_F(QuestTest, AFinishedMainQuestPaysOnceRaisesTheLevelAndBringsTheNextQuest) {
    auto player = newPlayer();
    const auto list = player->call<pb::task_info_rsp>(pb::task_info_req{});
    ASSERT_EQ(list.ret(), pb::msg_ret::success);
    ASSERT_EQ(list.done_tasks_size(), 1);
    EXPECT_EQ(list.done_tasks(0).id(), 10001);
    const auto coinBefore = snapshot(*player).base_info().assets().coin();

    const auto paid = claim(*player, 10001);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.id(), 10001u);
    EXPECT_EQ(paid.assets().coin(), coinBefore + 2000);
    EXPECT_EQ(paid.team_base().lev(), 2);
    EXPECT_EQ(paid.team_base().exp(), 0);
    // The recruit's longsword comes in the same reply, for the first weapon's guided steps at the new level.
    EXPECT_EQ(std::ranges::count_if(paid.items(), [](const auto& item) { return item.base_id() == 11000; }), 1);
    ASSERT_EQ(paid.ext().task_info().add_tasks_size(), 1);
    EXPECT_EQ(paid.ext().task_info().add_tasks(0).id(), 10002);

    EXPECT_EQ(claim(*player, 10001).ret(), pb::msg_ret::err_task_reward_picked);
    // A quest still in progress cannot be claimed either.
    EXPECT_EQ(claim(*player, 30001).ret(), pb::msg_ret::err_task_reward_picked);
    const auto after = snapshot(*player).task_info();
    EXPECT_EQ(after.done_tasks_size(), 0);
    EXPECT_EQ(after.tasks_size(), 4);
}

TEST_F(QuestTest, AQuestAdvancesThroughTheAttachedChangesAndIsReportedFinishedOnce) {
    auto player = newPlayer();
    const auto partway = developer(*player, "quest 30001 2");
    ASSERT_EQ(partway.ext().task_info().update_tasks_size(), 1);
    EXPECT_EQ(partway.ext().task_info().update_tasks(0).is_done(), 0);
    EXPECT_EQ(partway.ext().task_info().update_tasks(0).progs(0).val(), 2);

    const auto done = developer(*player, "quest 20001");
    ASSERT_EQ(done.ext().task_info().update_tasks_size(), 1);
    EXPECT_EQ(done.ext().task_info().update_tasks(0).is_done(), 1);
    const auto again = developer(*player, "quest 20001");
    EXPECT_EQ(again.ext().task_info().update_tasks_size(), 0);
    EXPECT_EQ(claim(*player, 20001).ret(), pb::msg_ret::success);
}

TEST_F(QuestTest, TheTimedFreeEnergyIsGivenOncePerMealWindow) {
    auto player = newPlayer();
    const auto energy = snapshot(*player).base_info().assets().physical();
    const auto lunch = player->call<pb::limit_physical_reward_rsp>(pb::limit_physical_reward_req{});
    ASSERT_EQ(lunch.ret(), pb::msg_ret::success);
    EXPECT_EQ(lunch.assets().physical(), energy + 50);
    EXPECT_EQ(snapshot(*player).physical_info().limit_physcial_time(), lunch.time());
    EXPECT_NE(player->call<pb::limit_physical_reward_rsp>(pb::limit_physical_reward_req{}).ret(), pb::msg_ret::success);

    ASSERT_EQ(developer(*player, "clock +3h").ret(), pb::msg_ret::success);  // 15:30: between meals
    EXPECT_NE(player->call<pb::limit_physical_reward_rsp>(pb::limit_physical_reward_req{}).ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "clock +3h").ret(), pb::msg_ret::success);  // 18:30: dinner
    EXPECT_EQ(player->call<pb::limit_physical_reward_rsp>(pb::limit_physical_reward_req{}).ret(), pb::msg_ret::success);
}

TEST_F(QuestTest, TheChangesRequestNamesEveryQuestHeldAsItStands) {
    auto player = newPlayer();
    ASSERT_EQ(claim(*player, 10001).ret(), pb::msg_ret::success);
    const auto changes = player->call<pb::task_progress_update_rsp>(pb::task_progress_update_req{});
    ASSERT_EQ(changes.ret(), pb::msg_ret::success);
    const auto held = snapshot(*player).task_info();
    ASSERT_EQ(changes.update_tasks_size(), held.tasks_size() + held.done_tasks_size());
    for (int i = 0; i < held.tasks_size(); ++i) {
        EXPECT_EQ(changes.update_tasks(i).id(), held.tasks(i).id());
        EXPECT_EQ(changes.update_tasks(i).is_done(), held.tasks(i).is_done());
    }
    // The claimed quest is gone and the next main quest is there.
    EXPECT_EQ(std::ranges::count_if(changes.update_tasks(), [](const auto& t) { return t.id() == 10001; }), 0);
    EXPECT_EQ(std::ranges::count_if(changes.update_tasks(), [](const auto& t) { return t.id() == 10002; }), 1);
    EXPECT_EQ(changes.add_tasks_size(), 0);
}

// The squire holds the finished branch quest that rewards a gem and gold.
class SquireQuestTest : public QuestTest {
protected:
    std::string role() const override { return "squire"; }
};

TEST_F(SquireQuestTest, AClaimedItemNamesTheAmountAddedToAStackAlreadyHeld) {
    auto player = newPlayer();
    ASSERT_EQ(developer(*player, "item 41400 3").ret(), pb::msg_ret::success);
    const auto paid = claim(*player, 20002);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    ASSERT_EQ(paid.items_size(), 1);
    EXPECT_EQ(paid.items(0).base_id(), 41400);
    EXPECT_EQ(paid.items(0).quantity(), 1);
    int held = 0;
    // Kept whole: a loop over a part of the reply that the call returns would outlive the reply.
    const auto after = snapshot(*player);
    for (const auto& item : after.bag_info().items())
        if (item.base_id() == 41400) {
            EXPECT_EQ(item.id(), paid.items(0).id());
            held += item.quantity();
        }
    EXPECT_EQ(held, 4);
}

// Quilla holds every counted quest of the sample table in progress, with worn gear, gems, skill points and gold
// to work on them, and nothing climbed, fought or drawn yet.
class QuestCountingTest : public QuestTest {
protected:
    std::string role() const override { return "quester"; }

    // The quests that a reply's attached changes report, by id: the progress and whether it is done.
    using Reported = std::map<int, std::pair<int, int>>;
    static Reported reported(const pb::ext_info& ext) {
        Reported quests;
        for (const auto& entry : ext.task_info().update_tasks())
            quests[static_cast<int>(entry.id())] = {entry.progs(0).val(), entry.is_done()};
        return quests;
    }
    static int wornWeapon(WireClient& player) {
        const auto role = snapshot(player);  // kept whole, for the loop over a part of it
        for (const auto& stand : role.eqm_info().eqms())
            for (const auto& entry : stand.eqms())
                if (stand.pos() == 5 && entry.eqm_pos() == kWeaponSlot) return entry.item().id();
        return 0;
    }
    static pb::combat_result_rsp fight(WireClient& player, pb::combat_info::combat_type kind, int id, bool won) {
        const auto started = player.call<pb::combat_start_rsp>(battleStart(kind, id));
        EXPECT_EQ(started.ret(), pb::msg_ret::success) << "the start of " << id;
        return player.call<pb::combat_result_rsp>(battleResult(started.rand_seed(), won ? 1 : 2));
    }
    static pb::combat_result_rsp challengeInArena(WireClient& player, bool won) {
        const auto standing = player.call<pb::arena_info_rsp>(pb::arena_info_req());
        EXPECT_GT(standing.targets_size(), 0);
        pb::combat_start_req start = battleStart(pb::combat_info::arena, kArenaBattle);
        auto& target = *start.mutable_info()->mutable_target_id();
        target.set_uin(standing.targets(0).id().uin());
        target.set_channel_id(1);
        target.set_zone_id(kNewestZone);
        const auto started = player.call<pb::combat_start_rsp>(start);
        EXPECT_EQ(started.ret(), pb::msg_ret::success);
        return player.call<pb::combat_result_rsp>(battleResult(started.rand_seed(), won ? 1 : 2));
    }
    static pb::hero_eqm_powered_rsp enhance(WireClient& player) {
        pb::hero_eqm_powered_req request;
        request.set_hero_id(kCaptain);
        request.set_eqm_pos(kWeaponSlot);
        request.set_item_id(wornWeapon(player));
        return player.call<pb::hero_eqm_powered_rsp>(request);
    }
    static pb::hero_skill_upgrade_rsp raiseSkill(WireClient& player) {
        pb::hero_skill_upgrade_req request;
        request.set_hero_id(kCaptain);
        request.set_skill_id(kValiantStrike);
        return player.call<pb::hero_skill_upgrade_rsp>(request);
    }

    static constexpr int kCaptain = 10000;
    static constexpr int kWeaponSlot = 4;
    static constexpr int kValiantStrike = 30001;
    static constexpr int kBrokenGate = 10001;  // the first campaign stage
    static constexpr int kFirstFloor = 21001;  // the tower's first floor, NORMAL
    static constexpr int kArenaBattle = 22000;
};

// Each quest of the sample table moves where its action happens, and only there: every other quest held stays
// as it was, and what a refusal or a lost battle leaves undone counts for nothing.
TEST_F(QuestCountingTest, EachQuestCountsItsOwnActionWhereItHappens) {
    struct Case {
        const char* what;
        std::function<pb::ext_info(WireClient&)> act;
        Reported expected;
    };
    const std::vector<Case> cases = {
        {"a campaign stage won: the first win on the road and a stage of the day",
         [](WireClient& p) { return fight(p, pb::combat_info::normal_dungeon, kBrokenGate, true).ext(); },
         {{10001, {1, 1}}, {30001, {1, 0}}}},
        {"a campaign stage lost",
         [](WireClient& p) { return fight(p, pb::combat_info::normal_dungeon, kBrokenGate, false).ext(); },
         {}},
        {"a three-star stage won, then swept three times: the day's three stages, and no more",
         [](WireClient& p) {
             fight(p, pb::combat_info::normal_dungeon, kBrokenGate, true);
             pb::dungeon_sweep_req sweep;
             sweep.set_id(kBrokenGate);
             sweep.set_difficulty(1);
             sweep.set_sweep_number(3);
             return p.call<pb::dungeon_sweep_rsp>(sweep).ext();
         },
         {{30001, {3, 1}}}},
        {"a worn piece enhanced", [](WireClient& p) { return enhance(p).ext(); }, {{10002, {1, 1}}}},
        {"every worn piece enhanced at once",
         [](WireClient& p) {
             pb::hero_all_eqm_powered_req request;
             request.set_dest_lev(snapshot(p).base_info().team_base().lev());
             return p.call<pb::hero_all_eqm_powered_rsp>(request).ext();
         },
         {{10002, {1, 1}}}},
        {"an enhance refused above the team level",
         [](WireClient& p) {
             EXPECT_EQ(developer(p, "level 1").ret(), pb::msg_ret::success);  // above the team level
             return enhance(p).ext();
         },
         {}},
        {"a skill of the leader raised", [](WireClient& p) { return raiseSkill(p).ext(); }, {{10003, {1, 1}}}},
        {"an arena challenge lost", [](WireClient& p) { return challengeInArena(p, false).ext(); }, {{10004, {1, 1}}}},
        {"the tower's first floor won",
         [](WireClient& p) { return fight(p, pb::combat_info::climbing, kFirstFloor, true).ext(); },
         {{20001, {1, 1}}}},
        {"the tower's first floor lost",
         [](WireClient& p) { return fight(p, pb::combat_info::climbing, kFirstFloor, false).ext(); },
         {}},
        {"a gem set into the worn weapon",
         [](WireClient& p) {
             pb::hero_eqm_embed_on_req request;
             request.set_hero_id(kCaptain);
             request.set_eqm_pos(kWeaponSlot);
             request.set_item_id(wornWeapon(p));
             auto& gem = *request.add_gems();
             gem.set_pos(2);
             gem.set_item_base_id(41201);
             return p.call<pb::hero_eqm_embed_on_rsp>(request).ext();
         },
         {{20002, {1, 1}}}},
        {"a free draw of the bronze chest",
         [](WireClient& p) {
             pb::boxdraw_get_req request;
             request.mutable_box()->set_box_type(1);
             request.mutable_box()->set_type(2);
             return p.call<pb::boxdraw_get_rsp>(request).ext();
         },
         {{30002, {1, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto player = newPlayer();
        const auto ext = c.act(*player);
        EXPECT_EQ(reported(ext), c.expected);
        // The server's book agrees with what the client was told, and the quests not named have not moved.
        const auto book = snapshot(*player).task_info();
        for (const auto& [id, state] : c.expected) {
            const auto& list = state.second ? book.done_tasks() : book.tasks();
            EXPECT_EQ(std::ranges::count_if(list, [id](const auto& t) { return t.id() == id; }), 1) << id;
        }
        for (const auto& entry : book.tasks())
            if (!c.expected.contains(static_cast<int>(entry.id()))) {
                EXPECT_EQ(entry.progs(0).val(), 0) << entry.id();
            }
    }
}

TEST_F(QuestCountingTest, AFinishedQuestIsReportedOnceAndClaimedForItsReward) {
    auto player = newPlayer();
    ASSERT_EQ(reported(enhance(*player).ext()), (Reported{{10002, {1, 1}}}));
    EXPECT_TRUE(reported(enhance(*player).ext()).empty()) << "a second enhance reports the finished quest again";
    const auto coin = snapshot(*player).base_info().assets().coin();
    const auto paid = claim(*player, 10002);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.assets().coin(), coin + 3000);
}

// A counted action that is the first request of a new day: the reset record's lists, which replace the client's
// after its quest changes, hold the progress; no change names a quest that the client has not been given yet.
TEST_F(QuestCountingTest, AnActionThatOpensTheDayIsInTheResetsLists) {
    auto player = newPlayer();
    ASSERT_EQ(heartbeat(*player).ret(), pb::msg_ret::success);
    manual.advance(24LL * 3600 * 1000);
    pb::boxdraw_get_req request;
    request.mutable_box()->set_box_type(1);
    request.mutable_box()->set_type(2);
    const auto drawn = player->call<pb::boxdraw_get_rsp>(request);
    ASSERT_EQ(drawn.ret(), pb::msg_ret::success);
    ASSERT_GT(drawn.ext().global_info().is_filled(), 0);
    EXPECT_EQ(drawn.ext().task_info().update_tasks_size(), 0);
    const auto& done = drawn.ext().global_info().task().done_tasks();
    EXPECT_EQ(std::ranges::count_if(done, [](const auto& t) { return t.id() == 30002; }), 1);
}

// Every quest that the client may be given is either counted or given by a feature of its own.
TEST_F(QuestCountingTest, EveryQuestOfTheTableHasAGoal) {
    const auto& table = server->core().tables.get<tbl::ziv_task_data>();
    std::vector<int> ids;
    for (const auto& row : table.main_task_rows())
        ids.push_back(row.id());
    for (const auto& row : table.branch_task_rows())
        ids.push_back(row.id());
    for (const auto& row : table.daily_task_rows())
        ids.push_back(row.id());
    ASSERT_FALSE(ids.empty());
    constexpr int kMonthCardStipend = 30011;
    for (const int id : ids)
        if (id != kMonthCardStipend) {
            EXPECT_NE(standin::questGoal(id), nullptr) << "quest " << id << " never moves";
        }
    EXPECT_EQ(standin::questGoal(kMonthCardStipend), nullptr) << "the month card gives its stipend itself";
}

// The day's reset gives the daily quests afresh, whether they were done, claimed or under way, and leaves the
// others as they stand; the client hears it in the reset record.
TEST_F(QuestTest, TheDailyQuestsStartAgainAtTheDaysReset) {
    auto player = newPlayer();
    ASSERT_EQ(developer(*player, "quest 30001 2").ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "quest 30002").ret(), pb::msg_ret::success);
    ASSERT_EQ(claim(*player, 30002).ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "quest 20001").ret(), pb::msg_ret::success);
    manual.advance(24LL * 3600 * 1000);
    const auto next = heartbeat(*player);
    ASSERT_GT(next.ext().global_info().is_filled(), 0);
    const auto& lists = next.ext().global_info().task();
    std::map<int, int> progress;
    for (const auto& entry : lists.tasks())
        progress[static_cast<int>(entry.id())] = entry.progs(0).val();
    EXPECT_EQ(progress, (std::map<int, int>{{30001, 0}, {30002, 0}}));
    ASSERT_EQ(lists.done_tasks_size(), 2);
    EXPECT_EQ(lists.done_tasks(0).id(), 10001);
    EXPECT_EQ(lists.done_tasks(1).id(), 20001);
    for (const auto& entry : lists.tasks()) {
        if (entry.id() == 30001) {
            EXPECT_EQ(entry.progs(0).need_val(), 3);
        }
    }
}

// A claimed branch quest brings the next one of its sheet, as a main quest does, but never one that the role
// has claimed before.
TEST_F(SquireQuestTest, AClaimedBranchQuestBringsTheNextOneOnce) {
    auto player = newPlayer();
    ASSERT_EQ(claim(*player, 20002).ret(), pb::msg_ret::success);
    ASSERT_EQ(developer(*player, "quest 20001").ret(), pb::msg_ret::success);
    const auto paid = claim(*player, 20001);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    EXPECT_EQ(paid.ext().task_info().add_tasks_size(), 0) << "the gem's quest, claimed already, came back";
}

TEST_F(QuestTest, AClaimedBranchQuestBringsTheNextOfItsSheet) {
    auto player = newPlayer();
    ASSERT_EQ(developer(*player, "quest 20001").ret(), pb::msg_ret::success);
    const auto paid = claim(*player, 20001);
    ASSERT_EQ(paid.ret(), pb::msg_ret::success);
    ASSERT_EQ(paid.ext().task_info().add_tasks_size(), 1);
    EXPECT_EQ(paid.ext().task_info().add_tasks(0).id(), 20002);
    EXPECT_EQ(paid.ext().task_info().add_tasks(0).progs(0).need_val(), 1);
}

}  // namespace
}  // namespace test
