// The bag by taps against the stand-in server, as the trader (an item of every kind, worn gear on the leading
// hero): the HUD's bag button, the tabs, scrolling a long grid, details of each kind of item, a refused sale that
// changes nothing and a sale that pays, packs opened in a batch, an expired pack, a shard that advances the worn
// weapon, and a tab emptied by sales.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideKeys.h"
#include "model/guide/GuideDataProxy.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/town/MainScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Overlaps.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/ItemIcon.h"
#include "widgets/select/CustomMenu.h"

namespace {

using screens::BackPackView;

std::shared_ptr<BackPackView> bag() {
    return std::dynamic_pointer_cast<BackPackView>(framework::WindowCtrl::getInstance().cachedWin("BACKPACK_VIEW"));
}

// A widget of a window by name (the detail panel and the sale window share button names).
template <class T = engine::ui::Widget>
std::shared_ptr<T> in(std::string_view window, std::string_view name) {
    auto win = framework::WindowCtrl::getInstance().cachedWin(window);
    return win && win->uiLayer ? std::dynamic_pointer_cast<T>(win->uiLayer->find(name)) : nullptr;
}

std::string textIn(std::string_view window, std::string_view name) {
    auto label = in<engine::ui::Label>(window, name);
    return label ? label->text() : "(no " + std::string(name) + ")";
}

// The cell of the grid that shows an item of this base id, as (row, column); (-1, -1) when none does.
std::pair<int, int> cellOf(int baseId) {
    auto view = bag();
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < BackPackView::DefaultIconNum; ++column)
            if (auto icon = view->iconAt(row, column);
                icon && icon->getItemData()->mode && icon->getItemData()->mode->base_id == baseId)
                return {row, column};
    return {-1, -1};
}

// Lifts a finger on the icon of that item, scrolling the grid first so that its cell is in sight.
bool tapItem(test::Player& player, int baseId, std::string_view extraWhat = {}) {
    auto view = bag();
    const auto [row, column] = cellOf(baseId);
    if (row < 0) {
        ADD_FAILURE() << "no icon of " << baseId << " " << extraWhat;
        return false;
    }
    auto icon = view->iconAt(row, column);
    auto scroll = view->scrollView();
    // Bring the row into the visible band, then tap the icon's picture where it is drawn.
    const float rowsAbove = static_cast<float>(row) * BackPackView::DefaultIconHeight;
    const float inner = scroll->innerContainerSize().height - scroll->contentSize().height;
    if (inner > 0) scroll->jumpToPercentVertical(std::min(100.0F, 100.0F * std::max(0.0F, rowsAbove - 60) / inner));
    player.step();
    const auto at = icon->getItemIcon()->parent()->convertToWorldSpace(icon->getRealPos());
    return player.drag(at, at, 0);
}

// The grid's labels (counts, levels, pack states) whose letters reach past the inner edge of their tile's quality
// ring, described; empty when every label stands inside its tile.
std::string labelsOffTheirTiles(const BackPackView& view) {
    constexpr float kRingInner = widgets::ItemIcon::kRingInner;
    std::vector<engine::Rect> tiles;
    const engine::Node* layer = nullptr;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < BackPackView::DefaultIconNum; ++column)
            if (auto icon = view.iconAt(row, column); icon && icon->getIconBorder()->parent()) {
                tiles.push_back(icon->getIconBorder()->worldBoundingBox());
                layer = icon->getIconBorder()->parent()->parent();
            }
    std::string off;
    if (!layer) return off;
    for (const auto& group : layer->children())
        for (const auto& child : group->children()) {
            auto label = std::dynamic_pointer_cast<engine::ui::Label>(child);
            if (!label || !label->isVisible() || label->text().empty()) continue;
            const auto letters = test::lettersBox(*label);
            if (!letters) continue;
            const auto box = *letters;
            const engine::Vec2 mid = box.center();
            for (const auto& tile : tiles) {
                if (!tile.contains(mid)) continue;
                const engine::Vec2 centre = tile.center();
                if (box.minX() < centre.x - kRingInner || box.maxX() > centre.x + kRingInner ||
                    box.minY() < centre.y - kRingInner || box.maxY() > centre.y + kRingInner)
                    off += "\"" + label->text() + "\" spans " + std::to_string(box.minX() - centre.x) + ".." +
                           std::to_string(box.maxX() - centre.x) + " by " + std::to_string(box.minY() - centre.y) +
                           ".." + std::to_string(box.maxY() - centre.y) + " from its tile's centre; ";
            }
        }
    return off;
}

bool tapTab(test::Player& player, int tab) {
    auto view = bag();
    auto menu = std::dynamic_pointer_cast<widgets::CustomMenu>(view->uiLayer->find("p_tabs")->children().back());
    if (!menu) return false;
    auto item = menu->getItemByIdx(tab);
    const auto size = item->contentSize();
    const auto at = item->convertToWorldSpace({size.width / 2, size.height / 2});
    return player.drag(at, at, 0);
}

TEST(Journey, Bag) {
    test::Player player({.role = "trader"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    auto& items = model::ItemManager::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    const std::size_t held = items.getBagOrder().size();
    ASSERT_EQ(held, 42u);

    // The bag button of the HUD's menu opens the All tab: every item in the bag's order, four to a row.
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("backpack_btn"));
    ASSERT_TRUE(player.waitFor("item_scroll_view"));
    player.advance(0.5);
    auto view = bag();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->iconsShown(), held);
    EXPECT_EQ(view->iconAt(0, 0)->getItemData()->mode->base_id, 100001);  // the band that sorts first
    EXPECT_EQ(view->iconAt(0, 1)->getItemData()->mode->base_id, 40001);
    EXPECT_EQ(view->scrollView()->innerContainerSize().height, 11 * BackPackView::DefaultIconHeight);
    EXPECT_FALSE(player.isShown("img_nothing"));
    // The tab column and the grid's well both stand inside the panel's wooden rim, clear of it.
    {
        constexpr float kRim = 14;
        const auto panel = player.find("panel_grid")->worldBoundingBox();
        const auto inside = [&](const engine::Rect& box) {
            return box.minX() >= panel.minX() + kRim && box.maxX() <= panel.maxX() - kRim;
        };
        EXPECT_TRUE(inside(player.find("well_grid")->worldBoundingBox()));
        const auto tabs = player.find("p_tabs");
        ASSERT_FALSE(tabs->children().empty());
        int seen = 0;
        for (const auto& tab : tabs->children().front()->children()) {
            EXPECT_TRUE(inside(tab->worldBoundingBox())) << "tab " << seen;
            ++seen;
        }
        EXPECT_EQ(seen, 5);
    }
    player.screenshot("BACKPACK_VIEW");

    // Details of a potion, of gear and of a pack; the selection frame follows. A tap on the Dawnroot Tonic ends
    // the guide's step that asks for it.
    std::vector<std::string> guideKeys;
    base::Owner listener;
    framework::Notifier::getInstance().regist(
        GuideEvent::StepFinish, framework::Notifier::Stays<std::string>{
                                    listener, "keys", [&](const std::string& key) { guideKeys.push_back(key); }});
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 10304;
    ASSERT_TRUE(tapItem(player, 40001));
    player.advance(0.2);
    model::GuideDataProxy::getInstance().nowMainTutroialEventId = 0;
    EXPECT_EQ(guideKeys, std::vector<std::string>{"click_itemgrid"});
    ASSERT_TRUE(view->infoView());
    EXPECT_EQ(view->infoView()->name_label->text(), "Dawnroot Tonic");
    EXPECT_TRUE(player.shows("Level:"));
    player.screenshot("BACKPACK_VIEW_potion");
    ASSERT_TRUE(tapItem(player, 12063));
    player.advance(0.2);
    EXPECT_EQ(view->infoView()->name_label->text(), "Runed Skirmisher Greaves");
    EXPECT_TRUE(player.shows("Type:"));
    EXPECT_TRUE(player.shows("Unappraised"));
    player.screenshot("BACKPACK_VIEW_gear_details");

    // Scrolling to the bottom keeps labels on the icons in sight.
    player.drag("item_scroll_view", {0, 420}, 0.3);
    player.advance(0.5);
    EXPECT_GT(view->labelsShown(), 0u);
    player.screenshot("BACKPACK_VIEW_scrolled");

    // Each tab lists its range; the detail panel stays with the item tapped last.
    const std::pair<int, std::string_view> tabs[] = {{2, "gear"}, {3, "consumable"}, {4, "soul"}, {5, "shard"}};
    for (const auto& [tab, name] : tabs) {
        ASSERT_TRUE(tapTab(player, tab));
        player.advance(0.3);
        EXPECT_EQ(view->currentTab(), tab);
        EXPECT_EQ(view->iconsShown(), items.getItemArrByIdInterval(tab).size()) << name;
        EXPECT_EQ(labelsOffTheirTiles(*view), "") << name;
        player.screenshot("BACKPACK_VIEW_" + std::string(name));
    }
    EXPECT_EQ(view->iconsShown(), 4u);  // the four shard stacks
    ASSERT_TRUE(tapTab(player, 3));
    player.advance(0.3);

    // A sale: the dialog counts from 1 to what is held; a refusal changes nothing, a sale pays and takes.
    ASSERT_TRUE(tapItem(player, 40020));
    player.advance(0.2);
    ASSERT_TRUE(player.tap(view->infoView()->sell_btn));
    ASSERT_TRUE(player.waitFor("quantity_label"));
    player.advance(0.5);
    constexpr std::string_view sale = CmdName::BACKPACK_SELL_VIEW.name;
    EXPECT_EQ(textIn(sale, "sell_num_label"), "1/4");
    ASSERT_TRUE(player.tap(in(sale, "sub_btn")));
    EXPECT_EQ(textIn(sale, "sell_num_label"), "1/4");
    ASSERT_TRUE(player.tap(in(sale, "add_btn")));
    ASSERT_TRUE(player.tap(in(sale, "add_btn")));
    EXPECT_EQ(textIn(sale, "sell_num_label"), "3/4");
    EXPECT_EQ(textIn(sale, "total_price_label"), "1500");
    player.screenshot("BACKPACK_SELL_VIEW");
    const auto gold = assets.getGold();
    const int ingots = items.getQuantityByBaseId(40020);
    player.server().controls().refuseNext(pb::msg_ret::err_not_enough_item);
    ASSERT_TRUE(player.tap(in(sale, "sell_btn")));
    ASSERT_TRUE(player.waitFor("Insufficient", 3));
    player.advance(0.3);  // the toast at its full size
    EXPECT_EQ(items.getQuantityByBaseId(40020), ingots);
    EXPECT_EQ(assets.getGold(), gold);
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(sale));
    player.screenshot("BACKPACK_SELL_VIEW_refused");
    player.advance(1.2);
    ASSERT_TRUE(player.tap(in(sale, "sell_btn")));
    ASSERT_TRUE(player.waitFor([&] { return assets.getGold() == gold + 1500; }, "the sale's gold", 3));
    EXPECT_EQ(items.getQuantityByBaseId(40020), 1);
    EXPECT_TRUE(player.shows("You've earned 1500 gold from the sale"));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(sale));
    player.advance(1.5);

    // Three packs that never expire open together in the batch dialog; their contents join the bag.
    const int tonics = items.getQuantityByBaseId(40001);
    ASSERT_TRUE(tapItem(player, 50101));
    player.advance(0.2);
    ASSERT_TRUE(player.tap(view->infoView()->apply_btn));
    ASSERT_TRUE(player.waitFor("cfm_btn"));
    player.advance(0.5);
    constexpr std::string_view batch = CmdName::BatchUseItemView.name;
    EXPECT_FALSE(in(batch, "panel_money")->isVisible());
    ASSERT_TRUE(player.hold("max_btn", 50));
    EXPECT_EQ(textIn(batch, "sell_num_label"), "3/3");
    player.screenshot("BatchUseItemView");
    ASSERT_TRUE(player.tap(in(batch, "cfm_btn")));
    ASSERT_TRUE(player.waitFor([&] { return items.getQuantityByBaseId(50101) == 0; }, "the packs opened", 3));
    EXPECT_EQ(items.getQuantityByBaseId(40001), tonics + 15);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(batch));
    EXPECT_EQ(cellOf(50101).first, -1);        // the grid closed the gap
    EXPECT_FALSE(view->infoView()->parent());  // the panel of the opened packs is gone
    // What the packs gave shows under the pack's name, until it is put away.
    constexpr std::string_view gains = "Reward_MuilItemPanel";
    ASSERT_TRUE(player.waitFor([&] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(gains); },
                               "what the packs gave", 3));
    player.advance(1);
    EXPECT_TRUE(player.shows("Traveller's Chest"));
    player.screenshot("Reward_MuilItemPanel_bag");
    ASSERT_TRUE(player.tap(in(gains, "btn_ok")));
    player.advance(1.5);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(gains));

    // A pack past its hours says so and sends nothing.
    int expired = 0;
    for (const auto& [id, item] : items.getAllBagItems())
        if (item->mode->base_id == 50102 && item->getLeftTime().second == model::Item::expired) expired = id;
    ASSERT_NE(expired, 0);
    auto expiredIcon = [&] {
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 4; ++column)
                if (auto icon = view->iconAt(row, column); icon && icon->getItemData()->id == expired)
                    return std::pair{row, column};
        return std::pair{-1, -1};
    }();
    ASSERT_GE(expiredIcon.first, 0);
    {
        auto icon = view->iconAt(expiredIcon.first, expiredIcon.second);
        const float inner = view->scrollView()->innerContainerSize().height - view->scrollView()->contentSize().height;
        view->scrollView()->jumpToPercentVertical(std::min(
            100.0F, 100.0F * std::max(0.0F, expiredIcon.first * BackPackView::DefaultIconHeight - 60) / inner));
        player.step();
        const auto at = icon->getItemIcon()->parent()->convertToWorldSpace(icon->getRealPos());
        ASSERT_TRUE(player.drag(at, at, 0));
    }
    player.advance(0.2);
    EXPECT_TRUE(player.shows("Expired"));
    EXPECT_EQ(labelsOffTheirTiles(*view), "");
    ASSERT_TRUE(player.tap(view->infoView()->apply_btn));
    EXPECT_TRUE(player.waitFor("Pack Expired", 2));
    player.advance(0.3);
    player.screenshot("BACKPACK_VIEW_expired_pack");
    player.advance(1.2);

    // A pack with a price shows it in its currency, and its long description on as many lines as it takes.
    ASSERT_TRUE(tapItem(player, 50104));
    player.advance(0.2);
    EXPECT_TRUE(player.shows("50 Diamond"));
    player.screenshot("BACKPACK_VIEW_priced_pack");

    // A shard advances the weapon that the leading hero wears: shards and gold go, the piece becomes the next.
    ASSERT_TRUE(tapTab(player, 5));
    player.advance(0.3);
    ASSERT_TRUE(tapItem(player, 46001));
    player.advance(0.2);
    ASSERT_TRUE(player.tap(view->infoView()->apply_btn));
    ASSERT_TRUE(player.waitFor("btn_ok"));
    player.advance(0.5);
    constexpr std::string_view advance = CmdName::ItemUpgradeView.name;
    EXPECT_EQ(textIn(advance, "lab_num"), "6/5");
    EXPECT_EQ(textIn(advance, "lab_hero"), "Watch Captain");
    EXPECT_EQ(textIn(advance, "lab_name"), "Runed Warden Longsword");
    EXPECT_FALSE(player.isShown("panel_tip"));
    player.screenshot("ItemUpgradeView");
    const auto goldBefore = assets.getGold();
    ASSERT_TRUE(player.tap(in(advance, "btn_ok")));
    ASSERT_TRUE(player.waitFor("Gear Advanced", 3));
    EXPECT_EQ(items.getQuantityByBaseId(46001), 1);
    EXPECT_EQ(assets.getGold(), goldBefore - 3000);
    ASSERT_TRUE(items.getOneEquipInfoByBaseId(11044));
    EXPECT_FALSE(items.getOneEquipInfoByBaseId(11043));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(advance));
    player.advance(0.3);  // the toast at its full size
    player.screenshot("BACKPACK_VIEW_advanced");
    player.advance(1.5);

    // The priced pack's use opens its offer: its contents, price and end; priced in diamonds, the claim asks first. A
    // refused use leaves the offer open and the pack in the bag; an accepted one shows what the pack gave.
    constexpr std::string_view offer = "Reward_MultGiftPanel";
    ASSERT_TRUE(tapTab(player, 3));
    player.advance(0.3);
    ASSERT_TRUE(tapItem(player, 50104));
    player.advance(0.2);
    ASSERT_TRUE(player.tap(view->infoView()->apply_btn));
    ASSERT_TRUE(player.waitFor([&] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(offer); },
                               "the pack's offer", 3));
    player.advance(1);
    EXPECT_EQ(textIn(offer, "lab_cost"), "Pay 50 Diamond to Claim");
    EXPECT_NE(textIn(offer, "lab_left").substr(0, 4), "1970");
    player.screenshot("Reward_MultGiftPanel_bag");
    constexpr std::string_view ask = CmdName::Comm_MsgBox.name;
    const auto claimPack = [&] {
        if (!player.tap(in(offer, "btn_ok"))) return false;
        if (!player.waitFor("Cost of Claiming:  50 Diamond, continue?", 2)) return false;
        player.advance(0.5);
        return player.tap(in(ask, "btn_ok"));
    };
    player.server().controls().refuseNext(pb::msg_ret::err_not_enough_gold);
    ASSERT_TRUE(claimPack());
    ASSERT_TRUE(player.waitFor([&] { return !framework::WindowCtrl::getInstance().hasOpeningWinByName(ask); },
                               "the question closed", 2));
    player.advance(0.4);
    EXPECT_TRUE(framework::WindowCtrl::getInstance().hasOpeningWinByName(offer));
    EXPECT_EQ(items.getQuantityByBaseId(50104), 1);
    player.screenshot("Reward_MultGiftPanel_refused");
    player.advance(2);
    const auto diamonds = assets.getDiamond();
    ASSERT_TRUE(claimPack());
    ASSERT_TRUE(player.waitFor([&] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(gains); },
                               "what the pack gave", 3));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(offer));
    EXPECT_EQ(items.getQuantityByBaseId(50104), 0);
    EXPECT_EQ(assets.getDiamond(), diamonds - 50);
    player.advance(1);
    EXPECT_TRUE(player.shows("Merchant's Strongbox"));
    ASSERT_TRUE(player.tap(in(gains, "btn_ok")));
    player.advance(1.5);

    // Selling every soul stone at its full count empties the Soul tab, which then says so.
    ASSERT_TRUE(tapTab(player, 4));
    player.advance(0.3);
    for (const int soul : {44000, 44001, 44002}) {
        ASSERT_TRUE(tapItem(player, soul));
        player.advance(0.2);
        ASSERT_TRUE(player.tap(view->infoView()->sell_btn));
        ASSERT_TRUE(player.waitFor("quantity_label"));
        player.advance(0.5);
        ASSERT_TRUE(player.tap(in(sale, "max_btn")));
        ASSERT_TRUE(player.tap(in(sale, "sell_btn")));
        ASSERT_TRUE(player.waitFor([&] { return items.getQuantityByBaseId(soul) == 0; }, "the stones sold", 3));
        player.advance(1.5);
    }
    EXPECT_EQ(view->currentTab(), 4);
    EXPECT_EQ(view->iconsShown(), 0u);
    EXPECT_TRUE(player.isShown("img_nothing"));
    EXPECT_TRUE(player.shows("Nothing here yet"));
    EXPECT_FALSE(view->infoView()->parent());
    player.screenshot("BACKPACK_VIEW_soul_empty");
}

}  // namespace
