#pragma once
// The states that play a fighter's part of an action: standing, the launch with its before-attack effects, the
// attack with its approach, swings, hits and return, the volley of projectiles, holding ground, fleeing, the
// victory pose, and the hurt reaction of a target to one hit. Each state serves one entry. The attack and volley
// states put their targets into hurt reactions, count them, and report the attacker and each target to the round
// driver when their part is over; the driver starts the next action only when everyone is reported.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleClock.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/rules/EntityBase.h"
#include "model/core/SkillVO.h"

namespace battle {

class Battle;

// What one hit's reactions share.
struct AttackParam {
    int attackerId = 0;
    int targetNum = 0;
    std::vector<double> triggerTimeList;  // seconds; {0} when the skill names none
    model::SkillDetailCfg skillData;
    int targetCamp = 0;  // SKILL_ALLY or SKILL_ENEMY
    int attackTimes = 1;
};

// A state of the flow: it knows its battle and keeps itself alive while its timers run.
class FlowState : public FighterState, public std::enable_shared_from_this<FlowState> {
public:
    FlowState(Battle& battle, std::string type) : FighterState(std::move(type)), _battle(battle) {}

protected:
    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    Battle& _battle;
};

class FighterStandState : public FlowState {
public:
    static std::shared_ptr<FighterStandState> create(Battle& battle);
    explicit FighterStandState(Battle& battle) : FlowState(battle, "FighterStandState") {}
    void enter(EntityBase& fighter) override;
};

class FighterAttackLaunchState : public FlowState {
public:
    static std::shared_ptr<FighterAttackLaunchState> create(Battle& battle);
    explicit FighterAttackLaunchState(Battle& battle) : FlowState(battle, "FighterAttackLaunchState") {}
    void invoke(EntityBase& fighter) override;
};

class FighterHurtState;

// The common part of the attack and the volley: the reactions running on each target and their reports.
class TargetCounter : public FlowState {
public:
    using FlowState::FlowState;

protected:
    // The target-end callback that a reaction runs.
    std::function<void(int)> endFunc();
    // Takes the attacker's skill and targets of this round; false, with the attacker's end reported, when the
    // round holds none for it.
    bool takeAction(const EntityBase& fighter);
    virtual void targetHurtEnd(int targetId) = 0;
    // Finishes a reaction of this action still running on the target, then starts the new one.
    void startReaction(int targetId, const std::shared_ptr<AttackParam>& param, const HitRecord& record);
    void report(int targetId);

    int _attackerId = 0;
    model::SkillDetailCfg _skillData;
    TargetGroup _targetGroupData;
    std::vector<int> _targetList;
    std::map<int, int> _targetHurtTimesDict;
    std::map<int, std::shared_ptr<FighterHurtState>> _targetHurtStateDict;
    std::map<int, bool> _notifyEndEntityDict;
};

class FighterAttackState : public TargetCounter {
public:
    static std::shared_ptr<FighterAttackState> create(Battle& battle);
    explicit FighterAttackState(Battle& battle) : TargetCounter(battle, "FighterAttackState") {}
    void invoke(EntityBase& fighter) override;

private:
    void approach();
    void swing();
    // A phantom strike on two targets: a clone of the attacker swings beside the main target's row partner.
    void phantomPartner();
    void triggerHit();
    void dealHit();
    void swingParams();
    void swingBuffs();
    void swingEnd();
    void targetHurtEnd(int targetId) override;
    [[nodiscard]] bool isNear() const;

    EntityBase* _entity = nullptr;
    int _attackTimes = 1;
    int _initAttackTimes = 1;
    int _passAttackTimes = 1;
    int _attackCurrentTimes = 1;
    int _targetHitTimes = 0;
    bool _isAttackEnough = false;
    bool _attackActionComplete = false;
    bool _attackerReactionComplete = true;
    bool _hitTriggered = false;
    std::map<int, std::map<int, HitRecord>> _targetTimesParamsList;  // swing -> target -> record
    std::map<int, std::map<int, double>> _spurtParams;               // swing -> splash target -> damage
    std::map<int, int> _buffsTaken;  // replay: recorded buffs already handed over, by fighter
    bool _cloudEffect = false;
};

class FighterSkillDartleState : public TargetCounter {
public:
    static std::shared_ptr<FighterSkillDartleState> create(Battle& battle);
    explicit FighterSkillDartleState(Battle& battle) : TargetCounter(battle, "FighterSkillDartleState") {}
    void enter(EntityBase& fighter) override;

private:
    void frameEvent();
    void shoot();
    void targetHurtEnd(int targetId) override;

    std::shared_ptr<AttackParam> _attackParam;
    std::map<int, bool> _dartleTargetDict;
    std::vector<std::vector<std::pair<int, HitRecord>>> _dartleTimesTargetList;
    std::size_t _currentShootTimes = 1;
    bool _shotsMade = false;
    BattleClock::TimerId _shootTimer = 0;
};

class FighterDefenseState : public FlowState {
public:
    static std::shared_ptr<FighterDefenseState> create(Battle& battle);
    explicit FighterDefenseState(Battle& battle) : FlowState(battle, "FighterDefenseState") {}
    void enter(EntityBase& fighter) override;
};

class FighterFleeState : public FlowState {
public:
    static std::shared_ptr<FighterFleeState> create(Battle& battle);
    explicit FighterFleeState(Battle& battle) : FlowState(battle, "FighterFleeState") {}
    void enter(EntityBase& fighter) override;
};

class FighterCelebrateState : public FlowState {
public:
    static std::shared_ptr<FighterCelebrateState> create(Battle& battle);
    explicit FighterCelebrateState(Battle& battle) : FlowState(battle, "FighterCelebrateState") {}
    void enter(EntityBase& fighter) override;
};

class FighterHurtState : public FlowState {
public:
    static std::shared_ptr<FighterHurtState> create(Battle& battle);
    explicit FighterHurtState(Battle& battle) : FlowState(battle, "FighterHurtState") {}

    void setHurtEndFunc(std::function<void(int)> fn) { _hurtEndFunc = std::move(fn); }
    void setAttackParam(std::shared_ptr<AttackParam> param) { _attackParam = std::move(param); }
    void setTargetParam(const HitRecord& record) { _targetParam = record; }
    void enter(EntityBase& target) override;
    void invoke(EntityBase& target) override;
    // Finishes the reaction early: what is left of its damage lands at once.
    void uninit() override;
    [[nodiscard]] bool finished() const { return _ended || isUninit(); }

private:
    void allyReaction();
    void enemyReaction();
    void hurt();
    void hitStep(std::size_t index);
    void closing();
    void death();
    void endReaction();
    [[nodiscard]] EntityBase* target() const;

    int _entityId = 0;
    int _entityCampType = 0;
    std::shared_ptr<AttackParam> _attackParam;
    HitRecord _targetParam;
    std::function<void(int)> _hurtEndFunc;
    std::vector<double> _realHurtList;
    std::vector<double> _shownHurtList;
    double _shownTotal = 0;
    std::size_t _updateRealHurtIndex = 0;
    bool _ended = false;
};

}  // namespace battle
