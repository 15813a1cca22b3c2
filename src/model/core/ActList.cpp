/*
 * Turns the text of an action list into steps, skipping entries it cannot use and keeping the
 * others in order.
 */
#include "model/core/ActList.h"

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"

namespace model {

std::vector<ActStep> actListOf(const std::string& text) {
    std::vector<ActStep> steps;
    // The outer braces make one table of the list: "{'stand'},{'attack01',3001,0}" becomes two
    // entries, the first with both effects left at 0.
    const auto value = base::literal::stringToTable("{" + text + "}");
    if (!value || !value->table()) return steps;
    for (const auto& entry : value->table()->sequence()) {
        const auto* step = entry.table();
        if (!step) continue;
        const auto parts = step->sequence();
        ActStep one;
        if (!parts.empty() && parts[0].text()) one.movement = *parts[0].text();
        if (parts.size() > 1) one.front = static_cast<int>(parts[1].integer().value_or(0));
        if (parts.size() > 2) one.back = static_cast<int>(parts[2].integer().value_or(0));
        if (!one.movement.empty()) steps.push_back(std::move(one));
    }
    return steps;
}

}  // namespace model
