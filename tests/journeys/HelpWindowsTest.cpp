// A feature's rules window in the real client: opened by its key, read, scrolled and closed by its button.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterManager.h"
#include "support/Player.h"
#include "support/Town.h"
#include "widgets/HeadIcon.h"
#include "widgets/help/HelpKeys.h"
#include "widgets/help/IntroTipsCfg.h"

namespace {

constexpr char kTowerRules[] =
    "1. The Inferno Tower has three difficulties of ten floors each; every floor is one battle.\n"
    "2. Win a floor to open the next. Winning the top floor of a difficulty opens the next difficulty.\n"
    "3. Some floors hold a chest of Demon Blood. Claim it once per climb after the floor is won.\n"
    "4. Demon Blood buys gear and soul stones in the tower shop.\n"
    "5. A reset starts a new climb from floor 1, at any difficulty you have opened; VIP levels give more resets "
    "a day.\n"
    "6. A lost floor may be tried again after a short rest.";

TEST(Journey, HelpWindows) {
    test::Player player;
    auto& ctrl = framework::WindowCtrl::getInstance();
    // Over the town and its HUD, where a feature's rules button opens them; the HUD's corner wears the player's
    // own face, as a signed-in player's does.
    test::fillPurse();
    model::CharacterManager::getInstance().getBaseData()._faceId = widgets::HeadIcon::kAvatarFace;
    test::showTown({.hud = true});
    player.step();
    // The sound table was read at boot: the main scene's music is the town's tune, looping.
    ctrl.updateMainBgMusic();
    EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusic().ends_with("sound/town.mp3"))
        << engine::AudioPlayer::getInstance().currentMusic();

    ctrl.open(CmdName::Comm_DescPanel, widgets::DescPanelParams{.title = "Inferno Tower",
                                                                .content = kTowerRules,
                                                                .rewardArr = {{"reward_scroll.png", "Demon Blood"},
                                                                              {"reward_chest.png", "Floor chests"},
                                                                              {"reward_gold.png", "Gold"}}});
    ASSERT_TRUE(player.waitFor("Inferno Tower Rules"));
    EXPECT_TRUE(player.shows("Inferno Tower Prizes:  "));
    EXPECT_TRUE(player.shows("Demon Blood"));
    player.screenshot("Comm_DescPanel");

    // The rules scroll under the finger, and the close button takes the window away for good.
    player.drag("scrol_view", {0, 80});
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([&] { return !ctrl.hasOpeningWinByName("Comm_DescPanel"); }, "the rules closing"));
    EXPECT_EQ(ctrl.cachedWin("Comm_DescPanel"), nullptr);

    // The forge's help for its enhance tab: a tap on the box keeps it, a tap beside it closes it.
    ctrl.open(CmdName::IntroTips,
              widgets::IntroTipsParams{.txt = std::string(widgets::IntroTipsCfg::PowerTips), .widthChar = 25});
    ASSERT_TRUE(player.waitFor("img_bgaleart"));
    EXPECT_TRUE(player.shows("Enhance All"));
    player.screenshot("IntroTips");
    ASSERT_TRUE(player.drag(engine::Vec2{480, 320}, engine::Vec2{480, 320}, 0));  // on the text
    player.advance(0.2);
    EXPECT_TRUE(ctrl.hasOpeningWinByName("IntroTips"));
    ASSERT_TRUE(player.drag(engine::Vec2{60, 600}, engine::Vec2{60, 600}, 0));
    ASSERT_TRUE(player.waitFor([&] { return !ctrl.hasOpeningWinByName("IntroTips"); }, "the tips closing"));
}

}  // namespace
