// The chest windows refused and empty, over the town of a signed-in player: the chests' state refused (the list
// stands from the table, no chest is chosen, the panels stay hidden, and the return button still leads out), and
// a draw that brought nothing (the reveal ends at once, with both buttons usable).

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "framework/WindowCtrl.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryKeys.h"
#include "protocol/error_code.pb.h"
#include "screens/lottery/LotteryResult.h"
#include "screens/lottery/LotteryScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

using framework::WindowCtrl;

std::shared_ptr<screens::LotteryScene> refusedChests() {
    return std::dynamic_pointer_cast<screens::LotteryScene>(WindowCtrl::getInstance().cachedWin("Lottery_Scene"));
}

std::shared_ptr<screens::LotteryResult> emptyResult() {
    return std::dynamic_pointer_cast<screens::LotteryResult>(WindowCtrl::getInstance().cachedWin("Lottery_Result"));
}

bool windowOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

TEST(LotteryWindows, ARefusedChestStateChoosesNoChestAndTheWayOutStaysOpen) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(3);  // the town's own first requests have gone
    // The refusal hits the next request, whichever it is, so it is set after the town's requests
    // have gone and directly before the window opens.
    player.server().controls().refuseNext(pb::msg_ret::err_system_maintain);
    WindowCtrl::getInstance().open(CmdName::Lottery_Scene);
    ASSERT_TRUE(player.waitFor("The server is under maintenance, please try again later", 3));
    player.advance(1);
    ASSERT_NE(refusedChests()->box(1), nullptr) << "the cells stand from the table";
    // 0 means that no chest is chosen; the other test waits for 1, which is set once the state has
    // arrived.
    EXPECT_EQ(model::LotteryDataProxy::getInstance().getLotterySceneVo().choiceType, 0);
    EXPECT_FALSE(player.isShown("panel_ui"));
    EXPECT_FALSE(player.isShown("panel_view"));
    player.screenshot("Lottery_Scene_state_refused");
    ASSERT_TRUE(player.tap(refusedChests()->close_btn));
    ASSERT_TRUE(player.waitFor([] { return !windowOpen("Lottery_Scene"); }, "the chest window closing"));
}

TEST(LotteryWindows, ADrawThatBroughtNothingEndsItsRevealAtOnce) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    WindowCtrl::getInstance().open(CmdName::Lottery_Scene);
    // The window is checked before the model, and the result opens only after the chests' own
    // state is in.
    ASSERT_TRUE(player.waitFor(
        [] { return refusedChests() && model::LotteryDataProxy::getInstance().getLotterySceneVo().choiceType == 1; },
        "the chests' state"));
    player.advance(1);
    // No rewards are added and the must list is emptied, so the reveal has nothing to show.
    auto& result = model::LotteryDataProxy::getInstance().createResultVo();
    result.must.clear();
    WindowCtrl::getInstance().open(
        CmdName::Lottery_Result, {.boxType = model::LotteryBoxType::Copper, .buyType = model::LotteryBuyType::BuyOne});
    ASSERT_TRUE(player.waitFor([] { return windowOpen("Lottery_Result"); }, "the result window"));
    player.advance(0.5);
    // Half a second after opening, the buttons must already be on, with no icon to wait for.
    EXPECT_TRUE(emptyResult()->buttonsOn());
    EXPECT_TRUE(widgets::LotteryRenderMgr::getInstance().shownResults().empty());
    EXPECT_TRUE(player.shows("Nothing was drawn"));
    player.screenshot("Lottery_Result_empty");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return !windowOpen("Lottery_Result"); }, "the result closing"));
}

}  // namespace
