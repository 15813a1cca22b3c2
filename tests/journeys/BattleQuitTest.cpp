// Leaving a battle at any moment, against the stand-in server: the run ends with a battle on the screen, at its
// entrance, in mid-swing, during a death, at its result and in its closing windows, and lets go of the battle's
// scene, its fighters and their figures; battles fought and replayed are left at random moments by the player's
// taps, and the run goes on or ends.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "battle/board/BoardStone.h"
#include "battle/board/StoneVO.h"
#include "battle/flow/Battle.h"
#include "battle/rules/EntityManager.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkKeys.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/board/EliminateStoneLayer.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

namespace WT = model::BattleWindowType;

screens::BattleSceneRunner& runner() {
    return screens::BattleSceneRunner::getInstance();
}

// Whether some fighter on the scene plays a movement whose name begins so.
bool anyPlays(std::string_view prefix) {
    const auto& layer = runner().layer();
    if (!layer) return false;
    for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
        const auto node = layer->fighterNode(id);
        auto* animation = node ? node->getAnimation() : nullptr;
        if (animation != nullptr && animation->isPlaying() && animation->currentMovementId().starts_with(prefix))
            return true;
    }
    return false;
}

bool dying() {
    auto* fight = runner().battle();
    return fight != nullptr && !fight->roundData().getDeadProcessList().empty();
}

bool closingWindow() {
    auto& windows = screens::BattleWindowManager::getInstance();
    return windows.isShown(WT::SETTLEMENT_VIEW) || windows.isShown(WT::FAIL_VIEW) || windows.isShown(WT::PLAYBACK_VIEW);
}

// What the battle's scene holds, watched without keeping it.
struct SceneWatch {
    std::weak_ptr<screens::TouchBattleLayer> layer;
    std::vector<std::weak_ptr<engine::Node>> nodes;

    void take() {
        layer = runner().layer();
        if (!runner().layer()) return;
        for (const auto& [id, fighter] : battle::EntityManager::getInstance().getEntityDict()) {
            if (auto node = runner().layer()->fighterNode(id)) {
                nodes.push_back(node);
                if (node->getBodyArmature()) nodes.push_back(node->getBodyArmature());
            }
        }
    }
    [[nodiscard]] int kept() const {
        int count = layer.expired() ? 0 : 1;
        for (const auto& node : nodes)
            count += node.expired() ? 0 : 1;
        return count;
    }
};

struct Moment {
    const char* what;
    std::function<bool()> reached;
};

// A stage's battle on the battle scene, played and left through the player's fingers.
struct Stage {
    test::Player& player;
    model::BattleManager& battles = model::BattleManager::getInstance();
    screens::BattleWindowManager& windows = screens::BattleWindowManager::getInstance();
    bool shotPause = false;

    bool begin(bool replay, const std::string& recordKey, int id) {
        player.advance(0.2);  // the sender lets one command through a tenth of a second after the last
        if (replay) {
            battles.reqHandleRecord(2, recordKey);
        } else {
            battles.reqBattleStart(id, 1);
        }
        return player.waitFor([&] { return battles.isBattle() && runner().battle() != nullptr; }, "the battle", 10);
    }
    [[nodiscard]] bool myTurn() const {
        return runner().battle() && runner().board() && runner().battle()->awaitingChain() &&
               runner().board()->board().enableSelect();
    }
    // A finger on the first stones of a chain, held there; its touch.
    std::optional<int> fingerOnAChain() {
        const auto& board = runner().board()->board();
        for (const battle::board::BoardStone* stone : board.stones()) {
            std::vector<engine::Vec2> points{
                runner().board()->cellWorldPoint(stone->data()->row(), stone->data()->col())};
            for (const battle::board::BoardStone* near : stone->getAdjacencySameList()) {
                if (!stone->isSameType(*near)) continue;
                points.push_back(runner().board()->cellWorldPoint(near->data()->row(), near->data()->col()));
                return player.dragThrough(points, 0.1, false);
            }
        }
        return std::nullopt;
    }
    // Out through the closing window on the screen: the victory's way out (after a free card where cards are
    // dealt), the defeat's, or the end of the replay's.
    bool leaveByWindow() {
        if (windows.isShown(WT::PLAYBACK_VIEW)) return player.tap("button_quit");
        if (windows.isShown(WT::FAIL_VIEW)) return player.tap("button_ok");
        return journeys::leaveVictory(player);
    }
    // Out of a battle in progress: the pause window's way out, or the replay's exit and its question.
    bool leaveByPause() {
        if (battles.getIsOB()) {
            if (!player.tap("battle_exit_btn")) return false;
            if (!player.waitFor("Do you want to exit?", 2)) return false;
            player.advance(0.3);  // the box's opening pop
            return player.tap("btn_ok");
        }
        if (!player.tap("battle_pause_btn")) return false;
        if (!player.waitFor("button_quit", 2)) return false;
        if (!shotPause) {
            player.advance(0.3);
            shotPause = player.screenshot("battle_quit_pause");
        }
        return player.tap("button_quit");
    }
};

}  // namespace

// The game is closed with a battle on the screen, at each moment of it: nothing of the battle's scene is kept.
TEST(BattleQuit, ARunEndingInMidBattleLetsGoOfTheBattlesScene) {
    const Moment moments[] = {
        {"the entrance", [] { return runner().battle() != nullptr; }},
        {"a swing", [] { return anyPlays("attack"); }},
        {"a death", [] { return dying(); }},
        {"the result", [] { return runner().outcome().has_value() && !closingWindow(); }},
        {"the closing window", [] { return closingWindow(); }},
    };
    for (const auto& moment : moments) {
        SceneWatch watch;
        {
            test::Player player({.role = "champion"});
            ASSERT_TRUE(test::signIn(player));
            ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
            auto& battles = model::BattleManager::getInstance();
            battles.reqBattleStart(10001, 1);
            ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 10));
            // The turns wait for chains on the board: auto play drags them.
            ASSERT_TRUE(player.tap("battle_auto_btn"));
            // The gate's closing story, and the new hero's card that it shows, are read on the way.
            ASSERT_TRUE(journeys::readStoriesUntil(player, moment.reached, moment.what, 240)) << moment.what;
            watch.take();
            ASSERT_FALSE(watch.nodes.empty()) << moment.what;
        }
        EXPECT_EQ(watch.kept(), 0) << "kept after the run ended at " << moment.what;
    }
}

// Battles on the battle scene, fought and replayed, each left at a seeded moment: with a finger on a chain, in
// mid-swing, during a death, at the result, in the closing window or at a random time. The player leaves by the
// pause window, the replay's exit, or the closing window's way out, and the next battle begins; the last battle of
// each run is left by closing the game. Nothing of a battle's scene is kept once it is left.
TEST(BattleQuit, BattlesOnTheSceneLeftAtRandomMoments) {
    enum Kind { kChain, kSwing, kDeath, kResult, kWindow, kAnyTime, kKinds };
    constexpr int kRuns = 5;
    constexpr int kBattlesARun = 6;
    base::Random chance(31);
    int left[kKinds] = {};
    int replays = 0;
    int fingers = 0;
    int turn = 0;
    for (int run = 0; run < kRuns; ++run) {
        SceneWatch closed;
        {
            test::Player player({.role = "champion", .seed = static_cast<std::uint64_t>(run) + 1});
            ASSERT_TRUE(test::signIn(player));
            ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD"));
            Stage stage{player};
            auto& battles = stage.battles;
            std::string recordKey;
            for (int b = 0; b < kBattlesARun; ++b) {
                // The first battle of a run is fought to its closing window, for a record to replay; the others
                // take the moments in turn, and a finger is put on a chain only in a fought battle.
                const auto kind = b == 0 ? kWindow : static_cast<Kind>(turn++ % kKinds);
                const bool replay = !recordKey.empty() && kind != kChain && chance.between(0, 1) == 0;
                const double anyTime = static_cast<double>(chance.between(0, 20));
                ASSERT_TRUE(stage.begin(replay, recordKey, b % 2 == 0 ? 10001 : 2001)) << "battle " << b;
                // The Broken Gate opens with a story, read before the battle's own controls are reached.
                ASSERT_TRUE(journeys::readStories(player)) << "battle " << b;
                // One of the battle tunes plays, looping, from the start.
                const std::string tune = engine::AudioPlayer::getInstance().currentMusic();
                EXPECT_NE(tune.find("sound/battle"), std::string::npos) << tune;
                EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusicLoops());
                replays += replay ? 1 : 0;
                // The turns wait for chains on the board: auto play drags them, unless a finger is to be on one.
                if (!replay && kind != kChain) {
                    ASSERT_TRUE(player.tap("battle_auto_btn"));
                }
                const double start = player.clock().steadySeconds();
                const auto reached = [&] {
                    switch (kind) {
                        case kChain:
                            return stage.myTurn();
                        case kSwing:
                            return anyPlays("attack");
                        case kDeath:
                            return dying();
                        case kResult:
                            return runner().outcome().has_value();
                        case kWindow:
                            return closingWindow();
                        default:
                            return player.clock().steadySeconds() - start >= anyTime;
                    }
                };
                const bool got = journeys::readStoriesUntil(
                    player, [&] { return reached() || closingWindow(); }, "the moment", 240);
                ASSERT_TRUE(got) << "battle " << b;
                const Kind at = reached() ? kind : kWindow;
                ++left[at];
                std::optional<int> finger;
                if (at == kChain) finger = stage.fingerOnAChain();
                fingers += finger ? 1 : 0;
                const bool won = runner().outcome() && runner().outcome()->result == model::BattleResultType::VICTORY;
                SceneWatch watch;
                watch.take();
                if (b == kBattlesARun - 1) {
                    closed = watch;
                    break;  // the game is closed with the battle on the screen
                }
                if (closingWindow()) {
                    ASSERT_TRUE(stage.leaveByWindow()) << "battle " << b;
                } else if (runner().outcome()) {
                    // The interface is gone once the battle is settled: the way out is the closing window's.
                    ASSERT_TRUE(player.waitFor(closingWindow, "the closing window", 10)) << "battle " << b;
                    ASSERT_TRUE(stage.leaveByWindow()) << "battle " << b;
                } else {
                    ASSERT_TRUE(stage.leaveByPause()) << "battle " << b;
                }
                ASSERT_TRUE(
                    player.waitFor([&] { return !battles.isBattle() && runner().layer() == nullptr; }, "the town", 5))
                    << "battle " << b;
                if (finger) player.lift(*finger, {480, 320});
                player.advance(0.5);
                EXPECT_EQ(watch.kept(), 0) << "kept after battle " << b << " was left";
                // A won stage's record goes up, to be replayed later in the run.
                if (!replay && won && recordKey.empty() && !battles.getRecordKey().empty()) {
                    recordKey = battles.getRecordKey();
                    player.advance(0.2);
                    battles.reqHandleRecord(1, recordKey);
                    player.advance(0.5);
                }
            }
        }
        EXPECT_EQ(closed.kept(), 0) << "kept after run " << run << " ended";
    }
    for (int k = 0; k < kKinds; ++k)
        EXPECT_GT(left[k], 0) << "no battle was left at moment " << k;
    EXPECT_GT(replays, 0);
    EXPECT_GT(fingers, 0);
    std::cout << "left with a finger on a chain: " << left[kChain] << " (" << fingers << " fingers down)"
              << ", in mid-swing: " << left[kSwing] << ", during a death: " << left[kDeath]
              << ", at the result: " << left[kResult] << ", in the closing window: " << left[kWindow]
              << ", at any time: " << left[kAnyTime] << "; replays: " << replays << "\n";
}
