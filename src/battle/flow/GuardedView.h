#pragma once
// The screen as a battle's flow reaches it: it passes every request on to the battle's view, and hands the view
// callbacks that do nothing once the battle is torn down. A screen may report an end late (an armature event of
// a node that outlived its battle, a timer of its own); that report then reaches nothing.
//
//   battle::GuardedView guard(view);
//   guard.playDeadMovement(id, [this] { ... });   // passed on while the battle lives
//   guard.close();                                        // the callbacks handed out go quiet

#include <memory>

#include "battle/flow/FlowView.h"

namespace battle {

class GuardedView : public FlowView {
public:
    explicit GuardedView(FlowView& view) : _view(&view) {}

    void setView(FlowView& view) { _view = &view; }
    // The battle is torn down: the callbacks handed out so far, and any handed out later, do nothing.
    void close() { _alive.reset(); }
    [[nodiscard]] bool live() const { return _alive != nullptr; }
    // The callback, guarded; an empty callback stays empty.
    [[nodiscard]] Done keep(Done done) const;

    void playStandEnterAction(int fighterId, Point position, Done onDone) override;
    void playRunEnterAction(int fighterId, double seconds, Point from, Point to, Done onDone) override;
    void playJumpEnterAction(int fighterId, double delayMs, Point slot, Done onDone) override;
    void playFlashEnterAction(int fighterId, double delayMs, Done onDone) override;
    void playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent, bool useClone) override;
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) override;
    void moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) override;
    void blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) override;
    void blinkEntityBack(int fighterId, Done onDone) override;
    void playFleeAction(int fighterId, Done onDone) override;
    void playMissAction(int fighterId, Done onDone) override;
    void resetHurtAction(int fighterId, double seconds, Done onDone) override;
    void playDeadMovement(int fighterId, Done onEnd) override;
    void playEntityFade(int fighterId, double delay, double seconds, Done onDone) override;
    void playReviveAction(int fighterId, Done onDone) override;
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
    void addCloneEntity(int fighterId, Point position, int zOrder) override;
    void removeCloneEntity(int fighterId) override;
    [[nodiscard]] bool hasCloneEntity(int fighterId) const override;
    void removeEntity(int fighterId) override;
    void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                              std::optional<Point> position) override;
    void removeEffectWithEntity(int fighterId, int effectId) override;
    void playEffectAtFighter(int fighterId, int effectId) override;
    void removeEffectAtFighter(int fighterId, int effectId) override;
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds, Done onAllDone) override;
    void playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, Done onLand) override;
    void playUpanisadEffect(Done onDone) override;
    void playDemonEnter(int camp, int modelId, Done onDone) override;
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
    void battleSettled(int result) override;
    void showStatisticView(const HurtSummary& summary) override;
    void moveMapToNext() override;
    void showMapOnly(bool flag) override;
    void moveMapBy(double distance, Done onDone, double seconds) override;
    void jumpMapTo(double x) override;
    [[nodiscard]] double calcMapMovePos(double x) const override;
    void addAnimationToMap(const std::shared_ptr<engine::Node>& node) override;
    void moveUI() override;
    [[nodiscard]] std::shared_ptr<engine::Node> getPlotLayer() const override;
    [[nodiscard]] std::shared_ptr<engine::Node> getHeroAnimLayer() const override;

private:
    FlowView* _view;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace battle
