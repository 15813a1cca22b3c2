// A new player just past the opening reaches the first weapon's guided steps by playing alone: the first main
// quest, finished in the opening, is claimed from the quest list; its experience lifts the team to level 2 and its
// recruit's longsword comes in the same reply, ahead of the new level, so the first weapon's first step comes on
// as soon as the windows that greet the level are confirmed. No developer command is used. (A new player who
// goes on fighting meets it as well, at the level that the next win brings: the first hour's run checks that.)

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/item/ItemManager.h"
#include "model/quest/TaskInfo.h"
#include "model/role/CharacterManager.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace {

using framework::WindowCtrl;
using model::GuideDataProxy;

constexpr int kReachFirstQuest = 10001;
constexpr int kReachLongsword = 11000;
constexpr int kReachFirstWeaponStep = 10101;

bool guideReachTestIsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::shared_ptr<screens::TaskView> taskView() {
    return std::dynamic_pointer_cast<screens::TaskView>(WindowCtrl::getInstance().cachedWin("Task_View"));
}

std::shared_ptr<screens::TaskItem> row(int id) {
    for (const auto& shown : taskView()->shownRows())
        if (shown->info()->id == id) return shown;
    return nullptr;
}

// The windows that a claim brings, confirmed one after the other as a player does.
void confirmWindows(test::Player& player) {
    auto& windows = WindowCtrl::getInstance();
    for (int n = 0; n < 8; ++n) {
        player.advance(1);
        if (guideReachTestIsOpen("TeamLevUpView")) {
            ASSERT_TRUE(player.tap(windows.cachedWin("TeamLevUpView")->uiLayer->find("cfm_btn")));
        } else if (guideReachTestIsOpen("Finish_Task_View")) {
            ASSERT_TRUE(player.tap(windows.cachedWin("Finish_Task_View")->uiLayer->find("confirm_btn")));
        } else if (guideReachTestIsOpen("New_Task_View")) {
            ASSERT_TRUE(player.tap(windows.cachedWin("New_Task_View")->uiLayer->find("confirm_btn")));
        } else if (guideReachTestIsOpen("Comm_Activate")) {
            ASSERT_TRUE(player.tap("ActivateScene"));
        } else {
            return;
        }
    }
}

}  // namespace

TEST(Journey, GuideReachFirstWeapon) {
    test::Player player({.role = "newcomer"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    auto& role = model::CharacterManager::getInstance();
    auto& bag = model::ItemManager::getInstance();
    auto& guide = GuideDataProxy::getInstance();
    ASSERT_EQ(role.getTeamData().getLev(), 1);
    ASSERT_EQ(bag.getQuantityByBaseId(kReachLongsword), 0);
    ASSERT_NE(guide.nowMainTutroialEventId, kReachFirstWeaponStep);

    // The quest list from the HUD's menu, and the finished first quest claimed from it.
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("task_btn"));
    ASSERT_TRUE(player.waitFor([] { return guideReachTestIsOpen("Task_View") && taskView() && row(kReachFirstQuest); },
                               "the quest list"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(row(kReachFirstQuest)->statusButton()));
    ASSERT_TRUE(player.waitFor([] { return guideReachTestIsOpen("TeamLevUpView"); }, "the new level"));
    EXPECT_EQ(role.getTeamData().getLev(), 2);
    EXPECT_EQ(bag.getQuantityByBaseId(kReachLongsword), 1);
    confirmWindows(player);
    if (HasFatalFailure()) return;

    // The first weapon's first step: it comes on by itself over the quest list and points at the HUD's menu.
    ASSERT_TRUE(player.waitFor(
        [&] {
            return guide.nowMainTutroialEventId == kReachFirstWeaponStep &&
                   !widgets::GuideRenderMgr::getInstance().animObjTbl(kReachFirstWeaponStep).empty();
        },
        "the first weapon's first step", 5));
    EXPECT_EQ(guide.getMainTutorialVoById(kReachFirstWeaponStep)->hasDispatchEvent, 1);
    // Its text holds the screen until a tap has shown it whole; then the quest list can be closed.
    player.advance(3);
    const auto& lock = widgets::GuideLayer::getInstance().lock_lab_layer;
    for (int taps = 0; taps < 3 && lock && lock->isTouchEnabled(); ++taps) {
        ASSERT_TRUE(player.tap(lock));
        player.advance(0.5);
    }
    if (guideReachTestIsOpen("Task_View")) {
        ASSERT_TRUE(player.tap(WindowCtrl::getInstance().cachedWin("Task_View")->uiLayer->find("close_btn")));
    }
    player.advance(1);
    EXPECT_EQ(guide.nowMainTutroialEventId, kReachFirstWeaponStep);
    ASSERT_TRUE(player.screenshot("guide_reach_10101"));
}
