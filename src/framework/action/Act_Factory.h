#pragma once
// Ready-made actions for armature actors: instant actions that start a movement (stand, run, attack, hurt, dead),
// moves, jumps and delays, recoils, effects, the victory celebration, and the stage lists of the staged attack and
// hurt sequences that ActionManager runs.
//
//   auto walker = framework::ActionActor::of(fighterNode);
//   fighterNode->runAction(engine::action::sequence({framework::Act_Factory::getRunAction(walker, true),
//                                                    framework::Act_Factory::getMoveToAction(0.6, 300, 120),
//                                                    engine::action::call([this] { arrived(); })}));
//
// A loop flag of false plays the movement once; true plays it as the armature file says.

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "engine/action/Action.h"
#include "framework/action/ActionActor.h"
#include "framework/effect/Effect.h"

namespace framework::Act_Factory {

using Stage = std::vector<engine::ActionPtr>;
using Stages = std::vector<Stage>;
// Ends a stage: the staged action goes on to its next stage.
using NextStep = std::function<void()>;

// Celebrates once ("celebrate01") and then loops the second pose ("celebrate02") until another movement plays.
void runWinAction(const ActorPtr& actor);

engine::ActionPtr getStandAction(const ActorPtr& actor, bool loop = true);
engine::ActionPtr getRunAction(const ActorPtr& actor, bool loop = true);
// "attack01" to "attack03" by the index; building it logs the fighter id.
engine::ActionPtr getAttackAction(const ActorPtr& actor, int index, bool loop = true);
engine::ActionPtr getHurtAction(const ActorPtr& actor, bool loop = true);
engine::ActionPtr getDeadAction(const ActorPtr& actor, bool loop = true);

engine::ActionPtr getMoveToAction(double seconds, float x, float y);
engine::ActionPtr getMoveAction(double seconds, float dx, float dy);
// One jump, 100 points high, to (x, y).
engine::ActionPtr getJumpAction(double seconds, float x, float y);
engine::ActionPtr getDealayAction(double seconds);

// 30 points back over 0.2 s: to the left for the attacking camp, to the right for the other.
engine::ActionPtr getStiffBackAction(int camp);
// Puts the fighter's main container 30 points back (by its camp), and back at the origin.
engine::ActionPtr getHurtBackAction(const ActorPtr& fighter);
engine::ActionPtr getHurtResetAction(const ActorPtr& fighter);
// Plays an effect in the fighter's effect container.
engine::ActionPtr getEffectAction(const ActorPtr& fighter, int effectId, Effect::CompleteCallback onComplete = {},
                                  int delayMs = 0);

// Plays "hurt" count times in a row, calling onEach after each; then stops and calls onDone.
void getMultiAttack(const ActorPtr& actor, int count, base::Callback<void()> onEach, base::Callback<void()> onDone);

// Stage lists of one stage holding the stand action, the run action, or the attack action.
Stages stand(const ActorPtr& actor);
Stages run(const ActorPtr& actor);
Stages attack(const ActorPtr& actor, int index);

// The staged sequences (params in seconds and points) and the move-back stage of the close attack.
Stages normal_hurt(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next);
Stages short_dis_attack(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next,
                        const ActorPtr& attacker, const ActorPtr& defender);
Stage moveBack(const ActorPtr& actor, double seconds, float dx, float dy, const NextStep& next);
Stages long_dis_attack(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next,
                       const ActorPtr& attacker, const ActorPtr& defender);
Stages remote_effect(const ActorPtr& actor, const std::vector<double>& params, const NextStep& next,
                     const ActorPtr& attacker, const ActorPtr& defender);

}  // namespace framework::Act_Factory
