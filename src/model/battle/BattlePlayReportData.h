#pragma once
// Reads a recorded battle for its replay: the fighters of each camp and wave, each round's stones and actions,
// the passive results, the hit points a chain restored, the damage statistics and the result. A record is a
// literal table read as data, never run, and it may come from another client: every query checks the shape that
// it reads and answers nothing where the record lacks it or holds something else.
//
//   auto record = model::BattlePlayReportData::readRecord(text);   // nothing: refuse it
//   model::BattlePlayReportData reader;
//   reader.setSeedData(*record);
//   auto action = reader.getAttackerData(1, 2, 1);   // wave 1, round 2, first action

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LiteralValue.h"
#include "model/battle/BuffEffectVO.h"

namespace model {

// A camp's player card in a record.
struct RecordedRole {
    std::string name;
    int level = 0;
    int faceId = 0;
};

// A recorded fighter: a hero or guard has baseInfo, a monster its base id.
struct RecordedFighter {
    struct BaseInfo {
        int id = 0;      // a hero's id in the start data
        int baseId = 0;  // a guard's base id
        double hp = 0;
        double totalHp = 0;
        int modelId = 0;
    };
    int id = 0;  // the fighter id of the recorded battle
    int position = 0;
    std::optional<BaseInfo> baseInfo;
    std::optional<int> baseId;
};

struct RecordedGem {
    int gemColor = 0;
    int numGem = 0;
};

// What one target took from one hit (or one shot of a volley).
struct RecordedHit {
    double hurtNumber = 0;
    bool isMiss = false;
    bool isBlock = false;
    bool isCrit = false;
    double atkerHurtNumber = 0;
    double vampireNumber = 0;
    double treatNumber = 0;
    std::optional<int> entityId;  // the target of a shot
};

struct RecordedAction {
    int id = 0;  // the attacker
    int skillId = 0;
    int skillLev = 0;
    int skillIndex = 0;
    int targetId = 0;
    std::vector<int> attackTargetGroup;
    std::vector<std::vector<std::pair<int, RecordedHit>>> hurtData;  // by hit: (target id, what it took)
    std::vector<std::map<int, double>> spurtData;                    // by hit: splash damage by fighter
    std::vector<std::vector<int>> dartleTarget;                      // by shot: its targets
    std::vector<base::literal::Value> buff;                          // by hit: the recorded buff map, for handleBuff
};

// A passive-result query. A missing wave or round is the running battle's, a missing hit number 1; the defaults
// are written into the query.
struct PassiveQuery {
    std::optional<int> wave;
    std::optional<int> round;
    std::optional<int> attackTimes;
    int atkerId = 0;   // the fighter whose action or death produced the result
    int entityId = 0;  // the fighter that the result concerns
    int scriptId = 0;
    int attackerId = 0;  // for SCRIPT_TYPE_20017: the poison's caster
};

class BattlePlayReportData {
public:
    // The record format that this client writes and reads.
    static constexpr std::string_view VERSION = "1.0";

    // The record of a text ("reportData = {...}; return reportData"), or nothing when it does not read as data,
    // is no table, lacks a version or has an older major version than this client's.
    [[nodiscard]] static std::optional<base::literal::Value> readRecord(std::string_view text);
    // Whether a record table has a version whose major number is not older than this client's.
    [[nodiscard]] static bool isVersionSupported(const base::literal::Value& record);

    void setSeedData(base::literal::Value record) { _record = std::move(record); }

    [[nodiscard]] std::optional<RecordedRole> getRole(int camp) const;
    [[nodiscard]] std::vector<RecordedFighter> getAllyTeamList() const;
    [[nodiscard]] std::optional<std::vector<RecordedFighter>> getEnemyTeamList(int wave) const;
    [[nodiscard]] std::optional<RecordedGem> getGemData(int wave, int round, int camp) const;
    // The n-th action of the round (from 1), or nothing after the last.
    [[nodiscard]] std::optional<RecordedAction> getAttackerData(int wave, int round, int n) const;
    // The recorded buffs of a map fighter id -> list of buff records, by fighter id, each list in recorded order.
    // A buff whose id has no buff row is skipped.
    [[nodiscard]] static std::map<int, std::vector<BuffEffectVO>> handleBuff(const base::literal::Value& raw);
    [[nodiscard]] std::optional<base::literal::Value> getPassiveSkill(PassiveQuery& query) const;
    [[nodiscard]] std::optional<std::map<int, double>> getRoundGemHp(int wave, int round) const;
    [[nodiscard]] int getPvType() const;
    [[nodiscard]] std::map<int, double> getHurtDict() const;
    [[nodiscard]] std::optional<int> getResult() const;

private:
    [[nodiscard]] const base::literal::Table* roundData(int wave, int round) const;

    base::literal::Value _record;
};

}  // namespace model
