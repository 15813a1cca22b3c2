// The quest windows and the new-feature window in the real client: what the list shows and in which order, the
// pop-ups that the quest model and the unlock engine open, one at a time, and what each of them reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/quest/QuestKeys.h"
#include "model/quest/TaskInfo.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "protocol/task.pb.h"
#include "screens/quest/FinishTaskView.h"
#include "screens/quest/NewTaskView.h"
#include "screens/quest/TaskView.h"
#include "screens/role/ActivateScene.h"
#include "support/Player.h"
#include "support/QuestLists.h"
#include "support/Replies.h"
#include "support/Town.h"

namespace {

namespace TH = model::TaskHelper;
using framework::WindowCtrl;
using test::taskEntry;
using test::taskList;

// 2026-01-01 00:00 UTC, the test player's first day.
constexpr std::int64_t kDay = 1767225600;

template <class W>
std::shared_ptr<W> window(std::string_view key) {
    return std::dynamic_pointer_cast<W>(WindowCtrl::getInstance().cachedWin(key));
}

std::string text(const engine::ui::Widget& root, std::string_view name) {
    return root.get<engine::ui::Label>(name)->text();
}
std::string text(const framework::WindowBase& window, std::string_view name) {
    const auto label = std::dynamic_pointer_cast<engine::ui::Label>(window.uiLayer->find(name));
    return label ? label->text() : std::string("(no label ") + std::string(name) + ")";
}

class QuestWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // The timed quests read hours on the device's clock: UTC here.
        setenv("TZ", "UTC", 1);
        tzset();
        player = std::make_unique<test::Player>();
        test::showTown();
        player->step();
        model::TaskManager::getInstance().readTaskData();
        at(12, 30);
    }

    static void at(int hour, int minute) {
        framework::ServerTimerManager::getInstance().setSrvTime(kDay + hour * 3600 + minute * 60);
    }
    static std::vector<int> shownIds(const screens::TaskView& view) {
        std::vector<int> ids;
        for (const auto& row : view.shownRows())
            ids.push_back(row->info()->id);
        return ids;
    }
    static std::vector<std::string> openWins() { return WindowCtrl::getInstance().openWins(); }
    bool closeByConfirm(std::string_view key) {
        const auto win = WindowCtrl::getInstance().cachedWin(key);
        if (!player->tap(std::dynamic_pointer_cast<engine::ui::Button>(win->uiLayer->find("confirm_btn"))))
            return false;
        return player->waitFor([key] { return !WindowCtrl::getInstance().hasOpeningWinByName(key); }, "closing");
    }

    std::unique_ptr<test::Player> player;
};

TEST_F(QuestWindows, TheListPutsTheTimedQuestFirstWhileItCanBeClaimedAndLastWhileItWaits) {
    auto& quests = model::TaskManager::getInstance();
    quests.initTaskInfo(taskList({taskEntry(30011, 0), taskEntry(20001, 0, {{0, 1}})}), taskList({taskEntry(20002, 1)}),
                        taskList({taskEntry(10003, 0)}));
    WindowCtrl::getInstance().open(CmdName::Task_View);
    player->advance(0.5);
    auto view = window<screens::TaskView>("Task_View");
    ASSERT_TRUE(view);
    // No main quest is held, so the coming one shows, greyed, below the claimable lunch.
    EXPECT_EQ(shownIds(*view), (std::vector<int>{90001, 10003, 30011, 20002, 20001}));
    const auto& rows = view->shownRows();
    EXPECT_EQ(text(*rows[0], "task_title_label"), "Midday Meal");
    EXPECT_TRUE(rows[0]->hasBtnEffect());
    EXPECT_EQ(text(*rows[1], "task_title_label"), "Level too low for this quest");
    EXPECT_FALSE(rows[1]->statusButton()->isBright());
    EXPECT_FALSE(rows[1]->statusButton()->isTouchEnabled());
    EXPECT_EQ(text(*rows[2], "task_num_label"), "Not purchased");
    EXPECT_EQ(rows[3]->statusButton()->titleText(), "Claim");
    EXPECT_EQ(text(*rows[4], "task_num_label"), "0/1");
    EXPECT_EQ(rows[4]->statusButton()->titleText(), "Go");
    EXPECT_FALSE(rows[4]->hasBtnEffect());
    // The gem comes before the gold, from the row's reward column on; energy and the rest are not given.
    const auto& awards = rows[3]->shownAwards();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0]->awardType(), TH::award_type::item);
    EXPECT_FLOAT_EQ(awards[0]->position().x, screens::TaskItem::kAwardsFromX);
    EXPECT_EQ(awards[1]->awardType(), TH::award_type::gold);
    EXPECT_FLOAT_EQ(awards[1]->position().x, screens::TaskItem::kAwardsFromX + awards[0]->size_width + 10);
    player->screenshot("Task_View_coming");

    // In the afternoon the evening quest waits at the bottom; the row that glowed for lunch glows no more.
    at(15, 0);
    framework::Notifier::getInstance().dispatchCmd(CmdName::UpdateTaskView);
    EXPECT_EQ(shownIds(*view).back(), 90002);
    const auto& last = view->shownRows().back();
    EXPECT_EQ(text(*last, "task_num_label"), "Locked!");
    EXPECT_FALSE(last->hasBtnEffect());
    EXPECT_FALSE(last->statusButton()->isTouchEnabled());
    for (const auto& row : view->shownRows())
        EXPECT_EQ(row->hasBtnEffect(), row->info()->status == TH::completed) << row->info()->id;

    // A running month card counts its days.
    model::CharacterManager::getInstance().getBaseData()._pay_end_day =
        framework::ServerTimerManager::getInstance().getCurTime() + 3 * 86400;
    quests.initTaskInfo(taskList({taskEntry(10002, 0)}), taskList({taskEntry(30011, 1)}), taskList({}));
    EXPECT_EQ(shownIds(*view), (std::vector<int>{30011, 10002, 90002}));
    EXPECT_EQ(text(*view->shownRows()[0], "task_num_label"), "3 Days left");
    // Once the day's stipend is claimed the quest waits for the next day, and the card still counts its days.
    quests.initTaskInfo(taskList({taskEntry(10002, 0), taskEntry(30011, 0)}), taskList({}), taskList({}));
    const auto stipend = std::find_if(view->shownRows().begin(), view->shownRows().end(),
                                      [](const auto& row) { return row->info()->id == 30011; });
    ASSERT_NE(stipend, view->shownRows().end());
    EXPECT_EQ(text(**stipend, "task_num_label"), "3 Days left");
}

TEST_F(QuestWindows, ServerChangesOpenTheCompleteAndNewQuestWindowsOneAtATime) {
    auto& quests = model::TaskManager::getInstance();
    // Before the first list of the run an added quest opens nothing.
    quests.updateTaskStatus(taskList({}), taskList({taskEntry(20002, 0)}));
    EXPECT_TRUE(openWins().empty());
    quests.initTaskInfo(taskList({taskEntry(10002, 0), taskEntry(30001, 0, {{1, 3}})}), taskList({}), taskList({}));
    // A finished daily quest only moves the red dot.
    quests.updateTaskStatus(taskList({taskEntry(30001, 1, {{3, 3}})}), taskList({}));
    EXPECT_TRUE(openWins().empty());

    // A finished main quest opens the quest-complete window; the added branch quest waits behind it.
    quests.updateTaskStatus(taskList({taskEntry(10002, 1, {{1, 1}})}), taskList({taskEntry(20001, 0)}));
    ASSERT_EQ(openWins(), std::vector<std::string>{"Finish_Task_View"});
    auto finish = window<screens::FinishTaskView>("Finish_Task_View");
    EXPECT_EQ(finish->shownParams().task_id, 10002);
    EXPECT_EQ(finish->shownParams().open_from, TH::send_reward_from::proto);
    EXPECT_EQ(text(*finish, "task_title_label"), "Sharpen the Blade");
    EXPECT_FALSE(finish->isConfirmShown());
    player->advance(0.25);
    EXPECT_FALSE(finish->isConfirmShown());
    EXPECT_FALSE(finish->hasBanner()) << "the banner comes after 300 ms";
    player->advance(0.5);
    EXPECT_TRUE(finish->isConfirmShown());
    EXPECT_TRUE(finish->hasBanner());
    EXPECT_TRUE(finish->hasLight());
    // The rewards stand centred on the screen.
    const auto& awards = finish->shownAwards();
    ASSERT_FALSE(awards.empty());
    const float left = awards.front()->position().x;
    const float right = awards.back()->position().x + awards.back()->size_width;
    EXPECT_NEAR(left + right, 960, 1);
    EXPECT_FLOAT_EQ(awards.front()->position().y, screens::TaskPopup::kAwardsY);
    player->screenshot("Finish_Task_View_proto");

    // The branch quest is claimed elsewhere while its window waits: the window still shows it.
    quests.delTaskById(20001);
    ASSERT_TRUE(closeByConfirm("Finish_Task_View"));
    ASSERT_TRUE(player->waitFor([] { return openWins() == std::vector<std::string>{"New_Task_View"}; },
                                "the new-quest window"));
    auto fresh = window<screens::NewTaskView>("New_Task_View");
    EXPECT_EQ(fresh->shownTask(), 20001);
    EXPECT_EQ(text(*fresh, "task_desc_label"), quests.getTaskModeById(20001)->desc);
    EXPECT_FALSE(fresh->shownAwards().empty());
    player->advance(1);
    EXPECT_TRUE(fresh->isConfirmShown());
    player->screenshot("New_Task_View");
    ASSERT_TRUE(closeByConfirm("New_Task_View"));
    EXPECT_FALSE(fresh->hasLight());
}

TEST_F(QuestWindows, ClaimsOpenTheCompleteWindowOnlyWhenTheServerPaid) {
    auto& quests = model::TaskManager::getInstance();
    quests.initTaskInfo(taskList({}), taskList({taskEntry(30001, 1)}), taskList({}));
    quests.sendGetTaskAwardReq(30001, TH::send_reward_from::task_item);
    pb::task_pick_reward_rsp paid;
    paid.set_ret(pb::msg_ret::success);
    paid.set_id(30001);
    EXPECT_EQ(test::deliver(paid), 1u);
    ASSERT_EQ(openWins(), std::vector<std::string>{"Finish_Task_View"});
    EXPECT_EQ(window<screens::FinishTaskView>("Finish_Task_View")->shownParams().open_from,
              TH::send_reward_from::task_item);
    player->advance(0.5);
    ASSERT_TRUE(closeByConfirm("Finish_Task_View"));

    // The lunch claim refused: the refusal's text and no window. Paid: the window, naming the meal.
    quests.sendGetLimitPhysical(90001);
    pb::limit_physical_reward_rsp reply;
    reply.set_ret(pb::msg_ret::err_cfg_illegal);
    EXPECT_EQ(test::deliver(reply), 1u);
    player->step(2);
    EXPECT_TRUE(openWins().empty());
    quests.sendGetLimitPhysical(90001);
    reply.set_ret(pb::msg_ret::success);
    reply.set_time(static_cast<std::int32_t>(kDay + 12 * 3600 + 31 * 60));
    reply.mutable_assets()->set_physical(110);
    EXPECT_EQ(test::deliver(reply), 1u);
    ASSERT_EQ(openWins(), std::vector<std::string>{"Finish_Task_View"});
    auto finish = window<screens::FinishTaskView>("Finish_Task_View");
    EXPECT_EQ(finish->shownParams().task_id, 90001);
    EXPECT_EQ(text(*finish, "task_title_label"), "Midday Meal");
    // The evening quest now stands for the timed energy, locked.
    EXPECT_EQ(quests.getLimitPhysicalTaskInfo()->id, 90002);
}

TEST_F(QuestWindows, FeaturesUnlockedTogetherShowTheirWindowsOneAfterTheOther) {
    model::ActivateLocalReader::getInstance().loadInProxy();
    auto& team = model::TeamManager::getInstance();
    pb::team_base_info base;
    base.set_lev(9);
    team._initBaseData(base);  // the level known at the start: nothing unlocks
    EXPECT_TRUE(openWins().empty());
    base.set_lev(12);
    team._initBaseData(base);  // the arena opens at 10, appraisal at 12
    // The level's own popup first; the features wait behind it.
    ASSERT_EQ(openWins(), std::vector<std::string>{"TeamLevUpView"});
    player->advance(0.5);
    ASSERT_TRUE(player->tap(std::dynamic_pointer_cast<engine::ui::Widget>(
        WindowCtrl::getInstance().cachedWin("TeamLevUpView")->uiLayer->find("cfm_btn"))));
    ASSERT_EQ(openWins(), std::vector<std::string>{"Comm_Activate"});
    auto scene = window<screens::ActivateScene>("Comm_Activate");
    // Queued behind the popup, the feature reached last shows first.
    EXPECT_EQ(scene->shownFeature(), 10005);
    EXPECT_EQ(text(*scene, "lab_title"), "Appraise");
    EXPECT_TRUE(scene->hasLight());
    player->advance(0.5);
    player->screenshot("Comm_Activate_two");

    ASSERT_TRUE(player->tap(std::dynamic_pointer_cast<engine::ui::Widget>(scene->uiLayer->find("ActivateScene"))));
    ASSERT_TRUE(player->waitFor([&] { return scene->shownFeature() == 10004; }, "the second feature"));
    EXPECT_EQ(text(*scene, "lab_title"), "Arena");
    EXPECT_EQ(openWins(), std::vector<std::string>{"Comm_Activate"});
    player->advance(0.5);
    ASSERT_TRUE(player->tap(std::dynamic_pointer_cast<engine::ui::Widget>(scene->uiLayer->find("ActivateScene"))));
    ASSERT_TRUE(player->waitFor([] { return openWins().empty(); }, "the window closing"));
    EXPECT_FALSE(scene->hasLight());

    // Each feature opens once: a further level shows only its own popup.
    base.set_lev(13);
    team._initBaseData(base);
    EXPECT_EQ(openWins(), std::vector<std::string>{"TeamLevUpView"});
}

TEST_F(QuestWindows, GoLeadsToTheQuestsWindowOrSaysWhyNot) {
    auto& quests = model::TaskManager::getInstance();
    quests.initTaskInfo(taskList({taskEntry(10001, 0), taskEntry(10002, 0), taskEntry(20002, 0), taskEntry(30011, 0)}),
                        taskList({}), taskList({}));
    WindowCtrl::getInstance().open(CmdName::Task_View);
    player->advance(0.5);
    auto view = window<screens::TaskView>("Task_View");
    struct Case {
        int quest;
        const char* toast;
    };
    // Without worn gear the forge links say so; the month card's leads to the pay page; the campaign's link opens
    // its map.
    const Case cases[] = {
        {10002, "You don't have anything equipped; gear can be enhanced once it is equipped"},
        {20002, "You don't have anything equipped; gear can be inserted with gems once it is equipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        std::shared_ptr<screens::TaskItem> row;
        for (const auto& shown : view->shownRows())
            if (shown->info()->id == c.quest) row = shown;
        ASSERT_TRUE(row);
        row->openLinkWin();
        EXPECT_TRUE(player->waitFor(c.toast, 1));
        EXPECT_EQ(openWins(), std::vector<std::string>{"Task_View"});
        player->advance(1.5);
    }
    for (const auto& shown : view->shownRows())
        if (shown->info()->id == 30011) shown->openLinkWin();
    EXPECT_TRUE(player->waitFor(
        [&] {
            return openWins() == std::vector<std::string>{"Task_View", "Vip_View"};
        },
        "the pay page", 1));
    WindowCtrl::getInstance().close(CmdName::Vip_View);
    player->advance(0.5);
    for (const auto& shown : view->shownRows())
        if (shown->info()->id == 10001) shown->openLinkWin();
    EXPECT_TRUE(player->waitFor(
        [&] {
            return openWins() == std::vector<std::string>{"Task_View", "Dungeon_View"};
        },
        "the campaign map over the quests", 1));
}

}  // namespace
