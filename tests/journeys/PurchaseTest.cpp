// Buying gold and energy by taps against the stand-in server: the gold window's single purchase with its
// animation and log, several purchases at once, the energy question, the refusals for too few diamonds, and the
// energy pop-up counting down while energy regrows.

#include <gtest/gtest.h>

#include "ZoneSignIn.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"
#include "screens/role/CheckPhysicalScene.h"
#include "support/Player.h"
#include "support/Town.h"

namespace {

using model::CharacterDataProxy;
using model::CharacterManager;
using model::CharacterNetTask;

// A label's text in the window of that key (the two gold windows share label names).
std::string text(std::string_view window, std::string_view name) {
    auto win = framework::WindowCtrl::getInstance().cachedWin(window);
    if (!win || !win->uiLayer) return "(no window " + std::string(window) + ")";
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(win->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

constexpr std::string_view kGold = CmdName::Character_buyCoin.name;
constexpr std::string_view kMult = CmdName::Character_buyMultCoin.name;

std::string popupText(std::string_view name) {
    auto label =
        std::dynamic_pointer_cast<engine::ui::Label>(screens::CheckPhysicalScene::getInstance()->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

struct PurchaseJourney : ::testing::Test {
    // A level 1 role three points below its 60 energy, with 100 diamonds.
    test::Player player{{.role = "weary"}};
    test::ZoneSignIn wire{player};

    void SetUp() override {
        test::showTown({.hud = true});
        player.step();
    }
};

TEST_F(PurchaseJourney, GoldOnceAndSeveralThenEnergyUntilTheDiamondsRunOut) {
    auto& assets = CharacterManager::getInstance().getAssetData();
    auto& windows = framework::WindowCtrl::getInstance();
    ASSERT_EQ(assets.getDiamond(), 100);
    const auto gold = assets.getGold();

    // The HUD's gold button asks for today's purchases; the reply opens the window.
    CharacterNetTask::getInstance().requestCheckBuyCoin();
    ASSERT_TRUE(player.waitFor("btn_one"));
    player.advance(0.3);
    EXPECT_EQ(text(kGold, "lab_diamon"), "10");
    EXPECT_EQ(text(kGold, "lab_coin"), "1000");
    EXPECT_EQ(text(kGold, "lab_left"), "5/5");
    EXPECT_FALSE(player.isShown("panel_more"));
    player.screenshot("Character_buyCoin");

    ASSERT_TRUE(player.tap("btn_one"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == 90; }, "the first purchase"));
    // The buttons take no tap while the coins fly.
    player.advance(0.5);
    EXPECT_FALSE(player.tapRefused(player.find("btn_one")).empty());
    player.advance(1.4);
    player.screenshotInMotion("Character_buyCoin_anim");
    ASSERT_TRUE(player.waitFor("panel_more", 6));
    player.advance(0.6);
    EXPECT_EQ(text(kGold, "lab_diamon"), "20");
    EXPECT_EQ(text(kGold, "lab_left"), "4/5");
    const auto first = assets.getGold() - gold;
    EXPECT_TRUE(first == 1000 || first == 2000) << first;
    auto log = player.find<engine::ui::ListView>("list_recode");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->items().size(), 1u);
    player.screenshot("Character_buyCoin_log");

    // Several at once: three offered, one fewer chosen and bought at the prices of purchases 1 and 2.
    ASSERT_TRUE(player.tap("btn_mult"));
    ASSERT_TRUE(player.waitFor("btn_ok"));
    player.advance(0.3);
    EXPECT_EQ(text(kMult, "lab_cout"), "3");
    EXPECT_EQ(text(kMult, "lab_diamon"), "80");  // purchases 1, 2 and 3: 20 + 20 + 40
    player.screenshot("Character_buyMultCoin");
    ASSERT_TRUE(player.tap("btn_min"));
    EXPECT_EQ(text(kMult, "lab_cout"), "2");
    EXPECT_EQ(text(kMult, "lab_coin"), "2000");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == 50; }, "two purchases"));
    player.step(2);
    EXPECT_FALSE(windows.hasOpeningWinByName(CmdName::Character_buyMultCoin.name));
    ASSERT_TRUE(player.waitFor([&] { return player.find<engine::ui::ListView>("list_recode")->items().size() == 3; },
                               "the log of three purchases", 6));
    EXPECT_EQ(text(kGold, "lab_left"), "2/5");
    player.advance(0.6);
    player.screenshot("Character_buyCoin_three");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.3);

    // Energy: the question names the energy, the price and today's purchases; OK buys.
    const auto energy = assets.getPhysical();
    CharacterNetTask::getInstance().requestCheckBuyPhysical();
    ASSERT_TRUE(player.waitFor("Buy 120 EP"));
    EXPECT_TRUE(player.shows("for 50 diamonds, continue? (0 purchases today )"));
    player.advance(0.3);
    player.screenshot("Character_buyPhysical");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == 0; }, "the energy purchase"));
    EXPECT_EQ(assets.getPhysical(), energy + 120);

    // With no diamonds left the server refuses both, and nothing changes.
    player.advance(0.5);
    CharacterNetTask::getInstance().requestCheckBuyPhysical();
    ASSERT_TRUE(player.waitFor("(1 purchases today )"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Insufficient diamonds"));
    player.advance(0.4);  // the toast grown to its size, the box gone
    player.screenshot("Character_buyPhysical_refused");
    EXPECT_EQ(assets.getPhysical(), energy + 120);
    player.advance(2.5);
    CharacterNetTask::getInstance().requestCheckBuyCoin();
    ASSERT_TRUE(player.waitFor("btn_one"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_one"));
    ASSERT_TRUE(player.waitFor("Insufficient diamonds"));
    EXPECT_EQ(text(kGold, "lab_left"), "2/5");
    player.advance(0.4);
    player.screenshot("Character_buyCoin_refused");
}

TEST_F(PurchaseJourney, TheEnergyPopupCountsDownAsEnergyRegrows) {
    auto& assets = CharacterManager::getInstance().getAssetData();
    ASSERT_EQ(assets.getPhysical(), 57);
    screens::CheckPhysicalScene::show();
    player.step();
    EXPECT_EQ(popupText("lab_buycout"), "0/2");
    EXPECT_FALSE(player.isShown("lab_full"));
    EXPECT_TRUE(player.isShown("lab_next"));
    player.advance(100);
    // 100 s into the step: the next point in 04:20, full in 16:20 (two more steps after it).
    EXPECT_EQ(popupText("lab_next"), "04:20");
    EXPECT_EQ(popupText("lab_all"), "16:20");
    player.screenshot("Character_checkPhysicalScene");

    player.advance(261);
    EXPECT_EQ(assets.getPhysical(), 58);
    EXPECT_EQ(popupText("lab_all"), "11:59");
    player.advance(720);
    EXPECT_EQ(assets.getPhysical(), 60);
    EXPECT_TRUE(player.isShown("lab_full"));
    EXPECT_FALSE(player.isShown("lab_next"));
    player.screenshot("Character_checkPhysicalScene_full");
    screens::CheckPhysicalScene::hide();
    player.step();
    EXPECT_FALSE(player.isShown("lab_time"));
}

// At the day's limit nothing more is sent: both gold buttons and the energy question offer the VIP window instead.
TEST(PurchaseLimits, AtTheDaysLimitTheGoldButtonsAndTheEnergyQuestionOfferTheVipWindow) {
    // A VIP 5 role with diamonds enough for every purchase that its level allows.
    test::Player player({.role = "veteran"});
    test::ZoneSignIn wire(player);
    test::showTown({.hud = true});
    player.step();
    auto& proxy = CharacterDataProxy::getInstance();
    auto& assets = CharacterManager::getInstance().getAssetData();
    const int coinMax = proxy.getBuyCoinMax();
    const int energyMax = proxy.getBuyPhysicalMax();
    ASSERT_GT(coinMax, 3);
    ASSERT_GT(energyMax, 0);

    // Every gold purchase of the day at once: the count stops at what is left.
    CharacterNetTask::getInstance().requestCheckBuyCoin();
    ASSERT_TRUE(player.waitFor("btn_mult"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_mult"));
    ASSERT_TRUE(player.waitFor("btn_add"));
    player.advance(0.3);
    for (int n = 3; n < coinMax + 2; ++n)
        ASSERT_TRUE(player.tap("btn_add"));
    EXPECT_EQ(text(kMult, "lab_cout"), std::to_string(coinMax));
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return proxy.getBuyCoinSceneVo().hadBuyNum == coinMax; }, "the day's gold"));
    ASSERT_TRUE(player.waitFor("panel_more", 6));
    player.advance(0.6);
    EXPECT_EQ(text(kGold, "lab_left"), "0/" + std::to_string(coinMax));

    const auto diamonds = assets.getDiamond();
    for (const char* button : {"btn_one", "btn_mult"}) {
        ASSERT_TRUE(player.tap(button));
        ASSERT_TRUE(player.waitFor("Not enough purchase points, become VIP to increase them")) << button;
        player.advance(0.3);
        EXPECT_TRUE(player.shows("View"));
        if (std::string_view(button) == "btn_one") player.screenshot("Character_buyCoin_limit");
        ASSERT_TRUE(player.tap("btn_cancel"));
        player.advance(0.5);
    }
    EXPECT_EQ(assets.getDiamond(), diamonds);
    EXPECT_EQ(proxy.getBuyCoinSceneVo().hadBuyNum, coinMax);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Character_buyMultCoin.name));
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);

    // Energy until the allowance is used; then the question is the VIP box, whose "View" leads to the VIP window.
    auto& status = proxy.getCheckPhysicalSceneVo();
    for (int made = status.buyCout; made < energyMax; ++made) {
        CharacterNetTask::getInstance().requestCheckBuyPhysical();
        ASSERT_TRUE(player.waitFor("Buy 120 EP"));
        player.advance(0.3);
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor([&] { return status.buyCout == made + 1; }, "an energy purchase"));
        player.advance(0.5);
    }
    CharacterNetTask::getInstance().requestCheckBuyPhysical();
    ASSERT_TRUE(player.waitFor("Not enough purchase points, become VIP to increase them"));
    EXPECT_FALSE(player.shows("Buy 120 EP"));
    player.advance(0.3);
    player.screenshot("Character_buyPhysical_limit");
    // "View" leads to the VIP window, on its privilege page.
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(
        player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Vip_View.name); },
                       "the VIP window", 2));
    EXPECT_EQ(status.buyCout, energyMax);
}

}  // namespace
