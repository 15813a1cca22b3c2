// The player card against the stand-in server: a card opened from a chat line offers the blacklist, a tap puts
// the player on it as the server records it, the toast tells so and the card closes; the GM's card offers none.

#include <gtest/gtest.h>

#include "ZoneSignIn.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "support/Player.h"
#include "support/Town.h"

namespace {

// A chat line's record of a made-up player of the stand-in world.
model::PlayerVo tobin() {
    model::PlayerVo vo;
    vo.id = "900002_1_3";
    vo.playerId = 900002;
    vo.channelId = 1;
    vo.zoneId = test::kSignInZone;
    vo.name = "Tobin Reedwater";
    vo.level = 35;
    vo.faceId = 10002;
    vo.sex = 1;
    vo.fightValue = 11200;
    vo.heroList = {{10001, 3}, {10003, 3}, {10002, 2}};
    return vo;
}

TEST(PlayerCardJourney, AChatCardPutsThePlayerOnTheBlacklist) {
    test::Player player({.role = "veteran"});
    test::ZoneSignIn wire(player);
    auto& windows = framework::WindowCtrl::getInstance();
    test::showTown({.hud = true});
    ASSERT_TRUE(test::waitForTown(player));  // the card opens over the town as a player meets it, all built

    // The GM's card from chat: no blacklist to offer.
    auto gm = tobin();
    gm.isGm = 1;
    gm.id.clear();
    windows.open(CmdName::Comm_PlayerInfo, model::PlayerInfoParams{gm, true});
    player.step(2);
    EXPECT_FALSE(player.isShown("black_list_btn"));
    windows.close(CmdName::Comm_PlayerInfo);

    windows.open(CmdName::Comm_PlayerInfo, model::PlayerInfoParams{tobin(), true});
    ASSERT_TRUE(player.waitFor("Tobin Reedwater"));
    EXPECT_TRUE(player.shows("11200"));
    player.screenshot("journey_player_card");
    player.advance(0.2);
    ASSERT_TRUE(player.tap("black_list_btn"));
    ASSERT_TRUE(player.waitFor("Tobin Reedwater is put on the blacklist"));
    player.advance(0.3);  // the toast has grown to its size
    player.screenshot("journey_player_card_blacklisted");
    EXPECT_FALSE(windows.hasOpeningWinByName("Comm_PlayerInfo"));
    EXPECT_EQ(model::SysSettingMgr::getInstance().chatBlackList().count("900002_1_3"), 1u);

    // The server keeps it: a fresh list from the server holds the player, under the server's own record.
    player.advance(0.2);
    model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kListBlackList);
    player.step(2);
    const auto& list = model::SysSettingMgr::getInstance().chatBlackList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.begin()->second.team_lev, 35);
}

}  // namespace
