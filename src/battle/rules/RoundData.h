#pragma once
// The state of one battle between the round loop and everything that acts in a round: the round's fighters and
// attack stacks, each side's stone colour, every attacker's skill and targets, the passive results of the current
// action, the buffs in force with their stacking and expiry, the buffs pending during an action, the halos, and
// the fighters being shown dying or waiting to revive. clear() starts a round; buffs, halos and the dying and
// reviving lists last for the whole battle. It holds no nodes: buff effects go to the battle's FighterDisplay.
//
//   battle::RoundData round;
//   round.clear();
//   entities.generateNewRoundData(round);
//   round.addBuff(targetId, pending);      // stacked with what the target holds
//   round.updateRound(nextRound);          // buffs that have run their course are removed

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "battle/rules/AIData.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BuffManager.h"
#include "battle/rules/PassiveResult.h"
#include "model/core/SkillVO.h"

namespace battle {

// The stone board's report of the player's chain.
struct GemColorData {
    int gemColor = 0;
    int gemNums = 0;
    double additionPercent = 0;  // the bonus stones' share
};

// An attacker's target group: its main target and everyone it acts on.
struct TargetGroup {
    int targetId = 0;
    std::vector<int> attackTargetGroup;
};

// The skill that an enemy uses this round: none is skill id 0.
struct EnemySkill {
    int skillId = 0;
    std::optional<int> level;
};

// Whether an amount is damage or healing, for the passive changes.
enum class AmountKind : int { HURT = 1, TREAT = 2 };

class RoundData {
public:
    RoundData() { init(); }

    void init();
    // Starts a round: the round's fields are emptied.
    void clear();
    // The battle's end: also the buffs, halos and the dying and reviving lists.
    void uninit();

    void pushAttackerTeam(int id) { attackerTeam.push_back(id); }
    [[nodiscard]] const std::vector<int>& getAttackerTeam() const { return attackerTeam; }
    void pushStrikerTeam(int id) { strikerTeam.push_back(id); }
    [[nodiscard]] const std::vector<int>& getStrikerTeam() const { return strikerTeam; }
    // The fighters whose state machines run every frame, in this order.
    [[nodiscard]] std::vector<int>& getNSUEntityOrder() { return roundNeedStateUpdateEntityOrder; }
    [[nodiscard]] bool getSelfTeamAttackFirst() const { return selfTeamAttackFirst; }

    [[nodiscard]] bool hasInvokedGemSys() const { return invokedGemClearSys; }
    void setInvokedGemSys(const GemColorData& report);
    void setAllyGemColor(int color) { _allyGemColor = color; }
    [[nodiscard]] int getGemColor() const { return _allyGemColor; }
    [[nodiscard]] int getGemNum() const { return _gemColorData ? _gemColorData->gemNums : 0; }
    [[nodiscard]] const std::optional<GemColorData>& getGemColorData() const { return _gemColorData; }
    [[nodiscard]] int getGemColorSkillId() const { return gemColorSkillId; }

    // Picks this round's enemy AI row and takes its colour.
    void generateEnemySkill(base::Random& random);
    [[nodiscard]] EnemySkill getEnemySkill(int fighterId) const;
    [[nodiscard]] const std::optional<AIData>& getAIData() const { return _aiData; }
    void setEnemyGemColor(int color) { _enemyGemColor = color; }
    [[nodiscard]] int getEnemyGemColor() const { return _enemyGemColor; }

    void setAllyAttackOrder(std::vector<int> order) { _allyOrderList = std::move(order); }
    void setEnemyAttackOrder(std::vector<int> order) { _enemyOrderList = std::move(order); }
    // Takes the next attacker of the side off its stack (the player's side for ATTACKER, else the other).
    std::optional<int> popCurrentAttackFighter(int camp);

    void addRoundAttackTarget(int id, TargetGroup group) { _roundAttackTargets[id] = std::move(group); }
    [[nodiscard]] const TargetGroup* getRoundAttackTargets(int id) const;
    void addRoundAttackSkillData(int id, model::SkillDetailCfg skill) { _roundAttackSkillData[id] = std::move(skill); }
    [[nodiscard]] const model::SkillDetailCfg* getRoundAttackSkillData(int id) const;
    void setCurrentActionId(int id) { _currentActionId = id; }
    [[nodiscard]] int getCurrentActionId() const { return _currentActionId; }

    // Buffs in force. addBuff stacks the arriving buffs with those held (and drops those the fighter is immune
    // to, from the caller's list too).
    void addBuffDict(BuffResult& buffs);
    void addBuff(int id, std::vector<model::BuffEffectVO>& buffs);
    void removeBuff(int id, int buffId);
    // Removes every buff that costs the fighter its turn.
    void removeDominateBuff(int id);
    void clearEntityBuff(int id, int nature = model::BuffNatureType::ALL);
    // Removes every buff that has run its course by this round.
    void updateRound(int now);
    [[nodiscard]] const std::vector<model::BuffEffectVO>* getBuff(int id) const;
    // The poison that grows at a round's end changes its value in place.
    void growBuff(int id, std::size_t index, double amount);
    [[nodiscard]] const model::BuffEffectVO* getOneBuff(int id, int buffId) const;
    [[nodiscard]] const std::map<int, std::vector<model::BuffEffectVO>>& getBuffDict() const { return buffDict; }
    // The attributes under the fighter's buffs, with the two damage-reduction shares.
    [[nodiscard]] BuffedAttrs setBuffAtkAttr(int id, const std::map<std::string, double>& attrs) const;

    // Buffs made during the action, waiting for their fighters.
    void addTempBuffDict(const BuffResult& buffs);
    [[nodiscard]] const std::vector<model::BuffEffectVO>* getTempBuff(int id) const;
    [[nodiscard]] const std::optional<BuffResult>& getTempBuffDict() const { return _tempBuffDict; }
    void clearTempBuffDict() { _tempBuffDict.reset(); }
    // Hands the fighter's pending list to addBuff.
    void addTempBuffToEntity(int id);

    // The passive results of the action in which the fighter last took part.
    void addPassiveSkill(int id, std::vector<PassiveResult> results) { _passiveSkillDict[id] = std::move(results); }
    void clearPassiveSkill(int id) { _passiveSkillDict.erase(id); }
    [[nodiscard]] const std::map<int, std::vector<PassiveResult>>& getPassiveSkillDict() const {
        return _passiveSkillDict;
    }
    [[nodiscard]] const std::vector<PassiveResult>* getPassiveSkillList(int id) const;
    [[nodiscard]] const PassiveResult* getPassiveSkillWithScript(int id, int scriptId) const;
    // The attacker's passive attribute changes of this action.
    void setPassiveSkillAttr(int id, std::map<std::string, double>& attrs) const;
    // The amount as the attacker's passives change it for this target.
    [[nodiscard]] double calcAtkPassiveSkillForStrike(int attackerId, int targetId, double amount,
                                                      AmountKind kind) const;
    // The amount as the target's passives change it, and the share it reflects (none when 0).
    [[nodiscard]] std::pair<double, std::optional<double>> calcPassiveSkillStrike(int targetId, double amount,
                                                                                  AmountKind kind) const;
    // The buffs of the attacker's buff-making passive join the pending ones.
    void calcPassiveSkillBuff(int attackerId);

    // Nothing leaves the fighter's halo as it was.
    void addHalo(int id, std::optional<Halo> halo);
    void removeHalo(int id) { _entityHaloDict.erase(id); }
    [[nodiscard]] const std::map<int, Halo>& getHaloDict() const { return _entityHaloDict; }
    // The fighter's attributes under every living owner's halo that reaches it.
    void calcHaloAttr(int id, std::map<std::string, double>& attrs, base::Random& random) const;

    void setSkillHonor(int camp, int effectId) { _campHonorDict[camp] = effectId; }
    [[nodiscard]] std::optional<int> getSkillHonor(int camp) const;
    void setPlayUpanisad(bool played) { _isPlayUpanisad = played; }
    [[nodiscard]] bool isPlayUpanisad() const { return _isPlayUpanisad; }

    void addDeadProcessEntity(int id);
    void removeDeadProcessEntity(int id);
    [[nodiscard]] const std::vector<int>& getDeadProcessList() const { return _deadProcessEntityList; }
    void addReviveEntity(int id, double hp) { _reviveEntityList.emplace_back(id, hp); }
    void removeReviveEntity(int id);
    [[nodiscard]] const std::vector<std::pair<int, double>>& getReviveEntityList() const { return _reviveEntityList; }
    [[nodiscard]] bool isReviveEntity(int id) const;

private:
    // The side effects of a buff taken or lost: the forced target, the shield and the effects shown.
    static void takeBuff(int id, const model::BuffEffectVO& buff);
    static void loseBuff(int id, const model::BuffEffectVO& buff);
    template <class Pred>
    void removeBuffsIf(int id, Pred pred, bool firstOnly = false);

    std::vector<int> attackerTeam;
    std::vector<int> strikerTeam;
    bool selfTeamAttackFirst = true;
    bool invokedGemClearSys = false;
    std::vector<int> roundNeedStateUpdateEntityOrder;
    std::vector<int> _allyOrderList;
    std::vector<int> _enemyOrderList;
    std::map<int, TargetGroup> _roundAttackTargets;
    std::map<int, model::SkillDetailCfg> _roundAttackSkillData;
    std::optional<GemColorData> _gemColorData;
    int gemColorSkillId = 1;
    std::optional<AIData> _aiData;
    std::map<int, std::vector<PassiveResult>> _passiveSkillDict;
    std::optional<BuffResult> _tempBuffDict;
    std::map<int, int> _campHonorDict;
    bool _isPlayUpanisad = false;
    int _allyGemColor = -1;
    int _enemyGemColor = -1;
    int _currentActionId = 0;

    std::map<int, std::vector<model::BuffEffectVO>> buffDict;
    bool _buffsDropped = false;  // after uninit: getBuff gives nothing
    std::vector<int> _deadProcessEntityList;
    std::vector<std::pair<int, double>> _reviveEntityList;
    std::map<int, Halo> _entityHaloDict;
};

}  // namespace battle
