#include <algorithm>
#include <ctime>

#include "ServerFixture.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/task.pb.h"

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
    EXPECT_EQ(after.tasks_size(), 3);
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

}  // namespace
}  // namespace test
