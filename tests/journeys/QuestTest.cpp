// The quests as a player meets them: the list from the HUD's menu with the lunch-time energy on top, a claim from
// the list and its quest-complete window (the gem it gives joins the gems held), a claim that the server refuses
// as collected already, the level that a quest brings and the windows that follow it one at a time, the
// lunch-time energy refused, then paid, and a "Go" that opens the tower. A second journey claims a daily quest
// and finds it offered again the next day, beside the day's other one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/quest/TaskHelper.h"
#include "model/quest/TaskInfo.h"
#include "model/quest/TaskManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/quest/FinishTaskView.h"
#include "screens/quest/NewTaskView.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainUI.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::WindowCtrl;

// 2026-01-01 12:30 UTC: lunch is served.
constexpr std::int64_t kLunchMs = (1767225600LL + 12 * 3600 + 30 * 60) * 1000;
// The gem that the branch quest "Glittering Setting" gives.
constexpr int kGarnet = 41400;

std::shared_ptr<screens::TaskView> taskView() {
    return std::dynamic_pointer_cast<screens::TaskView>(WindowCtrl::getInstance().cachedWin("Task_View"));
}

std::vector<int> shownIds() {
    std::vector<int> ids;
    for (const auto& row : taskView()->shownRows())
        ids.push_back(row->info()->id);
    return ids;
}

std::shared_ptr<screens::TaskItem> row(int id) {
    for (const auto& shown : taskView()->shownRows())
        if (shown->info()->id == id) return shown;
    return nullptr;
}

bool isTop(std::string_view key) {
    const auto& open = WindowCtrl::getInstance().openWins();
    return !open.empty() && open.back() == key;
}

// The list from the HUD's menu.
bool openList(test::Player& player) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("task_btn")) return false;
    if (!player.waitFor([] { return isTop("Task_View") && taskView() && !taskView()->shownRows().empty(); },
                        "the quest list"))
        return false;
    player.advance(0.5);
    return true;
}

bool confirm(test::Player& player, std::string_view key) {
    const auto win = WindowCtrl::getInstance().cachedWin(key);
    if (!player.waitFor([&] { return isTop(key); }, key)) return false;
    player.advance(0.8);  // the button shows after the opening and its effects have started
    if (!player.tap(std::dynamic_pointer_cast<engine::ui::Button>(win->uiLayer->find("confirm_btn")))) return false;
    return player.waitFor([&] { return !WindowCtrl::getInstance().hasOpeningWinByName(key); }, "closing");
}

TEST(Journey, Quest) {
    test::Player player({.role = "squire", .wallMs = kLunchMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
    player.advance(1);
    // Three garnets by a developer command, before the quest that gives one more.
    auto& bag = model::ItemManager::getInstance();
    ASSERT_TRUE(test::developerCommand(player, "item 41400 3"));
    ASSERT_TRUE(player.waitFor([&] { return bag.getQuantityByBaseId(kGarnet) == 3; }, "three garnets"));

    // The menu's quest button opens the list: lunch first, then the month card, the finished quests and the rest.
    ASSERT_TRUE(openList(player));
    EXPECT_EQ(shownIds(), (std::vector<int>{90001, 30011, 10001, 20002, 20001, 30001}));
    EXPECT_TRUE(player.shows("Midday Meal"));
    EXPECT_TRUE(player.shows("Not purchased"));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(row(30001)->find("task_num_label"))->text(), "1/3");
    player.screenshot("Task_View");

    // The gem quest claimed from the list: its window shows what it gave, the gold has come and the row is gone.
    auto& role = model::CharacterManager::getInstance();
    const auto goldBefore = role.getAssetData().getGold();
    // The list shows three whole rows: the gem quest, the fourth, comes into view as the list is pushed up.
    ASSERT_TRUE(player.drag("task_list_view", {0, 140}, 0.5));
    player.advance(1);
    ASSERT_TRUE(player.tap(row(20002)->statusButton()));
    ASSERT_TRUE(player.waitFor([] { return isTop("Finish_Task_View"); }, "the quest-complete window"));
    player.advance(0.8);
    EXPECT_TRUE(player.shows("Glittering Setting"));
    EXPECT_TRUE(player.shows("X4000"));
    player.screenshot("Finish_Task_View");
    ASSERT_TRUE(confirm(player, "Finish_Task_View"));
    EXPECT_EQ(role.getAssetData().getGold(), goldBefore + 4000);
    EXPECT_EQ(bag.getQuantityByBaseId(kGarnet), 4);
    EXPECT_EQ(row(20002), nullptr);
    // The HUD still stands around the list, under it, as before the pop-up.
    const auto hud = screens::MainUI::getInstance();
    const auto& layer = taskView()->parent()->children();
    const auto at = [&](const engine::Node* node) {
        return std::ranges::find_if(layer, [&](const auto& child) { return child.get() == node; }) - layer.begin();
    };
    for (const auto& strip : {hud->left, hud->middle, hud->right}) {
        EXPECT_EQ(strip->parent(), taskView()->parent()) << "a HUD strip went with the pop-up";
        EXPECT_LT(at(strip.get()), at(taskView().get()));
    }
    player.screenshot("Task_View_after_claim");
    // The new level launched a guided step, which records itself as it is drawn: that request goes first.
    player.advance(0.2);

    // The first main quest refused as collected already: the toast and no quest-complete window; the quests are
    // fetched again from the server, which still holds this one, and the windows close. Claimed again, it pays:
    // the team's new level greets the player, then the quest-complete window, the next main quest and the
    // arena's new-feature window follow, one at a time (of the windows waiting, the one queued last opens first).
    player.server().controls().refuseNext(pb::msg_ret::err_task_reward_picked);
    ASSERT_TRUE(player.tap(row(10001)->statusButton()));
    EXPECT_TRUE(player.waitFor("Reward already collected", 2));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasWin(); }, "the windows closing"));
    EXPECT_EQ(role.getTeamData().getLev(), 9);
    player.advance(2);
    ASSERT_TRUE(openList(player));
    ASSERT_TRUE(row(10001));
    ASSERT_TRUE(player.tap(row(10001)->statusButton()));
    ASSERT_TRUE(player.waitFor([] { return isTop("TeamLevUpView"); }, "the level-up window"));
    EXPECT_EQ(role.getTeamData().getLev(), 10);
    player.advance(0.5);
    ASSERT_TRUE(player.tap("cfm_btn"));
    ASSERT_TRUE(confirm(player, "Finish_Task_View"));
    ASSERT_TRUE(confirm(player, "New_Task_View"));
    ASSERT_TRUE(player.waitFor([] { return isTop("Comm_Activate"); }, "the new-feature window"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("ActivateScene"));
    ASSERT_TRUE(player.waitFor([] { return isTop("Task_View"); }, "the list again"));
    EXPECT_EQ(row(10001), nullptr);
    ASSERT_TRUE(row(10002));

    // Lunch refused (already collected elsewhere): no window, the row still offers it. Then paid: the window.
    // The guided step that level 10 launched waited for those windows; it draws and records itself first.
    player.advance(0.2);
    const auto energyBefore = role.getAssetData().getPhysical();
    ASSERT_EQ(shownIds().front(), 90001);
    player.server().controls().refuseNext(pb::msg_ret::err_task_reward_picked);
    ASSERT_TRUE(player.tap(row(90001)->statusButton()));
    EXPECT_TRUE(player.waitFor("Reward already collected", 2));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasWin(); }, "the windows closing"));
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName("Finish_Task_View"));
    EXPECT_EQ(role.getAssetData().getPhysical(), energyBefore);
    player.advance(2);
    ASSERT_TRUE(openList(player));
    ASSERT_EQ(shownIds().front(), 90001);
    ASSERT_TRUE(player.tap(row(90001)->statusButton()));
    ASSERT_TRUE(player.waitFor([] { return isTop("Finish_Task_View"); }, "the paid lunch"));
    EXPECT_TRUE(player.shows("Midday Meal"));
    EXPECT_EQ(role.getAssetData().getPhysical(), energyBefore + 50);
    ASSERT_TRUE(confirm(player, "Finish_Task_View"));
    // The evening feast now waits at the bottom.
    EXPECT_EQ(shownIds().back(), 90002);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(row(90002)->find("task_num_label"))->text(), "Locked!");
    player.screenshot("Task_View_after_lunch");

    // "Go" toward the tower opens the tower.
    ASSERT_TRUE(row(20001));
    EXPECT_EQ(row(20001)->statusButton()->titleText(), "Go");
    ASSERT_TRUE(player.tap(row(20001)->statusButton()));
    EXPECT_TRUE(player.waitFor([] { return isTop("Tower_Scene"); }, "the tower", 2));
}

// A daily quest claimed today is offered again the next day, with the day's other daily quest: the server gives
// them afresh at its reset, and the list that the reset brings replaces the client's.
TEST(Journey, QuestNextDay) {
    test::Player player({.role = "squire", .wallMs = kLunchMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
    player.advance(1);
    auto& quests = model::TaskManager::getInstance();
    const auto done = [&](int id) {
        const auto info = quests.getTaskInfoById(id);
        return info && info->status == model::TaskHelper::task_status::completed;
    };
    ASSERT_TRUE(test::developerCommand(player, "quest 30001"));
    ASSERT_TRUE(player.waitFor([&] { return done(30001); }, "the day's stages done"));
    ASSERT_TRUE(openList(player));
    ASSERT_TRUE(row(30001));
    EXPECT_EQ(row(30001)->statusButton()->titleText(), "Claim");
    // Below the lunch, the month card and two quests finished before: the list is pushed up to it.
    for (int drags = 0; drags < 4 && !player.touchPoint(*row(30001)->statusButton()); ++drags) {
        ASSERT_TRUE(player.drag("task_list_view", {0, 140}, 0.5));
        player.advance(1);
    }
    ASSERT_TRUE(player.tap(row(30001)->statusButton()));
    ASSERT_TRUE(confirm(player, "Finish_Task_View"));
    EXPECT_EQ(row(30001), nullptr);
    EXPECT_EQ(quests.getTaskInfoById(30002), nullptr);
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(taskView()->uiLayer->find("close_btn"))));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasOpeningWinByName("Task_View"); }, "closing"));

    // A day later the next request brings the reset (the heartbeat's, at the latest).
    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    ASSERT_TRUE(player.waitFor([&] { return quests.getTaskInfoById(30001) != nullptr; }, "the new day's quests", 90));
    player.advance(1);
    ASSERT_TRUE(openList(player));
    for (const int id : {30001, 30002}) {
        ASSERT_TRUE(row(id)) << id;
        EXPECT_EQ(row(id)->statusButton()->titleText(), "Go");
    }
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(row(30001)->find("task_num_label"))->text(), "0/3");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(row(30002)->find("task_num_label"))->text(), "0/1");
    // The two daily quests stand at the list's foot.
    ASSERT_TRUE(player.drag("task_list_view", {0, 420}, 0.5));
    player.advance(1.5);
    player.screenshot("Task_View_next_day");
}

}  // namespace
