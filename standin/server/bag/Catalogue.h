#pragma once
// What the stand-in server reads of the item and gear tables: one row per item, whatever its sheet, and the gear
// table's rows that the forge's requests price.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tbl {
class ziv_eqm_data;
}

namespace standin {

class Request;

struct ItemRow {
    std::int32_t base_id = 0;
    std::string name;
    int item_type = 0;
    int quality = 0;
    int limit_lev = 0;
    int limit_stand = 0;
    int eqm_quality = 0;  // gear only
    int limit_vip = 0;
    int money_type = 0;
    int sell_price = 0;
    int enchant_energy = 0;
    int func_type = 0;
    double script_args = 0;
    int expire_type = 0;
    double expire_time = 0;
    std::string expire_beg;
    std::string expire_end;
    int gain_cost = 0;
    int gain_currency = 0;
};

// The row of a base id; later sheets win as they do in the client (normal, gear, gift).
std::optional<ItemRow> itemRow(Request& request, std::int32_t baseId);
// A gift pack's contents, in row order.
std::vector<std::pair<std::int32_t, std::int32_t>> giftContents(Request& request, std::int32_t giftId);
const tbl::ziv_eqm_data& eqmTable(Request& request);

// The time of a date text "YYYY-MM-DD hh:mm:ss" in local time; nothing for a text that does not read.
std::optional<std::int64_t> localTimeOf(const std::string& text);

}  // namespace standin
