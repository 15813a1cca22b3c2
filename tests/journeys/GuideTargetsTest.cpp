// A guided step never points at something that is not on screen. The chapter map opened from a quest's "Go" or
// from a weapon's Find Better list leaves only the HUD's middle strip beside it, without the menu button (the list
// it came from waits beneath, and the map's return leads back to it). A step that asks the player to open the
// menu waits while the map shows: its box is not shown, or is hidden again when the map opens over it, and it
// comes back with its pointer on the menu button once the map is left. A pointer at a stage of the map turns
// away with the stage's page and comes back with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/WindowCtrl.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"
#include "model/guide/GuideLocalReader.h"
#include "model/quest/TaskInfo.h"
#include "model/rescontend/ResContendKeys.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/hero/HeroListView.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainUI.h"
#include "support/GuidePointers.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/guide/GuideTargets.h"

namespace {

using framework::WindowCtrl;
using model::GuideDataProxy;
using widgets::GuideTargets;

constexpr int kBagStep = 10302;    // the bag's first step: "... Open the menu to find it."
constexpr int kSkillStep = 10402;  // the skills' first step: "... Open the menu to train your captain."
constexpr int kVaultStep = 11002;  // the pointer at the first resource stage on the campaign map
constexpr int kVault = 90000;
constexpr int kDailyPatrol = 30001;
constexpr int kBrann = 10001;

bool guideTargetsTestIsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::shared_ptr<screens::TaskView> guideTargetsTestTaskView() {
    return std::dynamic_pointer_cast<screens::TaskView>(WindowCtrl::getInstance().cachedWin("Task_View"));
}

std::shared_ptr<screens::TaskItem> guideTargetsTestRow(int id) {
    for (const auto& shown : guideTargetsTestTaskView()->shownRows())
        if (shown->info()->id == id) return shown;
    return nullptr;
}

bool menuOnScreen() {
    const auto hud = screens::MainUI::getInstance();
    const auto button = hud ? hud->find("func_list_btn") : nullptr;
    return button && GuideTargets::isOnScreen(*button);
}

// The step comes as the developer console brings it, over whatever is open.
void launch(int stepId) {
    model::GuideEventTask::getInstance().forceExecuteMainTurtuial(stepId);
}

// The step's box has typed and a tap has taken its hold off the screen.
void readBox(test::Player& player) {
    player.advance(4);
    const auto& lock = widgets::GuideLayer::getInstance().lock_lab_layer;
    for (int taps = 0; taps < 3 && lock && lock->isTouchEnabled(); ++taps) {
        ASSERT_TRUE(player.tap(lock));
        player.advance(0.5);
    }
}

void signInToTown(test::Player& player) {
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
}

}  // namespace

// The step is drawn over the quest list, then the list's "Go" opens the map over it: the box goes while the menu
// is off screen, and comes back with the list.
TEST(Journey, GuideStepHidesOverTheQuestsMap) {
    test::Player player({.role = "newcomer"});
    signInToTown(player);
    if (HasFatalFailure()) return;
    const std::string text = "Open the menu to find it.";
    auto& render = widgets::GuideRenderMgr::getInstance();

    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("task_btn"));
    ASSERT_TRUE(player.waitFor(
        [] {
            return guideTargetsTestIsOpen("Task_View") && guideTargetsTestTaskView() &&
                   guideTargetsTestRow(kDailyPatrol);
        },
        "the quests"));
    player.advance(0.5);
    launch(kBagStep);
    ASSERT_TRUE(player.waitFor([&] { return GuideTargets::getInstance().targetsShown(kBagStep); }, "the pointer"));
    ASSERT_TRUE(player.waitFor(text));
    readBox(player);
    if (HasFatalFailure()) return;

    // "Go" on the daily patrol: the campaign map, with only the middle strip of the HUD beside it.
    ASSERT_EQ(guideTargetsTestRow(kDailyPatrol)->statusButton()->titleText(), "Go");
    ASSERT_TRUE(player.tap(guideTargetsTestRow(kDailyPatrol)->statusButton()));
    ASSERT_TRUE(player.waitFor([] { return guideTargetsTestIsOpen("Dungeon_View"); }, "the campaign map"));
    player.advance(1);
    EXPECT_FALSE(menuOnScreen());
    EXPECT_TRUE(player.isShown("diamond_label"));
    EXPECT_EQ(GuideDataProxy::getInstance().nowMainTutroialEventId, kBagStep);
    EXPECT_FALSE(player.shows(text)) << "the box asks for the menu that the map leaves out";
    EXPECT_FALSE(GuideTargets::getInstance().targetsShown(kBagStep));
    player.screenshot("guide_waits_over_quests_map");

    // Back to the quest list: the menu, its pointer and the box are there again, and the menu ends the step.
    ASSERT_TRUE(player.tap(WindowCtrl::getInstance().cachedWin("Dungeon_View")->close_btn));
    player.advance(1);
    EXPECT_TRUE(guideTargetsTestIsOpen("Task_View"));
    EXPECT_TRUE(menuOnScreen());
    EXPECT_TRUE(player.shows(text));
    EXPECT_TRUE(GuideTargets::getInstance().targetsShown(kBagStep));
    ASSERT_TRUE(player.tap(WindowCtrl::getInstance().cachedWin("Task_View")->uiLayer->find("close_btn")));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("func_list_btn"));
    ASSERT_TRUE(player.waitFor([&] { return render.animObjTbl(kBagStep).empty(); }, "the step's end"));
    EXPECT_FALSE(player.shows(text));
}

// The map opened from a worn weapon's Find Better list, and then the step: nothing is drawn while the map shows;
// back on the list, the step comes with its pointer on the menu button.
TEST(Journey, GuideStepWaitsOverTheFindBetterMap) {
    test::Player player({.role = "champion"});
    signInToTown(player);
    if (HasFatalFailure()) return;
    const std::string text = "Open the menu to train your captain.";
    auto& render = widgets::GuideRenderMgr::getInstance();

    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("hero_btn"));
    ASSERT_TRUE(player.waitFor("hero_sc_view"));
    player.advance(1);
    auto roster =
        std::dynamic_pointer_cast<screens::HeroListView>(WindowCtrl::getInstance().cachedWin("Hero_List_View"));
    ASSERT_TRUE(roster && roster->tileOf(kBrann));
    ASSERT_TRUE(player.tap(roster->tileOf(kBrann)->find("bg_btn")));
    ASSERT_TRUE(player.waitFor([] { return guideTargetsTestIsOpen("Hero_View"); }, "the hero window"));
    player.advance(1);
    ASSERT_TRUE(player.tap(player.find("slot_4")));
    ASSERT_TRUE(player.waitFor("hero_panel_6"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(player.find("hero_panel_6")->find("btn_getbetter")));
    ASSERT_TRUE(player.waitFor([] { return guideTargetsTestIsOpen("FindEqmView"); }, "the Find Better list"));
    player.advance(1);
    ASSERT_TRUE(player.waitFor("find_row_26000_0"));
    ASSERT_TRUE(player.tap(player.find("find_row_26000_0")->find("chapter_bg")));
    ASSERT_TRUE(player.waitFor([] { return guideTargetsTestIsOpen("Dungeon_View"); }, "the campaign map"));
    player.advance(1);
    EXPECT_FALSE(menuOnScreen());

    launch(kSkillStep);
    player.advance(2);
    EXPECT_EQ(GuideDataProxy::getInstance().nowMainTutroialEventId, kSkillStep);
    EXPECT_TRUE(GuideTargets::getInstance().isWaiting(kSkillStep, "mainui_drop"));
    EXPECT_TRUE(render.animObjTbl(kSkillStep).empty()) << "the step drew while its target was off screen";
    EXPECT_FALSE(player.shows(text));
    player.screenshot("guide_waits_over_find_better_map");

    ASSERT_TRUE(player.tap(WindowCtrl::getInstance().cachedWin("Dungeon_View")->close_btn));
    player.advance(1);
    EXPECT_TRUE(guideTargetsTestIsOpen("FindEqmView"));
    EXPECT_TRUE(menuOnScreen());
    ASSERT_TRUE(player.waitFor(text));
    EXPECT_TRUE(GuideTargets::getInstance().targetsShown(kSkillStep));
    player.advance(3);
    player.screenshot("guide_comes_back_over_find_better");
}

// The pointer at a stage of the campaign map stands on that stage's page: when the player turns to the next
// chapter it leaves with the page, and when the player turns back it stands at the stage again, where a tap on it
// opens the stage.
TEST(Journey, GuidePointerTurnsWithItsPage) {
    test::Player player({.role = "sweeper"});  // chapter one won, the next begun, the resource stages open
    signInToTown(player);
    if (HasFatalFailure()) return;
    // The step comes in the town; the map opens on the furthest chapter and turns to the vault's for it.
    launch(kVaultStep);
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor(
        [] { return guideTargetsTestIsOpen("Dungeon_View") && screens::DungeonView::getInstance(); }, "the map"));
    const auto vault = [] {
        for (auto* item : screens::DungeonView::getInstance()->pageItems())
            if (item->dungeonId() == kVault) return item;
        return static_cast<screens::DungeonItem*>(nullptr);
    };
    const auto pointerOnScreen = [] {
        const auto pointers = GuideTargets::getInstance().pointers(kVaultStep);
        return !pointers.empty() && GuideTargets::isOnScreen(*pointers.front().obj);
    };
    // At the stage, whichever page it is on, each time that page shows; where the map stands elsewhere on the
    // page, a drag brings the stage and its pointer into sight.
    const auto pointsAtVault = [&](const char* picture) {
        ASSERT_TRUE(player.waitFor([&] { return vault() && !GuideTargets::getInstance().pointers(kVaultStep).empty(); },
                                   "the vault's page with its pointer"));
        player.advance(1);  // the map has scrolled
        const auto at = test::pointedAt(kVaultStep);
        ASSERT_TRUE(at);
        EXPECT_TRUE(vault()->button()->worldBoundingBox().contains(*at));
        for (int drags = 0; drags < 3 && !pointerOnScreen(); ++drags) {
            const float x = vault()->button()->worldBoundingBox().center().x;
            ASSERT_TRUE(player.drag({480, 520}, {std::clamp(480 + (480 - x), 80.0F, 880.0F), 520}, 0.5));
            player.advance(1);
        }
        EXPECT_TRUE(pointerOnScreen());
        EXPECT_TRUE(vault()->button()->worldBoundingBox().contains(*test::pointedAt(kVaultStep)));
        EXPECT_EQ(test::pointerCut(kVaultStep), "");
        player.screenshot(picture);
    };
    pointsAtVault("guide_pointer_page");
    if (HasFatalFailure()) return;

    ASSERT_TRUE(player.tap("button_turn_right"));
    player.advance(1.5);
    EXPECT_EQ(vault(), nullptr) << "the next chapter shows";
    EXPECT_FALSE(pointerOnScreen());
    EXPECT_EQ(GuideTargets::getInstance().pointers(kVaultStep).size(), 1U) << "the pointer waits with its page";
    player.screenshot("guide_pointer_page_turned_away");

    ASSERT_TRUE(player.tap("button_turn_left"));
    pointsAtVault("guide_pointer_page_turned_back");
    if (HasFatalFailure()) return;
    const auto at = test::pointedAt(kVaultStep);
    ASSERT_TRUE(player.drag(*at, *at, 0));
    ASSERT_TRUE(player.waitFor([] { return guideTargetsTestIsOpen(CmdName::RES_CONTEND_DESC_VIEW.name); },
                               "the vault's window"));
    EXPECT_TRUE(player.waitFor([] { return widgets::GuideRenderMgr::getInstance().animObjTbl(kVaultStep).empty(); },
                               "the step's end"));
}
