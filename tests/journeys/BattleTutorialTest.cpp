// The opening battle's tutorials, played by a new player's taps and drags against the stand-in server: in the
// first round the board waits for the tutorial, then takes a chain only where the finger traces it; the traced
// chain is taken, the tutorial is recorded on the server and the next round teaches a longer chain; after a new
// login neither tutorial shows again and the board is the player's from the first round.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/board/BoardStone.h"
#include "battle/board/EliminateStone.h"
#include "battle/board/StoneVO.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "model/battle/BattleManager.h"
#include "model/core/GuideVo.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/scene/BattleAccelerateView.h"
#include "screens/battle/scene/BattleRoundView.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/guide/GuideCreateNamePanel.h"
#include "screens/guide/GuideDungeon.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoryReading.h"

namespace {

constexpr int kTrace = 60001;   // three red stones, traced by the finger
constexpr int kLonger = 60002;  // four blue stones in the second round
constexpr engine::Rect screen{{0, 0}, engine::kDesignSize};

screens::BattleSceneRunner& stage() {
    return screens::BattleSceneRunner::getInstance();
}

model::GuideEventVo& tutorial(int id) {
    auto* vo = model::GuideDataProxy::getInstance().getDungeonTutorialVoById(id);
    EXPECT_NE(vo, nullptr) << id;
    static model::GuideEventVo none;
    return vo ? *vo : none;
}

bool boardTakesChains() {
    return stage().battle() && stage().board() && stage().battle()->awaitingChain() &&
           stage().board()->board().enableSelect();
}

// The stories before the fight, read as a player reads them, with a name given on the naming panel, until a
// tutorial starts or the board's first turn comes.
bool throughTheStories(test::Player& player, int tutorialId) {
    const auto fightComes = [tutorialId] { return tutorial(tutorialId).hasExecute == 1 || boardTakesChains(); };
    const auto naming = [] { return screens::GuideDungeon::getInstance().namePanel() != nullptr; };
    if (!journeys::readStoriesUntil(
            player, [&] { return naming() || fightComes(); }, "the naming or the fight"))
        return false;
    if (naming()) {
        if (!player.waitFor("btn_random")) return false;
        auto field = screens::GuideDungeon::getInstance().namePanel()->form().field();
        field->setText("");
        if (!player.tap(field) || !player.type("Wren") || !player.finishTyping() || !player.tap("btn_ok")) return false;
    }
    return journeys::readStoriesUntil(player, fightComes, "the fight", 60);
}

// The board's points of the stones at these cells, in turn.
std::vector<engine::Vec2> cells(const std::vector<std::pair<int, double>>& at) {
    std::vector<engine::Vec2> points;
    for (const auto& [row, col] : at)
        points.push_back(stage().board()->cellWorldPoint(row, col));
    return points;
}

std::vector<int> typesAt(const std::vector<std::pair<int, double>>& at) {
    std::vector<int> types;
    for (const auto* stone : stage().board()->board().stones())
        for (const auto& [row, col] : at)
            if (stone->data()->row() == row && stone->data()->col() == col) types.push_back(stone->getForSkillType());
    return types;
}

// The finger's container on the battle guide layer's panel, while a tutorial traces.
bool fingerShown() {
    const auto& panel = screens::GuideDungeon::getInstance().panel();
    if (!panel) return false;
    const auto& children = panel->children();
    return std::any_of(children.begin(), children.end(), [](const auto& child) {
        return typeid(*child) == typeid(engine::ui::Widget) && child->parent() != nullptr;
    });
}

TEST(Journey, BattleTutorial) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    test::Account account;
    const std::vector<std::pair<int, double>> red{{2, 1}, {2, 2}, {2, 3}};
    const std::vector<std::pair<int, double>> blue{{2, 1}, {2, 2}, {2, 3}, {2, 4}};
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(test::signInAndChooseGender(player, account));
        ASSERT_TRUE(player.waitFor([] { return stage().battle() != nullptr; }, "the opening battle"));
        ASSERT_TRUE(throughTheStories(player, kTrace));

        // The first round: the tutorial holds the board until its box has spoken, then opens it where the finger
        // traces the red stones.
        ASSERT_TRUE(player.waitFor([] { return tutorial(kTrace).hasExecute == 1; }, "the first tutorial", 60));
        EXPECT_FALSE(stage().board()->board().enableSelect());
        ASSERT_TRUE(player.waitFor("Drag your finger"));
        ASSERT_TRUE(player.waitFor(boardTakesChains, "the board under the tutorial", 10));
        EXPECT_TRUE(fingerShown());
        EXPECT_EQ(typesAt(red), (std::vector<int>{1, 1, 1}));
        // The lesson's board of ten stones stands in the middle of the board's place, not at its left end.
        float left = 1e9F;
        float right = -1e9F;
        for (const auto* stone : stage().board()->board().stones()) {
            const float x = stage().board()->cellWorldPoint(stone->data()->row(), stone->data()->col()).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const float middle =
            stage().board()->convertToWorldSpace({screens::EliminateStoneLayer::kBoardSize.width / 2, 0}).x;
        EXPECT_NEAR((left + right) / 2, middle, 1);
        player.advance(1.0);  // the finger on its way along the chain
        ASSERT_TRUE(player.screenshot("battle_tutorial_trace"));
        // The tutorial's box and the sage beside it stand inside the screen, clear of the header row.
        int drawn = 0;
        for (const auto& child : screens::GuideDungeon::getInstance().panel()->children()) {
            const auto* picture = dynamic_cast<const engine::ui::ImageView*>(child.get());
            if (!picture ||
                (picture->picture() != "guide_img_tutorial.png" && picture->picture() != "guide_tutorial.png"))
                continue;
            ++drawn;
            const auto box = picture->worldBoundingBox();
            EXPECT_EQ(screen.intersection(box), box) << picture->picture() << " cut by the screen";
            const std::vector<std::shared_ptr<engine::Node>> headers{stage().layer()->roundView(),
                                                                     stage().layer()->speedButton()};
            for (const auto& header : headers)
                for (const auto& part : header->children())
                    EXPECT_FALSE(part->isVisible() && box.intersects(part->worldBoundingBox()))
                        << picture->picture() << " over the header row: " << part->worldBoundingBox().minX() << ","
                        << part->worldBoundingBox().minY() << " to " << part->worldBoundingBox().maxX() << ","
                        << part->worldBoundingBox().maxY();
        }
        EXPECT_EQ(drawn, 2);

        // Outside the rectangle the board takes nothing: a finger on the blue stone beside the chain draws none.
        const auto beside = cells({{2, 4}, {1, 3.5}});
        const auto held = player.dragThrough(beside, 0.2, false);
        ASSERT_TRUE(held);
        EXPECT_TRUE(stage().board()->board().chain().empty());
        player.lift(*held, beside.back());
        player.advance(0.3);
        EXPECT_TRUE(stage().battle()->awaitingChain());
        EXPECT_EQ(tutorial(kTrace).hasEndExecute, 0);
        // Nor does anything else outside it: the speed button takes no tap while the lesson holds the screen.
        ASSERT_NE(stage().layer()->speedButton(), nullptr);
        EXPECT_FALSE(player.tapRefused(stage().layer()->speedButton()).empty());

        // The traced chain is taken: the tutorial ends, the board goes back to the round, and the server keeps
        // the tutorial.
        ASSERT_TRUE(player.dragThrough(cells(red), 0.15));
        ASSERT_TRUE(player.waitFor([] { return tutorial(kTrace).hasEndExecute == 1; }, "the tutorial's end"));
        EXPECT_FALSE(fingerShown());
        EXPECT_FALSE(stage().battle()->awaitingChain());

        // The second round teaches a longer chain on the stones that fell in.
        ASSERT_TRUE(player.waitFor([] { return tutorial(kLonger).hasExecute == 1; }, "the second tutorial", 60));
        ASSERT_TRUE(player.waitFor(boardTakesChains, "the board under the second tutorial", 15));
        EXPECT_EQ(typesAt(blue), (std::vector<int>{2, 2, 2, 2}));
        ASSERT_TRUE(player.waitFor("Longer chains"));
        ASSERT_TRUE(player.dragThrough(cells(blue), 0.15));
        ASSERT_TRUE(player.waitFor([] { return tutorial(kLonger).hasEndExecute == 1; }, "the second tutorial's end"));
        player.advance(1.0);  // both records go out
        model::BattleManager::getInstance().reqBattleEnd();
        player.advance(0.5);
    }

    // A new login: the server's records mark both tutorials done, and the opening battle's board is the player's.
    test::Player player({.dataDir = dataDir});
    ASSERT_TRUE(test::signIn(player, account));
    const auto& plots = model::CharacterManager::getInstance().getBaseData().getPlotList();
    EXPECT_NE(std::find(plots.begin(), plots.end(), kTrace), plots.end());
    EXPECT_NE(std::find(plots.begin(), plots.end(), kLonger), plots.end());
    model::GuideLocalReader::getInstance().loadInProxy();
    EXPECT_EQ(tutorial(kTrace).hasEndExecute, 1);
    EXPECT_EQ(tutorial(kLonger).hasEndExecute, 1);
    player.advance(0.5);
    model::BattleManager::getInstance().reqBattlePlot();  // as the developer console starts it
    ASSERT_TRUE(player.waitFor([] { return stage().battle() != nullptr; }, "the opening battle again"));
    ASSERT_TRUE(throughTheStories(player, kTrace));
    ASSERT_TRUE(player.waitFor(boardTakesChains, "the player's own first turn", 30));
    EXPECT_FALSE(fingerShown());
    EXPECT_FALSE(player.shows("Drag your finger"));
    ASSERT_TRUE(player.dragThrough(cells(red), 0.15));
    player.advance(1.0);
    EXPECT_FALSE(stage().battle()->awaitingChain() && stage().board()->board().enableSelect() &&
                 stage().battle()->roundIndex() == 1);
    model::BattleManager::getInstance().reqBattleEnd();
    player.advance(0.5);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
