/*
 * Copies the Sky Altar's table into GloryDataProxy, first the stations and then their rewards,
 * since a reward is stored inside its station.
 */
#include "model/glory/GloryLocalReader.h"

#include "framework/FileUtils.h"
#include "model/glory/GloryDataProxy.h"
#include "tables/ziv_glory_data.pb.h"

namespace model {

void GloryLocalReader::loadInProxy() {
    if (_loaded) return;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_glory_data>());
}

void GloryLocalReader::loadInProxy(const tbl::ziv_glory_data& table) {
    if (_loaded) return;
    _loaded = true;
    auto& altar = GloryDataProxy::getInstance();
    for (const auto& row : table.matching_rules_rows()) {
        auto station = GloryDataProxy::createGloryStationVo();
        station.id = row.customs_pass();
        station.gloryId = row.glory_id();
        altar.setStationVo(std::move(station));
    }
    for (const auto& row : table.glory_reward_rows()) {
        auto* station = altar.getStationVoById(row.id());
        // A reward for a station that the matching rules do not name is skipped.
        if (!station) continue;
        // Keyed by level, so a repeated station and level keeps the later row.
        station->dropTbl[row.lev()] = {row.base_id(), row.coin(), row.integral()};
    }
}

}  // namespace model
