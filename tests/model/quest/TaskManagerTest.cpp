/*
 * Checks the quest model against a small table: how the list is sorted, how updates and claim
 * replies change it, and how the timed quest follows the clock. The fixture loads the table,
 * connects the timed claim's reply to the model and counts the red dot's events. Tests then set a
 * list through initTaskInfo, change it by an update or a delivered reply, and read back the list,
 * the toasts, the log or the order of windows. The timed tests set the server clock before they
 * ask, since the answer depends on the hour and on the last claim.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

#include "../role/RoleFixture.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/quest/QuestKeys.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterNetTask.h"
#include "protocol/error_code.pb.h"
#include "protocol/task.pb.h"
#include "support/HeardOrder.h"
#include "support/QuestLists.h"
#include "support/Replies.h"
#include "tables/ziv_task_data.pb.h"

namespace test {
namespace {

using model::TaskManager;
namespace TH = model::TaskHelper;

// Works on the shared TaskManager, so the table and the reply steps are set again before each
// test.
class TaskManagerTest : public RoleTest {
protected:
    void SetUp() override {
        // The timed quests read the device's wall clock: UTC here, so that hours below are UTC hours.
        setenv("TZ", "UTC", 1);
        // setenv changes the environment alone; tzset makes the C library take up the new zone.
        // Without it, local hours could still be worked out in the machine's own zone and the
        // hours below would not match.
        tzset();
        RoleTest::SetUp();
        auto& quests = TaskManager::getInstance();
        // Definitions have to be read before lists arrive, as sorting needs to know each quest's
        // kind.
        quests.readTaskData(table());
        // The timed claim's reply reaches the quests, as the quests' registration sets it.
        model::CharacterNetTask::getInstance().setLimitPhysicalSteps({
            .paidAt = {&quests, &TaskManager::onLimitPhysicalPaid},
            .answered = {&quests, &TaskManager::onLimitPhysicalReply},
        });
        // The event's ids are ignored; the tests care how often it is raised.
        framework::Notifier::getInstance().regist(CmdName::UpdateGreenTipsPoint,
                                                  {owner, "tips", [this](const std::vector<int>&) { ++tipsRaised; }});
    }

    static tbl::ziv_task_data table() {
        tbl::ziv_task_data t;
        // The parameter is auto because each table section has its own row class with the same
        // setters.
        auto row = [](auto* r, int id, int type, const std::string& link = "") {
            r->set_id(id);
            r->set_task_type(type);
            r->set_name("quest " + std::to_string(id));
            r->set_link_ext_params(link);
        };
        row(t.add_main_task_rows(), 10001, TH::main, "10101,2");
        row(t.add_main_task_rows(), 10002, TH::main);
        row(t.add_branch_task_rows(), 20001, TH::branch);
        row(t.add_branch_task_rows(), 20002, TH::branch);
        row(t.add_daily_task_rows(), 30001, TH::daily);
        row(t.add_daily_task_rows(), 30002, TH::daily);
        // This daily quest is the month card's: the sorting test expects it ahead of the claimable
        // ones.
        row(t.add_daily_task_rows(), 30011, TH::daily);
        row(t.add_client_task_rows(), 90001, TH::physical);
        row(t.add_client_task_rows(), 90002, TH::physical);
        auto award = [&](int id, int type, int quantity, int item = 0) {
            auto& a = *t.add_task_awards_rows();
            a.set_id(id);
            a.set_award_type(type);
            a.set_quantity(quantity);
            a.set_item_base_id(item);
        };
        award(10001, TH::award_type::gold, 100);
        // A second gold award for the same quest. The model is expected to answer 300 for gold, so
        // the two rows are not added up to 400.
        award(10001, TH::award_type::gold, 300);
        // Item awards, unlike gold, are kept as a list: both rows survive, in table order.
        award(10001, TH::award_type::item, 2, 40011);
        award(10001, TH::award_type::item, 1, 40012);
        return t;
    }

    // Sets the server clock to this UTC day and time (day 0 is 2030-01-01).
    void at(int day, int hour, int minute = 0) {
        // The server clock takes whole seconds, so the fixture's start is divided by 1000. at(0,
        // 12, 30) is 45000 seconds after it. Setting the time can itself raise the red dot's
        // event, which the last test relies on.
        framework::ServerTimerManager::getInstance().setSrvTime(kStartMs / 1000 + day * 86400 + hour * 3600 +
                                                                minute * 60);
    }
    // Uses the same sum as at(), so that claim times and the clock share one scale.
    static std::int64_t timeOf(int day, int hour, int minute = 0) {
        return kStartMs / 1000 + day * 86400 + hour * 3600 + minute * 60;
    }

    TaskManager& quests = TaskManager::getInstance();
    int tipsRaised = 0;
};

TEST_F(TaskManagerTest, TheTableKeepsDefinitionsAwardsAndLinkParametersAsData) {
    const auto mode = quests.getTaskModeById(10001);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->getAwardByType(TH::award_type::gold), 300);
    ASSERT_EQ(mode->getItemAwards().size(), 2u);
    EXPECT_EQ(mode->getItemAwards()[0].base_id, 40011);
    // The text "10101,2" is split at the comma and read by position, counted from 0.
    EXPECT_EQ(mode->linkParam(0), 10101);
    EXPECT_EQ(mode->linkParam(1), 2);
    EXPECT_TRUE(quests.getTaskModeById(10002)->link_ext_params.empty());
    // An id that the table lacks gives null and not an empty definition.
    EXPECT_EQ(quests.getTaskModeById(55555), nullptr);
}

TEST_F(TaskManagerTest, TheListSortsMonthCardThenClaimableThenKindThenId) {
    // The first two lists are merged into one and the third holds the future quest. 30011 leads
    // although it is not claimable. The claimable ones follow, branch before daily and by id
    // within a kind. 10001 comes last: being a main quest does not help it while it is unfinished.
    quests.initTaskInfo(taskList({taskEntry(10001, 0), taskEntry(30002, 1), taskEntry(30011, 0)}),
                        taskList({taskEntry(20002, 1), taskEntry(30001, 1), taskEntry(20001, 1)}),
                        taskList({taskEntry(10002, 0)}));
    EXPECT_EQ(quests.getTaskIdList(), (std::vector<int>{30011, 20001, 20002, 30001, 30002, 10001}));
    EXPECT_TRUE(quests.hadMainTask());
    ASSERT_TRUE(quests.getFutureTaskInfo());
    EXPECT_EQ(quests.getFutureTaskInfo()->id, 10002);
    // A quest without progress entries counts as 1 of 1.
    EXPECT_EQ(quests.getTaskInfoById(10001)->progress, 1);
    EXPECT_EQ(quests.getTaskInfoById(10001)->total_prog, 1);
    EXPECT_TRUE(quests.isNeedTipsPoint());

    // A later list without future quests keeps the future quest; one without a main quest clears the flag.
    quests.initTaskInfo(taskList({}), taskList({}), taskList({}));
    // Empty lists replace the quests held before, so the main quest and the claimable ones are
    // gone, and the red dot with them.
    EXPECT_FALSE(quests.hadMainTask());
    EXPECT_EQ(quests.getFutureTaskInfo()->id, 10002);
    EXPECT_FALSE(quests.isNeedTipsPoint());
}

TEST_F(TaskManagerTest, UpdatesSkipAnUnlistedQuestAlone) {
    // The braces after the status are progress entries of the form {done, needed}: 10001 starts at
    // 0 of 2 and 30001 at 1 of 3.
    quests.initTaskInfo(taskList({taskEntry(10001, 0, {{0, 2}}), taskEntry(30001, 0, {{1, 3}}), taskEntry(20001, 0)}),
                        taskList({}), taskList({}));
    quests.updateTaskStatus(
        taskList({taskEntry(10001, 0, {{1, 2}}), taskEntry(77777, 1), taskEntry(30001, 1, {{3, 3}})}), taskList({}));
    EXPECT_EQ(quests.getTaskInfoById(10001)->progress, 1);
    // The entry after the unlisted quest still applies: the daily quest completes and only the red dot moves.
    EXPECT_EQ(quests.getTaskInfoById(30001)->status, TH::completed);
    // One event for the whole update: 30001 became claimable, while the step of 10001 from 0 to 1
    // of 2 raises none.
    EXPECT_EQ(tipsRaised, 1);

    // A completed main quest goes to the top.
    quests.updateTaskStatus(taskList({taskEntry(10001, 1, {{2, 2}})}), taskList({taskEntry(20002, 0)}));
    // 30001 is claimable too and led the list until now. Once 10001 is completed they are level on
    // that, and the main kind goes before the daily one.
    EXPECT_EQ(quests.getTaskIdList().front(), 10001);
}

TEST_F(TaskManagerTest, ClaimsApplyTheRewardOrToastTheRefusalAndKeepTheList) {
    quests.initTaskInfo(taskList({}), taskList({taskEntry(30001, 1), taskEntry(10001, 1)}), taskList({}));
    quests.sendGetTaskAwardReq(30001, TH::send_reward_from::task_item);
    ASSERT_EQ(sentOf<pb::task_pick_reward_req>().size(), 1u);
    EXPECT_EQ(sentOf<pb::task_pick_reward_req>()[0].id(), 30001u);

    // A refused claim must leave both quests in the list, so that the player can try again.
    pb::task_pick_reward_rsp refused;
    refused.set_ret(pb::msg_ret::failed);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(quests.getTaskIdList().size(), 2u);

    pb::task_pick_reward_rsp ok;
    ok.set_ret(pb::msg_ret::success);
    ok.set_id(30001);
    // The reply's coin field is what the role's getGold() reports, as the check for 777 below
    // shows.
    ok.mutable_assets()->set_coin(777);
    auto& potion = *ok.add_items();
    // 501 is the id of this one item, and 40001 is its kind, by which the bag is asked for the
    // quantity.
    potion.set_id(501);
    potion.set_base_id(40001);
    potion.set_quantity(2);
    // A refusal ends the claim's wait; the player claims again.
    quests.sendGetTaskAwardReq(30001, TH::send_reward_from::task_item);
    EXPECT_EQ(test::deliver(ok), 1u);
    EXPECT_EQ(model::ItemManager::getInstance().getQuantityByBaseId(40001), 2);
    EXPECT_EQ(quests.getTaskIdList(), std::vector<int>{10001});
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), 777);
    EXPECT_EQ(tipsRaised, 1);  // a daily quest left the list

    // The changes request, which no window sends, is refused without a word to the player.
    quests.sendTaskProgUpdateReq();
    pb::task_progress_update_rsp changes;
    changes.set_ret(pb::msg_ret::failed);
    // Compared as a count, because earlier steps of this test may have shown toasts of their own.
    const auto toastsBefore = toasts.size();
    EXPECT_EQ(test::deliver(changes), 1u);
    EXPECT_EQ(toasts.size(), toastsBefore);
    EXPECT_EQ(quests.getTaskIdList(), std::vector<int>{10001});

    // A claim without an origin (the quest-complete window's own) opens nothing more.
    quests.sendGetTaskAwardReq(10001, std::nullopt);
    // The reply is reused with another id, so it still carries the assets and the item. What
    // matters here is that the last quest leaves the list.
    ok.set_id(10001);
    EXPECT_EQ(test::deliver(ok), 1u);
    EXPECT_TRUE(quests.getTaskIdList().empty());
}

// A claim from a quest row opens the quest-complete window once every attached change is in: behind the window of
// a quest that they add, and after the changes of the other features.
TEST_F(TaskManagerTest, AClaimFromARowOpensItsWindowAfterAllItsAttachedChanges) {
    // Connects the quests to the task_info part of a reply's attached changes. Without this step
    // the added quest would not reach the list and its window would not open.
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::task_info, "updateTaskStatus",
                                                       {&quests, &TaskManager::applyExtTask});
    HeardOrder order;
    // Listens at the mail's place among the attached changes, standing for the features other than
    // quests.
    order.hearChanges(framework::ExtPlace::notify_mail);
    order.hearWindow(CmdName::New_Task_View);
    order.hearWindow(CmdName::Finish_Task_View);
    quests.initTaskInfo(taskList({}), taskList({taskEntry(10001, 1)}), taskList({}));
    quests.sendGetTaskAwardReq(10001, TH::send_reward_from::task_item);
    pb::task_pick_reward_rsp ok;
    ok.set_ret(pb::msg_ret::success);
    ok.set_id(10001);
    auto& record = *ok.mutable_ext()->mutable_task_info();
    // Marks the record as filled, as the server does when it has quest changes to send.
    record.set_is_filled(1);
    *record.add_add_tasks() = taskEntry(20001, 0);
    EXPECT_EQ(test::deliver(ok), 1u);
    // The added quest's window opens while the changes are being applied, the mail's place
    // follows, and the finish window comes last. Opened earlier, it would not have all the changes
    // behind it.
    EXPECT_EQ(order.heard, (std::vector<std::string>{"open New_Task_View", "changes", "open Finish_Task_View"}));
    EXPECT_EQ(quests.getTaskIdList(), std::vector<int>{20001});
}

// Each refused quest reply writes its own line to the log; the list and the claim show the code's text too.
TEST_F(TaskManagerTest, EachRefusedReplyIsLoggedWithItsOwnLine) {
    // Works for any reply type. The code is the same for all three, so the differences in the log
    // and the toasts come from the handlers.
    const auto refused = []<class Reply>(Reply reply) {
        reply.set_ret(pb::msg_ret::err_cfg_illegal);
        return test::deliver(reply);
    };
    const struct {
        std::function<void()> send;
        std::function<std::size_t()> refuse;
        const char* line;
        bool shown;
    } cases[] = {
        {[this] { quests.sendTaskInfoReq(); }, [&] { return refused(pb::task_info_rsp{}); },
         "task info  fail,i don't know why---", true},
        {[this] { quests.sendTaskProgUpdateReq(); }, [&] { return refused(pb::task_progress_update_rsp{}); },
         "task update  fail,i don't know why---", false},
        {[this] { quests.sendGetTaskAwardReq(30001, std::nullopt); },
         [&] { return refused(pb::task_pick_reward_rsp{}); }, "get task award fail,i don't know why---", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The request goes out first, so that the refusal answers something. Toasts are cleared
        // and the log is captured only after it, which keeps whatever the sending produced out of
        // the checks.
        c.send();
        toasts.clear();
        LogCapture log;
        EXPECT_EQ(c.refuse(), 1u);
        // The code's number follows the line directly, without a space, so the search text is
        // joined the same way.
        EXPECT_NE(log.text().find(std::string(c.line) + std::to_string(pb::msg_ret::err_cfg_illegal)),
                  std::string::npos)
            << log.text();
        // The changes request is logged but shows the player nothing; the other two also show the
        // text of the code.
        EXPECT_EQ(toasts, c.shown ? std::vector<std::string>{"Invalid game data"} : std::vector<std::string>{});
    }
}

TEST_F(TaskManagerTest, TheTimedQuestFollowsTheHourAndTheLastClaim) {
    // One moment, the last claim before it, and the timed quest expected then: 90001 is the noon
    // quest and 90002 the evening one.
    struct Case {
        int day, hour, minute;
        std::int64_t claim;  // 0 for none
        int id;
        int status;
    };
    const Case cases[] = {
        {0, 12, 30, 0, 90001, TH::completed},
        {0, 12, 30, timeOf(0, 12, 10), 90002, TH::accepted},
        {0, 18, 30, timeOf(0, 12, 10), 90002, TH::completed},
        {0, 19, 0, timeOf(0, 18, 5), 90001, TH::accepted},
        {0, 15, 0, 0, 90002, TH::accepted},
        {0, 9, 0, 0, 90001, TH::accepted},
        {0, 21, 0, timeOf(0, 12, 10), 90001, TH::accepted},
        {1, 9, 0, timeOf(0, 18, 5), 90001, TH::accepted},
        {1, 12, 5, timeOf(0, 12, 10), 90001, TH::completed},
    };
    // The rows walk through the day. At 12:30 the noon quest is claimable, but with a claim at
    // 12:10 the evening one is next and waits. At 18:30 that one is claimable. After a claim at
    // 18:05 the noon quest is named again, for the next day. At 15:00 noon has been missed, so the
    // evening is awaited. A claim at 12:10 yesterday does not block 12:05 today.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " claim " << c.claim);
        // The clock and the claim are both set before the quest is asked for, because the answer
        // is worked out from the two together.
        at(c.day, c.hour, c.minute);
        quests.setPhysicalGetTime(c.claim);
        const auto timed = quests.getLimitPhysicalTaskInfo();
        EXPECT_EQ(timed->id, c.id);
        EXPECT_EQ(timed->status, c.status);
    }
    // The next day forgets the claim.
    at(1, 9);
    quests.setPhysicalGetTime(timeOf(0, 18, 5));
    // Called for its effect: working out the timed quest is what drops a claim from an earlier
    // day, so the stored time reads 0 afterwards.
    quests.getLimitPhysicalTaskInfo();
    EXPECT_EQ(quests.getPhysicalGetTime(), 0);
}

// Nothing but the clock moves here. Passing into the noon window and out of it must each raise the
// red dot's event by itself, with no list or reply arriving.
TEST_F(TaskManagerTest, TheClockTellsTheHudWhenTheTimedQuestOpensAndCloses) {
    at(0, 11, 59);
    EXPECT_FALSE(quests.isNeedTipsPoint());
    // Taken as a starting point, since setting the clock to 11:59 may already have raised the
    // event.
    const int before = tipsRaised;
    at(0, 12, 1);
    EXPECT_EQ(tipsRaised, before + 1);
    EXPECT_TRUE(quests.isNeedTipsPoint());
    at(0, 12, 30);
    // Still inside the window, so no second event: it marks a change and is not repeated while the
    // quest stays open.
    EXPECT_EQ(tipsRaised, before + 1);
    at(0, 14, 0);
    // 14:00 already counts as closed. The event comes once more, so that the HUD asks again and
    // takes the dot away.
    EXPECT_EQ(tipsRaised, before + 2);
    EXPECT_FALSE(quests.isNeedTipsPoint());
}

}  // namespace
}  // namespace test
