#pragma once
// The battle's screen: the battle scene's answer to what BattleController asks by fighter id (entrances, runs,
// blinks, attack movements with their hit frame, effects, projectiles, deaths, revivals, flights, dodges and the
// ultimate's cut-in, each reporting its end), and to what the rules show of a fighter (bars, buffs, leaving the
// scene). It plays armature movements on the fighters' nodes of a TouchBattleLayer and waits for their events;
// each wait fires once, and a later movement on the same fighter never reaches an earlier callback.
//
//   auto layer = TouchBattleLayer::create(options);
//   BattleSceneView view(*layer, battle.viewRandom());
//   battle.setView(view);                          // the controller reaches it while the battle runs
//   battle.setDisplay(view);
//   battle.begin();

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Random.h"
#include "battle/flow/FlowView.h"
#include "battle/rules/FighterDisplay.h"
#include "screens/battle/scene/BattleEffects.h"

namespace battle {
class BattleClock;
}  // namespace battle
namespace engine {
class Armature;
}

namespace screens {

class TouchBattleLayer;
class BattleFighterNode;

class BattleSceneView : public battle::FlowView, public battle::FighterDisplay, public base::Owner {
public:
    static constexpr int kJumpEffect = 25001;
    static constexpr int kFlashEffect = 25000;
    static constexpr int kHpBarMs = 4000;

    BattleSceneView(TouchBattleLayer& layer, base::Random& random);
    ~BattleSceneView() override;
    [[nodiscard]] BattleEffects& effects() { return _effects; }
    [[nodiscard]] TouchBattleLayer& layer() { return _layer; }
    // The battle's clock follows the scene's frames: each frame advances it by the frame's time after the time
    // scale (the battle speed), so that the flow's own waits keep pace with the movements on screen.
    void driveClock(battle::BattleClock& clock);

    // --- FlowView ----------------------------------------------------------------------------------------------
    void playStandEnterAction(int fighterId, battle::Point position, battle::Done onDone) override;
    void playRunEnterAction(int fighterId, double seconds, battle::Point from, battle::Point to,
                            battle::Done onDone) override;
    void playJumpEnterAction(int fighterId, double delayMs, battle::Point slot, battle::Done onDone) override;
    void playFlashEnterAction(int fighterId, double delayMs, battle::Done onDone) override;
    void playAttackAction(int fighterId, int index, battle::Done onComplete, battle::Done onFrameEvent,
                          bool useClone) override;
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance,
                             battle::Done onDone) override;
    void moveFighterToOriginalPos(int fighterId, double seconds, battle::Done onDone) override;
    void blinkEntityTo(int fighterId, int targetId, double distance, battle::Done onDone) override;
    void blinkEntityBack(int fighterId, battle::Done onDone) override;
    void playFleeAction(int fighterId, battle::Done onDone) override;
    void playMissAction(int fighterId, battle::Done onDone) override;
    void resetHurtAction(int fighterId, double seconds, battle::Done onDone) override;
    void playDeadMovement(int fighterId, battle::Done onEnd) override;
    void playEntityFade(int fighterId, double delay, double seconds, battle::Done onDone) override;
    void playReviveAction(int fighterId, battle::Done onDone) override;
    void playStandAction(int fighterId) override;
    void playStandAction2(int fighterId) override;
    void faceHome(int fighterId) override;
    void playRunAction(int fighterId) override;
    void playWinAction(int fighterId) override;
    void playHurtAction(int fighterId, bool push) override;
    void playHurtShakeAction(int fighterId, int kind) override;
    void setAttackerDirection(int fighterId, int targetId) override;
    void setAttackerFront(int fighterId, int targetId) override;
    void setFighterDownDepth(int fighterId) override;
    void resetFighterDepth(int fighterId) override;
    void updateEntityModel(int fighterId) override;
    void addCloneEntity(int fighterId, battle::Point position, int zOrder) override;
    void removeCloneEntity(int fighterId) override;
    [[nodiscard]] bool hasCloneEntity(int fighterId) const override { return _clones.contains(fighterId); }
    [[nodiscard]] const std::shared_ptr<engine::Armature>* cloneOf(int fighterId) const;

    void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount, battle::Done onAllDone,
                              std::optional<battle::Point> position) override;
    void removeEffectWithEntity(int fighterId, int effectId) override;
    void playEffectAtFighter(int fighterId, int effectId) override;
    void removeEffectAtFighter(int fighterId, int effectId) override;
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                         battle::Done onAllDone) override;
    void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, battle::Done onLand) override;
    void playUpanisadEffect(battle::Done onDone) override;
    void playDemonEnter(int camp, int modelId, battle::Done onDone) override;
    void playDemonAddFC(int camp, double bonus) override;
    void playPasSkillEffect(int fighterId, int scriptId) override;
    void showUpanisadShadow(bool shown) override;
    void shakeScreen(int shakeNum) override;
    void playAudio(int soundId, double delayMs) override;

    void displayHurtNum(int fighterId, double amount, bool crit, bool total) override;
    void playTargetTriggerText(int fighterId, int kind) override;
    void displayTreasureText(int fighterId, double amount) override;
    void displayAddBuffEffect(int fighterId, const model::BuffEffectVO& buff) override;
    void showHitsTimes(int hit, int hits) override;

    void addFighter(int fighterId) override;
    void battleStarted() override;
    void newPhaseAndPlay() override;
    void updateRound(int round) override;
    void setMapIndex(int wave) override;
    void showStatisticView(const battle::HurtSummary& summary) override;

    void moveMapToNext() override;
    void showMapOnly(bool flag) override;
    void moveMapBy(double distance, battle::Done onDone, double seconds) override;
    void jumpMapTo(double x) override;
    [[nodiscard]] double calcMapMovePos(double x) const override;
    void addAnimationToMap(const std::shared_ptr<engine::Node>& node) override;
    void moveUI() override;
    [[nodiscard]] std::shared_ptr<engine::Node> getPlotLayer() const override;
    [[nodiscard]] std::shared_ptr<engine::Node> getHeroAnimLayer() const override;

    // --- FighterDisplay ----------------------------------------------------------------------------------------
    void initHp(int fighterId, double hp, double totalHp) override;
    void updateHp(int fighterId, double hp, double shieldLeft) override;
    void initShieldHp(int fighterId, double shield) override;
    void showHpBar(int fighterId) override;
    void hideHpBar(int fighterId) override;
    void clearDisplayNode(int fighterId) override;
    void addBuffEffects(int fighterId, const model::BuffEffectVO& buff) override;
    void removeBuffEffects(int fighterId, const model::BuffEffectVO& buff) override;

private:
    // Plays a movement on the fighter's shown body and calls onEnd once at its end (never for a fighter without
    // a node). Start and loop-complete are not ends.
    void playOnce(BattleFighterNode& node, const std::string& movement, battle::Done onEnd);
    // Plays a looping movement (a flinch, the stand) on the fighter. While a movement whose end the battle waits
    // for still plays, the loop would cut it off and that end would never come: the loop then waits and follows
    // it, unless what the end starts replaces it; a falling fighter does not flinch or stand up at all.
    // restart: from its first frame even when it already plays (each hit flinches anew).
    void playLoop(int fighterId, BattleFighterNode& node, const std::string& movement, bool restart, bool faceHome);
    [[nodiscard]] std::shared_ptr<BattleFighterNode> node(int fighterId) const;
    [[nodiscard]] int campOf(int fighterId) const;
    // Loops a stance unless the fighter is dead or already in it.
    void stand(int fighterId, const char* movement);

    TouchBattleLayer& _layer;
    base::Random& _random;
    BattleEffects _effects;
    struct Awaited {
        std::string movement;  // the movement whose end the battle waits for
        std::string next;      // the loop asked for meanwhile, if any
        bool restart = false;
        bool faceHome = false;
    };
    std::map<int, Awaited> _awaited;                           // by fighter id
    std::map<int, std::shared_ptr<engine::Armature>> _clones;  // fighter id -> its attack clone
    std::map<int, std::string> _cloneFiles;                    // fighter id -> the clone's armature file
    int _waveTotal = 1;
};

}  // namespace screens
