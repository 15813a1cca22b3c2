#pragma once
// The records of the holiday events: a festival, its entries (one event kind each, with its period, title, rules
// text and icon) with the player's progress in each, and the reward records of every kind, which every entry of
// that kind shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/reward/RewardVo.h"

namespace model {

// The player's progress in one entry, as the server last reported it.
struct FestivalEnchantNum {
    int lev = 0;
    int num = 0;  // rewards waiting at that enchant level
};
struct FestivalRewardInfos {
    int total_charge = 0;                  // recharged during the entry
    int is_charge = 0;                     // 1 earned and waiting, 2 claimed, anything else not earned
    std::vector<int> finish_total_charge;  // recharge targets already claimed
    std::vector<FestivalEnchantNum> enchant;
    int total_cost = 0;               // spent during the entry
    std::vector<int> total_cost_arr;  // spending targets already claimed
    int circle_charge = 0;            // recharged and not yet turned into repeated-recharge rewards
    int exchange_num = 0;             // exchanges made in the entry
};

// One entry of a festival: one event kind with its own period (Unix seconds, start inclusive, end exclusive).
struct FestivalMenuVo {
    int id = 0;  // 1, 2, 3 ... in the order of the table's rows
    int festival_id = 0;
    int act_id = 0;
    std::string title;
    std::string desc;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    std::string res_icon;  // sprite frame without ".png"
    FestivalRewardInfos rewardInfos;

    // The countdown to the entry's end while it runs (and true), else "未开始" or "已过期" (and false).
    [[nodiscard]] std::pair<std::string, bool> getLeftTime() const;
};

// One festival: the row of the festival sheet.
struct FestivalVo {
    int festival_id = 0;
    std::string res_icon;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;

    // Whether the festival runs now, by the server's clock.
    [[nodiscard]] bool isVaild() const;
};

// What every reward record has: its key, the title of its row and the items it gives.
struct FestivalRewardVo {
    virtual ~FestivalRewardVo() = default;
    int id = 0;
    std::string title;
    RewardList rewardList;
};
struct FestivalRechargeItemVo : FestivalRewardVo {
    int total = 0;  // the recharge target
};
struct FestivalEnchantItemVo : FestivalRewardVo {
    int enchant_lev = 0;
};
struct FestivalExchangeItemVo : FestivalRewardVo {
    RewardList cost;       // what the exchange takes; the bag is checked for its first entry
    int exchange_num = 0;  // how many exchanges an entry allows
};
struct FestivalFirstChargeItemVo : FestivalRewardVo {};
struct FestivalRecostItemVo : FestivalRewardVo {
    int cost = 0;  // the spending target
};
struct FestivalCircChargeItemVo : FestivalRewardVo {
    int charge = 0;  // the recharge step
};
struct FestivalGemLevupItemVo : FestivalRewardVo {
    bool widgetLabel = true;
};
struct FestivalEmptyItemVo : FestivalRewardVo {};

using FestivalRewardPtr = std::shared_ptr<FestivalRewardVo>;

// An entry's place in its festival's menu.
struct FestivalViewSort {
    int sort = 0;
    int idx = 0;  // the entry's id
    int festival_id = 0;
    int id = 0;  // the entry's kind
};

// What UPDATE_ITEM names: one reward row of one entry.
struct FestivalItemRef {
    int festival_id = 0;
    int act_id = 0;
    std::optional<int> id;
};

}  // namespace model
