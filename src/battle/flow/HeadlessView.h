#pragma once
// A battle without a screen: every operation of FlowView reports its end through the battle's clock after a
// fixed span, never inline, so that callbacks come in the order the screen would give them. A test can take the
// frame event out of the attack movements or silence effects, to see that the flow still finishes.
//
//   battle::BattleClock clock;
//   battle::HeadlessView view(clock);
//   view.timings.attack = 600;        // ms of an attack movement

#include <set>

#include "battle/flow/BattleClock.h"
#include "battle/flow/FlowView.h"

namespace battle {

class HeadlessView : public FlowView {
public:
    struct Timings {
        double enter = 400;       // an entrance, after its delay
        double attack = 700;      // an attack movement
        double frameEvent = 350;  // its hit frame
        double effect = 300;      // any effect
        double projectile = 250;  // a projectile's flight
        double blink = 200;
        double dead = 900;    // the death movement
        double fade = 800;    // and the fade of a body that will not rise
        double revive = 800;  // the revive animation
        double flee = 200;
        double miss = 350;
        double upanisad = 1500;
    };

    explicit HeadlessView(BattleClock& clock) : _clock(clock) {}

    Timings timings;
    bool attackFrameEvent = true;  // attack movements have a hit frame
    std::set<int> silentEffects;   // effects that never report their end

    void playEnterAction(int, int, double delayMs, Done onDone) override;
    void playAttackAction(int, int, Done onComplete, Done onFrameEvent) override;
    void playEffectWithEntity(int, const std::vector<int>& effectIds, Done onAllDone) override;
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>&, Done onAllDone) override;
    void moveFighterToTarget(int, int, double seconds, double, Done onDone) override;
    void moveFighterToOriginalPos(int, double seconds, Done onDone) override;
    void blinkEntityTo(int, int, double, Done onDone) override;
    void blinkEntityBack(int, Done onDone) override;
    void playEffectFlyTo(int, int, int, bool, Done onLand) override;
    void playDeadMovement(int, bool willRevive, Done onEnd) override;
    void playReviveAction(int, Done onDone) override;
    void playFleeAction(int, Done onDone) override;
    void playMissAction(int, Done onDone) override;
    void playUpanisadEffect(Done onDone) override;

private:
    void later(double ms, Done done);
    void effects(const std::vector<int>& effectIds, Done onAllDone);

    BattleClock& _clock;
};

}  // namespace battle
