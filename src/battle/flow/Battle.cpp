/*
 * Runs a battle as a chain of clock callbacks over shared singletons. The constructor wires the
 * round state, context and view guard, and picks the round driver for a fought or a replayed
 * battle; begin() resets the shared managers, builds both sides and starts the schedule. From
 * there control comes back through nextWave, startChain and invokeChain until settle() freezes the
 * result. Deaths and revivals run beside this flow, tied to it by the driver's dying list and the
 * round data. A battle must begin before its wave and round numbers mean anything, and terminate()
 * cuts the callbacks.
 */
#include "battle/flow/Battle.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/flow/BattleSchedule.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/FighterStates.h"
#include "battle/flow/RoundDriver.h"
#include "battle/rules/AIManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "framework/HelperEnums.h"
#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/BattleEnums.h"
#include "model/core/BattleStoneType.h"
#include "model/hero/HeroManager.h"

namespace battle {

namespace BT = model::BattleType;
namespace Passive = model::PassiveSkillScriptType;

namespace {

EntityManager& entities() {
    return EntityManager::getInstance();
}

// What the rules report goes to the battle's statistics and record.
class FlowListener : public BattleListener {
public:
    explicit FlowListener(bool replay) : _replay(replay) {}
    void onFighterDead(int fighterId) override { BattleStatisticManager::getInstance().setDead(fighterId, true); }
    void onLowHpPassive(int fighterId, double hp, const BuffResult& buffs) override {
        // A replay already has its record, so the fired passive is written only in a fought
        // battle; deaths and damage are counted in both.
        if (_replay) return;
        PassiveResult fired;
        fired.scriptId = Passive::SCRIPT_TYPE_20020;
        fired.value = hp;
        fired.buffs = buffs;
        BattleReportManager::getInstance().addPassiveSkill(fighterId, 1, {{fighterId, {fired}}});
    }
    void onHurt(int attackerId, double hurt) override {
        BattleStatisticManager::getInstance().addHurt(attackerId, hurt);
    }

private:
    bool _replay;
};

}  // namespace

// The initialisers rely on the order of the fields: _setup is filled first because both generators
// take their seeds from it, and the clock exists before the headless view that borrows it. The
// context then points at members of this object.
Battle::Battle(BattleSetup setup, FlowView* view)
    : _setup(std::move(setup)),
      _controller(&BattleController::getInstance()),
      _random(_setup.seed),
      _viewRandom(_setup.viewSeed) {
    if (view == nullptr) {
        _headless = std::make_unique<HeadlessView>(_clock);
        view = _headless.get();
    }
    _view = std::make_unique<GuardedView>(*view);
    _listener = std::make_unique<FlowListener>(isReplay());
    _context.random = &_random;
    _context.roundData = &_roundData;
    _context.display = &_display;
    _context.listener = _listener.get();
    _context.replay = _setup.replay;
    _context.battleType = _setup.battleType;
    _context.fightArea = _setup.fightArea;
    _context.cheerPercent = _setup.cheerPercent;
    if (isReplay()) {
        _driver = std::make_unique<ReportRoundManager>(*this);
    } else {
        _driver = std::make_unique<RoundManager>(*this);
    }
    _schedule = std::make_unique<BattleSchedule>(*this);
}

Battle::~Battle() {
    terminate();
}

// The number lives in the shared battle manager, not in this object, so it belongs to this battle
// only from begin() on.
int Battle::waveIndex() const {
    return model::BattleManager::getInstance().getWaveIndex();
}

int Battle::roundIndex() const {
    return model::BattleManager::getInstance().getRoundIndex();
}

// The order matters. Wave and round are set first because later steps read them from the manager,
// and the entity manager is emptied and given the context before any fighter is made. The record
// is reset and its head written before wave 1 is entered in it.
void Battle::begin() {
    auto& manager = model::BattleManager::getInstance();
    manager.setWaveIndex(1);
    manager.setRoundIndex(1);
    entities().reset();
    entities().setContext(_context);
    _controller->setBattleSche(this);
    _controller->setBattleScene(_view.get());
    _controller->setRoundManager(_driver.get());
    BattleStatisticManager::getInstance().clearData();
    auto& record = BattleReportManager::getInstance();
    if (!isReplay()) {
        if (_setup.beginRecord) {
            _setup.beginRecord();
        } else {
            record.reset();
            record.setInitData({_setup.pvType, _setup.id, _setup.subId, _setup.resDungeonStatus});
            if (_setup.allyRole) record.addRole(BT::ATTACKER, *_setup.allyRole);
            if (_setup.enemyRole && _setup.pvType == BT::PVP) record.addRole(BT::STRIKER, *_setup.enemyRole);
        }
    }
    _schedule->createAllyTeam(_setup.allies);
    _schedule->setWaveData(waveSetup(1));
    // With buildWave the builder writes the wave into the record itself, so setCurrentWave is
    // called only on the other path.
    if (_setup.buildWave) {
        _schedule->createEnemyTeam(_setup.buildWave(1));
    } else {
        if (!isReplay()) record.setCurrentWave(1);
        _schedule->createEnemyTeam(waveSetup(1).enemies);
    }
    _schedule->begin();
}

// Waves count from 1 and the vector from 0: with two waves, wave 2 reads index 1, while 0 or 3
// gives the shared empty setup. That one is static because a reference is returned.
const WaveSetup& Battle::waveSetup(int wave) const {
    static const WaveSetup kEmpty;
    if (wave < 1 || wave > static_cast<int>(_setup.waves.size())) return kEmpty;
    return _setup.waves[static_cast<std::size_t>(wave - 1)];
}

// The counter tells whether the request was already served. If a listener called fightNextWave
// during it, _wavesEntered went from, say, 0 to 1 and building the wave here would create its
// enemies twice. If it is unchanged, the wave is built below, with its number read only after the
// request has moved the manager on.
void Battle::nextWave() {
    const int entered = _wavesEntered;
    // Round 1 of the next wave. A life cycle hears BATTLE_UPDATE_WAVE and builds the wave at once.
    model::BattleManager::getInstance().reqFightNextWaveEnemy();
    if (_wavesEntered != entered || _terminated) return;
    const int next = waveIndex();
    if (_setup.buildWave) {
        fightNextWave(_setup.buildWave(next));
        return;
    }
    if (!isReplay()) BattleReportManager::getInstance().setCurrentWave(next);
    fightNextWave(waveSetup(next).enemies);
}

void Battle::fightNextWave(const std::vector<FighterSpec>& enemies) {
    if (_terminated || _settled) return;
    ++_wavesEntered;
    const int wave = waveIndex();
    _schedule->setWaveData(waveSetup(wave));
    _schedule->createEnemyTeam(enemies);
    // A scrolling scene shows the wave's background once its glide is over.
    if (!_setup.scrollScene) _controller->setMapIndex(wave);
    _schedule->beginNextFight();
}

// Gets the player's chain for the round in one of two ways. With a board in a fought battle, the
// flag is raised before beginPlay, so a board that answers at once is accepted. Otherwise a timer
// stands in for the drag and reports the chain hook's answer, or a fixed red one without a hook.
void Battle::startChain() {
    if (_setup.beginPlay && !isReplay()) {
        _awaitingChain = true;
        _setup.beginPlay();
        return;
    }
    _clock.after(_setup.chainMs, [this] {
        GemColorData report{model::BattleStoneType::colorType::RED, 3, 0};
        // Wave and round are read when the timer fires, not when it is set.
        if (_setup.chain) report = _setup.chain(waveIndex(), roundIndex());
        static_cast<RoundManager&>(*_driver).roundInvoke(report);
    });
}

void Battle::invokeChain(const GemColorData& chain) {
    if (!_awaitingChain || _terminated || _settled) return;
    // Lowered before the round runs: a second chain for the same turn is ignored, and a new turn
    // opened inside roundInvoke can raise the flag again without it being lost.
    _awaitingChain = false;
    static_cast<RoundManager&>(*_driver).roundInvoke(chain);
}

// Only the first result counts, and the flag is set before anything is called, so a settlement
// triggered from a callback returns at once. The outcome slot is filled before the controller and
// onSettled hear of it.
void Battle::settle(int result) {
    if (_settled) return;
    _settled = true;
    BattleOutcome outcome;
    outcome.settled = true;
    outcome.result = result;
    for (const auto& [id, fighter] : entities().getEntityDict()) {
        // Rounded up: a survivor never reads as dead.
        outcome.hpLeft[id] = std::ceil(fighter->getCurrentHp());
    }
    if (!isReplay()) outcome.record = BattleReportManager::getInstance().generateReport();
    outcome.battleMs = _clock.now();
    outcome.waves = waveIndex();
    if (_setup.battleType == BT::GUILD_BOSS) {
        // The boss of the wave being fought, whatever else stands beside it; a wave without it leaves nothing.
        for (const int id : _schedule->enemies()) {
            const EntityBase* fighter = entities().getEntityWithID(id);
            if (fighter != nullptr &&
                fighter->getBaseInfo().monsterType == static_cast<int>(framework::Helper::monsterType::GUILD_BOSS)) {
                outcome.bossHpLeft = std::ceil(std::max(0.0, fighter->getCurrentHp()));
                break;
            }
        }
    }
    if (_setup.outcome != nullptr) *_setup.outcome = outcome;
    _controller->battleSettled(result);
    if (_setup.onSettled) _setup.onSettled(outcome);
}

// The limit is checked before each timer, so the last one run may end past it. False means that
// the clock ran dry or the limit was reached without a settlement.
bool Battle::runToEnd(double maxBattleMs) {
    while (!_settled && _clock.now() < maxBattleMs) {
        if (!_clock.runNext()) return false;
    }
    return _settled;
}

// Runs once, whether called directly or by the destructor. The view is closed first, so that
// nothing it reports during the steps below gets back into a half-dismantled battle.
void Battle::terminate() {
    if (_terminated) return;
    _terminated = true;
    // What the screen still holds of this battle (a movement's end, an effect's) reaches nothing from here on.
    _view->close();
    if (_schedule) _schedule->terminateBattle();
    if (_driver) _driver->uninit();
    _clock.cancelAll();
    _listeners.clear();
    entities().reset();
    entities().clearContext();
    // The controller is shared, so it is cleared only while it still points at this battle; the
    // wiring of another one begun since stays.
    if (_controller->getBattleSche() == this) _controller->clearBattle();
    AIManager::getInstance().initBattleData(nullptr);
}

// Works on a copy, and drops the once-listeners before calling anyone. A listener may therefore
// add or remove listeners while it runs: one added now waits for the next dispatch, and one
// removed now is still called in this pass.
void Battle::dispatch(const std::string& event) {
    const auto found = _listeners.find(event);
    if (found == _listeners.end()) return;
    auto listeners = found->second;
    auto& kept = found->second;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Listener& l) { return l.once; }), kept.end());
    if (kept.empty()) _listeners.erase(found);
    for (auto& listener : listeners)
        if (listener.fn) listener.fn();
}

std::size_t Battle::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [event, list] : _listeners)
        count += list.size();
    return count;
}

std::size_t Battle::listenerCount(const std::string& event) const {
    const auto found = _listeners.find(event);
    return found == _listeners.end() ? 0 : found->second.size();
}

// The timer and the returned callback share one state, so whichever comes first runs the function
// and the other finds fired set. With 3000 ms, a report at 1200 cancels the timer; a report at
// 3500 does nothing.
Done Battle::guarded(Done done, double ms) {
    struct Once {
        bool fired = false;
        Done fn;
        BattleClock::TimerId timer = 0;
    };
    auto once = std::make_shared<Once>();
    once->fn = std::move(done);
    const auto fire = [](Once& state) {
        if (state.fired) return;
        state.fired = true;
        // Moved out before the call, so the shared state no longer holds the function or what it
        // captured.
        auto fn = std::move(state.fn);
        state.fn = nullptr;
        if (fn) fn();
    };
    once->timer = _clock.after(ms, [once, fire] { fire(*once); });
    return [this, once, fire] {
        if (once->fired) return;
        _clock.cancel(once->timer);
        fire(*once);
    };
}

bool Battle::updateEntityHp(int fighterId, double delta, bool checkDeath, std::function<void(int)> onDeadDone,
                            bool useShield) {
    EntityBase* fighter = entities().getEntityWithID(fighterId);
    if (fighter == nullptr || fighter->getIsDead() || delta == 0 || !std::isfinite(delta)) return false;
    const double before = fighter->getCurrentHp();
    fighter->updateCurrentHp(delta, useShield);
    // A gain is shown even at full health, but a loss only if the hit points really moved, so one
    // that leaves them unchanged shows no number.
    if (delta > 0 || fighter->getCurrentHp() != before) _controller->displayHurtNum(fighterId, delta);
    // With checkDeath false a fatal loss also returns false, and starting the death is left to the
    // caller.
    if (checkDeath && fighter->getIsDead()) {
        playDeadAction(fighterId, std::move(onDeadDone));
        return true;
    }
    return false;
}

int Battle::deathSound(const EntityBase& fighter) const {
    if (fighter.getFighterType() == BT::ROLE && fighter.getBaseInfo().baseId == model::HeroManager::LEADING_HERO_ID)
        return _setup.playerMale ? kLeaderCryMale : kLeaderCryFemale;
    return fighter.getBaseInfo().deadAudioId;
}

// Starts the steps of a death once per fall, guarded by _deathStarted. The callback is due 500 ms
// after the call, however long the movement on screen takes, while the dying list is released only
// when the movement, and for a body that stays dead the fade, has ended.
void Battle::playDeadAction(int fighterId, std::function<void(int)> onDone) {
    const auto later = [this, fighterId](std::function<void(int)> fn) {
        if (fn) _clock.after(500, [fn = std::move(fn), fighterId] { fn(fighterId); });
    };
    EntityBase* fighter = entities().getEntityWithID(fighterId);
    if (fighter == nullptr || _deathStarted.count(fighterId) != 0) {
        // Its death is already playing: only the callback is due.
        later(std::move(onDone));
        return;
    }
    _deathStarted.insert(fighterId);
    _controller->playAudio(deathSound(*fighter));
    std::optional<double> reviveHp;
    // A replay takes the revival from its record, looked up by wave, round and fighter; a fought
    // battle lets the rules decide and writes the result down.
    if (_setup.replay != nullptr) {
        model::PassiveQuery query;
        query.wave = waveIndex();
        query.round = roundIndex();
        query.attackTimes = 1;
        query.atkerId = fighterId;
        query.entityId = fighterId;
        query.scriptId = Passive::SCRIPT_TYPE_20010;
        if (const auto entry = _setup.replay->getPassiveSkill(query); entry && entry->table() != nullptr)
            reviveHp = entry->table()->get("reviveHp").number();
    } else {
        reviveHp = PassiveSkillManager::getInstance().generate20010(*fighter);
        if (reviveHp) {
            PassiveResult fired;
            fired.scriptId = Passive::SCRIPT_TYPE_20010;
            fired.value = *reviveHp;
            BattleReportManager::getInstance().addPassiveSkill(fighterId, 1, {{fighterId, {fired}}});
        }
    }
    if (reviveHp) _roundData.addReviveEntity(fighterId, *reviveHp);
    _roundData.clearEntityBuff(fighterId);
    _roundData.removeHalo(fighterId);
    // Listed before the movement starts, so a view that reports its end at once still finds the
    // entry to take off.
    _driver->addDeadProcessEntity(fighterId);
    later(std::move(onDone));
    const bool revive = reviveHp.has_value();
    _view->playDeadMovement(fighterId, [this, fighterId, revive] {
        if (revive) {
            // The body stays lying for its revival at the round's end.
            _driver->removeDeadProcessEntity(fighterId);
            return;
        }
        _controller->playEntityFade(fighterId, kDeadFadeDelay, kDeadFade, [this, fighterId] {
            _driver->removeDeadProcessEntity(fighterId);
            _controller->removeEntity(fighterId);
        });
    });
}

void Battle::playReviveAction(int fighterId, Done onDone) {
    const EntityBase* fighter = entities().getEntityWithID(fighterId);
    // Cleared here so that a fighter that has risen can go through all the steps of a death again.
    _deathStarted.erase(fighterId);
    if (fighter == nullptr || !fighter->getIsDead()) {
        _clock.after(0, std::move(onDone));
        return;
    }
    _view->playReviveAction(fighterId, guarded(std::move(onDone), 5000));
}

// Missing and dead candidates are dropped and the others keep their order. The choice draws on the
// rules' generator, so an extra call shifts the later random results of the same seed.
EntityMap Battle::getAccordTarget(int targetType, int count, const std::vector<int>& candidates, int attackerId) {
    ValidTargetQuery query;
    query.targetType = targetType;
    query.numTarget = count;
    query.attackerId = attackerId;
    for (const int id : candidates) {
        EntityBase* fighter = entities().getEntityWithID(id);
        if (fighter != nullptr && !fighter->getIsDead()) query.targetList.push_back(fighter);
    }
    return PassiveSkillManager::getInstance().validTarget(query, _random);
}

void Battle::transformEntity(int heroBaseId, int modelId) {
    EntityBase* hero = nullptr;
    for (const auto& [id, fighter] : entities().getAllyEntityDict()) {
        if (fighter->getFighterType() == BT::ROLE && fighter->getBaseInfo().baseId == heroBaseId) {
            hero = fighter;
            break;
        }
    }
    if (hero == nullptr) return;
    auto& attrs = hero->getAttrData();
    namespace Attr = model::AttrHelper;
    attrs.setAttr(Attr::atk, attrs.getAttr(Attr::atk).value_or(0) * 2);
    const double total = hero->getTotalHp();
    // The share is taken before the total changes. With 250 of 1000 hit points it is 0.25, so the
    // new total of 2000 leaves 500; a total of 0 gives a share of 0 instead of a division by zero.
    const double ratio = total > 0 ? hero->getCurrentHp() / total : 0;
    const double doubled = attrs.getAttr(Attr::hp).value_or(0) * 2;
    attrs.setAttr(Attr::hp, doubled);
    hero->updateTotalHp(doubled);
    hero->setCurrentHp(std::floor(doubled * ratio), false, true);
    hero->setModel(modelId);
    _view->updateEntityModel(hero->getEntityID());
}

}  // namespace battle
