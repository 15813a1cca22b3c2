// A player who chose a gender and left the opening battle before naming gets the naming window in the town at
// the next start: a blank name and a name with a forbidden word are refused here and send nothing, a name that
// the server refuses shows its reason and leaves the window usable, the random button fills the field, and an
// accepted name closes the window, covers the town, opens the campaign map and starts the campaign's first
// battle; once it is won the town is uncovered with the map open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "framework/GameLayerMgr.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideKeys.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/guide/GuideCreateNameScene.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"

#include "StoneChains.h"

namespace {

TEST(Journey, NamingInTown) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-naming-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    test::Account account;
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(test::signInAndChooseGender(player, account));
        ASSERT_TRUE(player.waitFor([] { return model::BattleManager::getInstance().isBattle(); }, "the story battle"));
        // The player leaves before the naming.
        model::BattleManager::getInstance().reqBattleEnd();
        player.advance(0.5);
    }
    test::Player player({.dataDir = dataDir});
    ASSERT_TRUE(test::signIn(player, account));
    ASSERT_TRUE(
        player.waitFor([] { return screens::GuideCreateNameScene::getInstance() != nullptr; }, "the name window"));
    ASSERT_TRUE(player.waitFor("btn_random"));
    // A new role wears its own face, drawn by the gender it chose, in the town's corner.
    ASSERT_TRUE(screens::MainUI::getInstance());
    EXPECT_EQ(screens::MainUI::getInstance()->head_icon->res_name, "face_10000_m.png");
    auto window = screens::GuideCreateNameScene::getInstance();
    auto field = window->form()->field();
    auto ok = player.find<engine::ui::Button>("btn_ok");
    EXPECT_EQ(field->maxLength(), 12);
    EXPECT_EQ(field->placeholder(), "Enter your name");
    player.screenshot("NICKNAME_SCENE");

    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor("Name cannot be blank"));
    ASSERT_TRUE(player.tap(field));
    ASSERT_TRUE(player.type("idiot"));
    ASSERT_TRUE(player.finishTyping());
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor("Name contains invalid characters"));
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getHasCreateName(), 0);

    // A name that no typeface of the game can draw (an emoji) is refused the same way, not sent.
    player.advance(1.5);
    field->setText("");
    ASSERT_TRUE(player.tap(field));
    ASSERT_TRUE(player.type("Kai\xF0\x9F\x98\x80"));
    ASSERT_TRUE(player.finishTyping());
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor("Name contains invalid characters"));
    EXPECT_TRUE(ok->isEnabled());
    player.advance(0.5);
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getHasCreateName(), 0);

    // Seven wide characters pass the field's twelve-character limit and measure too long for the server.
    field->setText("");
    ASSERT_TRUE(player.tap(field));
    ASSERT_TRUE(player.type("龍龍龍龍龍龍龍"));
    ASSERT_TRUE(player.finishTyping());
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.5);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(field->isTouchEnabled());
    EXPECT_EQ(field->text(), "龍龍龍龍龍龍龍");
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getHasCreateName(), 0);

    ASSERT_TRUE(player.tap("btn_random"));
    const std::string name = field->text();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, "龍龍龍龍龍龍龍");
    window.reset();
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return !screens::GuideCreateNameScene::getInstance(); }, "the window to close"));
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getHasCreateName(), 1);
    // The town is covered, the campaign map opens behind it and the first campaign battle is fought.
    EXPECT_TRUE(framework::GameLayerMgr::getInstance().isDark());
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && screens::BattleSceneRunner::getInstance().battle(); },
                               "the first campaign battle"));
    EXPECT_EQ(battles.getStartData()->id, 10000);
    EXPECT_EQ(battles.getStartData()->subId, 1);
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName("Dungeon_View"));
    ASSERT_TRUE(journeys::fightToTheEnd(player));
    ASSERT_TRUE(journeys::leaveVictory(player));
    // Back in the town it is uncovered, with the campaign map open.
    EXPECT_FALSE(framework::GameLayerMgr::getInstance().isDark());
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName("Dungeon_View"));
    std::filesystem::remove_all(dataDir);
}

}  // namespace
