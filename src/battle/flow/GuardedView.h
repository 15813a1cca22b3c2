#pragma once
// The screen as a battle's flow reaches it: it passes every request on to the battle's view, and hands the view
// callbacks that do nothing once the battle is torn down. A screen may report an end late (an armature event of
// a node that outlived its battle, a timer of its own); that report then reaches nothing.
//
//   battle::GuardedView guard(view);
//   guard.playDeadMovement(id, false, [this] { ... });   // passed on while the battle lives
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

    void playEnterAction(int fighterId, int joinType, double delayMs, Done onDone) override;
    void playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent) override;
    void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, Done onAllDone) override;
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds, Done onAllDone) override;
    void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) override;
    void moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) override;
    void blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) override;
    void blinkEntityBack(int fighterId, Done onDone) override;
    void playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, Done onLand) override;
    void playDeadMovement(int fighterId, bool willRevive, Done onEnd) override;
    void playReviveAction(int fighterId, Done onDone) override;
    void playFleeAction(int fighterId, Done onDone) override;
    void playMissAction(int fighterId, Done onDone) override;
    void playUpanisadEffect(Done onDone) override;
    void moveMapToNext() override;
    void addFighter(int fighterId) override;
    void battleStarted() override;
    void newPhaseAndPlay() override;
    void setMapIndex(int wave) override;
    void battleSettled(int result) override;
    void playStandAction(int fighterId, bool second) override;
    void playRunAction(int fighterId) override;
    void playWinAction(int fighterId) override;
    void removeEntity(int fighterId) override;
    void displayHurtNum(int fighterId, double amount, bool crit, bool total) override;
    void playHurtAction(int fighterId, bool push) override;
    void playHurtShakeAction(int fighterId, int kind) override;
    void playTargetTriggerText(int fighterId, int kind) override;
    void showHitsTimes(int hit, int hits) override;
    void shakeScreen(int shakeNum) override;
    void playAudio(int soundId, double delayMs) override;
    void playCampSkillHonor(int camp) override;
    void stopCampSkillHonor() override;
    void showUpanisadShadow(bool shown) override;
    void setFighterDownDepth(int fighterId) override;
    void resetFighterDepth(int fighterId) override;
    void updateRound(int round) override;
    void playPasSkillEffect(int fighterId, int scriptId) override;

private:
    FlowView* _view;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace battle
