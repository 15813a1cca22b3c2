#include "screens/battle/scene/BattleSceneView.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/flow/BattleClock.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/RoundData.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "framework/DisplayUtil.h"
#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "framework/sound/AudioEngine.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleManager.h"
#include "screens/battle/scene/BattleFighterNode.h"
#include "screens/battle/scene/BattleMapView.h"
#include "screens/battle/scene/BattleRoleAvatarNode.h"
#include "screens/battle/scene/TouchBattleLayer.h"

namespace screens {

namespace act = engine::action;
namespace BT = model::BattleType;
namespace Join = model::BattleJoinType;

namespace {

constexpr int kHpBarTag = 4000;
constexpr float kPush = 30;
constexpr float kDodge = 40;
constexpr double kDodgeOut = 0.25;
constexpr double kDodgeBack = 0.1;
constexpr double kShakeStep = 0.04;
constexpr double kFadeWait = 0.3;
constexpr double kFade = 0.5;
constexpr double kFleeSeconds = 0.2;
constexpr float kFleeLeft = -100;
constexpr float kFleeRight = 1060;
constexpr float kRunFrom = 220;  // how far off its place a running entrance starts

}  // namespace

BattleSceneView::BattleSceneView(TouchBattleLayer& layer, base::Random& random)
    : _layer(layer), _random(random), _effects(layer, random), _waveTotal(layer.options().waveTotal) {
    _layer.setRandom(random);
}

BattleSceneView::~BattleSceneView() = default;

std::shared_ptr<BattleFighterNode> BattleSceneView::node(int fighterId) const {
    return _layer.fighterNode(fighterId);
}

int BattleSceneView::campOf(int fighterId) const {
    const auto* fighter = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    return fighter != nullptr ? fighter->getEntityType() : 0;
}

std::vector<int> BattleSceneView::campFighters(int camp) const {
    if (_round != nullptr) return camp == BT::ATTACKER ? _round->getAttackerTeam() : _round->getStrikerTeam();
    std::vector<int> ids;
    const auto& dict = camp == BT::ATTACKER ? battle::EntityManager::getInstance().getAllyAliveEntityDict()
                                            : battle::EntityManager::getInstance().getEnemyAliveEntityDict();
    for (const auto& [id, fighter] : dict)
        ids.push_back(id);
    return ids;
}

void BattleSceneView::playOnce(BattleFighterNode& fighter, const std::string& movement, battle::Done onEnd) {
    engine::ArmatureAnimation* animation = fighter.getAnimation();
    if (animation == nullptr) {
        // A fighter without a body still goes on, on the next frame as a missing movement would.
        fighter.runAction(act::call([onEnd] {
            if (onEnd) onEnd();
        }));
        return;
    }
    const int id = fighter.getEntityID();
    _awaited[id] = {movement, {}, false, false};
    animation->setMovementHandler(
        {*this, base::formatText("once%d", id), [this, id, animation, onEnd](const engine::MovementEvent& e) {
             if (e.type != engine::MovementEventType::Complete) return;
             animation->setMovementHandler({});
             Awaited ended;
             if (auto found = _awaited.find(id); found != _awaited.end()) {
                 ended = std::move(found->second);
                 _awaited.erase(found);
             }
             if (onEnd) onEnd();
             if (ended.next.empty() || animation->isPlaying()) return;
             if (auto shown = node(id)) playLoop(id, *shown, ended.next, ended.restart, ended.faceHome);
         }});
    animation->play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
}

void BattleSceneView::playLoop(int fighterId, BattleFighterNode& fighter, const std::string& movement, bool restart,
                               bool faceHome) {
    if (auto found = _awaited.find(fighterId); found != _awaited.end()) {
        if (found->second.movement == "dead") return;
        found->second.next = movement;
        found->second.restart = restart;
        found->second.faceHome = faceHome;
        return;
    }
    engine::ArmatureAnimation* animation = fighter.getAnimation();
    if (animation == nullptr) return;
    if (restart || animation->currentMovementId() != movement || !animation->isPlaying()) {
        animation->stop();
        animation->play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    }
    if (faceHome)
        fighter.setDirection(campOf(fighterId) == BT::ATTACKER ? BT::directionType::RIGHT : BT::directionType::LEFT);
}

void BattleSceneView::driveClock(battle::BattleClock& clock) {
    _layer.schedule({*this, "clock", [&clock](double seconds) { clock.advance(seconds * 1000); }});
}

// --- the fighter's life on the field ---------------------------------------------------------------------------

void BattleSceneView::addFighter(int fighterId) {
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

void BattleSceneView::playEnterAction(int fighterId, int joinType, double delayMs, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    auto& effects = framework::EffectManager::getInstance();
    const double delay = delayMs / 1000;
    switch (joinType) {
        case Join::JUMP: {
            fighter->setVisible(true);
            fighter->getBodyContainer()->setVisible(false);
            // The fighter runs these steps itself: they reach it by its address, and never keep it.
            BattleFighterNode* self = fighter.get();
            fighter->runAction(act::sequence({act::delay(delay), act::call([self] {
                                                  framework::EffectManager::getInstance().playEffect(
                                                      self->getEffectContainer(), kJumpEffect);
                                              }),
                                              act::delay(0.2), act::call([this, self, onDone] {
                                                  self->getBodyContainer()->setVisible(true);
                                                  playOnce(*self, "enter", onDone);
                                              })}));
            return;
        }
        case Join::FLASH: {
            fighter->setVisible(false);
            auto ends = std::make_shared<int>(2);
            auto one = [ends, onDone] {
                if (--*ends == 0 && onDone) onDone();
            };
            BattleFighterNode* self = fighter.get();
            fighter->runAction(act::sequence(
                {act::delay(delay), act::call([this, fighterId, self, one] {
                     self->setVisible(true);
                     auto flash = framework::EffectManager::getInstance().playEffect(
                         self->getEffectContainer(), kFlashEffect,
                         {.onComplete = {*this, base::formatText("flash%d", fighterId),
                                         [one](engine::Node&, int) { one(); }}});
                     if (!flash) one();
                 }),
                 act::delay(0.3), act::call([this, fighterId, self, one] {
                     self->setVisible(true);
                     const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
                     const auto* model = entity != nullptr
                                             ? framework::EffectManager::getInstance().getActionData(
                                                   entity->getBaseInfo().modelId != 0 ? entity->getBaseInfo().modelId
                                                                                      : entity->getModelId())
                                             : nullptr;
                     engine::Armature* body = self->shownBody();
                     if (model == nullptr || !model->enterFromFrame || body == nullptr) {
                         one();
                         return;
                     }
                     auto shared = std::static_pointer_cast<engine::Armature>(body->shared());
                     framework::AnimateManager::getInstance().playAnimationWithFrame(
                         shared, "enter", *model->enterFromFrame, model->enterToFrame.value_or(*model->enterFromFrame),
                         1, {*this, base::formatText("frames%d", fighterId), [one](int) { one(); }});
                 })}));
            (void)effects;
            return;
        }
        case Join::RUN: {
            fighter->setVisible(true);
            const engine::Vec2 home = _layer.getFighterPos(fighterId);
            const float from = campOf(fighterId) == BT::ATTACKER ? home.x - kRunFrom : home.x + kRunFrom;
            fighter->setPosition(from, home.y);
            if (auto* animation = fighter->getAnimation()) animation->play("run");
            fighter->runAction(
                act::sequence({act::delay(delay), act::moveTo(kRunEnterSeconds, home), act::call([onDone] {
                                   if (onDone) onDone();
                               })}));
            return;
        }
        default:  // STAND
            fighter->setVisible(true);
            fighter->runAction(act::call([onDone] {
                if (onDone) onDone();
            }));
            return;
    }
}

void BattleSceneView::playStandAction(int fighterId, bool second) {
    auto fighter = node(fighterId);
    const auto* entity = battle::EntityManager::getInstance().getEntityWithID(fighterId);
    if (!fighter || entity == nullptr || entity->getIsDead()) return;
    playLoop(fighterId, *fighter, second ? "attack02_01" : "stand", false, true);
}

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

void BattleSceneView::playAttackAction(int fighterId, int index, battle::Done onComplete, battle::Done onFrameEvent) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    engine::ArmatureAnimation* animation = fighter->getAnimation();
    if (animation == nullptr) {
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
        animation->setFrameHandler({});
    }
    playOnce(*fighter, base::formatText("attack0%d", index), std::move(onComplete));
}

void BattleSceneView::playHurtAction(int fighterId, bool push) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    // A fighter hit during its own swing (by its own skill, or by a hit of the action before) keeps swinging and
    // flinches after it.
    playLoop(fighterId, *fighter, "hurt", true, false);
    if (push) fighter->getMainContainer()->setPosition(campOf(fighterId) == BT::ATTACKER ? -kPush : kPush, 0);
}

void BattleSceneView::playHurtShakeAction(int fighterId, int kind) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    const auto& main = fighter->getMainContainer();
    const engine::Vec2 p = main->position();
    float offset = kind == 0 ? 4 : 2;
    const int steps = kind == 0 ? 7 : 3;
    std::vector<engine::ActionPtr> moves;
    for (int k = 0; k < steps; ++k) {
        moves.push_back(act::delay(kShakeStep));
        moves.push_back(act::call([m = main.get(), p, offset] { m->setPosition(p.x + offset, p.y); }));
        offset = -offset;
    }
    moves.push_back(act::call([m = main.get(), p] { m->setPosition(p); }));
    main->runAction(act::sequence(std::move(moves)));
}

void BattleSceneView::playMissAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    const float away = campOf(fighterId) == BT::ATTACKER ? -kDodge : kDodge;
    fighter->getMainContainer()->runAction(
        act::sequence({act::moveTo(kDodgeOut, {away, 0}), act::moveTo(kDodgeBack, {0, 0}), act::call([onDone] {
                           if (onDone) onDone();
                       })}));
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
        if (auto fighter = node(fighterId))
            fighter->setDirection(campOf(fighterId) == BT::ATTACKER ? BT::directionType::RIGHT
                                                                    : BT::directionType::LEFT);
        if (onDone) onDone();
    });
}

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
            at.x += static_cast<float>(at.x > shown->position().x ? -distance : distance);
            shown->setPosition(at);
        }
        if (onDone) onDone();
    });
}

void BattleSceneView::blinkEntityBack(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setPosition(_layer.getFighterPos(fighterId));
    if (onDone) onDone();
}

void BattleSceneView::playFleeAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    const float x = campOf(fighterId) == BT::ATTACKER ? kFleeLeft : kFleeRight;
    _layer.moveFighter(
        fighterId, {x, fighter->position().y}, kFleeSeconds,
        [onDone](int) {
            if (onDone) onDone();
        },
        fighterId);
}

void BattleSceneView::playDeadMovement(int fighterId, bool willRevive, battle::Done onEnd) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->clearAllEffect();
    std::weak_ptr<BattleFighterNode> weak = fighter;
    playOnce(*fighter, "dead", [weak, willRevive, onEnd] {
        auto shown = weak.lock();
        if (willRevive || !shown) {
            if (onEnd) onEnd();
            return;
        }
        engine::Armature* body = shown->shownBody();
        if (body == nullptr) {
            if (onEnd) onEnd();
            return;
        }
        body->setCascadeOpacity(true);
        body->runAction(act::sequence({act::delay(kFadeWait), act::fadeTo(kFade, 0), act::call([onEnd] {
                                           if (onEnd) onEnd();
                                       })}));
    });
}

void BattleSceneView::playReviveAction(int fighterId, battle::Done onDone) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    if (engine::Armature* body = fighter->shownBody()) body->setOpacity(255);
    playOnce(*fighter, "revive", std::move(onDone));
}

void BattleSceneView::removeEntity(int fighterId) {
    _awaited.erase(fighterId);
    _layer.removeFighter(fighterId);
}

// --- effects ---------------------------------------------------------------------------------------------------

void BattleSceneView::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, battle::Done onAllDone) {
    _effects.playEffectWithEntity(fighterId, effectIds, -1, std::move(onAllDone));
}

void BattleSceneView::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                      battle::Done onAllDone) {
    _effects.playGroupEffect(effectIds, targetIds, std::move(onAllDone));
}

void BattleSceneView::playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, battle::Done onLand) {
    _effects.playEffectFlyTo(attackerId, targetId, effectId, curve, std::move(onLand));
}

void BattleSceneView::playUpanisadEffect(battle::Done onDone) {
    _effects.playUpanisadEffect(_female, std::move(onDone));
}

void BattleSceneView::playCampSkillHonor(int camp) {
    if (_round == nullptr) return;
    const int color = camp == BT::ATTACKER ? _round->getGemColor() : _round->getEnemyGemColor();
    _effects.playCampSkillHonor(camp, color, campFighters(camp));
}

void BattleSceneView::stopCampSkillHonor() {
    for (const int camp : {static_cast<int>(BT::ATTACKER), static_cast<int>(BT::STRIKER)})
        _effects.stopCampSkillHonor(camp, campFighters(camp));
}

void BattleSceneView::playPasSkillEffect(int fighterId, int scriptId) {
    _effects.playPasSkillEffect(fighterId, scriptId);
}

// --- the scene -------------------------------------------------------------------------------------------------

void BattleSceneView::moveMapToNext() {
    _layer.moveMapToNext(model::BattleManager::getInstance().getWaveIndex());
}

void BattleSceneView::battleStarted() {
    _layer.showUI();
    if (!_layer.options().observe) _layer.moveUIWithStart();
}

void BattleSceneView::newPhaseAndPlay() {
    _layer.showNewPhase(model::BattleManager::getInstance().getWaveIndex(), _waveTotal);
    _layer.showRoundView();
}

void BattleSceneView::setMapIndex(int wave) {
    if (const auto& map = _layer.getMapNode()) map->setSceneIndex(wave);
}

void BattleSceneView::battleSettled(int /*result*/) {
    _layer.hideUI();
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
    const auto slot = static_cast<std::size_t>(std::clamp(entity->getBattleFieldPosition(), 1, 6));
    fighter->setLocalZOrder(model::BATTLE_LAYER_Z::downFighter[slot]);
}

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
    if (soundId == 0) return;
    if (delayMs <= 0) {
        framework::AudioEngine::getInstance().playEffect(soundId);
        return;
    }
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

// --- what the rules show ---------------------------------------------------------------------------------------

void BattleSceneView::initHp(int fighterId, double hp, double totalHp) {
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
        avatar->updateShieldHp(shieldLeft);
        avatar->setHp(hp);
    }
}

void BattleSceneView::initShieldHp(int fighterId, double shield) {
    if (auto fighter = node(fighterId)) fighter->initShieldHp(shield);
    if (auto avatar = _layer.avatarOf(fighterId)) avatar->initShieldHp(shield);
}

void BattleSceneView::showHpBar(int fighterId) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    fighter->setHpVisible(true);
    fighter->getHpContainer()->stopActionsByTag(kHpBarTag);
    auto hide =
        act::sequence({act::delay(kHpBarMs / 1000.0), act::call([f = fighter.get()] { f->setHpVisible(false); })});
    hide->setTag(kHpBarTag);
    fighter->getHpContainer()->runAction(hide);
}

void BattleSceneView::hideHpBar(int fighterId) {
    if (auto fighter = node(fighterId)) fighter->setHpVisible(false);
}

void BattleSceneView::clearDisplayNode(int fighterId) {
    _awaited.erase(fighterId);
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
            if (data == nullptr) continue;
            const auto& container =
                data->getHierarchy() == 2 ? fighter->getBottomBuffEffectContainer() : fighter->getBuffEffectContainer();
            auto effect = effects.playEffect(container, id, {.loop = 0});
            _effects.setEffectDirection(effect.get(), fighterId);
        }
    }
    if (buff.avatarEffectId != 0) {
        if (auto avatar = _layer.avatarOf(fighterId))
            effects.playEffect(avatar->getBuffNode(), buff.avatarEffectId, {.loop = 0});
    }
    if (buff.addEffectId != 0) _layer.displayAddBuffEffect(*fighter, buff);
}

void BattleSceneView::removeBuffEffects(int fighterId, const model::BuffEffectVO& buff) {
    auto fighter = node(fighterId);
    if (!fighter) return;
    if (buff.id == model::BuffType::DEFORM) fighter->undeformation();
    auto& effects = framework::EffectManager::getInstance();
    if (buff.effectIds) {
        for (const int id : *buff.effectIds) {
            effects.removeEffect(*fighter->getBuffEffectContainer(), id);
            effects.removeEffect(*fighter->getBottomBuffEffectContainer(), id);
        }
    }
    if (buff.avatarEffectId != 0) {
        if (auto avatar = _layer.avatarOf(fighterId)) effects.removeEffect(*avatar->getBuffNode(), buff.avatarEffectId);
    }
}

}  // namespace screens
