/*
 * Judges conditions in two separate ways: hasBeDone works from the live team level and campaign
 * record and ignores isDone, while isCanLaunch reads only the isDone marks.
 */
#include "model/gate/ActivateEventVo.h"

#include <algorithm>
#include <charconv>

#include "framework/ToastSink.h"
#include "model/dungeon/DungeonManager.h"
#include "model/role/CharacterDataProxy.h"

namespace model {

namespace {

// A missing or non-numeric parameter gives 0.
int number(const std::vector<std::string>& params, std::size_t at) {
    int value = 0;
    if (at < params.size()) std::from_chars(params[at].data(), params[at].data() + params[at].size(), value);
    return value;
}

bool isMet(const ActivateCondVo& cond) {
    if (cond.type == "teamlev") return CharacterDataProxy::getInstance().getTeamLev() >= number(cond.params, 0);
    if (cond.type == "dungeonpass") {
        auto& campaign = DungeonManager::getInstance();
        // The campaign data is parsed before the lookup. For "dungeonpass_10001_2" the lookup gets
        // 10001 and 2, and the condition holds only if a record exists with a score other than 0.
        campaign.parseDungeonData();
        const DungeonData* record = campaign.getScheduleDungeonData(number(cond.params, 0), number(cond.params, 1));
        return record != nullptr && record->_score != 0;
    }
    // The unlock events also speak of hero levels and quests, which the gate does not guard.
    return true;
}

}  // namespace

bool ActivateCondVo::hasBeDone(bool showAlert) const {
    if (isMet(*this)) return true;
    if (showAlert) framework::ToastSink::getInstance().show(forbid);
    return false;
}

bool ActivateEventVo::isCanLaunch() const {
    // A feature without conditions counts as ready, since all_of is true for an empty list.
    return std::all_of(condTbl.begin(), condTbl.end(), [](const ActivateCondVo& cond) { return cond.isDone == 1; });
}

void ActivateEventVo::clearCondDone() {
    for (auto& cond : condTbl)
        cond.isDone = 0;
}

}  // namespace model
