// The holiday window in the real client, signed in to the stand-in server during the lantern festival: how a
// view's rows come in (a fifth of a second apart the first time, at once after), an entry that ends dropping its
// view and rows half a second after the menu is rebuilt, the long lists showing only the rows near their visible
// band, an item's tooltip while its icon is held, the exchange row's icons clear of one another and of its button,
// and the model, requests and render manager made anew by destoryInstance.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/festival/FestivalDataProxy.h"
#include "model/festival/FestivalKeys.h"
#include "model/festival/FestivalNetTask.h"
#include "model/festival/FestivalTypeItemCfg.h"
#include "screens/festival/FestivalItems.h"
#include "screens/festival/FestivalMenuItem.h"
#include "screens/festival/FestivalRenderMgr.h"
#include "screens/festival/FestivalTemplates.h"
#include "screens/festival/FestivalView.h"
#include "screens/festival/FestivalViews.h"
#include "support/HeldTooltip.h"
#include "support/ListRows.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/ItemIcon.h"

namespace {

namespace Kind = model::FestivalTypeItemCfg;
constexpr int kLantern = 10000;
// The lantern festival's sample entries, by their place in the table.
constexpr int kRechargeEntry = 2;
constexpr int kEnchantEntry = 5;
constexpr int kExchangeEntry = 6;
constexpr int kTowerEntry = 9;

class FestivalWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::signIn(player));
        player.advance(1);
    }

    static model::FestivalDataProxy& festivals() { return model::FestivalDataProxy::getInstance(); }
    static screens::FestivalRenderMgr& manager() { return screens::FestivalRenderMgr::getInstance(); }
    static bool isOpen() {
        return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::FestivalView.name);
    }
    static std::shared_ptr<screens::FestivalListView> viewOf(int entryId) {
        return std::dynamic_pointer_cast<screens::FestivalListView>(manager().view(entryId));
    }

    // Asks for the progress as a control of the game would; the reply opens the window.
    bool open() {
        model::FestivalNetTask::getInstance().requestFestivalInfos(kLantern);
        return player.waitFor(isOpen, "the holiday window", 3);
    }

    // Records of a kind fed by hand, so that its list is long enough to scroll: ids from `from` on.
    template <class Record>
    static void moreRecords(int kind, int from, int count) {
        for (int id = from; id < from + count; ++id) {
            auto record = std::make_shared<Record>();
            record->id = id;
            record->title = "记录" + std::to_string(id);
            record->rewardList.push_back({.base_id = 50002, .num = 100 * id});
            festivals().setRewardItem(kind, record);
        }
    }

    test::Player player{{.role = "trader"}};
};

TEST_F(FestivalWindows, AViewsRowsComeInAFifthOfASecondApartTheFirstTimeAndAtOnceAfter) {
    ASSERT_TRUE(open());
    player.step();
    auto& shown = manager();
    shown.showView(kRechargeEntry, false);
    auto recharge = viewOf(kRechargeEntry);
    ASSERT_TRUE(recharge);
    const auto& rows = recharge->list();
    EXPECT_EQ(rows->items().size(), 0U);
    EXPECT_EQ(recharge->timeValue()->text(), "") << "the countdown is blank for its first second";
    player.advance(0.05);
    for (const std::size_t expected : {1U, 2U, 3U}) {
        player.advance(0.2);
        EXPECT_EQ(rows->items().size(), expected);
    }
    player.advance(0.5);
    EXPECT_NE(recharge->timeValue()->text(), "");

    // Left while its rows still come in, the enchant view stops adding them; shown again, it starts over with its
    // one cached row at once and the rest a fifth of a second apart.
    shown.showView(kEnchantEntry, false);
    auto enchant = viewOf(kEnchantEntry);
    ASSERT_TRUE(enchant);
    player.advance(0.25);
    ASSERT_EQ(enchant->list()->items().size(), 1U);
    shown.showView(kRechargeEntry, false);
    player.step();
    EXPECT_EQ(rows->items().size(), 3U) << "cached rows come back at once";
    player.advance(1);
    EXPECT_TRUE(manager().row(kLantern, Kind::Enchant, 1));
    EXPECT_FALSE(manager().row(kLantern, Kind::Enchant, 2)) << "the rest were never made";
    shown.showView(kEnchantEntry, false);
    player.step();
    EXPECT_EQ(enchant->list()->items().size(), 1U);
    player.advance(0.25);
    EXPECT_EQ(enchant->list()->items().size(), 2U);
    player.advance(0.45);
    EXPECT_EQ(enchant->list()->items().size(), 4U);
}

TEST_F(FestivalWindows, AnEntryThatEndsLosesItsViewAndRowsHalfASecondAfterTheRebuild) {
    ASSERT_TRUE(open());
    player.step();
    manager().showView(kRechargeEntry, false);
    player.advance(1);
    ASSERT_TRUE(manager().row(kLantern, Kind::Recharge, 3));

    festivals().getMenuItemVoById(kRechargeEntry)->end_time = framework::ServerTimerManager::getInstance().getCurTime();
    framework::Notifier::getInstance().dispatchCmd(FestivalEvent::UPDATE_SCENE);
    player.step();
    EXPECT_NE(manager().lastShown(), kRechargeEntry) << "the first entry of the menu shows instead";
    EXPECT_EQ(player.find("festival_tab_" + std::to_string(kRechargeEntry)), nullptr);
    player.advance(0.4);
    EXPECT_TRUE(manager().view(kRechargeEntry));
    EXPECT_TRUE(manager().row(kLantern, Kind::Recharge, 1));
    player.advance(0.2);
    EXPECT_FALSE(manager().view(kRechargeEntry));
    for (const int id : {1, 2, 3})
        EXPECT_FALSE(manager().row(kLantern, Kind::Recharge, id)) << id;
    EXPECT_TRUE(manager().menuItem(kRechargeEntry)) << "its menu item stays cached";
}

// The enchant and information lists, which can be long, show only the rows near their visible band once they
// scroll; the other lists show every row. Wherever a list stops, and when it is shown again from its top, every row
// in its window is drawn.
TEST_F(FestivalWindows, TheLongListsShowOnlyTheRowsNearTheirVisibleBand) {
    moreRecords<model::FestivalEnchantItemVo>(Kind::Enchant, 11, 8);
    moreRecords<model::FestivalEmptyItemVo>(Kind::TowerReward2, 11, 8);
    moreRecords<model::FestivalRechargeItemVo>(Kind::Recharge, 11, 8);
    ASSERT_TRUE(open());
    player.step();
    // The rows hidden; each row that the list's window shows must be drawn.
    const auto hiddenRows = [](const engine::ui::ListView& rows, const std::string& when) {
        const auto seen = test::listRowsSeen(rows);
        EXPECT_GE(seen.inWindow, 2) << when;
        EXPECT_EQ(seen.hiddenInWindow, 0) << "rows in the list's window not drawn, " << when;
        return seen.hidden;
    };
    const struct {
        int entry;
        bool culled;
    } lists[] = {{kEnchantEntry, true}, {kTowerEntry, true}, {kRechargeEntry, false}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.entry);
        manager().showView(list.entry, false);
        auto view = viewOf(list.entry);
        ASSERT_TRUE(view);
        player.advance(0.2 * 12 + 0.5);
        const auto& rows = view->list();
        ASSERT_GE(rows->items().size(), 10U);
        const auto middle = rows->convertToWorldSpace({rows->contentSize().width / 2, rows->contentSize().height / 2});
        // A flick up: the list scrolls, and its first rows leave the band.
        ASSERT_TRUE(player.drag({middle.x, middle.y - 150}, {middle.x, middle.y + 150}, 0.2));
        player.advance(1.5);
        int hidden = hiddenRows(*rows, "after a flick");
        EXPECT_FALSE(rows->items().front()->isVisible() && list.culled) << "the first row, scrolled away";
        // Slow drags that stop the rows at other places against the list's top, where one shows only its foot.
        for (const int length : {60, 40, 40}) {
            ASSERT_TRUE(player.drag({middle.x, middle.y}, {middle.x, middle.y + static_cast<float>(length)}, 1.5));
            player.advance(1.5);
            hidden = std::max(hidden, hiddenRows(*rows, "after a drag of " + std::to_string(length)));
        }
        EXPECT_EQ(hidden > 0, list.culled) << hidden << " rows hidden";
        // Shown again, the list starts from its top, its rows drawn.
        manager().showView(1, false);
        player.advance(0.5);
        manager().showView(list.entry, false);
        player.advance(0.5);
        ASSERT_GE(rows->items().size(), 10U);
        hiddenRows(*rows, "shown again");
    }
}

TEST_F(FestivalWindows, AnItemIconHeldShowsTheItemsTooltipUntilTheFingerLifts) {
    ASSERT_TRUE(open());
    player.advance(1);
    auto gift = std::dynamic_pointer_cast<screens::FestivalRowItem>(manager().row(kLantern, Kind::FirstCharge, 1));
    ASSERT_TRUE(gift);
    ASSERT_FALSE(gift->icons().empty());
    const auto icon = gift->icons().front();
    test::expectTooltipWhileHeld(player, *icon, "FestivalView_tip");
}

// An exchange that takes two items shows both before the arrow, and what it gives after them, clear of the button.
TEST_F(FestivalWindows, AnExchangeRowLaysItsCostThenItsRewardsClearOfItsButton) {
    ASSERT_TRUE(open());
    player.step();
    manager().showView(kExchangeEntry, false);
    player.advance(1);
    int withTwoCosts = 0;
    for (const auto& [id, record] : festivals().getRewardListById(Kind::Exchange)) {
        SCOPED_TRACE(id);
        auto row =
            std::dynamic_pointer_cast<screens::FestivalExchangeItem>(manager().row(kLantern, Kind::Exchange, id));
        ASSERT_TRUE(row);
        ASSERT_FALSE(row->costIcons().empty());
        ASSERT_FALSE(row->icons().empty());
        if (row->costIcons().size() >= 2) ++withTwoCosts;
        const auto arrow = row->find("img_arrow");
        ASSERT_TRUE(arrow);
        const auto boxOf = [](const engine::ui::Widget& widget) { return widget.worldBoundingBox(); };
        const float arrowX = arrow->worldBoundingBox().center().x;
        float lastRight = -1;
        for (const auto& icon : row->costIcons()) {
            EXPECT_GE(boxOf(*icon).minX(), lastRight) << "cost icons apart";
            lastRight = boxOf(*icon).maxX();
        }
        EXPECT_LT(lastRight, arrowX) << "the cost before the arrow";
        lastRight = arrowX;
        for (const auto& icon : row->icons()) {
            EXPECT_GE(boxOf(*icon).minX(), lastRight) << "the rewards after the arrow and apart";
            lastRight = boxOf(*icon).maxX();
        }
        EXPECT_LT(lastRight, boxOf(*row->btnOk).minX()) << "the rewards clear of the button";
    }
    EXPECT_GE(withTwoCosts, 1) << "a sample exchange takes two items";
}

TEST_F(FestivalWindows, DestoryInstanceMakesTheModelRequestsAndRenderManagerAnew) {
    ASSERT_TRUE(open());
    player.advance(1);
    auto& requests = model::FestivalNetTask::getInstance();
    EXPECT_EQ(requests.rememberedFestival(), kLantern);
    ASSERT_TRUE(manager().row(kLantern, Kind::FirstCharge, 1));
    ASSERT_TRUE(manager().menuItem(1));
    framework::WindowCtrl::getInstance().close(CmdName::FestivalView);
    player.advance(0.5);

    // The render manager lets its cache go; the window, opened again, builds its menu and rows anew.
    manager().destoryInstance();
    EXPECT_EQ(manager().lastShown(), 0);
    EXPECT_FALSE(manager().menuItem(1));
    EXPECT_FALSE(manager().row(kLantern, Kind::FirstCharge, 1));
    requests.destoryInstance();
    EXPECT_EQ(requests.rememberedFestival(), 0);
    ASSERT_TRUE(open()) << "the reply handlers stay registered";
    EXPECT_EQ(requests.rememberedFestival(), kLantern);
    player.step();
    auto first = viewOf(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->list()->items().size(), 0U) << "a row not cached comes after a pause";
    player.advance(0.3);
    EXPECT_EQ(first->list()->items().size(), 1U);
    framework::WindowCtrl::getInstance().close(CmdName::FestivalView);
    player.advance(0.5);

    // The model forgets its entries, records, progress and bonus; the table is read once a run, so a later
    // progress list finds no entry to fill.
    ASSERT_FALSE(festivals().getMenuItemVoList().empty());
    festivals().destoryInstance();
    EXPECT_TRUE(festivals().getMenuItemVoList().empty());
    EXPECT_TRUE(festivals().getFestivalVoList().empty());
    EXPECT_TRUE(festivals().getRewardListById(Kind::Recharge).empty());
    EXPECT_TRUE(festivals().getViewSortList(kLantern).empty());
    EXPECT_EQ(festivals().getPhysicalAddition(), 0);
    EXPECT_FALSE(festivals().curShowViewKey);
    festivals().saveRewardInfo({});
    EXPECT_TRUE(festivals().getMenuItemVoList().empty());
    auto& templates = screens::FestivalTemplates::getInstance();
    templates.destoryInstance();
    EXPECT_NE(templates.getWidgetLoginItem().find("btn_ok"), nullptr) << "the templates load again on request";
}

}  // namespace
