#include "battle/flow/GuardedView.h"

#include <utility>

namespace battle {

Done GuardedView::keep(Done done) const {
    if (!done || !_alive) return {};
    return [alive = std::weak_ptr<const bool>(_alive), done = std::move(done)] {
        if (!alive.expired()) done();
    };
}

void GuardedView::playEnterAction(int fighterId, int joinType, double delayMs, Done onDone) {
    _view->playEnterAction(fighterId, joinType, delayMs, keep(std::move(onDone)));
}

void GuardedView::playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent) {
    _view->playAttackAction(fighterId, index, keep(std::move(onComplete)), keep(std::move(onFrameEvent)));
}

void GuardedView::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, Done onAllDone) {
    _view->playEffectWithEntity(fighterId, effectIds, keep(std::move(onAllDone)));
}

void GuardedView::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                  Done onAllDone) {
    _view->playGroupEffect(effectIds, targetIds, keep(std::move(onAllDone)));
}

void GuardedView::moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) {
    _view->moveFighterToTarget(fighterId, targetId, seconds, distance, keep(std::move(onDone)));
}

void GuardedView::moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) {
    _view->moveFighterToOriginalPos(fighterId, seconds, keep(std::move(onDone)));
}

void GuardedView::blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) {
    _view->blinkEntityTo(fighterId, targetId, distance, keep(std::move(onDone)));
}

void GuardedView::blinkEntityBack(int fighterId, Done onDone) {
    _view->blinkEntityBack(fighterId, keep(std::move(onDone)));
}

void GuardedView::playEffectFlyTo(int attackerId, int targetId, int effectId, bool curve, Done onLand) {
    _view->playEffectFlyTo(attackerId, targetId, effectId, curve, keep(std::move(onLand)));
}

void GuardedView::playDeadMovement(int fighterId, bool willRevive, Done onEnd) {
    _view->playDeadMovement(fighterId, willRevive, keep(std::move(onEnd)));
}

void GuardedView::playReviveAction(int fighterId, Done onDone) {
    _view->playReviveAction(fighterId, keep(std::move(onDone)));
}

void GuardedView::playFleeAction(int fighterId, Done onDone) {
    _view->playFleeAction(fighterId, keep(std::move(onDone)));
}

void GuardedView::playMissAction(int fighterId, Done onDone) {
    _view->playMissAction(fighterId, keep(std::move(onDone)));
}

void GuardedView::playUpanisadEffect(Done onDone) {
    _view->playUpanisadEffect(keep(std::move(onDone)));
}

void GuardedView::moveMapToNext() {
    _view->moveMapToNext();
}

void GuardedView::addFighter(int fighterId) {
    _view->addFighter(fighterId);
}

void GuardedView::battleStarted() {
    _view->battleStarted();
}

void GuardedView::newPhaseAndPlay() {
    _view->newPhaseAndPlay();
}

void GuardedView::setMapIndex(int wave) {
    _view->setMapIndex(wave);
}

void GuardedView::battleSettled(int result) {
    _view->battleSettled(result);
}

void GuardedView::playStandAction(int fighterId, bool second) {
    _view->playStandAction(fighterId, second);
}

void GuardedView::playRunAction(int fighterId) {
    _view->playRunAction(fighterId);
}

void GuardedView::playWinAction(int fighterId) {
    _view->playWinAction(fighterId);
}

void GuardedView::removeEntity(int fighterId) {
    _view->removeEntity(fighterId);
}

void GuardedView::displayHurtNum(int fighterId, double amount, bool crit, bool total) {
    _view->displayHurtNum(fighterId, amount, crit, total);
}

void GuardedView::playHurtAction(int fighterId, bool push) {
    _view->playHurtAction(fighterId, push);
}

void GuardedView::playHurtShakeAction(int fighterId, int kind) {
    _view->playHurtShakeAction(fighterId, kind);
}

void GuardedView::playTargetTriggerText(int fighterId, int kind) {
    _view->playTargetTriggerText(fighterId, kind);
}

void GuardedView::showHitsTimes(int hit, int hits) {
    _view->showHitsTimes(hit, hits);
}

void GuardedView::shakeScreen(int shakeNum) {
    _view->shakeScreen(shakeNum);
}

void GuardedView::playAudio(int soundId, double delayMs) {
    _view->playAudio(soundId, delayMs);
}

void GuardedView::playCampSkillHonor(int camp) {
    _view->playCampSkillHonor(camp);
}

void GuardedView::stopCampSkillHonor() {
    _view->stopCampSkillHonor();
}

void GuardedView::showUpanisadShadow(bool shown) {
    _view->showUpanisadShadow(shown);
}

void GuardedView::setFighterDownDepth(int fighterId) {
    _view->setFighterDownDepth(fighterId);
}

void GuardedView::resetFighterDepth(int fighterId) {
    _view->resetFighterDepth(fighterId);
}

void GuardedView::updateRound(int round) {
    _view->updateRound(round);
}

void GuardedView::playPasSkillEffect(int fighterId, int scriptId) {
    _view->playPasSkillEffect(fighterId, scriptId);
}

}  // namespace battle
