/*
 * Grows one tree of literal tables while a battle runs and turns it into text on demand. _report
 * is the root, and _roundAction and _attackerAction point at tables inside it, so what is written
 * through them lands in the same tree. That sets the order of calls: reset, setCurrentWave,
 * addRoundAction, addAttackerAction, then the hits and buffs of that action. A write that needs a
 * round or an action is dropped silently while there is none. The first generateReport fixes the
 * text, so the result and the damage totals have to be added before it.
 */
#include "battle/flow/BattleReportManager.h"

#include <cstdio>

#include "base/LiteralReader.h"
#include "base/LiteralWriter.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/core/BattleEnums.h"

namespace battle {

using base::literal::Table;
using base::literal::TablePtr;
using base::literal::Value;
namespace Script = model::PassiveSkillScriptType;

namespace {

// The table under the key, made when missing.
Table& child(Table& parent, const base::literal::Key& key) {
    if (const Table* found = parent.get(key).table()) return const_cast<Table&>(*found);
    auto made = Table::make();
    // The parent has to share this table rather than copy it: the local pointer ends with the
    // call, and the caller goes on writing through the returned reference.
    parent.set(key, Value(made));
    return *made;
}

Value buffRecord(const model::BuffEffectVO& buff) {
    auto record = Table::make();
    record->set("id", Value(buff.id));
    record->set("round", Value(buff.round));
    // The two attribute fields are left out when the buff has none, so a reader must expect them
    // to be missing.
    if (buff.attrType) record->set("attrType", Value(*buff.attrType));
    if (buff.attrArg) record->set("attrArg", Value(*buff.attrArg));
    record->set("attackerId", Value(buff.attackerId));
    return Value(record);
}

// An id whose list is empty still gets an empty table, so the record shows that the id was
// reported.
Value buffDict(const BuffResult& buffs) {
    auto dict = Table::make();
    for (const auto& [id, list] : buffs) {
        auto records = Table::make();
        for (const auto& buff : list)
            records->append(buffRecord(buff));
        dict->set(BattleReportManager::idKey(id), Value(records));
    }
    return Value(dict);
}

template <class Ids>
Value idList(const Ids& ids) {
    auto list = Table::make();
    for (const int id : ids)
        list->append(Value(id));
    return Value(list);
}

// The script decides which fields are kept and what the single value is called: 20009 writes it as
// hurtPercent, 20010 as reviveHp and 20020 as hp. A script without a case gives an empty table,
// which still shows under its key that the script took part.
Value passiveRecord(const PassiveResult& result) {
    auto record = Table::make();
    switch (result.scriptId) {
        case Script::SCRIPT_TYPE_20003:
        case Script::SCRIPT_TYPE_20005:
        case Script::SCRIPT_TYPE_20006:
        case Script::SCRIPT_TYPE_20008:
        case Script::SCRIPT_TYPE_20013:
            record->set("targetList", idList(result.targets));
            break;
        case Script::SCRIPT_TYPE_20009:
            record->set("hurtPercent", Value(result.value));
            record->set("targetList", idList(result.targets));
            break;
        case Script::SCRIPT_TYPE_20010:
            record->set("reviveHp", Value(result.value));
            break;
        case Script::SCRIPT_TYPE_20020:
            record->set("hp", Value(result.value));
            record->set("buffDict", buffDict(result.buffs));
            break;
        case Script::SCRIPT_TYPE_20023:
            record->set("buffDict", buffDict(result.buffs));
            break;
        default:
            break;
    }
    return Value(record);
}

}  // namespace

// For example, 7 becomes "[7]". The longest 32-bit id, "[-2147483648]", takes 13 characters and a
// terminator, so 24 are enough.
std::string BattleReportManager::idKey(int id) {
    char key[24];
    std::snprintf(key, sizeof key, "[%d]", id);
    return key;
}

// Starts a new root instead of emptying the old one, and lets go of the current round and
// attacker, since writes through them would otherwise go on into the old tree. The constructor
// runs this too, so _report is set before the first write.
void BattleReportManager::reset() {
    _report = Table::make();
    _roundAction.reset();
    _attackerAction.reset();
    _currentWave = 0;
    _text.reset();
}

void BattleReportManager::setInitData(const ReportInit& init) {
    _report->set("version", Value(VERSION));
    _report->set("id", Value(init.id));
    _report->set("subId", Value(init.subId));
    _report->set("pvType", Value(init.pvType));
    if (init.resDungeonStatus) _report->set("resDungeonStatus", Value(*init.resDungeonStatus));
}

void BattleReportManager::addRole(int camp, const ReportRole& role) {
    auto card = Table::make();
    card->set("name", Value(role.name));
    card->set("level", Value(role.level));
    card->set("faceId", Value(role.faceId));
    child(*_report, "role").set(idKey(camp), Value(card));
}

// The path is "fighter", the camp under its "[n]" key, the wave as a plain number, then
// "fighterList", to which the entry is appended.
void BattleReportManager::addFighter(const ReportFighter& fighter) {
    Table& byWave = child(child(*_report, "fighter"), idKey(fighter.camp));
    Table& wave = child(byWave, fighter.waveIndex);
    auto entry = Table::make();
    entry->set("id", Value(fighter.id));
    entry->set("position", Value(fighter.position));
    // Only heroes and guards carry hit points and a model. A hero is named by "id" inside baseInfo
    // and a guard by "baseId" there, while a fighter of another type has its baseId on the entry
    // itself and no baseInfo; the replay code in BattleSceneManager picks its fields by the same
    // split.
    if (fighter.fighterType == model::BattleType::ROLE || fighter.fighterType == model::BattleType::GUARD) {
        auto info = Table::make();
        if (fighter.fighterType == model::BattleType::ROLE) {
            info->set("id", Value(fighter.heroId));
        } else {
            info->set("baseId", Value(fighter.baseId));
        }
        info->set("hp", Value(fighter.hp));
        info->set("totalHp", Value(fighter.totalHp));
        info->set("modelId", Value(fighter.modelId));
        entry->set("baseInfo", Value(info));
    } else {
        entry->set("baseId", Value(fighter.baseId));
    }
    child(wave, "fighterList").append(Value(entry));
}

Table& BattleReportManager::waveActions() {
    return child(child(*_report, "action"), _currentWave);
}

// Touching the wave's table creates it at once, so a wave that ends before its first round is
// still in the record.
void BattleReportManager::setCurrentWave(int wave) {
    _currentWave = wave;
    (void)waveActions();
}

void BattleReportManager::addRoundAction(int round, int allyColor, int allyGems, int enemyColor) {
    Table& rounds = waveActions();
    if (const Table* found = rounds.get(round).table()) {
        // The round is in this wave's record already: its table becomes current again and keeps
        // its stones and actions, and the colors and count passed now are ignored.
        _roundAction = rounds.get(round).sharedTable();
        (void)found;
        return;
    }
    auto action = Table::make();
    auto camps = Table::make();
    auto ally = Table::make();
    ally->set("gemColor", Value(allyColor));
    ally->set("numGem", Value(allyGems));
    auto enemy = Table::make();
    enemy->set("gemColor", Value(enemyColor));
    // Only the ally's count is passed in; the enemy's is written as 3 in every new round.
    enemy->set("numGem", Value(3));
    camps->set(idKey(model::BattleType::ATTACKER), Value(ally));
    camps->set(idKey(model::BattleType::STRIKER), Value(enemy));
    action->set("campData", Value(camps));
    // Set even while empty, so a round in which nobody acts still has its list.
    action->set("attackerList", Value(Table::make()));
    rounds.set(round, Value(action));
    _roundAction = action;
}

void BattleReportManager::addAttackerAction(int fighterId, int skillId, int skillLev, int skillIndex,
                                            const TargetGroup& target) {
    if (!_roundAction) return;
    auto action = Table::make();
    action->set("id", Value(fighterId));
    action->set("skillId", Value(skillId));
    action->set("skillLev", Value(skillLev));
    action->set("skillIndex", Value(skillIndex));
    auto group = Table::make();
    group->set("targetId", Value(target.targetId));
    group->set("attackTargetGroup", idList(target.attackTargetGroup));
    action->set("target", Value(group));
    child(*_roundAction, "attackerList").append(Value(action));
    // From here on the targets, hits, splash and buffs go into this action, until the next call
    // replaces it.
    _attackerAction = action;
}

void BattleReportManager::addDartleTarget(int shot, const std::vector<int>& ids) {
    // Keyed by shot, so a second write for the same shot replaces its targets.
    if (_attackerAction) child(*_attackerAction, "dartleTarget").set(shot, idList(ids));
}

void BattleReportManager::addHurtData(int hit, int targetId, const HitRecord& record) {
    if (!_attackerAction) return;
    auto entry = Table::make();
    entry->set("hurtNumber", Value(record.hurtNumber));
    // A hit that does no damage, such as a heal, keeps hurtNumber and the optional fields but not
    // the flags or the attacker's shares.
    if (record.damaging) {
        entry->set("isMiss", Value(record.isMiss));
        entry->set("isBlock", Value(record.isBlock));
        entry->set("isCrit", Value(record.isCrit));
        entry->set("atkerHurtNumber", Value(record.atkerHurtNumber));
        entry->set("vampireNumber", Value(record.vampireNumber));
    }
    if (record.treatNumber) entry->set("treatNumber", Value(*record.treatNumber));
    if (record.entityId) entry->set("entityId", Value(*record.entityId));
    // A hit holds a list of pairs, target id first, not a dictionary by target. Two calls for hit
    // 1 and target 7 therefore leave two entries in order, where a dictionary would keep only the
    // last.
    auto pair = Table::make();
    pair->append(Value(targetId));
    pair->append(Value(entry));
    child(child(*_attackerAction, "hurtData"), hit).append(Value(pair));
}

void BattleReportManager::addSpurtHurtData(int hit, const std::map<int, double>& spurt) {
    if (!_attackerAction) return;
    auto map = Table::make();
    for (const auto& [id, hurt] : spurt)
        map->set(idKey(id), Value(hurt));
    child(*_attackerAction, "spurtData").set(hit, Value(map));
}

void BattleReportManager::addBuff(const BuffResult& pending, int hit) {
    if (!_attackerAction) return;
    child(*_attackerAction, "buff").set(hit, buffDict(pending));
}

// Written under the round and not under the attacker's action, so results can be recorded while no
// action is current. The path is "ps", attacker, hit, fighter, script. If one list names a script
// twice, the later result stays.
void BattleReportManager::addPassiveSkill(int attackerId, int hit,
                                          const std::map<int, std::vector<PassiveResult>>& results) {
    if (!_roundAction) return;
    Table& byFighter = child(child(child(*_roundAction, "ps"), idKey(attackerId)), hit);
    for (const auto& [fighterId, list] : results) {
        // Merged by script: a later report of a fighter keeps what an earlier one said of its other scripts.
        Table& byScript = child(byFighter, idKey(fighterId));
        for (const auto& result : list)
            byScript.set(idKey(result.scriptId), passiveRecord(result));
    }
}

// Each change becomes one entry with its hit points and the ids of its targets; the fighters
// themselves are not recorded. The list is set whole under script 20014, so a second call in the
// same round replaces the first.
void BattleReportManager::addPassiveSkillRoundEnd(const std::vector<RoundEndHp>& changes) {
    if (!_roundAction) return;
    auto list = Table::make();
    for (const auto& change : changes) {
        auto entry = Table::make();
        entry->set("hp", Value(change.hp));
        std::vector<int> ids;
        for (const auto& [id, fighter] : change.targets)
            ids.push_back(id);
        entry->set("targetList", idList(ids));
        list->append(Value(entry));
    }
    child(*_roundAction, "psEnd").set(idKey(Script::SCRIPT_TYPE_20014), Value(list));
}

// The overload for script 20017 shares "psEnd" with the one above but stores a plain pair, caster
// id and then growth. The two use different keys and do not overwrite each other.
void BattleReportManager::addPassiveSkillRoundEnd(int casterId, double growth) {
    if (!_roundAction) return;
    auto pair = Table::make();
    pair->append(Value(casterId));
    pair->append(Value(growth));
    child(*_roundAction, "psEnd").set(idKey(Script::SCRIPT_TYPE_20017), Value(pair));
}

void BattleReportManager::addGemHp(int fighterId, double hp) {
    // One value per fighter and round: a later write replaces the earlier one.
    if (_roundAction) child(*_roundAction, "gemHp").set(idKey(fighterId), Value(hp));
}

void BattleReportManager::addHurtStatistic(const std::map<int, double>& hurt) {
    auto dict = Table::make();
    for (const auto& [id, amount] : hurt)
        dict->set(idKey(id), Value(amount));
    _report->set("hurtDict", Value(dict));
}

void BattleReportManager::addResult(int result) {
    _report->set("result", Value(result));
}

// The tree is serialized once. Writes after that still change the tree, and table() shows them,
// but the text stays as it is until reset clears it.
const std::string& BattleReportManager::generateReport() {
    if (!_text) _text = base::literal::serializeTable("reportData", *_report);
    return *_text;
}

std::optional<Value> BattleReportManager::getReportData() {
    // Goes through the text, not the tree, so the caller gets what a reader of the saved record
    // would get. It also fixes the text, as generateReport does.
    return model::BattlePlayReportData::readRecord(generateReport());
}

}  // namespace battle
