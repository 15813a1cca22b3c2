/*
 * Picks the AI row that the enemy camp acts on. Rows are loaded once into a map by id, and
 * setAIList then makes the working list from it, with fresh use counts and the turn back at 1, so
 * it has to run before a pick can come from that list. A pick either walks the list in turn or
 * takes the first row whose limit, condition and chance all pass. Conditions are looked up in a
 * static table keyed by target, attribute and operation, and they read the live fighters, the
 * round index and the round data. When the list gives nothing, a default row steps in, so a pick
 * always returns a row.
 */
#include "battle/rules/AIManager.h"

#include <functional>
#include <tuple>

#include "battle/rules/EntityManager.h"
#include "battle/rules/RoundData.h"
#include "framework/FileUtils.h"
#include "framework/Log.h"
#include "model/battle/BattleManager.h"
#include "tables/ziv_ai_data.pb.h"

namespace battle {

namespace {

namespace AI = model::AIConfigType;

using Test = std::function<bool(const AIData&, const RoundData*)>;
using Condition = std::tuple<int, int, int>;  // target, attribute, operation

bool compare(int operation, double value, double threshold) {
    switch (operation) {
        case AI::LT:
            return value < threshold;
        case AI::GT:
            return value > threshold;
        case AI::EQ:
            return value == threshold;
        case AI::GE:
            return value >= threshold;
        case AI::LE:
            return value <= threshold;
        default:
            return false;
    }
}

// The AI's own side (the current wave's foes of the player) or the player's whole side, the dead included.
const EntityMap& sideOf(int target) {
    const auto& entities = EntityManager::getInstance();
    return target == AI::ALLY ? entities.getEnemyCurWaveDict() : entities.getAllyEntityDict();
}

// A percentage is taken of the total passed in: with arg 3000 and a total of 8000 the threshold is
// 2400. For other argument types arg is the hit-point value itself and the total is ignored.
double threshold(const AIData& row, double total) {
    return row.argType == AI::PERCENT ? total * row.arg / 10000.0 : row.arg;
}

// Without round data no fighter counts as a holder, so on a side with fighters the CONTAIN tests
// fail and the NOT_CONTAIN tests pass.
bool holds(const RoundData* round, int fighterId, int buffId) {
    return round != nullptr && round->getOneBuff(fighterId, buffId) != nullptr;
}

// Sums the side before comparing, so one badly hurt fighter can be hidden by healthy ones. The
// captured target and operation are fixed when the table is built; the row supplies the argument
// at each test.
Test teamHp(int target, int operation) {
    return [target, operation](const AIData& row, const RoundData*) {
        double current = 0;
        double total = 0;
        for (const auto& [id, fighter] : sideOf(target)) {
            current += fighter->getCurrentHp();
            total += fighter->getTotalHp();
        }
        return compare(operation, current, threshold(row, total));
    };
}

// Each fighter is measured against its own total, and one match is enough. A fighter at 0 hit
// points that is still in the map satisfies LT for any positive threshold. An empty side never
// matches.
Test anyoneHp(int target, int operation) {
    return [target, operation](const AIData& row, const RoundData*) {
        for (const auto& [id, fighter] : sideOf(target)) {
            if (compare(operation, fighter->getCurrentHp(), threshold(row, fighter->getTotalHp()))) return true;
        }
        return false;
    };
}

Test roundTest(int operation) {
    return [operation](const AIData& row, const RoundData*) {
        const int round = model::BattleManager::getInstance().getRoundIndex();
        // An arg of 0 is replaced by 1, which avoids a modulo by zero and makes the condition hold
        // in every round. With arg 3 it holds in rounds 3, 6 and 9.
        if (operation == AI::DIVISIBLE) return round % (row.arg == 0 ? 1 : row.arg) == 0;
        return compare(operation, round, row.arg);
    };
}

// How many of the side hold the buff, and how many there are.
std::pair<std::size_t, std::size_t> holders(int target, const AIData& row, const RoundData* round) {
    std::size_t holding = 0;
    const auto& side = sideOf(target);
    for (const auto& [id, fighter] : side) {
        if (holds(round, id, row.arg)) ++holding;
    }
    return {holding, side.size()};
}

// The negative form is the exact opposite of "all hold it": with 3 holders among 5 fighters,
// NOT_CONTAIN passes because two lack the buff. The empty side is ruled out first, since 0 == 0
// would otherwise count as all holding.
Test teamBuff(int target, bool contain) {
    return [target, contain](const AIData& row, const RoundData* round) {
        const auto [holding, size] = holders(target, row, round);
        if (size == 0) return false;
        return contain ? holding == size : holding < size;
    };
}

// Here NOT_CONTAIN needs a side with no holder at all, so 3 holders among 5 pass CONTAIN and fail
// NOT_CONTAIN.
Test anyoneBuff(int target, bool contain) {
    return [target, contain](const AIData& row, const RoundData* round) {
        const auto [holding, size] = holders(target, row, round);
        if (size == 0) return false;
        return contain ? holding > 0 : holding == 0;
    };
}

// The supported conditions: every comparison of a side's hit points, taken together or one by one, every
// comparison of the round and its divisor, and whether a side's buffs hold or lack a buff, as a whole or one by one.
const std::map<Condition, Test>& conditions() {
    static const std::map<Condition, Test> table = [] {
        std::map<Condition, Test> made;
        for (const int target : {AI::ALLY, AI::ENEMY}) {
            for (const int operation : {AI::LT, AI::GT, AI::EQ, AI::GE, AI::LE}) {
                made[{target, AI::TEAM_HP, operation}] = teamHp(target, operation);
                made[{target, AI::ANYONE_HP, operation}] = anyoneHp(target, operation);
            }
            for (const bool contain : {true, false}) {
                const int operation = contain ? AI::CONTAIN : AI::NOT_CONTAIN;
                made[{target, AI::TEAM_BUFF, operation}] = teamBuff(target, contain);
                made[{target, AI::ANYONE_BUFF, operation}] = anyoneBuff(target, contain);
            }
        }
        // Round conditions are registered under OTHER only; a row that pairs ROUND with ALLY or
        // ENEMY finds no entry and never holds.
        for (const int operation : {AI::LT, AI::GT, AI::EQ, AI::GE, AI::LE, AI::DIVISIBLE}) {
            made[{AI::OTHER, AI::ROUND, operation}] = roundTest(operation);
        }
        return made;
    }();
    return table;
}

}  // namespace

void AIManager::parseAIData() {
    if (_parsed) return;
    _parsed = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_ai_data>();
    for (const auto& unit : table.ai_rows()) {
        if (!unit.has_id()) continue;
        AIData row;
        row.id = unit.id();
        row.triggerTimes = unit.trigger_times();
        row.targetType = unit.target();
        row.cdtAttr = unit.attr();
        row.cdtOperation = unit.operation();
        row.argType = unit.arg_type();
        row.arg = unit.arg();
        row.usePercent = unit.percent();
        row.behaviorType = unit.behavior_type();
        row.behavior = unit.behavior();
        // If two table rows share an id, the later one replaces the earlier.
        _rows[row.id] = std::move(row);
    }
}

// Marks the rows as parsed so that a later setAIList keeps them instead of loading the table over
// them.
void AIManager::setRows(std::map<int, AIData> rows) {
    _rows = std::move(rows);
    _parsed = true;
}

void AIManager::setAIList(const model::CombatAIList& list) {
    parseAIData();
    _list.clear();
    for (const int id : list.ids) {
        // Unknown ids are dropped without a message. An id listed twice gets two entries, each
        // with its own use count.
        if (const auto* row = getAIData(id)) _list.push_back({*row, 0});
    }
    _triggerType = list.triggerType;
    _turn = 1;
}

const AIData* AIManager::getAIData(int id) const {
    const auto found = _rows.find(id);
    return found == _rows.end() ? nullptr : &found->second;
}

bool AIManager::testCondition(const AIData& row) const {
    const auto found = conditions().find({row.targetType, row.cdtAttr, row.cdtOperation});
    if (found == conditions().end()) {
        framework::cclog("=====AI Functioned not Processed=====");
        return false;
    }
    return found->second(row, _roundData);
}

const AIData& AIManager::generateEnemyAI(base::Random& random) {
    const AIData* picked = nullptr;
    if (_triggerType == AI::triggerType::ROUND_LOOP) {
        if (!_list.empty()) {
            // The turn counts from 1 and wraps: with three rows the picks go 1, 2, 3, then 4
            // exceeds the size and returns to 1. This mode ignores conditions, chances and limits.
            if (_turn > _list.size()) _turn = 1;
            picked = &_list[_turn - 1].row;
            ++_turn;
        }
    } else {
        // List order is priority. The roll comes last, so rows that are used up or whose condition
        // fails draw no random number; moving it would change the sequence of later rolls. A use
        // is counted only for the row picked.
        for (auto& entry : _list) {
            if (entry.row.triggerTimes > 0 && entry.uses >= entry.row.triggerTimes) continue;
            if (!testCondition(entry.row)) continue;
            if (random.between(1, 100) > entry.row.usePercent) continue;
            ++entry.uses;
            picked = &entry.row;
            break;
        }
    }
    // The default row is taken as it is, without testing its condition, chance or limit.
    if (picked == nullptr) picked = getAIData(DEFAULT_AI);
    if (picked == nullptr) {
        // The tables lack the default row: the enemy side then uses its red skills, as the default row does.
        _fallback = AIData{DEFAULT_AI, 0, AI::OTHER, AI::ROUND, AI::GE, 0, 1, 100, AI::USE_SKILL, "red"};
        // The row is kept in a member because the method returns a reference, which must outlive
        // this call.
        picked = &_fallback;
    }
    framework::cclog("====================Use AI %d", picked->id);
    return *picked;
}

}  // namespace battle
