/*
 * Runs what a fighter does during a battle as states on its state machine: standing, launching,
 * defending, fleeing, celebrating, attacking, firing a volley and reacting to a hit. An attacking
 * state copies its skill and targets, then computes hit records or, in a replay, reads them from
 * the recorded action. It passes each record to a hurt state on the target, which takes the hit
 * points in timed steps and calls back when it ends. The attacker's end and each target's end go
 * to the round driver separately, so counts of outstanding hits decide when a target is done. Most
 * steps continue in callbacks from the screen or the battle clock.
 */
#include "battle/flow/FighterStates.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/Battle.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStatisticManager.h"
#include "battle/flow/RoundDriver.h"
#include "battle/rules/EntityManager.h"
#include "battle/rules/PassiveSkillManager.h"
#include "battle/rules/SkillTargetScript.h"
#include "framework/Log.h"
#include "framework/effect/EffectManager.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleUtil.h"
#include "model/core/BattleEnums.h"

namespace battle {

namespace BT = model::BattleType;

// A hurt body goes back to its place in this time once its hits are over.
constexpr double kHurtBackSeconds = 0.08;
// Battle time after which a reaction ends although the screen never reported its body back.
constexpr double kHurtBackGuardMs = 1000;
// A run to a target with no distance of its own stops this far short of it.
constexpr double kDefaultApproach = 80;
// The cloud that a phantom strike leaves where its attacker stood, until the swing ends.
constexpr int kPhantomCloudEffect = 23062;
namespace Script = model::SkillScriptType;
namespace Passive = model::PassiveSkillScriptType;
namespace Cfg = model::SkillDataCfg;
using base::literal::Value;

namespace {

EntityManager& fighterStatesEntities() {
    return EntityManager::getInstance();
}

// Row r (from 1), value v (from 1) of a script's arguments, as a number.
double argAt(const std::vector<Value>& rows, std::size_t r, std::size_t v, double fallback = 0) {
    // Row 0 is refused before the subtraction below, which would wrap around on an unsigned index.
    // A missing row, a missing value and a value that is no number all give the fallback.
    if (r == 0 || r > rows.size()) return fallback;
    const auto* table = rows[r - 1].table();
    // A row that is a plain number answers for whatever v is asked: with the single row 300, both
    // value 1 and value 2 read 300.
    if (table == nullptr) return rows[r - 1].number().value_or(fallback);
    return table->get(static_cast<double>(v)).number().value_or(fallback);
}

// A skill without times still lands one hit, at second 0, so the reaction has at least one step to
// schedule.
std::vector<double> hitTimes(const model::SkillDetailCfg& skill) {
    if (skill.args.triggerTimeList.empty()) return {0};
    return skill.args.triggerTimeList;
}

// Takes a hit's outcome into the record: whether it missed, was blocked or struck hard, and its three amounts.
template <class Hit>
void takeOutcome(HitRecord& record, const Hit& hit) {
    record.isMiss = hit.isMiss;
    record.isBlock = hit.isBlock;
    record.isCrit = hit.isCrit;
    record.hurtNumber = hit.hurtNumber;
    record.atkerHurtNumber = hit.atkerHurtNumber;
    record.vampireNumber = hit.vampireNumber;
}

// A recorded hit also carries the heal and the target's id, which a freshly computed outcome does
// not supply through takeOutcome.
HitRecord fromRecorded(const model::RecordedHit& hit) {
    HitRecord record;
    takeOutcome(record, hit);
    record.treatNumber = hit.treatNumber;
    record.entityId = hit.entityId;
    return record;
}

}  // namespace

// --- stand, launch, defence, flee, victory

std::shared_ptr<FighterStandState> FighterStandState::create(Battle& battle) {
    return std::make_shared<FighterStandState>(battle);
}

void FighterStandState::enter(EntityBase& fighter) {
    // Only the thief's model has the second stance, which it takes while its assassin's buff lasts undeformed.
    const auto* body = framework::EffectManager::getInstance().getActionData(fighter.getModelId());
    // A model without action data is treated as no thief and takes the ordinary stance.
    const bool thief = body != nullptr && body->getFileName() == "daozei";
    const auto* assassin =
        _battle.roundData().getOneBuff(fighter.getEntityID(), model::BuffType::ADD_CRIT_PERCENT_ASSASSIN);
    const auto* deform = _battle.roundData().getOneBuff(fighter.getEntityID(), model::BuffType::DEFORM);
    if (thief && assassin != nullptr && deform == nullptr) {
        _battle.controller().playStandAction2(fighter.getEntityID());
        fighter.setDirection(fighter.getEntityType() == BT::ATTACKER ? BT::directionType::RIGHT
                                                                     : BT::directionType::LEFT);
    } else {
        _battle.controller().setStandState(fighter.getEntityID());
    }
}

std::shared_ptr<FighterAttackLaunchState> FighterAttackLaunchState::create(Battle& battle) {
    return std::make_shared<FighterAttackLaunchState>(battle);
}

// Plays the skill's opening effects and ends the state when they finish, or at once if there are
// none. The execute flag lets repeated calls start the effects a single time.
void FighterAttackLaunchState::invoke(EntityBase& fighter) {
    auto& machine = fighter.getStateMachine();
    if (machine.getExecuteState()) return;
    machine.setExecuteState();
    const auto* skill = _battle.roundData().getRoundAttackSkillData(fighter.getEntityID());
    if (skill == nullptr || skill->args.beforeAttackEffectIds.empty()) {
        endState(machine);
        return;
    }
    // The callback checks that this state is still the machine's current one; otherwise a late
    // effect would end whatever state had followed it.
    EntityBase* owner = &fighter;
    auto me = self<FighterAttackLaunchState>();
    _battle.controller().playEffectWithEntity(fighter.getEntityID(), skill->args.beforeAttackEffectIds, -1,
                                              _battle.guarded([me, owner] {
                                                  if (owner->getStateMachine().getCurState() == me)
                                                      me->endState(owner->getStateMachine());
                                              }));
}

std::shared_ptr<FighterDefenseState> FighterDefenseState::create(Battle& battle) {
    return std::make_shared<FighterDefenseState>(battle);
}

// A defending fighter makes no swing and starts no reaction, so nothing later would report it. It
// therefore reports itself here as both finished attacker and finished target.
void FighterDefenseState::enter(EntityBase& fighter) {
    const int id = fighter.getEntityID();
    fighter.setDirection(fighter.getEntityType() == BT::ATTACKER ? BT::directionType::RIGHT : BT::directionType::LEFT);
    _battle.driver().broadcastEnd(BT::BROADCAST_ATTACKER, id, id);
    _battle.driver().broadcastEnd(BT::BROADCAST_TARGET, id, id);
}

std::shared_ptr<FighterFleeState> FighterFleeState::create(Battle& battle) {
    return std::make_shared<FighterFleeState>(battle);
}

// The flee mark is set before the run starts, while the removal and the two end reports wait until
// the run is over.
void FighterFleeState::enter(EntityBase& fighter) {
    fighter.setIsFlee(true);
    const int id = fighter.getEntityID();
    Battle* battle = &_battle;
    // The callback works from the copied id and not from the fighter, which removeEntity has just
    // taken out by the time the reports go.
    _battle.controller().playFleeAction(id, [battle, id](int) {
        battle->controller().removeEntity(id);
        battle->driver().broadcastEnd(BT::BROADCAST_ATTACKER, id, id);
        battle->driver().broadcastEnd(BT::BROADCAST_TARGET, id, id);
    });
}

std::shared_ptr<FighterCelebrateState> FighterCelebrateState::create(Battle& battle) {
    return std::make_shared<FighterCelebrateState>(battle);
}

void FighterCelebrateState::enter(EntityBase& fighter) {
    _battle.controller().playWinAction(fighter.getEntityID());
}

// --- counting the reactions of an action

std::function<void(int)> TargetCounter::endFunc() {
    // The counter holds its reactions and each reaction holds this function, so a strong pointer
    // here would keep them alive in a ring. If the counter is gone, the call does nothing.
    std::weak_ptr<TargetCounter> weak = self<TargetCounter>();
    return [weak](int targetId) {
        if (auto me = weak.lock()) me->targetHurtEnd(targetId);
    };
}

// Copies the skill and the targets of the fighter's action, so that swings and missiles spread
// over time keep working from the same data. Without a skill or targets it reports the attacker's
// end itself and returns false; the caller must then stop.
bool TargetCounter::takeAction(const EntityBase& fighter) {
    _attackerId = fighter.getEntityID();
    const auto& round = _battle.roundData();
    const auto* skill = round.getRoundAttackSkillData(_attackerId);
    const auto* group = round.getRoundAttackTargets(_attackerId);
    if (skill == nullptr || group == nullptr) {
        _battle.driver().broadcastEnd(BT::BROADCAST_ATTACKER, _attackerId, _attackerId);
        return false;
    }
    _skillData = *skill;
    _targetGroupData = *group;
    _targetList = group->attackTargetGroup;
    return true;
}

// The mark is set before the broadcast, so code that the broadcast leads into already sees this
// target as reported.
void TargetCounter::report(int targetId) {
    _notifyEndEntityDict[targetId] = true;
    _battle.driver().broadcastEnd(BT::BROADCAST_TARGET, targetId, _attackerId);
}

// Puts a new hurt state on the target. Callers raise the target's hit count beforehand, because
// closing an earlier reaction here lowers it. A target that no longer exists is passed over.
void TargetCounter::startReaction(int targetId, const std::shared_ptr<AttackParam>& param, const HitRecord& record) {
    EntityBase* target = fighterStatesEntities().getEntityWithID(targetId);
    if (target == nullptr) return;
    auto& machine = target->getStateMachine();
    // A reaction still running on the target, of this action or of an earlier one, lands what is left of it
    // now, so that the new one can start.
    if (auto running = _targetHurtStateDict.find(targetId); running != _targetHurtStateDict.end()) {
        // The local copy keeps the reaction alive after it leaves the dictionary. Its uninit lands
        // the rest of the damage but drops the end function, so the count is lowered by the
        // explicit targetHurtEnd call.
        auto earlier = running->second;
        _targetHurtStateDict.erase(running);
        if (!earlier->finished()) {
            earlier->uninit();
            targetHurtEnd(targetId);
        }
        machine.setCurState(nullptr);
    } else if (auto current = std::dynamic_pointer_cast<FighterHurtState>(machine.getCurState())) {
        if (!current->finished()) current->uninit();
        machine.setCurState(nullptr);
    }
    // The end function, the attack and the record must be set before changeState, since the hurt
    // state's enter reads the attack and the record straight away.
    auto reaction = FighterHurtState::create(_battle);
    reaction->setHurtEndFunc(endFunc());
    reaction->setAttackParam(param);
    reaction->setTargetParam(record);
    _targetHurtStateDict[targetId] = reaction;
    machine.changeState(reaction);
}

// --- the attack

std::shared_ptr<FighterAttackState> FighterAttackState::create(Battle& battle) {
    return std::make_shared<FighterAttackState>(battle);
}

// Whatever is not marked as a far skill counts as near and makes its attacker go to the target and
// back.
bool FighterAttackState::isNear() const {
    return _skillData.cfg._nearFarType != Cfg::FAR_SKILL;
}

// Fixes the number of swings and starts the first one. A replay takes one swing per recorded hit
// entry; a live BATTER skill takes the first value of its first row, so 3 there means three
// swings; other scripts swing once. The number is kept at 1 or more.
void FighterAttackState::invoke(EntityBase& fighter) {
    auto& machine = fighter.getStateMachine();
    if (machine.getExecuteState()) return;
    machine.setExecuteState();
    _entity = &fighter;
    if (!takeAction(fighter)) return;
    // Swings are numbered from 1, and the same number is the key for the hit records and the
    // battle report.
    _attackCurrentTimes = 1;
    if (const auto* action = _battle.driver().getAttackerActionData()) {
        _attackTimes = std::max<int>(1, static_cast<int>(action->hurtData.size()));
    } else if (_skillData.cfg._atkScriptId == Script::BATTER) {
        _attackTimes = std::max(1, static_cast<int>(argAt(_skillData.cfg._atkScriptArgs, 1, 1, 1)));
    } else {
        _attackTimes = 1;
    }
    // The number before bonus swings are added; swingParams uses it to limit how many a passive
    // skill may add.
    _initAttackTimes = _attackTimes;
    for (const int id : _targetList)
        _targetHurtTimesDict[id] = 0;
    _targetTimesParamsList.clear();
    if (isNear()) {
        approach();
    } else {
        swing();
    }
}

// Turns the attacker to its target and brings it there by a blink or a run; the first swing starts
// on arrival. Later swings skip this step, as swingEnd calls swing directly.
void FighterAttackState::approach() {
    _battle.controller().setAttackerFront(_attackerId, _targetGroupData.targetId);
    // Remembered so that the end of the first swing removes the cloud once; further swings find
    // the flag cleared.
    _cloudEffect = _skillData.cfg._atkScriptId == Script::ATTACK_PHANTOM;
    if (_cloudEffect) _battle.controller().playEffectAtFighter(_attackerId, kPhantomCloudEffect);
    auto me = self<FighterAttackState>();
    const auto arrive = [me] {
        me->_battle.controller().setAttackerDirection(me->_attackerId, me->_targetGroupData.targetId);
        me->swing();
    };
    if (_skillData.args.closeToType == BT::closeType::BLINK) {
        _battle.controller().blinkEntityTo(_attackerId, _targetGroupData.targetId, _skillData.args.attackDist, arrive);
    } else {
        _battle.controller().moveFighterToTarget(_attackerId, _targetGroupData.targetId, BT::moveTime::ATTACK,
                                                 _skillData.args.attackDist, arrive);
    }
}

// Plays one attack movement. Its hit is dealt by the movement's frame event, or at its end if no
// event came, and swingEnd then decides what follows.
void FighterAttackState::swing() {
    // Both flags must be cleared for each swing. Left set from the previous one, they would keep
    // this swing from dealing its hit.
    _attackActionComplete = false;
    _hitTriggered = false;
    _battle.controller().playAudio(_skillData.args.audioId, _skillData.args.audioDelayTime);
    auto me = self<FighterAttackState>();
    _battle.controller().playAttackAction(
        _attackerId, _battle.driver().getEntitySkillIndex(*_entity),
        [me] {
            // Set first because swingEnd returns without it. An attacker's own reaction can call
            // swingEnd too, so whichever of the two finishes last carries the action on.
            me->_attackActionComplete = true;
            // A movement without a frame event deals its hit at its end.
            if (!me->_hitTriggered) me->triggerHit();
            // A far attacker has not left its place and can stand at once; a near one stands after
            // swingEnd has brought it back.
            if (!me->isNear()) me->_battle.controller().playStandAction(me->_attackerId);
            me->_battle.controller().removeCloneEntity(me->_attackerId);
            if (me->_cloudEffect) me->_battle.controller().removeEffectAtFighter(me->_attackerId, kPhantomCloudEffect);
            me->_cloudEffect = false;
            me->swingEnd();
        },
        [me] {
            // A second frame event in the same movement, or one arriving after its end, deals no
            // further hit.
            if (me->_attackActionComplete || me->_hitTriggered) return;
            me->triggerHit();
        });
    phantomPartner();
}

// For a phantom strike on exactly two targets, shows a clone striking the place beside the main
// target.
void FighterAttackState::phantomPartner() {
    if (_skillData.cfg._atkScriptId != Script::ATTACK_PHANTOM || _targetList.size() != 2) return;
    const EntityBase* target = fighterStatesEntities().getEntityWithID(_targetGroupData.targetId);
    if (target == nullptr) return;
    // Places pair up as 1-2, 3-4 and 5-6: a target at 3 gives the partner 4, and a target at 4
    // gives 3. The clamp keeps the lookups below within places 1 to 6.
    const int p = std::clamp(target->getBattleFieldPosition(), 1, 6);
    const int partner = p % 2 == 0 ? p - 1 : p + 1;
    if (partner < 1 || partner > 6) return;
    const bool ally = _entity->getEntityType() == BT::ATTACKER;
    const auto& table = ally ? model::MONSTER_POSITION : model::ROLE_POSITION;
    const Point main = table[static_cast<std::size_t>(p)];
    const Point beside = table[static_cast<std::size_t>(partner)];
    // The attacker stands its distance short of the main target: the clone stands as far short of the partner.
    const double distance = _skillData.args.closeToType != BT::closeType::BLINK && _skillData.args.attackDist == 0
                                ? kDefaultApproach
                                : _skillData.args.attackDist;
    // With the main target at x 600 and a distance of 80, an attacker of the left side stands at
    // 520, and the clone goes 80 to the left of the partner's place. For the other side the offset
    // is 80 to the right.
    const double attackerX = ally ? main.x - distance : main.x + distance;
    _battle.controller().addCloneEntity(_attackerId, {beside.x - (main.x - attackerX), beside.y},
                                        model::BATTLE_LAYER_Z::normalFighter[static_cast<std::size_t>(partner)] + 1);
    // The empty callbacks make the clone's movement pure show: it deals no hit and ends no swing.
    _battle.controller().playAttackAction(_attackerId, _battle.driver().getEntitySkillIndex(*_entity), {}, {}, true);
}

// Settles the outcome of the swing and then delivers it, at once for a near attack or when the
// missile lands. Amounts come before buffs because swingBuffs reads this swing's misses and
// damage.
void FighterAttackState::triggerHit() {
    _hitTriggered = true;
    if (_battle.driver().isReplay()) {
        // In a replay the amounts come from the recorded action in dealHit, so only the number of
        // swings matters here.
        _isAttackEnough = _attackCurrentTimes >= _attackTimes;
    } else {
        swingParams();
        swingBuffs();
    }
    if (!_skillData.args.attackingEffectIds.empty())
        _battle.controller().playEffectWithEntity(_attackerId, _skillData.args.attackingEffectIds);
    if (isNear()) {
        dealHit();
        return;
    }
    // Zero means that no missile flies and the hit is dealt at once.
    int projectile = 0;
    if (_skillData.cfg._id == Cfg::FAR_NORMAL_ATTACK) {
        // The plain ranged attack flies its model's own missile; a model without one hits at once.
        if (EntityBase* attacker = fighterStatesEntities().getEntityWithID(_attackerId)) {
            if (const auto* model = framework::EffectManager::getInstance().getActionData(attacker->getModelId()))
                projectile = model->defaultFlyEffect;
        }
    } else if (!_skillData.args.middleAttackEffectIds.empty()) {
        projectile = _skillData.args.middleAttackEffectIds.front();
    }
    if (projectile == 0) {
        dealHit();
        return;
    }
    // Until the missile lands each living target still has this hit ahead of it: it is not reported on the end
    // of an earlier swing's reaction, so the action does not close, and the next one start, under a missile that
    // would then strike a fighter of that next action.
    std::vector<int> awaiting;
    for (const int id : _targetList) {
        const EntityBase* target = fighterStatesEntities().getEntityWithID(id);
        if (target == nullptr || target->getIsDead()) continue;
        // For example, a target still reacting to hit 1 has count 1, and a second missile raises
        // it to 2. When that reaction ends the count is 1, so the target is not yet reported.
        ++_targetHurtTimesDict[id];
        awaiting.push_back(id);
    }
    auto me = self<FighterAttackState>();
    _battle.controller().playEffectFlyTo(_attackerId, _targetGroupData.targetId, projectile,
                                         model::EffectMoveTraceType::MOVETO, [me, awaiting = std::move(awaiting)] {
                                             // Taken back before dealHit, which raises the count
                                             // again for each target it finds alive. The list
                                             // holds exactly the ids that were raised, including
                                             // those that have died during the flight.
                                             for (const int id : awaiting)
                                                 --me->_targetHurtTimesDict[id];
                                             me->dealHit();
                                         });
}

// Works out the live outcome for each target of the swing, stores it under the swing's number and
// writes it to the battle report. It also settles the splash damage and whether another swing may
// follow.
void FighterAttackState::swingParams() {
    auto& driver = _battle.driver();
    auto& round = _battle.roundData();
    auto& swingRecord = _targetTimesParamsList[_attackCurrentTimes];
    const auto& cfg = _skillData.cfg;
    const PassiveResult* splash = round.getPassiveSkillWithScript(_attackerId, Passive::SCRIPT_TYPE_20009);
    if (cfg._atkScriptId == Script::ATTACK_EXTRA_DAMAGE && !cfg._atkScriptArgs.empty()) {
        // Stays on the attacker while the outcomes below are computed and is taken off at the end
        // of this method, so that it does not reach a later calculation.
        _entity->setCurAttackExtraArgs(
            AttackExtraArgs{static_cast<int>(argAt(cfg._atkScriptArgs, 1, 1)), argAt(cfg._atkScriptArgs, 1, 2)});
    }
    double splashBase = 0;
    bool blockOrMiss = false;
    for (const int targetId : _targetList) {
        HitRecord record;
        const int script = cfg._atkScriptId;
        // These scripts strike nobody through calcAtkHurt: the record is marked as not damaging
        // and, for the healing ones, carries the heal from the script's arguments.
        if (script == Script::BUFF_FOR_SELF || script == Script::ATTACK_AND_BUFF) {
            record.damaging = false;
        } else if (script == Script::TREAT || script == Script::TREAT_AND_BUFF) {
            record.damaging = false;
            record.treatNumber = argAt(cfg._atkScriptArgs, 1, 1);
        } else if (script == Script::DISPERSE_AND_TREAT) {
            // The heal is in row 2 here, because row 1 names the kind of buff that dealHit clears.
            record.damaging = false;
            record.treatNumber = argAt(cfg._atkScriptArgs, 2, 1);
        } else {
            takeOutcome(record, driver.calcAtkHurt(_attackerId, targetId));
        }
        // The heal passes through the attacker's passive skills first and then the target's.
        // Striking scripts take this path as well, starting from 0.
        double heal = record.treatNumber.value_or(0);
        heal = round.calcAtkPassiveSkillForStrike(_attackerId, targetId, heal, AmountKind::TREAT);
        heal = round.calcPassiveSkillStrike(targetId, heal, AmountKind::TREAT).first;
        record.treatNumber = heal;
        if (splash != nullptr) splashBase = record.hurtNumber;
        blockOrMiss = blockOrMiss || record.isBlock || record.isMiss;
        swingRecord[targetId] = record;
        BattleReportManager::getInstance().addHurtData(_attackCurrentTimes, targetId, record);
    }
    if (splash != nullptr) {
        auto& spurt = _spurtParams[_attackCurrentTimes];
        for (const int id : splash->targets) {
            // Rounded up to a whole number: a base of 101 with a share of 0.25 gives 25.25, which
            // becomes 26.
            const double damage = std::ceil(splashBase * splash->value);
            spurt[id] = damage;
            // Credited to the attacker when computed; the hit points themselves go later, in
            // dealHit.
            BattleStatisticManager::getInstance().addHurt(_attackerId, damage);
        }
        BattleReportManager::getInstance().addSpurtHurtData(_attackCurrentTimes, spurt);
    }
    // One block or miss among the targets makes this the last swing, even if more were planned.
    if (blockOrMiss) {
        _isAttackEnough = true;
    } else {
        // The limit is tested first, so once it is reached generate20018 is not called and draws
        // nothing from the battle's random source. A success during swing 1 of 1 raises the total
        // to 2, so the test below fails and another swing follows.
        if (_passAttackTimes <= _initAttackTimes &&
            PassiveSkillManager::getInstance().generate20018(cfg, *_entity, _battle.random())) {
            ++_passAttackTimes;
            ++_attackTimes;
        }
        _isAttackEnough = _attackCurrentTimes >= _attackTimes;
    }
    _entity->setCurAttackExtraArgs(std::nullopt);
}

// Builds pairs of targets and buff rows according to the skill's script, then passes each pair to
// the driver. By default the action's own targets get the script's rows unchanged.
void FighterAttackState::swingBuffs() {
    auto& driver = _battle.driver();
    auto& round = _battle.roundData();
    const auto& cfg = _skillData.cfg;
    struct Pair {
        std::vector<int> targets;
        std::vector<Value> rows;
    };
    std::vector<Pair> pairs;
    // Picks targets by the type and count given in a script row; a selection that yields nothing
    // becomes an empty list.
    const auto select = [&](int type, int count) {
        TargetRequest request{type, round.getAttackerTeam(), round.getStrikerTeam(), _entity, count};
        return getSkillTargetGroup(request, _battle.random()).value_or(std::vector<int>{});
    };
    // Values 1 and 2 of such a row choose the targets, so only values 3 and 4 go on as the buff's
    // row. A row that is no table gives no buff.
    const auto rowPair = [](const Value& row) {
        std::vector<Value> rows;
        if (const auto* table = row.table()) {
            auto list = base::literal::Table::make();
            list->append(table->get(3.0));
            list->append(table->get(4.0));
            rows.emplace_back(list);
        }
        return rows;
    };
    // Each row makes its own selection and brings its own buff; a missing count means one target.
    if (cfg._atkScriptId == Script::BUFF_FOR_SPECIAL_TARGET) {
        for (std::size_t r = 1; r <= cfg._atkScriptArgs.size(); ++r) {
            pairs.push_back({select(static_cast<int>(argAt(cfg._atkScriptArgs, r, 1)),
                                    static_cast<int>(argAt(cfg._atkScriptArgs, r, 2, 1))),
                             rowPair(cfg._atkScriptArgs[r - 1])});
        }
    } else if (cfg._atkScriptId == Script::ATTACK_AND_BUFF) {
        // Row 1 is the fixed loss that the hurt state takes on entering; the buff and its targets
        // are in row 2.
        if (cfg._atkScriptArgs.size() >= 2) {
            pairs.push_back({select(static_cast<int>(argAt(cfg._atkScriptArgs, 2, 1)),
                                    static_cast<int>(argAt(cfg._atkScriptArgs, 2, 2, 1))),
                             rowPair(cfg._atkScriptArgs[1])});
        }
    } else if (cfg._atkScriptId == Script::BUFF_FROM_ATTACK) {
        // The attacker gains buffs whose strength depends on the damage this swing does to its
        // targets together.
        double total = 0;
        for (const auto& [id, record] : _targetTimesParamsList[_attackCurrentTimes])
            total += record.hurtNumber;
        std::vector<Value> rows;
        for (const auto& row : cfg._atkScriptArgs) {
            const auto* table = row.table();
            const auto* values = table != nullptr ? table->get(2.0).table() : nullptr;
            if (values == nullptr) continue;
            // Fresh tables are built because the configured ones belong to the skill: scaling them
            // in place would scale them again at the next swing.
            auto scaled = base::literal::Table::make();
            scaled->append(values->get(1.0));
            scaled->append(values->get(2.0));
            // The configured value counts in ten-thousandths of the damage: 2000 with a total of
            // 500 gives 100.
            scaled->append(Value(values->get(3.0).number().value_or(0) * total / 10000));
            auto made = base::literal::Table::make();
            made->append(table->get(1.0));
            made->append(Value(scaled));
            rows.emplace_back(made);
        }
        pairs.push_back({{_attackerId}, rows});
    } else {
        pairs.push_back({_targetList, cfg._atkScriptArgs});
    }
    const auto& swingRecord = _targetTimesParamsList[_attackCurrentTimes];
    for (auto& pair : pairs) {
        std::vector<int> list;
        // A missed opponent gets no buff. Fighters of the attacker's own side stay in whatever the
        // record says, and so do selected targets for whom this swing has no record.
        for (const int id : pair.targets) {
            const EntityBase* target = fighterStatesEntities().getEntityWithID(id);
            const auto found = swingRecord.find(id);
            const bool missed = found != swingRecord.end() && found->second.isMiss;
            if (target != nullptr && target->getEntityType() != _entity->getEntityType() && missed) continue;
            list.push_back(id);
        }
        driver.generateEntityBuff(cfg._atkScriptId, pair.rows, *_entity, list);
    }
    // Passive buffs are added after the script's, and then what is pending is written under this
    // swing's number. Because the report receives the whole pending set, dealHit must skip the
    // buffs it has already taken when replaying.
    round.calcPassiveSkillBuff(_attackerId);
    if (const auto& pending = round.getTempBuffDict(); pending && !pending->empty())
        BattleReportManager::getInstance().addBuff(*pending, _attackCurrentTimes);
}

// Delivers one hit: it fetches the records, clears buffs where the script says so, settles the
// attacker's gain and loss, starts the reactions and takes the splash damage. It counts hits on
// its own, apart from the number of the current swing.
void FighterAttackState::dealHit() {
    ++_targetHitTimes;
    auto& round = _battle.roundData();
    const auto* action = _battle.driver().getAttackerActionData();
    if (_skillData.args.shakeNum > 0) _battle.controller().shakeScreen(_skillData.args.shakeNum);
    // If the attacker is to be hurt as well, swingEnd is held back until its reaction is over. The
    // listener must be in place before startReaction below, since that reaction sends the event.
    if (!_battle.driver().isReplay() && _battle.driver().hasSelfHurtTarget(_attackerId)) {
        _attackerReactionComplete = false;
        auto me = self<FighterAttackState>();
        _battle.listen("ATTACKER_REACTION_COMPLETE", [me] {
            me->_attackerReactionComplete = true;
            // Removed before swingEnd is called, because that may start a swing whose hit
            // registers this listener anew.
            me->_battle.removeListeners("ATTACKER_REACTION_COMPLETE");
            me->swingEnd();
        });
    } else {
        _attackerReactionComplete = true;
    }
    // One object describes the attack to the reactions of this hit; what differs between targets
    // travels in their records.
    auto param = std::make_shared<AttackParam>();
    param->attackerId = _attackerId;
    param->targetNum = static_cast<int>(_targetList.size());
    param->triggerTimeList = hitTimes(_skillData);
    param->skillData = _skillData;
    param->targetCamp = getSkillTargetCamp(_skillData.cfg.atkTargetType).value_or(BT::SKILL_ENEMY);
    param->attackTimes = _attackCurrentTimes;

    std::map<int, HitRecord> records;
    std::map<int, double> spurt;
    if (action != nullptr) {
        // Hits count from 1 and the recorded lists from 0, so hit 2 reads entry 1. Each list is
        // checked by its own length, and one that is too short leaves its part empty.
        const std::size_t hit = static_cast<std::size_t>(_targetHitTimes);
        if (hit <= action->hurtData.size()) {
            for (const auto& [id, recorded] : action->hurtData[hit - 1])
                records.emplace(id, fromRecorded(recorded));
        }
        if (hit <= action->buff.size()) {
            // The recorded buffs of a hit hold every buff pending so far: only those not yet handed over join.
            BuffResult fresh;
            for (auto& [id, list] : model::BattlePlayReportData::handleBuff(action->buff[hit - 1])) {
                // If hit 1 recorded two buffs for a fighter and hit 2 recorded three, hit 2 hands
                // over just the third. Taking the larger number below keeps a shorter later list
                // from lowering the mark.
                int& taken = _buffsTaken[id];
                for (std::size_t i = static_cast<std::size_t>(taken); i < list.size(); ++i)
                    fresh[id].push_back(list[i]);
                taken = std::max(taken, static_cast<int>(list.size()));
            }
            if (!fresh.empty()) round.addTempBuffDict(fresh);
        }
        if (hit <= action->spurtData.size()) spurt = action->spurtData[hit - 1];
    } else {
        // The hit of this number: a missile can land after its swing has ended and the next one has begun.
        records = _targetTimesParamsList[_targetHitTimes];
        spurt = _spurtParams[_targetHitTimes];
    }
    const int script = _skillData.cfg._atkScriptId;
    for (const int targetId : _targetList) {
        EntityBase* target = fighterStatesEntities().getEntityWithID(targetId);
        if (target == nullptr || target->getIsDead()) continue;
        // Clearing precedes the reaction, which hands over this action's own pending buffs later,
        // so those are not cleared along with the old ones.
        if (script == Script::DISPERSE || script == Script::DISPERSE_AND_BUFF || script == Script::DISPERSE_AND_TREAT) {
            round.clearEntityBuff(targetId, static_cast<int>(argAt(_skillData.cfg._atkScriptArgs, 1, 1,
                                                                   model::BuffNatureType::MALIGNANT)));
        }
        // A living target without a record still gets a reaction, because the end of that reaction
        // is what reports the target.
        const auto found = records.find(targetId);
        const HitRecord record = found != records.end() ? found->second : HitRecord{};
        _battle.updateEntityHp(_attackerId, record.vampireNumber);
        _battle.updateEntityHp(_attackerId, -record.atkerHurtNumber, false);
        // Raised before startReaction. If an earlier reaction is still running, the count goes
        // from 1 to 2, closing that reaction brings it back to 1, and the target waits for the new
        // one. Raised afterwards, it would touch 0 and be reported too early.
        ++_targetHurtTimesDict[targetId];
        startReaction(targetId, param, record);
    }
    // A target that fell before this hit, with no reaction left to report it, is reported now.
    for (const int targetId : _targetList) {
        const EntityBase* target = fighterStatesEntities().getEntityWithID(targetId);
        if ((target == nullptr || target->getIsDead()) && _targetHurtTimesDict[targetId] <= 0 &&
            !_notifyEndEntityDict[targetId]) {
            report(targetId);
        }
    }
    // Splash victims get no hurt state from this loop: the loss is taken directly, with an effect
    // on the body.
    for (const auto& [id, damage] : spurt) {
        _battle.updateEntityHp(id, -damage, true);
        _battle.controller().playEffectWithEntity(id, {23038});
    }
    // Played once for the whole group, after the reactions have started, so that those waiting for
    // the event are already listening.
    if (!_skillData.args.targetEffectIds.empty() && _skillData.args.targetEffectRange == BT::effectRange::GROUP) {
        Battle* battle = &_battle;
        _battle.controller().playGroupEffect(_skillData.args.targetEffectIds, _targetList,
                                             _battle.guarded([battle] { battle->dispatch("GROUP_EFFECT_COMPLETE"); }));
    }
}

// Decides what follows a swing once both the movement and the attacker's own reaction are over:
// the attacker's death, another swing, or the way back.
void FighterAttackState::swingEnd() {
    if (!_attackActionComplete || !_attackerReactionComplete) return;
    ++_attackCurrentTimes;
    _battle.controller().resetFighterDepth(_attackerId);
    // A fallen attacker lands nothing more, so targets still open are reported now. Its own end
    // follows after the death movement.
    if (_entity->getIsDead()) {
        for (const int id : _targetList) {
            if (!_notifyEndEntityDict[id]) report(id);
        }
        const int attackerId = _attackerId;
        Battle* battle = &_battle;
        _battle.playDeadAction(_attackerId, [battle, attackerId](int) {
            battle->driver().broadcastEnd(BT::BROADCAST_ATTACKER, attackerId, attackerId);
        });
        return;
    }
    // Swings still due are dropped when no target is left alive.
    bool anyAlive = false;
    for (const int id : _targetList) {
        const EntityBase* target = fighterStatesEntities().getEntityWithID(id);
        anyAlive = anyAlive || (target != nullptr && !target->getIsDead());
    }
    if (!_isAttackEnough && anyAlive) {
        swing();
        return;
    }
    auto me = self<FighterAttackState>();
    // The fighter takes its stand state before its end is reported, so that whatever follows the
    // report finds it out of the attack.
    const auto back = [me] {
        me->_entity->getStateMachine().changeState(FighterStandState::create(me->_battle));
        me->_battle.driver().broadcastEnd(BT::BROADCAST_ATTACKER, me->_attackerId, me->_attackerId);
    };
    if (!isNear()) {
        back();
    } else if (_skillData.args.closeToType == BT::closeType::BLINK) {
        _battle.controller().blinkEntityBack(_attackerId, back);
    } else {
        _battle.controller().moveFighterToOriginalPos(_attackerId, BT::moveTime::RETURN, back);
    }
}

// Called when a reaction on a target ends. The target is reported once its last outstanding hit is
// over, or at once if it or the attacker is dead. A target already reported is ignored.
void FighterAttackState::targetHurtEnd(int targetId) {
    if (_notifyEndEntityDict[targetId]) return;
    _targetHurtStateDict.erase(targetId);
    const int count = --_targetHurtTimesDict[targetId];
    const EntityBase* target = fighterStatesEntities().getEntityWithID(targetId);
    const bool targetDead = target == nullptr || target->getIsDead();
    if (_entity->getIsDead() || targetDead || count <= 0) report(targetId);
}

// --- the volley

std::shared_ptr<FighterSkillDartleState> FighterSkillDartleState::create(Battle& battle) {
    return std::make_shared<FighterSkillDartleState>(battle);
}

// Starts the throwing movement. The attacker's end is reported when that movement ends, even with
// shots still in the air; the targets are reported by their own counts.
void FighterSkillDartleState::enter(EntityBase& fighter) {
    if (!takeAction(fighter)) return;
    _attackParam = std::make_shared<AttackParam>();
    _attackParam->attackerId = _attackerId;
    _attackParam->targetNum = 1;
    // Each shot is one hit with a single step, whatever hit times the skill lists.
    _attackParam->triggerTimeList = {0};
    _attackParam->skillData = _skillData;
    _attackParam->targetCamp = getSkillTargetCamp(_skillData.cfg.atkTargetType).value_or(BT::SKILL_ENEMY);
    auto me = self<FighterSkillDartleState>();
    EntityBase* owner = &fighter;
    _battle.controller().playAttackAction(
        _attackerId, _battle.driver().getEntitySkillIndex(fighter),
        [me, owner] {
            // A movement without a frame event fires its shots at its end.
            if (!me->_shotsMade) me->frameEvent();
            owner->getStateMachine().changeState(FighterStandState::create(me->_battle));
            me->_battle.driver().broadcastEnd(BT::BROADCAST_ATTACKER, me->_attackerId, me->_attackerId);
        },
        [me] {
            if (!me->_shotsMade) me->frameEvent();
        });
}

// Settles the targets and outcomes of the whole volley before the first shot flies. Live, it draws
// one target per shot and records it; in a replay it reads the recorded shots.
void FighterSkillDartleState::frameEvent() {
    _shotsMade = true;
    const auto* action = _battle.driver().getAttackerActionData();
    if (action == nullptr) {
        std::vector<int> candidates = _targetList;
        std::map<int, double> planned;
        const int shots = static_cast<int>(argAt(_skillData.cfg._atkScriptArgs, 1, 1, 1));
        auto& record = BattleReportManager::getInstance();
        for (int shot = 1; shot <= shots && !candidates.empty(); ++shot) {
            // Both teams of the request are the remaining candidates, so a fighter already dropped
            // is not offered again.
            TargetRequest request{model::SkillTargetType::targetType_5, candidates, candidates, nullptr, 1};
            const auto picked = getSkillTargetGroup(request, _battle.random());
            if (!picked || picked->empty()) break;
            record.addDartleTarget(shot, *picked);
            std::vector<std::pair<int, HitRecord>> list;
            for (const int id : *picked) {
                _dartleTargetDict[id] = true;
                HitRecord made;
                takeOutcome(made, _battle.driver().calcAtkHurt(_attackerId, id));
                made.entityId = id;
                // Keeps the sum of damage planned for the target. With 100 hit points and a shield
                // of 20, two shots of 60 reach 120, and the target leaves the candidates so that
                // later shots go to others. With no candidates left the volley is cut short.
                planned[id] += made.hurtNumber;
                if (const EntityBase* target = fighterStatesEntities().getEntityWithID(id);
                    target == nullptr || planned[id] >= target->getCurrentHp() + target->getCurrentShieldHp()) {
                    candidates.erase(std::remove(candidates.begin(), candidates.end(), id), candidates.end());
                }
                // The shots are counted in advance: a target chosen three times has count 3 and is
                // not done before its third reaction, unless it or the shooter dies.
                ++_targetHurtTimesDict[id];
                record.addHurtData(shot, id, made);
                list.emplace_back(id, made);
            }
            _dartleTimesTargetList.push_back(std::move(list));
        }
    } else {
        for (std::size_t shot = 0; shot < action->dartleTarget.size(); ++shot) {
            std::vector<std::pair<int, HitRecord>> list;
            for (const int id : action->dartleTarget[shot]) {
                _dartleTargetDict[id] = true;
                ++_targetHurtTimesDict[id];
                HitRecord made;
                // Shots are reported from 1 and read here from 0. A shot without a recorded
                // outcome keeps the default record.
                if (shot < action->hurtData.size() && !action->hurtData[shot].empty())
                    made = fromRecorded(action->hurtData[shot].front().second);
                made.entityId = id;
                list.emplace_back(id, made);
            }
            _dartleTimesTargetList.push_back(std::move(list));
        }
    }
    if (const auto* group = _battle.roundData().getRoundAttackTargets(_attackerId)) {
        for (const int id : group->attackTargetGroup) {
            if (_dartleTargetDict.count(id) != 0) continue;
            // No shot flies at this target, so no reaction would report it. From 0 the call below
            // lowers the count to -1, which reports the target immediately.
            _targetHurtTimesDict[id] = 0;
            targetHurtEnd(id);
        }
    }
    _currentShootTimes = 1;
    if (_dartleTimesTargetList.empty()) return;
    auto me = self<FighterSkillDartleState>();
    // The timer must exist before the first shot goes out below, because a volley of one shot
    // cancels it within that very call.
    _shootTimer = _battle.clock().every(100, [me] { me->shoot(); });
    shoot();
}

// Sends the next shot, and stops the timer as soon as the last one is on its way. The target's
// reaction starts when the missile lands.
void FighterSkillDartleState::shoot() {
    if (_currentShootTimes > _dartleTimesTargetList.size()) {
        _battle.clock().cancel(_shootTimer);
        return;
    }
    const auto shot = _dartleTimesTargetList[_currentShootTimes - 1];
    ++_currentShootTimes;
    if (_currentShootTimes > _dartleTimesTargetList.size()) _battle.clock().cancel(_shootTimer);
    const int effect =
        _skillData.args.middleAttackEffectIds.empty() ? 0 : _skillData.args.middleAttackEffectIds.front();
    for (const auto& [id, record] : shot) {
        auto me = self<FighterSkillDartleState>();
        const int targetId = id;
        const HitRecord hit = record;
        _battle.controller().playEffectFlyTo(
            _attackerId, targetId, effect, model::EffectMoveTraceType::CURVE,
            [me, targetId, hit] { me->startReaction(targetId, me->_attackParam, hit); });
    }
}

// The shooter is looked up by id, since its throwing movement may have ended long before the last
// missile lands; a shooter who is gone counts as dead.
void FighterSkillDartleState::targetHurtEnd(int targetId) {
    _targetHurtStateDict.erase(targetId);
    const int count = --_targetHurtTimesDict[targetId];
    const EntityBase* shooter = fighterStatesEntities().getEntityWithID(_attackerId);
    const EntityBase* target = fighterStatesEntities().getEntityWithID(targetId);
    if ((shooter == nullptr || shooter->getIsDead()) || target == nullptr || target->getIsDead() || count <= 0)
        report(targetId);
}

// --- the hurt reaction

std::shared_ptr<FighterHurtState> FighterHurtState::create(Battle& battle) {
    return std::make_shared<FighterHurtState>(battle);
}

// Looked up anew each time because the target may be removed while timers are running; callers
// have to expect null.
EntityBase* FighterHurtState::target() const {
    return fighterStatesEntities().getEntityWithID(_entityId);
}

void FighterHurtState::invoke(EntityBase& target) {
    target.getStateMachine().setExecuteState();
}

// Applies what takes effect at once, namely the heal, the fixed loss and the removal of a used-up
// shield, and then chooses the visible reaction.
void FighterHurtState::enter(EntityBase& target) {
    _entityId = target.getEntityID();
    _entityCampType = target.getEntityType();
    const double treat = _targetParam.treatNumber.value_or(0);
    if (treat > 0) target.updateCurrentHp(treat);
    const auto& cfg = _attackParam->skillData.cfg;
    if (cfg._atkScriptId == Script::ATTACK_AND_BUFF) {
        const double fixed = argAt(cfg._atkScriptArgs, 1, 1);
        // The lower limit is 1 for this one deduction, so that the fixed loss does not kill, and
        // returns to 0 so that later hits can.
        target.setMinHp(1);
        target.updateCurrentHp(-fixed);
        target.setMinHp(0);
        _battle.controller().displayHurtNum(_entityId, -fixed, false, false);
    }
    // A total with nothing left in it means a broken shield, whose buff is taken off before the
    // reaction begins.
    if (target.getTotalShieldHp() > 0 && target.getCurrentShieldHp() <= 0)
        _battle.roundData().removeBuff(_entityId, model::BuffType::ADD_SHIELD);
    // A target in chaos reacts as an enemy even to a skill aimed at its own side.
    if (_attackParam->targetCamp == BT::SKILL_ALLY && !target.getIsChaos()) {
        allyReaction();
    } else {
        enemyReaction();
    }
    _battle.controller().playEntityBuffAddEffect(_entityId);
}

// Shows the heal and ends after the target's effect, after the group's shared effect, or after 300
// ms if the skill has no target effect.
void FighterHurtState::allyReaction() {
    _battle.controller().displayHurtNum(_entityId, _targetParam.treatNumber.value_or(0), false, false);
    auto me = self<FighterHurtState>();
    const auto close = [me] {
        // The pending buffs are handed over even if the reaction was closed in the meantime; only
        // its end is then left out.
        if (me->isUninit() || me->_ended) {
            me->_battle.driver().addBuffToEntity(me->_entityId);
            return;
        }
        me->_battle.driver().addBuffToEntity(me->_entityId);
        me->endReaction();
    };
    const auto& args = _attackParam->skillData.args;
    if (args.targetEffectIds.empty()) {
        _battle.clock().after(300, close);
    } else if (args.targetEffectRange == BT::effectRange::GROUP) {
        _battle.listenOnce("GROUP_EFFECT_COMPLETE", close);
    } else {
        _battle.controller().playEffectWithEntity(_entityId, args.targetEffectIds, -1, _battle.guarded(close));
    }
}

void FighterHurtState::enemyReaction() {
    const auto& args = _attackParam->skillData.args;
    // An effect for the whole group is left to dealHit, which plays it once; played here it would
    // repeat for each target.
    if (!args.targetEffectIds.empty() && args.targetEffectRange != BT::effectRange::GROUP)
        _battle.controller().playEffectWithEntity(_entityId, args.targetEffectIds);
    if (!_targetParam.isMiss) {
        hurt();
        return;
    }
    _battle.controller().playTargetTriggerText(_entityId, 1);
    auto me = self<FighterHurtState>();
    _battle.controller().playMissAction(_entityId, [me] {
        if (me->isUninit() || me->_ended) return;
        me->_battle.controller().resetHurtAction(me->_entityId, 0);
        me->endReaction();
    });
}

// Splits the damage over the skill's hit times and schedules a step for each, the handover of
// buffs at the last step and the closing half a second later. Losses are negative from here on.
void FighterHurtState::hurt() {
    EntityBase* entity = target();
    const double damage = -_targetParam.hurtNumber;
    const double shield = entity != nullptr ? entity->getCurrentShieldHp() : 0;
    // The number shown leaves out what the shield absorbs: a hit of 100 on a shield of 30 shows
    // -70, and a hit of 20 shows 0. The real steps below use the full damage.
    _shownTotal = damage < 0 ? std::min(0.0, damage + shield) : damage;
    const auto& times = _attackParam->triggerTimeList;
    const int k = static_cast<int>(times.size());
    _realHurtList = model::BattleUtil::getMultiTimesHp(k, damage).applied;
    _shownHurtList = model::BattleUtil::getMultiTimesHp(k, _shownTotal).shown;
    if (_targetParam.isBlock) {
        _battle.controller().playTargetTriggerText(_entityId, 2);
        _battle.controller().playEffectWithEntity(_entityId, {23032});
    }
    auto me = self<FighterHurtState>();
    double at = 0;
    double previous = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        double t = times[i];
        // A block pushes an early first step back by 0.2 s: 0.1 becomes 0.3.
        if (i == 0 && _targetParam.isBlock && t < 0.2) t += 0.2;
        if (i == 0) {
            at = t;
        } else if (t - previous > 0) {
            // Steps keep their order even after the delay. Blocked times 0 and 0.1 give 0.2 for
            // both, as the negative difference adds nothing; a third time of 0.5 then lands at
            // 0.6.
            at += t - previous;
        }
        previous = t;
        _battle.clock().after(at * 1000, [me, i] { me->hitStep(i); });
    }
    _battle.clock().after(at * 1000, [me] { me->_battle.driver().addBuffToEntity(me->_entityId); });
    _battle.clock().after(at * 1000 + 500, [me] { me->closing(); });
}

// The number is shown before the check for a closed reaction. After uninit has taken the remaining
// hit points at once, the remaining numbers still appear at their times.
void FighterHurtState::hitStep(std::size_t index) {
    if (index < _shownHurtList.size())
        _battle.controller().displayHurtNum(_entityId, _shownHurtList[index], _targetParam.isCrit, false);
    if (isUninit()) return;
    EntityBase* entity = target();
    if (entity == nullptr) return;
    const double damage = -_targetParam.hurtNumber;
    // The running index is shared with uninit, so each part of the damage is taken once, either
    // here or there.
    if (_updateRealHurtIndex < _realHurtList.size()) entity->updateCurrentHp(_realHurtList[_updateRealHurtIndex++]);
    const auto& hurtEffects = _attackParam->skillData.args.targetHurtEffectIds;
    if (!hurtEffects.empty()) _battle.controller().playEffectWithEntity(_entityId, hurtEffects);
    _battle.controller().playHurtShakeAction(_entityId, damage < 0 ? 0 : 1);
    // A hit that takes nothing counts no hits.
    const int hits = damage != 0 ? static_cast<int>(_attackParam->triggerTimeList.size()) : 0;
    if (_entityCampType == BT::STRIKER && hits > 1)
        _battle.controller().showHitsTimes(static_cast<int>(index) + 1, hits);
    if (index == 0) {
        _battle.controller().playHurtAction(_entityId, damage < 0);
        // A loss of hit points wakes the target; the first step is enough for that.
        if (damage < 0) _battle.roundData().removeBuff(_entityId, model::BuffType::SLEEP);
    } else {
        _battle.controller().playHurtAction(_entityId, false);
    }
}

// Shows the sum if there were several numbers, counts the hit for the opposing side, and then ends
// the reaction by death or by a return to the target's place.
void FighterHurtState::closing() {
    if (_shownHurtList.size() > 1) _battle.controller().displayHurtNum(_entityId, _shownTotal, false, true);
    // Placed before the check for a closed reaction, so a hit cut short by the next one still
    // counts. The delayed callback needs only the battle and the id.
    if (_entityCampType == BT::STRIKER && _targetParam.hurtNumber > 0) {
        Battle* battle = &_battle;
        const int id = _entityId;
        _battle.clock().after(250, [battle, id] {
            BattleStatisticManager::getInstance().addEnemyHurtTimes();
            const auto& battles = model::BattleManager::getInstance();
            if (!battles.getTreasureDungeonType()) return;
            if (const auto* treasure = battles.getTreasureItem())
                battle->controller().displayTreasureText(id, treasure->quantity);
        });
    }
    if (isUninit() || _ended) return;
    EntityBase* entity = target();
    if (entity == nullptr) return;
    if (entity->getIsDead()) {
        _battle.controller().resetHurtAction(_entityId, 0);
        death();
        return;
    }
    _battle.controller().playStandAction(_entityId);
    // The reaction ends once the body is back in its place; a screen that drops the move still ends it.
    auto me = self<FighterHurtState>();
    _battle.controller().resetHurtAction(
        _entityId, kHurtBackSeconds,
        [end = _battle.guarded([me] { me->endReaction(); }, kHurtBackGuardMs)](int) { end(); });
}

// Plays the death and ends the reaction after it. Unless the skill was aimed at its own side, the
// dead fighter may also fire a passive skill whose buffs are given out directly.
void FighterHurtState::death() {
    auto me = self<FighterHurtState>();
    _battle.playDeadAction(_entityId, [me](int) {
        if (!me->isUninit() && !me->_ended) me->endReaction();
    });
    if (_attackParam->targetCamp == BT::SKILL_ALLY) return;
    EntityBase* entity = target();
    if (entity == nullptr) return;
    std::optional<BuffResult> buffs;
    if (const auto* replay = _battle.context().replay) {
        // The query must match what the live branch below records: attack number 1, with the dead
        // fighter as both attacker and entity.
        model::PassiveQuery query;
        query.wave = _battle.waveIndex();
        query.round = _battle.roundIndex();
        query.attackTimes = 1;
        query.atkerId = _entityId;
        query.entityId = _entityId;
        query.scriptId = Passive::SCRIPT_TYPE_20023;
        if (const auto entry = replay->getPassiveSkill(query); entry && entry->table() != nullptr) {
            BuffResult made;
            for (auto& [id, list] : model::BattlePlayReportData::handleBuff(entry->table()->get("buffDict")))
                made[id] = std::move(list);
            buffs = std::move(made);
        }
    } else {
        // The random source is used in a live battle only; a replay takes the recorded buffs and
        // draws nothing here.
        buffs = PassiveSkillManager::getInstance().generate20023(*entity, _attackParam->attackerId, _battle.random());
        if (buffs) {
            PassiveResult fired;
            fired.scriptId = Passive::SCRIPT_TYPE_20023;
            fired.buffs = *buffs;
            BattleReportManager::getInstance().addPassiveSkill(_entityId, 1, {{_entityId, {fired}}});
        }
    }
    if (!buffs) return;
    for (auto& [id, list] : *buffs)
        _battle.roundData().addBuff(id, list);
}

// Ends the reaction once: it frees the target or the waiting attack, and then tells the counter
// that started it. The flag goes up first, so a call that leads back here returns at once.
void FighterHurtState::endReaction() {
    if (_ended || isUninit()) return;
    _ended = true;
    EntityBase* entity = target();
    if (_entityId == _attackParam->attackerId) {
        // The attack waits for its attacker's own reaction, also one that ended in the attacker's death.
        _battle.dispatch("ATTACKER_REACTION_COMPLETE");
    } else if (entity != nullptr && !entity->getIsDead()) {
        entity->getStateMachine().changeState(FighterStandState::create(_battle), true);
    }
    // Moved out before the call, so the function runs a single time and stays valid even if the
    // call clears the member.
    auto done = std::move(_hurtEndFunc);
    _hurtEndFunc = nullptr;
    if (done) done(_entityId);
}

// Closes the reaction early without losing damage: with one of three parts landed, the other two
// are taken here. Timers still pending then find the state closed and skip its end.
void FighterHurtState::uninit() {
    if (isUninit()) return;
    if (EntityBase* entity = target()) {
        while (_updateRealHurtIndex < _realHurtList.size())
            entity->updateCurrentHp(_realHurtList[_updateRealHurtIndex++]);
    }
    // The end is not called from here; startReaction lowers the count itself when it closes a
    // reaction of its own action.
    _hurtEndFunc = nullptr;
    FlowState::uninit();
}

}  // namespace battle
