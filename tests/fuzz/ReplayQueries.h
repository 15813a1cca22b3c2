/*
 * Walks fixed ranges of waves, rounds, actions and scripts, so the number of queries has a ceiling
 * however much a record claims to hold. Results are discarded, since only the act of reading
 * matters. Actions found on the way supply the ids for the passive skill queries.
 */
#pragma once
// Every query that a replay asks of a record reader, for the fuzz targets that feed it records.

#include "model/battle/BattlePlayReportData.h"

namespace fuzz {

inline void askEveryReplayQuery(const model::BattlePlayReportData& reader) {
    (void)reader.getRole(1);
    (void)reader.getRole(2);
    (void)reader.getAllyTeamList();
    (void)reader.getPvType();
    (void)reader.getHurtDict();
    (void)reader.getResult();
    for (int wave = 1; wave <= 3; ++wave) {
        (void)reader.getEnemyTeamList(wave);
        for (int round = 1; round <= 4; ++round) {
            (void)reader.getGemData(wave, round, 1);
            (void)reader.getGemData(wave, round, 2);
            (void)reader.getRoundGemHp(wave, round);
            for (int n = 1; n <= 4; ++n) {
                const auto action = reader.getAttackerData(wave, round, n);
                // The first missing action ends the round; later numbers are not asked for.
                if (!action) break;
                for (const auto& buffs : action->buff)
                    (void)model::BattlePlayReportData::handleBuff(buffs);
                // 26 scripts per action, so at most 3 * 4 * 4 * 26 = 1248 passive queries for one
                // record.
                for (int script = 20000; script <= 20025; ++script) {
                    model::PassiveQuery query{.wave = wave,
                                              .round = round,
                                              .atkerId = action->id,
                                              .entityId = action->targetId,
                                              .scriptId = script,
                                              .attackerId = action->id};
                    (void)reader.getPassiveSkill(query);
                }
            }
        }
    }
}

}  // namespace fuzz
