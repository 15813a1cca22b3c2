// A month of the sign-in as a player meets it in the reward centre, against the stand-in server, its days moved
// on by the server's clock: the first showing asks for the month; today's reward is claimed from its cell and the
// activity button's red dot goes; a day already claimed or still ahead opens its details; the 05:00 reset asks for
// the month again; a VIP day gives its multiple through a second claim; a missed day leaves the count where it
// was, because the n-th sign-in takes the n-th reward; a VIP day above the player's VIP level offers VIP instead.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "model/item/ItemManager.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterManager.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "protocol/error_code.pb.h"
#include "screens/reward/RewardMenuItem.h"
#include "screens/reward/RewardRenderMgr.h"
#include "screens/reward/RewardScene.h"
#include "screens/reward/RewardSignView.h"
#include "screens/sign/SignRenderMgr.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/PayPage.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace Status = model::SignStatus;
constexpr int kSignTab = model::RewardTypeCfg::Sign;

model::SignDataProxy& sign() {
    return model::SignDataProxy::getInstance();
}

bool signOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::shared_ptr<screens::RewardSignView> signView() {
    return std::dynamic_pointer_cast<screens::RewardSignView>(screens::RewardRenderMgr::getInstance().view(kSignTab));
}

// The centre from the HUD, on its sign-in tab (the tab is brought up the menu when it lies below the fold).
bool openSignTab(test::Player& player, std::optional<int> refuseMonth = std::nullopt) {
    if (!player.tap("activity_btn")) return false;
    if (!player.waitFor([] { return signOpen(CmdName::Reward_Scene.name); }, "the reward centre", 3)) return false;
    const std::string tab = "reward_tab_" + std::to_string(kSignTab);
    for (int flick = 0; flick < 3 && !player.touchPoint(*player.find(tab)); ++flick) {
        auto list = screens::RewardScene::getInstance()->menu();
        const auto middle = list->convertToWorldSpace({list->contentSize().width / 2, list->contentSize().height / 2});
        player.drag(middle, {middle.x, middle.y + 220}, 0.3);
        player.advance(1);
    }
    // The tab's first showing asks for the month: the server can be told to refuse that request.
    if (refuseMonth) player.server().controls().refuseNext(*refuseMonth);
    if (!player.tap(tab)) return false;
    player.advance(0.5);
    return signView() != nullptr;
}

// A finger on the middle of a day's cell, where the tab turns a touch into the grid's content: a touch at p
// reads 1.2 times its distance from the grid's corner, less the content's offset.
bool tapDay(test::Player& player, int id) {
    const auto* day = sign().getRewardVoById(id);
    auto view = signView();
    if (!day || !day->posX || !view) return false;
    const float cx = *day->posX + 70;
    const float cy = *day->posY + 70;
    const float offset = view->grid()->innerContainerPosition().y;
    const engine::Vec2 local{cx / 1.2F + 310, (cy + offset) / 1.2F + 45};
    const auto at = view->grid()->parent()->convertToWorldSpace(local);
    return player.drag(at, at, 0.05);
}

// A finger on the shade beside the panel.
bool closeByShade(test::Player& player) {
    if (!player.drag({60, 590}, {60, 590}, 0.05)) return false;
    player.advance(0.5);
    return true;
}

bool hudDot(test::Player& player) {
    auto button = player.find("activity_btn");
    return button && button->childByTag(screens::RewardMenuItem::kTipTag) != nullptr;
}

bool nextDay(test::Player& player, const char* shift = "clock +1d") {
    framework::WindowCtrl::getInstance().closeAllWin();
    player.advance(0.5);
    if (!test::developerCommand(player, shift)) return false;
    player.advance(0.5);
    // A request of the new day: it brings the 05:00 reset.
    if (!test::developerCommand(player, "clock")) return false;
    player.advance(0.5);
    return true;
}

}  // namespace

TEST(Journey, SignIn) {
    test::Player player({.role = "signer"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    // The month's days go by with the server's clock: the first days of a month, away from its turn.
    ASSERT_TRUE(test::developerCommand(player, "clock +5d"));
    player.advance(1);
    // The snapshot says a sign-in waits: the activity button shows its dot.
    EXPECT_EQ(sign().getHasNewsTips(), 0);
    EXPECT_TRUE(hudDot(player));
    EXPECT_EQ(sign().isCanRefresh, 1);

    // The first showing asks for the month; refused, the tab shows no days and says nothing, and the next showing
    // asks again.
    ASSERT_TRUE(openSignTab(player, pb::msg_ret::failed));
    player.advance(1);
    EXPECT_EQ(sign().isCanRefresh, 1);
    EXPECT_TRUE(sign().getRewardVoList().empty());
    EXPECT_EQ(screens::SignRenderMgr::getInstance().layer(*signView()->grid(), "sign_bg"), nullptr);
    EXPECT_TRUE(player.shows("No sign-in rewards to show yet"));
    player.screenshot("Reward_Scene_sign_empty");
    framework::WindowCtrl::getInstance().closeAllWin();
    player.advance(0.5);
    ASSERT_TRUE(openSignTab(player));
    ASSERT_TRUE(player.waitFor([] { return sign().isCanRefresh == 0; }, "the month", 3));
    player.advance(0.5);
    const int days = static_cast<int>(sign().getRewardVoList().size());
    EXPECT_GE(days, 28);
    EXPECT_LE(days, 31);
    EXPECT_EQ(sign().coutSign, 0);
    EXPECT_EQ(sign().getRewardVoById(1)->status, Status::OK);
    EXPECT_EQ(sign().getRewardVoById(2)->status, Status::NOT_YET);
    EXPECT_TRUE(screens::RewardRenderMgr::getInstance().menuCell(kSignTab)->hasNewsTip());
    player.screenshot("Reward_Scene_sign");

    // Today's reward, from its cell.
    ASSERT_TRUE(tapDay(player, 1));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the claim window", 2));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("x2000"));
    player.screenshot("Sign_View_RewardInfo");
    const auto goldBefore = model::CharacterManager::getInstance().getAssetData().getGold();
    // A refused claim says why and closes the window; the day, the count and the dot stay as they were.
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return !signOpen(CmdName::Sign_View_RewardInfo.name); }, "the window closed", 2));
    player.advance(0.3);
    EXPECT_EQ(sign().coutSign, 0);
    EXPECT_EQ(sign().getRewardVoById(1)->status, Status::OK);
    EXPECT_EQ(sign().getHasNewsTips(), 0);
    EXPECT_TRUE(hudDot(player));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldBefore);
    player.screenshot("Sign_View_RewardInfo_refused");
    player.advance(2.5);
    ASSERT_TRUE(tapDay(player, 1));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the claim window", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_FALSE(signOpen(CmdName::Sign_View_RewardInfo.name));
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldBefore + 2000);
    EXPECT_EQ(sign().coutSign, 1);
    EXPECT_EQ(sign().getRewardVoById(1)->status, Status::FINISH_GET);
    EXPECT_EQ(sign().getHasNewsTips(), 1);
    EXPECT_FALSE(hudDot(player));
    EXPECT_FALSE(screens::RewardRenderMgr::getInstance().menuCell(kSignTab)->hasNewsTip());
    EXPECT_EQ(signView()->find<engine::ui::Label>("lab_cout")->text(), "1");
    player.advance(2.5);

    // A claimed day and a day ahead show their details; a VIP day names its condition.
    ASSERT_TRUE(tapDay(player, 1));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_GoodsInfo.name); }, "the details", 2));
    player.advance(0.5);
    EXPECT_FALSE(player.isShown("lab_vip"));
    ASSERT_TRUE(closeByShade(player));
    ASSERT_TRUE(tapDay(player, 3));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_GoodsInfo.name); }, "the details", 2));
    player.advance(0.5);
    EXPECT_TRUE(player.isShown("lab_vip"));
    EXPECT_TRUE(player.shows("Two"));
    player.screenshot("Sign_View_GoodsInfo");
    ASSERT_TRUE(closeByShade(player));
    ASSERT_TRUE(player.tap("btn_desc"));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_DescPanel.name); }, "the rules", 2));
    player.advance(0.5);
    player.screenshot("Sign_View_DescPanel");
    ASSERT_TRUE(closeByShade(player));

    // Without a reset, showing the tab again asks nothing; the 05:00 reset has the month asked again.
    framework::WindowCtrl::getInstance().closeAllWin();
    player.advance(0.5);
    ASSERT_TRUE(openSignTab(player));
    EXPECT_EQ(sign().isCanRefresh, 0);
    ASSERT_TRUE(nextDay(player));
    EXPECT_EQ(sign().isCanRefresh, 1);
    EXPECT_EQ(sign().getRewardVoById(2)->status, Status::NOT_YET);  // the old month stays until it is asked
    ASSERT_TRUE(openSignTab(player));
    ASSERT_TRUE(player.waitFor([] { return sign().isCanRefresh == 0; }, "the month again", 3));
    player.advance(0.5);
    EXPECT_EQ(sign().getRewardVoById(2)->status, Status::OK);
    ASSERT_TRUE(tapDay(player, 2));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the claim window", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(sign().coutSign, 2);

    // A VIP day: the base claim leaves the VIP claim open, which pays the reward again; the count stays.
    ASSERT_TRUE(nextDay(player));
    ASSERT_TRUE(openSignTab(player));
    ASSERT_TRUE(player.waitFor([] { return sign().isCanRefresh == 0; }, "the month again", 3));
    player.advance(0.5);
    ASSERT_TRUE(tapDay(player, 3));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the claim window", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(sign().coutSign, 3);
    EXPECT_EQ(sign().getRewardVoById(3)->status, Status::GET_BASE);
    player.advance(2.5);
    player.screenshot("Reward_Scene_sign_vip");
    ASSERT_TRUE(tapDay(player, 3));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the VIP claim", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(sign().coutSign, 3);
    EXPECT_EQ(sign().getRewardVoById(3)->status, Status::FINISH_GET);

    // A missed day: two days later the month's next day is the fourth, not the fifth.
    ASSERT_TRUE(nextDay(player, "clock +2d"));
    ASSERT_TRUE(openSignTab(player));
    ASSERT_TRUE(player.waitFor([] { return sign().isCanRefresh == 0; }, "the month again", 3));
    player.advance(0.5);
    EXPECT_EQ(sign().coutSign, 3);
    EXPECT_EQ(sign().getRewardVoById(4)->status, Status::OK);
    EXPECT_EQ(sign().getRewardVoById(5)->status, Status::NOT_YET);

    // Day 4 wants VIP 3: after its base claim the player at VIP 2 is offered VIP instead.
    ASSERT_TRUE(tapDay(player, 4));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the claim window", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(sign().getRewardVoById(4)->status, Status::GET_BASE);
    player.advance(2.5);
    ASSERT_TRUE(tapDay(player, 4));
    ASSERT_TRUE(player.waitFor("Become VIP 3 to get double rewards!", 2));
    EXPECT_FALSE(signOpen(CmdName::Sign_View_RewardInfo.name));
    player.advance(0.5);
    player.screenshot("Reward_Scene_sign_refused");

    // Its button "View" leads to the VIP window; bought up to VIP 3 there, the next showing draws the fourth day
    // as claimable again, and its VIP claim opens.
    auto& windows = framework::WindowCtrl::getInstance();
    ASSERT_TRUE(player.tap(windows.cachedWin(CmdName::Comm_MsgBox.name)->uiLayer->find("btn_ok")));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Vip_View.name); }, "the VIP window", 3));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(windows.cachedWin(CmdName::Vip_View.name)->uiLayer->find("btn_recharge")));
    ASSERT_TRUE(player.waitFor([&] { return test::payCell("4") != nullptr; }, "the pay page", 3));
    player.advance(0.5);
    EXPECT_FALSE(screens::SignRenderMgr::claimable(*sign().getRewardVoById(4)));
    ASSERT_TRUE(player.tap(test::payCell("4")->button()));
    ASSERT_TRUE(player.waitFor([] { return model::CharacterDataProxy::getInstance().getVipLev() == 3; }, "VIP 3", 10));
    EXPECT_EQ(sign().isCanVipRefresh, 1);
    player.advance(2);
    windows.closeAllWin();
    player.advance(0.5);
    ASSERT_TRUE(openSignTab(player));
    EXPECT_EQ(sign().isCanRefresh, 0);  // no reset: the month is drawn again from the model
    EXPECT_TRUE(screens::SignRenderMgr::claimable(*sign().getRewardVoById(4)));
    auto frame = screens::SignRenderMgr::getInstance().layer(*signView()->grid(), "sign_bg")->childByName("sign_day_4");
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->scaleX(), 1.1F);
    player.screenshot("Reward_Scene_sign_vip_reached");
    ASSERT_TRUE(tapDay(player, 4));
    ASSERT_TRUE(player.waitFor([] { return signOpen(CmdName::Sign_View_RewardInfo.name); }, "the VIP claim", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Claimed", 2));
    EXPECT_EQ(sign().getRewardVoById(4)->status, Status::FINISH_GET);
    EXPECT_EQ(sign().coutSign, 4);
}
