// Screens wider or taller than the design, played by taps against the stand-in server at the common shape, a wide
// one and a tall one. Windows keep their proportions on such screens. The campaign map's road keeps the window's
// place too, since the guide's steps on it point at fixed places of the window; the preparation window's shade and
// the darkening behind a purple skill reach every edge, where what only fits the window would leave bare strips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Format.h"
#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "engine/scene/Rect.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/dungeon/DungeonItem.h"
#include "screens/dungeon/DungeonView.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{960, 640}, {1920, 1080}, {1024, 768}};

std::string shapeName(const Shape& shape) {
    return base::formatText("%dx%d", shape.width, shape.height);
}

// The node's box in screen units (the design's 960 by 640, stretched to the screen).
engine::Rect worldBox(const engine::Node& node) {
    const auto box = node.boundingBox();
    const auto low = node.parent()->convertToWorldSpace(box.origin);
    const auto high = node.parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

void expectCoversScreen(const engine::Rect& box, const char* what) {
    EXPECT_LE(box.minX(), 0.01F) << what << " stops short of the left edge";
    EXPECT_LE(box.minY(), 0.01F) << what << " stops short of the bottom edge";
    EXPECT_GE(box.maxX(), 959.99F) << what << " stops short of the right edge";
    EXPECT_GE(box.maxY(), 639.99F) << what << " stops short of the top edge";
}

screens::DungeonView* map() {
    return screens::DungeonView::getInstance();
}

TEST(Journey, CampaignMapOnScreensOfEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        test::Player player({.width = shape.width, .height = shape.height, .role = "campaigner"});
        ASSERT_TRUE(test::signIn(player));
        player.advance(1);
        ASSERT_TRUE(player.tap("duplicate"));
        ASSERT_TRUE(player.waitFor(
            [] {
                return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name) && map();
            },
            "the campaign map"));
        player.advance(1);
        // The road stands where the window puts it, so that the guide's fixed pointers meet its stages.
        const auto road = worldBox(*map()->scrollView());
        const auto window = framework::WindowCtrl::getInstance().cachedWin(CmdName::Dungeon_View.name);
        ASSERT_TRUE(window);
        const auto frame = worldBox(*window->uiLayer);
        EXPECT_NEAR(road.minX(), frame.minX(), 0.01F);
        EXPECT_NEAR(road.maxX(), frame.maxX(), 0.01F);
        // Proportions are kept: a stage button is as wide as it is high on the screen's pixels.
        auto* furthest = map()->furthestItem();
        ASSERT_TRUE(furthest);
        const auto button = worldBox(*furthest->button());
        const float pxWide = button.size.width * static_cast<float>(shape.width) / 960;
        const float pxHigh = button.size.height * static_cast<float>(shape.height) / 640;
        EXPECT_NEAR(pxWide / pxHigh, furthest->button()->contentSize().width / furthest->button()->contentSize().height,
                    0.01);
        player.screenshot("Dungeon_View_" + shapeName(shape));
        // The page is dragged to its left end: the road's first stage stands whole on the screen and takes a tap.
        ASSERT_TRUE(player.drag({200, 150}, {900, 150}));
        player.advance(1);
        auto* first = map()->pageItems().front();
        const auto box = worldBox(*first->button());
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), 960);
        player.screenshot("Dungeon_View_" + shapeName(shape) + "_start");
        ASSERT_TRUE(player.tap(first->button()));
        EXPECT_TRUE(player.waitFor(
            [] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::DungeonPerpare.name); },
            "the preparation window", 3));
        player.advance(0.5);
        // The preparation window's shade dims the map to the screen's sides and bottom, up to under the title.
        const auto prepare = framework::WindowCtrl::getInstance().cachedWin(CmdName::DungeonPerpare.name);
        ASSERT_TRUE(prepare);
        const auto shade = worldBox(*prepare->uiLayer->find("map_shade"));
        EXPECT_LE(shade.minX(), 0.01F);
        EXPECT_GE(shade.maxX(), 959.99F);
        EXPECT_LE(shade.minY(), 0.01F);
        EXPECT_LT(shade.maxY(), 640);
        player.screenshot("DungeonPerpare_" + shapeName(shape));
    }
}

TEST(Journey, BattleShadeDarkensScreensOfEveryShape) {
    constexpr int kPurple = 3;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        test::Player player({.width = shape.width, .height = shape.height, .role = "champion"});
        ASSERT_TRUE(test::signIn(player));
        auto& stage = screens::BattleSceneRunner::getInstance();
        auto& battles = model::BattleManager::getInstance();
        // The opening board's first three stones are purple, a chain whose skill cast darkens the scene behind its
        // fighters; the rest are drawn as in any battle. While the skill plays the board's stones have closed up
        // to the left of their rows, and the refill comes with the next turn.
        ASSERT_TRUE(test::developerCommand(player, "stones 3x3"));
        battles.reqBattleStart(10001, 1);
        ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5));
        ASSERT_TRUE(player.waitFor(
            [&] {
                return stage.battle() && stage.board() && stage.battle()->awaitingChain() &&
                       stage.board()->board().enableSelect();
            },
            "the first turn", 60));
        const auto run = journeys::chainOf(stage.board()->board(), 3, kPurple);
        ASSERT_GE(run.size(), 3U);
        std::vector<engine::Vec2> points;
        for (const auto* stone : run)
            points.push_back(stage.board()->cellWorldPoint(stone->data()->row(), stone->data()->col()));
        ASSERT_TRUE(player.dragThrough(points));
        ASSERT_TRUE(player.waitFor([&] { return stage.layer() && stage.layer()->isShadowShown(); }, "the shade", 20));
        const auto& shade = *stage.layer()->getUpanisadShadow();
        expectCoversScreen(worldBox(shade), "the shade");
        player.advance(0.3);  // faded in
        player.screenshot("battle_shade_" + shapeName(shape));
    }
}

}  // namespace
