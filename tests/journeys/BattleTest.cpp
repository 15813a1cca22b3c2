// A battle as the player meets it: a stage started from the town puts the battle scene with its stone board in
// front of the town. Each turn waits for the player's chain: two stones hand nothing to the round, three and more
// of one colour are a chain that the lifted finger hands to the round, and the chains win the stage. The result
// reply opens the victory window; its confirm leaves the battle, the town is back and the won items are in the bag.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/BattleSceneRunner.h"
#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleManager.h"
#include "model/item/ItemManager.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleFailView.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using battle::board::BoardStone;
namespace WT = model::BattleWindowType;

// The longest run of stones of one type, each next to the one before, found from every stone of the board.
std::vector<const BoardStone*> longestChain(const battle::board::EliminateStone& board) {
    std::vector<const BoardStone*> best, path;
    std::function<void(const BoardStone*)> walk = [&](const BoardStone* at) {
        path.push_back(at);
        if (path.size() > best.size()) best = path;
        for (const BoardStone* next : at->getAdjacencySameList())
            if (std::find(path.begin(), path.end(), next) == path.end() && path.front()->isSameType(*next)) walk(next);
        path.pop_back();
    };
    for (const BoardStone* stone : board.stones())
        if (best.size() < 6) walk(stone);
    return best;
}

std::vector<engine::Vec2> pointsOf(screens::EliminateStoneLayer& layer, const std::vector<const BoardStone*>& run) {
    std::vector<engine::Vec2> points;
    for (const BoardStone* stone : run)
        points.push_back(layer.cellWorldPoint(stone->data()->row(), stone->data()->col()));
    return points;
}

TEST(Journey, Battle) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    auto& stage = app::BattleSceneRunner::getInstance();
    auto& battles = model::BattleManager::getInstance();
    auto& windows = screens::BattleWindowManager::getInstance();

    battles.reqBattleStart(1001, 1);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5));
    ASSERT_TRUE(stage.layer());
    const auto turn = [&] {
        return stage.battle() && (stage.battle()->settled() ||
                                  (stage.battle()->awaitingChain() && stage.board()->board().enableSelect()));
    };
    ASSERT_TRUE(player.waitFor(turn, "the player's first turn", 20));

    // Two stones are no chain: the turn still waits.
    auto* board = stage.board();
    const auto two = pointsOf(*board, {longestChain(board->board())[0], longestChain(board->board())[1]});
    ASSERT_TRUE(player.dragThrough(two));
    player.advance(0.5);
    EXPECT_TRUE(stage.battle()->awaitingChain());
    EXPECT_EQ(stage.battle()->roundIndex(), 1);

    // Chains of three and more: the preview names the colour and tier while the finger is down, the lifted
    // finger hands the chain to the round, and every turn takes one until the stage is won.
    int chains = 0;
    while (!stage.battle()->settled() && chains < 80) {
        const auto run = longestChain(board->board());
        ASSERT_GE(run.size(), 3U) << "the board has no chain of three";
        const auto points = pointsOf(*board, run);
        const auto finger = player.dragThrough(points, 0.1, false);
        ASSERT_TRUE(finger);
        EXPECT_FALSE(board->shownPair().empty()) << "a chain of " << run.size() << " shows its tier";
        EXPECT_EQ(board->drawnLines(), run.size() - 1);
        if (chains == 0) player.screenshot("battle");
        player.lift(*finger, points.back());
        ++chains;
        EXPECT_FALSE(stage.battle()->awaitingChain()) << "the chain went to the round";
        ASSERT_TRUE(player.waitFor(turn, "the next turn", 60)) << "after chain " << chains;
    }
    ASSERT_TRUE(stage.battle()->settled());
    EXPECT_EQ(stage.outcome()->result, model::BattleResultType::VICTORY);
    EXPECT_GE(stage.battle()->waveIndex(), 3);

    // The result reply opens the victory window; its confirm leaves the battle with the items in the bag.
    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory window", 10));
    const auto result = battles.getBattleResultData();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->resultType, model::BattleResultType::VICTORY);
    // This stage settles with cards: a tap turns a free card, and the prize joins the bag.
    auto shell = std::dynamic_pointer_cast<screens::BattleSettlementView>(windows.window(WT::SETTLEMENT_VIEW));
    ASSERT_TRUE(shell);
    ASSERT_TRUE(player.waitFor(
        [&] {
            return shell->cardView() && shell->cardView()->freeCards()[0] &&
                   shell->cardView()->freeCards()[0]->isCardEnabled();
        },
        "the free cards", 10));
    const auto card = shell->cardView()->freeCards()[0];
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(card)));
    const auto& confirm = shell->cardView()->confirmButton();
    ASSERT_TRUE(player.waitFor([&] { return confirm->isEnabled(); }, "the confirm button", 10));
    EXPECT_TRUE(card->isPrize());
    player.advance(1);
    player.screenshot("battle_victory");
    ASSERT_TRUE(player.tap(confirm));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle() && stage.layer() == nullptr; }, "the town", 5));
    EXPECT_FALSE(windows.isShown(WT::SETTLEMENT_VIEW));
    auto& items = model::ItemManager::getInstance();
    for (const auto& item : result->itemList) {
        if (!item || !item->mode || items.isVirtualItem(item->mode->base_id)) continue;
        EXPECT_NE(items.getItemById(item->id), nullptr) << "won item " << item->mode->base_id << " in the bag";
    }
}

// A team too weak for the stage loses: the defeat window shows its suggestions and its damage statistics, and a
// suggestion leaves the battle for the window that it names.
TEST(Journey, BattleDefeat) {
    test::Player player({.role = "squire"});
    ASSERT_TRUE(test::signIn(player));
    auto& stage = app::BattleSceneRunner::getInstance();
    auto& battles = model::BattleManager::getInstance();
    auto& windows = screens::BattleWindowManager::getInstance();
    battles.reqBattleStart(1001, 1);
    ASSERT_TRUE(player.waitFor([&] { return stage.battle() != nullptr; }, "the battle", 5));
    const auto turn = [&] {
        return stage.battle() && (stage.battle()->settled() ||
                                  (stage.battle()->awaitingChain() && stage.board()->board().enableSelect()));
    };
    // Below level 12 auto play is refused, and below VIP 1 the speed stays.
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(player.waitFor("Auto mode unlocks at Lv.12", 2));
    EXPECT_FALSE(battles.getAutoPlay());
    ASSERT_TRUE(player.tap("battle_speed_btn"));
    EXPECT_TRUE(player.waitFor("Become VIP 1 to enable Battle Acceleration", 2));
    EXPECT_EQ(battles.getCurrentSpeed(), 1);
    for (int chains = 0; chains < 80; ++chains) {
        ASSERT_TRUE(player.waitFor(turn, "the next turn", 60));
        if (stage.battle()->settled()) break;
        const auto points = pointsOf(*stage.board(), longestChain(stage.board()->board()));
        ASSERT_GE(points.size(), 3U);
        ASSERT_TRUE(player.dragThrough(points));
    }
    ASSERT_TRUE(stage.battle()->settled());
    EXPECT_EQ(stage.outcome()->result, model::BattleResultType::FAIL);

    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::FAIL_VIEW); }, "the defeat window", 10));
    auto fail = std::dynamic_pointer_cast<screens::BattleFailView>(windows.window(WT::FAIL_VIEW));
    ASSERT_TRUE(fail);
    player.advance(2);
    player.screenshot("battle_defeat");
    std::shared_ptr<screens::FunctionIcon> suggestion;
    for (const auto& icon : fail->functionIcons())
        if (icon && icon->isVisible() && icon->data().windowId != 0 && !suggestion) suggestion = icon;
    ASSERT_TRUE(suggestion) << "no suggestion shown";

    ASSERT_TRUE(player.tap("button_data"));
    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::STATISTIC_VIEW); }, "the statistics", 5));
    windows.closeWindow(WT::STATISTIC_VIEW);

    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(suggestion)));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle() && stage.layer() == nullptr; }, "the town", 5));
}

// The controls of a player who has them all: the speed steps up, the pause window holds the battle at the end of
// the round, and auto play fights the stage to its end with no finger on the board.
TEST(Journey, BattleControls) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    auto& stage = app::BattleSceneRunner::getInstance();
    auto& battles = model::BattleManager::getInstance();
    auto& windows = screens::BattleWindowManager::getInstance();
    battles.reqBattleStart(1001, 1);
    ASSERT_TRUE(player.waitFor([&] { return stage.battle() != nullptr; }, "the battle", 5));
    ASSERT_TRUE(player.waitFor([&] { return stage.battle()->awaitingChain(); }, "the first turn", 20));

    ASSERT_TRUE(player.tap("battle_speed_btn"));
    EXPECT_EQ(battles.getCurrentSpeed(), 2);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().timeScale(), 2);

    // A chain, then the pause while its round plays: the window covers the board and the battle holds at the
    // round's end.
    const auto points = pointsOf(*stage.board(), longestChain(stage.board()->board()));
    ASSERT_TRUE(player.dragThrough(points));
    EXPECT_FALSE(stage.battle()->awaitingChain());
    ASSERT_TRUE(player.tap("battle_pause_btn"));
    EXPECT_TRUE(battles.isPause());
    ASSERT_TRUE(player.waitFor("button_continue", 2));
    player.screenshot("battle_paused");
    player.advance(20);
    EXPECT_EQ(stage.battle()->waveIndex(), 1);
    EXPECT_EQ(stage.battle()->roundIndex(), 1);
    EXPECT_FALSE(stage.battle()->awaitingChain());
    ASSERT_TRUE(player.tap("button_continue"));
    EXPECT_FALSE(battles.isPause());
    ASSERT_TRUE(player.waitFor([&] { return stage.battle()->awaitingChain() || stage.battle()->settled(); },
                               "the next turn", 20));

    ASSERT_TRUE(player.tap("battle_auto_btn"));
    EXPECT_TRUE(battles.getAutoPlay());
    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory by itself", 240));
    EXPECT_EQ(stage.outcome()->result, model::BattleResultType::VICTORY);
    battles.reqUpdateAutoPlay(false);
    battles.reqBattleEnd();
    EXPECT_DOUBLE_EQ(engine::Director::getInstance().timeScale(), 1);
}

}  // namespace
