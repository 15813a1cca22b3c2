// The opening battle's stories, played by taps against the stand-in server: a new player chooses a gender and the
// battle waits behind its first story, whose figures walk on while the knight's words type; two taps a box go on,
// the naming panel takes a name that the next box speaks, the bandit's taunt lets the fight begin, the third round
// tears the air open, the captain is transformed, and the closing story ends the battle and asks for the first
// campaign battle. The opening story is recorded, so the next sign-in brings it back as played.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/BattleSceneRunner.h"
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
#include "model/battle/BattleManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "screens/guide/GuideDungeon.h"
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

// Drags the longest chain that the player can reach at each turn until the story comes.
bool fightUntil(test::Player& player, int storyId) {
    auto& stage = app::BattleSceneRunner::getInstance();
    for (int chains = 0; chains < 20; ++chains) {
        if (!player.waitFor([storyId] { return storyOnScreen() == storyId || journeys::awaitsChain(); },
                            "the next turn", 60))
            return false;
        if (storyOnScreen() == storyId) return true;
        const auto points = reachableChain(*stage.board());
        if (points.size() < 3 || !player.dragThrough(points)) return false;
        player.step();
    }
    return false;
}

TEST(Journey, Prologue) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-prologue-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    test::Account account;
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(test::signInAndChooseGender(player, account));
        auto& battles = model::BattleManager::getInstance();
        auto& stage = app::BattleSceneRunner::getInstance();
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
        player.advance(4);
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
        player.advance(5);  // the lesson's text typed
        ASSERT_TRUE(player.screenshot("battle_tutorial_portraits"));
        const auto& avatars = app::BattleSceneRunner::getInstance().layer()->avatars();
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
    }
    // The opening story was recorded on the server.
    test::Player again({.dataDir = dataDir});
    ASSERT_TRUE(test::signIn(again, account));
    const auto& plots = model::CharacterManager::getInstance().getBaseData().getPlotList();
    EXPECT_NE(std::find(plots.begin(), plots.end(), 50001), plots.end());
    std::filesystem::remove_all(dataDir);
}

}  // namespace
