// The holiday events, which nothing in the game leads to: the test asks for the progress itself, and the reply
// opens the holiday window over the town. A recharge bought on the pay page and an energy purchase count towards
// the lantern festival's entries on the stand-in server; then every kind's view is shown from the menu by taps, its
// rows drawn from the server's progress, and the claims are tapped: paid, refused by the server, or refused at
// once for want of an exchange's cost. A festival with nothing running opens and closes at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/HelperErrors.h"
#include "framework/Notifier.h"
#include "framework/SendProto.h"
#include "framework/WindowCtrl.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "model/festival/FestivalNetTask.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/item/ItemModel.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/hero.pb.h"
#include "screens/festival/FestivalItems.h"
#include "screens/festival/FestivalMenuItem.h"
#include "screens/festival/FestivalRenderMgr.h"
#include "screens/festival/FestivalView.h"
#include "screens/festival/FestivalViews.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/PayItem.h"
#include "screens/vip/VipScene.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"

namespace {

namespace FestivalKind = model::FestivalTypeItemCfg;
constexpr int kFestivalLantern = 10000;

// The sample entries of the lantern festival, by their place in the table.
constexpr int kFestivalFirstChargeEntry = 1;
constexpr int kFestivalRechargeEntry = 2;
constexpr int kFestivalCircleEntry = 3;
constexpr int kFestivalSpendEntry = 4;
constexpr int kFestivalEnchantEntry = 5;
constexpr int kFestivalExchangeEntry = 6;
constexpr int kFestivalGemEntry = 7;
constexpr int kFestivalTowerEntry = 9;
constexpr int kFestivalArenaEntry = 10;     // over before the test's day
constexpr int kFestivalResourceEntry = 11;  // no reward rows
constexpr int kFestivalDungeonEntry = 12;   // not begun

bool festivalOpen() {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::FestivalView.name);
}

screens::FestivalRenderMgr& festivalManager() {
    return screens::FestivalRenderMgr::getInstance();
}

template <class Row = screens::FestivalRowItem>
std::shared_ptr<Row> festivalRowOf(int kind, int id) {
    return std::dynamic_pointer_cast<Row>(festivalManager().row(kFestivalLantern, kind, id));
}

bool festivalInMenu(int entryId) {
    auto window = screens::FestivalView::getInstance();
    if (!window) return false;
    for (const auto& item : window->menu()->items())
        if (auto cell = std::dynamic_pointer_cast<screens::FestivalMenuItem>(item); cell && cell->key == entryId)
            return true;
    return false;
}

// Asks for the progress, as a control of the game would, and waits for the window and its first rows.
bool festivalOpenOn(test::Player& player, int festivalId) {
    model::FestivalNetTask::getInstance().requestFestivalInfos(festivalId);
    if (!player.waitFor(festivalOpen, "the holiday window", 3)) return false;
    player.advance(2);
    return true;
}

// Taps an entry in the menu, flicking the menu until the entry is in reach, and lets its rows come in.
bool festivalShowEntry(test::Player& player, int entryId) {
    const std::string name = "festival_tab_" + std::to_string(entryId);
    for (int flick = 0; flick < 4; ++flick) {
        auto tab = player.find(name);
        if (!tab) return false;
        if (player.touchPoint(*tab)) break;
        auto list = screens::FestivalView::getInstance()->menu();
        const bool below = tab->convertToWorldSpace({0, 0}).y < list->convertToWorldSpace({0, 0}).y + 60;
        const auto middle = list->convertToWorldSpace({list->contentSize().width / 2, list->contentSize().height / 2});
        player.drag(middle, {middle.x, middle.y + (below ? 220.0F : -220.0F)}, 0.3);
        player.advance(1);
    }
    if (!player.tap(name)) return false;
    player.advance(1.5);
    return festivalManager().lastShown() == entryId;
}

bool festivalClaim(test::Player& player, const std::shared_ptr<screens::FestivalRowItem>& row) {
    if (!row || !row->btnOk) return false;
    return player.tap(row->btnOk);
}

std::shared_ptr<screens::PayItem> festivalPayCell(const std::string& goods) {
    const auto scene =
        std::dynamic_pointer_cast<screens::VipScene>(framework::WindowCtrl::getInstance().cachedWin("Vip_View"));
    if (!scene || !scene->payGrid()) return nullptr;
    const auto& cells = scene->payGrid()->cells();
    const auto found = cells.find(goods);
    return found == cells.end() || !found->second->parent() ? nullptr : found->second;
}

}  // namespace

TEST(Journey, HolidayEvents) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = framework::WindowCtrl::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    auto& festivals = model::FestivalDataProxy::getInstance();

    // An energy purchase of 50 diamonds and 300 diamonds bought on the pay page, while the lantern festival runs.
    const auto before = assets.getDiamond();
    ASSERT_TRUE(player.tap("phy_btn"));
    ASSERT_TRUE(player.waitFor("Buy 120 EP"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == before - 50; }, "the energy purchase", 3));
    player.advance(2);
    ASSERT_TRUE(player.tap("btn_firstcharge"));
    ASSERT_TRUE(player.waitFor(
        [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("Reward_FirstRechargeView"); },
        "the first-recharge offer", 3));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return festivalPayCell("2") != nullptr; }, "the goods on offer", 3));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(festivalPayCell("2")->button()));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == before + 250; }, "the diamonds", 5));
    player.advance(2);
    windows.closeAllWin();
    player.advance(1);

    // The progress reply opens the window on its first entry, the first recharge, which waits to be claimed.
    ASSERT_TRUE(festivalOpenOn(player, kFestivalLantern));
    auto window = screens::FestivalView::getInstance();
    ASSERT_TRUE(window);
    EXPECT_EQ(festivalManager().lastShown(), kFestivalFirstChargeEntry);
    EXPECT_EQ(window->title()->text(), "节日首充");
    EXPECT_FALSE(festivalInMenu(kFestivalArenaEntry)) << "an entry that is over";
    EXPECT_FALSE(festivalInMenu(kFestivalDungeonEntry)) << "an entry not begun";
    EXPECT_TRUE(festivalInMenu(kFestivalTowerEntry));
    EXPECT_TRUE(festivalManager().menuItem(kFestivalFirstChargeEntry)->hasNewsTip());
    EXPECT_FALSE(festivalManager().menuItem(kFestivalGemEntry)->hasNewsTip());
    EXPECT_EQ(festivals.getCurTipsTarget().at(kFestivalLantern), 1);
    auto gift = festivalRowOf(FestivalKind::FirstCharge, 1);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->hasBtnEffect());
    ASSERT_EQ(gift->icons().size(), 3U);
    EXPECT_TRUE(gift->icons()[2]->childByTag(screens::FestivalRowItem::kFocusTag)) << "the highlighted feather";
    auto view = std::dynamic_pointer_cast<screens::FestivalListView>(festivalManager().view(kFestivalFirstChargeEntry));
    ASSERT_TRUE(view);
    EXPECT_NE(view->timeValue()->text().find("Days"), std::string::npos) << view->timeValue()->text();
    player.screenshot("FestivalView");
    ASSERT_TRUE(festivalClaim(player, gift));
    ASSERT_TRUE(player.waitFor("领取成功"));
    ASSERT_TRUE(player.waitFor([&] { return gift->isClaimed(); }, "the claimed gift", 2));
    EXPECT_FALSE(festivalManager().menuItem(kFestivalFirstChargeEntry)->hasNewsTip());
    EXPECT_EQ(festivalManager().lastShown(), kFestivalFirstChargeEntry) << "the same view stays up after a claim";
    player.advance(2.5);

    // The cumulative recharge: 60 and 300 are reached, 980 is the server's to refuse.
    ASSERT_TRUE(festivalShowEntry(player, kFestivalRechargeEntry));
    EXPECT_EQ(window->title()->text(), "累计充值");
    // The picked entry's item is lit, the one before is plain again.
    const auto background = [&](int entryId) {
        const auto item = player.find<engine::ui::ImageView>("festival_tab_" + std::to_string(entryId));
        return item ? item->picture() : std::string();
    };
    EXPECT_EQ(background(kFestivalRechargeEntry), "bg_10.png");
    EXPECT_EQ(background(kFestivalFirstChargeEntry), "btn_up_7.png");
    auto small = festivalRowOf(FestivalKind::Recharge, 1);
    auto large = festivalRowOf(FestivalKind::Recharge, 3);
    ASSERT_TRUE(small && large);
    EXPECT_TRUE(small->hasBtnEffect());
    EXPECT_FALSE(large->hasBtnEffect());
    ASSERT_TRUE(festivalClaim(player, large));
    ASSERT_TRUE(player.waitFor(framework::Helper::getErrStr(pb::msg_ret::err_not_enough_point)));
    EXPECT_FALSE(player.shows("领取成功"));
    player.advance(0.5);
    player.screenshot("FestivalView_refused");
    EXPECT_FALSE(large->isClaimed());
    player.advance(2.5);
    ASSERT_TRUE(festivalClaim(player, small));
    ASSERT_TRUE(player.waitFor([&] { return small->isClaimed(); }, "the claimed target", 2));
    EXPECT_EQ(festivals.getMenuItemVoById(kFestivalRechargeEntry)->rewardInfos.finish_total_charge,
              (std::vector<int>{60}));
    player.advance(2.5);
    player.screenshot("FestivalView_claimed");

    // The repeated recharge: three steps of 100 wait, none of 500; the claim turns them all.
    ASSERT_TRUE(festivalShowEntry(player, kFestivalCircleEntry));
    auto hundred = festivalRowOf(FestivalKind::CirculRecharge, 100);
    auto fiveHundred = festivalRowOf(FestivalKind::CirculRecharge, 500);
    ASSERT_TRUE(hundred && fiveHundred);
    EXPECT_TRUE(hundred->hasBadge());
    EXPECT_EQ(hundred->badgeText(), "3");
    EXPECT_FALSE(fiveHundred->hasBadge());
    player.screenshot("FestivalView_circle");
    ASSERT_TRUE(festivalClaim(player, hundred));
    ASSERT_TRUE(player.waitFor([&] { return !hundred->hasBadge(); }, "the turned steps", 2));
    EXPECT_EQ(festivals.getMenuItemVoById(kFestivalCircleEntry)->rewardInfos.circle_charge, 0);
    player.advance(2.5);

    // Spending: the 50 spent on energy reach the first target.
    ASSERT_TRUE(festivalShowEntry(player, kFestivalSpendEntry));
    auto spent = festivalRowOf(FestivalKind::Recost, 50);
    ASSERT_TRUE(spent);
    EXPECT_TRUE(spent->hasBtnEffect());
    ASSERT_TRUE(festivalClaim(player, spent));
    ASSERT_TRUE(player.waitFor([&] { return spent->isClaimed(); }, "the claimed spending", 2));
    player.advance(2.5);

    // Enchanting, as the forge asks for it: six crystals take the captain's weapon from level 2 to 3, whose reward
    // then waits once; the view asked for again shows its count.
    auto& items = model::ItemManager::getInstance();
    const auto weapon = items.getOneEquipInfoByBaseId(11043);
    model::ItemManager::ItemPtr crystals;
    for (const auto& item : items.findEnchantItem())
        if (item->mode && item->mode->base_id == 40003) crystals = item;
    ASSERT_TRUE(weapon && crystals);
    pb::hero_eqm_enchant_req enchant;
    enchant.set_hero_id(10000);
    enchant.set_eqm_pos(4);
    enchant.set_item_id(weapon->id);
    auto* fed = enchant.add_items();
    fed->set_id(crystals->id);
    fed->set_quantity(6);
    framework::sendProto(enchant);
    ASSERT_TRUE(player.waitFor([&] { return weapon->enchant_lev == 3; }, "the enchant", 3));
    player.advance(2.5);
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([] { return !festivalOpen(); }, "the closed window", 2));
    ASSERT_TRUE(festivalOpenOn(player, kFestivalLantern));
    ASSERT_TRUE(festivalShowEntry(player, kFestivalEnchantEntry));
    EXPECT_TRUE(festivalManager().menuItem(kFestivalEnchantEntry)->hasNewsTip());
    auto third = festivalRowOf(FestivalKind::Enchant, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->badgeText(), "1");
    for (const int id : {1, 2, 4})
        EXPECT_FALSE(festivalRowOf(FestivalKind::Enchant, id)->hasBadge()) << id;
    player.screenshot("FestivalView_enchant");
    ASSERT_TRUE(festivalClaim(player, third));
    ASSERT_TRUE(player.waitFor([&] { return !third->hasBadge(); }, "the claimed enchant reward", 2));
    player.advance(2.5);

    // The exchange: 6 of 3 shards held; the pearl tokens are short, which the row says without asking.
    ASSERT_TRUE(festivalShowEntry(player, kFestivalExchangeEntry));
    auto shards = festivalRowOf<screens::FestivalExchangeItem>(FestivalKind::Exchange, 1);
    auto pearls = festivalRowOf<screens::FestivalExchangeItem>(FestivalKind::Exchange, 2);
    ASSERT_TRUE(shards && pearls);
    EXPECT_EQ(shards->costIcons().front()->numTxt->text(), "6/3");
    EXPECT_TRUE(shards->hasBtnEffect());
    EXPECT_EQ(pearls->costIcons().front()->numTxt->text(), "1/3");
    EXPECT_FALSE(pearls->hasBtnEffect());
    player.screenshot("FestivalView_exchange");
    ASSERT_TRUE(festivalClaim(player, pearls));
    ASSERT_TRUE(player.waitFor("您的Pearl Token不足3个"));
    player.advance(0.5);
    player.screenshot("FestivalView_short");
    player.advance(2.5);
    for (const char* left : {"3/3", "0/3"}) {
        ASSERT_TRUE(festivalClaim(player, shards));
        ASSERT_TRUE(player.waitFor([&] { return shards->costIcons().front()->numTxt->text() == left; }, left, 3));
        player.advance(2.5);
    }
    EXPECT_TRUE(shards->isClaimed()) << "two exchanges are the entry's limit for the first row";
    EXPECT_EQ(model::ItemManager::getInstance().getQuantityByBaseId(46001), 0);

    // The information kinds: the gem rows say how they are paid; the tower's rows are only shown.
    ASSERT_TRUE(festivalShowEntry(player, kFestivalGemEntry));
    auto gem = festivalRowOf<screens::FestivalPhysicalItem>(FestivalKind::GemLevup, 41101);
    ASSERT_TRUE(gem);
    EXPECT_FALSE(gem->btnOk);
    EXPECT_FALSE(player.shows("暂无奖励"));
    player.screenshot("FestivalView_gem");
    ASSERT_TRUE(festivalShowEntry(player, kFestivalTowerEntry));
    EXPECT_TRUE(festivalRowOf(FestivalKind::TowerReward2, 3));
    ASSERT_TRUE(festivalShowEntry(player, kFestivalResourceEntry));
    auto empty = std::dynamic_pointer_cast<screens::FestivalListView>(festivalManager().view(kFestivalResourceEntry));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->list()->items().empty());
    EXPECT_TRUE(player.shows("暂无奖励")) << "an entry with no rewards says so in its list's place";
    player.screenshot("FestivalView_empty");

    // Closed and opened again, the window shows the first entry, and its cached rows at once.
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([] { return !festivalOpen(); }, "the closed window", 2));
    model::FestivalNetTask::getInstance().requestFestivalInfos(kFestivalLantern);
    ASSERT_TRUE(player.waitFor(festivalOpen, "the window again", 3));
    player.advance(0.1);
    EXPECT_EQ(festivalManager().lastShown(), kFestivalFirstChargeEntry);
    EXPECT_EQ(view->list()->items().size(), 1U);
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([] { return !festivalOpen(); }, "the closed window", 2));

    // The May festival runs nothing yet: its window closes as it opens.
    model::FestivalNetTask::getInstance().requestFestivalInfos(10001);
    player.advance(2);
    EXPECT_FALSE(festivalOpen());
    EXPECT_EQ(framework::Notifier::getInstance().listenerCount(FestivalEvent::UPDATE_SCENE.name), 0U);
    EXPECT_EQ(festivals.getCurIconsTarget().count(10001), 1U);
}
