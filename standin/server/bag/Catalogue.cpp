/*
 * Reads the item, gift and gear tables and hands out plain values, so that the bag code need not
 * know which sheet an item comes from. itemRow merges three sheets into one ItemRow, and
 * giftContents lists what a pack holds. Lookups walk the rows anew on every call and keep no
 * state. localTimeOf turns the date texts of gift rows into times that can be compared with the
 * request's clock.
 */
#include "standin/server/bag/Catalogue.h"

#include <cstdlib>
#include <ctime>

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "tables/ziv_eqm_data.pb.h"
#include "tables/ziv_item_data.pb.h"

namespace standin {
namespace {

// Works for any sheet whose rows have these accessors; what only one sheet has is filled in by
// itemRow afterwards.
template <class Row>
ItemRow common(const Row& row) {
    ItemRow r;
    r.base_id = row.base_id();
    r.name = row.name();
    r.item_type = row.item_type();
    r.quality = row.quality();
    r.limit_lev = row.limit_lev();
    r.limit_stand = row.limit_stand();
    r.money_type = row.money_type();
    r.sell_price = row.sell_price();
    r.enchant_energy = row.enchant_energy();
    r.func_type = row.func_type();
    return r;
}

// An empty cell counts as 0, and so does text that does not begin with a number.
double number(const std::string& text) {
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::optional<ItemRow> itemRow(Request& request, std::int32_t baseId) {
    const auto& table = request.core().tables.get<tbl::ziv_item_data>();
    // The loops run on after a match so that the last one wins. Each match replaces the whole row,
    // so nothing from an earlier sheet remains in it.
    std::optional<ItemRow> found;
    for (const auto& row : table.normal_item_rows())
        if (row.base_id() == baseId) {
            found = common(row);
            found->script_args = number(row.script_args());
        }
    for (const auto& row : table.equip_item_rows())
        if (row.base_id() == baseId) {
            found = common(row);
            found->eqm_quality = row.eqm_quality();
        }
    for (const auto& row : table.gift_data_rows())
        if (row.base_id() == baseId) {
            found = common(row);
            found->limit_vip = row.limit_vip();
            found->expire_type = row.expire_type();
            found->expire_time = number(row.expire_time());
            found->expire_beg = row.expire_beg();
            found->expire_end = row.expire_end();
            found->gain_cost = row.gain_cost();
            found->gain_currency = row.gain_currency();
        }
    return found;
}

std::vector<std::pair<std::int32_t, std::int32_t>> giftContents(Request& request, std::int32_t giftId) {
    // A base id listed twice for the pack stays as two entries, and the list is empty for an
    // unknown pack.
    std::vector<std::pair<std::int32_t, std::int32_t>> contents;
    for (const auto& row : request.core().tables.get<tbl::ziv_item_data>().gift_relation_rows())
        if (row.gift_id() == giftId) contents.emplace_back(row.base_id(), row.quantity());
    return contents;
}

const tbl::ziv_eqm_data& eqmTable(Request& request) {
    return request.core().tables.get<tbl::ziv_eqm_data>();
}

std::optional<std::int64_t> localTimeOf(const std::string& text) {
    if (text.size() < 19) return std::nullopt;
    std::tm parts{};
    auto field = [&](std::size_t at, std::size_t n) { return std::atoi(text.substr(at, n).c_str()); };
    // The fields are read at fixed offsets. The C calendar counts years from 1900 and months from
    // 0, so "2024-02" becomes 124 and 1.
    parts.tm_year = field(0, 4) - 1900;
    parts.tm_mon = field(5, 2) - 1;
    parts.tm_mday = field(8, 2);
    parts.tm_hour = field(11, 2);
    parts.tm_min = field(14, 2);
    parts.tm_sec = field(17, 2);
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    parts.tm_isdst = -1;
    const std::time_t at = std::mktime(&parts);
    // mktime signals failure with -1, so that value cannot be passed on as a time.
    if (at == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(at);
}

}  // namespace standin
