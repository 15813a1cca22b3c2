/*
 * Fills a quest definition from one table row and its award rows, and answers lookups on it.
 * Rewards are split in two: items go into a list, other types into a map with one amount each.
 */
#include "model/quest/TaskMode.h"

#include "base/LiteralReader.h"
#include "base/LiteralTable.h"
#include "base/Log.h"
#include "model/quest/TaskHelper.h"

namespace model {

void TaskMode::setData(int id_, int task_type_, std::string name_, std::string desc_, int task_icon_id_, int link_win_,
                       const std::string& link_ext_params_) {
    id = id_;
    task_type = task_type_;
    name = std::move(name_);
    desc = std::move(desc_);
    task_icon_id = task_icon_id_;
    link_win = link_win_;
    // Cleared before the early returns, so an empty or unreadable cell leaves no parameters rather
    // than those of an earlier call.
    link_ext_params.clear();
    if (link_ext_params_.empty()) return;
    // The cell is a list of literal values; wrapped in braces it reads as one table, as data only.
    const auto value = base::literal::stringToTable("{" + link_ext_params_ + "}");
    if (!value || !value->table()) {
        base::log::warn("quest {} has unreadable link parameters", id);
        return;
    }
    link_ext_params = value->table()->sequence();
}

void TaskMode::setOneAward(int awardType, int quantity, int itemBaseId) {
    if (awardType == TaskHelper::award_type::item) {
        item_awards.push_back({quantity, itemBaseId});
        return;
    }
    awards[awardType] = quantity;
}

int TaskMode::getAwardByType(int awardType) const {
    const auto found = awards.find(awardType);
    return found == awards.end() ? 0 : found->second;
}

// A position past the end and a value that is not an integer both give none: with a cell of 3,12
// position 1 gives 12 and position 2 none.
std::optional<int> TaskMode::linkParam(std::size_t i) const {
    if (i >= link_ext_params.size()) return std::nullopt;
    const auto value = link_ext_params[i].integer();
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace model
