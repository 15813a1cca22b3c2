// The puzzle dungeon's stage preview in the real client: a monster that the monster table lacks is drawn as an
// ordinary one beside a boss.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/WindowCtrl.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretNetTask.h"
#include "screens/secret/SecretPerpareView.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/MonsterIcon.h"

namespace {

using framework::WindowCtrl;

constexpr int kSecretStage = 1109;
constexpr int kSecretBoss = 300019;  // the Marsh Wyrm, a boss of the monster table
constexpr int kSecretUnknownMonster = 399999;

TEST(SecretWindows, AMonsterWithoutARecordIsDrawnAsAnOrdinaryOneBesideABoss) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    model::SecretNetTask::getInstance().requestSecretInfo();
    ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::SecretView.name); },
                               "the map"));
    WindowCtrl::getInstance().close("Comm_DescPanel");
    player.advance(0.5);
    auto* stage = model::SecretDataProxy::getInstance().getDungeonVoById(kSecretStage, 1);
    ASSERT_NE(stage, nullptr);
    stage->monstorList = {std::to_string(kSecretUnknownMonster), std::to_string(kSecretBoss)};
    WindowCtrl::getInstance().open(CmdName::SecretPerpareView, {.dun_id = kSecretStage, .diff = 1});
    player.advance(1);
    auto preview = std::dynamic_pointer_cast<screens::SecretPerpareView>(
        WindowCtrl::getInstance().cachedWin(CmdName::SecretPerpareView.name));
    ASSERT_TRUE(preview);
    const auto unknown = std::dynamic_pointer_cast<widgets::MonsterIcon>(preview->iconOf("monster_1"));
    const auto boss = std::dynamic_pointer_cast<widgets::MonsterIcon>(preview->iconOf("monster_2"));
    ASSERT_TRUE(unknown && boss);
    EXPECT_EQ(unknown->info, nullptr);
    EXPECT_FLOAT_EQ(unknown->scaleX(), 0.8F);
    EXPECT_FALSE(unknown->bossImg && unknown->bossImg->isVisible());
    EXPECT_FLOAT_EQ(boss->scaleX(), 1.0F);
    ASSERT_TRUE(boss->bossImg);
    EXPECT_TRUE(boss->bossImg->isVisible());
    // The boss stands an ordinary gap after the ordinary monster.
    EXPECT_FLOAT_EQ(boss->position().x - unknown->position().x, 105);
}

}  // namespace
