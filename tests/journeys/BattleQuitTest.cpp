// Leaving a battle at any moment, against the stand-in server: the run ends with a battle on the screen, at its
// entrance, in mid-swing, during a death, at its result and in its closing windows, and lets go of the battle's
// scene, its fighters and their figures.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BattleSceneRunner.h"
#include "battle/flow/Battle.h"
#include "battle/rules/EntityManager.h"
#include "engine/armature/Armature.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace WT = model::BattleWindowType;

app::BattleSceneRunner& runner() {
    return app::BattleSceneRunner::getInstance();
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
    return windows.isShown(WT::SETTLEMENT_VIEW) || windows.isShown(WT::FAIL_VIEW);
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
            battles.reqBattleStart(1001, 1);
            ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 10));
            // The turns wait for chains on the board: auto play drags them.
            ASSERT_TRUE(player.tap("battle_auto_btn"));
            ASSERT_TRUE(player.waitFor(moment.reached, moment.what, 240)) << moment.what;
            watch.take();
            ASSERT_FALSE(watch.nodes.empty()) << moment.what;
        }
        EXPECT_EQ(watch.kept(), 0) << "kept after the run ended at " << moment.what;
    }
}
