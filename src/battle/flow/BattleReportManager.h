#pragma once
// The record of a fought battle, written step by step as the battle runs and turned into literal table text:
// the fighters and their starting hit points, each round's stones and actions, every hit's outcome, splash,
// buffs, passive results, round-end effects, the damage totals and the result. A replay reads it back and shows
// the battle again without deciding anything. Maps keyed by a camp, fighter id or script id are written under
// "[n]" keys, so that they read back as numbers.
//
//   auto& record = battle::BattleReportManager::getInstance();
//   record.reset();
//   record.setInitData({model::BattleType::PVE, 50000, 1, std::nullopt});
//   ...
//   std::string text = record.generateReport();   // "reportData = {...}; return reportData"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/LiteralTable.h"
#include "base/LiteralValue.h"
#include "base/Run.h"
#include "battle/rules/PassiveResult.h"
#include "battle/rules/PassiveSkillManager.h"
#include "battle/rules/RoundData.h"
#include "model/battle/BuffEffectVO.h"

namespace battle {

struct ReportInit {
    int pvType = 1;
    int id = 0;
    int subId = 0;
    std::optional<int> resDungeonStatus;
};

struct ReportRole {
    std::string name;
    int level = 0;
    int faceId = 0;
};

// A fighter as the record keeps it: a hero or guard with its base info, a monster by base id.
struct ReportFighter {
    int camp = 0;
    int waveIndex = 1;
    int id = 0;
    int fighterType = 0;  // a FighterKind
    int position = 0;
    int baseId = 0;  // a monster's, or a guard's in its base info
    int heroId = 0;  // a hero's id in the start data
    double hp = 0;
    double totalHp = 0;
    int modelId = 0;
};

// What one target took from one hit, or one shot of a volley.
struct HitRecord {
    bool isMiss = false;
    bool isBlock = false;
    bool isCrit = false;
    double hurtNumber = 0;
    double atkerHurtNumber = 0;
    double vampireNumber = 0;
    std::optional<double> treatNumber;  // every hit of the attack state
    std::optional<int> entityId;        // every shot of a volley
    bool damaging = true;               // a damaging hit keeps the flags and the attacker's shares
};

class BattleReportManager : public base::Singleton<BattleReportManager> {
public:
    static constexpr const char* VERSION = "1.0";

    void reset();
    void setInitData(const ReportInit& init);
    void addRole(int camp, const ReportRole& role);
    void addFighter(const ReportFighter& fighter);
    void setCurrentWave(int wave);
    void addRoundAction(int round, int allyColor, int allyGems, int enemyColor);
    void addAttackerAction(int fighterId, int skillId, int skillLev, int skillIndex, const TargetGroup& target);
    void addDartleTarget(int shot, const std::vector<int>& ids);
    void addHurtData(int hit, int targetId, const HitRecord& record);
    void addSpurtHurtData(int hit, const std::map<int, double>& spurt);
    void addBuff(const BuffResult& pending, int hit);
    // Passive results of an attacker's action (or of a fighter's own death or threshold) by fighter; a later
    // write for the same fighter keeps its other scripts and replaces only the scripts it names.
    void addPassiveSkill(int attackerId, int hit, const std::map<int, std::vector<PassiveResult>>& results);
    void addPassiveSkillRoundEnd(const std::vector<RoundEndHp>& changes);
    void addPassiveSkillRoundEnd(int casterId, double growth);
    void addGemHp(int fighterId, double hp);
    void addHurtStatistic(const std::map<int, double>& hurt);
    void addResult(int result);

    // The text, made on the first call after reset and kept.
    const std::string& generateReport();
    // The record as read back from its text.
    [[nodiscard]] std::optional<base::literal::Value> getReportData();
    [[nodiscard]] const base::literal::Table& table() const { return *_report; }

    static std::string idKey(int id);

private:
    friend base::Singleton<BattleReportManager>;
    BattleReportManager() { reset(); }

    base::literal::Table& waveActions();

    base::literal::TablePtr _report;
    base::literal::TablePtr _roundAction;     // the current round action
    base::literal::TablePtr _attackerAction;  // the current attacker action
    int _currentWave = 0;
    std::optional<std::string> _text;
};

}  // namespace battle
