#include "model/gate/ActivateLocalReader.h"

#include "model/gate/ActivateNetTask.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/NameTable.h"
#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "model/dungeon/DungeonManager.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "tables/ziv_activate_data.pb.h"

namespace model {

namespace {

ActivateCondVo makeCond(const std::string& text) {
    ActivateCondVo cond = ActivateDataProxy::createCondVo();
    cond.key = text;
    auto pieces = common::tables::split(text, "_");
    if (!pieces.empty()) {
        cond.type = pieces.front();
        cond.params.assign(pieces.begin() + 1, pieces.end());
    }
    return cond;
}

// Fills a table text, in the form of a condition type, with the values of the first unlock condition: its level,
// or its stage's name and the difficulty's name. The texts are written by people, so they go through the checked
// formatter, which tolerates a wrong or missing placeholder.
std::string fillFrom(const std::string& pattern, const std::string& type, const ActivateCondVo& first) {
    if (type == "teamlev") return base::formatText(pattern, first.params.empty() ? "" : first.params[0]);
    if (type == "dungeonpass" && first.params.size() >= 2) {
        auto& campaign = DungeonManager::getInstance();
        campaign.parseDungeonData();
        const int stage = std::atoi(first.params[0].c_str());
        const int difficulty = std::atoi(first.params[1].c_str());
        const DungeonData* data = campaign.getDungeonData(stage, difficulty);
        return base::formatText(pattern, data ? data->_name : std::string(),
                                std::string(base::nameAt(DungeonType, difficulty)));
    }
    return pattern;
}

}  // namespace

ActivateLocalReader::ActivateLocalReader() {
    ActivateEventTask::getInstance();
}

void ActivateLocalReader::loadInProxy() {
    if (_loaded) return;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_activate_data>());
}

void ActivateLocalReader::loadInProxy(const tbl::ziv_activate_data& table) {
    if (_loaded) return;
    _loaded = true;
    auto& proxy = ActivateDataProxy::getInstance();
    for (const auto& row : table.activate_item_rows()) {
        ActivateEventVo record = ActivateDataProxy::createEventVo();
        record.id = row.id();
        if (row.cond1().empty()) {
            // A row that names no condition gates nothing; the shipped table gives every row one.
            base::log::warn("unlock row {} has no first condition", row.id());
        } else {
            record.condTbl.push_back(makeCond(row.cond1()));
            if (!row.cond2().empty()) record.condTbl.push_back(makeCond(row.cond2()));
            if (!row.forbid1().empty())
                record.condTbl.front().forbid =
                    fillFrom(row.forbid1(), record.condTbl.front().type, record.condTbl.front());
        }
        if (!row.left_cond1().empty()) {
            record.leftCond = makeCond(row.left_cond1());
            if (!record.condTbl.empty())
                record.leftCond->forbid = fillFrom(row.perpare_forbid(), record.leftCond->type, record.condTbl.front());
        }
        record.icon = row.icon();
        record.title = row.title();
        record.desc = row.desc();
        record.newViewId = row.view_id();
        proxy.setEventVo(std::move(record));
    }
}

}  // namespace model
