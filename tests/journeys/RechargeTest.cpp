// Buying diamonds and the month card by taps against the stand-in server and its channel: the HUD's VIP button
// opens the pay page with the goods on offer; the VIP level's gift is claimed from its privilege page, and a
// higher level's gift is refused; an order is delivered once across a cut link, its resend and a second notice of
// the same payment; a payment that the server has not heard of yet is asked for again at most five times, and
// the next order has its own five; no order id is logged or shown; the month card, delivered while the player has
// gone to the quests, raises the VIP level, which opens the VIP window over them; a second card is refused while
// more than five days are left, and the stipend is claimed among the quests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/SdkManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/LogCapture.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/item/ItemManager.h"
#include "model/login/SdkChannelMgr.h"
#include "model/quest/TaskInfo.h"
#include "model/role/CharacterManager.h"
#include "model/vip/PayManager.h"
#include "model/vip/VipDataProxy.h"
#include "screens/quest/TaskItem.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainScene.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/PayItem.h"
#include "screens/vip/VipGiftView.h"
#include "screens/vip/VipRenderMgr.h"
#include "screens/vip/VipScene.h"
#include "standin/sdk/ChannelService.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;

// 2026-01-02 10:00 UTC.
constexpr std::int64_t kMorningMs = (1767312000LL + 10 * 3600) * 1000;

std::shared_ptr<screens::VipScene> vipScene() {
    return std::dynamic_pointer_cast<screens::VipScene>(WindowCtrl::getInstance().cachedWin("Vip_View"));
}

std::shared_ptr<screens::VipGiftView> giftView() {
    return std::dynamic_pointer_cast<screens::VipGiftView>(WindowCtrl::getInstance().cachedWin("Vip_Gift_View"));
}

bool isOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::string vipText(std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(vipScene()->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

std::shared_ptr<screens::PayItem> payCell(const std::string& goods) {
    const auto scene = vipScene();
    if (!scene || !scene->payGrid()) return nullptr;
    const auto& cells = scene->payGrid()->cells();
    const auto found = cells.find(goods);
    return found == cells.end() || !found->second->parent() ? nullptr : found->second;
}

std::shared_ptr<engine::ui::Button> vipButton(std::string_view name) {
    return std::dynamic_pointer_cast<engine::ui::Button>(vipScene()->uiLayer->find(name));
}

TEST(Journey, Purchase) {
    // The trader: VIP 1 with 150 VIP experience, 800 diamonds, its level 1 gift not claimed yet.
    test::Player player({.role = "trader", .wallMs = kMorningMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    auto& role = model::CharacterManager::getInstance();
    auto& assets = role.getAssetData();
    auto& bag = model::ItemManager::getInstance();
    auto* channel = player.client().channel();
    ASSERT_NE(channel, nullptr);

    // The HUD's VIP button opens the pay page: the month card first, then the diamonds by priority. The level 1
    // gift waiting puts a red dot on the page-type button.
    ASSERT_TRUE(player.tap("vip_btn"));
    ASSERT_TRUE(player.waitFor([] { return payCell("6") != nullptr; }, "the goods on offer"));
    player.advance(0.5);
    EXPECT_FALSE(vipScene()->isLocked());
    EXPECT_EQ(model::PayManager::getInstance().getShowGoodList(),
              (std::vector<std::string>{"10", "1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(player.shows("Month Card"));
    EXPECT_TRUE(player.shows("9.99USD"));
    EXPECT_EQ(vipText("lab_exp"), "150/300");
    EXPECT_NE(vipButton("btn_recharge")->childByTag(2866), nullptr);
    player.screenshot("Vip_View_pay");

    // The privilege pages: the player's level, whose gift glows.
    ASSERT_TRUE(player.tap(vipButton("btn_recharge")));
    player.advance(0.3);
    EXPECT_EQ(vipScene()->page(), 1);
    EXPECT_TRUE(player.shows("When VIP EXP reaches 60 you can enjoy the benefits of lv. 1"));
    EXPECT_TRUE(player.shows("Buy gold 7 times a day"));
    EXPECT_NE(screens::VipRenderMgr::getInstance().chest(), nullptr);
    EXPECT_EQ(vipButton("btn_recharge")->childByTag(2866), nullptr);
    player.screenshot("Vip_View");

    // The gift window claims it: the items join the bag and the page shows it claimed.
    const int tonics = bag.getQuantityByBaseId(40001);
    ASSERT_TRUE(player.tap(vipButton("btn_gift")));
    ASSERT_TRUE(player.waitFor([] { return isOpen("Vip_Gift_View"); }, "the gift window"));
    ASSERT_TRUE(player.waitFor([] { return giftView()->level() == 1; }, "level 1's gift"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Claim"));
    player.screenshot("Vip_Gift_View");
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_ok"))));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_Gift_View"); }, "the gift window closing"));
    EXPECT_EQ(bag.getQuantityByBaseId(40001), tonics + 2);
    EXPECT_TRUE(vipScene()->uiLayer->find("img_hasget")->isVisible());
    EXPECT_EQ(screens::VipRenderMgr::getInstance().chest(), nullptr);
    player.advance(2.5);
    player.screenshot("Vip_View_claimed");
    // Opened again, the claimed gift's button says so and takes no tap.
    ASSERT_TRUE(player.tap(vipButton("btn_gift")));
    ASSERT_TRUE(player.waitFor([] { return isOpen("Vip_Gift_View") && giftView()->level() == 1; }, "level 1 again"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Claimed"));
    EXPECT_FALSE(
        player.tapRefused(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_ok"))).empty());
    player.advance(0.3);
    EXPECT_TRUE(isOpen("Vip_Gift_View"));
    EXPECT_FALSE(isOpen("Shop_View")) << "the tap stays with the window, short of the town below";
    player.screenshot("Vip_Gift_View_claimed");
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_close"))));
    ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_Gift_View"); }, "the gift window closing"));

    // Level 2's gift is out of reach: the window says what it needs and asks nothing of the server.
    ASSERT_TRUE(player.tap(vipButton("btn_right")));
    player.advance(0.3);
    EXPECT_EQ(vipScene()->page(), 2);
    ASSERT_TRUE(player.tap(vipButton("btn_gift")));
    ASSERT_TRUE(player.waitFor([] { return isOpen("Vip_Gift_View") && giftView()->level() == 2; }, "level 2"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Requires VIP2"));
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_ok"))));
    EXPECT_TRUE(player.waitFor("Upgrade to the required VIP level to receive a treasure chest", 2));
    player.advance(0.3);
    player.screenshot("Vip_Gift_View_refused");
    ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_close"))));
    ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_Gift_View"); }, "the gift window closing"));
    // Every higher level's title fits its widened button, the two-digit ones too (a title that overflows its box
    // stops the test); the claimed level 1's, opened between them, narrows it again without a wide title left in it.
    for (int level = 3; level <= model::VipCfg::VipLimit; ++level) {
        ASSERT_TRUE(player.tap(vipButton("btn_right")));
        player.advance(0.3);
        ASSERT_EQ(vipScene()->page(), level);
        WindowCtrl::getInstance().open(CmdName::Vip_Gift_View, {.id = 1});
        ASSERT_TRUE(player.waitFor([] { return isOpen("Vip_Gift_View") && giftView()->level() == 1; }, "level 1"));
        player.advance(0.5);
        ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_close"))));
        ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_Gift_View"); }, "the gift window closing"));
        ASSERT_TRUE(player.tap(vipButton("btn_gift")));
        ASSERT_TRUE(
            player.waitFor([level] { return isOpen("Vip_Gift_View") && giftView()->level() == level; }, "the gift"));
        player.advance(0.5);
        EXPECT_TRUE(player.shows("Requires VIP" + std::to_string(level)));
        if (level == model::VipCfg::VipLimit) player.screenshot("Vip_Gift_View_vip15");
        ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(giftView()->uiLayer->find("btn_close"))));
        ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_Gift_View"); }, "the gift window closing"));
    }

    // 680 diamonds; the delivery's answer is lost with a cut link, and the resend gets it once. The order's id is
    // neither logged nor shown, by the client or the server.
    ASSERT_TRUE(player.tap(vipButton("btn_recharge")));
    ASSERT_TRUE(player.waitFor([] { return payCell("3") != nullptr; }, "the pay page"));
    player.advance(0.5);
    const auto diamonds = assets.getDiamond();
    {
        test::LogCapture log;
        spdlog::default_logger()->set_level(spdlog::level::trace);
        player.server().controls().cutNext();
        ASSERT_TRUE(player.tap(payCell("3")->button()));
        ASSERT_TRUE(player.waitFor("Connection has been delayed, please retry"));
        player.advance(0.3);
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == diamonds + 680; }, "the diamonds"));
        EXPECT_TRUE(player.waitFor("You've bought 680 diamonds and 680 VIP Exp", 2));
        const std::string order = bridge::SdkManager::getInstance().getOrderId();
        ASSERT_FALSE(order.empty());
        EXPECT_NE(log.text().find("get_goods"), std::string::npos) << "the capture hears the delivery";
        EXPECT_EQ(log.text().find(order), std::string::npos);
        EXPECT_FALSE(player.shows(order));
    }
    // The channel tells of the same payment again: the server has delivered it, and nothing more comes.
    player.advance(2);
    auto& sdk = model::SdkChannelMgr::getInstance();
    sdk.SdkCallBackEvent(R"(callBackType="5",code="0",msg="")");
    sdk.SdkCallBackEvent(R"(callBackType="5",code="-500",msg="")");
    player.advance(3);
    EXPECT_EQ(assets.getDiamond(), diamonds + 680);
    // VIP 2 now, and the window shows the way to VIP 3.
    EXPECT_EQ(role.getBaseData().getVipLv(), 2);
    EXPECT_EQ(vipText("lab_exp"), "830/1000");
    EXPECT_EQ(vipText("lab_cost"), "170");
    player.screenshot("Vip_View_pay_bought");

    // The channel's word is slow: the delivery is asked for again every 3 s, five times at most.
    channel->confirmLate(6);
    ASSERT_TRUE(player.tap(payCell("1")->button()));
    player.advance(25);
    EXPECT_EQ(assets.getDiamond(), diamonds + 680) << "a sixth retry would have found the payment confirmed";
    // The next order has five retries of its own, and the fifth finds it confirmed.
    channel->confirmLate(5);
    ASSERT_TRUE(player.tap(payCell("1")->button()));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == diamonds + 740; }, "the retried order", 25));

    // The month card, its channel's word a little late: the player leaves for the quests meanwhile, and the
    // delivery, which raises VIP 2 to 3, opens the VIP window by itself over them.
    const int payments = channel->payments();
    channel->confirmLate(1);
    ASSERT_TRUE(player.tap(payCell("10")->button()));
    ASSERT_TRUE(player.tap(vipButton("btn_close")));
    ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_View"); }, "the VIP window closing"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("task_btn"));
    ASSERT_TRUE(player.waitFor([] { return isOpen("Task_View"); }, "the quests"));
    EXPECT_EQ(role.getBaseData().getVipLv(), 2);
    ASSERT_TRUE(player.waitFor([] { return isOpen("Vip_View"); }, "the VIP window after the rise", 6));
    EXPECT_EQ(role.getBaseData().getVipLv(), 3);
    EXPECT_TRUE(player.waitFor("M Card purchased, expires in 30 days", 3));
    ASSERT_TRUE(player.waitFor([] { return !vipScene()->isLocked(); }, "the risen VIP window", 2));
    player.advance(2.5);
    EXPECT_EQ(vipScene()->page(), 3);
    player.screenshot("Vip_View_risen");

    // The card's 30 days on its cell; a second card is refused without a payment while more than five are left.
    ASSERT_TRUE(player.tap(vipButton("btn_recharge")));
    ASSERT_TRUE(player.waitFor("Purchased, remaining days: 30", 2));
    player.advance(0.5);
    player.screenshot("Vip_View_month_card");
    ASSERT_TRUE(player.tap(payCell("10")->button()));
    EXPECT_TRUE(player.waitFor("M Cards can only be renewed up to 5 days in advance", 2));
    EXPECT_EQ(channel->payments(), payments + 1);
    player.advance(0.3);
    player.screenshot("Vip_View_month_card_refused");

    // The stipend waits among the quests below, with the card's days, and pays out.
    ASSERT_TRUE(player.tap(vipButton("btn_close")));
    ASSERT_TRUE(player.waitFor([] { return !isOpen("Vip_View"); }, "the VIP window closing"));
    player.advance(0.5);
    const auto stipend = []() -> std::shared_ptr<screens::TaskItem> {
        const auto view =
            std::dynamic_pointer_cast<screens::TaskView>(WindowCtrl::getInstance().cachedWin("Task_View"));
        if (!view) return nullptr;
        for (const auto& row : view->shownRows())
            if (row->info()->id == 30011) return row;
        return nullptr;
    };
    ASSERT_TRUE(player.waitFor([&] { return stipend() != nullptr; }, "the month card's stipend"));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("30 Days left"));
    player.screenshot("Task_View_month_card");
    const auto before = assets.getDiamond();
    ASSERT_TRUE(player.tap(stipend()->statusButton()));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == before + 120; }, "the stipend"));

    // The next day's stipend comes with the day, which starts at 05:00: just before it the row has nothing to
    // claim; a minute past 05:00 the day's reset brings the claim back, with the card's days, and it pays again.
    constexpr std::int64_t kNextDay = 1767312000LL + 86400;
    const auto claimable = [&] {
        const auto row = stipend();
        return row && row->statusButton()->titleText() == "Claim" && row->statusButton()->isTouchEnabled();
    };
    const auto reopenQuests = [&] {
        // The claim's window of rewards goes first, by its button.
        if (isOpen("Finish_Task_View")) {
            const auto done = WindowCtrl::getInstance().cachedWin("Finish_Task_View");
            ASSERT_TRUE(player.tap(done->uiLayer->find("confirm_btn")));
            player.advance(1);
        }
        const auto quests = WindowCtrl::getInstance().cachedWin("Task_View");
        ASSERT_NE(quests, nullptr);
        engine::ui::WidgetPtr back = quests->close_btn;
        if (!back && quests->uiLayer) back = quests->uiLayer->find("close_btn");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(player.tap(back));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("func_list_btn"));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("task_btn"));
        player.advance(1);
    };
    player.clock().setWall((kNextDay + 4 * 3600 + 58 * 60) * 1000);
    player.advance(70);  // a heartbeat, and still before 05:00
    reopenQuests();
    EXPECT_FALSE(claimable()) << "a stipend before the day has started";
    const auto claimedOnce = assets.getDiamond();
    player.clock().setWall((kNextDay + 5 * 3600 + 60) * 1000);
    player.advance(70);
    reopenQuests();
    ASSERT_TRUE(player.waitFor(claimable, "the next day's stipend", 5));
    EXPECT_TRUE(player.shows("Days left"));
    player.screenshot("Task_View_month_card_next_day");
    ASSERT_TRUE(player.tap(stipend()->statusButton()));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == claimedOnce + 120; }, "the next day's stipend"));
}

}  // namespace
