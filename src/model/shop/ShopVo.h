#pragma once
// The shop's records: a goods record (the general, tower, Sky Altar and arena goods, the Black Market's rows and
// its live listings), a limited offer, a Black Market refresh price and the shop window's record.

#include <cstdint>
#include <string>

namespace model {

struct NormalItemVo {
    int type = 0;     // ShopCfg::QuotaType::Normal
    int id = 0;       // goods id of its sheet; for a live Black Market listing, its column
    int bid = 0;      // item base id of what is sold
    int good_id = 0;  // a live Black Market listing's row of the Black Market sheet
    std::string name;
    int price = 999999999;  // of one purchase
    int buyNum = 1;         // items per purchase
    int currency = 0;       // MoneyType
    int limitMin = 0;       // team levels at which it is offered, both inclusive
    int limitMax = 100;
    int isSellOut = 0;
    int personLimit = 0;  // 0: none
    int hasBeenBuy = 0;

    // The countdown of its limit banner: the time to the next 05:00.
    [[nodiscard]] std::string getLeftTime() const;
};

struct ShopQuotaItemVo {
    int type = 1;  // ShopCfg::QuotaType::OpenServer or Festival
    int id = 0;
    int bid = 0;
    int personLimit = 0;
    std::string name;
    int price = 999999999;
    int buyNum = 1;
    int currency = 0;
    int left_num = 0;             // live offers: what the player can still take
    int total_num = 0;            // the zone's whole stock; 0 is no stock limit
    std::int64_t start_time = 0;  // holiday offers: the window, start inclusive and end exclusive
    std::int64_t end_time = 0;
    int start_day = 0;  // open-server offers: the zone's first and last opening day, both inclusive
    int end_day = 0;

    // The countdown of its banner, or "--:--:--" outside its days.
    [[nodiscard]] std::string getLeftTime() const;
};

struct MysteryItemCostVo {
    int count = 0;  // the refresh of the day, from 1
    int cost = 0;   // diamonds
};

struct ShopVo {
    int leftReset = 0;  // Black Market refreshes left today
};

}  // namespace model
