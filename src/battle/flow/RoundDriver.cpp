/*
 * Drives the rounds of a battle, one acting fighter at a time. beginRound() sets the round up,
 * nextAction() picks an attacker and starts its chain of states, and broadcastEnd() gathers the
 * reports of attacker and targets until actionComplete() can move on to the next. When nobody is
 * left to act, life changes and revivals are applied, and the schedule is asked to end the round
 * once the last waiting fighter is done. The base class holds the reports, ticks and revivals;
 * RoundManager decides skills and targets by the rules, while ReportRoundManager reads them from a
 * replay's record.
 */
#include "battle/flow/RoundDriver.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/flow/Battle.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleSchedule.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/FighterStates.h"
#include "battle/rules/AIManager.h"
#include "battle/rules/BuffManager.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "battle/rules/SkillTargetScript.h"
#include "framework/Log.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/core/BattleStoneType.h"
#include "model/core/GuideCfg.h"
#include "model/core/SkillManager.h"
#include "model/item/HeroHelper.h"

namespace battle {

namespace BT = model::BattleType;
namespace Buff = model::BuffType;
namespace Script = model::SkillScriptType;
namespace Passive = model::PassiveSkillScriptType;
namespace Cfg = model::SkillDataCfg;
namespace Color = model::BattleStoneType::colorType;

namespace {

EntityManager& roundDriverEntities() {
    return EntityManager::getInstance();
}

// The buffs that buffTicks() applies in their listed order at the end of a round. KEEP_ADD_HP is
// left out because buffTicks() handles it before asking here.
bool isTick(int id) {
    return id == Buff::POISONING || id == Buff::KEEP_MINUS_HP || id == Buff::BURN ||
           id == Buff::KEEP_MINUS_HP_OVERLAY || id == Buff::BURN_OVERLAY || id == Buff::POISONING_OVERLAY;
}

// A poison's value grows in size by the amount: a harmful value becomes more harmful.
double grown(double value, double amount) {
    // The sign comes from the value alone: value -30 with amount 5 or -5 gives -5, so the sum
    // becomes -35.
    return value < 0 ? -std::abs(amount) : std::abs(amount);
}

// The launch state followed by the action's own state, or the flee alone.
FighterState::Ptr actionChain(Battle& battle, const model::SkillVO& skill) {
    if (skill._id == Cfg::FLEE) return FighterFleeState::create(battle);
    auto launch = FighterAttackLaunchState::create(battle);
    // Defence is tested before the script id, so a defence skill gets the defence state whatever
    // script it carries.
    if (skill._id == Cfg::DEFENSE) {
        launch->setNextState(FighterDefenseState::create(battle));
    } else if (skill._atkScriptId == Script::DARTLE) {
        launch->setNextState(FighterSkillDartleState::create(battle));
    } else {
        launch->setNextState(FighterAttackState::create(battle));
    }
    return launch;
}

// A reaction that an earlier action left running on the fighter lands what is left of it now.
void finishReaction(EntityBase& fighter) {
    // The fighter may die of what lands here, so a caller that goes on to use it has to check for
    // death afterwards. A finished reaction is not run down a second time. The machine is left
    // without a state, and other kinds of state are not touched.
    auto& machine = fighter.getStateMachine();
    if (auto running = std::dynamic_pointer_cast<FighterHurtState>(machine.getCurState())) {
        if (!running->finished()) running->uninit();
        machine.setCurState(nullptr);
    }
}

}  // namespace

// --- shared by both drivers

void RoundDriver::uninit() {
    // The timer's callback holds this driver, so it is cancelled before anything else goes.
    // Clearing _listening makes a report that still arrives return at once from broadcastEnd()
    // instead of starting another action.
    if (_updateTimer != 0) _battle.clock().cancel(_updateTimer);
    _updateTimer = 0;
    _listening = false;
    _actionChain = nullptr;
    _battle.roundData().uninit();
}

void RoundDriver::startUpdate() {
    // Both drivers call this at the start of every round; the check keeps a single timer running,
    // since a second one would update each fighter twice per frame.
    if (_updateTimer != 0) return;
    _updateTimer = _battle.clock().every(1000.0 / 60, [this] { update(); });
}

void RoundDriver::update() {
    auto& registry = roundDriverEntities();
    // The loop walks a copy, because beginRound() rewrites the round's own list and would pull it
    // away under the iteration. Each id is looked up afresh, so a fighter that an earlier update
    // removed is skipped.
    _frameOrder = _battle.roundData().getNSUEntityOrder();  // a state may start the next round
    for (const int id : _frameOrder) {
        if (EntityBase* fighter = registry.getEntityWithID(id)) fighter->update();
    }
}

// The base computes no damage and returns an empty result; RoundManager has its own version that
// works it out.
HurtResult RoundDriver::calcAtkHurt(int, int) {
    return {};
}

void RoundDriver::generateEntityBuff(int scriptId, const std::vector<base::literal::Value>& rows,
                                     const EntityBase& attacker, const std::vector<int>& targetIds) {
    // Ids without a fighter are dropped here. The buffs made go into the round's temporary store
    // and not onto the fighters: addBuffToEntity() hands them over, and settleAction() throws away
    // what is left when the action ends.
    std::vector<const EntityBase*> targets;
    for (const int id : targetIds) {
        if (const EntityBase* target = roundDriverEntities().getEntityWithID(id)) targets.push_back(target);
    }
    const auto made =
        BuffManager::getInstance().generateBuffWithSkill(scriptId, rows, attacker, targets, _battle.random());
    if (made && !made->empty()) _battle.roundData().addTempBuffDict(*made);
}

// Without a recorded target group for the attacker the answer is false.
bool RoundDriver::hasSelfHurtTarget(int attackerId) const {
    const auto* group = _battle.roundData().getRoundAttackTargets(attackerId);
    if (group == nullptr) return false;
    return std::find(group->attackTargetGroup.begin(), group->attackTargetGroup.end(), attackerId) !=
           group->attackTargetGroup.end();
}

void RoundDriver::addBuffToEntity(int fighterId) {
    _battle.roundData().addTempBuffToEntity(fighterId);
}

void RoundDriver::addDeadProcessEntity(int fighterId) {
    _battle.roundData().addDeadProcessEntity(fighterId);
}

void RoundDriver::removeDeadProcessEntity(int fighterId) {
    auto& round = _battle.roundData();
    const auto& list = round.getDeadProcessList();
    // A fighter can be taken off twice, once by revive() and once when its fall ends. The early
    // return keeps the second call from dispatching the event again for a list that was already
    // empty.
    if (std::find(list.begin(), list.end(), fighterId) == list.end()) return;
    round.removeDeadProcessEntity(fighterId);
    if (round.getDeadProcessList().empty()) _battle.dispatch("BATTLE_HANDLE_DEAD_PROCESS_END");
}

// Has to run before the attacker's states start: a report that arrives while _listening is false
// is dropped, and the action would then wait for it without end. Emptying both sets keeps reports
// of the previous action from counting for this one.
void RoundDriver::beginBroadcast(int attackerId) {
    _currentAttacker = attackerId;
    _broadcastAttackerDict.clear();
    _broadcastTargetDict.clear();
    _listening = true;
}

// Collects one report and completes the action when the attacker and its whole target group have
// reported. An attacker's report must name the current attacker; a target's report must name it as
// the one that struck. Reports for another action are ignored, and a repeated one changes nothing
// because the ids are kept in sets.
void RoundDriver::broadcastEnd(int bcType, int entityId, int attackerId) {
    if (!_listening) return;
    if (bcType == BT::BROADCAST_ATTACKER) {
        if (entityId != _currentAttacker) return;
        _broadcastAttackerDict.insert(entityId);
        framework::cclog("//////////////////////%s Report complete:  %d", "Attacker", entityId);
    } else {
        if (attackerId != _currentAttacker) return;
        _broadcastTargetDict.insert(entityId);
        framework::cclog("//////////////////////%s Report complete:  %d", "Target", entityId);
    }
    // The order of reports is free. With targets 4 and 5, the sequence 4, attacker, 5 completes on
    // the third report. With an empty group the attacker's report is enough.
    if (_broadcastAttackerDict.count(_currentAttacker) == 0) return;
    if (const auto* group = _battle.roundData().getRoundAttackTargets(_currentAttacker)) {
        for (const int id : group->attackTargetGroup) {
            if (_broadcastTargetDict.count(id) == 0) return;
        }
    }
    framework::cclog("/////////////////////////Report complete");
    // Switched off before actionComplete(), which may begin the next action and switch listening
    // on again; done afterwards, it would deafen that new action.
    _listening = false;
    // The report may come from inside a state of this very chain. Holding the chain in a local
    // keeps it alive until this function returns, even though actionComplete() may already store
    // the next chain in the member.
    auto finished = std::move(_actionChain);
    _actionChain = nullptr;
    actionComplete();
}

// Describes what holds the action or the round up, for diagnosis; it changes nothing. If attacker
// 3 has reported and living target 5, which has no state, has not, the text is "attacker 3, target
// 5 in no state".
std::string RoundDriver::waitingFor() const {
    std::string text = "attacker " + std::to_string(_currentAttacker);
    if (_broadcastAttackerDict.count(_currentAttacker) == 0) {
        EntityBase* attacker = roundDriverEntities().getEntityWithID(_currentAttacker);
        const auto state = attacker != nullptr ? attacker->getStateMachine().getCurState() : nullptr;
        const auto* skill = _battle.roundData().getRoundAttackSkillData(_currentAttacker);
        text += std::string(" unreported") + (attacker != nullptr && attacker->getIsDead() ? " dead" : "") + " in " +
                (state ? state->getType() : std::string("no state")) + " using " +
                std::to_string(skill != nullptr ? skill->cfg._id : 0) + " script " +
                std::to_string(skill != nullptr ? skill->cfg._atkScriptId : 0);
    }
    if (const auto* group = _battle.roundData().getRoundAttackTargets(_currentAttacker)) {
        for (const int id : group->attackTargetGroup) {
            if (_broadcastTargetDict.count(id) != 0) continue;
            EntityBase* fighter = roundDriverEntities().getEntityWithID(id);
            const auto state = fighter != nullptr ? fighter->getStateMachine().getCurState() : nullptr;
            text += ", target " + std::to_string(id) + (fighter != nullptr && fighter->getIsDead() ? " dead" : "") +
                    " in " + (state ? state->getType() : std::string("no state"));
        }
    }
    if (!_needHandleRoleList.empty()) text += ", round end waits for " + std::to_string(_needHandleRoleList.size());
    return text;
}

void RoundDriver::settleAction() {
    auto& round = _battle.roundData();
    const auto* skill = round.getRoundAttackSkillData(_currentAttacker);
    // This script gives the attacker its buffs only once the action is over. It must come before
    // clearTempBuffDict() below, which empties the store they are taken from.
    if (skill != nullptr && skill->cfg._atkScriptId == Script::BUFF_FROM_ATTACK) addBuffToEntity(_currentAttacker);
    _battle.controller().showUpanisadShadow(false);
    // Goes through all fighters, since the darkening may have pushed back any that did not take
    // part in the action.
    for (const auto& [id, fighter] : roundDriverEntities().getEntityDict())
        _battle.controller().resetFighterDepth(id);
    round.clearTempBuffDict();
}

// Called after each fighter that finishes and once at the end of the round's settling. The request
// goes out when the settling has begun and nobody is waited for; clearing the flag first keeps a
// later call from asking for the end of the same round twice.
void RoundDriver::checkRoundEnd() {
    if (!_roundEnding || !_needHandleRoleList.empty()) return;
    _roundEnding = false;
    _battle.schedule().reqRoundEnd();
}

void RoundDriver::roundEndDeath(int fighterId) {
    const auto found = std::find(_needHandleRoleList.begin(), _needHandleRoleList.end(), fighterId);
    // Takes out one entry per call. A fighter that died of a tick and is then revived stands in
    // the list twice, and the round waits for both its fall and its rise.
    if (found != _needHandleRoleList.end()) _needHandleRoleList.erase(found);
    checkRoundEnd();
}

// Works in two passes: first it gathers the changes of life for each fighter, then it applies
// them. A fighter's changes are applied one by one and not as a sum, so each can be fatal by
// itself.
void RoundDriver::buffTicks() {
    auto& round = _battle.roundData();
    auto& record = BattleReportManager::getInstance();
    const auto* replay = _battle.context().replay;
    std::map<int, std::vector<double>> changes;
    // A copy, because growBuff() changes the round's buffs while the loop is reading them.
    const auto buffDict = round.getBuffDict();
    for (const auto& [id, buffs] : buffDict) {
        auto& list = changes[id];
        for (std::size_t i = 0; i < buffs.size(); ++i) {
            const auto& buff = buffs[i];
            if (buff.id == Buff::KEEP_ADD_HP) {
                // Healing goes to the front, so it lands before any harm. Buffs of -50, +30 and
                // -20 are applied as +30, -50, -20: a fighter with 40 life and room to heal
                // reaches 70 and survives the first blow, where the listed order would have killed
                // it.
                list.insert(list.begin(), buff.attrArg.value_or(0));
                continue;
            }
            if (!isTick(buff.id)) continue;
            double value = buff.attrArg.value_or(0);
            if (buff.id == Buff::POISONING) {
                // The growth belongs to the fighter that laid the poison, not to the one that
                // suffers it. A replay takes it from the record; a fought battle takes it from the
                // passive that fired and writes it to the record, so that a replay can repeat it.
                std::optional<double> growth;
                if (replay != nullptr) {
                    model::PassiveQuery query;
                    query.wave = _battle.waveIndex();
                    query.round = _battle.roundIndex();
                    query.scriptId = Passive::SCRIPT_TYPE_20017;
                    query.attackerId = buff.attackerId;
                    if (const auto bonus = replay->getPassiveSkill(query)) growth = bonus->number();
                } else if (const auto* poison =
                               round.getPassiveSkillWithScript(buff.attackerId, Passive::SCRIPT_TYPE_20017)) {
                    growth = poison->value;
                    record.addPassiveSkillRoundEnd(buff.attackerId, poison->value);
                }
                if (growth && *growth != 0) {
                    // The same step goes to the stored buff and to the local value, which is a
                    // copy. With -30 and a growth of 5, this tick already takes 35, and the stored
                    // poison is grown for the rounds to come.
                    const double step = grown(value, *growth);
                    round.growBuff(id, i, step);
                    value += step;
                }
            }
            list.push_back(value);
        }
    }
    for (const auto& [id, list] : changes) {
        for (const double change : list) {
            // A true result puts the fighter on the waiting list, and the callback takes it off
            // again. The callback has to come after this call has returned, because it looks for
            // the entry that is added on the next line.
            if (_battle.updateEntityHp(
                    id, change, true, [this](int dead) { roundEndDeath(dead); }, false))
                _needHandleRoleList.push_back(id);
        }
    }
}

// Raises the fighters due to be revived and makes the round wait for each. It must run before the
// closing checkRoundEnd(), or the round could end while they are still rising.
void RoundDriver::revive() {
    auto& round = _battle.roundData();
    // A copy, because the callback below removes the fighter from the round's own list.
    const auto revives = round.getReviveEntityList();
    for (const auto& [id, hp] : revives) {
        // Entered before the animation starts, so that even an end reported at once finds the
        // entry to remove.
        _needHandleRoleList.push_back(id);
        const int fighterId = id;
        // The fighter is no longer dying once it begins to rise, whether or not its fall has finished playing.
        removeDeadProcessEntity(fighterId);
        // When the animation ends the fighter goes back to standing, leaves the revive list and is
        // no longer counted as dead, and only then does the round stop waiting for it. The
        // callback keeps the id and looks the fighter up again, since it may be gone by that time.
        _battle.playReviveAction(fighterId, [this, fighterId] {
            EntityBase* fighter = roundDriverEntities().getEntityWithID(fighterId);
            if (fighter != nullptr) fighter->getStateMachine().changeState(FighterStandState::create(_battle), true);
            _battle.roundData().removeReviveEntity(fighterId);
            BattleStatisticManager::getInstance().setDead(fighterId, std::nullopt);
            roundEndDeath(fighterId);
            // A replay does not generate this halo.
            if (fighter != nullptr && !_battle.isReplay())
                _battle.roundData().addHalo(fighterId, PassiveSkillManager::getInstance().generate20021(*fighter));
        });
        // These two steps do not wait for the animation's end. The registry is told first, so that
        // the life is given to a fighter it already holds as revived.
        roundDriverEntities().setEntityRevive(fighterId);
        _battle.updateEntityHp(fighterId, hp);
    }
}

// --- the fought battle

RoundManager::RoundManager(Battle& battle) : RoundDriver(battle) {
    AIManager::getInstance().initBattleData(&battle.roundData());
}

void RoundManager::roundSchedule() {
    startUpdate();
    beginRound();
}

// Prepares a round up to the point where the gems are played: it brings last round's fighters to
// rest, rebuilds teams and order, hands out the opening buffs and picks the enemy skills. Control
// then leaves through startGemClearSys(), and the round goes on in roundInvoke().
void RoundManager::beginRound() {
    auto& round = _battle.roundData();
    // The player chooses at normal speed unless the battle plays itself.
    if (auto& manager = model::BattleManager::getInstance(); !manager.getAutoPlay()) manager.pauseAccelerate();
    round.updateRound(_battle.roundIndex());
    _battle.controller().updateRound(_battle.roundIndex());
    // Done before round.clear(), so that a hit still under way lands while the data of the round
    // it belongs to is there.
    for (const int id : _previousRound) {
        if (EntityBase* fighter = roundDriverEntities().getEntityWithID(id);
            fighter != nullptr && !fighter->getIsOut()) {
            finishReaction(*fighter);
            fighter->getStateMachine().changeState(FighterStandState::create(_battle), true);
        }
    }
    round.clear();
    // The red bonus lasts for one round and the extra damage for one action; neither may leak into
    // this round's hits.
    _additionAtkPercent = 0;
    _extraDamage.reset();
    roundDriverEntities().generateNewRoundData(round);
    // Sorts by rising agility: 30, 10, 20 becomes 10, 20, 30. Equal agilities keep their order in
    // the team, which keeps the result repeatable. Each id must belong to a registered fighter, as
    // the comparison uses it directly.
    const auto sorted = [](std::vector<int> ids) {
        std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
            return roundDriverEntities().getEntityWithID(a)->getAgility() <
                   roundDriverEntities().getEntityWithID(b)->getAgility();
        });
        return ids;
    };
    const auto allies = sorted(round.getAttackerTeam());
    const auto enemies = sorted(round.getStrikerTeam());
    round.setAllyAttackOrder(allies);
    round.setEnemyAttackOrder(enemies);
    // A reference into the round data: filling it sets the list that update() walks, allies first
    // and then enemies. The copy in _previousRound survives the next round.clear() and tells the
    // next round whom to bring to rest.
    auto& order = round.getNSUEntityOrder();
    order = allies;
    order.insert(order.end(), enemies.begin(), enemies.end());
    _previousRound = order;
    _attackCampType = _battle.setup().allyAttackFirst ? BT::ATTACKER : BT::STRIKER;

    auto& passives = PassiveSkillManager::getInstance();
    // Both maps are taken once before the loop, so each fighter's passive is worked out against
    // the same two sides.
    const EntityMap livingAllies = roundDriverEntities().getAllyAliveEntityDict();
    const EntityMap livingEnemies = roundDriverEntities().getEnemyAliveEntityDict();
    for (const EntityMap* side : {&livingAllies, &livingEnemies}) {
        for (const auto& [id, fighter] : *side) {
            if (auto buffs = passives.generate20025(*fighter, _battle.waveIndex(), _battle.roundIndex(), livingAllies,
                                                    livingEnemies, _battle.random())) {
                round.addBuffDict(*buffs);
            }
        }
    }
    // Draws from the same random source as the passives above, so changing the order of the two
    // would change the numbers that each receives.
    round.generateEnemySkill(_battle.random());
    _battle.controller().playCampSkillHonor(BT::STRIKER);
    if (const auto& event = _battle.setup().guide.dungeonEvent)
        event(model::GuideCondType::Round, _battle.waveIndex(), _battle.roundIndex());
    _battle.schedule().startGemClearSys();
}

// Carries on the round with the outcome of the gems: applies the colour's bonus, records the round
// and starts the first action.
void RoundManager::roundInvoke(const GemColorData& report) {
    auto& round = _battle.roundData();
    round.setInvokedGemSys(report);
    const int color = model::BattleStoneType::forSkillType(report.gemColor);
    std::vector<std::pair<int, double>> healed;
    if (report.additionPercent > 0) {
        if (color == Color::BLUE) {
            for (const int id : round.getAttackerTeam()) {
                const EntityBase* fighter = roundDriverEntities().getEntityWithID(id);
                if (fighter == nullptr) continue;
                // The percentage is of total life, not of what is left: 20 percent for a fighter
                // with 500 in total heals 100.
                const double heal = fighter->getTotalHp() * report.additionPercent / 100;
                _battle.updateEntityHp(id, heal);
                healed.emplace_back(id, heal);
            }
        } else if (color == Color::RED) {
            // Kept as a fraction, 20 percent becoming 0.2. calcAtkHurt() passes it on with every
            // hit until beginRound() sets it back to 0.
            _additionAtkPercent = report.additionPercent / 100;
        }
    }
    _battle.controller().playCampSkillHonor(BT::ATTACKER);
    auto& record = BattleReportManager::getInstance();
    // The round's entry goes into the record before the heals. That is why they were collected
    // above and not written as they were applied.
    record.addRoundAction(_battle.roundIndex(), color, report.gemNums, round.getEnemyGemColor());
    for (const auto& [id, heal] : healed)
        record.addGemHp(id, heal);
    nextAction();
}

// The camps take turns. If the camp whose turn it is has nobody left, the other one supplies the
// fighter: with three allies, one enemy and the allies opening, the order is ally, enemy, ally,
// ally. Returns nothing once both queues are empty.
std::optional<int> RoundManager::getNextAttackerInRound() {
    auto& round = _battle.roundData();
    for (;;) {
        std::optional<int> id = round.popCurrentAttackFighter(_attackCampType);
        int side = _attackCampType;
        if (!id) {
            side = _attackCampType == BT::ATTACKER ? BT::STRIKER : BT::ATTACKER;
            id = round.popCurrentAttackFighter(side);
        }
        if (!id) return std::nullopt;
        const EntityBase* fighter = roundDriverEntities().getEntityWithID(*id);
        // A fighter that has fallen out is dropped from its queue without costing its camp the
        // turn.
        if (fighter == nullptr || fighter->getIsOut()) continue;
        // Worked out from the camp that really acts, which may not be the one whose turn it was.
        _attackCampType = side == BT::ATTACKER ? BT::STRIKER : BT::ATTACKER;
        return id;
    }
}

int RoundManager::getEntitySkillIndex(const EntityBase& fighter) const {
    if (!fighter.canUseSkill()) return Color::RED;
    const auto& round = _battle.roundData();
    if (fighter.getEntityType() == BT::ATTACKER) return round.getGemColorSkillId();
    // The lower bound of 1 keeps the index below from going negative when the enemy has no colour
    // yet.
    const int enemyColor = std::max(1, round.getEnemyGemColor());
    if (fighter.getFighterType() == BT::ROLE) return enemyColor;
    // A monster or guard plays the movement that its record gives the colour; a record without one keeps the colour.
    const auto& actions = fighter.getBaseInfo().atkActions;
    // Colours count from 1 and the list from 0. With actions {5, 0, 7}, colour 1 gives movement 5
    // and colour 3 gives 7, while colour 2 finds a 0 and stays 2, as does a colour beyond the end
    // of the list.
    const int movement =
        enemyColor <= static_cast<int>(actions.size()) ? actions[static_cast<std::size_t>(enemyColor - 1)] : 0;
    return movement > 0 ? movement : enemyColor;
}

HurtResult RoundManager::calcAtkHurt(int attackerId, int targetId) {
    HurtInput input{attackerId, targetId, &_battle.roundData(), &_battle.context()};
    input.damageBonus = _additionAtkPercent;
    input.extraDamage = _extraDamage ? &*_extraDamage : nullptr;
    // The namespace is needed: inside this class the bare name would mean this method and not the
    // free function with the rules.
    return battle::calcAtkHurt(input, _battle.random());
}

// Chooses whom a skill hits and which of them is the main target. A living forced target comes
// first, then a random fighter of either camp if the attacker is in chaos, and otherwise the
// skill's own choice. If the forced target is dead, the skill chooses, even for an attacker in
// chaos. Returns nothing if no target is found, and the caller then skips the turn.
std::optional<TargetGroup> RoundManager::getHurtPlayer(const model::SkillVO& skill, const EntityBase& attacker) {
    auto& round = _battle.roundData();
    std::vector<int> group;
    const auto forced = attacker.getForceAttackTarget();
    const EntityBase* taunter = forced ? roundDriverEntities().getEntityWithID(*forced) : nullptr;
    if (taunter != nullptr && !taunter->getIsDead()) {
        group = {*forced};
    } else if (!forced && attacker.getIsChaos()) {
        std::vector<int> candidates;
        for (const auto* list : {&round.getAttackerTeam(), &round.getStrikerTeam()}) {
            for (const int id : *list) {
                const EntityBase* fighter = roundDriverEntities().getEntityWithID(id);
                // Chaos may strike friend or foe, but not the attacker itself.
                if (id != attacker.getEntityID() && fighter != nullptr && !fighter->getIsOut())
                    candidates.push_back(id);
            }
        }
        if (!candidates.empty()) {
            // Both bounds are inclusive, hence the -1: three candidates give a pick from 0 to 2.
            // The check for an empty list above keeps the upper bound from falling to -1.
            const auto pick = _battle.random().between(0, static_cast<std::int64_t>(candidates.size()) - 1);
            group = {candidates[static_cast<std::size_t>(pick)]};
        }
    } else {
        // The request names the two camps as they stand, the player's first; the selector turns them round for
        // an attacker of the other side.
        TargetRequest request{skill.atkTargetType, round.getAttackerTeam(), round.getStrikerTeam(), &attacker,
                              skill._targetNum};
        if (auto found = getSkillTargetGroup(request, _battle.random())) group = std::move(*found);
    }
    if (group.empty()) {
        framework::cclog("===============Target group not found in battle");
        return std::nullopt;
    }
    TargetGroup made;
    made.attackTargetGroup = group;
    const int type = skill.atkTargetType;
    std::size_t main = 0;
    if (type == model::SkillTargetType::targetType_16) {
        // For this type the last of the group is the main target.
        main = group.size() - 1;
    } else if (type == model::SkillTargetType::targetType_0 || type == model::SkillTargetType::targetType_1 ||
               type == model::SkillTargetType::targetType_2) {
        // Only the first two fighters are compared, by their places on the field. Places 1 and 4
        // are more than one apart, so the first is the main target; places 1 and 2 are neighbours,
        // so the second is. A group of one keeps index 0.
        if (group.size() > 1) {
            const int first = roundDriverEntities().getEntityWithID(group[0])->getBattleFieldPosition();
            const int second = roundDriverEntities().getEntityWithID(group[1])->getBattleFieldPosition();
            main = second - first > 1 ? 0 : 1;
        }
    } else {
        // The middle of the group, and the earlier of the two middles for an even size: five
        // fighters give index 2, four give 1, one gives 0.
        main = (group.size() + 1) / 2 - 1;
    }
    made.targetId = group[main];
    return made;
}

void RoundManager::calcEntityPassiveSkill(const model::SkillVO& skill, const EntityBase& attacker,
                                          const std::vector<int>& targets) {
    auto& round = _battle.roundData();
    // Results left from an earlier action are cleared for the attacker and for each target before
    // new ones are added; otherwise they would count again in this one.
    round.clearPassiveSkill(attacker.getEntityID());
    std::vector<EntityBase*> existing;
    for (const int id : targets) {
        round.clearPassiveSkill(id);
        if (EntityBase* target = roundDriverEntities().getEntityWithID(id)) existing.push_back(target);
    }
    auto fired = PassiveSkillManager::getInstance().generatePassiveSkill(skill, attacker, existing, _battle.random());
    for (auto& [id, results] : fired)
        round.addPassiveSkill(id, results);
    BattleReportManager::getInstance().addPassiveSkill(attacker.getEntityID(), 1, fired);
}

// Finds the next fighter that can act and prepares its action. Each branch that skips a fighter
// calls this method again; as the fighter has already been taken from its queue, the chain of
// calls comes to an end, at the latest in roundEnd().
void RoundManager::nextAction() {
    auto& round = _battle.roundData();
    const auto next = getNextAttackerInRound();
    if (!next) {
        roundEnd();
        return;
    }
    EntityBase& attacker = *roundDriverEntities().getEntityWithID(*next);
    // Has to come before the checks below, because what lands here can kill the attacker or change
    // whether it can act.
    finishReaction(attacker);
    if (attacker.getIsDead()) {
        // What an earlier reaction had left to land killed it.
        _battle.playDeadAction(attacker.getEntityID(), {});
        nextAction();
        return;
    }
    auto& passives = PassiveSkillManager::getInstance();
    if (!attacker.canAction()) {
        // A fighter that is held gets one chance to break free through this passive. If it fails
        // the turn is lost; if it succeeds the buffs that hold it are removed and it acts in this
        // same turn.
        if (!passives.generate20022(attacker, _battle.random())) {
            nextAction();
            return;
        }
        framework::cclog("================Remove Debuffs");
        round.removeDominateBuff(attacker.getEntityID());
        _battle.controller().playPasSkillEffect(attacker.getEntityID(), Passive::SCRIPT_TYPE_20022);
        // A bare entry with just the script id, so that a replay can find that the fighter broke
        // free at this point.
        PassiveResult cleanse;
        cleanse.scriptId = Passive::SCRIPT_TYPE_20022;
        BattleReportManager::getInstance().addPassiveSkill(attacker.getEntityID(), 1,
                                                           {{attacker.getEntityID(), {cleanse}}});
    }
    auto& skills = model::SkillManager::getInstance();
    std::optional<model::SkillDetailCfg> skill;
    // The passive is asked only when silence is the one thing that stops the skill. For a fighter
    // that can use skills anyway the call is not made, and it draws no random number.
    const bool useSkill =
        attacker.canUseSkill() || (attacker.getOnlyHasSilent() && passives.generate20015(attacker, _battle.random()));
    const auto& record = attacker.getBaseInfo();
    if (!useSkill) {
        // Without a skill the fighter falls back on the plain attack, near or far as its record
        // says.
        const int normal =
            record.atkType == model::HeroHelper::atk_type::near_atk ? Cfg::NEAR_NORMAL_ATTACK : Cfg::FAR_NORMAL_ATTACK;
        skill = skills.getSkillDetailCfg(normal, 1, 3);
    } else if (attacker.getEntityType() == BT::ATTACKER) {
        // Skill ids count from 1 and the slots from 0, so id 2 means activeSkills[1]. An id
        // outside the slots leaves the skill unset, and the turn is skipped below.
        const int index = round.getGemColorSkillId() - 1;
        if (index >= 0 && index < static_cast<int>(record.activeSkills.size())) {
            const auto& slot = record.activeSkills[static_cast<std::size_t>(index)];
            skill = skills.getSkillDetailCfg(slot.skillId, std::max(1, slot.level), round.getGemNum());
        }
    } else {
        const auto enemy = round.getEnemySkill(attacker.getEntityID());
        // A skill id of 0 means that none was chosen for this enemy; a missing level counts as 1.
        if (enemy.skillId != 0) skill = skills.getSkillDetailCfg(enemy.skillId, enemy.level.value_or(1), 3);
    }
    if (!skill) {
        framework::cclog("////////////////////Skill not found");
        nextAction();
        return;
    }
    framework::cclog("=============Participants Use Skill: %d %d %d", attacker.getEntityType(), attacker.getEntityID(),
                     skill->cfg._id);
    round.addRoundAttackSkillData(attacker.getEntityID(), *skill);
    const auto group = getHurtPlayer(skill->cfg, attacker);
    if (!group) {
        nextAction();
        return;
    }
    const EntityBase* main = roundDriverEntities().getEntityWithID(group->targetId);
    if (main == nullptr || main->getIsOut()) {
        nextAction();
        return;
    }
    round.setCurrentActionId(attacker.getEntityID());
    round.addRoundAttackTarget(attacker.getEntityID(), *group);
    calcEntityPassiveSkill(skill->cfg, attacker, group->attackTargetGroup);
    // The first two numbers of the row select fighters from the target group, and the third is the
    // extra value given to each of them. A number that cannot be read counts as 0. The result
    // stays in _extraDamage for calcAtkHurt() until the action completes.
    if (skill->cfg._atkScriptId == Script::EXTRA_FOR_SPECIAL_TARGET && !skill->cfg._atkScriptArgs.empty()) {
        const auto* row = skill->cfg._atkScriptArgs.front().table();
        if (row != nullptr) {
            const auto chosen = _battle.getAccordTarget(static_cast<int>(row->get(1.0).number().value_or(0)),
                                                        static_cast<int>(row->get(2.0).number().value_or(0)),
                                                        group->attackTargetGroup, attacker.getEntityID());
            std::map<int, double> extra;
            for (const auto& [id, fighter] : chosen)
                extra[id] = row->get(3.0).number().value_or(0);
            _extraDamage = extra;
        }
    }
    const int attackerId = attacker.getEntityID();
    // The flag is set before the effect starts, so further allies of this colour go straight to
    // their action while it stands. The callback carries the id and not the reference, because
    // startAction() runs later and looks the fighter up again.
    if (attacker.getEntityType() == BT::ATTACKER && round.getGemColor() == Color::PURPLE && !round.isPlayUpanisad()) {
        round.setPlayUpanisad(true);
        _battle.controller().playUpanisadEffect(_battle.guarded([this, attackerId] { startAction(attackerId); }, 5000));
        return;
    }
    startAction(attackerId);
}

// Begins the prepared action. Since an effect may have played in between, fighter, skill and
// targets are fetched anew, and if one is gone the turn passes on.
void RoundManager::startAction(int attackerId) {
    auto& round = _battle.roundData();
    EntityBase* attacker = roundDriverEntities().getEntityWithID(attackerId);
    const auto* skill = round.getRoundAttackSkillData(attackerId);
    const auto* group = round.getRoundAttackTargets(attackerId);
    if (attacker == nullptr || skill == nullptr || group == nullptr) {
        nextAction();
        return;
    }
    // Undoes the pause from beginRound(), which slowed the game for the player's choice.
    model::BattleManager::getInstance().resumeAcclerate();
    // Before changeState() below, so that even a report made at once is heard.
    beginBroadcast(attackerId);
    const int sideColor = attacker->getEntityType() == BT::ATTACKER ? round.getGemColor() : round.getEnemyGemColor();
    // The screen darkens only for a fighter that can use its skill while its own side's colour is
    // purple.
    if (attacker->canUseSkill() && sideColor == Color::PURPLE) {
        _battle.controller().showUpanisadShadow(true);
        // The attacker, its targets and those its splash will reach stay in front of the darkening.
        const PassiveResult* splash = round.getPassiveSkillWithScript(attackerId, Passive::SCRIPT_TYPE_20009);
        for (const auto& [id, fighter] : roundDriverEntities().getEntityDict()) {
            if (id == attackerId ||
                std::find(group->attackTargetGroup.begin(), group->attackTargetGroup.end(), id) !=
                    group->attackTargetGroup.end() ||
                (splash != nullptr && splash->targets.count(id) != 0))
                continue;
            _battle.controller().setFighterDownDepth(id);
        }
    }
    // Recorded before the states start, so that what the action itself adds to the record comes
    // after its entry.
    BattleReportManager::getInstance().addAttackerAction(attackerId, skill->cfg._id, skill->cfg._level,
                                                         getEntitySkillIndex(*attacker), *group);
    // Stored in the member first, because a chain that ends at once reaches broadcastEnd() from
    // inside changeState(), and that takes it from there.
    _actionChain = actionChain(_battle, skill->cfg);
    attacker->getStateMachine().changeState(_actionChain);
}

void RoundManager::actionComplete() {
    settleAction();
    // Cleared before the next attacker is picked, so the extra damage of this skill does not reach
    // another fighter's hits.
    _extraDamage.reset();
    nextAction();
}

// Settles the round once nobody is left to act: ticks first, then the life changes of script
// 20014, then revivals. The waiting list is emptied before any of them, as each may add fighters
// to it.
void RoundManager::roundEnd() {
    _needHandleRoleList.clear();
    _roundEnding = true;
    buffTicks();
    // The living are asked for after the ticks, so a fighter that a tick has killed is no longer
    // among them.
    const auto changes = PassiveSkillManager::getInstance().generate20014(
        roundDriverEntities().getAllyAliveEntityDict(), roundDriverEntities().getEnemyAliveEntityDict(),
        _battle.random());
    for (const auto& change : changes) {
        for (const auto& [id, fighter] : change.targets) {
            if (_battle.updateEntityHp(
                    id, change.hp, true, [this](int dead) { roundEndDeath(dead); }, false))
                _needHandleRoleList.push_back(id);
        }
    }
    // Written down with their amounts and targets; a replay applies such entries in roundFinish()
    // instead of generating them.
    BattleReportManager::getInstance().addPassiveSkillRoundEnd(changes);
    _battle.controller().stopCampSkillHonor(BT::ATTACKER);
    _battle.controller().stopCampSkillHonor(BT::STRIKER);
    _battle.controller().showUpanisadShadow(false);
    revive();
    // Ends the round at once if nobody is waited for. Otherwise the last fighter to finish its
    // fall or rise does so through roundEndDeath().
    checkRoundEnd();
}

// --- the replay

void ReportRoundManager::roundSchedule() {
    framework::cclog("Spectator round begins");
    startUpdate();
    beginRound();
}

int ReportRoundManager::getEntitySkillIndex(const EntityBase& fighter) const {
    // The recorded index holds for the fighter whose action is being played; any other fighter
    // gets 0.
    if (_action && _action->id == fighter.getEntityID()) return _action->skillIndex;
    return 0;
}

// Sets up a round from the record. Colours and heals are read instead of worked out, no gems are
// played, and the first action follows directly. The battle's context must hold a replay, as it is
// used here without a check.
void ReportRoundManager::beginRound() {
    auto& round = _battle.roundData();
    const auto* replay = _battle.context().replay;
    const int wave = _battle.waveIndex();
    const int roundIndex = _battle.roundIndex();
    const auto ally = replay->getGemData(wave, roundIndex, BT::ATTACKER);
    if (!ally) {
        // The record holds no more of this wave: the replay has drifted from it, and ends as it ended.
        _battle.schedule().recordExhausted();
        return;
    }
    round.clear();
    // Recorded actions count from 1.
    _actionIndex = 1;
    roundDriverEntities().generateNewRoundData(round);
    auto& order = round.getNSUEntityOrder();
    // No sorting by agility here: the record says who acts when, and this list serves to update
    // the fighters and bring them to rest.
    order = round.getAttackerTeam();
    order.insert(order.end(), round.getStrikerTeam().begin(), round.getStrikerTeam().end());
    round.setAllyGemColor(ally->gemColor);
    // A missing enemy entry leaves the colour as it is, whereas a missing ally entry above ends
    // the replay.
    if (const auto enemy = replay->getGemData(wave, roundIndex, BT::STRIKER)) round.setEnemyGemColor(enemy->gemColor);
    _battle.controller().playCampSkillHonor(BT::ATTACKER);
    _battle.controller().playCampSkillHonor(BT::STRIKER);
    round.updateRound(roundIndex);
    _battle.controller().updateRound(roundIndex);
    for (const int id : order) {
        if (EntityBase* fighter = roundDriverEntities().getEntityWithID(id)) {
            finishReaction(*fighter);
            fighter->getStateMachine().changeState(FighterStandState::create(_battle), true);
        }
    }
    // The recorded amounts are applied as they stand, after the loop above has let unfinished hits
    // land.
    if (const auto healed = replay->getRoundGemHp(wave, roundIndex)) {
        for (const auto& [id, hp] : *healed)
            _battle.updateEntityHp(id, hp);
    }
    nextAction();
}

// Plays the recorded action at _actionIndex, or finishes the round when there is none. Each branch
// that skips an action must raise the index first, or the same entry would be read again without
// end.
void ReportRoundManager::nextAction() {
    auto& round = _battle.roundData();
    const auto* replay = _battle.context().replay;
    _broadcastAttackerDict.clear();
    _broadcastTargetDict.clear();
    _action = replay->getAttackerData(_battle.waveIndex(), _battle.roundIndex(), _actionIndex);
    if (!_action) {
        roundFinish();
        return;
    }
    EntityBase* attacker = roundDriverEntities().getEntityWithID(_action->id);
    auto skill = model::SkillManager::getInstance().getSkillDetailCfg(_action->skillId, _action->skillLev, 3);
    if (attacker == nullptr || attacker->getIsOut() || !skill) {
        ++_actionIndex;
        nextAction();
        return;
    }
    finishReaction(*attacker);
    model::PassiveQuery query;
    query.wave = _battle.waveIndex();
    query.round = _battle.roundIndex();
    query.attackTimes = 1;
    query.atkerId = attacker->getEntityID();
    query.entityId = attacker->getEntityID();
    query.scriptId = Passive::SCRIPT_TYPE_20022;
    // An entry in the record means that the attacker broke free before this action. There is no
    // canAction() check here: an action that stands in the record is played.
    if (replay->getPassiveSkill(query)) {
        round.removeDominateBuff(attacker->getEntityID());
        _battle.controller().playPasSkillEffect(attacker->getEntityID(), Passive::SCRIPT_TYPE_20022);
    }
    round.addRoundAttackSkillData(attacker->getEntityID(), *skill);
    TargetGroup group;
    group.targetId = _action->targetId;
    for (const int id : _action->attackTargetGroup) {
        // A replay that has drifted from its record may have lost a recorded target already: a fighter that is
        // out can neither be hit nor report the hit, and would hold the action for ever.
        const EntityBase* target = roundDriverEntities().getEntityWithID(id);
        if (target != nullptr && !target->getIsOut()) group.attackTargetGroup.push_back(id);
    }
    // Skips the action if it had targets and has lost them all. With recorded targets 4 and 5, and
    // 4 out, it is played on 5 alone. An action recorded without targets is still played and ends
    // with the attacker's own report.
    if (group.attackTargetGroup.empty() && !_action->attackTargetGroup.empty()) {
        ++_actionIndex;
        nextAction();
        return;
    }
    round.addRoundAttackTarget(attacker->getEntityID(), group);
    const int attackerId = attacker->getEntityID();
    // The start of the action, run either directly or after the effect below. It keeps only the
    // attacker's id, and looks up fighter and skill when it runs because they may be gone by then.
    const auto broadcast = [this, attackerId] {
        EntityBase* fighter = roundDriverEntities().getEntityWithID(attackerId);
        const auto* cfg = _battle.roundData().getRoundAttackSkillData(attackerId);
        if (fighter == nullptr || cfg == nullptr) {
            ++_actionIndex;
            nextAction();
            return;
        }
        framework::cclog("/////////////////////////Begin report %d", attackerId);
        beginBroadcast(attackerId);
        const auto& data = _battle.roundData();
        const int color = fighter->getEntityType() == BT::ATTACKER ? data.getGemColor() : data.getEnemyGemColor();
        if (fighter->canUseSkill() && color == Color::PURPLE) {
            _battle.controller().showUpanisadShadow(true);
            // The attacker, its group and the fighters its recorded splash reached stay in front of the darkening.
            std::set<int> front{attackerId};
            if (const auto* group = data.getRoundAttackTargets(attackerId))
                front.insert(group->attackTargetGroup.begin(), group->attackTargetGroup.end());
            model::PassiveQuery splash;
            splash.wave = _battle.waveIndex();
            splash.round = _battle.roundIndex();
            splash.attackTimes = 1;
            splash.atkerId = attackerId;
            splash.entityId = attackerId;
            splash.scriptId = Passive::SCRIPT_TYPE_20009;
            // The splash is read from the record, since this driver generates no passives. Without
            // an entry or a target list, the attacker and its group alone stay in front.
            if (const auto entry = _battle.context().replay->getPassiveSkill(splash); entry && entry->table()) {
                if (const auto* targets = entry->table()->get("targetList").table()) {
                    for (const auto& id : targets->sequence())
                        front.insert(static_cast<int>(id.number().value_or(0)));
                }
            }
            for (const auto& [id, other] : roundDriverEntities().getEntityDict()) {
                if (front.count(id) == 0) _battle.controller().setFighterDownDepth(id);
            }
        }
        // Starts after beginBroadcast(), for the same reason as in the fought battle: reports made
        // earlier would be lost.
        _actionChain = actionChain(_battle, cfg->cfg);
        fighter->getStateMachine().changeState(_actionChain, true);
    };
    if (attacker->getEntityType() == BT::ATTACKER && round.getGemColor() == Color::PURPLE && !round.isPlayUpanisad()) {
        round.setPlayUpanisad(true);
        _battle.controller().playUpanisadEffect(_battle.guarded(broadcast, 5000));
        return;
    }
    broadcast();
}

void ReportRoundManager::actionComplete() {
    settleAction();
    // Raised before nextAction(), which would otherwise play the finished action again.
    ++_actionIndex;
    nextAction();
}

// The replay's counterpart of roundEnd(), in the same order: ticks, script 20014, revivals, then
// the check. The ticks are worked out anew from the buffs in play, with only a poison's growth
// taken from the record.
void ReportRoundManager::roundFinish() {
    _needHandleRoleList.clear();
    _roundEnding = true;
    buffTicks();
    const auto* replay = _battle.context().replay;
    model::PassiveQuery query;
    query.wave = _battle.waveIndex();
    query.round = _battle.roundIndex();
    query.scriptId = Passive::SCRIPT_TYPE_20014;
    // Each entry holds one amount of life and the list of fighters that receive it. A missing
    // amount counts as 0, and an entry without a target list is passed over.
    if (const auto entries = replay->getPassiveSkill(query); entries && entries->table() != nullptr) {
        for (const auto& entry : entries->table()->sequence()) {
            const auto* table = entry.table();
            if (table == nullptr) continue;
            const double hp = table->get("hp").number().value_or(0);
            const auto* targets = table->get("targetList").table();
            if (targets == nullptr) continue;
            for (const auto& target : targets->sequence()) {
                const int id = static_cast<int>(target.number().value_or(0));
                if (_battle.updateEntityHp(
                        id, hp, true, [this](int dead) { roundEndDeath(dead); }, false))
                    _needHandleRoleList.push_back(id);
            }
        }
    }
    _battle.controller().stopCampSkillHonor(BT::ATTACKER);
    _battle.controller().stopCampSkillHonor(BT::STRIKER);
    _battle.controller().showUpanisadShadow(false);
    revive();
    // Comes after revive(), which puts the rising fighters on the waiting list; checked earlier,
    // the round could end without them.
    checkRoundEnd();
}

}  // namespace battle
