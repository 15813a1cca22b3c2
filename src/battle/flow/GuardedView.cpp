/*
 * Stands between the flow of a battle and the view that shows it, so that a view finishing late
 * can't call back into a battle that is gone. Each request goes unchanged to _view, except that
 * its end callbacks first pass through keep(), which ties them to the lifetime token _alive. Once
 * the last owner of the token lets go, callbacks already handed out do nothing when the view runs
 * them. The requests themselves are not held back by the token, and they need a non-null _view
 * because none of them tests it.
 */
#include "battle/flow/GuardedView.h"

#include <utility>

namespace battle {

// Wraps a callback so that it runs only while the token still has an owner. The token's bool is
// never read; only its lifetime counts. Whatever the battle's callbacks capture by plain pointer
// or reference relies on this wrapper, so a new operation with a callback has to pass it through
// here too.
Done GuardedView::keep(Done done) const {
    // An empty callback stays empty, so the view can still test whether one was given. A wrapper
    // around it would look set and throw std::bad_function_call when run. With no token left the
    // result is empty as well: the view gets the request, but no end is reported.
    if (!done || !_alive) return {};
    // The capture is weak on purpose: a shared_ptr stored in the view would itself keep the token
    // alive, and the test below would never fail.
    return [alive = std::weak_ptr<const bool>(_alive), done = std::move(done)] {
        // Tested when the view reports, not when the request was made. A run whose token goes
        // after 1 of its 3 seconds still ends on screen, but its callback is dropped and the flow
        // does not go on from it.
        if (!alive.expired()) done();
    };
}

// The view may report the end at once, so onDone can run before this call returns; the caller's
// state must be ready by then.
void GuardedView::playStandEnterAction(int fighterId, Point position, Done onDone) {
    _view->playStandEnterAction(fighterId, position, keep(std::move(onDone)));
}

void GuardedView::playRunEnterAction(int fighterId, double seconds, Point from, Point to, Done onDone) {
    _view->playRunEnterAction(fighterId, seconds, from, to, keep(std::move(onDone)));
}

// The delay here is in milliseconds, while the run entrance takes seconds; both pass through
// unconverted.
void GuardedView::playJumpEnterAction(int fighterId, double delayMs, Point slot, Done onDone) {
    _view->playJumpEnterAction(fighterId, delayMs, slot, keep(std::move(onDone)));
}

void GuardedView::playFlashEnterAction(int fighterId, double delayMs, Done onDone) {
    _view->playFlashEnterAction(fighterId, delayMs, keep(std::move(onDone)));
}

// The two callbacks are wrapped separately. If the token goes between the frame event and the end
// of the swing, the hit has been reported and the completion is dropped. Both have the same type,
// so swapping them would still compile.
void GuardedView::playAttackAction(int fighterId, int index, Done onComplete, Done onFrameEvent, bool useClone) {
    _view->playAttackAction(fighterId, index, keep(std::move(onComplete)), keep(std::move(onFrameEvent)), useClone);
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

void GuardedView::playFleeAction(int fighterId, Done onDone) {
    _view->playFleeAction(fighterId, keep(std::move(onDone)));
}

void GuardedView::playMissAction(int fighterId, Done onDone) {
    _view->playMissAction(fighterId, keep(std::move(onDone)));
}

void GuardedView::resetHurtAction(int fighterId, double seconds, Done onDone) {
    _view->resetHurtAction(fighterId, seconds, keep(std::move(onDone)));
}

void GuardedView::playDeadMovement(int fighterId, Done onEnd) {
    _view->playDeadMovement(fighterId, keep(std::move(onEnd)));
}

void GuardedView::playEntityFade(int fighterId, double delay, double seconds, Done onDone) {
    _view->playEntityFade(fighterId, delay, seconds, keep(std::move(onDone)));
}

void GuardedView::playReviveAction(int fighterId, Done onDone) {
    _view->playReviveAction(fighterId, keep(std::move(onDone)));
}

// FlowView gives operations without a callback an empty body, so a forward left out here would
// compile and simply show nothing.
void GuardedView::playStandAction(int fighterId) {
    _view->playStandAction(fighterId);
}

void GuardedView::playStandAction2(int fighterId) {
    _view->playStandAction2(fighterId);
}

void GuardedView::faceHome(int fighterId) {
    _view->faceHome(fighterId);
}

void GuardedView::playRunAction(int fighterId) {
    _view->playRunAction(fighterId);
}

void GuardedView::playWinAction(int fighterId) {
    _view->playWinAction(fighterId);
}

void GuardedView::playHurtAction(int fighterId, bool push) {
    _view->playHurtAction(fighterId, push);
}

void GuardedView::playHurtShakeAction(int fighterId, int kind) {
    _view->playHurtShakeAction(fighterId, kind);
}

void GuardedView::setAttackerDirection(int fighterId, int targetId) {
    _view->setAttackerDirection(fighterId, targetId);
}

void GuardedView::setAttackerFront(int fighterId, int targetId) {
    _view->setAttackerFront(fighterId, targetId);
}

void GuardedView::setFighterDownDepth(int fighterId) {
    _view->setFighterDownDepth(fighterId);
}

void GuardedView::resetFighterDepth(int fighterId) {
    _view->resetFighterDepth(fighterId);
}

void GuardedView::updateEntityModel(int fighterId) {
    _view->updateEntityModel(fighterId);
}

void GuardedView::addCloneEntity(int fighterId, Point position, int zOrder) {
    _view->addCloneEntity(fighterId, position, zOrder);
}

void GuardedView::removeCloneEntity(int fighterId) {
    _view->removeCloneEntity(fighterId);
}

// Answers come straight from the view; without this forward the default would report false even
// while a clone is shown.
bool GuardedView::hasCloneEntity(int fighterId) const {
    return _view->hasCloneEntity(fighterId);
}

void GuardedView::removeEntity(int fighterId) {
    _view->removeEntity(fighterId);
}

void GuardedView::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                                       std::optional<Point> position) {
    _view->playEffectWithEntity(fighterId, effectIds, playCount, keep(std::move(onAllDone)), position);
}

void GuardedView::removeEffectWithEntity(int fighterId, int effectId) {
    _view->removeEffectWithEntity(fighterId, effectId);
}

void GuardedView::playEffectAtFighter(int fighterId, int effectId) {
    _view->playEffectAtFighter(fighterId, effectId);
}

void GuardedView::removeEffectAtFighter(int fighterId, int effectId) {
    _view->removeEffectAtFighter(fighterId, effectId);
}

void GuardedView::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                  Done onAllDone) {
    _view->playGroupEffect(effectIds, targetIds, keep(std::move(onAllDone)));
}

// Projectiles are guarded one by one: if three are in flight when the token goes, they still fly,
// but none of the three landings is reported.
void GuardedView::playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, Done onLand) {
    _view->playEffectFlyTo(attackerId, targetId, effectId, traceType, keep(std::move(onLand)));
}

void GuardedView::playUpanisadEffect(Done onDone) {
    _view->playUpanisadEffect(keep(std::move(onDone)));
}

void GuardedView::playDemonEnter(int camp, int modelId, Done onDone) {
    _view->playDemonEnter(camp, modelId, keep(std::move(onDone)));
}

void GuardedView::playDemonAddFC(int camp, double bonus) {
    _view->playDemonAddFC(camp, bonus);
}

void GuardedView::playPasSkillEffect(int fighterId, int scriptId) {
    _view->playPasSkillEffect(fighterId, scriptId);
}

void GuardedView::showUpanisadShadow(bool shown) {
    _view->showUpanisadShadow(shown);
}

void GuardedView::shakeScreen(int shakeNum) {
    _view->shakeScreen(shakeNum);
}

void GuardedView::playAudio(int soundId, double delayMs) {
    _view->playAudio(soundId, delayMs);
}

void GuardedView::displayHurtNum(int fighterId, double amount, bool crit, bool total) {
    _view->displayHurtNum(fighterId, amount, crit, total);
}

void GuardedView::playTargetTriggerText(int fighterId, int kind) {
    _view->playTargetTriggerText(fighterId, kind);
}

void GuardedView::displayTreasureText(int fighterId, double amount) {
    _view->displayTreasureText(fighterId, amount);
}

void GuardedView::displayAddBuffEffect(int fighterId, const model::BuffEffectVO& buff) {
    _view->displayAddBuffEffect(fighterId, buff);
}

void GuardedView::showHitsTimes(int hit, int hits) {
    _view->showHitsTimes(hit, hits);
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

void GuardedView::updateRound(int round) {
    _view->updateRound(round);
}

void GuardedView::setMapIndex(int wave) {
    _view->setMapIndex(wave);
}

void GuardedView::battleSettled(int result) {
    _view->battleSettled(result);
}

void GuardedView::showStatisticView(const HurtSummary& summary) {
    _view->showStatisticView(summary);
}

void GuardedView::moveMapToNext() {
    _view->moveMapToNext();
}

void GuardedView::showMapOnly(bool flag) {
    _view->showMapOnly(flag);
}

void GuardedView::moveMapBy(double distance, Done onDone, double seconds) {
    _view->moveMapBy(distance, keep(std::move(onDone)), seconds);
}

void GuardedView::jumpMapTo(double x) {
    _view->jumpMapTo(x);
}

// The default returns x unchanged, so this forward is what lets a view's own map scale reach the
// caller.
double GuardedView::calcMapMovePos(double x) const {
    return _view->calcMapMovePos(x);
}

void GuardedView::addAnimationToMap(const std::shared_ptr<engine::Node>& node) {
    _view->addAnimationToMap(node);
}

void GuardedView::moveUI() {
    _view->moveUI();
}

// The returned node is shared with the caller and not tied to the token, so holding it can outlast
// the battle. It is null when the view has no such layer.
std::shared_ptr<engine::Node> GuardedView::getPlotLayer() const {
    return _view->getPlotLayer();
}

std::shared_ptr<engine::Node> GuardedView::getHeroAnimLayer() const {
    return _view->getHeroAnimLayer();
}

}  // namespace battle
