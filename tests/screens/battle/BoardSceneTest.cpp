// The stone board on the battle scene: a fought battle whose every turn waits for the player's chain, dragged by
// a finger through the real touch dispatcher; the chain goes to the round, the heroes act, and the next turn
// comes back to the board with the gaps closed and new stones flown in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "battle/flow/FlowFixture.h"
#include "battle/rules/EntityManager.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"
#include "framework/Notifier.h"
#include "framework/effect/EffectManager.h"
#include "model/core/GuideKeys.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/board/Stone.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleSceneView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "support/Screens.h"

namespace {

using flow_test::FlowFixture;
using model::CombatGemMsg;
namespace BT = model::BattleType;
namespace Color = model::BattleStoneType::colorType;

// Tests step by this fixed amount, so the limits given to stepUntil are simulated seconds and do
// not depend on how fast the machine runs.
constexpr double kBoardSceneTestFrame = 1.0 / 60;

// Where a box of a node's space lies on the design screen.
engine::Rect worldBox(const engine::Node& node, const engine::Rect& local) {
    const engine::Vec2 a = node.convertToWorldSpace(local.origin);
    const engine::Vec2 b = node.convertToWorldSpace({local.maxX(), local.maxY()});
    // A mirrored node can swap the two converted corners, so the smaller coordinate becomes the
    // origin and the size is taken as an absolute value. Without that, a flipped body would yield
    // a negative size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A first board whose middle row is red, then refills of the colours in turn.
struct SceneGems : battle::board::GemSource {
    // Refill ids start at 100, clear of the first board's 1 to 19. Both refill methods advance
    // this one counter, so no id is handed out twice.
    int next = 100;
    std::vector<CombatGemMsg> getInitGemList() const override {
        std::vector<CombatGemMsg> gems;
        const int colours[] = {Color::RED, Color::BLUE, Color::PURPLE};
        for (int k = 0; k < 19; ++k) {
            // Cells 0, 3, 6 and so on are always red. The others shift with each group of three: k
            // = 4 gives (1 + 4) % 3 = 2, purple, while k = 5 gives 6 % 3 = 0, red again.
            const int colour = k % 3 == 0 ? Color::RED : colours[(k / 3 + k) % 3];
            // Index 6, the stone with id 7, is the one bonus red on the board.
            gems.push_back(CombatGemMsg::create(k + 1, k == 6 ? Color::RED_ADD : colour));
        }
        return gems;
    }
    int getInitGemLen() const override { return 19; }
    std::optional<std::vector<CombatGemMsg>> getWaitNextSeqGem() override {
        std::vector<CombatGemMsg> gems;
        // Colour follows the running id, so it cycles across calls: 100 gives 2, 101 gives 3, 102
        // gives 1.
        for (int k = 0; k < 6; ++k, ++next)
            gems.push_back(CombatGemMsg::create(next, 1 + next % 3));
        return gems;
    }
    std::optional<std::vector<CombatGemMsg>> getResetGemSeq(int n) override {
        std::vector<CombatGemMsg> gems;
        // Colour follows the position here, in runs of three: stones 0 to 2 get colour 1, 3 to 5
        // colour 2, 6 to 8 colour 3, then 1 again.
        for (int k = 0; k < n; ++k, ++next)
            gems.push_back(CombatGemMsg::create(next, 1 + (k / 3) % 3));
        return gems;
    }
    bool isPlotControlStone() const override { return false; }
};

class BoardScene : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        const char* assets = std::getenv("TALSUN_ASSETS");
        // A fatal failure here leaves SetUp and gtest skips the test body, so a null pointer never
        // reaches the path constructor below.
        ASSERT_NE(assets, nullptr);
        engine::text::Typesetter::getInstance().useFonts(std::filesystem::path(assets) / "fonts");
        framework::EffectManager::getInstance().parseEffectData();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
    }
    static void step() { engine::Director::getInstance().step(kBoardSceneTestFrame); }
    // Checks the condition before each frame, so nothing is stepped if it already holds, and once
    // more at the end, so success on the last frame still counts. The condition may run twice in
    // the same state and should have no side effects.
    bool stepUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kBoardSceneTestFrame)
            step();
        return done();
    }
    static engine::TouchDispatcher& touches() { return engine::Director::getInstance().touches(); }

    std::shared_ptr<engine::Scene> scene;
    SceneGems gems;
    base::Random boardRandom{21};
};

TEST_F(BoardScene, EachTurnWaitsForTheChainThatTheFingerDrags) {
    flow_test::Team team;
    base::Random random(8);
    const std::vector<int> models{30021, 30022, 30023, 30024};
    // Positions count from 1 and the model list from 0, hence pos - 1: position 4 takes 30024.
    for (int pos = 1; pos <= 4; ++pos) {
        team.heroes[pos] = randomHero(random, 10000 + pos);
        team.heroes[pos].record.modelId = models[static_cast<std::size_t>(pos - 1)];
    }
    team.waves.push_back({{1, 300001}, {2, 300003}, {4, 300006}});
    battle::BattleOutcome outcome;
    auto layer = screens::TouchBattleLayer::create({.battleType = BT::DUNGEON, .showAccelerate = true});
    scene->addChild(layer);
    layer->createMap(model::BattleSceneType::SINGLE, {"ui/scene/meadow_road.jpg"}, 1);
    auto board = screens::EliminateStoneLayer::create(gems, boardRandom);
    layer->setBoard(board);
    layer->setGemClearStarter([&board] { board->board().beginPlay(); });

    auto setup = setupOf(team, 8, outcome);
    int turns = 0;
    // Must be set before setup is moved into the battle below. It counts the turn and then opens
    // the board through the layer, whose starter calls beginPlay on the board.
    setup.beginPlay = [&] {
        ++turns;
        layer->beginGemClear();
    };
    battle::Battle fight(std::move(setup));
    std::vector<battle::GemColorData> chains;
    int linesFinished = 0;
    base::Owner guide;
    framework::Notifier::getInstance().regist(
        GuideEvent::LineFinish, framework::Notifier::Stays<void>(guide, "line", [&] { ++linesFinished; }));
    // The board reports a finished chain here. It is recorded for the checks, handed to the
    // waiting fight, and only then announced as LineFinish, which the listener above counts.
    board->board().registPlayCallFunc([&](int color, int length, int bonus) {
        chains.push_back({color, length, static_cast<double>(bonus)});
        fight.invokeChain(chains.back());
        framework::Notifier::getInstance().dispatchCmd(GuideEvent::LineFinish);
    });
    board->board().enterBattle();
    screens::BattleSceneView view(*layer, fight.viewRandom());
    // The same object serves as view and display, and both are attached before begin so that the
    // first turn already has them.
    fight.setView(view);
    fight.setDisplay(view);
    view.driveClock(fight.clock());
    fight.begin();

    ASSERT_TRUE(stepUntil([&] { return fight.awaitingChain() && board->board().enableSelect(); }, 20))
        << "the first turn never reached the board";
    EXPECT_EQ(turns, 1);
    // Held: no second turn comes while the board waits.
    stepUntil([] { return false; }, 2);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(fight.awaitingChain());

    // Four red stones of the middle row, the bonus stone among them: red at the first tier.
    const auto press = [&](int row, double col) {
        ASSERT_TRUE(touches().began(1, board->cellWorldPoint(row, col)).size() > 0) << "the board takes the finger";
        step();
    };
    const auto through = [&](int row, double col) {
        const engine::Vec2 at = board->cellWorldPoint(row, col);
        // The finger stays on each cell for six frames, a tenth of a second, under the same touch
        // id that press began.
        for (int i = 0; i < 6; ++i) {
            touches().moved(1, at);
            step();
        }
    };
    press(2, 1);
    through(2, 2);
    through(2, 3);
    through(2, 4);
    EXPECT_EQ(board->shownPair(), "red_3");
    ASSERT_TRUE(test::saveScreen(engine::Director::getInstance().capture(), "battle_board_scene"));
    // The preview stands clear of every fighter, all of whom wait at home while the player drags.
    std::optional<engine::Rect> preview;
    // A std::function, because the lambda has to call itself by name. A hidden node drops its
    // whole subtree, while a node without width adds no box but its children are still visited.
    std::function<void(const engine::Node&)> gather = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (node.contentSize().width > 0) {
            const engine::Rect box = worldBox(node, {{0, 0}, node.contentSize()});
            // The first box starts the union; starting from an empty rectangle could pull the
            // origin into the bounds.
            preview = preview ? preview->united(box) : box;
        }
        for (const auto& child : node.children())
            gather(*child);
    };
    gather(board->preview());
    ASSERT_TRUE(preview);
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
        const auto node = layer->fighterNode(id);
        ASSERT_TRUE(node && node->getBodyArmature());
        const auto& body = *node->getBodyArmature();
        EXPECT_FALSE(preview->intersects(worldBox(body, body.partsBounds()))) << "fighter " << id;
    }
    touches().ended(1, board->cellWorldPoint(2, 4));
    step();
    ASSERT_EQ(chains.size(), 1U);
    // The chain counts as plain red although one of its four stones is RED_ADD.
    EXPECT_EQ(chains[0].gemColor, Color::RED);
    EXPECT_EQ(chains[0].gemNums, 4);
    EXPECT_EQ(linesFinished, 1);
    // Releasing the finger used up the turn: the fight has its chain and the board takes no more
    // input until the next turn opens it.
    EXPECT_FALSE(fight.awaitingChain());
    EXPECT_FALSE(board->board().enableSelect());

    // The heroes act, the enemies answer, and the next turn comes back to a refilled board.
    ASSERT_TRUE(stepUntil([&] { return fight.settled() || (turns == 2 && board->board().enableSelect()); }, 60))
        << "the round after the chain never ended";
    // Only a second turn brings a refill to check: the four cleared stones must be replaced,
    // making 19 again.
    if (!fight.settled()) {
        EXPECT_EQ(board->board().stones().size(), 19U);
    }
    fight.terminate();
    layer->uninit();
}

}  // namespace
