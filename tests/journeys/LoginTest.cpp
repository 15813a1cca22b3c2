// The road from launch to the town as a stranger takes it, against the stand-in server.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "model/role/CharacterManager.h"
#include "screens/login/GenderScene.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

constexpr const char* kNotUnlocked = "This feature is not yet unlocked, please stay tuned. ";

TEST(Journey, GenderChoiceOfAFreshRole) {
    test::Player player;
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor("img_m"));
    auto window = screens::GenderScene::getInstance();
    ASSERT_TRUE(window);
    auto ok = player.find<engine::ui::Button>("btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->isVisible());
    player.screenshot("genderScene");

    // The first choice dims the other portrait; a touch on it while that runs is ignored.
    ASSERT_TRUE(player.tap("img_m"));
    EXPECT_EQ(window->chosenSex(), 1);
    EXPECT_TRUE(window->isAnimating());
    ASSERT_TRUE(player.tap("img_f"));
    EXPECT_EQ(window->chosenSex(), 1);
    player.advance(0.2);
    EXPECT_FALSE(window->isAnimating());
    EXPECT_TRUE(ok->isVisible());
    player.screenshot("genderScene_chosen");

    ASSERT_TRUE(player.tap("img_f"));
    EXPECT_EQ(window->chosenSex(), 0);
    player.advance(0.2);
    window.reset();
    ASSERT_TRUE(player.tap("btn_ok"));
    // The server accepts: the window closes and the story battle, which is still to come, says so.
    EXPECT_TRUE(player.waitFor(kNotUnlocked));
    EXPECT_FALSE(screens::GenderScene::getInstance());
    EXPECT_FALSE(player.isShown("img_m"));
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getSex(), 0);
}

}  // namespace
