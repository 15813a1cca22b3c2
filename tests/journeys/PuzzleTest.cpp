// The puzzle dungeon, which nothing in the game leads to yet, entered as its entry request does it and then
// played by taps against the stand-in server: the rules at the first visit; the map walked cell by cell from the
// start through the fog; a wall that offers no arrow; a chest opened; a monster stage previewed, two of its hints
// bought (the third refused out of turn) and its battle fought and won; the next difficulty still shut; and the
// map left and entered again, the avatar where it stood.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/battle/BattleManager.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "model/secret/SecretNetTask.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/secret/SecretMapGrid.h"
#include "screens/secret/SecretPerpareView.h"
#include "screens/secret/SecretPopups.h"
#include "screens/secret/SecretRenderMgr.h"
#include "screens/secret/SecretRole.h"
#include "screens/secret/SecretView.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"

namespace {

namespace D = model::SecretDirection;
namespace WT = model::BattleWindowType;

bool puzzleOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::shared_ptr<screens::SecretView> puzzleView() {
    return std::dynamic_pointer_cast<screens::SecretView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::SecretView.name));
}

model::SecretMapVo& puzzleMap() {
    return model::SecretDataProxy::getInstance().getMapVo();
}

bool shows(int direction) {
    const auto& shown = puzzleView()->role()->shownArrows();
    return std::find(shown.begin(), shown.end(), direction) != shown.end();
}

// A finger on the arrow that the avatar shows that way, and the step to its end.
bool step(test::Player& player, int direction, model::SecretRowCol to) {
    auto& role = *puzzleView()->role();
    auto button = role.arrowButton(direction);
    if (!button || !shows(direction)) {
        ADD_FAILURE() << "no arrow " << direction;
        return false;
    }
    const auto at = button->parent()->convertToWorldSpace(button->position());
    if (!player.drag(at, at, 0.05)) return false;
    return player.waitFor(
        [&] { return role.getCurPos().row == to.row && role.getCurPos().col == to.col && !role.shownArrows().empty(); },
        "the step", 3);
}

}  // namespace

TEST(Journey, Puzzle) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    model::SecretNetTask::getInstance().requestSecretInfo();
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen(CmdName::SecretView.name) && puzzleView(); }, "the map"));
    // The first visit shows the rules.
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen("Comm_DescPanel"); }, "the rules", 2));
    player.advance(0.5);
    player.screenshot("SecretView_rules");
    framework::WindowCtrl::getInstance().close("Comm_DescPanel");
    player.advance(1);
    auto& render = screens::SecretRenderMgr::getInstance();
    auto& role = *puzzleView()->role();
    EXPECT_EQ(puzzleMap().curDiff, 1);
    EXPECT_EQ(role.getCurPos().row, 3);
    EXPECT_EQ(role.getCurPos().col, 0);
    // From the start only Right leads anywhere; the fog lies on the cells beyond the first.
    EXPECT_EQ(role.shownArrows(), (std::vector<int>{D::Right}));
    EXPECT_FALSE(render.hasMark(3, 1));
    EXPECT_TRUE(render.hasMark(3, 3));
    EXPECT_TRUE(puzzleView()->hasBadge(1));
    // The fog covers the walls and markers of its cells, but not the avatar's head where it reaches into the
    // fogged cell above.
    ASSERT_TRUE(render.maskNode());
    EXPECT_GT(render.maskNode()->localZOrder(), render.widgetOf(1109, 1)->localZOrder());
    EXPECT_LT(render.maskNode()->localZOrder(), role.localZOrder());
    player.screenshot("SecretView_empty");

    // Cell by cell through the fog.
    ASSERT_TRUE(step(player, D::Right, {3, 1}));
    ASSERT_TRUE(player.waitFor([] { return puzzleMap().curStandPos[1].id == 1107; }, "the stand told", 2));
    EXPECT_FALSE(render.hasMark(3, 3));
    ASSERT_TRUE(step(player, D::Right, {3, 3}));
    // A wall stands to the right: no arrow that way.
    EXPECT_FALSE(shows(D::Right));
    EXPECT_TRUE(shows(D::Down));
    ASSERT_TRUE(step(player, D::Down, {5, 3}));

    // A chest: opened on arrival.
    ASSERT_TRUE(step(player, D::Right, {5, 5}));
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen(CmdName::SecretRewardPanel.name); }, "the chest", 3));
    player.advance(0.5);
    {
        // The row of what the chest gave stands in the middle of its box.
        auto reward = std::dynamic_pointer_cast<screens::SecretRewardPanel>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::SecretRewardPanel.name));
        ASSERT_TRUE(reward);
        ASSERT_FALSE(reward->captions().empty());
        float sum = 0;
        for (const auto& caption : reward->captions())
            sum += caption->convertToWorldSpace({caption->contentSize().width / 2, 0}).x;
        EXPECT_NEAR(sum / static_cast<float>(reward->captions().size()), 480, 1);
    }
    player.screenshot("SecretRewardPanel");
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor("宝箱已领取", 2));
    EXPECT_EQ(model::SecretDataProxy::getInstance().getDungeonVoById(1115, 1)->isDone, 1);
    player.advance(2.5);

    // A monster stage: the preview, and the stand stays where it was.
    ASSERT_TRUE(step(player, D::Up, {3, 5}));
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen(CmdName::SecretPerpareView.name); }, "the preview", 3));
    EXPECT_EQ(puzzleMap().curStandPos[1].id, 1115);
    player.advance(1);
    EXPECT_TRUE(player.shows("石像看守"));
    player.screenshot("SecretPerpareView");
    // The third hint before the second: refused.
    ASSERT_TRUE(player.tap("btn_tip3"));
    EXPECT_TRUE(player.waitFor("别贪心嘛，提示要一条一条的解锁的哦", 2));
    player.screenshot("SecretPerpareView_refused");
    // The first for gold at once, the second for diamonds once asked.
    ASSERT_TRUE(player.tap("btn_tip1"));
    ASSERT_TRUE(player.waitFor("先派出一名英雄试探", 3));
    ASSERT_TRUE(player.tap("btn_tip2"));
    ASSERT_TRUE(player.waitFor("是否花费10钻石解锁提示?", 2));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("两名英雄轮流出手", 3));
    player.advance(2.5);
    player.screenshot("SecretPerpareView_hints");

    // Its battle, won.
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor("batlle_cfm_btn", 3));
    player.advance(1);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && screens::BattleSceneRunner::getInstance().battle(); },
                               "the puzzle battle", 5));
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    auto& windows = screens::BattleWindowManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory", 300));
    ASSERT_TRUE(journeys::leaveVictory(player));
    ASSERT_TRUE(player.waitFor([] { return puzzleMap().curStandPos[1].id == 1109; }, "the won stage stood on", 5));
    EXPECT_EQ(model::SecretDataProxy::getInstance().getDungeonVoById(1109, 1)->isDone, 1);
    EXPECT_FALSE(puzzleOpen(CmdName::SecretPerpareView.name));
    player.advance(2);
    EXPECT_TRUE(render.passGridBtn() && render.passGridBtn()->isVisible());
    player.screenshot("SecretView");
    // The view button over the won stage shows its preview again: passed, with no start, the last hint still for
    // sale.
    ASSERT_TRUE(player.tap("secret_view_btn"));
    ASSERT_TRUE(
        player.waitFor([] { return puzzleOpen(CmdName::SecretPerpareView.name); }, "the won stage's preview", 2));
    player.advance(1);
    EXPECT_FALSE(player.isShown("btn_start"));
    EXPECT_TRUE(player.isShown("btn_tip3"));
    player.screenshot("SecretPerpareView_won");
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([] { return !puzzleOpen(CmdName::SecretPerpareView.name); }, "the map again", 2));
    player.advance(1);
    // Closing it puts the avatar back where it stands, without opening the preview again.
    EXPECT_FALSE(puzzleOpen(CmdName::SecretPerpareView.name));
    EXPECT_EQ(puzzleView()->role()->getCurPos().col, 5);

    // The next difficulty is still shut: its progress, and the one after it refused.
    ASSERT_TRUE(player.tap("btn_diff2"));
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen(CmdName::SecretFobidView.name); }, "the progress", 2));
    EXPECT_FALSE(puzzleView()->hasBadge(2));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("1/2"));
    player.screenshot("SecretFobidView");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(1);
    ASSERT_TRUE(player.tap("btn_diff3"));
    EXPECT_TRUE(player.waitFor("先通关智者难度", 2));
    player.advance(0.3);
    player.screenshot("SecretView_refused");
    EXPECT_EQ(puzzleMap().curDiff, 1);
    player.advance(2.5);

    // Left, and entered again: the avatar where it stood, the chest opened, the fog cleared.
    framework::WindowCtrl::getInstance().close(CmdName::SecretView);
    player.advance(1);
    model::SecretNetTask::getInstance().requestSecretInfo();
    ASSERT_TRUE(player.waitFor([] { return puzzleOpen(CmdName::SecretView.name); }, "the map again"));
    player.advance(1.5);
    EXPECT_FALSE(puzzleOpen("Comm_DescPanel"));
    EXPECT_EQ(puzzleMap().curStandPos[1].id, 1109);
    EXPECT_EQ(puzzleView()->role()->getCurPos().row, 3);
    EXPECT_EQ(puzzleView()->role()->getCurPos().col, 5);
    EXPECT_FALSE(render.hasMark(5, 5));
    EXPECT_EQ(model::SecretDataProxy::getInstance().getDungeonVoById(1115, 1)->isDone, 1);

    // What nothing calls yet: the return to difficulty 1, and the difficulty window, opened over the map under a
    // row of this test's own; its tabs do nothing, its close button takes it away, and it is not kept.
    puzzleView()->resetView();
    EXPECT_EQ(puzzleMap().curDiff, 1);
    EXPECT_EQ(model::SecretDataProxy::getInstance().getTotalDiffNum(1), 4);
    constexpr framework::WindowKey<> kSecretDiffKey{"SecretDiffView"};
    framework::WindowRegistry::getInstance().add<screens::SecretDiffView>(
        kSecretDiffKey, framework::ContainerType::right, framework::WindowHelper::WinType::second_unfull);
    framework::WindowCtrl::getInstance().open(kSecretDiffKey);
    ASSERT_TRUE(player.waitFor("btn_diff4", 2));
    player.advance(1);
    EXPECT_TRUE(player.shows("智者"));
    player.screenshot("SecretDiffView");
    const auto chooser = framework::WindowCtrl::getInstance().cachedWin(kSecretDiffKey.name);
    ASSERT_TRUE(chooser && chooser->uiLayer);
    ASSERT_TRUE(player.tap(chooser->uiLayer->find("btn_diff2")));
    player.advance(0.5);
    EXPECT_TRUE(puzzleOpen(kSecretDiffKey.name));
    EXPECT_EQ(puzzleMap().curDiff, 1);
    ASSERT_TRUE(player.tap(chooser->uiLayer->find("btn_close")));
    ASSERT_TRUE(player.waitFor([&] { return !puzzleOpen(kSecretDiffKey.name); }, "the map without it", 2));
    player.advance(0.5);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().cachedWin(kSecretDiffKey.name));
}
