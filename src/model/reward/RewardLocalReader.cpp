/*
 * Fills the reward model from the activity table, one loop per kind of reward. The public entry
 * reads the table once and passes it to the overload that copies each row into a fresh record and
 * hands it to the proxy's setter. The setters key the records by id, day or level, and a later row
 * with the same key replaces the earlier one. Claim marks are not set here; they come afterwards
 * from the activity record.
 */
#include "model/reward/RewardLocalReader.h"

#include <algorithm>

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "model/reward/RewardDataProxy.h"
#include "tables/ziv_activitie_data.pb.h"

namespace model {

void RewardLocalReader::loadInProxy() {
    // A second pass would append every tab to the sort list again and replace the records along
    // with their claim marks. The flag is set before loading, so a load that fails is not tried
    // again.
    if (_loaded) return;
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_activitie_data>());
}

// Builds the reward list of one row, keeping the order and any repeats of the parsed entries.
// Entries with an id of 0 or less are dropped. With parsed ids 101, 0, 102 and focus id 102, the
// result is 101 with focus 0 and 102 with focus 1.
RewardList RewardLocalReader::rewardList(const std::string& baseIds, const std::string& focusIds) {
    namespace cells = common::tables;
    const auto focus = cells::focusList(focusIds);
    RewardList list;
    for (const auto& entry : cells::rewardList(baseIds, cells::RewardForm::kEntriesByComma)) {
        if (entry.baseId <= 0) continue;
        list.push_back({.base_id = entry.baseId,
                        .num = entry.count,
                        .focus = std::ranges::find(focus, entry.baseId) != focus.end() ? 1 : 0});
    }
    return list;
}

void RewardLocalReader::loadInProxy(const tbl::ziv_activitie_data& table) {
    auto& rewards = RewardDataProxy::getInstance();
    for (const auto& row : table.activity_view_rows()) {
        RewardMenuItemVo vo = rewards.createMenuItemVo();
        vo.id = row.id();
        vo.title = row.title();
        vo.desc = row.desc();
        vo.valid_time = row.valid_time();
        vo.res_icon = row.res_icon();
        rewards.setMenuItemVo(vo);
        // The sort entry carries the same id as the menu record, which is how a sorted tab leads
        // back to its title and validity.
        rewards.addViewSort({.sort = row.view_sort(), .id = row.id()});
    }
    for (const auto& row : table.regist_reward_rows()) {
        RewardLoginItemVo vo = rewards.createRegistRewardVo();
        vo.id = row.id();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setRegistRewardVo(vo);
    }
    for (const auto& row : table.first_charge_reward_rows()) {
        RewardLoginItemVo vo = rewards.createFirstChargeRewardVo();
        vo.id = row.id();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setFirstChargeRewardVo(vo);
    }
    for (const auto& row : table.login_reward_rows()) {
        RewardLoginItemVo vo = rewards.createLoginRewardVo();
        // Login rows are keyed by day, and the level and fund rows below by lev. The activity
        // record names claimed rewards by these same values, so changing a key would make its
        // marks miss their rows.
        vo.day = row.day();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setLoginRewardVo(vo);
    }
    for (const auto& row : table.lev_reward_rows()) {
        RewardLevupItemVo vo = rewards.createLevupRewardVo();
        vo.lev = row.lev();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setLevupRewardVo(vo);
    }
    for (const auto& row : table.lev_section_reward_rows()) {
        RewardQuickupItemVo vo = rewards.createQuickupRewardVo();
        vo.id = row.id();
        vo.lev_min = row.lev_min();
        vo.lev_max = row.lev_max();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setQuickupRewardVo(vo);
    }
    for (const auto& row : table.arena_rank_reward_rows()) {
        RewardArenaItemVo vo = rewards.createArenaRewardVo();
        vo.id = row.id();
        vo.rank_min = row.rank_min();
        vo.rank_max = row.rank_max();
        vo.rewardList = rewardList(row.base_id(), row.focus_base_id());
        rewards.setArenaRewardVo(vo);
    }
    for (const auto& row : table.fund_reward_rows()) {
        RewardFundItemVo vo = rewards.createFundItemVo();
        vo.lev = row.lev();
        // The names cross here: gain_gold fills diamon, while gain_coin fills coin.
        vo.diamon = row.gain_gold();
        vo.coin = row.gain_coin();
        rewards.setFundItemVo(vo);
    }
    // Each settings row sets all five values: the last row read decides.
    for (const auto& row : table.activity_cfg_rows()) {
        // Only the settings are written; isBuy is left alone, as it comes from the activity
        // record.
        auto& fund = rewards.getFundViewVo();
        fund.fundCost = row.fund_cost();
        fund.vipLimit = row.fund_vip();
        fund.deadLine = row.fund_deadline();
        rewards.getQuickupViewVo().deadLine = row.levup_deadline();
        rewards.getArenaViewVo().deadLine = row.arena_deadline();
    }
}

}  // namespace model
