/*
 * Reads a recorded battle, held as one nested table, and hands out its parts as typed values for a
 * replay. The helpers at the top turn loosely typed fields into numbers, texts and lists, and
 * replace or drop what is missing or malformed instead of failing. The methods below walk fixed
 * paths from the root: fighters by side and wave, actions by wave and round through roundData. An
 * absent part comes back as an empty optional or an empty list, which callers have to test. The
 * version is checked separately, so a record should pass isVersionSupported before its contents
 * are relied on.
 */
#include "model/battle/BattlePlayReportData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "model/battle/BattleManager.h"
#include "model/core/SkillManager.h"

namespace model {

namespace {

using base::literal::Key;
using base::literal::Table;
using base::literal::Value;

// A whole number that fits an int, from a number or a numeric text.
std::optional<int> toInt(const Value& value) {
    // A whole number outside the range of int is refused, not clipped: 3000000000 gives nothing.
    if (const auto whole = value.integer()) {
        if (*whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
            return static_cast<int>(*whole);
        return std::nullopt;
    }
    if (const auto* text = value.text()) {
        int number = 0;
        // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text
        // give nothing.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) return number;
    }
    return std::nullopt;
}

// A map key that names a fighter: a number, or a numeric text.
std::optional<int> idOfKey(const Key& key) {
    // Wrapping the key in a Value reuses the rules of toInt, so the keys 7 and "7" both name
    // fighter 7.
    if (const auto* number = key.number()) return toInt(Value(*number));
    if (const auto* text = key.text()) return toInt(Value(*text));
    return std::nullopt;
}

// Accepts and returns null, so calls can be nested to follow a path: the first missing step makes
// the whole chain null, with no test in between.
const Table* tableAt(const Table* table, const Key& key) {
    return table != nullptr ? table->get(key).table() : nullptr;
}

// The fallback stands in both for a missing field and for one that is not a usable int.
int intOr(const Table& table, const Key& key, int fallback = 0) {
    return toInt(table.get(key)).value_or(fallback);
}

// Infinite and NaN values become 0 as well, so they cannot spread into the hp and damage sums of a
// replay.
double numberOr(const Table& table, const Key& key) {
    const auto number = table.get(key).number();
    return number && std::isfinite(*number) ? *number : 0;
}

bool truthOf(const Table& table, const Key& key) {
    return table.get(key).truth().value_or(false);
}

std::string textOf(const Table& table, const Key& key) {
    const auto* text = table.get(key).text();
    return text != nullptr ? *text : std::string();
}

// Entries that are not ints are dropped and the rest close up: 3, "x", 5 gives 3 and 5. An index
// in the result is therefore not always the index in the record.
std::vector<int> idList(const Table* list) {
    std::vector<int> ids;
    if (list == nullptr) return ids;
    for (const auto& value : list->sequence()) {
        if (const auto id = toInt(value)) ids.push_back(*id);
    }
    return ids;
}

// Entries with an unusable key or amount are skipped. If 7 and "7" both occur as keys, they meet
// in one entry and the later amount stays.
std::map<int, double> amountsById(const Table* map) {
    std::map<int, double> amounts;
    if (map == nullptr) return amounts;
    for (const auto& [key, value] : map->entries()) {
        const auto id = idOfKey(key);
        const auto amount = value.number();
        if (id && amount && std::isfinite(*amount)) amounts[*id] = *amount;
    }
    return amounts;
}

// Only the id is required, since actions and buffs refer to fighters by it. Other missing numbers
// become 0 or keep the default of RecordedFighter.
std::optional<RecordedFighter> fighterOf(const Value& entry) {
    const Table* fighter = entry.table();
    if (fighter == nullptr) return std::nullopt;
    const auto id = toInt(fighter->get("id"));
    if (!id) return std::nullopt;
    RecordedFighter recorded;
    recorded.id = *id;
    recorded.position = intOr(*fighter, "position");
    // Set only when the record has this table, so a fighter without base data can be told from one
    // whose values are all 0.
    if (const Table* info = fighter->get("baseInfo").table()) {
        recorded.baseInfo = RecordedFighter::BaseInfo{intOr(*info, "id"), intOr(*info, "baseId"), numberOr(*info, "hp"),
                                                      numberOr(*info, "totalHp"), intOr(*info, "modelId")};
    }
    if (const auto baseId = toInt(fighter->get("baseId"))) recorded.baseId = *baseId;
    return recorded;
}

std::vector<RecordedFighter> fighterList(const Table* wave) {
    std::vector<RecordedFighter> fighters;
    const Table* list = tableAt(wave, "fighterList");
    if (list == nullptr) return fighters;
    for (const auto& entry : list->sequence()) {
        // A fighter without a usable id is left out, so a damaged wave can give a shorter or an
        // empty list.
        if (auto fighter = fighterOf(entry)) fighters.push_back(*fighter);
    }
    return fighters;
}

// Missing numbers read as 0 and missing flags as false, so a record needs to store only what
// happened in the hit.
RecordedHit hitOf(const Table& hit) {
    RecordedHit recorded;
    recorded.hurtNumber = numberOr(hit, "hurtNumber");
    recorded.isMiss = truthOf(hit, "isMiss");
    recorded.isBlock = truthOf(hit, "isBlock");
    recorded.isCrit = truthOf(hit, "isCrit");
    recorded.atkerHurtNumber = numberOr(hit, "atkerHurtNumber");
    recorded.vampireNumber = numberOr(hit, "vampireNumber");
    recorded.treatNumber = numberOr(hit, "treatNumber");
    // Assigned only when present; otherwise the default of RecordedHit stays, and the hit is not
    // credited to an entity 0.
    if (const auto entity = toInt(hit.get("entityId"))) recorded.entityId = *entity;
    return recorded;
}

// The major number of a version: "1.0" -> 1.
std::optional<int> majorOf(const Value& version) {
    if (const auto* text = version.text()) {
        int major = 0;
        // Unlike toInt, this accepts text after the digits: reading "2.10" stops at the dot and
        // gives 2. Only a text that does not start with a number is refused.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), major);
        if (error != std::errc() || end == text->data()) return std::nullopt;
        return major;
    }
    if (const auto number = version.number(); number && std::isfinite(*number)) {
        // A version stored as a number is rounded down, so 1.9 has the major number 1.
        return static_cast<int>(std::floor(*number));
    }
    return std::nullopt;
}

}  // namespace

// Parses a record that is already plain text. It gives nothing unless the text is exactly one
// table of a supported version.
std::optional<Value> BattlePlayReportData::readRecord(std::string_view text) {
    const auto values = base::literal::stringToValues(text);
    if (values.size() != 1 || values.front().table() == nullptr) return std::nullopt;
    if (!isVersionSupported(values.front())) return std::nullopt;
    return values.front();
}

bool BattlePlayReportData::isVersionSupported(const Value& record) {
    if (record.table() == nullptr) return false;
    const auto major = majorOf(record.table()->get("version"));
    const auto ours = majorOf(Value(std::string(VERSION)));
    // Only major numbers count, and a newer record is accepted: if ours is 2, then "2.0" and "3.1"
    // pass and "1.9" is refused. A record without a readable version is refused too.
    return major && ours && *major >= *ours;
}

std::optional<RecordedRole> BattlePlayReportData::getRole(int camp) const {
    const Table* role = tableAt(tableAt(_record.table(), "role"), camp);
    if (role == nullptr) return std::nullopt;
    return RecordedRole{textOf(*role, "name"), intOr(*role, "level"), intOr(*role, "faceId")};
}

std::vector<RecordedFighter> BattlePlayReportData::getAllyTeamList() const {
    // The player's side is always read from its first wave. An empty list covers a missing path as
    // well as a wave without usable fighters; reqBattleObserve refuses the record on either.
    return fighterList(tableAt(tableAt(tableAt(_record.table(), "fighter"), BattleType::ATTACKER), 1));
}

// Gives nothing when the wave is not in the record, and an empty list when the wave is there but
// names no usable fighter.
std::optional<std::vector<RecordedFighter>> BattlePlayReportData::getEnemyTeamList(int wave) const {
    const Table* waves = tableAt(tableAt(_record.table(), "fighter"), BattleType::STRIKER);
    const Table* entry = tableAt(waves, wave);
    if (entry == nullptr) return std::nullopt;
    return fighterList(entry);
}

// Actions are stored by wave and then by round. The result is null when either is absent, and the
// methods that pass it on to tableAt rely on that.
const Table* BattlePlayReportData::roundData(int wave, int round) const {
    return tableAt(tableAt(tableAt(_record.table(), "action"), wave), round);
}

std::optional<RecordedGem> BattlePlayReportData::getGemData(int wave, int round, int camp) const {
    const Table* gem = tableAt(tableAt(roundData(wave, round), "campData"), camp);
    if (gem == nullptr) return std::nullopt;
    return RecordedGem{intOr(*gem, "gemColor"), intOr(*gem, "numGem")};
}

// Gives the nth action of a round, or nothing if there is none. Fields missing from an action that
// does exist read as 0 or stay at their defaults.
std::optional<RecordedAction> BattlePlayReportData::getAttackerData(int wave, int round, int n) const {
    const Table* action = tableAt(tableAt(roundData(wave, round), "attackerList"), n);
    if (action == nullptr) return std::nullopt;
    RecordedAction recorded;
    recorded.id = intOr(*action, "id");
    recorded.skillId = intOr(*action, "skillId");
    recorded.skillLev = intOr(*action, "skillLev");
    recorded.skillIndex = intOr(*action, "skillIndex");
    if (const Table* target = action->get("target").table()) {
        recorded.targetId = intOr(*target, "targetId");
        recorded.attackTargetGroup = idList(target->get("attackTargetGroup").table());
    }
    if (const Table* hits = action->get("hurtData").table()) {
        for (const auto& hit : hits->sequence()) {
            // A group is added before its entry is looked at, so an unreadable one leaves an empty
            // group and the later groups keep their places in the sequence.
            auto& pairs = recorded.hurtData.emplace_back();
            const Table* list = hit.table();
            if (list == nullptr) continue;
            for (const auto& pair : list->sequence()) {
                const Table* entry = pair.table();
                if (entry == nullptr) continue;
                // Each hit is a pair, the target at 1 and its numbers at 2: {5, {hurtNumber =
                // 120}} becomes target 5 with a hit of 120. A pair lacking either part is skipped.
                const auto target = toInt(entry->get(1));
                const Table* record = entry->get(2).table();
                if (target && record != nullptr) pairs.emplace_back(*target, hitOf(*record));
            }
        }
    }
    if (const Table* spurts = action->get("spurtData").table()) {
        // An unreadable entry adds an empty map here, and an empty list in dartleTarget below,
        // which keeps the following entries in their places.
        for (const auto& spurt : spurts->sequence())
            recorded.spurtData.push_back(amountsById(spurt.table()));
    }
    if (const Table* shots = action->get("dartleTarget").table()) {
        for (const auto& shot : shots->sequence())
            recorded.dartleTarget.push_back(idList(shot.table()));
    }
    // Buffs are copied unparsed. Turning raw buff data into effects is the work of handleBuff,
    // which needs the client's buff table.
    if (const Table* buffs = action->get("buff").table()) recorded.buff = buffs->sequence();
    return recorded;
}

// Turns a map from fighter to buff records into effects, joining each record with the client's own
// definition of that buff. A value that is not a table gives an empty map.
std::map<int, std::vector<BuffEffectVO>> BattlePlayReportData::handleBuff(const Value& raw) {
    std::map<int, std::vector<BuffEffectVO>> buffs;
    const Table* map = raw.table();
    if (map == nullptr) return buffs;
    const auto& skills = SkillManager::getInstance();
    for (const auto& [key, list] : map->entries()) {
        const auto fighter = idOfKey(key);
        const Table* records = list.table();
        if (!fighter || records == nullptr) continue;
        // The entry is made before the records are read, so a fighter whose buffs are all skipped
        // is still present, with an empty list.
        auto& held = buffs[*fighter];
        for (const auto& entry : records->sequence()) {
            const Table* record = entry.table();
            if (record == nullptr) continue;
            // A downloaded record may name a buff that this client has no row for: skip it, as a live battle does.
            const auto* definition = skills.getBattleBuffConfigData(intOr(*record, "id"));
            if (definition == nullptr) continue;
            BuffEffectVO buff;
            // The definition goes in first and the recorded values over it; the other way round,
            // the configured values would replace those of the battle. attrType and attrArg keep
            // the configured value when the record has none, while round and attackerId become 0.
            buff.assignFromRawData(*definition);
            buff.round = intOr(*record, "round");
            if (const auto* attr = record->get("attrType").text()) buff.attrType = *attr;
            if (const auto arg = record->get("attrArg").number(); arg && std::isfinite(*arg)) buff.attrArg = *arg;
            buff.attackerId = intOr(*record, "attackerId");
            held.push_back(std::move(buff));
        }
    }
    return buffs;
}

// Looks up what a passive skill script did at one point of the battle. Empty fields of the query
// are filled in place from the current wave and round, and the caller sees them afterwards. A
// query used again keeps those values and does not follow the battle onward.
std::optional<Value> BattlePlayReportData::getPassiveSkill(PassiveQuery& query) const {
    const auto& battles = BattleManager::getInstance();
    if (!query.wave) query.wave = battles.getWaveIndex();
    if (!query.round) query.round = battles.getRoundIndex();
    if (!query.attackTimes) query.attackTimes = 1;
    const Table* round = roundData(*query.wave, *query.round);
    if (round == nullptr) return std::nullopt;

    // This script is stored once for the round, under psEnd, and its whole table is returned with
    // no test of the fighter.
    if (query.scriptId == PassiveSkillScriptType::SCRIPT_TYPE_20014) {
        const Table* entries = tableAt(tableAt(round, "psEnd"), query.scriptId);
        if (entries == nullptr) return std::nullopt;
        return round->get("psEnd").table()->get(query.scriptId);
    }
    // Here the entry is a pair: the fighter at 1 and the bonus at 2. The bonus is returned only if
    // that fighter is the query's attackerId.
    if (query.scriptId == PassiveSkillScriptType::SCRIPT_TYPE_20017) {
        const Table* entry = tableAt(tableAt(round, "psEnd"), query.scriptId);
        if (entry == nullptr || toInt(entry->get(1)) != query.attackerId) return std::nullopt;
        const Value& bonus = entry->get(2);
        if (bonus.isNil()) return std::nullopt;
        return bonus;
    }
    // Other scripts lie four steps deep: the attacker, the count of his attack, the entity, then
    // the script. For atkerId 3, a first attack and entityId 8 the path is ps, 3, 1, 8, scriptId.
    const Table* byFighter = tableAt(tableAt(tableAt(round, "ps"), query.atkerId), *query.attackTimes);
    const Table* byScript = tableAt(byFighter, query.entityId);
    if (byScript == nullptr) return std::nullopt;
    const Value& result = byScript->get(query.scriptId);
    // A script with no stored value gives an empty optional, not a nil Value, so callers have one
    // test for "nothing recorded".
    if (result.isNil()) return std::nullopt;
    return result;
}

// No result means the round stored no gemHp at all; an empty map means it did, but without usable
// amounts.
std::optional<std::map<int, double>> BattlePlayReportData::getRoundGemHp(int wave, int round) const {
    const Table* gemHp = tableAt(roundData(wave, round), "gemHp");
    if (gemHp == nullptr) return std::nullopt;
    return amountsById(gemHp);
}

// Falls back to PVE when the record has no usable type, just as reqBattleObserve does when it sets
// up the replay.
int BattlePlayReportData::getPvType() const {
    return _record.table() != nullptr ? intOr(*_record.table(), "pvType", BattleType::PVE) : BattleType::PVE;
}

std::map<int, double> BattlePlayReportData::getHurtDict() const {
    return amountsById(tableAt(_record.table(), "hurtDict"));
}

// An absent or unreadable result stays empty and is not turned into 0, which callers could not
// tell from a recorded 0.
std::optional<int> BattlePlayReportData::getResult() const {
    if (_record.table() == nullptr) return std::nullopt;
    return toInt(_record.table()->get("result"));
}

}  // namespace model
