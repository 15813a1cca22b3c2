/*
 * Turns the battle's requests, which name fighters by id, into movements, actions and effects on
 * the nodes of the battle layer, and reports the end of a timed step through the Done it was
 * given. One-shot movements that the battle waits for go through playOnce(), stances and flinches
 * through playLoop(). The two share _awaited: while a fighter has a record there, a loop asked for
 * is parked in it and starts after the one-shot instead of cutting it off. Nodes are looked up by
 * id at each request, because a fighter can be cleared between two of them.
 */
#include "screens/battle/scene/BattleSceneView.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/flow/BattleClock.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "framework/DisplayUtil.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/AudioEngine.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleMapView.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"
#include "widgets/PlayerSex.h"

namespace screens {

namespace act = engine::action;
namespace BT = model::BattleType;

namespace {

// Marks the pending hide of a hit-point bar, so that showHpBar() can stop that one action and
// leave others on the same container alone.
constexpr int kHpBarTag = 4000;
constexpr float kPush = 30;
constexpr float kDodge = 40;
constexpr double kDodgeOut = 0.25;
constexpr double kDodgeBack = 0.1;
constexpr double kShakeStep = 0.04;
constexpr double kFleeSeconds = 0.2;
constexpr float kFleeLeft = -100;
constexpr float kFleeRight = 1060;
constexpr double kJumpShowDelay = 0.2;   // from the jump's effect to the body's showing
constexpr double kFlashShowDelay = 0.3;  // from the flash to the body's showing

engine::Vec2 toVec(battle::Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

// The layer and the effects are given the same random source as this view. The wave total is read
// from the options once, here, and newPhaseAndPlay() shows this stored number for the whole
// battle.
BattleSceneView::BattleSceneView(TouchBattleLayer& layer, base::Random& random)
    : _layer(layer), _random(random), _effects(layer, random), _waveTotal(layer.options().waveTotal) {
    _layer.setRandom(random);
}

BattleSceneView::~BattleSceneView() = default;

// The result is empty when the layer has no node for the id, so callers test it before use.
std::shared_ptr<BattleFighterNode> BattleSceneView::node(int fighterId) const {
    return _layer.fighterNode(fighterId);
}

// Reads the side from the rules' entity, not from the node, and gives 0 when the entity is gone.
// Callers compare the result with ATTACKER alone, so any other value is treated as the enemy's
// side.
int BattleSceneView::campOf(int fighterId) const {
    const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    return fighter != nullptr ? fighter->getEntityType() : 0;
}

// Plays a movement one time and keeps a record of it in _awaited until its Complete event.
// Starting another one-shot for the same fighter overwrites the record, and a loop parked in it is
// dropped with it.
void BattleSceneView::playOnce(BattleFighterNode& fighter, const std::string& movement, battle::Done onEnd) {
    engine::ArmatureAnimation* animation = fighter.getAnimation();
    if (animation == nullptr) {
        // A fighter without a body still goes on, on the next frame as a missing movement would.
        fighter.runAction(act::call([onEnd = std::move(onEnd)] {
            if (onEnd) onEnd();
        }));
        return;
    }
    const int id = fighter.getEntityID();
    // The record is written before the movement starts, so a loop asked for from now on finds it
    // and is parked.
    _awaited[id] = {movement, {}, false, false};
    animation->setMovementHandler({*this, base::formatText("once%d", id),
                                   [this, id, animation, onEnd = std::move(onEnd)](const engine::MovementEvent& e) {
                                       // Other movement events, such as a start, must not end the
                                       // wait.
                                       if (e.type != engine::MovementEventType::Complete) return;
                                       animation->setMovementHandler({});
                                       Awaited ended;
                                       // The record leaves the map before onEnd runs. onEnd may
                                       // ask for a stance or start the next one-shot under the
                                       // same id: with the old record still there, the stance
                                       // would be parked behind a movement that is already over,
                                       // and a later erase would remove the new one-shot's record.
                                       if (auto found = _awaited.find(id); found != _awaited.end()) {
                                           ended = std::move(found->second);
                                           _awaited.erase(found);
                                       }
                                       if (onEnd) onEnd();
                                       // The parked loop gives way to whatever onEnd has started.
                                       // For example, a "hurt" parked during "attack01" plays
                                       // after the swing, unless onEnd has already begun another
                                       // movement that is still playing.
                                       if (ended.next.empty() || animation->isPlaying()) return;
                                       if (auto shown = node(id))
                                           playLoop(id, *shown, ended.next, ended.restart, ended.faceHome);
                                   }});
    animation->play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

// Starts a looping movement, or parks it when the fighter is in the middle of a one-shot. The
// flinch "hurt" comes through here too, so it repeats until another movement replaces it.
void BattleSceneView::playLoop(int fighterId, BattleFighterNode& fighter, const std::string& movement, bool restart,
                               bool faceHome) {
    if (auto found = _awaited.find(fighterId); found != _awaited.end()) {
        // A dying fighter drops the request altogether; parked, it would put the fighter back into
        // a stance as soon as "dead" had ended.
        if (found->second.movement == "dead") return;
        // There is room for one parked loop and the latest request wins: "hurt" followed by
        // "stand" during a swing leaves "stand" to be played.
        found->second.next = movement;
        found->second.restart = restart;
        found->second.faceHome = faceHome;
        return;
    }
    engine::ArmatureAnimation* animation = fighter.getAnimation();
    if (animation == nullptr) return;
    // A loop that is already running is left alone, so asking for "stand" twice doesn't throw it
    // back to its first frame. With restart set it begins again even then, which lets a second hit
    // show a fresh flinch.
    if (restart || animation->currentMovementId() != movement || !animation->isPlaying()) {
        animation->stop();
        animation->play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    }
    if (faceHome)
        fighter.setDirection(campOf(fighterId) == BT::ATTACKER ? BT::directionType::RIGHT : BT::directionType::LEFT);
}

void BattleSceneView::driveClock(battle::BattleClock& clock) {
    // The schedule counts in seconds and the clock in milliseconds, so a frame of 0.016 s advances
    // the clock by 16. The callback keeps a reference to the clock, which therefore has to outlive
    // the schedule.
    _layer.schedule({*this, "clock", [&clock](double seconds) { clock.advance(seconds * 1000); }});
}

// --- the fighter's life on the field ---------------------------------------------------------------------------

void BattleSceneView::addFighter(int fighterId) {
    // The entity has to be registered with the rules under this id first: its type picks the team
    // and its field position the slot. Without it no node is made.
    auto* fighter = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (fighter == nullptr) return;
    if (fighter->getEntityType() == BT::ATTACKER) {
        _layer.setSelfTeam(fighter->getBattleFieldPosition(), *fighter);
        // A replay's portraits stand in one row centred in its panel, however many the record brings.
        if (_layer.options().observe) _layer.updateAvatarPos();
    } else {
        _layer.setEnemyTeam(fighter->getBattleFieldPosition(), *fighter);
    }
    // Fighters wait unseen until their entrance.
    if (auto shown = node(fighterId)) shown->setVisible(false);
}

// Places the fighter and shows it at once. onDone runs before this call returns, while the run,
// jump and flash entrances report back later from an action or an animation.
void BattleSceneView::playStandEnterAction(int fighterId, battle::Point position, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setPosition(toVec(position));
    fighter->setVisible(true);
    if (onDone) onDone();
}

// Moves the fighter from one point to the other while "run" plays, and calls onDone on arrival. A
// negative time counts as zero, so the fighter is then simply put at its goal.
void BattleSceneView::playRunEnterAction(int fighterId, double seconds, battle::Point from, battle::Point to,
                                         battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setVisible(true);
    fighter->setPosition(toVec(from));
    if (auto* animation = fighter->getAnimation()) animation->play("run");
    // It keeps running on arrival: what comes next plays its own movement.
    fighter->runAction(act::sequence({act::moveTo(std::max(0.0, seconds), toVec(to)), act::call([onDone] {
                                          if (onDone) onDone();
                                      })}));
}

// The node already stands on its slot: the slot is not applied again.
void BattleSceneView::playJumpEnterAction(int fighterId, double delayMs, battle::Point /*slot*/, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // The node is shown but its body is not: the jump's effect plays in a container of this same
    // node and would stay unseen if the whole node were hidden.
    fighter->setVisible(true);
    fighter->getBodyContainer()->setVisible(false);
    // The actions below belong to the fighter's node. Holding the node strongly in them would make
    // it keep itself alive, so they hold it weakly and do nothing once it is gone.
    std::weak_ptr<BattleFighterNode> weak = fighter;
    // With a delay of 500 ms the effect starts at 0.5 s and the body appears at 0.7 s. Only then
    // does "enter" play, and onDone waits for its end.
    fighter->runAction(act::sequence({act::delay(delayMs / 1000), act::call([weak] {
                                          if (auto shown = weak.lock())
                                              framework::EffectManager::getInstance().playEffect(
                                                  shown->getEffectContainer(), kJumpEffect);
                                      }),
                                      act::delay(kJumpShowDelay), act::call([this, weak, onDone] {
                                          auto shown = weak.lock();
                                          if (!shown) return;
                                          shown->getBodyContainer()->setVisible(true);
                                          playOnce(*shown, "enter", onDone);
                                      })}));
}

void BattleSceneView::playFlashEnterAction(int fighterId, double delayMs, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // The flash shows on the fighter's own effect layer while the fighter is still away: its body and its shadow
    // come with the flash.
    fighter->setVisible(true);
    fighter->getBodyContainer()->setVisible(false);
    fighter->getShadowContainer()->setVisible(false);
    // Two things have to end before the entrance is over: the flash effect and the body's own
    // enter frames. Each calls one(), in either order, and the second call takes the count from 1
    // to 0 and runs onDone.
    auto ends = std::make_shared<int>(2);
    auto one = [ends, onDone] {
        if (--*ends == 0 && onDone) onDone();
    };
    std::weak_ptr<BattleFighterNode> weak = fighter;
    fighter->runAction(act::sequence(
        {act::delay(delayMs / 1000), act::call([this, weak, one] {
             auto shown = weak.lock();
             if (!shown) return;
             auto flash = framework::EffectManager::getInstance().playEffect(
                 shown->getEffectContainer(), kFlashEffect,
                 {.onComplete = {*this, base::formatText("flash%d", shown->getEntityID()),
                                 [one](engine::Node&, int) { one(); }}});
             // When no effect could be started nothing will report its end, so its share is
             // counted here; otherwise the count would stop at 1 and onDone would not come.
             if (!flash) one();
         }),
         act::delay(kFlashShowDelay), act::call([this, fighterId, weak, one] {
             auto shown = weak.lock();
             if (!shown) return;
             shown->getBodyContainer()->setVisible(true);
             shown->getShadowContainer()->setVisible(true);
             const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
             // The model id in the base info goes before the entity's own, which is used when the
             // first is 0. A missing entity gives 0, and then no model data is looked up.
             const int modelId = entity == nullptr                    ? 0
                                 : entity->getBaseInfo().modelId != 0 ? entity->getBaseInfo().modelId
                                                                      : entity->getModelId();
             const auto* model =
                 modelId != 0 ? framework::EffectManager::getInstance().getActionData(modelId) : nullptr;
             engine::Armature* body = shown->shownBody();
             // A model without enter frames has entered when its flash ends.
             if (model == nullptr || !model->enterFromFrame || body == nullptr) {
                 one();
                 return;
             }
             auto shared = std::static_pointer_cast<engine::Armature>(body->shared());
             // A model that names only a first enter frame uses it as the last one too: a start of
             // 12 without an end plays 12 to 12. The frames run one time and then count as the
             // second end.
             framework::AnimateManager::getInstance().playAnimationWithFrame(
                 shared, "enter", *model->enterFromFrame, model->enterToFrame.value_or(*model->enterFromFrame), 1,
                 {*this, base::formatText("frames%d", fighterId), [one](int) { one(); }});
         })}));
}

// Puts a living fighter into a looping stance. A fighter whose entity is missing or dead is left
// as it is, so a late request can't raise a fallen one. The loop is neither restarted nor turned
// home, and playLoop() parks it during a one-shot.
void BattleSceneView::stand(int fighterId, const char* movement) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr || entity->getIsDead()) return;
    playLoop(fighterId, *fighter, movement, false, false);
}

void BattleSceneView::playStandAction(int fighterId) {
    stand(fighterId, "stand");
}

// The second stance loops "attack02_01" under the same conditions as the plain one.
void BattleSceneView::playStandAction2(int fighterId) {
    stand(fighterId, "attack02_01");
}

// Turns the fighter to its side's own direction: right for attackers, left for the others.
void BattleSceneView::faceHome(int fighterId) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // A fighter whose movement the battle waits for turns home once it ends, with the stance that follows.
    if (auto found = _awaited.find(fighterId); found != _awaited.end()) {
        found->second.faceHome = true;
        return;
    }
    fighter->setDirection(campOf(fighterId) == BT::ATTACKER ? BT::directionType::RIGHT : BT::directionType::LEFT);
}

// Plays straight on the fighter's animation, as playWinAction() does, without the parking that
// playLoop() offers and without a record in _awaited.
void BattleSceneView::playRunAction(int fighterId) {
    if (auto fighter = node(fighterId)) {
        if (auto* animation = fighter->getAnimation()) animation->play("run");
    }
}

void BattleSceneView::playWinAction(int fighterId) {
    if (auto fighter = node(fighterId)) {
        if (auto* animation = fighter->getAnimation()) animation->play("celebrate01");
    }
}

// Plays one swing, on the fighter or on its clone, and reports two moments: the hit, at the
// movement's first frame event, and the end. The movement's name is built from the index, so 2
// plays "attack02".
void BattleSceneView::playAttackAction(int fighterId, int index, battle::Done onComplete, battle::Done onFrameEvent,
                                       bool useClone) {
    const std::string movement = base::formatText("attack0%d", index);
    // The clone's swing has handlers of its own and leaves no record in _awaited, so the fighter
    // itself can still change its stance while the clone attacks.
    if (useClone) {
        const auto* clone = cloneOf(fighterId);
        if (clone == nullptr) return;
        engine::ArmatureAnimation& animation = (*clone)->getAnimation();
        // A hit handler left from an earlier swing that met no frame event must not fire during
        // this one.
        animation.setFrameHandler({});
        if (onFrameEvent) {
            animation.setFrameHandler({*this, base::formatText("clonehit%d", fighterId),
                                       [a = &animation, onFrameEvent](const engine::FrameEventInfo&) {
                                           // The handler takes itself off at the first frame
                                           // event, so a movement with several events still
                                           // reports one hit.
                                           a->setFrameHandler({});
                                           onFrameEvent();
                                       }});
        }
        animation.setMovementHandler({*this, base::formatText("clone%d", fighterId),
                                      [a = &animation, onComplete](const engine::MovementEvent& e) {
                                          if (e.type != engine::MovementEventType::Complete) return;
                                          a->setMovementHandler({});
                                          if (onComplete) onComplete();
                                      }});
        animation.play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
        return;
    }
    auto fighter = node(fighterId);
    if (!fighter) return;
    engine::ArmatureAnimation* animation = fighter->getAnimation();
    if (animation == nullptr) {
        // Without a body there is no movement to wait for. Both callbacks still come, the hit
        // before the end as in a real swing, and from an action instead of from inside this call.
        fighter->runAction(act::call([onFrameEvent, onComplete] {
            if (onFrameEvent) onFrameEvent();
            if (onComplete) onComplete();
        }));
        return;
    }
    if (onFrameEvent) {
        animation->setFrameHandler(
            {*this, base::formatText("hit%d", fighterId), [animation, onFrameEvent](const engine::FrameEventInfo&) {
                 animation->setFrameHandler({});
                 onFrameEvent();
             }});
    } else {
        // This swing reports no hit, so a handler left from the swing before is removed here too.
        animation->setFrameHandler({});
    }
    playOnce(*fighter, movement, std::move(onComplete));
}

void BattleSceneView::playHurtAction(int fighterId, bool push) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // A fighter hit during its own swing (by its own skill, or by a hit of the action before) keeps swinging and
    // flinches after it.
    playLoop(fighterId, *fighter, "hurt", true, false);
    // The push moves the inner container 30 away from the enemy, attackers to the left and the
    // others to the right. The node itself keeps its place on the field, and resetHurtAction()
    // brings the container back to 0. The push comes at once, even when the flinch has been
    // parked.
    if (push) fighter->getMainContainer()->setPosition(campOf(fighterId) == BT::ATTACKER ? -kPush : kPush, 0);
}

// Shakes the inner container sideways in steps of 0.04 s: kind 0 makes 7 steps of 4, which takes
// 0.28 s, and any other kind 3 steps of 2, which takes 0.12 s.
void BattleSceneView::playHurtShakeAction(int fighterId, int kind) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    const auto& main = fighter->getMainContainer();
    // Each step is set from this starting point and not from the step before, so the offsets don't
    // add up and a push is kept. An attacker pushed to -30 swings between -26 and -34 with kind 0.
    const engine::Vec2 p = main->position();
    float offset = kind == 0 ? 4 : 2;
    const int steps = kind == 0 ? 7 : 3;
    std::vector<engine::ActionPtr> moves;
    for (int k = 0; k < steps; ++k) {
        moves.push_back(act::delay(kShakeStep));
        moves.push_back(act::call([m = main.get(), p, offset] { m->setPosition(p.x + offset, p.y); }));
        offset = -offset;
    }
    // The steps end on an offset, since their number is odd, so the starting point is put back
    // explicitly.
    moves.push_back(act::call([m = main.get(), p] { m->setPosition(p); }));
    main->runAction(act::sequence(std::move(moves)));
}

void BattleSceneView::playMissAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // The dodge goes 40 backwards, away from the enemy, in 0.25 s and returns in 0.1 s. It ends at
    // 0, whatever offset the container had before.
    const float away = campOf(fighterId) == BT::ATTACKER ? -kDodge : kDodge;
    fighter->getMainContainer()->runAction(
        act::sequence({act::moveTo(kDodgeOut, {away, 0}), act::moveTo(kDodgeBack, {0, 0}), act::call([onDone] {
                           if (onDone) onDone();
                       })}));
}

void BattleSceneView::resetHurtAction(int fighterId, double seconds, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    const auto& main = fighter->getMainContainer();
    // A shake or a dodge that is still running would keep writing the container's position, so it
    // is stopped before the way back begins.
    main->stopAllActions();
    // With no time to spend the container is put back at once, and onDone runs before this call
    // returns.
    if (seconds <= 0) {
        main->setPosition(0, 0);
        if (onDone) onDone();
        return;
    }
    main->runAction(act::sequence({act::moveTo(seconds, {0, 0}), act::call([onDone] {
                                       if (onDone) onDone();
                                   })}));
}

void BattleSceneView::setAttackerDirection(int fighterId, int targetId) {
    auto fighter = node(fighterId);
    auto target = node(targetId);
    if (!fighter || !target) return;
    // A target straight above or below, at the same x, counts as being on the right.
    const int direction =
        target->position().x >= fighter->position().x ? BT::directionType::RIGHT : BT::directionType::LEFT;
    fighter->setDirection(direction);
    // The rules' entity is turned together with the node, so both keep the same direction.
    if (auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId)) entity->setDirection(direction);
}

void BattleSceneView::setAttackerFront(int fighterId, int targetId) {
    auto fighter = node(fighterId);
    auto target = node(targetId);
    if (!fighter || !target) return;
    // The fighter is raised only when it would not already be drawn in front: against a target at
    // 5, a fighter at 3 goes to 6, while one at 8 stays. resetFighterDepth() later gives it its
    // slot's order again.
    if (target->localZOrder() >= fighter->localZOrder()) fighter->setLocalZOrder(target->localZOrder() + 1);
}

void BattleSceneView::updateEntityModel(int fighterId) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr) return;
    auto& animations = framework::AnimateManager::getInstance();
    // The new body is fetched before anything changes, so a model that can't be loaded leaves the
    // old body in place.
    auto body = animations.getArmatureFromEffectId(entity->getModelId());
    if (!body) return;
    // The old body's file loses its user with the old body.
    fighter->holdBodyFile(animations.getFileFromEffectId(entity->getModelId()));
    fighter->setBodyModel(body);
    // The stance comes after the swap so that it plays on the new body's animation. A dead fighter
    // gets none, because stand() turns it away.
    playStandAction(fighterId);
}

void BattleSceneView::addCloneEntity(int fighterId, battle::Point position, int zOrder) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr) return;
    // A fighter has at most one clone. The old one goes first, which also gives back its use of
    // the model's file before the entry is overwritten.
    removeCloneEntity(fighterId);
    auto clone = framework::AnimateManager::getInstance().getArmatureFromEffectId(entity->getModelId());
    if (!clone) return;
    clone->setPosition(toVec(position));
    // The clone is drawn as its fighter is: at the field's size of the figures and the body's own.
    const engine::Armature* body = fighter->getBodyArmature().get();
    // A node scale of 0.8 and a body scale of 1.5 give 1.2. When getBodyScaleX() is -1 the clone's
    // x scale becomes -1.2, which mirrors it to look the same way as its fighter.
    const float size = fighter->scaleY() * (body != nullptr ? body->scaleY() : 1.0F);
    clone->setScale(fighter->getBodyScaleX() * size, size);
    // The clone stands in the fighters' own layer, so its order is compared directly with theirs.
    _layer.getFighterLayer()->addChild(clone, zOrder);
    _clones[fighterId] = clone;
    // The file is noted now because the entity's model may change while the clone is shown; the
    // release has to name the file this clone was made from.
    _cloneFiles[fighterId] = framework::AnimateManager::getInstance().getFileFromEffectId(entity->getModelId());
}

void BattleSceneView::removeCloneEntity(int fighterId) {
    auto found = _clones.find(fighterId);
    if (found == _clones.end()) return;
    // The handlers come off first, so a clone removed in mid-swing no longer reports a hit or an
    // end to the battle.
    found->second->getAnimation().setMovementHandler({});
    found->second->getAnimation().setFrameHandler({});
    found->second->removeFromParent();
    // The view lets go of the clone before the file it was made from is released below.
    _clones.erase(found);
    // The clone was one more user of its model's file.
    framework::AnimateManager::getInstance().releaseArmature(_cloneFiles[fighterId]);
    _cloneFiles.erase(fighterId);
}

// The pointer leads into the _clones map and is null when the fighter has no clone. It must not be
// kept across a call that adds or removes this fighter's clone.
const std::shared_ptr<engine::Armature>* BattleSceneView::cloneOf(int fighterId) const {
    auto found = _clones.find(fighterId);
    return found == _clones.end() ? nullptr : &found->second;
}

void BattleSceneView::moveFighterToTarget(int fighterId, int targetId, double seconds, double distance,
                                          battle::Done onDone) {
    _layer.moveFighterToTarget(fighterId, targetId, seconds, distance, [onDone](int) {
        if (onDone) onDone();
    });
}

void BattleSceneView::moveFighterToOriginalPos(int fighterId, double seconds, battle::Done onDone) {
    if (!node(fighterId)) return;
    _layer.moveFighterToOriginalPos(fighterId, seconds, [this, fighterId, onDone](int) {
        // The fighter may have been cleared on its way, so it is looked up again before it is
        // turned to its side's direction. onDone is called in either case.
        if (auto fighter = node(fighterId))
            fighter->setDirection(campOf(fighterId) == BT::ATTACKER ? BT::directionType::RIGHT
                                                                    : BT::directionType::LEFT);
        if (onDone) onDone();
    });
}

// Plays "blink" where the fighter stands and moves it only when that movement has ended. Both
// nodes are held weakly in between; if either is gone by then the jump is left out, but onDone
// still comes.
void BattleSceneView::blinkEntityTo(int fighterId, int targetId, double distance, battle::Done onDone) {
    auto fighter = node(fighterId);
    auto target = node(targetId);
    if (!fighter || !target) return;
    // The wait is the fighter's own: it holds neither fighter.
    std::weak_ptr<BattleFighterNode> weakFighter = fighter;
    std::weak_ptr<BattleFighterNode> weakTarget = target;
    playOnce(*fighter, "blink", [weakFighter, weakTarget, distance, onDone] {
        auto shown = weakFighter.lock();
        auto to = weakTarget.lock();
        if (shown && to) {
            engine::Vec2 at = to->position();
            // The fighter lands short of its target, on the side it came from. With a target at
            // 600 and a distance of 80, a fighter from 200 lands at 520 and one from 700 at 680;
            // at equal x it lands on the right, at 680. The height is the target's.
            at.x += static_cast<float>(at.x > shown->position().x ? -distance : distance);
            shown->setPosition(at);
        }
        if (onDone) onDone();
    });
}

// The way back has no movement: the fighter is set on the position the layer keeps for it, and
// onDone runs before the call returns.
void BattleSceneView::blinkEntityBack(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setPosition(_layer.getFighterPos(fighterId));
    if (onDone) onDone();
}

void BattleSceneView::playFleeAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // Each side flees backwards, attackers to the left and the others to the right, and keeps its
    // height on the way.
    const float x = campOf(fighterId) == BT::ATTACKER ? kFleeLeft : kFleeRight;
    _layer.moveFighter(
        fighterId, {x, fighter->position().y}, kFleeSeconds,
        [onDone](int) {
            if (onDone) onDone();
        },
        fighterId);
}

// The record that playOnce() makes under the name "dead" is what playLoop() looks for when it
// drops stances for a dying fighter, so this name has to be the same in both places.
void BattleSceneView::playDeadMovement(int fighterId, battle::Done onEnd) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->clearAllEffect();
    playOnce(*fighter, "dead", std::move(onEnd));
}

void BattleSceneView::playEntityFade(int fighterId, double delay, double seconds, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    engine::Armature* body = fighter->shownBody();
    if (body == nullptr) {
        // Nothing to fade: the caller still goes on, on the next frame as a fade of nothing would.
        fighter->runAction(act::call([onDone] {
            if (onDone) onDone();
        }));
        return;
    }
    // The body is made of parts, and its opacity reaches them only with cascading on; without it
    // the fade would not show on them.
    body->setCascadeOpacity(true);
    body->runAction(
        act::sequence({act::delay(std::max(0.0, delay)), act::fadeTo(std::max(0.0, seconds), 0), act::call([onDone] {
                           if (onDone) onDone();
                       })}));
}

void BattleSceneView::playReviveAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // playEntityFade() leaves the body at opacity 0, so it is made opaque again first, or the
    // revival would play unseen.
    if (engine::Armature* body = fighter->shownBody()) body->setOpacity(255);
    playOnce(*fighter, "revive", std::move(onDone));
}

// --- effects ---------------------------------------------------------------------------------------------------

void BattleSceneView::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount,
                                           battle::Done onAllDone, std::optional<battle::Point> position) {
    // Without a position the optional stays empty and the effects choose the place themselves.
    std::optional<engine::Vec2> at;
    if (position) at = toVec(*position);
    _effects.playEffectWithEntity(fighterId, effectIds, playCount, std::move(onAllDone), at);
}

void BattleSceneView::removeEffectWithEntity(int fighterId, int effectId) {
    _effects.removeEffectWithEntity(fighterId, effectId);
}

void BattleSceneView::playEffectAtFighter(int fighterId, int effectId) {
    _effects.playEffectAtFighter(fighterId, effectId);
}

void BattleSceneView::removeEffectAtFighter(int fighterId, int effectId) {
    _effects.removeEffectAtFighter(fighterId, effectId);
}

void BattleSceneView::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                      battle::Done onAllDone) {
    _effects.playGroupEffect(effectIds, targetIds, std::move(onAllDone));
}

void BattleSceneView::playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, battle::Done onLand) {
    // Only the straight flight and the volley's arc are flown; any other trace flies straight.
    _effects.playEffectFlyTo(attackerId, targetId, effectId, traceType == model::EffectMoveTraceType::CURVE,
                             std::move(onLand));
}

void BattleSceneView::playUpanisadEffect(battle::Done onDone) {
    // The cut-in shows the player's own lead, as the role record says when the ultimate plays.
    _effects.playUpanisadEffect(widgets::playerIsFemale(), std::move(onDone));
}

void BattleSceneView::playDemonEnter(int camp, int modelId, battle::Done onDone) {
    _effects.playDemonEnter(camp, modelId, std::move(onDone));
}

void BattleSceneView::playDemonAddFC(int camp, double bonus) {
    _effects.playDemonAddFC(camp, bonus);
}

void BattleSceneView::playPasSkillEffect(int fighterId, int scriptId) {
    _effects.playPasSkillEffect(fighterId, scriptId);
}

// --- the scene -------------------------------------------------------------------------------------------------

void BattleSceneView::moveMapToNext() {
    // The wave index is read at the moment of the call, so the battle manager has to be on the new
    // wave already.
    _layer.moveMapToNext(model::BattleManager::getInstance().getWaveIndex());
}

void BattleSceneView::battleStarted() {
    _layer.showUI();
    // A replay shows its interface without the opening move; moveUI() makes that move without
    // asking for the mode.
    if (!_layer.options().observe) _layer.moveUIWithStart();
}

void BattleSceneView::newPhaseAndPlay() {
    // The current wave comes from the battle manager, the total from the options read at
    // construction.
    _layer.showNewPhase(model::BattleManager::getInstance().getWaveIndex(), _waveTotal);
    _layer.showRoundView();
}

void BattleSceneView::setMapIndex(int wave) {
    // The layer may have no map node, and then the request is dropped.
    if (const auto& map = _layer.getMapNode()) map->setSceneIndex(wave);
}

void BattleSceneView::showStatisticView(const battle::HurtSummary& summary) {
    _layer.showStatisticView(summary);
}

void BattleSceneView::showMapOnly(bool flag) {
    _layer.showMapOnly(flag);
}

void BattleSceneView::moveMapBy(double distance, battle::Done onDone, double seconds) {
    _layer.moveMapBy(distance, std::move(onDone), seconds);
}

void BattleSceneView::jumpMapTo(double x) {
    _layer.jumpMapTo(static_cast<float>(x));
}

double BattleSceneView::calcMapMovePos(double x) const {
    return _layer.calcMapMovePos(x);
}

void BattleSceneView::addAnimationToMap(const std::shared_ptr<engine::Node>& node) {
    _layer.addAnimationToMap(node);
}

void BattleSceneView::moveUI() {
    _layer.moveUIWithStart();
}

std::shared_ptr<engine::Node> BattleSceneView::getPlotLayer() const {
    return _layer.getPlotLayer();
}

std::shared_ptr<engine::Node> BattleSceneView::getHeroAnimLayer() const {
    return _layer.getHeroAnimLayer();
}

void BattleSceneView::shakeScreen(int shakeNum) {
    _layer.shakeScreen(shakeNum);
}

void BattleSceneView::showUpanisadShadow(bool shown) {
    _layer.showUpanisadShadow(shown);
}

void BattleSceneView::setFighterDownDepth(int fighterId) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr) return;
    // The field position is held within 1 to 6 before it indexes the table of depths: 0 is read as
    // 1 and 9 as 6.
    const auto slot = static_cast<std::size_t>(std::clamp(entity->getBattleFieldPosition(), 1, 6));
    fighter->setLocalZOrder(model::BATTLE_LAYER_Z::downFighter[slot]);
}

// Gives the fighter its slot's normal order again, which undoes both setFighterDownDepth() and the
// raise made by setAttackerFront().
void BattleSceneView::resetFighterDepth(int fighterId) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr) return;
    const auto slot = static_cast<std::size_t>(std::clamp(entity->getBattleFieldPosition(), 1, 6));
    fighter->setLocalZOrder(model::BATTLE_LAYER_Z::normalFighter[slot]);
}

void BattleSceneView::updateRound(int round) {
    _layer.updateRound(round);
}

void BattleSceneView::showHitsTimes(int hit, int hits) {
    _layer.showHitsView(hit, hits);
}

void BattleSceneView::playAudio(int soundId, double delayMs) {
    // An id of 0 means that there is no sound to play.
    if (soundId == 0) return;
    if (delayMs <= 0) {
        framework::AudioEngine::getInstance().playEffect(soundId);
        return;
    }
    // The wait runs on the layer and not on a fighter, so the sound still comes when the fighter
    // it belongs to has been cleared. A delay of 250 ms becomes 0.25 s.
    _layer.runAction(act::sequence({act::delay(delayMs / 1000), act::call([soundId] {
                                        framework::AudioEngine::getInstance().playEffect(soundId);
                                    })}));
}

// --- texts -----------------------------------------------------------------------------------------------------

void BattleSceneView::displayHurtNum(int fighterId, double amount, bool crit, bool total) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    _layer.displayHurtNum({.node = fighter, .hurtNum = amount, .isCrit = crit, .isTotalNum = total});
}

void BattleSceneView::playTargetTriggerText(int fighterId, int kind) {
    if (auto fighter = node(fighterId)) _layer.displayTriggerText(*fighter, kind);
}

void BattleSceneView::displayTreasureText(int fighterId, double amount) {
    if (auto fighter = node(fighterId)) _layer.displayTreasureText(*fighter, amount);
}

void BattleSceneView::displayAddBuffEffect(int fighterId, const model::BuffEffectVO& buff) {
    if (auto fighter = node(fighterId)) _layer.displayAddBuffEffect(*fighter, buff);
}

// --- what the rules show ---------------------------------------------------------------------------------------

void BattleSceneView::initHp(int fighterId, double hp, double totalHp) {
    // The fighter on the field and its portrait each have a bar of their own. Either can be
    // missing, so each is looked up and tested separately.
    if (auto fighter = node(fighterId)) fighter->initHp(hp, totalHp);
    if (auto avatar = _layer.avatarOf(fighterId)) avatar->initHp(hp, totalHp);
}

void BattleSceneView::updateHp(int fighterId, double hp, double shieldLeft) {
    // The shield first: a hit that breaks a shield drains it before the loss trails.
    if (auto fighter = node(fighterId)) {
        fighter->updateShieldHp(shieldLeft);
        fighter->updateHp(hp);
    }
    if (auto avatar = _layer.avatarOf(fighterId)) {
        // The portrait takes the shield before the hit points as well, so that both bars change in
        // the same order.
        avatar->updateShieldHp(shieldLeft);
        avatar->setHp(hp);
    }
}

void BattleSceneView::initShieldHp(int fighterId, double shield) {
    if (auto fighter = node(fighterId)) fighter->initShieldHp(shield);
    if (auto avatar = _layer.avatarOf(fighterId)) avatar->initShieldHp(shield);
}

// Shows the bar for kHpBarMs and then hides it. Each call begins the wait anew, so a fighter hit
// again and again keeps its bar until that time has passed since the last hit.
void BattleSceneView::showHpBar(int fighterId) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setHpVisible(true);
    // The hide from an earlier call has to go first, or it would take the bar away in the middle
    // of the new wait.
    fighter->getHpContainer()->stopActionsByTag(kHpBarTag);
    auto hide =
        act::sequence({act::delay(kHpBarMs / 1000.0), act::call([f = fighter.get()] { f->setHpVisible(false); })});
    hide->setTag(kHpBarTag);
    fighter->getHpContainer()->runAction(hide);
}

// A hide that is still waiting is left in place: it would only hide the bar a second time, and
// showHpBar() stops it before showing the bar again.
void BattleSceneView::hideHpBar(int fighterId) {
    if (auto fighter = node(fighterId)) fighter->setHpVisible(false);
}

void BattleSceneView::clearDisplayNode(int fighterId) {
    // The record goes with the fighter. Left behind, it would make playLoop() park every loop of a
    // later fighter under the same id, waiting for an end that doesn't come.
    _awaited.erase(fighterId);
    // The clone is a separate child of the fighters' layer, so it is removed by its own call,
    // which also releases its file.
    removeCloneEntity(fighterId);
    _layer.removeFighter(fighterId);
}

void BattleSceneView::addBuffEffects(int fighterId, const model::BuffEffectVO& buff) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    if (buff.id == model::BuffType::DEFORM) fighter->deformation();
    auto& effects = framework::EffectManager::getInstance();
    if (buff.effectIds) {
        for (const int id : *buff.effectIds) {
            const auto* data = effects.getEffectData(id);
            // An effect id without data is skipped, and the buff's other effects still play.
            if (data == nullptr) continue;
            // The data's hierarchy picks the container: 2 goes to the bottom one, any other value
            // to the ordinary one.
            const auto& container =
                data->getHierarchy() == 2 ? fighter->getBottomBuffEffectContainer() : fighter->getBuffEffectContainer();
            auto effect = effects.playEffect(container, id, {.loop = 0});
            _effects.setEffectDirection(effect.get(), fighterId);
        }
    }
    if (buff.avatarEffectId != 0) {
        // The mark on the portrait is separate from the effects on the body, and it is left out
        // for a fighter that has no portrait.
        if (auto avatar = _layer.avatarOf(fighterId))
            effects.playEffect(avatar->getBuffNode(), buff.avatarEffectId, {.loop = 0});
    }
}

void BattleSceneView::removeBuffEffects(int fighterId, const model::BuffEffectVO& buff) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    if (buff.id == model::BuffType::DEFORM) fighter->undeformation();
    auto& effects = framework::EffectManager::getInstance();
    if (buff.effectIds) {
        for (const int id : *buff.effectIds) {
            // Which container an effect went into is not recorded, so both are asked to remove it;
            // this also works without reading the effect's data again.
            effects.removeEffect(*fighter->getBuffEffectContainer(), id);
            effects.removeEffect(*fighter->getBottomBuffEffectContainer(), id);
        }
    }
    if (buff.avatarEffectId != 0) {
        if (auto avatar = _layer.avatarOf(fighterId)) effects.removeEffect(*avatar->getBuffNode(), buff.avatarEffectId);
    }
}

}  // namespace screens
