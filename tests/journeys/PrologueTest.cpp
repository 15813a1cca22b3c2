// The opening battle's stories, played by taps against the stand-in server: a new player chooses a gender and the
// battle waits behind its first story, whose figures walk on while the knight's words type; two taps a box go on,
// the naming panel takes a name that the next box speaks, the bandit's taunt lets the fight begin, the third round
// tears the air open, the captain is transformed, and the closing story ends the battle and asks for the first
// campaign battle. The opening story is recorded, so the next sign-in brings it back as played. A Skip leaves the
// story on screen, and the story that continues it plays, in the opening and around a campaign battle.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleController.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "screens/guide/GuideDungeon.h"
#include "screens/guide/GuideScene.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"
#include "widgets/guide/GuideChangeSkinView.h"
#include "widgets/guide/GuideRenderMgr.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

constexpr int kPortraitLesson = 60101;  // the first campaign battle's lesson on the portraits' health bars
// Past the moment, 2.5 s after the opening battle, at which the guide hands the player over to the campaign map.
constexpr double kHandOverPast = 3;

using journeys::reachableChain;
using journeys::storyOnScreen;
using model::GuideDataProxy;
using screens::GuideDungeon;

// The labels that the story drew on the layer's panel, in drawing order.
std::vector<std::string> storyTexts() {
    std::vector<std::string> texts;
    for (const auto& child : GuideDungeon::getInstance().panel()->children())
        if (auto label = std::dynamic_pointer_cast<engine::ui::Label>(child)) texts.push_back(label->text());
    return texts;
}

// The rift's words stand typed but for their last letter: their label on the panel still types and holds all the
// story's letters less one (the wrapping adds only line breaks).
bool riftTypedButOne() {
    const auto* story = GuideDataProxy::getInstance().getStoryEventVoById(50006);
    if (story == nullptr || !story->labTbl || story->labTbl->empty()) return false;
    const auto letters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return c != '\n' && c != ' '; });
    };
    const auto wanted = letters(story->labTbl->front());
    for (const auto& child : GuideDungeon::getInstance().panel()->children())
        if (const auto label = std::dynamic_pointer_cast<engine::ui::Label>(child);
            label && label->isVisible() && label->tag() == widgets::GuideRenderMgr::kTextTyping &&
            letters(label->text()) + 1 >= wanted)
            return true;
    return false;
}

// Waits until every text of the story on screen has typed.
bool typed(test::Player& player) {
    return player.waitFor(journeys::storyTyped, "the story's texts to type", 10);
}

// Reads a dialogue box to its end as a player does: a tap when the text has typed, until the next story shows.
bool readOn(test::Player& player, int storyId) {
    if (!player.waitFor([storyId] { return storyOnScreen() == storyId; }, "story " + std::to_string(storyId), 15))
        return false;
    auto* story = GuideDataProxy::getInstance().getStoryEventVoById(storyId);
    for (int taps = 0; taps < 4 && storyOnScreen() == storyId && story->cout < story->total; ++taps) {
        if (!typed(player)) return false;
        if (story->cout >= story->total) break;
        if (!player.tap("img_clicklab")) return false;
        player.step();
    }
    return player.waitFor([storyId] { return storyOnScreen() != storyId; },
                          "the end of story " + std::to_string(storyId));
}

// Drags the longest chain that the player can reach at each turn until `done` holds.
bool fightUntil(test::Player& player, const std::function<bool()>& done) {
    auto& stage = screens::BattleSceneRunner::getInstance();
    for (int chains = 0; chains < 20; ++chains) {
        if (!player.waitFor([&] { return done() || journeys::awaitsChain(); }, "the next turn", 60)) return false;
        if (done()) return true;
        const auto points = reachableChain(*stage.board());
        if (points.size() < 3 || !player.dragThrough(points)) return false;
        player.step();
    }
    return false;
}

// The same until the story comes.
bool fightUntil(test::Player& player, int storyId) {
    return fightUntil(player, [storyId] { return storyOnScreen() == storyId; });
}

TEST(Journey, Prologue) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-prologue-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    test::Account account;
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(test::signInAndChooseGender(player, account));
        auto& battles = model::BattleManager::getInstance();
        auto& stage = screens::BattleSceneRunner::getInstance();
        ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle(); }, "the opening battle"));
        EXPECT_EQ(battles.getStartData()->id, 50000);

        // The first story holds the battle: the layer stands on the plot layer under its tag, the fighters wait.
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50001; }, "the opening story"));
        auto plot = battle::BattleController::getInstance().getPlotLayer();
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->childByTag(GuideDungeon::kTag), GuideDungeon::getInstance().node());
        EXPECT_TRUE(player.isShown("img_clickview")) << "the opening story can be skipped";
        ASSERT_TRUE(typed(player));
        EXPECT_EQ(storyTexts(),
                  (std::vector<std::string>{
                      "Brann Ironwall",
                      "Captain! Raiders came over the east wall at dusk, and the square of Emberfall is burning."}));
        EXPECT_FALSE(stage.battle()->awaitingChain());
        ASSERT_TRUE(player.screenshot("story_opening"));
        ASSERT_TRUE(readOn(player, 50001));
        ASSERT_TRUE(readOn(player, 50002));

        // The naming panel: the name that the server takes is the one the next box speaks.
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50003; }, "the naming panel"));
        ASSERT_TRUE(player.waitFor("btn_random"));
        auto namePanel = GuideDungeon::getInstance().namePanel();
        ASSERT_NE(namePanel, nullptr);
        auto field = namePanel->form().field();
        field->setText("");
        ASSERT_TRUE(player.tap(field));
        ASSERT_TRUE(player.type("Wren"));
        ASSERT_TRUE(player.finishTyping());
        ASSERT_TRUE(player.screenshot("story_naming"));
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50004; }, "the named captain's words"));
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getName(), "Wren");
        // The town's corner, built before the gender was chosen, wears the face of the gender chosen.
        ASSERT_TRUE(screens::MainUI::getInstance());
        EXPECT_EQ(screens::MainUI::getInstance()->head_icon->res_name, "face_10000_m.png");
        ASSERT_TRUE(typed(player));
        EXPECT_EQ(storyTexts(),
                  (std::vector<std::string>{
                      "Wren", "I am Wren, and the watch does not run. Ring the bell, Brann. We hold the well!"}));
        ASSERT_TRUE(player.screenshot("story_named"));
        ASSERT_TRUE(readOn(player, 50004));
        ASSERT_TRUE(readOn(player, 50005));

        // The taunt was the last story before the fight: the battle begins.
        ASSERT_TRUE(fightUntil(player, 50006));
        // The third round tears the air open: the screen shakes while the words type, and goes on by itself.
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50006; }, "the rift", 30));
        // Pictured as a player reads it: the words typed to their last letter, which hides them as it lands.
        ASSERT_TRUE(player.waitFor(riftTypedButOne, "the rift's words to type", 15));
        ASSERT_TRUE(player.screenshot("story_rift"));
        ASSERT_TRUE(readOn(player, 50007));

        // The transformation: the captain's new form plays, and OK transforms the captain in the battle.
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50008; }, "the transformation"));
        ASSERT_TRUE(player.waitFor("btn_ok"));
        player.advance(1);
        ASSERT_TRUE(player.screenshot("story_change"));
        ASSERT_TRUE(player.tap("btn_ok"));

        // The closing story cannot be skipped; its end covers the town and asks for the first campaign battle.
        ASSERT_TRUE(player.waitFor([] { return storyOnScreen() == 50009; }, "the closing story"));
        EXPECT_FALSE(player.isShown("img_clickview"));
        ASSERT_TRUE(readOn(player, 50009));
        EXPECT_TRUE(framework::GameLayerMgr::getInstance().isDark());
        ASSERT_TRUE(player.waitFor(
            [&] { return battles.isBattle() && battles.getStartData() && battles.getStartData()->id == 10000; },
            "the first campaign battle", 10));
        EXPECT_EQ(battles.getStartData()->subId, 1);

        // Its first lesson points at the one portrait there is, the captain's, and the health bar under it.
        ASSERT_TRUE(player.waitFor(
            [] {
                const auto* lesson = GuideDataProxy::getInstance().getDungeonTutorialVoById(kPortraitLesson);
                return lesson && lesson->hasExecute == 1 && GuideDungeon::getInstance().panel();
            },
            "the portraits' lesson", 30));
        ASSERT_TRUE(player.waitFor(journeys::guideTextsTyped, "the lesson's text to type", 15));
        ASSERT_TRUE(player.screenshot("battle_tutorial_portraits"));
        const auto& avatars = screens::BattleSceneRunner::getInstance().layer()->avatars();
        ASSERT_EQ(avatars.size(), 1U);
        const auto portrait = avatars.begin()->second->worldBoundingBox();
        int pointers = 0;
        for (const auto& child : GuideDungeon::getInstance().panel()->children()) {
            const auto* arrow = dynamic_cast<const engine::Armature*>(child.get());
            if (arrow == nullptr || arrow->figureName() != "gongnengyindao") continue;
            ++pointers;
            const auto at = arrow->parent()->convertToWorldSpace(arrow->position());
            EXPECT_GE(at.x, portrait.minX());
            EXPECT_LE(at.x, portrait.maxX());
            EXPECT_GE(at.y, portrait.maxY()) << "the pointer stands above the portrait";
        }
        EXPECT_EQ(pointers, 1);

        // The first-recharge offer that the transformation asked for opened as the opening battle ended, under the
        // covered town, and waits there through the first campaign battle: the hand-over to the map, due 2.5 s
        // after the opening, waits for it to close.
        auto& windows = framework::WindowCtrl::getInstance();
        EXPECT_TRUE(windows.hasOpeningWinByName(CmdName::Reward_FirstRechargeView.name));
        player.advance(kHandOverPast);
        EXPECT_TRUE(windows.hasOpeningWinByName(CmdName::Reward_FirstRechargeView.name));
        EXPECT_FALSE(windows.hasOpeningWinByName(CmdName::Dungeon_View.name));

        // The battle played to its victory: the town is uncovered and the offer stands in front of it.
        auto& results = screens::BattleWindowManager::getInstance();
        ASSERT_TRUE(fightUntil(player, [&] { return results.isShown(model::BattleWindowType::SETTLEMENT_VIEW); }));
        ASSERT_TRUE(journeys::leaveVictory(player));
        ASSERT_TRUE(player.waitFor([] { return !model::BattleManager::getInstance().isBattle(); }, "the town"));
        EXPECT_FALSE(framework::GameLayerMgr::getInstance().isDark());
        ASSERT_FALSE(windows.openWins().empty());
        EXPECT_EQ(windows.openWins().back(), CmdName::Reward_FirstRechargeView.name);
        EXPECT_FALSE(windows.hasOpeningWinByName(CmdName::Comm_Guide.name)) << "the guide waits behind the offer";
        player.advance(6);  // its showcase has played
        ASSERT_TRUE(player.screenshot("Reward_FirstRechargeView_after_the_opening"));

        // Closed, it lets the map open on the first stage with the guide's first step over it.
        ASSERT_TRUE(player.tap("btn_close"));
        ASSERT_TRUE(player.waitFor(
            [&] {
                auto guide = screens::GuideScene::getInstance();
                return windows.hasOpeningWinByName(CmdName::Dungeon_View.name) && guide && guide->stepId() == 10001 &&
                       windows.hasOpeningWinByName(CmdName::Comm_Guide.name);
            },
            "the map and the guide's first step", 5));
        EXPECT_FALSE(windows.hasOpeningWinByName(CmdName::Reward_FirstRechargeView.name));
    }
    // The opening story was recorded on the server.
    test::Player again({.dataDir = dataDir});
    ASSERT_TRUE(test::signIn(again, account));
    const auto& plots = model::CharacterManager::getInstance().getBaseData().getPlotList();
    EXPECT_NE(std::find(plots.begin(), plots.end(), 50001), plots.end());
    std::filesystem::remove_all(dataDir);
}

// Waits until story `storyId` shows, noting every story that shows on the way.
bool reach(test::Player& player, int storyId, std::set<int>& seen, double seconds = 15) {
    return player.waitFor(
        [&] {
            seen.insert(storyOnScreen());
            return storyOnScreen() == storyId;
        },
        "story " + std::to_string(storyId), seconds);
}

// Waits for the skip button and taps it.
bool skipStory(test::Player& player) {
    return player.waitFor([&] { return player.isShown("img_clickview"); }, "the skip button", 5) &&
           player.tap("img_clickview");
}

// A Skip leaves the story on screen: the story that continues it comes next, with a skip of its own, up to the
// naming panel or the fight; and the panel shaken by the rift stands straight again for what follows.
TEST(Journey, PrologueSkipped) {
    test::Account account;
    test::Player player;
    ASSERT_TRUE(test::signInAndChooseGender(player, account));
    std::set<int> seen;
    ASSERT_TRUE(reach(player, 50001, seen));
    ASSERT_TRUE(skipStory(player));
    // The knight's second line follows the first, and is skipped in turn; the naming panel cannot be skipped.
    ASSERT_TRUE(reach(player, 50002, seen, 5));
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(reach(player, 50003, seen, 5));
    EXPECT_FALSE(player.isShown("img_clickview"));
    ASSERT_TRUE(player.waitFor("btn_random"));
    ASSERT_TRUE(player.tap("btn_random"));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(reach(player, 50004, seen));
    ASSERT_TRUE(skipStory(player));
    // The bandit's taunt comes next; its skip lets the fight begin.
    ASSERT_TRUE(reach(player, 50005, seen, 5));
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(player.waitFor(journeys::awaitsChain, "the fight", 30));
    EXPECT_EQ(storyOnScreen(), 0);

    // The rift at the third round can be skipped while the screen shakes; the light's words follow it.
    ASSERT_TRUE(fightUntil(player, 50006));
    const auto rest = GuideDungeon::getInstance().panel()->position();
    player.advance(2.5);  // the darkness has faded in and the screen shakes
    EXPECT_NE(GuideDungeon::getInstance().panel()->position(), rest);
    ASSERT_TRUE(player.isShown("img_clickview"));
    const auto skipButtonAt = [&] { return player.find("img_clickview")->convertToWorldSpace({0, 0}); };
    const auto before = skipButtonAt();
    player.advance(0.25);
    EXPECT_EQ(skipButtonAt(), before) << "the skip button stands still while the scene shakes";
    ASSERT_TRUE(player.tap("img_clickview"));
    ASSERT_TRUE(reach(player, 50007, seen, 5));
    EXPECT_EQ(GuideDungeon::getInstance().panel()->position(), rest);
    ASSERT_TRUE(readOn(player, 50007));
    ASSERT_TRUE(reach(player, 50008, seen, 5));
    ASSERT_TRUE(player.waitFor("btn_ok"));
    ASSERT_TRUE(player.tap("btn_ok"));

    // The closing story is read: its end hands over to the first campaign battle.
    ASSERT_TRUE(reach(player, 50009, seen));
    EXPECT_FALSE(player.isShown("img_clickview"));
    ASSERT_TRUE(readOn(player, 50009));
    auto& battles = model::BattleManager::getInstance();
    EXPECT_TRUE(player.waitFor(
        [&] { return battles.isBattle() && battles.getStartData() && battles.getStartData()->id == 10000; },
        "the first campaign battle", 10));
}

// The stories before and after the Broken Gate are skipped one by one: the skip of the last before the fight lets
// it begin, and after the victory the skip of the last brings the healer's card before the result.
TEST(Journey, StoriesSkippedAroundABattle) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
    // The town's delayed start reads the guide's tables.
    ASSERT_TRUE(player.waitFor([] { return GuideDataProxy::getInstance().getStoryEventVoById(51001) != nullptr; },
                               "the guide's stories"));
    auto& battles = model::BattleManager::getInstance();
    player.advance(0.2);
    battles.reqBattleStart(10001, 1);
    std::set<int> seen;
    ASSERT_TRUE(reach(player, 51001, seen));
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(reach(player, 51002, seen, 5));
    EXPECT_FALSE(journeys::awaitsChain()) << "the fight waits for the story before it";
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(player.waitFor(journeys::awaitsChain, "the fight", 30));

    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(reach(player, 51003, seen, 120));
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(reach(player, 51004, seen, 5));
    EXPECT_FALSE(journeys::heroCardOnScreen());
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(reach(player, 51005, seen, 5));
    ASSERT_TRUE(skipStory(player));
    ASSERT_TRUE(player.waitFor(journeys::heroCardOnScreen, "the healer's card", 5));
    EXPECT_EQ(storyOnScreen(), 0);
    ASSERT_TRUE(journeys::takeHeroCard(player));
    EXPECT_TRUE(journeys::leaveVictory(player));
}

}  // namespace
