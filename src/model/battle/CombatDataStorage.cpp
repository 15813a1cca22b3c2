/*
 * Loads the battle table into maps of definitions and backgrounds and a list of suggestions, then
 * answers lookups from them. The order of the loading passes matters: backgrounds come first
 * because a wave resolves its picture path while it is built, and AI rows come after the
 * definitions because they attach to waves that must already exist. Until parseConfigData has run,
 * the lookups find nothing. A definition leaves as a copy, whereas a background is handed out as a
 * pointer into the storage.
 */
#include "model/battle/CombatDataStorage.h"

#include <algorithm>
#include <iterator>

#include "base/Format.h"
#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "framework/MathUtil.h"
#include "tables/ziv_battle_data.pb.h"

namespace model {

namespace {

constexpr std::string_view kAISeparator = ",";

// The monsters of a monster_list text: pairs {base id, position}, read as data. A pair that is not two whole
// numbers adds nothing.
void addMonsters(CombatWaveData& wave, std::string_view text) {
    const auto list = common::tables::elementSequence(text);
    if (!list) return;
    for (const auto& element : list->sequence()) {
        const auto* pair = element.table();
        if (pair == nullptr) continue;
        const auto baseId = pair->get(1).integer();
        const auto position = pair->get(2).integer();
        // The base id stands first in the pair although the wave is keyed by position: {501, 2}
        // puts monster 501 at position 2. A pair lacking either number is dropped and the rest of
        // the list still counts.
        if (baseId && position) wave.addMonster(static_cast<int>(*baseId), static_cast<int>(*position));
    }
}

// Builds one wave from one row. The scenes must already be loaded; an unknown scene id keeps its
// number but leaves the file name empty, and the wave is still added.
CombatWaveData makeWave(const tbl::ziv_battle_data::ziv_init_data_unit& row,
                        const std::map<int, CombatSceneData>& scenes) {
    CombatWaveData wave;
    wave.sceneId = row.scene_id();
    if (const auto scene = scenes.find(row.scene_id()); scene != scenes.end()) {
        wave.sceneFileName = base::formatText("%s/%s.%s", std::string(BattleSceneFilePrefix), scene->second.fileName,
                                              std::string(BattleSceneFileType));
    }
    wave.roleJoinType = row.role_join_type();
    wave.monsterJoinType = row.monster_join_type();
    wave.monsterPlotJoinType = row.monster_plot_join_type();
    addMonsters(wave, row.monster_list());
    wave.aiTriggerType = row.ai_trigger_type();
    for (const int id : common::tables::idList(row.ai_list(), kAISeparator))
        wave.addAI(id);
    return wave;
}

}  // namespace

void CombatWaveData::addAIList(int teamLevel, int triggerType, std::string_view idText) {
    aiGroups[teamLevel] = CombatAIList{triggerType, common::tables::idList(idText, kAISeparator)};
}

CombatAIList CombatWaveData::getAIDataWithLevel(int teamLevel) const {
    // The groups are ordered by level: the last one not above the player's level wins, if its level is above 0.
    const auto above = aiGroups.upper_bound(teamLevel);
    // With groups at levels 10 and 30, a player of level 25 gets the iterator to 30 and steps back
    // to 10. A player of level 5 gets begin(), which has no predecessor, and falls through to the
    // wave's own list.
    if (above != aiGroups.begin()) {
        const auto& [level, group] = *std::prev(above);
        if (level > 0) return group;
    }
    return CombatAIList{aiTriggerType, aiList};
}

void CombatDataStorage::parseConfigData() {
    // A second pass would append every suggestion again, since that list is only ever added to.
    if (_parsed) return;
    _parsed = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_battle_data>();

    for (const auto& row : table.scene_data_rows()) {
        if (!row.has_id()) continue;
        _scenes[row.id()] = CombatSceneData{row.id(), row.file_name()};
    }

    // A definition's rows stand together: a new id starts over (an id met again replaces what it built before),
    // a new sub id starts a definition from its first row's columns, and every row is one wave of the current one.
    int currentId = 0;
    int currentSubId = 0;
    // Points into the nested map, where later insertions do not move existing entries. It is
    // cleared at each new id; otherwise a first row with sub id 0 would add its wave to the
    // previous battle's definition.
    CombatInitData* current = nullptr;
    for (const auto& row : table.init_data_rows()) {
        if (!row.has_id()) continue;
        if (row.id() != currentId) {
            currentSubId = 0;
            currentId = row.id();
            _definitions[currentId] = {};
            current = nullptr;
        }
        // Rows (7,1), (7,1), (7,2) give sub id 1 two waves and sub id 2 one. If (7,1) came again
        // after that, it would replace the first definition and start with an empty wave list.
        if (row.sub_id() != currentSubId) {
            currentSubId = row.sub_id();
            CombatInitData definition;
            definition.id = row.id();
            definition.subId = row.sub_id();
            definition.battleType = row.battle_type();
            definition.sceneType = row.scene_type();
            definition.settlementType = row.settlement_type();
            definition.maxRound = row.max_round();
            definition.maxHandleTime = row.max_handle_time();
            current = &(_definitions[currentId][currentSubId] = std::move(definition));
        }
        if (current == nullptr) continue;  // a first row with sub id 0 starts no definition
        current->addWaveData(makeWave(row, _scenes));
    }

    // AI rows name their battle, sub id and wave explicitly, so their order matters only when two
    // share a wave and team level: the later one wins. A row whose target does not exist is
    // skipped.
    for (const auto& row : table.ai_data_rows()) {
        if (!row.has_id()) continue;
        const auto definitions = _definitions.find(row.id());
        if (definitions == _definitions.end()) continue;
        const auto definition = definitions->second.find(row.sub_id());
        if (definition == definitions->second.end()) continue;
        const int index = row.wave_index();
        // Wave indexes count from 1, so the range is checked before 1 is taken off for the vector.
        if (index < 1 || index > static_cast<int>(definition->second.waveList.size())) continue;
        definition->second.waveList[static_cast<std::size_t>(index - 1)].addAIList(
            row.team_level(), row.ai_trigger_type(), row.ai_list());
    }

    for (const auto& row : table.level_open_rows()) {
        if (!row.has_level()) continue;
        _suggestions.push_back(CombatFailFuncData{row.level(), row.func_id(), row.window_id()});
    }
}

std::optional<CombatInitData> CombatDataStorage::getCombatInitData(int id, int subId) const {
    const auto definitions = _definitions.find(id);
    if (definitions == _definitions.end()) return std::nullopt;
    const auto definition = definitions->second.find(subId);
    if (definition == definitions->second.end()) return std::nullopt;
    return definition->second;
}

const CombatSceneData* CombatDataStorage::getCombatSceneData(int sceneId) const {
    const auto scene = _scenes.find(sceneId);
    return scene == _scenes.end() ? nullptr : &scene->second;
}

std::vector<CombatFailFuncData> CombatDataStorage::getRandomOpenFuncData(int count, int teamLevel,
                                                                         base::Random& random) const {
    std::vector<CombatFailFuncData> open;
    for (const auto& suggestion : _suggestions) {
        if (suggestion.level <= teamLevel) open.push_back(suggestion);
    }
    // When everything fits, nothing is drawn from the generator. With five open and a count of 3,
    // all five are shuffled and the first three kept, in shuffled order; a negative count ends as
    // an empty list.
    if (static_cast<int>(open.size()) <= count) return open;
    framework::MathUtil::shuffleList(open, random);
    open.resize(static_cast<std::size_t>(std::max(count, 0)));
    return open;
}

}  // namespace model
