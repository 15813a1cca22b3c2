/*
 * Loads the skill and buff configuration and answers lookups by skill, level and gem count.
 * parseConfig has to run first, because it fills the dictionaries that the getters search. Active
 * skills are stored as text, which createSkillData turns into records when getInitiativeSkillData
 * first needs a skill at a gem tier. Passive rows are read at load, but their script arguments
 * wait until getPassiveSkillData is asked for that level. Finished records of both kinds are
 * cached. getSkillData chooses between the two paths by the skill's type.
 */
#include "model/core/SkillManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "common/hero/HeroAttrRules.h"
#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace model {

namespace {

using base::literal::Table;
using base::literal::Value;
using PassiveUnit = tbl::ziv_skill_data_convert_2::ziv_pas_skill_unit;

constexpr std::string_view kListSeparator = ",";
constexpr double kSecondsPerMs = 0.001;
constexpr std::string_view kPlace = "%s";

// The non-zero ids of an effect column, in order; empty and non-numeric pieces are dropped.
std::vector<int> effectIdList(std::string_view cell) {
    std::vector<int> ids;
    for (const int id : common::tables::idList(cell, kListSeparator)) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

// A whole number without decimals, any other number with up to 14 significant digits, a text as it stands.
std::string valueText(const Value& value) {
    if (const auto* text = value.text()) return *text;
    if (const auto whole = value.integer()) return std::to_string(*whole);
    if (const auto number = value.number()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.14g", *number);
        return buffer;
    }
    return {};
}

// A cell without a number reads as 0, and a fraction is cut toward zero, so 2.9 gives 2.
int intAt(const Table& table, int position) {
    const auto number = table.get(position).number();
    return number ? static_cast<int>(*number) : 0;
}

double numberAt(const Table& table, int position) {
    return table.get(position).number().value_or(0);
}

std::string textAt(const Table& table, int position) {
    const auto* text = table.get(position).text();
    return text != nullptr ? *text : std::string();
}

// A level's description from the template: each "%s" takes the next value of the list, and once the values run
// out the remaining places stay "%s".
std::string fillTemplate(std::string_view pattern, const Table* values) {
    std::string out;
    std::size_t from = 0;
    // Positions in the value list count from 1, as in the other configuration tables read here.
    int k = 1;
    for (auto place = pattern.find(kPlace); place != std::string_view::npos; place = pattern.find(kPlace, place + 2)) {
        // Leaving before `from` moves keeps the unfilled place in the tail appended below: "Deals
        // %s for %s s" with the single value 120 gives "Deals 120 for %s s".
        if (values == nullptr || values->get(k).isNil()) break;
        out.append(pattern.substr(from, place - from));
        out += valueText(values->get(k));
        from = place + kPlace.size();
        ++k;
    }
    out.append(pattern.substr(from));
    return out;
}

}  // namespace

// Later calls return at once. Reading twice would do harm, since passive rows are appended to
// their skill's list and a level is found by its position there.
void SkillManager::parseConfig() {
    if (_isParseSkillData) return;
    _isParseSkillData = true;
    const auto started = std::chrono::steady_clock::now();
    parseSkillData2();
    parseSkillArgument();
    // Microseconds divided by 100 are tenths of a millisecond: 12345 becomes 123, which is 12.3
    // ms.
    const auto tenths =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count() / 100;
    log("skill configuration read in %d tenths of a millisecond", static_cast<int>(tenths));
}

void SkillManager::parseSkillData2() {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_data_convert_2>();
    for (const auto& row : table.buff_data_rows()) {
        BattleBuffVO buff;
        buff.id = row.id();
        buff.nature = row.nature();
        buff.argType = row.arg_type();
        buff.impactValueType = row.impact_value_type();
        // Zeros are not filtered out here, unlike in effectIdList; an empty cell leaves the
        // record's default.
        if (!row.effect_id().empty()) buff.effectIds = common::tables::idList(row.effect_id(), kListSeparator);
        buff.avatarEffectId = row.avatar_effect_id();
        buff.addEffectId = row.add_effect_id();
        _battleBuffDict[buff.id] = std::move(buff);
    }
    // The skill text is stored unparsed under skill id and num_clear, the pair that
    // getInitiativeSkillData looks up as skill id and gem tier.
    for (const auto& row : table.itt_skill_rows()) {
        _skillTypeDict[row.skill_id()] = SkillType::ITT;
        _configSkillDataDict[{row.skill_id(), row.num_clear()}] = row.skill_info();
    }
    // Passive rows come after the active ones, so an id present in both lists ends up with the
    // type PASS.
    for (const auto& row : table.pas_skill_rows())
        parsePassiveSkillData(row);
}

// Appends one level to its skill. The row's own level number is not used for lookup:
// getPassiveSkillData takes level n from position n - 1, so a skill's rows must stand in level
// order from 1 without gaps.
void SkillManager::parsePassiveSkillData(const PassiveUnit& row) {
    PassiveRow passive;
    SkillPassiveVO& record = passive.record;
    record.id = row.id();
    record.name = row.name();
    record.level = row.lev();
    record.heroLevel = row.hero_lev();
    record.upgradeCostGold = row.cost_gold();
    // When a bonus key occurs twice, the later value replaces the earlier one; they are not added
    // up.
    for (auto& [key, value] : common::hero::passiveBonus(row))
        record.attrs.insert_or_assign(key, value);
    record.scriptId = row.script_id();
    record.desc = row.desc();
    passive.scriptArgs = row.script_args();
    _configPassiveDataDict[row.id()].push_back(std::move(passive));
    _skillTypeDict[row.id()] = SkillType::PASS;
}

void SkillManager::parseSkillArgument() {
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_skill_argument>();
    for (const auto& row : table.atk_skill_arg_rows()) {
        SkillArgumentCfg args;
        args.skillId = row.id();
        args.attackDist = row.attack_dist();
        args.shakeNum = row.shake_num();
        args.beforeAttackEffectIds = effectIdList(row.before_attack_effectid());
        args.middleAttackEffectIds = effectIdList(row.middle_attack_effectid());
        args.attackingEffectIds = effectIdList(row.attacking_effect_id());
        args.targetEffectIds = effectIdList(row.target_effectid());
        args.targetHurtEffectIds = effectIdList(row.target_hurt_effect());
        args.targetEffectRange = row.target_effect_range();
        // Trigger times are given in milliseconds and kept in seconds, so "250,400" becomes 0.25
        // and 0.4. Pieces that are not numbers are dropped, which moves the later ones forward.
        for (const auto piece : common::tables::split(row.trigger_time(), kListSeparator)) {
            if (const auto ms = common::tables::toNumber(piece)) args.triggerTimeList.push_back(*ms * kSecondsPerMs);
        }
        args.audioId = row.audio_id();
        args.audioDelayTime = row.audio_delay();
        _skillArgs[args.skillId] = std::move(args);
    }
    for (const auto& row : table.pas_skill_arg_rows()) {
        _pasSkillEffectDict[row.id()] = SkillPasEffectVO{row.id(), row.effect_id()};
    }
    // This pass has to follow the attack rows, because it adds to the records they made; a row
    // whose skill has no such record is skipped.
    for (const auto& row : table.near_data_rows()) {
        const auto args = _skillArgs.find(row.id());
        if (args != _skillArgs.end()) args->second.closeToType = row.close_to_type();
    }
}

// Builds all levels of one skill and tier from a text that yields two tables, the shared head and
// the level list. Null means the text did not have that shape, and nothing is cached then.
// Otherwise the result points into _skillDataDict, which owns the records.
std::map<int, SkillVO>* SkillManager::createSkillData(const std::string& text) {
    const auto values = common::tables::returnedValues(text);
    if (values.size() < 2 || values[0].table() == nullptr || values[1].table() == nullptr) return nullptr;
    const Table& head = *values[0].table();
    const Table& levels = *values[1].table();
    const int id = intAt(head, 1);
    const int tier = intAt(head, 3);
    const std::string firstDesc = textAt(head, 10);
    const std::string pattern = textAt(head, 11);

    // The cache key comes from the text's own head, not from the request. Both must name the same
    // id and tier, or later requests miss the cache and parse the text again.
    auto& records = _skillDataDict[{id, tier}];
    // The entry's key is ignored; the level number is the first value inside the entry.
    for (const auto& [key, entry] : levels.entries()) {
        const Table* level = entry.table();
        if (level == nullptr) continue;
        SkillVO record;
        record._id = id;
        record._name = textAt(head, 2);
        record._eliminateBaseNum = tier;
        record._nearFarType = intAt(head, 5);
        record.atkTargetType = intAt(head, 6);
        record._targetNum = intAt(head, 7);
        record._atkTimes = intAt(head, 8);
        record._atkScriptId = intAt(head, 9);
        record._level = intAt(*level, 1);
        record._heroLevel = intAt(*level, 2);
        record._upgradeGold = numberAt(*level, 3);
        record._atkFactor = numberAt(*level, 4);
        record._extraDamage = numberAt(*level, 5);
        // Arguments are read only for a skill that has a script, and are added in list order,
        // which fixes their positions for the script.
        if (record._atkScriptId != SkillScriptType::NONE) {
            if (const Table* args = level->get(6).table()) {
                for (auto& arg : args->sequence())
                    record.addScriptArg(std::move(arg));
            }
        }
        // Level 1 has a finished description of its own; the other levels fill the shared template
        // with their value list.
        record._describe = record._level == 1 ? firstDesc : fillTemplate(pattern, level->get(7).table());
        // std::move is a mere cast here, so _level is still intact when it is read as the key; the
        // record is emptied by the assignment afterwards.
        records[record._level] = std::move(record);
    }
    return &records;
}

// Tries the cache, then the stored text. A level absent from a cached tier also goes on to the
// text, and gives nothing if the text lacks it too. The caller receives a copy, so changing it
// leaves the cache as it was.
std::optional<SkillVO> SkillManager::getInitiativeSkillData(int skillId, int level, int gemCount) {
    const int tier = gemTier(gemCount);
    if (const auto cached = _skillDataDict.find({skillId, tier}); cached != _skillDataDict.end()) {
        if (const auto record = cached->second.find(level); record != cached->second.end()) return record->second;
    }
    const auto text = _configSkillDataDict.find({skillId, tier});
    if (text == _configSkillDataDict.end()) return std::nullopt;
    const auto* records = createSkillData(text->second);
    if (records == nullptr) return std::nullopt;
    const auto record = records->find(level);
    if (record == records->end()) return std::nullopt;
    return record->second;
}

const SkillPassiveVO* SkillManager::getPassiveSkillData(int skillId, int level) {
    const auto rows = _configPassiveDataDict.find(skillId);
    if (rows == _configPassiveDataDict.end()) return nullptr;
    if (const auto cached = _passiveSkillDataDict.find({skillId, level}); cached != _passiveSkillDataDict.end())
        return &cached->second;
    // Levels run from 1 to the number of rows: with 10 rows, level 10 reads index 9, while 0 and
    // 11 give null.
    if (level < 1 || level > static_cast<int>(rows->second.size())) return nullptr;
    const PassiveRow& row = rows->second[static_cast<std::size_t>(level - 1)];
    SkillPassiveVO record = row.record;
    // All levels show the name of the skill's first row, whatever their own row says.
    record.name = rows->second.front().record.name;
    if (record.scriptId != 0) {
        if (const auto args = base::literal::stringToTable(row.scriptArgs)) {
            // A list gives one argument per element and a single value gives one argument: a list
            // of 5 and 10 adds two, a bare 5 adds one. Nil or unreadable text adds none.
            if (const Table* list = args->table()) {
                for (auto& arg : list->sequence())
                    record.addScriptArg(std::move(arg));
            } else if (!args->isNil()) {
                record.addScriptArg(*args);
            }
        }
    }
    return &(_passiveSkillDataDict[{skillId, level}] = std::move(record));
}

// gemCount matters only for active skills; a passive is found by id and level alone. An id without
// a known type gives nothing.
std::optional<SkillData> SkillManager::getSkillData(int skillId, int level, int gemCount) {
    const auto kind = getSkillType(skillId);
    if (!kind) return std::nullopt;
    if (*kind == SkillType::ITT) {
        if (auto active = getInitiativeSkillData(skillId, level, gemCount)) return SkillData(std::move(*active));
        return std::nullopt;
    }
    if (const auto* passive = getPassiveSkillData(skillId, level)) return SkillData(*passive);
    return std::nullopt;
}

// Both halves must exist, or the result is empty. The arguments are stored by skill id alone, so
// all levels and gem tiers of a skill share them.
std::optional<SkillDetailCfg> SkillManager::getSkillDetailCfg(int skillId, int level, int gemCount) {
    auto cfg = getInitiativeSkillData(skillId, level, gemCount);
    auto args = getSkillArgsCfg(skillId);
    if (!cfg || !args) return std::nullopt;
    return SkillDetailCfg{std::move(*cfg), std::move(*args)};
}

std::optional<SkillArgumentCfg> SkillManager::getSkillArgsCfg(int skillId) const {
    const auto args = _skillArgs.find(skillId);
    if (args == _skillArgs.end()) return std::nullopt;
    return args->second;
}

const BattleBuffVO* SkillManager::getBattleBuffConfigData(int buffId) const {
    const auto buff = _battleBuffDict.find(buffId);
    return buff == _battleBuffDict.end() ? nullptr : &buff->second;
}

std::optional<SkillType> SkillManager::getSkillType(int skillId) const {
    const auto kind = _skillTypeDict.find(skillId);
    if (kind == _skillTypeDict.end()) return std::nullopt;
    return kind->second;
}

// The ids of the passive argument rows serve as script ids here, so pass a passive record's
// scriptId and not its skill id.
const SkillPasEffectVO* SkillManager::getPasEffectData(int scriptId) const {
    const auto effect = _pasSkillEffectDict.find(scriptId);
    return effect == _pasSkillEffectDict.end() ? nullptr : &effect->second;
}

}  // namespace model
