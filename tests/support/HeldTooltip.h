#pragma once
// An item icon's tooltip as a player meets it: a finger held on the icon brings the item's tooltip up, and lifting
// the finger takes it away. The picture is taken while the tooltip shows.
//
//   test::expectTooltipWhileHeld(player, *icons.front(), "Lottery_Scene_preview_tip");

#include <gtest/gtest.h>

#include <string_view>

#include "support/Player.h"
#include "widgets/ItemIcon.h"
#include "widgets/tips/ItemInfoPanel.h"

namespace test {

inline void expectTooltipWhileHeld(Player& player, widgets::ItemIcon& icon, std::string_view picture) {
    const auto at = player.touchPoint(*icon.getClickImg());
    ASSERT_TRUE(at);
    const auto finger = player.dragThrough({*at, *at}, 0.05, false);
    ASSERT_TRUE(finger);
    player.advance(0.2);
    const auto& popup = widgets::ItemInfoPanel::getInstance().popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->parent(), nullptr);
    player.fixtureScreenshot(picture);
    player.lift(*finger, *at);
    player.advance(0.2);
    EXPECT_EQ(popup->parent(), nullptr);
}

}  // namespace test
