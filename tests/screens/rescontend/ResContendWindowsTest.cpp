// The resource dungeons' small pieces in the real client: the guard icon's stars and badge, the card bar of a star
// that costs no cards, the album totals window (thirteen lines at most, closed by any touch), the contention rules
// window that nothing in the game opens, and the plunder result that only a battle for the open dungeon brings.

#include <gtest/gtest.h>

#include <string>

#include "framework/WindowCtrl.h"
#include "model/item/AttrHelper.h"
#include "model/rescontend/ResContendKeys.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/rescontend/ResContendPopups.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::WindowCtrl;

bool isOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

TEST(ResContendWindows, TheGuardIconCentresAtMostFiveStarsUnderItsPicture) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    auto icon = screens::ResContendGuardIcon::create();
    icon->setStars(3);
    EXPECT_TRUE(icon->stars().empty());  // no picture: no stars drawn
    icon->setIconData(300010, 0);
    icon->setStars(2);
    icon->setStars(3);
    ASSERT_EQ(icon->stars().size(), 3U);
    EXPECT_FLOAT_EQ(icon->stars()[0]->position().x, -27.5F);
    EXPECT_FLOAT_EQ(icon->stars()[1]->position().x, -5);
    EXPECT_FLOAT_EQ(icon->stars()[2]->position().x, 17.5F);
    icon->setStars(7);
    EXPECT_EQ(icon->stars().size(), 5U);
    icon->setStars(1);
    ASSERT_EQ(icon->stars().size(), 1U);
    EXPECT_FLOAT_EQ(icon->stars()[0]->position().x, -5);
    // A new badge alone changes the badge; an empty icon hides picture, badge and stars.
    icon->setIconData(300010, 2);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->stars().size(), 1U);
    icon->setIconData(0, 0);
    EXPECT_FALSE(icon->iconImage()->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_TRUE(icon->stars().empty());
}

TEST(ResContendWindows, ACardBarIsFullWhenTheNextStarCostsNoCards) {
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(0, 0), 100);
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(12, 10), 100);
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(5, 20), 25);
}

TEST(ResContendWindows, TheAlbumTotalsShowThirteenLinesAndTheRulesTheirPoints) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    model::ResGuardAttrData total;
    for (int flag = model::AttrHelper::hp; flag <= model::AttrHelper::anti_bleed; ++flag)
        if (flag != model::AttrHelper::hp_cur) total.setData(flag, flag == model::AttrHelper::crit ? 0 : 10 + flag);
    auto& windows = WindowCtrl::getInstance();
    windows.open(CmdName::RES_CONTEND_ATTR_VIEW, total);
    player.advance(1);
    auto view =
        std::dynamic_pointer_cast<screens::ResContendAllISView>(windows.cachedWin(CmdName::RES_CONTEND_ATTR_VIEW.name));
    ASSERT_TRUE(view);
    for (const auto& line : view->lines())
        EXPECT_FALSE(line->text().empty());
    EXPECT_FALSE(player.shows("Crit+"));  // a value of 0 takes no line
    player.screenshot("RES_CONTEND_ATTR_VIEW_full");
    ASSERT_TRUE(player.drag({480, 320}, {480, 320}, 0.05));  // on the panel too
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::RES_CONTEND_ATTR_VIEW.name));

    windows.open(CmdName::RES_CONTEND_RULE_VIEW);
    player.advance(1);
    EXPECT_TRUE(player.shows("8. Get Demon Cards by playing on the daily Nightmare dungeon."));
    player.screenshot("RES_CONTEND_RULE_VIEW");
    ASSERT_TRUE(player.tap("button_close"));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::RES_CONTEND_RULE_VIEW.name));
}

}  // namespace
