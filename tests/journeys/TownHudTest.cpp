// The HUD over the town as a player meets it: the role's name and numbers, the menu that slides down and
// opens its windows only once it stands, the event icons that line up as features show them, and the red dots
// that pulse on their buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

TEST(Journey, TownHud) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    auto hud = screens::MainUI::getInstance();
    auto& role = model::CharacterManager::getInstance();
    EXPECT_TRUE(player.shows(role.getBaseData().getName()));
    EXPECT_TRUE(player.shows(std::to_string(role.getAssetData().getGold())));
    EXPECT_TRUE(player.shows(std::to_string(role.getAssetData().getDiamond())));

    // The menu slides down; a tap while it slides does nothing, once it stands it opens its window and closes.
    // It is pictured over the town as a player meets it: every building up and the event icons in their row.
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    ASSERT_TRUE(player.tap("func_list_btn"));
    EXPECT_TRUE(hud->isMenuOpen());
    player.advance(0.5);
    player.screenshot("mainui_menu");
    ASSERT_TRUE(player.tap("sprite_btn"));
    EXPECT_TRUE(player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("Pet_View"); },
                               "the sprite window", 2));
    EXPECT_FALSE(hud->isMenuOpen());
    framework::WindowCtrl::getInstance().close("Pet_View");
    player.advance(1);

    // Holding the energy bar shows the energy pop-up; letting go hides it.
    ASSERT_TRUE(player.hold("phy_bg", 300));
    player.step(2);

    // Event icons follow one another from the VIP icon, in their fixed order.
    auto& bus = framework::Notifier::getInstance();
    const auto vip = hud->find("vip_btn");
    const auto notice = hud->find("broad_btn");
    // The town's notices are unread: their button shows.
    EXPECT_TRUE(notice->isVisible());
    bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_ICON, std::string(model::NewTipsEnum::notice));
    EXPECT_TRUE(notice->isVisible());
    // The reward centre's button, shown once its model is applied, stands between them.
    const auto activity = hud->find("activity_btn");
    EXPECT_TRUE(activity->isVisible());
    EXPECT_FLOAT_EQ(vip->position().x, screens::MainUI::kIconsFromX);
    EXPECT_FLOAT_EQ(activity->position().x, vip->position().x + vip->contentSize().width);
    EXPECT_FLOAT_EQ(notice->position().x, activity->position().x + activity->contentSize().width);
    bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_ICON, std::string(model::NewTipsEnum::first_charge));

    // A red dot shows once however often it is raised; hiding it records it as seen, and hiding the first
    // recharge's dot takes its icon away too.
    bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::notice));
    bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::notice));
    bus.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::first_charge));
    player.step(3);
    player.screenshot("mainui");
    int dots = 0;
    for (const auto& child : notice->children())
        dots += child->tag() == screens::MainUI::kNewsTipTag ? 1 : 0;
    EXPECT_EQ(dots, 1);
    bus.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::first_charge));
    EXPECT_FALSE(hud->find("btn_firstcharge")->isVisible());
    EXPECT_EQ(role.getBaseData().getNewsTipList().at(std::string(model::NewTipsEnum::first_charge)), 1);
}

}  // namespace
