#pragma once
// The battle as the battle manager reaches it. It builds a battle from the manager's start data (or, in a
// replay, from the record), shows it on a battle scene of its own, hands the settled outcome to the manager,
// opens the closing windows on the scene's window layer when the result has come, and, when the manager leaves
// the battle, takes the windows and the scene down and shows the main scene again.
//
//   screens::wireBattle();   // at boot: the manager's battles start from here on

#include <memory>
#include <optional>

#include "base/Owner.h"
#include "base/Random.h"
#include "base/Run.h"
#include "battle/flow/Battle.h"
#include "model/battle/BattleRunner.h"

namespace engine {
class Scene;
}
namespace battle::board {
class ManagerGemSource;
}
namespace battle {
class BattleSceneManager;
}

namespace screens {

class TouchBattleLayer;
class BattleSceneView;
class EliminateStoneLayer;

// Makes what a battle's teardown reaches and then the runner, which the run therefore ends first, and gives the
// battle manager the runner.
void wireBattle();

class BattleSceneRunner : public base::Singleton<BattleSceneRunner>, public model::BattleRunner, public base::Owner {
public:
    // The result windows open this long after the result has come, once the fighters have celebrated or fallen.
    static constexpr int kResultWindowMs = 800;

    ~BattleSceneRunner() override;
    // Gives the battle manager this runner and listens for the result.
    void wire();

    void beginBattle() override;
    void endBattle() override;
    [[nodiscard]] model::BattleSummary summary() override;
    [[nodiscard]] int enemyHurtTimes() override;
    void clearStatistics() override;
    void resetRecord(const model::BattleRecordInit& init) override;
    [[nodiscard]] std::string generateReport() override;
    void setTimeScale(double scale) override;

    [[nodiscard]] battle::Battle* battle() { return _battle.get(); }
    [[nodiscard]] const std::shared_ptr<TouchBattleLayer>& layer() const { return _layer; }
    [[nodiscard]] const std::optional<battle::BattleOutcome>& outcome() const { return _settled; }
    // The stone board of a fought battle, or null.
    [[nodiscard]] EliminateStoneLayer* board() { return _board.get(); }

private:
    friend base::Singleton<BattleSceneRunner>;
    BattleSceneRunner();

    // The battle's sides and setup from the manager's start data, or in a replay from the record.
    [[nodiscard]] battle::BattleSetup makeSetup();
    void onSettled(const battle::BattleOutcome& outcome);
    void reportOutcome();
    void onResult();
    void showResultWindow();
    void showPlayback();
    void tearDown();

    std::shared_ptr<engine::Scene> _scene;
    std::shared_ptr<TouchBattleLayer> _layer;
    std::unique_ptr<battle::BattleSceneManager> _sceneManager;
    std::unique_ptr<battle::Battle> _battle;
    std::unique_ptr<BattleSceneView> _view;
    std::unique_ptr<battle::board::ManagerGemSource> _gems;
    std::unique_ptr<base::Random> _boardRandom;
    std::shared_ptr<EliminateStoneLayer> _board;
    battle::BattleOutcome _outcome;
    std::optional<battle::BattleOutcome> _settled;
};

}  // namespace screens
