#pragma once
// What the battle's flow asks of the screen, by fighter id. Every operation that takes time reports its end
// through a callback; the flow goes on only from those callbacks, never from a guess of how long a movement
// lasts. The battle scene answers with armatures and effects; HeadlessView answers from the battle's clock.
// Operations without a callback only show something, and do nothing by default.

#include <functional>
#include <vector>

namespace battle {

using Done = std::function<void()>;

class FlowView {
public:
    virtual ~FlowView() = default;

    // The fighter enters the field by the join type, after the delay; onDone when it stands at its place.
    virtual void playEnterAction(int fighterId, int joinType, double delayMs, Done onDone) = 0;
    // The movement "attack0<index>" once; onFrameEvent at its first frame event (if it has one), onComplete at its
    // end. With clone, on the fighter's attack clone, without callbacks.
    virtual void playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent) = 0;
    // Each effect once on the fighter; onAllDone when all have ended (an id 0 ends at once).
    virtual void playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, Done onAllDone) = 0;
    // The effects once over the group; onAllDone when all have ended.
    virtual void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                 Done onAllDone) = 0;
    virtual void moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) = 0;
    virtual void moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) = 0;
    virtual void blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) = 0;
    virtual void blinkEntityBack(int fighterId, Done onDone) = 0;
    // A projectile; onLand when it reaches the target. curve: the volley's arc, else a straight line.
    virtual void playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, Done onLand) = 0;
    // "dead" once; onEnd at its end, after the fade of a fighter that is not to revive.
    virtual void playDeadMovement(int fighterId, bool willRevive, Done onEnd) = 0;
    virtual void playReviveAction(int fighterId, Done onDone) = 0;
    // Runs off the screen.
    virtual void playFleeAction(int fighterId, Done onDone) = 0;
    // The dodge, there and back.
    virtual void playMissAction(int fighterId, Done onDone) = 0;
    // The full-screen animation of the player's ultimate.
    virtual void playUpanisadEffect(Done onDone) = 0;
    // The scrolling scene moves to the next wave's background.
    virtual void moveMapToNext() {}

    // The scene's own steps of a battle: a fighter was made and registered (its camp and battle position are
    // set), the story before the battle is over, every fighter of a wave that goes on has entered, a later wave
    // starts, and the battle is settled.
    virtual void addFighter(int /*fighterId*/) {}
    virtual void battleStarted() {}
    virtual void newPhaseAndPlay() {}
    virtual void setMapIndex(int /*wave*/) {}
    virtual void battleSettled(int /*result*/) {}

    // The stance. second: the fighter holds ADD_CRIT_PERCENT_ASSASSIN and no DEFORM, so that a hero of the model
    // file "daozei" takes its second stance.
    virtual void playStandAction(int /*fighterId*/, bool /*second*/) {}
    virtual void playRunAction(int /*fighterId*/) {}
    virtual void playWinAction(int /*fighterId*/) {}
    virtual void removeEntity(int /*fighterId*/) {}
    virtual void displayHurtNum(int /*fighterId*/, double /*amount*/, bool /*crit*/, bool /*total*/) {}
    virtual void playHurtAction(int /*fighterId*/, bool /*push*/) {}
    virtual void playHurtShakeAction(int /*fighterId*/, int /*kind*/) {}
    virtual void playTargetTriggerText(int /*fighterId*/, int /*kind*/) {}
    virtual void showHitsTimes(int /*hit*/, int /*hits*/) {}
    virtual void shakeScreen(int /*shakeNum*/) {}
    virtual void playAudio(int /*soundId*/, double /*delayMs*/) {}
    virtual void playCampSkillHonor(int /*camp*/) {}
    virtual void stopCampSkillHonor() {}
    virtual void showUpanisadShadow(bool /*shown*/) {}
    virtual void setFighterDownDepth(int /*fighterId*/) {}
    virtual void resetFighterDepth(int /*fighterId*/) {}
    virtual void updateRound(int /*round*/) {}
    virtual void playPasSkillEffect(int /*fighterId*/, int /*scriptId*/) {}
};

}  // namespace battle
