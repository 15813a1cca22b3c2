#pragma once
// The catalogue row of one item base id (an item, a gear piece or a gift pack), shared by every Item of that id.
// Fields that only one row kind carries stay unset on the others.

#include <optional>
#include <string>

namespace model {

struct ItemModel {
    int base_id = 0;
    std::string name;
    int icon_id = 0;    // the picture "item_<icon_id>.png"
    int item_type = 0;  // ItemHelper::itemType
    int quality = 0;    // ItemHelper::itemQuality, also the colour of the name
    int useway = 0;
    std::string desc;
    int limit_lev = 0;       // team level to use or wear it; on gear also the gear level
    int limit_stand = 0;     // ItemHelper::limitStand of the heroes who may wear it
    int sell_price = 0;      // one unit
    int money_type = 0;      // ItemHelper::moneyType of the sale price
    int enchant_energy = 0;  // what the item gives when fed to enchanting
    int func_type = 0;       // ItemHelper::func_type
    int eqm_quality = 0;     // gear rows: the grade that selects the base-stat row

    std::optional<double> script_args;  // normal rows: for an experience potion the experience of one potion
    // Gift rows.
    std::optional<int> limit_vip;
    std::optional<int> expire_type;         // ItemHelper::expire_type
    std::optional<double> expire_time;      // hours of a couttime pack
    std::optional<std::string> expire_beg;  // "YYYY-MM-DD hh:mm:ss" in the device's zone
    std::optional<std::string> expire_end;
    std::optional<int> gain_cost;      // 0 for a free pack
    std::optional<int> gain_currency;  // 1 gold, 2 diamonds
};

}  // namespace model
