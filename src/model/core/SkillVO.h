#pragma once
// The skill records of the skill store: an active skill at one level and stone tier (SkillVO), a passive skill at
// one level (SkillPassiveVO), the look of an active skill in battle (SkillArgumentCfg), a buff definition
// (BattleBuffVO) and the effect of a passive script (SkillPasEffectVO). Script arguments are literal-table values,
// read as data from the skill texts; nothing changes them once read.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LiteralValue.h"
#include "model/core/BattleEnums.h"

namespace model {

// Active or passive: every skill id of the tables is one of the two.
enum class SkillType : int { ITT = 1, PASS = 2 };

// The stone tier that a chain of `gemCount` stones reaches: 9 from nine stones, 6 from six, else 3.
[[nodiscard]] constexpr int gemTier(int gemCount) {
    return gemCount >= 9 ? 9 : gemCount >= 6 ? 6 : 3;
}

// A description as the hero screens show it: the text up to its second written line break ("\" and "n" in the
// table) with a real line break after the first line; a one-line text gains a trailing line break.
[[nodiscard]] std::string skillDescLines(std::string_view describe);

class SkillVO {
public:
    [[nodiscard]] int getId() const { return _id; }
    [[nodiscard]] const std::string& getName() const { return _name; }
    [[nodiscard]] int getHeroLev() const { return _heroLevel; }
    [[nodiscard]] double getUpgradeCostGold() const { return _upgradeGold; }
    void addScriptArg(base::literal::Value value) { _atkScriptArgs.push_back(std::move(value)); }
    [[nodiscard]] std::string getDesc() const { return skillDescLines(_describe); }
    // "<name>:<description on one line>", wrapped for a toast.
    [[nodiscard]] std::string getAlertDesc() const;

    int _id = 0;
    std::string _name;
    int _level = 1;
    int _eliminateBaseNum = 3;  // the stone tier of this record: 3, 6 or 9
    int _nearFarType = 0;       // NEAR_SKILL or FAR_SKILL of SkillDataCfg
    int _heroLevel = 1;         // the hero level that this skill level needs
    double _upgradeGold = 1;    // the gold that reaching this level costs
    int atkTargetType = 0;      // a SkillTargetType
    int _targetNum = 1;
    int _atkTimes = 1;
    double _atkFactor = 0;    // over 10000 of the attacker's attack; 0 deals no damage
    double _extraDamage = 0;  // flat damage added to the factor's part before defence
    int _atkScriptId = SkillScriptType::NONE;
    std::vector<base::literal::Value> _atkScriptArgs;  // filled only when there is a script
    std::string _describe;
    SkillType skillType = SkillType::ITT;
};

class SkillPassiveVO {
public:
    [[nodiscard]] const std::string& getName() const { return name; }
    [[nodiscard]] int getHeroLev() const { return heroLevel; }
    [[nodiscard]] double getUpgradeCostGold() const { return upgradeCostGold; }
    void addScriptArg(base::literal::Value value) { scriptArgs.push_back(std::move(value)); }
    [[nodiscard]] std::string getDesc() const { return skillDescLines(desc); }
    // One of the twenty flat bonuses by attribute key ("hp", "atk", ...); 0 when it gives none.
    [[nodiscard]] double attr(std::string_view key) const;

    int id = 0;
    std::string name;
    int level = 0;
    int heroLevel = 0;
    double upgradeCostGold = 0;
    std::map<std::string, double, std::less<>> attrs;  // the bonuses, by attribute key
    int scriptId = 0;                                  // a PassiveSkillScriptType; 0: none
    std::vector<base::literal::Value> scriptArgs;
    std::string desc;
    SkillType skillType = SkillType::PASS;
};

// How an active skill plays out on the field.
struct SkillArgumentCfg {
    int skillId = 0;
    double attackDist = 0;  // where a near attacker stops in front of its target
    int shakeNum = 0;       // the screen shake of each hit; 0: none
    std::vector<int> beforeAttackEffectIds;
    std::vector<int> middleAttackEffectIds;  // the first one is a far skill's projectile
    std::vector<int> attackingEffectIds;
    std::vector<int> targetEffectIds;
    std::vector<int> targetHurtEffectIds;
    int targetEffectRange = 0;            // SINGLE or GROUP of BattleType::effectRange
    std::vector<double> triggerTimeList;  // seconds of each hit after the attack's trigger
    int audioId = 0;
    int audioDelayTime = 0;  // ms
    int closeToType = BattleType::closeType::RUN;
};

struct BattleBuffVO {
    int id = 0;                                 // a BuffType
    int nature = 0;                             // a BuffNatureType
    int argType = 0;                            // a BuffArgType
    int impactValueType = 1;                    // OVERLAY of BuffType::impactType for buffs whose repeats add up
    std::optional<std::vector<int>> effectIds;  // none when the row names no effect
    int avatarEffectId = 0;                     // on the portrait while the buff lasts; 0: none
    int addEffectId = 0;                        // the caption shown when the buff is added; 0: none
};

struct SkillPasEffectVO {
    int scriptId = 0;
    int effectId = 0;  // played on a fighter when its passive script fires
};

// What the round needs of an active skill: the record of its level and tier, and its look.
struct SkillDetailCfg {
    SkillVO cfg;
    SkillArgumentCfg args;
};

// A skill of either kind, as the hero screens ask for it by id.
class SkillData {
public:
    explicit SkillData(SkillVO active) : _active(std::move(active)) {}
    explicit SkillData(const SkillPassiveVO& passive) : _passive(&passive) {}

    [[nodiscard]] SkillType kind() const { return _passive != nullptr ? SkillType::PASS : SkillType::ITT; }
    [[nodiscard]] const SkillVO* active() const { return _active ? &*_active : nullptr; }
    [[nodiscard]] const SkillPassiveVO* passive() const { return _passive; }

    [[nodiscard]] const std::string& getName() const { return _passive ? _passive->getName() : _active->getName(); }
    [[nodiscard]] int getHeroLev() const { return _passive ? _passive->getHeroLev() : _active->getHeroLev(); }
    [[nodiscard]] double getUpgradeCostGold() const {
        return _passive ? _passive->getUpgradeCostGold() : _active->getUpgradeCostGold();
    }
    [[nodiscard]] std::string getDesc() const { return _passive ? _passive->getDesc() : _active->getDesc(); }

private:
    std::optional<SkillVO> _active;
    const SkillPassiveVO* _passive = nullptr;
};

}  // namespace model
