// The shops as a player meets them: the general shop from the town with its limited offers and goods, a purchase
// in gold that empties a personal limit and leaves the goods sold out, one in diamonds that takes from an offer's
// stock, a purchase that the server refuses with every balance as it was, the three exchange shops, and the
// Black Market: its listings, a purchase, refreshes paid with a coupon and then with diamonds at a rising price,
// the refusal once the day's refreshes are spent, and the merchant's news at the next restock hour.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "screens/shop/ShopGoodsInfo.h"
#include "screens/shop/ShopNormalGoods.h"
#include "screens/shop/ShopRenderMgr.h"
#include "screens/shop/ShopScene.h"
#include "screens/town/MainScene.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;

// 2026-01-01 11:57 UTC, the zone's second day: the holiday offer runs, and the Black Market restocks at noon.
constexpr std::int64_t kShopBeforeNoonMs = (1767225600LL + 11 * 3600 + 57 * 60) * 1000;
constexpr int kShopSkillStone = 40002;
constexpr int kShopCoupon = 47000;

std::shared_ptr<screens::ShopScene> shopScene() {
    return std::dynamic_pointer_cast<screens::ShopScene>(WindowCtrl::getInstance().cachedWin("Shop_View"));
}

std::shared_ptr<screens::ShopGoodsInfo> shopDialog() {
    return std::dynamic_pointer_cast<screens::ShopGoodsInfo>(
        WindowCtrl::getInstance().cachedWin("Shop_View_GoodsInfo"));
}

bool shopIsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::shared_ptr<screens::ShopNormalGoods> shopCell(int id) {
    return screens::ShopRenderMgr::getInstance().cellOf(id);
}

std::string shopDialogText(std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(shopDialog()->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

std::shared_ptr<engine::ui::Button> shopDialogButton(std::string_view name) {
    return std::dynamic_pointer_cast<engine::ui::Button>(shopDialog()->uiLayer->find(name));
}

// The grid of the open area, drawn whole.
bool shopGridShows(test::Player& player, std::size_t cells) {
    return player.waitFor(
        [cells] { return shopScene() && screens::ShopRenderMgr::getInstance().shownCells().size() == cells; },
        "the goods grid");
}

bool shopOpenCell(test::Player& player, int id) {
    const auto goods = shopCell(id);
    if (!goods || !player.tap(goods->showButton())) return false;
    if (!player.waitFor([] { return shopIsOpen("Shop_View_GoodsInfo"); }, "the buy dialog")) return false;
    player.advance(0.4);
    return true;
}

bool shopConfirmBox(test::Player& player) {
    if (!player.waitFor([] { return shopIsOpen("Comm_MsgBox"); }, "the message box")) return false;
    player.advance(0.4);
    const auto box = WindowCtrl::getInstance().cachedWin("Comm_MsgBox");
    return player.tap(std::dynamic_pointer_cast<engine::ui::Button>(box->uiLayer->find("btn_ok")));
}

TEST(Journey, Shop) {
    test::Player player({.role = "trader", .wallMs = kShopBeforeNoonMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    auto& role = model::CharacterManager::getInstance();
    auto& assets = role.getAssetData();
    auto& bag = model::ItemManager::getInstance();

    // The town's market opens the general shop: the two open-server offers and the holiday offer first, then the
    // goods of the player's level by id.
    ASSERT_TRUE(player.tap("shop"));
    ASSERT_TRUE(shopGridShows(player, 14));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Shop"));
    EXPECT_TRUE(shopCell(7002)->isBannerShown());
    EXPECT_TRUE(player.shows("Remain200 "));
    EXPECT_TRUE(player.shows("Limit10 "));
    EXPECT_EQ(shopScene()->goodsView()->innerContainerSize().width, 5 * 316);
    player.screenshot("Shop_View");

    // Skill stones in gold: "Max" takes the personal limit of ten, and the goods are then sold out.
    const auto gold = assets.getGold();
    const auto diamonds = assets.getDiamond();
    const int stones = bag.getQuantityByBaseId(kShopSkillStone);
    ASSERT_TRUE(shopOpenCell(player, 1003));
    EXPECT_EQ(shopDialogText("lab_title"), "Skill Stone");
    ASSERT_TRUE(player.tap(shopDialogButton("btn_max")));
    EXPECT_EQ(shopDialog()->quantity(), 10);
    EXPECT_EQ(shopDialogText("lab_cost"), "25000");
    player.screenshot("Shop_View_GoodsInfo");
    ASSERT_TRUE(player.tap(shopDialogButton("btn_pay")));
    ASSERT_TRUE(player.waitFor("Purchased", 2));
    ASSERT_TRUE(player.waitFor([] { return !shopIsOpen("Shop_View_GoodsInfo"); }, "the dialog closing"));
    EXPECT_EQ(assets.getGold(), gold - 25000);
    EXPECT_EQ(bag.getQuantityByBaseId(kShopSkillStone), stones + 10);
    ASSERT_TRUE(player.waitFor([] { return shopCell(1003)->isSellOutShown(); }, "the sold-out stamp"));
    player.advance(2.5);  // the toast gone
    player.screenshot("Shop_View_sold_out");
    // The stamp takes the touch: what stands under a finger on the cell is the stamp, not the cell's button.
    const auto stamp = shopCell(1003)->showButton()->worldBoundingBox();
    const auto under = shopScene()->uiLayer->widgetAt(stamp.center());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name(), "panel_sellout");

    // Soul stones of an offer with a stock, in diamonds: two of them, and the stock left falls by two.
    ASSERT_TRUE(shopOpenCell(player, 7002));
    ASSERT_TRUE(player.tap(shopDialogButton("btn_add")));
    EXPECT_EQ(shopDialog()->quantity(), 2);
    EXPECT_EQ(shopDialogText("lab_cost"), "300");
    ASSERT_TRUE(player.tap(shopDialogButton("btn_pay")));
    ASSERT_TRUE(player.waitFor("Purchased", 2));
    EXPECT_EQ(assets.getDiamond(), diamonds - 300);
    EXPECT_TRUE(player.waitFor("Remain198 ", 2));

    // Two more would pass the personal limit of three: the server refuses, the dialog stays with its quantity and
    // nothing is paid.
    ASSERT_TRUE(player.waitFor([] { return !shopIsOpen("Shop_View_GoodsInfo"); }, "the dialog closing"));
    ASSERT_TRUE(shopOpenCell(player, 7002));
    ASSERT_TRUE(player.tap(shopDialogButton("btn_add")));
    ASSERT_TRUE(player.tap(shopDialogButton("btn_pay")));
    ASSERT_TRUE(player.waitFor("Buying this item will exceed the max", 2));
    EXPECT_TRUE(shopIsOpen("Shop_View_GoodsInfo"));
    EXPECT_EQ(shopDialog()->quantity(), 2);
    EXPECT_EQ(assets.getDiamond(), diamonds - 300);
    EXPECT_EQ(assets.getGold(), gold - 25000);
    player.screenshot("Shop_View_GoodsInfo_refused");
    ASSERT_TRUE(player.tap(shopDialogButton("btn_close")));
    ASSERT_TRUE(player.waitFor([] { return !shopIsOpen("Shop_View_GoodsInfo"); }, "the dialog closing"));
    WindowCtrl::getInstance().close(CmdName::Shop_View);
    player.advance(0.5);

    // The exchange shops, as the tower, the Sky Altar and the arena open them: their own points, too few here,
    // so every price is red.
    for (const auto& [area, title, first] :
         {std::tuple{"tower", "Inferno Tower ", 3001}, std::tuple{"glory", "Star Altar ", 4001},
          std::tuple{"arena", "Arena ", 5001}}) {
        SCOPED_TRACE(area);
        WindowCtrl::getInstance().open(CmdName::Shop_View, {.area = area});
        ASSERT_TRUE(
            player.waitFor([first] { return shopCell(first) != nullptr && shopCell(first)->parent(); }, "its goods"));
        player.advance(1.5);
        EXPECT_TRUE(player.shows(title));
        EXPECT_EQ(shopCell(first)->costLabel()->look().color.r, 255);
        player.screenshot(std::string("Shop_View_") + area);
        WindowCtrl::getInstance().close(CmdName::Shop_View);
        player.advance(0.5);
    }

    // The Black Market from the town: six listings.
    // The trader carries one restock coupon.
    ASSERT_EQ(bag.getQuantityByBaseId(kShopCoupon), 1);
    // Along the town to the merchant's stall.
    const auto stall = test::townScene()->widget->find("mystery_trader");
    for (int drags = 0; drags < 4 && stall->worldBoundingBox().center().x > 900; ++drags) {
        ASSERT_TRUE(player.drag(engine::Vec2{700, 330}, engine::Vec2{300, 330}));
        player.advance(1);
    }
    ASSERT_TRUE(player.tap("mystery_trader"));
    ASSERT_TRUE(shopGridShows(player, 6));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Black Market"));
    EXPECT_TRUE(player.shows("Refresh Coupons:  1"));
    // The time to the noon restock, a few minutes away.
    const auto restockIn = std::dynamic_pointer_cast<engine::ui::Label>(shopScene()->uiLayer->find("lab_time"));
    EXPECT_TRUE(restockIn->text().size() == 5 && restockIn->text().starts_with("0")) << restockIn->text();
    player.screenshot("Shop_View_mystery");

    // A listing is bought whole, without a stepper, and is then sold out.
    auto& data = model::ShopDataProxy::getInstance();
    const auto* listing = data.getMysteryVoById(1);
    ASSERT_NE(listing, nullptr);
    const int count = listing->buyNum;
    const int baseId = listing->bid;
    const int held = bag.getQuantityByBaseId(baseId);
    ASSERT_TRUE(shopOpenCell(player, 1));
    EXPECT_EQ(shopDialogText("lab_num"), std::to_string(count));
    EXPECT_FALSE(shopDialog()->uiLayer->find("panel_step")->isEnabled());
    ASSERT_TRUE(player.tap(shopDialogButton("btn_pay")));
    ASSERT_TRUE(player.waitFor("Purchased", 2));
    EXPECT_EQ(bag.getQuantityByBaseId(baseId), held + count);
    ASSERT_TRUE(player.waitFor([] { return shopCell(1)->isSellOutShown(); }, "the listing sold out"));

    // Refreshes: the coupon first, then diamonds, each one dearer; the trader's VIP level allows three a day.
    ASSERT_TRUE(player.tap("btn_refresh"));
    ASSERT_TRUE(player.waitFor("Use 1 Coupon to Refresh the Black Market, confirm? (already refreshed 0 times today)"));
    ASSERT_TRUE(shopConfirmBox(player));
    ASSERT_TRUE(player.waitFor("Refreshed", 2));
    EXPECT_EQ(bag.getQuantityByBaseId(kShopCoupon), 0);
    EXPECT_TRUE(player.waitFor("Refresh Coupons:  0", 2));
    EXPECT_FALSE(shopCell(1)->isSellOutShown());
    player.advance(3);
    const auto beforeRefresh = assets.getDiamond();
    ASSERT_TRUE(player.tap("btn_refresh"));
    ASSERT_TRUE(player.waitFor(
        "Refreshing the Black Market will cost 40 Diamonds, confirm? (already refreshed 1 times today)"));
    player.screenshot("Shop_View_mystery_refresh");
    ASSERT_TRUE(shopConfirmBox(player));
    ASSERT_TRUE(player.waitFor("Refreshed", 2));
    EXPECT_EQ(assets.getDiamond(), beforeRefresh - 40);
    player.advance(3);
    ASSERT_TRUE(player.tap("btn_refresh"));
    ASSERT_TRUE(player.waitFor(
        "Refreshing the Black Market will cost 60 Diamonds, confirm? (already refreshed 2 times today)"));
    ASSERT_TRUE(shopConfirmBox(player));
    ASSERT_TRUE(player.waitFor("Refreshed", 2));
    EXPECT_EQ(assets.getDiamond(), beforeRefresh - 100);
    player.advance(3);
    ASSERT_TRUE(player.tap("btn_refresh"));
    ASSERT_TRUE(player.waitFor("At this VIP level, can't refresh any more today "));
    EXPECT_TRUE(player.shows("View"));
    player.screenshot("Shop_View_mystery_refused");
    const auto box = WindowCtrl::getInstance().cachedWin("Comm_MsgBox");
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(box->uiLayer->find("btn_cancel"))));
    player.advance(0.5);
    WindowCtrl::getInstance().close(CmdName::Shop_View);
    player.advance(0.5);

    // Noon: the merchant's news reaches the idle player with the next heartbeat, marks his stall and the listings
    // stale; the next opening asks for the new ones.
    EXPECT_EQ(data.isCanFreshMystery, 0);
    ASSERT_TRUE(player.waitFor([&] { return data.isCanFreshMystery == 1; }, "the restock news", 240));
    EXPECT_TRUE(test::townScene()->hasTipPoint("mystery_trader"));
    ASSERT_TRUE(player.tap("mystery_trader"));
    ASSERT_TRUE(player.waitFor([&] { return data.isCanFreshMystery == 0; }, "the new listings"));
    EXPECT_FALSE(test::townScene()->hasTipPoint("mystery_trader"));
}

}  // namespace
