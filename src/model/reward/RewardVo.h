#pragma once
// The records of the reward centre: what the activity table configures for each kind and what the player has
// claimed of it. isGet is 0 while a reward waits and 1 once claimed; on a card of the card flip it is 1 once the
// card's value is known.

#include <optional>
#include <string>
#include <vector>

namespace model {

// One item of a reward list, in the order the table gives it; focus 1 marks an item shown with a highlight.
struct RewardEntry {
    int base_id = 0;
    int num = 0;
    int focus = 0;
};
using RewardList = std::vector<RewardEntry>;

// A login-day reward (keyed by day); the registration and first-charge rewards use it with an id as key.
struct RewardLoginItemVo {
    int id = 0;
    int day = 0;
    RewardList rewardList;
    int isGet = 0;
};

struct RewardLevupItemVo {
    int lev = 0;
    RewardList rewardList;
    int isGet = 0;
};

// A band of team levels, shown with its reward and never claimed from the client.
struct RewardQuickupItemVo {
    int id = 0;
    int lev_min = 0;
    int lev_max = 0;
    RewardList rewardList;
    int isGet = 0;
};

// A band of arena ranks, shown with its reward and never claimed from the client.
struct RewardArenaItemVo {
    int id = 0;
    int rank_min = 0;
    int rank_max = 0;
    RewardList rewardList;
    int isGet = 0;
};

// One tab of the reward centre: its kind, title, rules text, validity text and icon (a sprite without ".png").
struct RewardMenuItemVo {
    int id = 0;
    std::string title;
    std::string desc;
    std::string valid_time;
    std::string res_icon;
};

// One card of the card flip: coin is -1 while closed, the gold of its place once turned, 0 once claimed.
// showAnim is 1 from the flip reply that turned it until the card starts its turning animation.
struct RewardLotteryItemVo {
    int id = 0;
    int coin = -1;
    int day = 0;
    int isGet = 0;
    int showAnim = 0;
};

// A level of the growth fund: the diamonds and gold that it pays at that team level.
struct RewardFundItemVo {
    int lev = 0;
    int diamon = 0;
    int coin = 0;
    int isGet = 0;
};

// The last open day on which the level-band and arena-rank tabs are offered.
struct RewardQuickupViewVo {
    int deadLine = 0;
};
struct RewardArenaViewVo {
    int deadLine = 0;
};
// The fund: the VIP level that buying it needs, its price, 1 once bought, and the last open day on which it is
// offered to a player who has not bought it.
struct RewardFundViewVo {
    int vipLimit = 0;
    int fundCost = 0;
    int isBuy = 0;
    int deadLine = 0;
};
// The kinds whose view records hold nothing.
struct RewardRegistViewVo {};
struct RewardLoginViewVo {};
struct RewardLevupViewVo {};
struct RewardLotteryViewVo {};

// The place of a tab in the menu.
struct RewardViewSort {
    int sort = 0;
    int id = 0;
};

// What UPDATE_ITEM names: a kind and, for one cell, its record's key.
struct RewardItemRef {
    int key = 0;
    std::optional<int> id;
};

}  // namespace model
