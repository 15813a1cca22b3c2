// The resource dungeons' small pieces in the real client: the guard icon's stars and badge, the card bar of a star
// that costs no cards, the album totals window (thirteen lines at most, closed by any touch), the contention rules
// window that nothing in the game opens, the plunder result that only a won battle for the open dungeon brings,
// the guard row's mark that stays hidden, and the guard station of a player to whom nothing is open yet.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "screens/rescontend/ResContendAllISView.h"
#include "screens/rescontend/ResContendDescView.h"
#include "screens/rescontend/ResContendGuardIcon.h"
#include "screens/rescontend/ResContendGuardView.h"
#include "screens/rescontend/ResContendRecordView.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"
#include "widgets/select/CustomMenu.h"

namespace {

using framework::WindowCtrl;

bool isOpen(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

TEST(ResContendWindows, TheGuardIconCentresAtMostFiveStarsUnderItsPicture) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    auto icon = screens::ResContendGuardIcon::create();
    icon->setStars(3);
    EXPECT_TRUE(icon->stars().empty());  // no picture: no stars drawn
    icon->setIconData(300010, 0);
    icon->setStars(2);
    icon->setStars(3);
    ASSERT_EQ(icon->stars().size(), 3U);
    EXPECT_FLOAT_EQ(icon->stars()[0]->position().x, -27.5F);
    EXPECT_FLOAT_EQ(icon->stars()[1]->position().x, -5);
    EXPECT_FLOAT_EQ(icon->stars()[2]->position().x, 17.5F);
    icon->setStars(7);
    EXPECT_EQ(icon->stars().size(), 5U);
    icon->setStars(1);
    ASSERT_EQ(icon->stars().size(), 1U);
    EXPECT_FLOAT_EQ(icon->stars()[0]->position().x, -5);
    // A new badge alone changes the badge; an empty icon hides picture, badge and stars.
    icon->setIconData(300010, 2);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->stars().size(), 1U);
    icon->setIconData(0, 0);
    EXPECT_FALSE(icon->iconImage()->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_TRUE(icon->stars().empty());
}

TEST(ResContendWindows, ACardBarIsFullWhenTheNextStarCostsNoCards) {
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(0, 0), 100);
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(12, 10), 100);
    EXPECT_DOUBLE_EQ(screens::guardCardPercent(5, 20), 25);
}

TEST(ResContendWindows, TheAlbumTotalsShowThirteenLinesAndTheRulesTheirPoints) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    // A collector's album: each flag from HP on gives a bonus but Crit (and current HP, which is no bonus), more
    // of them than the window has lines.
    namespace A = model::AttrHelper;
    model::ResGuardAttrData total;
    constexpr std::array<int, A::kLastFlag> kBonus{1840, 6,  215, 96, 0,  42, 35, 48, 30, 25, 60, 40, 40, 35,
                                                   30,   30, 25,  25, 20, 18, 12, 15, 0,  20, 30, 30, 30};
    for (int flag = A::hp; flag <= A::kLastFlag; ++flag)
        total.setData(flag, kBonus[static_cast<std::size_t>(flag - A::hp)]);
    auto& windows = WindowCtrl::getInstance();
    // Over the album that opens it, as a player meets it.
    windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = 0, .tag = 3});
    ASSERT_TRUE(player.waitFor("Total Bonus"));
    player.advance(1);
    windows.open(CmdName::RES_CONTEND_ATTR_VIEW, total);
    player.advance(1);
    auto view =
        std::dynamic_pointer_cast<screens::ResContendAllISView>(windows.cachedWin(CmdName::RES_CONTEND_ATTR_VIEW.name));
    ASSERT_TRUE(view);
    for (const auto& line : view->lines())
        EXPECT_FALSE(line->text().empty());
    EXPECT_FALSE(player.shows("Crit+"));  // a value of 0 takes no line
    player.screenshot("RES_CONTEND_ATTR_VIEW_full");
    ASSERT_TRUE(player.drag({480, 320}, {480, 320}, 0.05));  // on the panel too
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::RES_CONTEND_ATTR_VIEW.name));
    windows.close(CmdName::RES_CONTEND_GUARD_VIEW);
    player.advance(0.5);

    windows.open(CmdName::RES_CONTEND_RULE_VIEW);
    player.advance(1);
    EXPECT_TRUE(player.shows("8. Get Demon Cards by playing on the daily Nightmare dungeon."));
    player.screenshot("RES_CONTEND_RULE_VIEW");
    ASSERT_TRUE(player.tap("button_close"));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::RES_CONTEND_RULE_VIEW.name));
}

// A battle that ends while the dungeon's window is open brings its plunder result only when it was won, is no
// replay, and was fought for this dungeon: every result carries plunder data.
TEST(ResContendWindows, ThePlunderResultFollowsOnlyAWonBattleForTheOpenDungeon) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = WindowCtrl::getInstance();
    // The stage's configuration holds the first capture's and the fixed rewards, which no window shows.
    const auto* vault = model::DungeonManager::getInstance().getResDungeonData(90000);
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->produceType, model::ResContendEnum::REWARD_TYPE::GOLD);
    EXPECT_EQ(vault->firstRewardType, 2);
    EXPECT_EQ(vault->firstRewardQty, 50);
    EXPECT_EQ(vault->fixRewardType, 1);
    EXPECT_EQ(vault->fixRewardQty, 200);
    windows.open(CmdName::RES_CONTEND_DESC_VIEW, {.dunId = 90000, .diff = 1});
    player.advance(1);
    ASSERT_TRUE(isOpen(CmdName::RES_CONTEND_DESC_VIEW.name));
    auto& battles = model::BattleManager::getInstance();
    const auto end = [&](int kind, int stage, int result, bool replay) {
        model::BattleStartData start;
        start.battleType = kind;
        start.id = stage;
        battles.setStartData(start);
        model::BattleResultData outcome;
        outcome.resultType = result;
        outcome.resContendData = {.baseId = 1, .num = 5760};
        battles.setBattleResultData(outcome);
        battles.setIsOB(replay);
        framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_RSP_END);
        player.advance(0.5);
        return isOpen(CmdName::RES_CONTEND_OT_VIEW.name);
    };
    namespace BT = model::BattleType;
    namespace R = model::BattleResultType;
    EXPECT_FALSE(end(BT::DUNGEON, 10001, R::VICTORY, false));      // a campaign stage
    EXPECT_FALSE(end(BT::RES_DUNGEON, 90001, R::VICTORY, false));  // another resource dungeon
    EXPECT_FALSE(end(BT::RES_DUNGEON, 90000, R::FAIL, false));
    EXPECT_FALSE(end(BT::RES_DUNGEON, 90000, R::VICTORY, true));  // a replay
    ASSERT_TRUE(end(BT::RES_DUNGEON, 90000, R::VICTORY, false));
    EXPECT_TRUE(player.shows("5760"));
    // Its close button stays hidden: the dispatch button is the only way on.
    const auto plunder = windows.cachedWin(CmdName::RES_CONTEND_OT_VIEW.name);
    ASSERT_TRUE(plunder);
    EXPECT_FALSE(player.isShown("button_close"));
    EXPECT_FALSE(plunder->uiLayer->find("button_close")->isTouchEnabled());
    battles.setStartData(std::nullopt);
    battles.setBattleResultData(std::nullopt);
}

// A stage that nobody holds, opened from the campaign map: its guardians stand from position 1 on, on the
// rightmost icons, with their name and level, and it is there to be taken.
TEST(ResContendWindows, AStageThatNobodyHoldsShowsItsGuardians) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = WindowCtrl::getInstance();
    windows.open(CmdName::Dungeon_View, {.dungeonId = 90001, .diff = 1});
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::RES_CONTEND_DESC_VIEW.name); }, "the mine's window", 6));
    const auto desc =
        std::dynamic_pointer_cast<screens::ResContendDescView>(windows.cachedWin(CmdName::RES_CONTEND_DESC_VIEW.name));
    ASSERT_TRUE(desc);
    ASSERT_TRUE(player.waitFor("Enemy Guard: ", 3));
    player.advance(1);
    EXPECT_TRUE(player.shows("Mine Wardens"));
    EXPECT_TRUE(player.shows("Lv.9"));
    EXPECT_TRUE(player.isShown("button_attack"));
    EXPECT_FALSE(player.isShown("button_dispatch"));
    EXPECT_FALSE(player.isShown("button_change"));     // its guardians are its own: no other opponent
    EXPECT_TRUE(player.isShown("image_asset_large"));  // the closed treasure, touchable in every state
    const auto& icons = desc->guardIcons();
    for (std::size_t k = 0; k < icons.size(); ++k)
        EXPECT_EQ(icons[k]->iconId() != 0, k < 3) << "position " << k + 1;
    player.screenshot("RES_CONTEND_DESC_VIEW_guardians");
}

// A finger on a tab of the guard window's menu, which lies outside its layouts.
bool resWindowsTapTab(test::Player& player, const widgets::CustomMenu& menu, int tab) {
    auto item = menu.getItemByIdx(tab);
    if (!item) return false;
    const auto size = item->contentSize();
    const auto at = item->convertToWorldSpace({size.width / 2, size.height / 2});
    return player.drag(at, at, 0);
}

// A player who owns no guard and to whom no resource dungeon is open yet: the station's intel says so, the
// Evolve and Album tabs list nothing and choose nothing.
TEST(ResContendWindows, TheStationOfAPlayerWithoutGuardsOrDungeons) {
    test::Player player({.role = "squire"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    auto& windows = WindowCtrl::getInstance();
    windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = 0, .tag = 1});
    auto station = std::dynamic_pointer_cast<screens::ResContendGuardView>(
        windows.cachedWin(CmdName::RES_CONTEND_GUARD_VIEW.name));
    ASSERT_TRUE(station);
    ASSERT_TRUE(player.waitFor([&] { return station->isGetGuard(); }, "the owned guards"));
    player.advance(1);
    EXPECT_TRUE(player.shows("No resource stage is open to you yet"));
    EXPECT_TRUE(station->situationRows().empty());
    player.screenshot("RES_CONTEND_GUARD_VIEW_intel_empty");
    ASSERT_TRUE(resWindowsTapTab(player, *station->menu(), 2));
    player.advance(1);
    EXPECT_EQ(station->currentTag(), 2);
    EXPECT_TRUE(station->advanceRows().empty());
    EXPECT_EQ(station->chosenGuard(), 0);
    ASSERT_TRUE(player.tap("button_advance"));  // nothing chosen: nothing is asked
    ASSERT_TRUE(player.tap("button_drop_guide"));
    player.advance(0.5);
    EXPECT_FALSE(isOpen("FindEqmView"));
    EXPECT_FALSE(player.shows("Cost"));  // no guard chosen, no price
    player.screenshot("RES_CONTEND_GUARD_VIEW_evolve_empty");
    ASSERT_TRUE(resWindowsTapTab(player, *station->menu(), 3));
    player.advance(1);
    EXPECT_TRUE(station->albumRows().empty());
    player.screenshot("RES_CONTEND_GUARD_VIEW_album_empty");
    // The album's total of no guard: its panel without a line.
    ASSERT_TRUE(player.tap("button_total_add"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::RES_CONTEND_ATTR_VIEW.name); }, "the album's total"));
    player.advance(0.5);
    player.screenshot("RES_CONTEND_ATTR_VIEW_empty");
    ASSERT_TRUE(player.drag({480, 320}, {480, 320}, 0.05));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(station->close_btn));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::RES_CONTEND_GUARD_VIEW.name));
}

// A dungeon whose stage the campaign's table lacks: its intel row shows neither a product nor guardians, and its
// battle record no resource icon. A record's opponent with the avatar face shows the woman's.
TEST(ResContendWindows, ADungeonWithoutItsStageRecordShowsNoProductNorGuardians) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    model::ResDungeonData lost;
    lost.baseId = 95555;
    lost.status = model::ResContendEnum::STATUS::NONE;
    auto row = screens::ResSituationItem::create();
    row->setData(&lost);
    for (const auto& icon : row->icons())
        EXPECT_EQ(icon->iconId(), 0);
    EXPECT_TRUE(row->nameLabel()->text().empty());
    ASSERT_TRUE(row->produceAnim());
    EXPECT_FALSE(row->produceAnim()->isVisible());
    row->close();

    model::ResRecordData record;
    record.dunId = 95555;
    record.result = 1;
    record.res = 0;
    record.target.face_id = 10000;
    auto item = screens::RecordItem::create();
    item->setData(record);
    EXPECT_FALSE(item->assetImage()->isVisible());
    EXPECT_EQ(item->amountLabel()->text(), "+0");
    EXPECT_EQ(item->face()->res_name, "face_10000_f.png");
    record.dunId = 90000;
    record.res = -500;
    record.target.face_id = 10003;
    item->setData(record);
    EXPECT_TRUE(item->assetImage()->isVisible());
    EXPECT_EQ(item->amountLabel()->text(), "-500");
    EXPECT_EQ(item->face()->res_name, "face_10003.png");
}

// The Guard tab's row keeps a mark that the window asks for as a guard is placed and taken off, and that stays
// hidden whatever is asked.
TEST(ResContendWindows, AGuardRowsMarkStaysHidden) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    auto row = screens::GuardDefenseItem::create();
    row->select(true);
    EXPECT_FALSE(row->isSelected());
    row->select(false);
    EXPECT_FALSE(row->isSelected());
}

}  // namespace
