#pragma once
// A battle without a screen: every operation of FlowView reports its end through the battle's clock after a
// fixed span or the span it is given, never inline unless the scene too answers at once (a standing entrance),
// so that callbacks come in the order the screen would give them. A test can take the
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
        double revive = 800;  // the revive animation
        double flee = 200;
        double miss = 350;
        double upanisad = 1500;
        double demon = 1200;  // the team sprite's entry
    };

    explicit HeadlessView(BattleClock& clock) : _clock(clock) {}

    Timings timings;
    bool attackFrameEvent = true;  // attack movements have a hit frame
    std::set<int> silentEffects;   // effects that never report their end

    void playStandEnterAction(int, Point, Done onDone) override;
    void playRunEnterAction(int, double seconds, Point, Point, Done onDone) override;
    void playJumpEnterAction(int, double delayMs, Point, Done onDone) override;
    void playFlashEnterAction(int, double delayMs, Done onDone) override;
    void playAttackAction(int, int, Done onComplete, Done onFrameEvent, bool useClone) override;
    void playEffectWithEntity(int, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                              std::optional<Point>) override;
    void playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>&, Done onAllDone) override;
    void moveFighterToTarget(int, int, double seconds, double, Done onDone) override;
    void moveFighterToOriginalPos(int, double seconds, Done onDone) override;
    void blinkEntityTo(int, int, double, Done onDone) override;
    void blinkEntityBack(int, Done onDone) override;
    void playEffectFlyTo(int, int, int, int, Done onLand) override;
    void playDeadMovement(int, Done onEnd) override;
    void playEntityFade(int, double delay, double seconds, Done onDone) override;
    void playReviveAction(int, Done onDone) override;
    void playFleeAction(int, Done onDone) override;
    void playMissAction(int, Done onDone) override;
    void resetHurtAction(int, double seconds, Done onDone) override;
    void playUpanisadEffect(Done onDone) override;
    void playDemonEnter(int, int, Done onDone) override;
    void moveMapBy(double, Done onDone, double seconds) override;
    void addCloneEntity(int fighterId, Point, int) override { _clones.insert(fighterId); }
    void removeCloneEntity(int fighterId) override { _clones.erase(fighterId); }
    [[nodiscard]] bool hasCloneEntity(int fighterId) const override { return _clones.count(fighterId) > 0; }

private:
    void later(double ms, Done done);
    void effects(const std::vector<int>& effectIds, Done onAllDone);

    BattleClock& _clock;
    std::set<int> _clones;
};

}  // namespace battle
