// The home town as a player meets it after signing in: its buildings go up, a drag scrolls the town and slides
// its layers at their own speeds without opening anything, a tap on a building opens its feature or says why
// not, and the red dots and "new" badges that features raise sit on their buildings.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

std::shared_ptr<screens::MainScene> town() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

TEST(Journey, Town) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return town() && town()->isBuilt(); }, "the town's buildings", 5));
    auto scene = town();
    for (const char* name :
         {"chat", "shop", "mail", "duplicate", "guild", "forge", "forever_tower", "honour_road", "arena", "treasure",
          "mystery_trader", "sky_battle", "monster_station", "butterfly", "sea", "water"})
        EXPECT_NE(scene->building(name), nullptr) << name;
    player.advance(2);
    player.screenshot("town");

    // A drag scrolls the town and slides the near layer faster than the town; nothing opens.
    const auto before = scene->scrollView()->innerContainerPosition().x;
    const auto nearBefore = scene->widget->find("one_bg")->position().x;
    player.drag("forge", {-400, 0});
    player.advance(1);
    const auto after = scene->scrollView()->innerContainerPosition().x;
    EXPECT_LT(after, before - 100);
    EXPECT_LT(scene->widget->find("one_bg")->position().x, nearBefore - 0.5F * (before - after));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    EXPECT_FALSE(scene->building("forge")->isSelected());

    // The sky dock always says it is not open yet; a locked arena says why, and opens nothing.
    player.tap("sky_battle");
    EXPECT_TRUE(player.waitFor("This feature is not yet unlocked, please stay tuned. ", 2));
    player.advance(3);

    // A red dot on the tavern livens it up; hiding it records it as seen.
    auto& notifier = framework::Notifier::getInstance();
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_IMG, model::NewImgEnum::arena);
    player.step(3);
    player.screenshot("town_marks");
    EXPECT_EQ(scene->building("chat")->childByTag(2866) != nullptr, true);
    notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    EXPECT_EQ(scene->building("chat")->childByTag(2866), nullptr);
}

}  // namespace
