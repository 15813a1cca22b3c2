// The shop, the summoning circle and the pay page when the server refuses the request that fills them: each shows
// the refusal and stays empty, drawing nothing it was never told, and its return button still takes the player
// back to the town; the next opening fills it as usual. And the buy dialog's refusal of a cost that no balance
// meets, however far past an int the quantity takes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/shop/MoneyType.h"
#include "model/shop/ShopKeys.h"
#include "protocol/error_code.pb.h"
#include "screens/lottery/LotteryScene.h"
#include "screens/shop/ShopGoodsInfo.h"
#include "screens/shop/ShopRenderMgr.h"
#include "screens/town/MainScene.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/VipScene.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;

// The server cannot answer: it is under maintenance.
constexpr char kCommerceRefusal[] = "The server is under maintenance, please try again later";

bool commerceIsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// The window's own return button (or the close button that its layout names so), and the town again.
void commerceLeave(test::Player& player, std::string_view key) {
    const auto window = WindowCtrl::getInstance().cachedWin(key);
    ASSERT_NE(window, nullptr);
    engine::ui::WidgetPtr back = window->close_btn;
    if (!back && window->uiLayer) back = window->uiLayer->find("btn_close");
    ASSERT_NE(back, nullptr) << key;
    ASSERT_TRUE(player.tap(back)) << key;
    ASSERT_TRUE(player.waitFor([key] { return !commerceIsOpen(key); }, std::string(key) + " closing", 3));
    player.advance(1);
}

TEST(Journey, CommerceRefusedFirst) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    const auto& assets = model::CharacterManager::getInstance().getAssetData();
    const auto gold = assets.getGold();
    const auto diamonds = assets.getDiamond();

    // The general shop: its limited offers are refused, so the grid stays empty under the refusal.
    ASSERT_TRUE(test::developerCommand(player, "refuse 1001"));
    ASSERT_TRUE(player.tap("shop"));
    ASSERT_TRUE(player.waitFor(kCommerceRefusal, 3));
    ASSERT_TRUE(commerceIsOpen("Shop_View"));
    player.advance(1);
    EXPECT_TRUE(screens::ShopRenderMgr::getInstance().shownCells().empty());
    EXPECT_TRUE(player.shows("No goods on sale right now"));
    player.screenshot("Shop_View_empty_refused");
    commerceLeave(player, "Shop_View");
    ASSERT_TRUE(player.tap("shop"));
    ASSERT_TRUE(player.waitFor([] { return !screens::ShopRenderMgr::getInstance().shownCells().empty(); },
                               "the goods at the next opening", 5));
    commerceLeave(player, "Shop_View");

    // The summoning circle: the chests' state is refused, so no chest is chosen and neither the preview nor the
    // draw buttons show.
    const auto circle = test::townScene()->widget->find("treasure");
    for (int drags = 0; drags < 4 && circle->worldBoundingBox().center().x > 900; ++drags) {
        ASSERT_TRUE(player.drag(engine::Vec2{700, 330}, engine::Vec2{300, 330}));
        player.advance(1);
    }
    ASSERT_TRUE(test::developerCommand(player, "refuse 1001"));
    ASSERT_TRUE(player.tap("treasure"));
    ASSERT_TRUE(player.waitFor(kCommerceRefusal, 3));
    ASSERT_TRUE(commerceIsOpen("Lottery_Scene"));
    player.advance(0.3);
    const auto chests =
        std::dynamic_pointer_cast<screens::LotteryScene>(WindowCtrl::getInstance().cachedWin("Lottery_Scene"));
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(model::LotteryDataProxy::getInstance().getLotterySceneVo().choiceType, 0);
    EXPECT_FALSE(chests->uiLayer->find("panel_view")->isVisible() && chests->uiLayer->find("panel_view")->isEnabled());
    EXPECT_FALSE(chests->uiLayer->find("panel_ui")->isVisible() && chests->uiLayer->find("panel_ui")->isEnabled());
    player.screenshot("Lottery_Scene_empty_refused");
    commerceLeave(player, "Lottery_Scene");

    // The pay page: the page opens with the player's VIP state, which is answered, and then asks for the goods on
    // offer, which are refused: the VIP bar shows, the page says that it has no goods and shows no cell, and its
    // return button still leaves. The next opening asks for the goods again and shows them.
    auto& controls = player.server().controls();
    controls.delayNext(0);  // the VIP state goes through at once
    controls.refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap("vip_btn"));
    ASSERT_TRUE(player.waitFor(kCommerceRefusal, 3));
    ASSERT_TRUE(commerceIsOpen("Vip_View"));
    player.advance(1);
    const auto pay = std::dynamic_pointer_cast<screens::VipScene>(WindowCtrl::getInstance().cachedWin("Vip_View"));
    ASSERT_NE(pay, nullptr);
    EXPECT_FALSE(pay->isLocked()) << "the VIP state was answered";
    EXPECT_TRUE(!pay->payGrid() || pay->payGrid()->cells().empty());
    EXPECT_TRUE(player.shows("No goods on offer right now"));
    player.screenshot("Vip_View_pay_empty_refused");
    commerceLeave(player, "Vip_View");
    ASSERT_TRUE(player.tap("vip_btn"));
    ASSERT_TRUE(player.waitFor([&] { return pay->payGrid() && !pay->payGrid()->cells().empty(); },
                               "the goods at the next opening", 5));
    commerceLeave(player, "Vip_View");

    // Nothing was paid for any of it.
    EXPECT_EQ(assets.getGold(), gold);
    EXPECT_EQ(assets.getDiamond(), diamonds);
}

// Goods at the highest price that the shop's records know: three of them cost more than an int holds, and the dialog
// still reads the whole cost, shows it short and refuses it in the client.
TEST(Journey, ShopDialogCostPastAnInt) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    model::NormalItemVo dear;
    dear.id = 1001;
    dear.bid = 40001;
    dear.currency = model::MoneyType::Diamond;
    ASSERT_EQ(dear.price, 999999999);
    WindowCtrl::getInstance().open(CmdName::Shop_View_GoodsInfo, {.vo = dear});
    ASSERT_TRUE(player.waitFor([] { return commerceIsOpen("Shop_View_GoodsInfo"); }, "the buy dialog", 3));
    player.advance(0.5);
    const auto dialog =
        std::dynamic_pointer_cast<screens::ShopGoodsInfo>(WindowCtrl::getInstance().cachedWin("Shop_View_GoodsInfo"));
    ASSERT_NE(dialog, nullptr);
    const auto add = std::dynamic_pointer_cast<engine::ui::Button>(dialog->uiLayer->find("btn_add"));
    ASSERT_TRUE(player.tap(add));
    player.advance(0.2);
    ASSERT_TRUE(player.tap(add));
    player.advance(0.2);
    EXPECT_EQ(dialog->quantity(), 3);
    EXPECT_EQ(dialog->cost(), 2999999997LL);
    const auto cost = std::dynamic_pointer_cast<engine::ui::Label>(dialog->uiLayer->find("lab_cost"));
    EXPECT_EQ(cost->text(), "2999999997");
    EXPECT_EQ(cost->look().color, (engine::Color4{255, 0, 0}));
    const auto diamonds = model::CharacterManager::getInstance().getAssetData().getDiamond();
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(dialog->uiLayer->find("btn_pay"))));
    EXPECT_TRUE(player.waitFor("Insufficient diamonds", 2));
    EXPECT_TRUE(commerceIsOpen("Shop_View_GoodsInfo"));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getDiamond(), diamonds);
}

}  // namespace
