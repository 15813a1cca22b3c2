// The role's models against the stand-in server over the real wire: a quick account enters a zone, the snapshot
// fills the record, and purchases, refusals and criticals reach the record as the server decided them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ZoneSignIn.h"
#include "base/Owner.h"
#include "bridge/Global.h"
#include "framework/ComSender.h"
#include "framework/Notifier.h"
#include "model/core/LoginDataProxy.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterLocalReader.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "protocol/zone_center.pb.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"

namespace {

using model::CharacterDataProxy;
using model::CharacterManager;
using model::CharacterNetTask;

TEST(RoleOnTheWire, PurchasesAndRefusalsReachTheRecordAsTheServerDecided) {
    test::Player player({.role = "fresh"});
    test::ZoneSignIn wire(player);
    auto& role = CharacterManager::getInstance();
    auto& assets = role.getAssetData();
    ASSERT_TRUE(role.isGameStart());
    EXPECT_EQ(role.getBaseData().getVipLv(), 0);
    const auto diamonds = assets.getDiamond();  // the fresh template's 100
    const auto gold = assets.getGold();
    std::vector<model::BuyCoinAnim> anims;
    framework::Notifier::getInstance().regist(BuyAssetEvent::CB_SHOW_ANIM,
                                              {wire, "anim", [&](const model::BuyCoinAnim& a) { anims.push_back(a); }});

    // The gold offer, then one purchase at purchase number 0's price.
    wire.ask([](CharacterNetTask& task) { task.requestCheckBuyCoin(); });
    auto& offer = CharacterDataProxy::getInstance().getBuyCoinSceneVo();
    EXPECT_EQ(offer.hadBuyNum, 0);
    EXPECT_EQ(offer.diamon, 10);
    EXPECT_EQ(offer.coin, 1000);
    EXPECT_EQ(CharacterDataProxy::getInstance().isCanRefresh, 0);
    wire.ask([](CharacterNetTask& task) { task.requestBuyCoin(); });
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(assets.getDiamond(), diamonds - 10);
    EXPECT_EQ(assets.getGold(), gold + anims[0].num);
    EXPECT_EQ(anims[0].num, anims[0].isBoom ? 2000 : 1000);
    EXPECT_EQ(offer.hadBuyNum, 1);
    EXPECT_EQ(offer.diamon, 20);

    // Energy: 120 for 50 diamonds, past the level's maximum; the second is refused for too few diamonds.
    const auto energy = assets.getPhysical();
    wire.ask([](CharacterNetTask& task) { task.requestBuyPhysical(); });
    EXPECT_EQ(assets.getPhysical(), energy + 120);
    EXPECT_EQ(assets.getDiamond(), diamonds - 60);
    wire.ask([](CharacterNetTask& task) { task.requestBuyPhysical(); });
    EXPECT_EQ(assets.getDiamond(), diamonds - 60) << "refused: 40 diamonds do not pay 50";
    EXPECT_EQ(assets.getPhysical(), energy + 120);

    // The server's own record agrees with the client's.
    wire.ask([](CharacterNetTask& task) { task.requestCheckBuyPhysical(); });
    EXPECT_EQ(CharacterDataProxy::getInstance().getCheckPhysicalSceneVo().buyCout, 1);
}

}  // namespace
