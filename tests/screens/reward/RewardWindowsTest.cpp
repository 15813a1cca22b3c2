// The reward centre's and the sign-in's windows in the real client, signed in to the stand-in server, fed records
// by hand where the server would not send them: the sign-in grid's geometry and hit test, a day whose item the
// tables lack, the dormant stand-alone sign-in window and widget grid, the reward lists' icon grid, the guild-war
// rank and paid gift-pack windows, and the coin shower cut short by the closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "framework/AdaptScrollView.h"
#include "framework/DisplayUtil.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/reward/RewardDataProxy.h"
#include "model/reward/RewardKeys.h"
#include "model/reward/RewardTypeCfg.h"
#include "model/sign/SignCfg.h"
#include "model/sign/SignDataProxy.h"
#include "model/sign/SignKeys.h"
#include "screens/reward/RewardLottery.h"
#include "screens/reward/RewardPanels.h"
#include "screens/reward/RewardRenderMgr.h"
#include "screens/reward/RewardScene.h"
#include "screens/sign/SignGoodsItem.h"
#include "screens/sign/SignRenderMgr.h"
#include "screens/sign/SignScene.h"
#include "support/Developer.h"
#include "support/ListRows.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace Status = model::SignStatus;

class RewardWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::signIn(player));
        player.advance(1);
    }

    // A month of n days by hand, the first two claimed and the third open; day 3 wants VIP 1.
    static void month(int n, int unknownDay = 0) {
        auto& sign = model::SignDataProxy::getInstance();
        sign.clearRewardVoList();
        for (int i = 1; i <= n; ++i) {
            auto day = sign.createRewardVo();
            day.id = i;
            day.baseId = i == unknownDay ? 99999 : 50002;
            day.num = 100 * i;
            day.vip = i == 3 ? 1 : 0;
            day.mult = i == 3 ? 2 : 1;
            day.status = i < 3 ? Status::FINISH_GET : i == 3 ? Status::OK : Status::NOT_YET;
            sign.setRewardVo(day);
        }
        // The count the server would send with such a month: two days signed, the third still open.
        sign.coutSign = std::min(n, 2);
    }

    static bool isOpen(std::string_view key) { return framework::WindowCtrl::getInstance().hasOpeningWinByName(key); }

    test::Player player{{.role = "signer"}};
};

TEST_F(RewardWindows, TheSignInGridLaysItsDaysFiveToARowAndFindsTheDayUnderAPoint) {
    auto& grid = screens::SignRenderMgr::getInstance();
    auto scroll = framework::DisplayUtil::createAdaptScrollView(700, 400, 140, 0, 5);
    month(31);
    grid.renderSignItemNew(*scroll);
    EXPECT_EQ(scroll->innerContainerSize().height, 980);
    auto& sign = model::SignDataProxy::getInstance();
    EXPECT_EQ(*sign.getRewardVoById(31)->posX, 0);
    EXPECT_EQ(*sign.getRewardVoById(31)->posY, 0);
    EXPECT_EQ(*sign.getRewardVoById(1)->posY, 840);
    EXPECT_EQ(*sign.getRewardVoById(7)->posX, 140);
    struct Case {
        engine::Vec2 point;
        std::optional<int> day;
    };
    for (const auto& c : std::vector<Case>{{{10, 850}, 1},
                                           {{133, 973}, 1},  // the square's edge belongs to it
                                           {{135, 850}, std::nullopt},
                                           {{70, 975}, std::nullopt},
                                           {{150, 70}, std::nullopt},  // the last row has no second cell
                                           {{560, 560}, 15}})
        EXPECT_EQ(grid.checkTouch(c.point), c.day) << c.point.x << "," << c.point.y;
    // Drawing again leaves one set of cells; 28 days take three cells in the last row.
    month(28);
    grid.renderSignItemNew(*scroll);
    EXPECT_EQ(grid.layer(*scroll, "sign_bg")->children().size(), 28U + 1U);  // the frames and day 3's effect
    EXPECT_EQ(*sign.getRewardVoById(28)->posX, 280);
    EXPECT_EQ(grid.layer(*scroll, "item_vip")->children().size(), 3U);  // day 3's badge, V and times mark
}

TEST_F(RewardWindows, ADayWhoseItemTheTablesLackIsDrawnWithoutOne) {
    auto scroll = framework::DisplayUtil::createAdaptScrollView(700, 400, 140, 0, 5);
    month(10, 5);
    screens::SignRenderMgr::getInstance().renderSignItemNew(*scroll);
    auto& grid = screens::SignRenderMgr::getInstance();
    EXPECT_EQ(grid.layer(*scroll, "item_icon")->children().size(), 9U);
    EXPECT_EQ(grid.layer(*scroll, "sign_bg")->children().size(), 10U + 1U);
    EXPECT_TRUE(model::SignDataProxy::getInstance().getRewardVoById(5)->posX.has_value());
}

TEST_F(RewardWindows, TheStandAloneSignInAndItsWidgetGridStandReadyThoughNothingOpensThem) {
    auto& windows = framework::WindowCtrl::getInstance();
    windows.open(CmdName::Sign_View);
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Sign_View.name); }, "the sign-in window", 2));
    // Its opening asked for the month; the test's own month replaces the server's.
    ASSERT_TRUE(player.waitFor([] { return model::SignDataProxy::getInstance().isCanRefresh == 0; }, "the month", 2));
    month(12);
    player.advance(1);
    auto scene = std::dynamic_pointer_cast<screens::SignScene>(windows.cachedWin(CmdName::Sign_View.name));
    ASSERT_TRUE(scene);
    framework::Notifier::getInstance().dispatchCmd(SignEvent::GET_SIGN_ITEM_SUCCESS);
    framework::Notifier::getInstance().dispatchCmd(SignEvent::RENDER_SIGN_SCENE);
    player.advance(0.5);
    EXPECT_FALSE(scene->isMoving());
    // The count beside the grid is the model's, which stands with the two claimed days.
    auto count = player.find<engine::ui::Label>("lab_cout");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "2");
    player.screenshot("Sign_View");
    windows.close(CmdName::Sign_View);
    player.advance(0.5);

    // The widget renderer: new cells one every 0.2 s, cached ones at once.
    auto container = engine::ui::Layout::create();
    container->setContentSize({700, 420});
    auto& grid = screens::SignRenderMgr::getInstance();
    framework::GameLayerMgr::getInstance().getMainScene()->addChild(container);
    grid.renderSignItem(*container);
    player.advance(1.1);
    EXPECT_EQ(container->children().size(), 5U);
    player.advance(2);
    EXPECT_EQ(container->children().size(), 12U);
    grid.renderSignItem(*container);
    player.step(2);
    EXPECT_EQ(container->children().size(), 12U);
    auto third = std::dynamic_pointer_cast<screens::SignGoodsItem>(container->childByTag(1003));
    ASSERT_TRUE(third);
    EXPECT_NE(third->childByTag(screens::SignGoodsItem::kEffectTag), nullptr);
    player.fixtureScreenshot("Sign_widget_grid");
    grid.cleanDic();

    // The sign-in's other events are heard by nothing, and its item scale is read by nothing but this.
    auto& bus = framework::Notifier::getInstance();
    for (const auto& name :
         {SignEvent::CB_REWARDINFO_CLOSE.name, SignEvent::RENDER_UPDATE_ITEM.name, SignEvent::SHOW_ALERT.name})
        EXPECT_EQ(bus.listenerCount(name), 0U) << name;
    EXPECT_FLOAT_EQ(model::SignCfg::SignGoodItemScale, 0.8F);
    // The three row templates that no cell copies still load, once, with the rows' parts.
    auto& rows = screens::RewardRenderMgr::getInstance();
    for (const auto* row : {&rows.getWidgetLevupItem(), &rows.getWidgetLotteryItem(), &rows.getWidgetQuickupItem()})
        EXPECT_FALSE(row->children().empty());
    EXPECT_EQ(&rows.getWidgetLevupItem(), &rows.getWidgetLevupItem());
}

TEST_F(RewardWindows, IconGridsFillFromTheTopRowDown) {
    const screens::RewardIconGrid grid{70, 60, 130};
    struct Case {
        int k, count;
        float x, y;
    };
    for (const auto& c :
         std::vector<Case>{{1, 1, 70, 160}, {4, 5, 460, 160}, {5, 5, 70, 60}, {1, 9, 70, 260}, {9, 9, 70, 60}}) {
        const auto at = grid.at(c.k, c.count);
        EXPECT_EQ(at.x, c.x) << c.k << " of " << c.count;
        EXPECT_EQ(at.y, c.y) << c.k << " of " << c.count;
    }
}

TEST_F(RewardWindows, TheGuildRankAndGiftPackWindowsShowTheirItems) {
    auto& windows = framework::WindowCtrl::getInstance();
    // What the guild war's ranking rows hand over for a rank: its tier's rewards; an item that the tables lack is
    // left out.
    const std::vector<model::ItemManager::GiftContent> tier{{50003, 300}, {40003, 5},    {40002, 5},
                                                            {40001, 5},   {50002, 9000}, {99999, 1}};
    screens::openGuildGiftPanel(3, tier);
    player.advance(1);
    EXPECT_TRUE(player.shows("All members ranked 3 in a guild war will receive the following reward: "));
    auto guild = std::dynamic_pointer_cast<screens::RewardGuildGiftPanel>(
        windows.cachedWin(CmdName::Reward_GuildGiftPanel.name));
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->rank(), 3);
    EXPECT_TRUE(player.shows("Prizes"));
    EXPECT_EQ(guild->icons().size(), 5U);
    player.screenshot("Reward_GuildGiftPanel");
    windows.close(CmdName::Reward_GuildGiftPanel);
    player.advance(0.5);

    ASSERT_TRUE(test::developerCommand(player, "item 50104 1"));
    player.advance(0.5);
    std::shared_ptr<model::Item> pack;
    for (const auto& [id, item] : model::ItemManager::getInstance().getAllBagItems())
        if (item->mode && item->mode->base_id == 50104) pack = item;
    ASSERT_TRUE(pack);
    windows.open(CmdName::Reward_MultGiftPanel, pack);
    player.advance(1);
    EXPECT_TRUE(player.shows("Pay 50 Diamond to Claim"));
    player.screenshot("Reward_MultGiftPanel");
    // Priced in diamonds, the claim asks first.
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Cost of Claiming:  50 Diamond, continue?", 2));
    player.advance(0.5);
    player.screenshot("Reward_MultGiftPanel_ask");
}

// The tab switcher: a list tab's rows come one every 0.2 s at its first showing and all at once after; its time
// value stays empty for the first second; a tab withdrawn while shown gives way to the first tab, and its view and
// rows leave the cache half a second later; the tab chosen last comes back at the next opening.
TEST_F(RewardWindows, TheSwitcherFillsKeepsAndDropsTheTabsViews) {
    namespace Kind = model::RewardTypeCfg;
    auto& windows = framework::WindowCtrl::getInstance();
    auto& switcher = screens::RewardRenderMgr::getInstance();
    auto& rewards = model::RewardDataProxy::getInstance();
    const auto tapTab = [&](int kind) {
        auto tab = player.find("reward_tab_" + std::to_string(kind));
        return tab && player.touchPoint(*tab) && player.tap(tab);
    };
    ASSERT_TRUE(player.tap("activity_btn"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Reward_Scene.name); }, "the centre", 2));
    // The registration gift is claimed: the login days are the first tab, shown at the opening.
    ASSERT_EQ(switcher.lastShown(), Kind::Login);
    auto login = switcher.view(Kind::Login);
    ASSERT_TRUE(login);
    auto rows = login->find<engine::ui::ListView>("list_view");
    auto time = login->find<engine::ui::Label>("lab_time_val");
    ASSERT_TRUE(rows && time);
    const auto days = rewards.getLoginRewardVoList().size();
    ASSERT_GE(days, 3U);
    EXPECT_EQ(rows->items().size(), 0U);
    player.advance(0.25);
    EXPECT_EQ(rows->items().size(), 1U);
    player.advance(0.2);
    EXPECT_EQ(rows->items().size(), 2U);
    EXPECT_EQ(time->text(), "");
    player.advance(0.2 * static_cast<double>(days) + 0.2);
    EXPECT_EQ(rows->items().size(), days);
    EXPECT_EQ(time->text(), "Permanent");
    // Shown again, its cached rows are all there at once.
    ASSERT_TRUE(tapTab(Kind::Lottery));
    player.step();
    ASSERT_TRUE(tapTab(Kind::Login));
    player.step(2);
    EXPECT_EQ(rows->items().size(), days);

    // Every login day claimed while the tab is shown: the tab goes, the first one shows, and the view and its rows
    // stay cached for half a second.
    for (auto& [day, vo] : rewards.getLoginRewardVoList())
        vo.isGet = 1;
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::UPDATE_SCENE);
    player.step();
    EXPECT_EQ(player.find("reward_tab_" + std::to_string(Kind::Login)), nullptr);
    EXPECT_NE(switcher.lastShown(), Kind::Login);
    player.advance(0.4);
    EXPECT_TRUE(switcher.view(Kind::Login));
    EXPECT_TRUE(switcher.cell(Kind::Login, 1));
    player.advance(0.2);
    EXPECT_FALSE(switcher.view(Kind::Login));
    EXPECT_FALSE(switcher.cell(Kind::Login, 1));
    EXPECT_TRUE(switcher.menuCell(Kind::Login));

    // A card's reply refreshes its cell while another tab is shown.
    auto card = std::dynamic_pointer_cast<screens::RewardLotteryItem>(switcher.cell(Kind::Lottery, 1));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->showsFace());
    auto* vo = rewards.getLotteryRewardVoById(1);
    vo->coin = 7;
    vo->isGet = 1;
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::UPDATE_ITEM,
                                                   model::RewardItemRef{.key = Kind::Lottery, .id = 1});
    EXPECT_TRUE(card->showsFace());
    EXPECT_EQ(card->labCoin->string(), "7");

    // An advert whose dates have passed keeps no tab.
    ASSERT_TRUE(player.find("reward_tab_" + std::to_string(Kind::Advert)));
    rewards.getMenuItemVoById(Kind::Advert)->valid_time = "2020-01-01 00:00:00_2020-12-31 23:59:59";
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::UPDATE_SCENE);
    player.step();
    EXPECT_EQ(player.find("reward_tab_" + std::to_string(Kind::Advert)), nullptr);

    // The tab chosen last comes back at the next opening while it is on offer.
    ASSERT_TRUE(tapTab(Kind::Lottery));
    player.step();
    windows.close(CmdName::Reward_Scene);
    player.advance(0.5);
    ASSERT_TRUE(player.tap("activity_btn"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Reward_Scene.name); }, "the centre again", 2));
    player.step();
    EXPECT_EQ(switcher.lastShown(), Kind::Lottery);
    windows.close(CmdName::Reward_Scene);
    player.advance(0.5);
}

// The level-up list, which hides the rows far from its window while it scrolls, draws every row in its window
// wherever it stops, and again when its tab is shown anew from the top.
TEST_F(RewardWindows, ACulledListDrawsEveryRowInItsWindow) {
    namespace Kind = model::RewardTypeCfg;
    auto& switcher = screens::RewardRenderMgr::getInstance();
    const auto tapTab = [&](int kind) {
        auto tab = player.find("reward_tab_" + std::to_string(kind));
        return tab && player.touchPoint(*tab) && player.tap(tab);
    };
    // Levels fed by hand, beyond the sample's, so that the list is some rows longer than its window.
    auto& rewards = model::RewardDataProxy::getInstance();
    for (int lev = 60; lev <= 90; lev += 5)
        rewards.setLevupRewardVo({.lev = lev, .rewardList = {{.base_id = 50002, .num = 1000 * lev}}});
    ASSERT_TRUE(player.tap("activity_btn"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Reward_Scene.name); }, "the centre", 2));
    ASSERT_TRUE(tapTab(Kind::Levup));
    const auto levels = rewards.getLevupRewardVoList().size();
    player.advance(0.2 * static_cast<double>(levels) + 0.5);
    auto view = switcher.view(Kind::Levup);
    ASSERT_TRUE(view);
    auto rows = view->find<engine::ui::ListView>("list_view");
    ASSERT_TRUE(rows);
    ASSERT_GE(rows->items().size(), 10U);
    const auto seenNow = [&](const std::string& when) {
        const auto seen = test::listRowsSeen(*rows);
        EXPECT_GE(seen.inWindow, 2) << when;
        EXPECT_EQ(seen.hiddenInWindow, 0) << "rows in the list's window not drawn, " << when;
        return seen.hidden;
    };
    const auto middle = rows->convertToWorldSpace({rows->contentSize().width / 2, rows->contentSize().height / 2});
    // A flick to its end, then slow drags back that stop a row with only its foot in the window's top.
    ASSERT_TRUE(player.drag({middle.x, middle.y - 150}, {middle.x, middle.y + 150}, 0.2));
    player.advance(1.5);
    int hidden = seenNow("after a flick");
    for (const int length : {40, 40, 60}) {
        ASSERT_TRUE(player.drag({middle.x, middle.y}, {middle.x, middle.y - static_cast<float>(length)}, 1.5));
        player.advance(1.5);
        hidden = std::max(hidden, seenNow("after a drag of " + std::to_string(length)));
    }
    EXPECT_GT(hidden, 0) << "the list hides the rows far from its window";
    ASSERT_TRUE(tapTab(Kind::Login));
    player.advance(0.5);
    ASSERT_TRUE(tapTab(Kind::Levup));
    player.advance(0.5);
    ASSERT_GE(rows->items().size(), 10U);
    seenNow("shown again");
    framework::WindowCtrl::getInstance().close(CmdName::Reward_Scene);
    player.advance(0.5);
}

// A configuration that offers no tab at all: the centre closes itself as it opens.
TEST_F(RewardWindows, ACentreWithNoTabOnOfferClosesItself) {
    model::RewardDataProxy::getInstance().viewSortList.clear();
    ASSERT_TRUE(player.tap("activity_btn"));
    player.advance(1);
    EXPECT_FALSE(isOpen(CmdName::Reward_Scene.name));
    EXPECT_EQ(screens::RewardRenderMgr::getInstance().lastShown(), 0);
    // Closed inside its opening, it is not left listening, and the town is back under no window.
    auto& bus = framework::Notifier::getInstance();
    EXPECT_EQ(bus.listenerCount(RewardEvent::UPDATE_SCENE.name), 0U);
    EXPECT_EQ(bus.listenerCount(RewardEvent::SHOW_LOTTERY_COIN.name), 0U);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
}

TEST_F(RewardWindows, ClosingTheCentreStopsItsCoinShowerAndLetsItsFileGo) {
    auto& windows = framework::WindowCtrl::getInstance();
    ASSERT_TRUE(player.tap("activity_btn"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Reward_Scene.name); }, "the centre", 2));
    auto centre = screens::RewardScene::getInstance();
    framework::Notifier::getInstance().dispatchCmd(RewardEvent::SHOW_LOTTERY_COIN, 123456);
    ASSERT_TRUE(player.waitFor([&] { return centre->burstsPlaying() > 0; }, "a burst", 1.5));
    const int started = centre->burstsStarted();
    windows.close(CmdName::Reward_Scene);
    player.advance(2);
    EXPECT_EQ(centre->burstsStarted(), started);
    EXPECT_EQ(centre->burstsPlaying(), 0);
    EXPECT_EQ(framework::AnimateManager::getInstance().retainCount("ui/main_scene/danjinbi/danjinbi.ExportJson"), 0);
}

}  // namespace
