// Every group of main guide steps that the sample table holds, played as a new player meets it against the
// stand-in server: the group comes on by itself (a level reached, a stage won), and each step is played by a tap
// where the guide's pointer points, or on its tip box, until the group's last step has ended. The records reach
// the server, and at the next sign-in of the same account the group does not come again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Owner.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/hero/HeroKeys.h"
#include "model/lottery/LotteryKeys.h"
#include "model/quest/TaskInfo.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "screens/lottery/LotteryResult.h"
#include "screens/quest/TaskItem.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainUI.h"
#include "support/Developer.h"
#include "support/GuidePointers.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideLayer.h"
#include "widgets/guide/GuideRenderMgr.h"
#include "widgets/lottery/LotteryRenderMgr.h"

#include "GuideEnds.h"
#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using journeys::Ends;
using model::GuideDataProxy;
using widgets::GuideRenderMgr;

bool guideGroupsTestIsOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// The windows that greet a new level, confirmed one after the other as a player does.
void guideGroupsTestConfirmGreetings(test::Player& player) {
    auto& windows = framework::WindowCtrl::getInstance();
    for (int n = 0; n < 6; ++n) {
        player.advance(1);
        if (auto levUp = windows.cachedWin("TeamLevUpView"); levUp && guideGroupsTestIsOpen("TeamLevUpView")) {
            ASSERT_TRUE(player.tap(levUp->uiLayer->find("cfm_btn")));
        } else if (guideGroupsTestIsOpen("Comm_Activate")) {
            ASSERT_TRUE(player.tap("ActivateScene"));
        } else {
            return;
        }
    }
}

// Wins a stage from the campaign map as a player does: the map, the stage, its preparation, the battle on
// automatic with its stories read, and the victory left, back to the map.
void winStage(test::Player& player, int stageId) {
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor(
        [] { return guideGroupsTestIsOpen(CmdName::Dungeon_View.name) && screens::DungeonView::getInstance(); },
        "the campaign map"));
    player.advance(1.5);
    screens::DungeonItem* stage = nullptr;
    for (auto* item : screens::DungeonView::getInstance()->pageItems())
        if (item->dungeonId() == stageId) stage = item;
    ASSERT_NE(stage, nullptr) << stageId;
    ASSERT_TRUE(player.tap(stage->button()));
    ASSERT_TRUE(player.waitFor([] { return guideGroupsTestIsOpen(CmdName::DungeonPerpare.name); },
                               "the preparation window", 3));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_start"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 5));
    player.advance(1);
    ASSERT_TRUE(journeys::readStoriesUntil(
        player, [] { return journeys::awaitsChain(); }, "the first turn", 60));
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    auto& results = screens::BattleWindowManager::getInstance();
    ASSERT_TRUE(journeys::readStoriesUntil(
        player, [&] { return results.isShown(model::BattleWindowType::SETTLEMENT_VIEW); }, "the victory", 400));
    ASSERT_TRUE(journeys::leaveVictory(player));
    ASSERT_TRUE(player.waitFor([] { return guideGroupsTestIsOpen(CmdName::Dungeon_View.name); }, "the map again"));
}

const model::GuideAnimPart* partOn(const model::GuideEventVo& step, std::string_view target) {
    for (const auto& part : step.animTbl)
        if (part.target == target) return &part;
    return nullptr;
}

// Whether the step's pointer shows whole: a pointer drawn into a list or another clipping panel stays inside it,
// and nothing drawn after it (a neighbouring tile or row of the same list) paints over it.
bool pointerWhole(int stepId) {
    if (const auto cut = test::pointerCut(stepId); !cut.empty()) {
        ADD_FAILURE() << cut;
        return false;
    }
    return true;
}

// One picture of a guided step for each window that the guide leads through, named by the window's key.
void pictureOfWindow(test::Player& player, const model::GuideEventVo& step) {
    static std::set<std::string> taken;
    const auto& open = framework::WindowCtrl::getInstance().openWins();
    const bool hud = !step.animTbl.empty() && step.animTbl.front().target.starts_with("mainui_");
    const std::string key = !open.empty() ? open.back() : hud ? "MainUI" : "MainScene";
    if (taken.insert(key).second) player.screenshot("guide_" + key);
}

// Plays one step as the guide asks: its tip box read and tapped away (or, for a step that ends on a tap, the
// tap), then a tap where its pointer points. The step must end by it.
void playStep(test::Player& player, const Ends& ends, int stepId) {
    SCOPED_TRACE(stepId);
    auto& guide = GuideDataProxy::getInstance();
    auto& render = GuideRenderMgr::getInstance();
    const auto* step = guide.getMainTutorialVoById(stepId);
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(player.waitFor([&] { return guide.nowMainTutroialEventId == stepId; }, "the step's launch", 10));
    const bool tip = partOn(*step, "freashman_layer") != nullptr;
    const bool pointer =
        std::any_of(step->animTbl.begin(), step->animTbl.end(), [](const auto& part) { return part.type == "res"; });
    const std::string key = step->endCond.key;
    ASSERT_TRUE(player.waitFor([&] { return !render.animObjTbl(stepId).empty(); }, "the step's flags", 10));
    const auto lock = widgets::GuideLayer::getInstance().lock_lab_layer;
    if (tip) {
        player.advance(6);  // the box's text types
        if (!pointer) pictureOfWindow(player, *step);
        if (stepId == 11003) player.screenshot("guide_resource_stage_tip");
        if (key == "click_10000") {
            ASSERT_TRUE(player.waitFor("guide_screen_tap"));
            ASSERT_TRUE(player.tap("guide_screen_tap"));
        } else if (!pointer) {
            ASSERT_TRUE(player.tap(lock));
            player.step();
            ASSERT_FALSE(lock->isTouchEnabled());
        }
    }
    if (pointer) {
        std::optional<engine::Vec2> at;
        ASSERT_TRUE(player.waitFor([&] { return (at = test::pointedAt(stepId)).has_value(); }, "the pointer", 10));
        player.advance(0.6);  // what slides or scrolls in has settled
        at = test::pointedAt(stepId);
        ASSERT_TRUE(at);
        pictureOfWindow(player, *step);
        if (!pointerWhole(stepId)) player.screenshot(base::formatText("guide_step_%d_pointer_cut", stepId));
        // The skill row's pointer stands inside its row, which the list clips, beside the button it means.
        if (stepId == 10406) player.screenshot("guide_skill_row");
        // Raz's Assist skill on its board, and its Learn, which Raz can take.
        if (stepId == 10705) player.screenshot("guide_raz_skill");
        if (stepId == 10706) player.screenshot("guide_raz_learn");
        // The resource stages' pointers: at the first stage on its own page of the map, and at the plunder.
        if (stepId == 11002) player.screenshot("guide_resource_stage");
        if (stepId == 11005) player.screenshot("guide_resource_plunder");
        if (tip && key != "click_10000") {
            // The player taps where the pointer points, and the tip's lock takes that first tap: its text has
            // typed, so the tap lets the lock go and leaves the box up; the next tap reaches the target.
            ASSERT_TRUE(lock->isTouchEnabled());
            ASSERT_TRUE(player.drag(*at, *at, 0));
            player.step();
            EXPECT_FALSE(lock->isTouchEnabled());
            EXPECT_FALSE(ends.has(stepId));
            EXPECT_FALSE(render.animObjTbl(stepId).empty());
        }
        ASSERT_TRUE(player.drag(*at, *at, 0));
    }
    if (!player.waitFor([&] { return ends.has(stepId); }, "the step's end", 10))
        player.screenshot(base::formatText("guide_step_%d_stuck", stepId));
    ASSERT_TRUE(player.waitFor([&] { return ends.has(stepId); }, "the step's end", 10));
    EXPECT_TRUE(render.animObjTbl(stepId).empty());
    // A step that closes every window leaves the town bare for what follows.
    if (const auto* first = partOn(*step, "freashman_layer"); first && first->type == "close") {
        EXPECT_EQ(framework::WindowCtrl::getInstance().openWins().size(), 0U);
    }
}

// The chest draw's reveal to its end: each hero card is turned by a tap and left by its OK, until the result
// window's buttons come on.
void guideGroupsTestTakeHeroCards(test::Player& player) {
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    const auto result = [] {
        return std::dynamic_pointer_cast<screens::LotteryResult>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::Lottery_Result.name));
    };
    ASSERT_TRUE(player.waitFor([] { return guideGroupsTestIsOpen(CmdName::Lottery_Result.name); }, "the result"));
    for (int guard = 0; guard < 40 && !result()->buttonsOn(); ++guard) {
        player.advance(0.5);
        if (cards.card() && cards.card()->isVisible() && cards.card()->parent()) {
            player.advance(5);
            ASSERT_TRUE(player.tap(cards.card()->getClickWidget()));
            ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the new hero", 3));
            player.advance(0.5);
            ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
        }
    }
    ASSERT_TRUE(result()->buttonsOn());
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().isGetGuideLotteryBox(), 1);
}

// What brings a group on, and its steps: a case may first play an earlier group that the later one needs.
struct Leg {
    std::function<void(test::Player&)> bringOn;  // what brings it on, or leads up to it
    int level = 0;                               // then the team level that brings it on, or 0
    std::vector<int> steps;
};

struct GroupCase {
    int group;
    const char* role;
    std::vector<std::string> setup;  // guideGroupsTestDeveloper commands before the group comes on
    std::vector<Leg> legs;
};

std::filesystem::path freshFolder(int group) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("talsun-guide-group-" + std::to_string(group) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

void playGroup(const GroupCase& c) {
    SCOPED_TRACE(c.group);
    std::vector<int> steps;
    for (const auto& leg : c.legs)
        steps.insert(steps.end(), leg.steps.begin(), leg.steps.end());
    const auto folder = freshFolder(c.group);
    test::Account account;
    {
        test::Player player({.role = c.role, .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
        player.advance(1);
        Ends ends;
        for (const auto& line : c.setup) {
            ASSERT_TRUE(test::developerCommand(player, line));
            guideGroupsTestConfirmGreetings(player);
        }
        for (const auto& leg : c.legs) {
            if (leg.bringOn) leg.bringOn(player);
            if (leg.level > 0) {
                ASSERT_TRUE(test::developerCommand(player, base::formatText("level %d", leg.level)));
                guideGroupsTestConfirmGreetings(player);
            }
            for (const int id : leg.steps) {
                playStep(player, ends, id);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
        player.advance(1);
        std::vector<int> recorded;
        for (const int id : steps)
            if (GuideDataProxy::getInstance().getMainTutorialVoById(id)->isRecord > 0) recorded.push_back(id);
        EXPECT_FALSE(recorded.empty());
        EXPECT_EQ(ends.ended, steps);
    }
    {
        // The server keeps the records: the group is done at the next sign-in and does not come again.
        test::Player again({.role = c.role, .dataDir = folder});
        ASSERT_TRUE(test::signIn(again, account));
        ASSERT_TRUE(again.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
        auto kept = model::CharacterManager::getInstance().getBaseData().getGuideList();
        auto& guide = GuideDataProxy::getInstance();
        for (const int id : steps) {
            const auto* step = guide.getMainTutorialVoById(id);
            const bool recordedNow = step->isRecord > 0;
            EXPECT_EQ(std::count(kept.begin(), kept.end(), id), recordedNow ? 1 : 0) << id;
            EXPECT_EQ(step->hasDispatchEvent, 1) << id;
        }
        if (const int level = c.legs.back().level; level > 0) {
            ASSERT_TRUE(test::developerCommand(again, base::formatText("level %d", level + 1)));
            guideGroupsTestConfirmGreetings(again);
        }
        again.advance(2);
        const int now = guide.nowMainTutroialEventId;
        EXPECT_TRUE(std::find(steps.begin(), steps.end(), now) == steps.end()) << now;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

TEST(Journey, GuideGroups) {
    const auto win = [](int stageId) { return [stageId](test::Player& player) { winStage(player, stageId); }; };
    // Raz's group: the summons, a feed, then back in the town the menu, Raz's window, the Assist skill and its
    // Learn, which Raz at level 1 can take.
    const std::vector<int> raz = {10902, 10903, 10904, 10907, 10908, 10909, 10703, 10704, 10705, 10706};
    // The campaign map opened from the town's building, as the resource stages' tip asks.
    const auto openMap = [](test::Player& player) {
        ASSERT_TRUE(player.tap("duplicate"));
        ASSERT_TRUE(player.waitFor([] { return guideGroupsTestIsOpen(CmdName::Dungeon_View.name); }, "the map"));
    };
    const std::vector<GroupCase> groups = {
        {.group = 1,
         .role = "apprentice",
         .setup = {"item 11000"},
         .legs = {{.level = 3, .steps = {10101, 10102, 10103, 10104, 10105, 10106, 10107, 10108}}}},
        {.group = 2, .role = "trader", .legs = {{.bringOn = win(10001), .steps = {10201, 10202}}}},
        {.group = 3,
         .role = "apprentice",
         .setup = {"level 3", "item 40001 2"},
         .legs = {{.level = 4, .steps = {10302, 10303, 10304, 10305, 10306}}}},
        // The wayfarer signs in at the forge group's level, wearing a sword never enhanced: the forge comes first.
        {.group = 4,
         .role = "wayfarer",
         .legs = {{.steps = {10501, 10503, 10504, 10505, 10508, 10509, 10511}},
                  {.level = 8, .steps = {10402, 10403, 10404, 10405, 10406}}}},
        // The forge's group: a captain who wears a weapon never enhanced reaches team level 6, the level after the
        // forge opens (the tonic's group stands on the level before it, and a rise marks the level it leaves too).
        {.group = 5,
         .role = "forgehand",
         .legs = {{.level = 6, .steps = {10501, 10503, 10504, 10505, 10508, 10509, 10511}}}},
        // Chapter one's chest and its blade, then the newcomer's free gold chest at the Summon Circle: its hero is
        // revealed before the result's OK, and the group ends back at the campaign's gate.
        {.group = 6,
         .role = "pathfinder",
         .legs = {{.bringOn = win(10008),
                   .steps = {10601, 10602, 10603, 10604, 10605, 10606, 10607, 10608, 10609, 10610, 10611, 10612, 10613,
                             10623, 10624, 10625, 10626}},
                  {.bringOn = guideGroupsTestTakeHeroCards, .steps = {10627, 10628, 10629}}}},
        {.group = 9, .role = "squire", .setup = {"item 40030 1"}, .legs = {{.level = 14, .steps = raz}}},
        // A player past level 15 before Raz is summoned: the summons does not cut the group short, the feed
        // follows it and Raz's skill after that, from the town.
        {.group = 9, .role = "squire", .setup = {"item 40030 1"}, .legs = {{.level = 16, .steps = raz}}},
        // The monster station's unlock opens the resource stages: the map brings the first of them on screen
        // for its pointer, its window explains it, and its attack button starts the plunder.
        {.group = 11,
         .role = "squire",
         .setup = {"level 16", "level 20"},  // a few features at a time, each greeted
         .legs = {{.level = 24, .steps = {11001}}, {.bringOn = openMap, .steps = {11002, 11003, 11005}}}},
    };
    for (const auto& c : groups) {
        playGroup(c);
        if (HasFatalFailure()) return;
    }
}
// Chapter one's blade for a captain who wears no weapon: the group leads to the captain's weapon slot, whose step
// opens the worn weapon's details to change it. With none worn there is nothing to lead to: the group ends there,
// leaving no pointer on the empty slot and no step waiting for details that cannot show.
TEST(Journey, GuideBladeForACaptainWithoutAWeapon) {
    const auto folder = freshFolder(90608);
    test::Account account;
    test::Player player({.role = "drifter", .dataDir = folder});
    ASSERT_TRUE(test::signIn(player, account));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    Ends ends;
    winStage(player, 10008);
    if (HasFatalFailure()) return;
    for (const int id : {10601, 10602, 10603, 10604, 10605, 10606, 10607}) {
        playStep(player, ends, id);
        if (HasFatalFailure()) return;
    }
    auto& guide = GuideDataProxy::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return guide.nowMainTutroialEventId == 10608; }, "the weapon slot's step"));
    ASSERT_TRUE(guideGroupsTestIsOpen(CmdName::Hero_View.name));
    player.advance(2);
    EXPECT_FALSE(test::pointedAt(10608)) << "a pointer on the empty weapon slot";
    EXPECT_TRUE(GuideRenderMgr::getInstance().animObjTbl(10608).empty());
    EXPECT_FALSE(ends.has(10608));
    // The whole group is done: none of its later steps comes on.
    for (const int id : {10609, 10613, 10629})
        EXPECT_EQ(guide.getMainTutorialVoById(id)->hasDispatchEvent, 1) << id;
    player.screenshot("guide_blade_without_a_weapon");
    std::filesystem::remove_all(folder);
}

// A player who opens the menu while the level-up greeting still shows, before the guide asks for it: the guide's
// pointer then stays on the menu button until a tap leaves the menu open, and only then moves on to the hero
// button, so that it never points at a button that the closed menu hides.
TEST(Journey, GuideMenuOpenedEarly) {
    const auto folder = freshFolder(90101);
    test::Account account;
    // On a wide screen the menu button stands beside the greeting, where a tap reaches it.
    test::Player player({.width = 1920, .height = 1080, .role = "apprentice", .dataDir = folder});
    ASSERT_TRUE(test::signIn(player, account));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    ASSERT_TRUE(test::developerCommand(player, "item 11000"));
    guideGroupsTestConfirmGreetings(player);
    ASSERT_TRUE(test::developerCommand(player, "level 3"));
    player.advance(1);
    ASSERT_TRUE(guideGroupsTestIsOpen("TeamLevUpView"));
    auto hud = screens::MainUI::getInstance();
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(hud->isMenuOpen());
    guideGroupsTestConfirmGreetings(player);

    auto& guide = GuideDataProxy::getInstance();
    Ends ends;
    ASSERT_TRUE(player.waitFor([&] { return guide.nowMainTutroialEventId == 10101; }, "the menu step", 10));
    ASSERT_TRUE(player.waitFor([&] { return !GuideRenderMgr::getInstance().animObjTbl(10101).empty(); }, "its flags"));
    player.advance(6);
    ASSERT_TRUE(player.tap(widgets::GuideLayer::getInstance().lock_lab_layer));
    std::optional<engine::Vec2> at;
    ASSERT_TRUE(player.waitFor([&] { return (at = test::pointedAt(10101)).has_value(); }, "the pointer", 10));
    player.advance(0.6);
    // The guide's tap closes the menu that was open: the step waits for the menu to open.
    ASSERT_TRUE(player.drag(*at, *at, 0));
    player.advance(1);
    EXPECT_FALSE(hud->isMenuOpen());
    EXPECT_FALSE(ends.has(10101));
    EXPECT_EQ(guide.nowMainTutroialEventId, 10101);
    ASSERT_TRUE(at = test::pointedAt(10101));
    ASSERT_TRUE(player.drag(*at, *at, 0));
    ASSERT_TRUE(player.waitFor([&] { return ends.has(10101); }, "the menu step's end"));
    EXPECT_TRUE(hud->isMenuOpen());
    ASSERT_TRUE(player.waitFor([&] { return test::pointedAt(10102).has_value(); }, "the hero button's pointer", 10));
    player.advance(0.6);
    player.screenshot("guide_menu_opened_early");
    playStep(player, ends, 10102);
}

// A quest's award that raises the team level brings the skill-point group on while the quest list is open. The
// step waits for the windows that greet the level, each of which waits its turn; once the last has closed it
// is shown, over the list, which is a window of the ordinary kind: its pointer stands on the menu and its box
// types. The player taps the box away, closes the list by its X and follows the pointer.
TEST(Journey, GuideGroupThatAQuestsAwardBringsOn) {
    const auto folder = freshFolder(90402);
    test::Player player({.role = "newcomer", .dataDir = folder});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return model::GuideLocalReader::getInstance().isLoaded(); }, "the guide"));
    player.advance(1);
    ASSERT_TRUE(test::developerCommand(player, "level 7"));
    guideGroupsTestConfirmGreetings(player);
    player.advance(1);
    Ends ends;
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("task_btn"));
    auto& windows = framework::WindowCtrl::getInstance();
    const auto list = [&] { return std::dynamic_pointer_cast<screens::TaskView>(windows.cachedWin("Task_View")); };
    ASSERT_TRUE(player.waitFor(
        [&] { return guideGroupsTestIsOpen("Task_View") && list() && !list()->shownRows().empty(); }, "the list"));
    player.advance(0.5);
    std::shared_ptr<screens::TaskItem> firstSteps;
    for (const auto& row : list()->shownRows())
        if (row->info()->id == 10001) firstSteps = row;
    ASSERT_TRUE(firstSteps);
    ASSERT_TRUE(player.tap(firstSteps->statusButton()));

    // The level, the quest done, the next quest and the new feature greet the player one after the other; the
    // step launched with the level waits behind them and draws nothing.
    auto& render = GuideRenderMgr::getInstance();
    const std::vector<std::pair<std::string, std::string>> greetings = {{"TeamLevUpView", "cfm_btn"},
                                                                        {"Finish_Task_View", "confirm_btn"},
                                                                        {"New_Task_View", "confirm_btn"},
                                                                        {"Comm_Activate", "ActivateScene"}};
    for (const auto& [key, button] : greetings) {
        ASSERT_TRUE(
            player.waitFor([&] { return !windows.openWins().empty() && windows.openWins().back() == key; }, key, 5));
        player.advance(1);
        EXPECT_EQ(GuideDataProxy::getInstance().nowMainTutroialEventId, 10402);
        EXPECT_TRUE(render.animObjTbl(10402).empty()) << "the step drew behind " << key;
        ASSERT_TRUE(player.tap(windows.cachedWin(key)->uiLayer->find(button)));
    }
    ASSERT_TRUE(player.waitFor([] { return test::pointedAt(10402).has_value(); }, "the step's pointer", 5));
    EXPECT_EQ(windows.openWins(), std::vector<std::string>{"Task_View"});
    player.advance(6);  // the box's text types
    player.screenshot("guide_step_over_the_quests");

    const auto lock = widgets::GuideLayer::getInstance().lock_lab_layer;
    ASSERT_TRUE(player.tap(lock));
    player.step();
    EXPECT_FALSE(lock->isTouchEnabled());
    // The list, the top window, takes every touch over the town and its menu: the step waits for the menu.
    EXPECT_FALSE(player.tapRefused(player.find("func_list_btn")).empty()) << "the menu under the list";
    player.advance(1);
    EXPECT_FALSE(ends.has(10402));
    ASSERT_TRUE(player.tap(list()->uiLayer->find("close_btn")));
    ASSERT_TRUE(player.waitFor([] { return !guideGroupsTestIsOpen("Task_View"); }, "the list closed"));
    player.advance(1);
    const auto menu = test::pointedAt(10402);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(player.drag(*menu, *menu, 0));
    ASSERT_TRUE(player.waitFor([&] { return ends.has(10402); }, "the step's end", 5));
    // On to the skill button; the skill's upgrade, which asks for a hero of some level, is the group's journey.
    for (const int id : {10403, 10404, 10405})
        playStep(player, ends, id);
    std::filesystem::remove_all(folder);
}
