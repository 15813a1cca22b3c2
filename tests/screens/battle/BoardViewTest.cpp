// The stone board on screen: stones that light up and join under the finger, the chain lines and their tiers,
// the bonus marks and the chain preview, and the real movements that end a chain and bring the refill in.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardGems.h"
#include "engine/UiFixture.h"
#include "engine/armature/ArmaturePose.h"
#include "model/core/BattleStoneType.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/board/Stone.h"
#include "support/Screens.h"

namespace {

using board_test::layout;
using model::CombatGemMsg;
using screens::EliminateStoneLayer;
namespace Color = model::BattleStoneType::colorType;
namespace Status = model::BattleStoneType::stoneStatus;

class BoardView : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        gems.initial = layout("PBPBPB", "RRrRRRR", "BPBbBP");
        layer = EliminateStoneLayer::create(gems, random);
        layer->setPosition(402, 46);  // where the scene puts it on its panel
        scene->addChild(layer);
        layer->board().registPlayCallFunc([this](int color, int length, int bonus) {
            handed.push_back({color, length, bonus});
        });
        layer->board().enterBattle();
        layer->board().beginPlay();
        step();
    }
    engine::Vec2 at(int row, double col) const { return layer->cellWorldPoint(row, col); }
    void press(int row, double col) {
        touches().began(1, at(row, col));
        step();
    }
    void through(int row, double col) {
        touches().moved(1, at(row, col));
        step();
    }
    void lift() {
        touches().ended(1, {0, 0});
        step();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            step();
    }

    board_test::FakeGems gems;
    base::Random random{9};
    std::shared_ptr<EliminateStoneLayer> layer;
    std::vector<std::vector<int>> handed;
};

// The pictures that a stone's body draws in the pose shown.
std::vector<std::string> bodyPictures(screens::Stone& stone) {
    auto& animation = stone.body().getAnimation();
    std::vector<std::string> out;
    for (const auto& part : engine::drawList(*animation.data(), animation.pose()))
        if (part.picture != nullptr) out.push_back(part.picture->frame);
    return out;
}

TEST_F(BoardView, StonesLightUpJoinAndShowTheirTierUnderTheFinger) {
    press(2, 1);
    for (const double col : {2.0, 3.0, 4.0, 5.0})
        through(2, col);
    // Five red stones: the tier-3 pair with 5, the red bonus line (5 - 3) * 5 + 10, lines of the first tier.
    EXPECT_EQ(layer->shownPair(), "red_3");
    EXPECT_EQ(layer->redBonusShown(), "20");
    EXPECT_EQ(layer->lineTiers(), std::vector<std::string>(4, "01"));
    EXPECT_EQ(layer->bonusLogos(), 1U);
    auto chained = layer->stoneNode(2, 3);
    EXPECT_EQ(chained->getStatus(), Status::SELECTED);
    EXPECT_EQ(chained->body().color(), (engine::Color3{64, 64, 128}));
    EXPECT_EQ(layer->stoneNode(3, 1.5)->getStatus(), Status::STOP);
    EXPECT_EQ(layer->stoneNode(3, 1.5)->body().opacity(), 64);
    EXPECT_EQ(layer->stoneNode(2, 6)->getStatus(), Status::WAIT_SELECTED);

    through(2, 6);  // the sixth: the tier-6 pair replaces the tier-3 one, and every line goes to "02"
    EXPECT_EQ(layer->shownPair(), "red_6");
    EXPECT_EQ(layer->lineTiers(), std::vector<std::string>(5, "02"));
    ASSERT_TRUE(test::saveFixtureScreen(engine::Director::getInstance().capture(), "battle_board_chain"));

    through(2, 5);  // back: the sixth comes off
    EXPECT_EQ(layer->shownPair(), "red_3");
    through(2, 4);
    through(2, 3);
    EXPECT_EQ(layer->bonusLogos(), 1U);
    through(2, 2);  // the bonus stone comes off, and its mark with it
    EXPECT_EQ(layer->bonusLogos(), 0U);
    EXPECT_EQ(layer->shownPair(), "");  // two stones: no preview
    through(2, 3);
    through(2, 4);
    lift();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], (std::vector<int>{Color::RED, 4, 15}));
    EXPECT_EQ(layer->shownPair(), "");
    EXPECT_EQ(layer->drawnLines(), 0U);
    EXPECT_EQ(layer->bonusLogos(), 0U);
}

TEST_F(BoardView, AChainVanishesTheGapsCloseAndTheRefillFliesIn) {
    press(2, 1);
    through(2, 2);
    through(2, 3);
    lift();
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(layer->pooledLines(), 2U);
    EXPECT_EQ(layer->stoneNode(2, 1)->getStatus(), Status::DISAPPEAR);
    run(1.5);
    auto& board = layer->board();
    EXPECT_EQ(board.rowCount(2), 6);
    EXPECT_EQ(board.rowCount(1) + board.rowCount(2) + board.rowCount(3), 16);
    EXPECT_EQ(layer->stoneLayer().childCount(), 16U);
    for (const auto* stone : board.stones()) {
        const auto node = layer->stoneNode(stone->data()->row(), stone->data()->col());
        const auto want = battle::board::EliminateStone::cellPosition(stone->data()->row(), stone->data()->col());
        EXPECT_NEAR(node->position().x, want.x, 0.01) << stone->key();
        EXPECT_NEAR(node->position().y, want.y, 0.01) << stone->key();
        EXPECT_EQ(node->getStatus(), Status::DISABLE);
    }

    gems.refills.push_back(layout("RRRRRR", "RRRRRRR", "RRRRRR"));
    board.beginPlay();
    run(0.5);
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_EQ(layer->stoneLayer().childCount(), 19U);
    EXPECT_EQ(layer->stoneNode(2, 7)->getStatus(), Status::NORMAL);

    // The next chain reuses the pooled lines.
    const auto made = layer->pooledLines() + layer->drawnLines();
    press(2, 1);
    through(2, 2);
    through(2, 3);
    EXPECT_EQ(layer->pooledLines() + layer->drawnLines(), made);
    lift();
}

TEST_F(BoardView, ABlueChainShowsNoBonusLine) {
    layer->removeFromParent();
    gems.initial = layout("PRPRPR", "BbBbBBR", "RPRPRP");
    layer = EliminateStoneLayer::create(gems, random);
    layer->setPosition(402, 46);  // where the scene puts it on its panel
    scene->addChild(layer);
    layer->board().enterBattle();
    layer->board().beginPlay();
    step();
    press(2, 1);
    for (const double col : {2.0, 3.0, 4.0, 5.0, 6.0})
        through(2, col);
    EXPECT_EQ(layer->shownPair(), "blue_6");
    EXPECT_EQ(layer->redBonusShown(), "");
    EXPECT_EQ(layer->purpleBonusShown(), "");
    EXPECT_EQ(layer->bonusLogos(), 2U);
    lift();
}

// A stone asked for the look it already has keeps its movement where it is; one that vanishes keeps its look
// through the board's later sweeps and reports its end with its parameter.
TEST_F(BoardView, AStoneKeepsItsMovementAndAVanishingStoneKeepsItsLook) {
    auto stone = screens::Stone::create(Color::RED);
    scene->addChild(stone);
    stone->setStatus(Status::WAIT_SELECTED);
    run(0.2);
    const int frame = stone->body().getAnimation().currentFrame();
    ASSERT_GT(frame, 0);
    stone->setStatus(Status::WAIT_SELECTED);
    EXPECT_EQ(stone->body().getAnimation().currentFrame(), frame) << "not started again";

    int ended = 0;
    stone->disappear([&](screens::Stone& gone, int param) { ended += &gone == stone.get() ? param : -1; }, 7);
    for (const int sweep : {Status::DISABLE, Status::NORMAL, Status::STOP})
        stone->setStatus(sweep);
    EXPECT_EQ(stone->getStatus(), Status::DISAPPEAR);
    EXPECT_EQ(stone->body().getAnimation().currentMovementId(), "xiaochu");
    EXPECT_EQ(stone->body().opacity(), 255);
    run(2);
    EXPECT_EQ(ended, 7) << "once, with the stone and its parameter";
}

// A face-down stone (a board that waits for its turn) hides its bright symbol but still shows what it is: its body
// draws the stone with its symbol, dimmed, and goes back to the bare gem under the bright symbol when it wakes.
TEST_F(BoardView, AFaceDownStoneShowsItsSymbolInItsBody) {
    const std::vector<std::pair<int, std::string>> kinds{{Color::RED, "red"},           {Color::BLUE, "blue"},
                                                         {Color::PURPLE, "purple"},     {Color::RED_ADD, "red_add"},
                                                         {Color::BLUE_ADD, "blue_add"}, {Color::UNIVERSAL, "any"}};
    for (const auto& [type, word] : kinds) {
        auto stone = screens::Stone::create(type);
        scene->addChild(stone);
        run(0.1);
        EXPECT_EQ(bodyPictures(*stone), std::vector<std::string>{"gem_" + word + ".png"}) << word;
        stone->setStatus(Status::DISABLE);
        run(0.2);
        EXPECT_FALSE(stone->icon().isVisible()) << word;
        EXPECT_EQ(bodyPictures(*stone), std::vector<std::string>{"stone_" + word + ".png"}) << word << " face down";
        stone->setStatus(Status::NORMAL);
        run(0.2);
        EXPECT_TRUE(stone->icon().isVisible()) << word;
        EXPECT_EQ(bodyPictures(*stone), std::vector<std::string>{"gem_" + word + ".png"}) << word << " awake";
    }
}

}  // namespace
