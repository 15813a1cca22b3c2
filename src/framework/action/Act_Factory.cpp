/*
 * Builds the timed actions and stage lists that a staged action plays through. The movement,
 * effect and container steps are calls that look up the actor's parts when they run, so they act
 * on whatever it has at that moment. The close, ranged, missile and hurt sequences mix such steps
 * with moves and delays and finish a stage with next, which starts the following stage or ends the
 * action. An attack reaches the defender through ActionManager, as another staged action that runs
 * beside the attacker's own. The missile passes between two sequences through ActionTest's layer,
 * found again by its effect id.
 */
#include "framework/action/Act_Factory.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/action/Actions.h"
#include "framework/Log.h"
#include "framework/action/ActionHelper.h"
#include "framework/action/ActionManager.h"
#include "framework/action/ActionTest.h"
#include "framework/effect/EffectManager.h"

namespace framework::Act_Factory {

namespace {

using engine::action::call;
using engine::action::delay;

// The effects of the staged sequences: the hurt flash on the defender and the missile of the ranged attack.
constexpr int kHurtEffect = 10002;
constexpr int kMissileEffect = 10003;
// Milliseconds, as the effect options take them; the delay actions below take seconds.
constexpr int kMissileDelayMs = 200;
constexpr int kHurtEffectDelayMs = 30;
constexpr float kMissileOffsetX = 50;
constexpr float kRecoil = 30;
constexpr double kStiffBackSeconds = 0.2;
constexpr float kJumpHeight = 100;

void playMovement(const ActorPtr& actor, const std::string& name, bool loop) {
    if (auto* animation = actor ? actor->getAnimation() : nullptr)
        animation->play(name, engine::ArmatureAnimation::kFileBlend, loop ? engine::Loop::AsFile : engine::Loop::Once);
}

// The call ends at once and does not wait for the movement, so the delays placed after it decide
// how long a pose shows. The armature is fetched when the call runs, not when it is built.
engine::ActionPtr movementAction(const ActorPtr& actor, std::string name, bool loop) {
    return call([actor, name = std::move(name), loop] { playMovement(actor, name, loop); });
}

// A list that is too short reads as zeros: {0.7} gives 0.7 at index 0 and 0 at index 1.
double param(const std::vector<double>& params, std::size_t index) {
    return index < params.size() ? params[index] : 0;
}

// A node that is gone counts as standing at the origin, so callers need no null check.
engine::Vec2 positionOf(const ActorPtr& actor) {
    auto node = actor ? actor->getRenderNode() : nullptr;
    return node ? node->position() : engine::Vec2{};
}

// Flips the sign and keeps the size: -1 becomes 1, and a second call brings back -1. The actor
// must not be null.
void mirror(const ActorPtr& actor) {
    if (auto node = actor->getRenderNode()) node->setScaleX(-node->scaleX());
}

std::shared_ptr<engine::Node> testLayer() {
    return ActionTest::getInstance().lay;
}

}  // namespace

void runWinAction(const ActorPtr& actor) {
    auto armature = actor ? actor->getArmature() : nullptr;
    if (!armature) return;
    // Owned by the armature, whose animation holds it: it lives exactly as long as the armature does.
    armature->getAnimation().setMovementHandler(
        {*armature, "celebrate", [body = armature.get()](const engine::MovementEvent& event) {
             if (event.type == engine::MovementEventType::Complete)
                 body->getAnimation().play("celebrate02", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
         }});
    // Started only once the handler is in place, so that the end of this pose finds it.
    armature->getAnimation().play("celebrate01", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

engine::ActionPtr getStandAction(const ActorPtr& actor, bool loop) {
    return movementAction(actor, "stand", loop);
}

engine::ActionPtr getRunAction(const ActorPtr& actor, bool loop) {
    return movementAction(actor, "run", loop);
}

engine::ActionPtr getAttackAction(const ActorPtr& actor, int index, bool loop) {
    cclog("&&&&&&&&&&&&&&entid action:%d,------------", actor ? actor->getEntityID() : 0);
    return movementAction(actor, fmt::format("attack0{}", index), loop);
}

engine::ActionPtr getHurtAction(const ActorPtr& actor, bool loop) {
    return movementAction(actor, "hurt", loop);
}

engine::ActionPtr getDeadAction(const ActorPtr& actor, bool loop) {
    return movementAction(actor, "dead", loop);
}

engine::ActionPtr getMoveToAction(double seconds, float x, float y) {
    return engine::action::moveTo(seconds, {x, y});
}

engine::ActionPtr getMoveAction(double seconds, float dx, float dy) {
    return engine::action::moveBy(seconds, {dx, dy});
}

engine::ActionPtr getJumpAction(double seconds, float x, float y) {
    return engine::action::jumpTo(seconds, {x, y}, kJumpHeight, 1);
}

engine::ActionPtr getDealayAction(double seconds) {
    return delay(seconds);
}

// The move is relative to where the node stands: two in a row shift it by 60 points, and nothing
// here moves it back. A camp other than ATTACKER, 0 included, goes to the right.
engine::ActionPtr getStiffBackAction(int camp) {
    return engine::action::moveBy(kStiffBackSeconds, {camp == ActionHelper::ATTACKER ? -kRecoil : kRecoil, 0});
}

// Sets an absolute position, so repeated hits do not add up as they do with getStiffBackAction. It
// takes the container to rest at the origin, where getHurtResetAction puts it back. The fighter
// must not be null.
engine::ActionPtr getHurtBackAction(const ActorPtr& fighter) {
    return call([fighter] {
        if (auto main = fighter->getMainContainer())
            main->setPosition(fighter->getEntityType() == ActionHelper::ATTACKER ? -kRecoil : kRecoil, 0);
    });
}

engine::ActionPtr getHurtResetAction(const ActorPtr& fighter) {
    return call([fighter] {
        if (auto main = fighter->getMainContainer()) main->setPosition(0, 0);
    });
}

// The callback is copied at each run, so the action can run more than once. A fighter without a
// container gets no effect, and onComplete is then not called.
engine::ActionPtr getEffectAction(const ActorPtr& fighter, int effectId, Effect::CompleteCallback onComplete,
                                  int delayMs) {
    return call([fighter, effectId, onComplete = std::move(onComplete), delayMs] {
        if (auto container = fighter->getEffectContainer())
            EffectManager::getInstance().playEffect(container, effectId, {.onComplete = onComplete, .delay = delayMs});
    });
}

// Each finished movement counts one down and starts the next: a count of 3 gives three movements,
// three calls of onEach and one of onDone. The test follows the countdown, so a count of 0 still
// plays one movement and calls onEach once. Without an armature neither callback is called.
void getMultiAttack(const ActorPtr& actor, int count, base::Callback<void()> onEach, base::Callback<void()> onDone) {
    auto armature = actor ? actor->getArmature() : nullptr;
    if (!armature) return;
    // Shared, because the handler below cannot change what it captures by value, and copies of it
    // have to count down together.
    auto left = std::make_shared<int>(count);
    // The handler takes a plain pointer: a shared one, stored in the armature's own animation,
    // would make the armature keep itself alive.
    armature->getAnimation().setMovementHandler(
        {*armature, "multi-hurt",
         [body = armature.get(), left, onEach = std::move(onEach),
          onDone = std::move(onDone)](const engine::MovementEvent& event) {
             if (event.type != engine::MovementEventType::Complete) return;
             onEach();
             if (--*left > 0) {
                 body->getAnimation().play("hurt", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
                 return;
             }
             body->getAnimation().stop();
             onDone();
             // An empty handler replaces the counting one, so movements played later do not call
             // onEach again.
             body->getAnimation().setMovementHandler({*body, "multi-hurt-done", [](const engine::MovementEvent&) {}});
         }});
    armature->getAnimation().play("hurt", engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

Stages stand(const ActorPtr& actor) {
    return {{getStandAction(actor)}};
}

Stages run(const ActorPtr& actor) {
    return {{getRunAction(actor)}};
}

Stages attack(const ActorPtr& actor, int index) {
    return {{getAttackAction(actor, index)}};
}

// The first param is how many seconds the hurt pose shows before standing takes over: 0.7 for a
// close hit, 0.2 for a missile. next has to come last, since with no stage after this one it ends
// the action.
Stages normal_hurt(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next) {
    return {{getEffectAction(actor, kHurtEffect, {}, kHurtEffectDelayMs), getHurtAction(actor), delay(param(params, 0)),
             getStandAction(actor), call([actor] {
                 if (auto container = actor->getEffectContainer())
                     EffectManager::getInstance().removeEffect(*container, kHurtEffect);
             }),
             call(next)}};
}

// The params are seconds, dx and dy. With {2, 500, 0} an attacker at x 200 runs to 700 in 2 s,
// strikes, waits 0.8 s, and the second stage takes it back to 200. The hit starts along with the
// attack movement; its 0.7 s hurt pose fits within the 0.8 s wait.
Stages short_dis_attack(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next,
                        const ActorPtr& attacker, const ActorPtr& defender) {
    const double seconds = param(params, 0);
    const auto dx = static_cast<float>(param(params, 1));
    const auto dy = static_cast<float>(param(params, 2));
    // The stage is handed no attack index: the close attack is the first one.
    return {{getRunAction(actor), getMoveAction(seconds, dx, dy), movementAction(actor, "attack01", true),
             call([attacker, defender] {
                 ActionManager::getInstance().playAction(defender, ActionHelper::act_type::normal_hurt, {0.7}, {},
                                                         attacker, defender);
             }),
             delay(0.8), call(next)},
            moveBack(actor, seconds, dx, dy, next)};
}

// The move is relative, so the negated dx and dy lead back to the start. The two mirror calls
// belong together: the first turns the figure for the way back, the second restores its facing.
Stage moveBack(const ActorPtr& actor, double seconds, float dx, float dy, const NextStep& next) {
    return {call([actor] { mirror(actor); }), getRunAction(actor),   getMoveAction(seconds, -dx, -dy),
            call([actor] { mirror(actor); }), getStandAction(actor), call(next)};
}

// The first stage gives the attack movement 0.3 s, the second releases the missile and waits 0.3 s
// more. The missile flies for 0.4 s in a staged action of its own, so the attacker's done callback
// does not wait for the hit.
Stages long_dis_attack(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next,
                       const ActorPtr& attacker, const ActorPtr& defender) {
    (void)params;
    return {{movementAction(actor, "attack03", false), delay(0.3), call(next)},
            {call([actor, attacker, defender] {
                 auto layer = testLayer();
                 // Without a layer or a missile the defender is not hit, yet the attacker's stage
                 // still runs to its end.
                 if (!layer) return;
                 auto missile =
                     EffectManager::getInstance().playEffect(layer, kMissileEffect, {.delay = kMissileDelayMs});
                 if (!missile) return;
                 // The position is used as it is, so the actor's parent and the layer must share
                 // one coordinate space.
                 const auto at = positionOf(actor);
                 missile->setPosition(at.x + kMissileOffsetX, at.y);
                 // Signed, so it gives the direction too: a defender at x 200 and an attacker at
                 // 800 make -600, and a missile released at 850 ends at 250.
                 const double towards = positionOf(defender).x - positionOf(attacker).x;
                 ActionManager::getInstance().playAction(ActionActor::of(missile),
                                                         ActionHelper::act_type::normal_remote_effect,
                                                         {0.4, towards, 0}, {}, attacker, defender);
             }),
             delay(0.3), getStandAction(actor), call(next)}};
}

// Runs on the missile's node, not on a fighter; the params are the seconds, dx and dy of its
// flight. The layer is looked up anew in each call, as it may have changed during the flight.
Stages remote_effect(const ActorPtr& /*actor*/, const std::vector<double>& params, const NextStep& next,
                     const ActorPtr& attacker, const ActorPtr& defender) {
    return {
        {getMoveAction(param(params, 0), static_cast<float>(param(params, 1)), static_cast<float>(param(params, 2))),
         call([] {
             if (auto layer = testLayer())
                 if (auto missile = EffectManager::getInstance().getEffect(*layer, kMissileEffect))
                     missile->setVisible(false);
         }),
         call([attacker, defender] {
             ActionManager::getInstance().playAction(defender, ActionHelper::act_type::normal_hurt, {0.2}, {}, attacker,
                                                     defender);
         }),
         // One call: taking the missile away stops the actions running on it, the rest of this stage too.
         call([next] {
             if (auto layer = testLayer()) EffectManager::getInstance().removeEffect(*layer, kMissileEffect);
             next();
         })}};
}

}  // namespace framework::Act_Factory
