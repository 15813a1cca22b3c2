/*
 * Finds chains with a depth-first search over the stones' same-type neighbour lists and plays them
 * as drags through the cells' world points. A battle runs in a loop: wait until the battle and the
 * board both take a chain, search the board, drag, and wait again until the battle is settled.
 * Leaving a win comes after that: stories are read until the settlement window shows, its confirm
 * button is fetched and tapped, and the battle scene has to go. The battle, board and windows are
 * looked up in singletons at each call.
 */
#include "StoneChains.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "support/Player.h"
#include "widgets/guide/GuideRenderMgr.h"

#include "StoryReading.h"

namespace journeys {

using battle::board::BoardStone;

// Tries every path without repeats from each start until one reaches `most` stones. Only a
// strictly longer path replaces `best`, so among equal runs the first found stays; a board without
// a matching start gives an empty run.
std::vector<const BoardStone*> chainOf(const battle::board::EliminateStone& board, std::size_t most, int colour) {
    std::vector<const BoardStone*> best, path;
    std::function<bool(const BoardStone*)> walk = [&](const BoardStone* at) {
        path.push_back(at);
        if (path.size() > best.size()) best = path;
        if (best.size() >= most) return true;
        // Each neighbour is compared with the first stone of the path, not the one before it, so
        // the whole run matches its start. The search through `path` keeps a stone from being used
        // twice.
        for (const BoardStone* next : at->getAdjacencySameList())
            if (std::find(path.begin(), path.end(), next) == path.end() && path.front()->isSameType(*next) &&
                walk(next))
                return true;
        // The stone leaves the path on a dead end so that another branch may pass through it;
        // `best` holds its own copy and is not affected.
        path.pop_back();
        return false;
    };
    for (const BoardStone* stone : board.stones()) {
        // The colour filters starting stones only, and 0 lets any stone start; later stones have
        // to match the start through isSameType.
        if (colour != 0 && stone->getForSkillType() != colour) continue;
        path.clear();
        if (walk(stone)) break;
    }
    return best;
}

// The same search as chainOf, with masked stones left out both as starts and as steps. The points
// come in chain order, and the result is empty when the mask covers every stone.
std::vector<engine::Vec2> reachableChain(screens::EliminateStoneLayer& layer) {
    const auto& mask = widgets::GuideRenderMgr::getInstance();
    auto pointOf = [&layer](const BoardStone* stone) {
        return layer.cellWorldPoint(stone->data()->row(), stone->data()->col());
    };
    std::vector<const BoardStone*> best, path;
    constexpr std::size_t kMost = 9;  // long enough for any skill; a longer search only costs time
    std::function<bool(const BoardStone*)> walk = [&](const BoardStone* at) {
        path.push_back(at);
        if (path.size() > best.size()) best = path;
        if (best.size() >= kMost) return true;
        for (const BoardStone* next : at->getAdjacencySameList())
            if (std::find(path.begin(), path.end(), next) == path.end() && path.front()->isSameType(*next) &&
                !mask.isMasked(pointOf(next)) && walk(next))
                return true;
        path.pop_back();
        return false;
    };
    for (const BoardStone* stone : layer.board().stones()) {
        // The walk tests the mask for neighbours only, so a masked start has to be dropped here.
        if (mask.isMasked(pointOf(stone))) continue;
        path.clear();
        if (walk(stone)) break;
    }
    std::vector<engine::Vec2> points;
    for (const BoardStone* stone : best)
        points.push_back(pointOf(stone));
    return points;
}

bool awaitsChain() {
    auto& stage = screens::BattleSceneRunner::getInstance();
    return stage.battle() && stage.board() && stage.battle()->awaitingChain() && stage.board()->board().enableSelect();
}

// Allows 80 chains at most, with a wait of up to 60 before each.
bool fightToTheEnd(test::Player& player, const std::function<void()>& watch) {
    auto& stage = screens::BattleSceneRunner::getInstance();
    for (int chains = 0; chains < 80; ++chains) {
        if (!player.waitFor(
                [&] {
                    if (watch) watch();
                    return stage.battle() && (stage.battle()->settled() || awaitsChain());
                },
                "the next turn", 60))
            return false;
        // The wait ends on either outcome, so settlement is ruled out first; past this line
        // awaitsChain() held, which means the board exists.
        if (stage.battle()->settled()) return true;
        const auto run = chainOf(stage.board()->board());
        // EXPECT_GE records the failure but does not leave the function, hence the separate return
        // before anything is dragged.
        EXPECT_GE(run.size(), 3U) << "the board holds no chain";
        if (run.size() < 3) return false;
        std::vector<engine::Vec2> points;
        for (const BoardStone* stone : run)
            points.push_back(stage.board()->cellWorldPoint(stone->data()->row(), stone->data()->col()));
        if (!player.dragThrough(points)) return false;
    }
    // Reached only after the 80th drag, with no further wait: a battle not settled at this moment
    // gives false.
    return stage.battle()->settled();
}

std::shared_ptr<engine::ui::Button> settlementConfirm(test::Player& player) {
    namespace WT = model::BattleWindowType;
    auto& windows = screens::BattleWindowManager::getInstance();
    const auto shell = std::dynamic_pointer_cast<screens::BattleSettlementView>(windows.window(WT::SETTLEMENT_VIEW));
    if (!shell) return nullptr;
    // Cards are dealt a moment after the window opens; a plain settlement counts its gains instead.
    const auto dealt = [&] { return shell->cardView() && shell->cardView()->isOpen(); };
    const auto counted = [&] { return shell->normalView() && shell->normalView()->confirmButton()->isEnabled(); };
    if (!player.waitFor([&] { return dealt() || counted(); }, "the settlement", 10)) return nullptr;
    // An open card view decides the branch, not the mere presence of one, and it wins if the plain
    // view is ready too.
    if (const auto cards = shell->cardView(); dealt()) {
        const auto& free = cards->freeCards();
        // The first card is tapped, but only once the last one in the row is enabled.
        if (!player.waitFor([&] { return free.back()->isCardEnabled(); }, "the deal", 10)) return nullptr;
        if (!player.tap(std::static_pointer_cast<engine::ui::Widget>(free.front()))) return nullptr;
        if (!player.waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal", 10))
            return nullptr;
        return cards->confirmButton();
    }
    return shell->normalView()->confirmButton();
}

bool leaveVictory(test::Player& player) {
    namespace WT = model::BattleWindowType;
    auto& windows = screens::BattleWindowManager::getInstance();
    // A story that the win opens is read first, and a new hero's card that it shows taken.
    if (!readStoriesUntil(
            player, [&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory window", 60))
        return false;
    const auto confirm = settlementConfirm(player);
    if (!confirm) return false;
    if (!player.tap(std::static_pointer_cast<engine::ui::Widget>(confirm))) return false;
    // Both the battle state and the scene's layer must be gone; either one remaining keeps the
    // wait going.
    return player.waitFor(
        [] {
            return !model::BattleManager::getInstance().isBattle() &&
                   !screens::BattleSceneRunner::getInstance().layer();
        },
        "the town", 5);
}

}  // namespace journeys
