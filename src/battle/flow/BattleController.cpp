/*
 * Turns requests that name fighters by id into calls on three borrowed objects: the scene that
 * plays them, the battle that holds the round data and the rules of hit points and death, and the
 * round driver that adds buffs. The pointers come from the header's setters and are tested at each
 * use, so a request made before wiring or after clearBattle ends quietly with null, zero, false or
 * an empty result. Fighters are looked up anew on every call and no entity pointer is kept between
 * calls. Completion callbacks are handed down to the scene or the battle, and run when those
 * decide. Listening for the statistic command is switched separately, by beginBattle and
 * endBattle.
 */
#include "battle/flow/BattleController.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleSchedule.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/RoundDriver.h"
#include "framework/Notifier.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleStoneType.h"
#include "model/pet/PetDataProxy.h"

namespace battle {

namespace BT = model::BattleType;
namespace Color = model::BattleStoneType::colorType;

// The callback is bound to this object once and kept as a member, so that endBattle hands the
// notifier the same object that beginBattle registered.
BattleController::BattleController() : _openStatisticFunc(this, &BattleController::openStatistic) {}

BattleController::~BattleController() = default;

// Null means that the id is not registered. Callers test for it on each call rather than keep the
// pointer, because a fighter may leave the registry between two steps of an attack.
EntityBase* BattleController::fighter(int fighterId) {
    return EntityManager::getInstance().getEntityWithID(fighterId);
}

// --- wiring and life cycle -------------------------------------------------------------------------------------

void BattleController::clearBattle() {
    // The battle itself is forgotten too: it is destroyed after this, and a later call must not reach it.
    _battleScene = nullptr;
    _roundManager = nullptr;
    _battleSche = nullptr;
}

// Independent of the three pointers: clearBattle does not stop the listening, so each beginBattle
// needs its endBattle.
void BattleController::beginBattle() {
    // The flag pairs one registration with one removal: a second call before endBattle changes
    // nothing.
    if (_statisticListening) return;
    _statisticListening = true;
    framework::Notifier::getInstance().regist(CmdName::BATTLE_OPEN_STATISTIC_VIEW, _openStatisticFunc);
}

void BattleController::endBattle() {
    if (!_statisticListening) return;
    _statisticListening = false;
    // Asks whether the notifier still exists before reaching for it, so that a late endBattle does
    // not call getInstance when there is none. The flag is already down by then, so the state is
    // the same either way.
    if (framework::Notifier::hasInstance())
        framework::Notifier::getInstance().remove(CmdName::BATTLE_OPEN_STATISTIC_VIEW, _openStatisticFunc);
}

// The command can arrive while no scene is set, since listening goes on after clearBattle until
// endBattle; then no window opens.
void BattleController::openStatistic() {
    if (_battleScene == nullptr) return;
    const auto& battles = model::BattleManager::getInstance();
    // Without start data the status is an empty optional, and the summary is still asked for with
    // the battle's types alone.
    const auto status = battles.getStartData() ? battles.getStartData()->resDungeonStatus : std::nullopt;
    _battleScene->showStatisticView(
        BattleStatisticManager::getInstance().getHurtSummaryData(battles.getPvType(), battles.getType(), status));
}

std::shared_ptr<engine::Node> BattleController::getPlotLayer() const {
    return _battleScene != nullptr ? _battleScene->getPlotLayer() : nullptr;
}

std::shared_ptr<engine::Node> BattleController::getHeroAnimLayer() const {
    return _battleScene != nullptr ? _battleScene->getHeroAnimLayer() : nullptr;
}

// The result is shown by the battle's schedule, not by the scene, so it needs the battle pointer
// only.
void BattleController::showBattleResult() {
    if (_battleSche != nullptr) _battleSche->schedule().showBattleResult();
}

// --- the round state -------------------------------------------------------------------------------------------

const TargetGroup* BattleController::getHurtGroup(int attackerId) const {
    // Null also stands for no running battle, so a caller tests the pointer before it reads the
    // targets. The same holds for getAttackSkillData and getEntityBuffList.
    return _battleSche != nullptr ? _battleSche->roundData().getRoundAttackTargets(attackerId) : nullptr;
}

const model::SkillDetailCfg* BattleController::getAttackSkillData(int attackerId) const {
    return _battleSche != nullptr ? _battleSche->roundData().getRoundAttackSkillData(attackerId) : nullptr;
}

// Adding goes through the round driver, while removeBuff goes straight to the round data. The two
// depend on different pointers, so setting only the battle leaves adding without effect.
void BattleController::addBuffToEntity(int fighterId) {
    if (_roundManager != nullptr) _roundManager->addBuffToEntity(fighterId);
}

// Fighter ids are not checked against the registry here or in addReviveEntity: the round data is
// keyed by id and receives whatever id it is given.
void BattleController::removeBuff(int fighterId, int buffType) {
    if (_battleSche != nullptr) _battleSche->roundData().removeBuff(fighterId, buffType);
}

void BattleController::addReviveEntity(int fighterId, double hp) {
    if (_battleSche != nullptr) _battleSche->roundData().addReviveEntity(fighterId, hp);
}

const std::vector<model::BuffEffectVO>* BattleController::getEntityBuffList(int fighterId) const {
    return _battleSche != nullptr ? _battleSche->roundData().getBuff(fighterId) : nullptr;
}

// Answers 0 when no battle is set, so a caller cannot tell that case from an action whose id is 0.
int BattleController::getCurrentActionId() const {
    return _battleSche != nullptr ? _battleSche->roundData().getCurrentActionId() : 0;
}

EntityMap BattleController::getAccordTarget(int targetType, int count, const std::vector<int>& candidates,
                                            int attackerId) {
    if (_battleSche == nullptr) return {};
    return _battleSche->getAccordTarget(targetType, count, candidates, attackerId);
}

// --- draw order and facing -------------------------------------------------------------------------------------

void BattleController::setAttackerFront(int attackerId, int targetId) {
    // Both ends must be registered, since the scene orders one fighter against the other; if
    // either is missing, the depth stays as it was.
    if (_battleScene == nullptr || fighter(attackerId) == nullptr || fighter(targetId) == nullptr) return;
    _battleScene->setAttackerFront(attackerId, targetId);
}

void BattleController::resetFighterDepth(int fighterId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->resetFighterDepth(fighterId);
}

void BattleController::setFighterDownDepth(int fighterId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->setFighterDownDepth(fighterId);
}

void BattleController::setAttackerDirection(int attackerId, int targetId) {
    if (_battleScene == nullptr || fighter(attackerId) == nullptr || fighter(targetId) == nullptr) return;
    _battleScene->setAttackerDirection(attackerId, targetId);
}

// Only the stand animation depends on the fighter being alive, because playStandAction makes that
// test itself. A dead fighter that is not of the attacker's side plays nothing, but its direction
// still becomes LEFT and faceHome is still called.
void BattleController::setStandState(int fighterId) {
    EntityBase* entity = fighter(fighterId);
    if (_battleScene == nullptr || entity == nullptr) return;
    playStandAction(fighterId);
    entity->setDirection(entity->getEntityType() == BT::ATTACKER ? BT::directionType::RIGHT : BT::directionType::LEFT);
    _battleScene->faceHome(fighterId);
}

// --- entrances -------------------------------------------------------------------------------------------------

namespace {

// Turns a callback that takes an id into one without arguments, for scene calls that report only
// that they are done: with fighter 7, the result calls onDone(7).
Done withId(std::function<void(int)> onDone, int fighterId) {
    // An empty callback must stay empty. Wrapped in the lambda it would look callable to whoever
    // tests it, and would throw std::bad_function_call when run.
    if (!onDone) return {};
    return [onDone = std::move(onDone), fighterId] { onDone(fighterId); };
}

}  // namespace

// As in the other entrances, onDone is dropped when the guard fails. A caller that waits for
// several fighters must therefore count only the registered ones, or its count is never reached.
void BattleController::playStandEnterAction(int fighterId, Point position, std::function<void(int)> onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->playStandEnterAction(fighterId, position, withId(std::move(onDone), fighterId));
}

void BattleController::playRunEnterAction(int fighterId, double seconds, Point from, Point to,
                                          std::function<void(int)> onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->playRunEnterAction(fighterId, seconds, from, to, withId(std::move(onDone), fighterId));
}

void BattleController::playJumpEnterAction(int fighterId, double delayMs, Point slot, std::function<void(int)> onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->playJumpEnterAction(fighterId, delayMs, slot, withId(std::move(onDone), fighterId));
}

void BattleController::playFlashEnterAction(int fighterId, double delayMs, std::function<void(int)> onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->playFlashEnterAction(fighterId, delayMs, withId(std::move(onDone), fighterId));
}

// --- movements -------------------------------------------------------------------------------------------------

void BattleController::playAttackAction(int fighterId, int skillIndex, Done onComplete, Done onHit, bool useClone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    // There is no falling back to the fighter itself: when a clone is asked for and none exists,
    // nothing plays, and neither onHit nor onComplete is called.
    if (useClone && !_battleScene->hasCloneEntity(fighterId)) return;
    _battleScene->playAttackAction(fighterId, skillIndex, std::move(onComplete), std::move(onHit), useClone);
}

void BattleController::playStandAction(int fighterId) {
    const EntityBase* entity = fighter(fighterId);
    // The dead test keeps a stand that is asked for late, for example at the end of another
    // movement, from putting a dead fighter back on its feet. Run, win and hurt make no such test
    // here; they check registration only.
    if (_battleScene != nullptr && entity != nullptr && !entity->getIsDead()) _battleScene->playStandAction(fighterId);
}

void BattleController::playStandAction2(int fighterId) {
    const EntityBase* entity = fighter(fighterId);
    if (_battleScene != nullptr && entity != nullptr && !entity->getIsDead()) _battleScene->playStandAction2(fighterId);
}

void BattleController::playRunAction(int fighterId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playRunAction(fighterId);
}

void BattleController::playWinAction(int fighterId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playWinAction(fighterId);
}

void BattleController::playHurtAction(int fighterId, bool push) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playHurtAction(fighterId, push);
}

void BattleController::resetHurtAction(int fighterId, double seconds, std::function<void(int)> onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->resetHurtAction(fighterId, seconds, withId(std::move(onDone), fighterId));
}

void BattleController::playHurtShakeAction(int fighterId, int kind) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playHurtShakeAction(fighterId, kind);
}

void BattleController::playMissAction(int fighterId, Done onDone) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->playMissAction(fighterId, std::move(onDone));
}

// There are three outcomes. Without a scene nothing happens and onDone is dropped; with a missing
// fighter or target onDone runs at once; otherwise the scene takes it over. The other movements
// drop their callback when a fighter is missing, so this one must not be folded into their
// pattern.
void BattleController::moveFighterToTarget(int fighterId, int targetId, double seconds, double distance, Done onDone) {
    if (_battleScene == nullptr) return;
    // A fighter that has left the registry does not move: the attack goes on from where it stands.
    if (fighter(fighterId) == nullptr || fighter(targetId) == nullptr) {
        // Runs inside the call, before it returns, so a caller must have its own state ready
        // before asking for the move.
        if (onDone) onDone();
        return;
    }
    _battleScene->moveFighterToTarget(fighterId, targetId, seconds, distance, std::move(onDone));
}

void BattleController::moveFighterToOriginalPos(int fighterId, double seconds, Done onDone) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->moveFighterToOriginalPos(fighterId, seconds, std::move(onDone));
}

// Unlike moveFighterToTarget, a missing fighter or target ends the request here without onDone.
void BattleController::blinkEntityTo(int fighterId, int targetId, double distance, Done onDone) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr || fighter(targetId) == nullptr) return;
    _battleScene->blinkEntityTo(fighterId, targetId, distance, std::move(onDone));
}

void BattleController::blinkEntityBack(int fighterId, Done onDone) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->blinkEntityBack(fighterId, std::move(onDone));
}

void BattleController::playFleeAction(int fighterId, std::function<void(int)> onDone) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->playFleeAction(fighterId, withId(std::move(onDone), fighterId));
}

// --- death and revival -----------------------------------------------------------------------------------------

void BattleController::playDeadAction(int fighterId, std::function<void(int)> onDone) {
    // Goes to the battle and not to the scene, because a death changes round state as well as the
    // picture. The battle takes the callback with its id argument, so it is passed on unwrapped,
    // while playReviveAction has to bind the id first.
    if (_battleSche != nullptr && fighter(fighterId) != nullptr)
        _battleSche->playDeadAction(fighterId, std::move(onDone));
}

void BattleController::playEntityFade(int fighterId, double delay, double seconds, Done onDone) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->playEntityFade(fighterId, delay, seconds, std::move(onDone));
}

void BattleController::playReviveAction(int fighterId, std::function<void(int)> onDone) {
    if (_battleSche != nullptr && fighter(fighterId) != nullptr)
        _battleSche->playReviveAction(fighterId, withId(std::move(onDone), fighterId));
}

// Needs neither the scene nor the battle pointer, so a registered fighter can still release its
// node after clearBattle.
void BattleController::removeEntity(int fighterId) {
    // The fighter lets go of its node once; the scene takes the node off and drops its model.
    if (EntityBase* entity = fighter(fighterId)) entity->clearDisplayNode();
}

// --- hit points and floating texts -----------------------------------------------------------------------------

bool BattleController::updateEntityHp(int fighterId, double change, bool checkDeath,
                                      std::function<void(int)> onDeadDone, bool useShield) {
    // False covers both no battle and no death started; without a battle onDeadDone is dropped
    // too. Registration is not tested here, so the id reaches the battle as given.
    if (_battleSche == nullptr) return false;
    return _battleSche->updateEntityHp(fighterId, change, checkDeath, std::move(onDeadDone), useShield);
}

void BattleController::displayHurtNum(int fighterId, double hurtNum, bool isCrit, bool isTotalNum) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->displayHurtNum(fighterId, hurtNum, isCrit, isTotalNum);
}

void BattleController::playTargetTriggerText(int fighterId, int kind) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playTargetTriggerText(fighterId, kind);
}

void BattleController::displayTreasureText(int fighterId, double amount) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->displayTreasureText(fighterId, amount);
}

void BattleController::showHitsTimes(int hit, int hits) {
    if (_battleScene != nullptr) _battleScene->showHitsTimes(hit, hits);
}

// --- models and clones -----------------------------------------------------------------------------------------

void BattleController::updateEntityModel(int baseId, int modelId, int fighterType) {
    // Looks up by kind and base id, unlike the operations that take an entity id; the scene is
    // then given the entity id found.
    EntityBase* entity = EntityManager::getInstance().getEntityWithBaseId(fighterType, baseId);
    if (_battleScene == nullptr || entity == nullptr) return;
    // The entity takes the model before the scene is told, since the scene receives only the id
    // and not the new model. With no scene set, the entity keeps its old model as well.
    entity->setModel(modelId);
    _battleScene->updateEntityModel(entity->getEntityID());
}

void BattleController::transformEntity(int heroBaseId, int modelId) {
    if (_battleSche != nullptr) _battleSche->transformEntity(heroBaseId, modelId);
}

void BattleController::addCloneEntity(int fighterId, Point position, int zOrder) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->addCloneEntity(fighterId, position, zOrder);
}

void BattleController::removeCloneEntity(int fighterId) {
    // Tests for the clone and not for the fighter, so a clone can still be taken away after its
    // fighter has left the registry.
    if (_battleScene != nullptr && _battleScene->hasCloneEntity(fighterId)) _battleScene->removeCloneEntity(fighterId);
}

// --- the map, the banners and the interface --------------------------------------------------------------------

void BattleController::newPhaseAndPlay() {
    if (_battleScene != nullptr) _battleScene->newPhaseAndPlay();
}

void BattleController::updateRound(int round) {
    if (_battleScene != nullptr) _battleScene->updateRound(round);
}

void BattleController::showMapOnly(bool flag) {
    if (_battleScene != nullptr) _battleScene->showMapOnly(flag);
}

void BattleController::moveMapBy(double distance, Done onDone, double seconds) {
    // Without a scene the map does not move and onDone is not called, so steps chained behind the
    // move do not follow.
    if (_battleScene != nullptr) _battleScene->moveMapBy(distance, std::move(onDone), seconds);
}

void BattleController::jumpMapTo(double x) {
    if (_battleScene != nullptr) _battleScene->jumpMapTo(x);
}

void BattleController::moveMapToNext() {
    if (_battleScene != nullptr) _battleScene->moveMapToNext();
}

void BattleController::setMapIndex(int wave) {
    if (_battleScene != nullptr) _battleScene->setMapIndex(wave);
}

double BattleController::calcMapMovePos(double x) const {
    // Without a scene the position comes back unchanged, which lets a caller use the result
    // without a test of its own.
    return _battleScene != nullptr ? _battleScene->calcMapMovePos(x) : x;
}

void BattleController::addAnimationToMap(const std::shared_ptr<engine::Node>& node) {
    if (_battleScene != nullptr) _battleScene->addAnimationToMap(node);
}

void BattleController::moveUI() {
    if (_battleScene != nullptr) _battleScene->moveUI();
}

void BattleController::shakeScreen(int shakeNum) {
    // Zero and negative numbers mean no shake, so a caller can pass a configured value without
    // testing it.
    if (_battleScene != nullptr && shakeNum > 0) _battleScene->shakeScreen(shakeNum);
}

// --- sound -----------------------------------------------------------------------------------------------------

void BattleController::playAudio(int soundId, double delayMs) {
    // Sound id 0 means that there is nothing to play.
    if (_battleScene != nullptr && soundId != 0) _battleScene->playAudio(soundId, delayMs);
}

// --- effects ---------------------------------------------------------------------------------------------------

void BattleController::playEffectWithEntity(int fighterId, const std::vector<int>& effectIds, int playCount,
                                            Done onAllDone, std::optional<Point> position) {
    if (_battleScene == nullptr || fighter(fighterId) == nullptr) return;
    _battleScene->playEffectWithEntity(fighterId, effectIds, playCount, std::move(onAllDone), position);
}

void BattleController::removeEffectWithEntity(int fighterId, int effectId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->removeEffectWithEntity(fighterId, effectId);
}

void BattleController::playEffectAtFighter(int fighterId, int effectId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr)
        _battleScene->playEffectAtFighter(fighterId, effectId);
}

void BattleController::removeEffectAtFighter(int fighterId, int effectId) {
    // The effect stays on the field where the fighter stood: it goes even when the fighter has gone.
    if (_battleScene != nullptr) _battleScene->removeEffectAtFighter(fighterId, effectId);
}

// The target ids are passed on unfiltered: unlike the effects on a single fighter, nothing here
// drops those that are no longer registered.
void BattleController::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>& targetIds,
                                       Done onAllDone) {
    if (_battleScene != nullptr) _battleScene->playGroupEffect(effectIds, targetIds, std::move(onAllDone));
}

void BattleController::playPasSkillEffect(int fighterId, int scriptId) {
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->playPasSkillEffect(fighterId, scriptId);
}

void BattleController::playEntityBuffAddEffect(int fighterId) {
    if (_battleScene == nullptr || _battleSche == nullptr || fighter(fighterId) == nullptr) return;
    // Reads the temporary buffs, a different list from the one getEntityBuffList returns, so this
    // has to be called while the round data still holds them.
    const auto* pending = _battleSche->roundData().getTempBuff(fighterId);
    if (pending == nullptr) return;
    // A buff with addEffectId 0 has no pop-up: of three buffs with 0, 5 and 9, the last two are
    // shown.
    for (const auto& buff : *pending)
        if (buff.addEffectId != 0) _battleScene->displayAddBuffEffect(fighterId, buff);
}

// Every colour gets a halo: RED gives 10001, BLUE 10002, and any other value, known or not, 10003.
int BattleController::haloFor(int color) {
    if (color == Color::RED) return kHaloRed;
    if (color == Color::BLUE) return kHaloBlue;
    return kHaloOther;
}

void BattleController::playCampSkillHonor(int camp) {
    if (_battleScene == nullptr || _battleSche == nullptr) return;
    RoundData& round = _battleSche->roundData();
    // Any camp other than ATTACKER is treated as the opposing side, for the colour here and for
    // the team below.
    const bool player = camp == BT::ATTACKER;
    const int halo = haloFor(player ? round.getGemColor() : round.getEnemyGemColor());
    // The halo is stored under the camp so that stopCampSkillHonor can remove exactly this effect,
    // even if the round's colour has changed by then. With BLUE for the player's side, 10002 is
    // stored and then played on the team.
    round.setSkillHonor(camp, halo);
    // A local copy of the ids, so a change to the round data's team during the loop does not
    // disturb the iteration.
    const std::vector<int> team = player ? round.getAttackerTeam() : round.getStrikerTeam();
    auto& effects = framework::EffectManager::getInstance();
    for (const int id : team) {
        const EntityBase* entity = fighter(id);
        // A member that has left the registry is skipped, and the rest of the team still gets its
        // halo.
        if (entity == nullptr) continue;
        // Stays empty when the model has no action data or no halo offset of its own; the scene is
        // then given no position. It is declared inside the loop so that one fighter's offset does
        // not carry over to the next.
        std::optional<Point> offset;
        if (const auto* model = effects.getActionData(entity->getModelId()); model != nullptr && model->skillHaloOffset)
            offset = Point{model->skillHaloOffset->x, model->skillHaloOffset->y};
        playEffectWithEntity(id, {halo}, 0, {}, offset);
    }
}

void BattleController::stopCampSkillHonor(int camp) {
    if (_battleScene == nullptr || _battleSche == nullptr) return;
    const RoundData& round = _battleSche->roundData();
    // Takes the stored id instead of working it out from the colour again. If none was stored for
    // the camp, there is nothing to remove.
    const auto halo = round.getSkillHonor(camp);
    if (!halo) return;
    const std::vector<int> team = camp == BT::ATTACKER ? round.getAttackerTeam() : round.getStrikerTeam();
    // Unregistered members need no test here, because removeEffectWithEntity makes it. The stored
    // halo is only read and stays in the round data.
    for (const int id : team)
        removeEffectWithEntity(id, *halo);
}

void BattleController::playEffectFlyTo(int attackerId, int targetId, int effectId, int traceType, Done onLand) {
    // Both ends are needed for the flight. If either is missing, onLand does not run, so nothing
    // that a caller ties to the landing takes place.
    if (_battleScene == nullptr || fighter(attackerId) == nullptr || fighter(targetId) == nullptr) return;
    _battleScene->playEffectFlyTo(attackerId, targetId, effectId, traceType, std::move(onLand));
}

void BattleController::playUpanisadEffect(Done onDone) {
    if (_battleScene != nullptr) _battleScene->playUpanisadEffect(std::move(onDone));
}

void BattleController::showUpanisadShadow(bool flag) {
    if (_battleScene != nullptr) _battleScene->showUpanisadShadow(flag);
}

void BattleController::playDemonEnter(int camp, int star, Done onDone) {
    // Stars count from 1; a lower value means no sprite, and returns before the table is read.
    if (_battleScene == nullptr || star < 1) return;
    const auto* row = model::PetDataProxy::getInstance().getUpgradeCostVoById(star);
    // A star without a row, or a row whose action_id is 0, has nothing to play. As with the test
    // above, onDone is not called then.
    if (row == nullptr || row->action_id == 0) return;
    _battleScene->playDemonEnter(camp, row->action_id, std::move(onDone));
}

void BattleController::playDemonAddFC(int camp, double bonus) {
    // Only a gain is floated: a bonus of 0 or less shows nothing.
    if (_battleScene != nullptr && bonus > 0) _battleScene->playDemonAddFC(camp, bonus);
}

// --- the flow's own steps of a battle --------------------------------------------------------------------------

void BattleController::addFighter(int fighterId) {
    // The entity must be in the registry before this call, otherwise the scene is not asked to add
    // it.
    if (_battleScene != nullptr && fighter(fighterId) != nullptr) _battleScene->addFighter(fighterId);
}

void BattleController::battleStarted() {
    if (_battleScene != nullptr) _battleScene->battleStarted();
}

void BattleController::battleSettled(int result) {
    if (_battleScene != nullptr) _battleScene->battleSettled(result);
}

}  // namespace battle
