#pragma once
// The round drivers: RoundManager plays a fought battle round by round (attack order, skills, targets, passives,
// damage, the round's end), ReportRoundManager plays a recorded one from its record. The fighter states ask the
// running driver for the current action and report to it; the schedule starts it at each wave and hears when a
// round is over.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleClock.h"
#include "battle/flow/BattleReportManager.h"
#include "battle/rules/DamageFormula.h"
#include "battle/rules/RoundData.h"
#include "model/battle/BattlePlayReportData.h"

namespace battle {

class Battle;

class RoundDriver {
public:
    explicit RoundDriver(Battle& battle) : _battle(battle) {}
    virtual ~RoundDriver() = default;
    RoundDriver(const RoundDriver&) = delete;
    RoundDriver& operator=(const RoundDriver&) = delete;

    // Starts the per-frame update (once) and the first round of the wave.
    virtual void roundSchedule() = 0;
    // The next round of the wave.
    virtual void beginRound() = 0;
    virtual void uninit();
    [[nodiscard]] virtual bool isReplay() const = 0;

    // The number of the attack movement of the fighter's action.
    [[nodiscard]] virtual int getEntitySkillIndex(const EntityBase& fighter) const = 0;
    // Replay: the action being played.
    [[nodiscard]] virtual const model::RecordedAction* getAttackerActionData() const { return nullptr; }
    // Live: one hit's outcome, and the buffs that a script makes, added to the pending ones.
    virtual HurtResult calcAtkHurt(int attackerId, int targetId);
    virtual void generateEntityBuff(int scriptId, const std::vector<base::literal::Value>& rows,
                                    const EntityBase& attacker, const std::vector<int>& targetIds);
    [[nodiscard]] bool hasSelfHurtTarget(int attackerId) const;
    void addBuffToEntity(int fighterId);

    void addDeadProcessEntity(int fighterId);
    // Raises the end of every death process when the last one leaves.
    void removeDeadProcessEntity(int fighterId);

    // A fighter state's report of the end of its part.
    void broadcastEnd(int bcType, int entityId, int attackerId);
    // What the running action still waits for, for a battle that stopped: the attacker and unreported targets.
    [[nodiscard]] std::string waitingFor() const;

protected:
    void update();
    void startUpdate();
    void beginBroadcast(int attackerId);
    virtual void actionComplete() = 0;
    // The end of an action, live or replayed: the buff that the attack's script gives, the shadow and the
    // fighters' depths put back, and the round's temporary buffs cleared.
    void settleAction();
    // The end of a round's deaths and revivals: ask the schedule when nobody is left to wait for.
    void checkRoundEnd();
    void roundEndDeath(int fighterId);
    void revive();
    // Buff ticks of the round's end, with the poison growth of each caster (live) or as recorded (replay).
    void buffTicks();

    Battle& _battle;
    BattleClock::TimerId _updateTimer = 0;
    bool _listening = false;
    int _currentAttacker = 0;
    // The states of the running action, held until it completes: reactions report to them by weak reference.
    std::shared_ptr<FighterState> _actionChain;
    std::set<int> _broadcastAttackerDict;
    std::set<int> _broadcastTargetDict;
    std::vector<int> _needHandleRoleList;
    std::vector<int> _frameOrder;
    bool _roundEnding = false;
};

class RoundManager : public RoundDriver {
public:
    explicit RoundManager(Battle& battle);
    void roundSchedule() override;
    void beginRound() override;
    [[nodiscard]] bool isReplay() const override { return false; }
    [[nodiscard]] int getEntitySkillIndex(const EntityBase& fighter) const override;
    HurtResult calcAtkHurt(int attackerId, int targetId) override;
    // The stone board's report of the player's chain.
    void roundInvoke(const GemColorData& report);
    [[nodiscard]] std::optional<int> getNextAttackerInRound();

private:
    void nextAction();
    void startAction(int attackerId);
    void actionComplete() override;
    void roundEnd();
    void calcEntityPassiveSkill(const model::SkillVO& skill, const EntityBase& attacker,
                                const std::vector<int>& targets);
    [[nodiscard]] std::optional<TargetGroup> getHurtPlayer(const model::SkillVO& skill, const EntityBase& attacker);

    int _attackCampType = -1;
    double _additionAtkPercent = 0;
    std::optional<std::map<int, double>> _extraDamage;
    std::vector<int> _previousRound;
};

class ReportRoundManager : public RoundDriver {
public:
    explicit ReportRoundManager(Battle& battle) : RoundDriver(battle) {}
    void roundSchedule() override;
    void beginRound() override;
    [[nodiscard]] bool isReplay() const override { return true; }
    [[nodiscard]] int getEntitySkillIndex(const EntityBase& fighter) const override;
    [[nodiscard]] const model::RecordedAction* getAttackerActionData() const override {
        return _action ? &*_action : nullptr;
    }

private:
    void nextAction();
    void actionComplete() override;
    void roundFinish();

    int _actionIndex = 1;
    std::optional<model::RecordedAction> _action;
};

}  // namespace battle
