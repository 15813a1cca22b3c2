/*
 * Splits a guide condition's text into a type and parameters, and tells whether an event's
 * conditions are all met.
 */
#include "model/core/GuideVo.h"

#include <algorithm>

#include "common/tables/Cells.h"

namespace model {

// For example, "a_10_2" gives type "a" and params "10" and "2".
GuideCondVo GuideCondVo::parse(const std::string& text) {
    GuideCondVo cond;
    cond.key = text;
    if (text.empty()) return cond;
    const auto pieces = common::tables::split(text, "_");
    cond.type = std::string(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i)
        cond.params.emplace_back(pieces[i]);
    return cond;
}

std::optional<int> GuideCondVo::number(std::size_t index) const {
    if (index >= params.size()) return std::nullopt;
    return common::tables::toNumber(params[index]);
}

bool GuideEventVo::isCanLaunch() const {
    // An event without conditions can launch at once, since all_of is true for an empty list.
    return std::all_of(condTbl.begin(), condTbl.end(), [](const GuideCondVo& c) { return c.isDone != 0; });
}

void GuideEventVo::clearCondDone() {
    for (auto& cond : condTbl)
        cond.isDone = 0;
}

}  // namespace model
