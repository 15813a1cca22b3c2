// Feeds arbitrary text to the battle record reader as a downloaded record would arrive, then asks it every query
// that a replay asks. Whatever the text holds, reading and querying must never crash or run away.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Log.h"
#include "base/Run.h"
#include "model/battle/BattlePlayReportData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static base::Run run;  // the reader looks its buff rows and the running wave up through the run's singletons
    static const bool quiet = [] {
        base::log::setLevel("off");
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = model::BattlePlayReportData::readRecord(text);
    if (!record) return 0;
    model::BattlePlayReportData reader;
    reader.setSeedData(*record);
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
                if (!action) break;
                for (const auto& buffs : action->buff)
                    (void)model::BattlePlayReportData::handleBuff(buffs);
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
    return 0;
}
