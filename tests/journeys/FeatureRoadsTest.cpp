// The roads from the game's first windows into the features that came after them, by taps against the stand-in
// server: a quest's "Go" to the arena and to the chest draws, the captain's soul-stone guide to the chest draws,
// the arena and the Sky Altar, his bare gear slot's guide to the Merchant and the Black Market, and the Black
// Market writ in the bag to the Black Market. Each of these once ended
// in word that the feature was not there yet; each now opens the feature's own window, and never that word.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "framework/WindowCtrl.h"
#include "model/item/Item.h"
#include "model/quest/TaskInfo.h"
#include "model/shop/ShopKeys.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/BackpackIcon.h"
#include "screens/bag/ItemInfoView.h"
#include "screens/hero/HeroListView.h"
#include "screens/quest/TaskView.h"
#include "screens/shop/ShopScene.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"

namespace {

using framework::WindowCtrl;

constexpr const char* kRoadsNotYet = "This feature is not yet unlocked, please stay tuned. ";
constexpr int kRoadsCaptain = 10000;
constexpr int kRoadsWrit = 40040;  // the Black Market writ: its use opens the Black Market

bool roadsOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// A tap on a window's own way out: its frame's close button, or the close or return button of its layout.
bool roadsClose(test::Player& player, std::string_view key) {
    const auto window = WindowCtrl::getInstance().cachedWin(key);
    if (!window) return false;
    std::shared_ptr<engine::ui::Widget> way = window->close_btn;
    for (const char* name : {"close_btn", "return_btn", "btn_close"})
        if (!way && window->uiLayer) way = std::dynamic_pointer_cast<engine::ui::Widget>(window->uiLayer->find(name));
    if (!way) {
        ADD_FAILURE() << key << " has no close button";
        return false;
    }
    return player.tap(way) && player.waitFor([&] { return !roadsOpen(key); }, "leaving " + std::string(key), 3);
}

// Waits for the feature's window, checks that the old word did not come instead, takes its picture and leaves it
// by its own close button.
void roadsArrive(test::Player& player, std::string_view key, const std::string& picture) {
    SCOPED_TRACE(std::string(key));
    ASSERT_TRUE(player.waitFor([&] { return roadsOpen(key); }, std::string(key), 3));
    player.advance(1);
    EXPECT_FALSE(player.shows(kRoadsNotYet));
    player.screenshot(picture);
    ASSERT_TRUE(roadsClose(player, key));
    player.advance(0.5);
}

std::shared_ptr<screens::TaskView> roadsQuestList() {
    return std::dynamic_pointer_cast<screens::TaskView>(WindowCtrl::getInstance().cachedWin("Task_View"));
}

// The quest list from the HUD's menu, and a tap on the "Go" of one of its quests.
bool roadsFromQuest(test::Player& player, int questId) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("task_btn")) return false;
    if (!player.waitFor([] { return roadsQuestList() && !roadsQuestList()->shownRows().empty(); }, "the quest list"))
        return false;
    player.advance(0.5);
    for (const auto& row : roadsQuestList()->shownRows())
        if (row->info()->id == questId) {
            EXPECT_EQ(row->statusButton()->titleText(), "Go");
            return player.tap(row->statusButton());
        }
    ADD_FAILURE() << "no quest " << questId << " in the list";
    return false;
}

std::shared_ptr<screens::HeroListView> roadsRoster() {
    return std::dynamic_pointer_cast<screens::HeroListView>(WindowCtrl::getInstance().cachedWin("Hero_List_View"));
}

// Where the captain's window leads for what he lacks: the star-up panel's find button to his soul stones, or a
// bare gear slot (with nothing in the bag to fill it) to that slot's gear.
enum class RoadsGuide { soulStones, trousers };

// The roster, the captain's window and his guide; then a tap on the guide's row of one source.
bool roadsFromGuide(test::Player& player, RoadsGuide guide, const std::string& row) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("hero_btn")) return false;
    if (!player.waitFor("hero_sc_view")) return false;
    player.advance(1);
    auto* tile = roadsRoster()->tileOf(kRoadsCaptain);
    if (!tile || !player.tap(tile->find("bg_btn"))) return false;
    if (!player.waitFor("hero_panel_2")) return false;
    player.advance(0.5);
    if (guide == RoadsGuide::soulStones) {
        if (!player.tap("upgrade_btn")) return false;
        player.advance(0.5);
        if (!player.tap(player.find("hero_panel_3")->find("find_stone_btn"))) return false;
    } else if (!player.tap(player.find("slot_6"))) {
        return false;
    }
    if (!player.waitFor(row, 3)) return false;
    player.advance(0.5);
    // Rows below the list's edge come up as a finger pushes the list.
    auto button = player.find(row)->find("chapter_bg");
    for (int push = 0; push < 6 && !player.touchPoint(*button); ++push) {
        const auto middle = player.find("soul_gem_list_view")->worldBoundingBox().center();
        if (!player.drag(middle, {middle.x, middle.y + 120}, 0.4)) return false;
        player.advance(1);
    }
    return player.tap(button);
}

// Back to the town from the hero windows that the guide's row left open beneath the feature's window.
bool roadsBackToTown(test::Player& player) {
    for (const char* key : {"FindSoulGemView", "FindEqmView", "Hero_View", "Hero_List_View"}) {
        if (!roadsOpen(key)) continue;
        if (!roadsClose(player, key)) return false;
        player.advance(0.5);
    }
    return player.waitFor([] { return WindowCtrl::getInstance().openWins().empty(); }, "the town", 3);
}

TEST(Journey, FeatureRoads) {
    test::Player player({.role = "courier"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    player.advance(2);

    // The quests: "Proving Grounds" goes to the arena, "Lucky Draw" to the Summon Circle. The list may close
    // under the feature's window (a full window takes the list's place) or stay beneath it.
    for (const auto& [quest, key] : {std::pair{10004, "Arena_View"}, std::pair{30002, "Lottery_Scene"}}) {
        SCOPED_TRACE(quest);
        ASSERT_TRUE(roadsFromQuest(player, quest));
        roadsArrive(player, key, std::string("FeatureRoads_quest_") + key);
        if (roadsOpen("Task_View")) {
            ASSERT_TRUE(roadsClose(player, "Task_View"));
        }
        ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().openWins().empty(); }, "the town", 3));
        player.advance(0.5);
    }

    // The captain's soul stones, from the chest draws (any level), the arena (from 10) and the Sky Altar (from 30).
    for (const auto& [row, key] :
         {std::pair{"find_row_27000_0", "Lottery_Scene"}, std::pair{"find_row_22000_0", "Arena_View"},
          std::pair{"find_row_23000_0", "Glory_Scene"}}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(roadsFromGuide(player, RoadsGuide::soulStones, row));
        roadsArrive(player, key, std::string("FeatureRoads_stones_") + key);
        ASSERT_TRUE(roadsBackToTown(player));
    }

    // His bare trousers slot: the Merchant and, from team level 20, the Black Market sell trousers.
    for (const auto& [row, area] : {std::pair{"find_row_24000_0", model::BuyArea::Normal},
                                    std::pair{"find_row_25000_0", model::BuyArea::Mystery}}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(roadsFromGuide(player, RoadsGuide::trousers, row));
        ASSERT_TRUE(player.waitFor([] { return roadsOpen("Shop_View"); }, "the shop", 3));
        const auto shop =
            std::dynamic_pointer_cast<screens::ShopScene>(WindowCtrl::getInstance().cachedWin("Shop_View"));
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->area(), area);
        roadsArrive(player, "Shop_View", std::string("FeatureRoads_gear_") + std::string(area));
        ASSERT_TRUE(roadsBackToTown(player));
    }

    // The Black Market writ: its detail's use opens the Black Market.
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("backpack_btn"));
    ASSERT_TRUE(player.waitFor("item_scroll_view"));
    player.advance(0.5);
    auto bag = std::dynamic_pointer_cast<screens::BackPackView>(WindowCtrl::getInstance().cachedWin("BACKPACK_VIEW"));
    ASSERT_TRUE(bag);
    std::shared_ptr<screens::BackpackIcon> writ;
    int writRow = -1;
    for (int row = 0; row < 20 && !writ; ++row)
        for (int column = 0; column < screens::BackPackView::DefaultIconNum; ++column)
            if (auto icon = bag->iconAt(row, column);
                icon && icon->getItemData()->mode && icon->getItemData()->mode->base_id == kRoadsWrit) {
                writ = icon;
                writRow = row;
                break;
            }
    ASSERT_TRUE(writ) << "no writ in the bag";
    auto scroll = bag->scrollView();
    const float inner = scroll->innerContainerSize().height - scroll->contentSize().height;
    const float above = static_cast<float>(writRow) * screens::BackPackView::DefaultIconHeight;
    if (inner > 0) scroll->jumpToPercentVertical(std::min(100.0F, 100.0F * std::max(0.0F, above - 60) / inner));
    player.step();
    const auto at = writ->getItemIcon()->parent()->convertToWorldSpace(writ->getRealPos());
    ASSERT_TRUE(player.drag(at, at, 0));
    player.advance(0.3);
    ASSERT_TRUE(player.tap(bag->infoView()->apply_btn));
    ASSERT_TRUE(player.waitFor([] { return roadsOpen("Shop_View"); }, "the Black Market", 3));
    player.advance(1);
    EXPECT_FALSE(player.shows(kRoadsNotYet));
    EXPECT_FALSE(player.shows("Black Market not yet unlocked"));
    const auto shop = std::dynamic_pointer_cast<screens::ShopScene>(WindowCtrl::getInstance().cachedWin("Shop_View"));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->area(), model::BuyArea::Mystery);
    player.screenshot("FeatureRoads_writ_black_market");
}

}  // namespace
