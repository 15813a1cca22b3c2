// The shops on the stand-in server: the general shop with its limited offers, the tower, Sky Altar and arena
// exchange shops, and the Black Market. What a role has bought today is counted in its daily state against each
// goods' personal limit; the limited offers' stocks are the zone's (ShopStocks). The Black Market restocks at
// 05:00, 12:00, 18:00 and 22:00, and the first request of a role after each of those times tells it so.
//
// A purchase names no shop, so goods ids are distinct over every sheet of the shop table; a column above 0 is a
// Black Market purchase.

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "base/Random.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/shop.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/ServerClock.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/shop/ShopStocks.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_shop_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// The protocol's shop types.
constexpr int kCommonShop = 1;
// These values travel in the store requests and replies. storeEntrance refuses a type other than
// the four here, so type 2 gets an error and not an empty list.
constexpr int kTowerShop = 3;
constexpr int kGloryShop = 4;
constexpr int kArenaShop = 5;
// Currencies of the shop table.
constexpr int kCoin = 1;
// pay() switches on these values, which come from the currency column of a goods row.
constexpr int kDiamond = 2;
constexpr int kTowerPoint = 3;
constexpr int kGloryPoint = 4;
constexpr int kArenaPoint = 5;
// The refresh coupon, spent before diamonds.
constexpr int kRefreshCoupon = 47000;
// Listing columns run from 1 to this number. Column 0 can't be used, since buy() takes it to mean
// a purchase outside the Black Market.
constexpr int kMysterySlots = 6;
// The most units in one purchase from the ordinary shops and the limited offers. A Black Market
// listing ignores the request's quantity, so this bound doesn't touch it.
constexpr int kMostAtOnce = 99;
// The Black Market's restocks, as hours after the day's 05:00 start.
constexpr std::array<std::int64_t, 4> kRestockOffsets{0, 7 * 3600, 13 * 3600, 17 * 3600};
// The role's counters: bought today per goods id, and the Black Market's refreshes today (daily state); its
// listings, what it bought of them and the restock they belong to (shop state).
constexpr const char* kBoughtToday = "shop_bought";
// Coupon refreshes and diamond refreshes both count here, and the count also chooses the price of
// the next diamond refresh.
constexpr const char* kRefreshesToday = "mystery_refresh";
// Besides the listings, this object holds "told", the last restock that tellRestock has noted.
// restock() sets its own three keys one by one and so leaves "told" alone.
constexpr const char* kShopState = "shop";

const tbl::ziv_shop_data& shopTable(Request& request) {
    return request.core().tables.get<tbl::ziv_shop_data>();
}

nlohmann::json& shopStateOf(Role& role) {
    return objectAt(role.state, kShopState);
}

int teamLevel(const Role& role) {
    return role.snapshot.base_info().team_base().lev();
}

// The start of the Black Market restock that the time falls in.
std::int64_t restockOf(std::int64_t now) {
    // The day begins at 05:00, so a time after midnight still belongs to the day before. At 02:00
    // the last offset, 17 hours, has passed and the result is 22:00 of the previous evening.
    const std::int64_t day = dayStart(now);
    std::int64_t start = day;
    // The offsets must stay in ascending order, because the last one that has passed wins. At
    // 13:00, eight hours into the day, the offsets 0 and 7 hours have passed and 13 hours has not,
    // which gives 12:00.
    for (const std::int64_t offset : kRestockOffsets)
        if (day + offset <= now) start = day + offset;
    return start;
}

int boughtToday(Role& role, int id) {
    // A role that has bought nothing today has no object under this key. The is_object test covers
    // that, since value() throws on a JSON null.
    const auto& bought = dailyCounters(role)[kBoughtToday];
    return bought.is_object() ? bought.value(std::to_string(id), 0) : 0;
}

// Adds to the day's count under the goods id as a string, the same key that boughtToday reads.
// With 2 bought before and a count of 3, the entry becomes 5. Call it after the payment, so that a
// refused purchase uses up none of the limit.
void addBought(Role& role, int id, int count) {
    auto& bought = objectAt(dailyCounters(role), kBoughtToday);
    bought[std::to_string(id)] = bought.value(std::to_string(id), 0) + count;
}

// Takes an amount of a currency, refusing a shortage with its code.
void pay(Role& role, int currency, std::int64_t amount) {
    auto& assets = role.assets();
    // The three point currencies are plain unsigned fields, so the check must come before the
    // subtraction: 50 held less 80 would wrap round to a huge balance. The comparison is made in
    // 64 bits, and a negative amount is refused because it would add points. Coins and diamonds go
    // through the role's own methods instead.
    const auto take = [amount](std::uint32_t held, auto set) {
        if (amount < 0 || held < amount) throw Refused(pb::msg_ret::err_not_enough_point);
        set(static_cast<std::uint32_t>(held - amount));
    };
    switch (currency) {
        case kCoin:
            role.payCoin(amount);
            break;
        case kDiamond:
            role.payDiamonds(amount);
            break;
        case kTowerPoint:
            take(assets.climbing_integral(), [&](std::uint32_t v) { assets.set_climbing_integral(v); });
            break;
        case kGloryPoint:
            take(assets.glory_integral(), [&](std::uint32_t v) { assets.set_glory_integral(v); });
            break;
        case kArenaPoint:
            take(assets.arena_integral(), [&](std::uint32_t v) { assets.set_arena_integral(v); });
            break;
        default:
            break;
    }
}

// A goods row of a sheet that the client buys from by id.
struct Goods {
    // The shop whose type and limits the reply to a purchase carries.
    int shopType = 0;
    int baseId = 0;
    int price = 0;
    int currency = 0;
    // The lowest and highest team level that may buy, both included.
    int limitMin = 0;
    int limitMax = 100;
    // Units that a role may buy in a day; 0 sets no limit.
    int personLimit = 0;
};

// Returns null when no row has the id. The result points into the table's own rows and is not a
// copy.
template <class Rows>
const typename Rows::value_type* rowOf(const Rows& rows, int id) {
    const typename Rows::value_type* found = nullptr;
    for (const auto& row : rows)
        if (row.id() == id) found = &row;  // the last row of an id wins, as the client's map of them does
    return found;
}

// The team-level range of the general shop's "{low, high}".
std::pair<int, int> levelRange(const std::string& text) {
    // The defaults stand when the text gives no numbers. "{10, 50}" yields 10 and 50, "{10" yields
    // 10 and 100, and an empty text yields 0 and 100. The spaces in the pattern accept any amount
    // of white space, including none.
    int low = 0;
    int high = 100;
    std::sscanf(text.c_str(), " { %d , %d", &low, &high);  // NOLINT(cert-err34-c): a missing number keeps its default
    return {low, high};
}

// Looks through the general shop first and then the three exchange shops, and brings their
// different row types to one Goods. An id found in none of them gives nullopt, which buy() turns
// into a refusal. Limited offers and Black Market rows are not searched here.
std::optional<Goods> goodsOf(Request& request, int id) {
    const auto& table = shopTable(request);
    if (const auto* row = rowOf(table.normal_goods_rows(), id)) {
        // The general shop keeps its level range as one text, while the exchange sheets have two
        // number columns, so this sheet can't go through the lambda below.
        const auto [low, high] = levelRange(row->limit());
        return Goods{kCommonShop, row->item_base_id(), row->price(), row->currency(), low, high, row->buy_num_limit()};
    }
    // The parameter is auto because the three sheets have separate row types that share these
    // column names.
    const auto exchange = [](int type, const auto& row) {
        return Goods{type,
                     row.item_base_id(),
                     row.price(),
                     row.currency(),
                     row.limit_min(),
                     row.limit_max(),
                     row.buy_num_limit()};
    };
    if (const auto* row = rowOf(table.climbing_goods_rows(), id)) return exchange(kTowerShop, *row);
    if (const auto* row = rowOf(table.glory_goods_rows(), id)) return exchange(kGloryShop, *row);
    if (const auto* row = rowOf(table.arena_goods_rows(), id)) return exchange(kArenaShop, *row);
    return std::nullopt;
}

// What the role has bought of one shop's goods today.
template <class Rows>
void addLimits(Role& role, const Rows& rows, google::protobuf::RepeatedPtrField<pb::shop_store_limit>& limits) {
    for (const auto& row : rows) {
        const int bought = boughtToday(role, row.id());
        // Goods not bought today are left out, so an id missing from the list stands for a count
        // of 0.
        if (bought <= 0) continue;
        auto& limit = *limits.Add();
        limit.set_id(static_cast<std::uint32_t>(row.id()));
        limit.set_quantity(static_cast<std::uint32_t>(bought));
    }
}

// Picks the sheet that belongs to the shop type and lists the role's purchases from it. An
// unlisted type adds nothing; storeEntrance has refused such types before it comes here.
void fillLimits(Request& request, Role& role, int shopType,
                google::protobuf::RepeatedPtrField<pb::shop_store_limit>& limits) {
    const auto& table = shopTable(request);
    switch (shopType) {
        case kCommonShop:
            addLimits(role, table.normal_goods_rows(), limits);
            break;
        case kTowerShop:
            addLimits(role, table.climbing_goods_rows(), limits);
            break;
        case kGloryShop:
            addLimits(role, table.glory_goods_rows(), limits);
            break;
        case kArenaShop:
            addLimits(role, table.arena_goods_rows(), limits);
            break;
        default:
            break;
    }
}

// --- limited offers ----------------------------------------------------------------------------------------

std::int64_t dateTime(const std::string& text) {
    // The fields start at zero, so a date without a time parses three numbers and means midnight.
    // With fewer than three the result is 0, which an offer reads as a start long past or an end
    // long past: an unreadable end time keeps the offer closed.
    std::tm fields{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                    &fields.tm_hour, &fields.tm_min, &fields.tm_sec) < 3)  // NOLINT(cert-err34-c)
        return 0;
    // The C calendar counts years from 1900 and months from 0.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    // A negative value makes mktime work out for itself whether daylight saving time applies on
    // that date in the server's time zone.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

// Fills both lists with the offers that are open now, each with its sales so far in the role's
// zone. It is used for the quota request and again after a purchase, so both replies have the same
// form.
void fillOffers(Request& request, google::protobuf::RepeatedPtrField<pb::shop_panic_buy_items_info>& open,
                google::protobuf::RepeatedPtrField<pb::shop_panic_buy_items_info>& holiday) {
    const auto& table = shopTable(request);
    const int zone = request.role().key.zone;
    const int day = request.core().openDay();
    auto& stocks = request.shared<ShopStocks>();
    for (const auto& row : table.open_panic_buy_rows()) {
        // The opening offers count in days since the server opened, and both the first and the
        // last day are included.
        if (day < row.open_day() || day > row.end_day()) continue;
        auto& entry = *open.Add();
        entry.set_id(static_cast<std::uint32_t>(row.id()));
        // The number sent is what the zone has sold, not the size of the offer's stock.
        entry.set_total_num(static_cast<std::uint32_t>(stocks.sold(zone, OfferKind::openServer, row.id())));
    }
    const std::int64_t now = request.now();
    for (const auto& row : table.holiday_panic_buy_rows()) {
        // Holiday offers run from their start time up to, but not including, their end time.
        // buyOffer uses the same bounds, so an offer shown here can also be bought at that moment.
        if (now < dateTime(row.start_time()) || now >= dateTime(row.end_time())) continue;
        auto& entry = *holiday.Add();
        entry.set_id(static_cast<std::uint32_t>(row.id()));
        entry.set_total_num(static_cast<std::uint32_t>(stocks.sold(zone, OfferKind::holiday, row.id())));
    }
}

// An offer's purchase: its personal limit, the zone's stock and its days, checked; true when id is an offer.
bool buyOffer(Request& request, Role& role, int id, int quantity, pb::shop_buy_rsp& response) {
    const auto& table = shopTable(request);
    const auto* open = rowOf(table.open_panic_buy_rows(), id);
    // The opening offers have precedence, so at most one of the two pointers is set, and the
    // choices below can test open alone.
    const auto* holiday = open ? nullptr : rowOf(table.holiday_panic_buy_rows(), id);
    // False means that the id is no offer and nothing has been changed; buy() then looks for it
    // among the ordinary goods. An offer that can't be bought throws instead, so it doesn't fall
    // through to them.
    if (!open && !holiday) return false;
    const int zone = role.key.zone;
    auto& stocks = request.shared<ShopStocks>();
    const OfferKind kind = open ? OfferKind::openServer : OfferKind::holiday;
    if (open) {
        const int day = request.core().openDay();
        if (day < open->open_day() || day > open->end_day()) throw Refused(pb::msg_ret::err_shop_buy_expired);
    } else {
        const std::int64_t now = request.now();
        if (now < dateTime(holiday->start_time()) || now >= dateTime(holiday->end_time()))
            throw Refused(pb::msg_ret::err_shop_buy_expired);
    }
    const int personLimit = open ? open->person_limit() : holiday->buy_limit_num();
    const int totalNum = open ? open->total_num() : holiday->total_num();
    // The whole quantity must fit. With a limit of 5 and 3 bought today, a purchase of 2 passes
    // and one of 3 is refused outright, not cut down. A limit of 0 or less means none.
    if (personLimit > 0 && boughtToday(role, id) + quantity > personLimit)
        throw Refused(pb::msg_ret::err_shop_buy_exceed_limit);
    // The stock is shared by the zone's roles, hence the count from ShopStocks and not from the
    // role's state. Sales are kept by kind as well as by id.
    if (totalNum > 0 && stocks.sold(zone, kind, id) + quantity > totalNum)
        throw Refused(pb::msg_ret::err_shop_reached_limit);
    const int price = open ? open->price() : holiday->price();
    // The checks come first and the payment comes before the items and both counters, so a
    // shortage of currency throws before anything is given or counted. The cast makes the
    // multiplication 64 bits wide.
    pay(role, open ? open->currency() : holiday->currency(), static_cast<std::int64_t>(price) * quantity);
    for (auto& item : giveItems(request, role, open ? open->base_id() : holiday->base_id(), quantity))
        *response.add_items() = std::move(item);
    addBought(role, id, quantity);
    stocks.addSold(zone, kind, id, quantity);
    response.set_type(kCommonShop);
    // Filled after addSold, so the reply's sales already include this purchase.
    fillOffers(request, *response.mutable_open_items(), *response.mutable_holiday_items());
    return true;
}

// --- the Black Market --------------------------------------------------------------------------------------

// Six listings drawn from the rows of the role's team level, one row at most once.
void restock(Request& request, Role& role) {
    std::vector<int> offered;
    const int level = teamLevel(role);
    for (const auto& row : shopTable(request).mysticism_goods_rows()) {
        // A row without a readable range is open to levels 0 to 100. "10;50" offers the row to
        // levels 10 to 50, both included.
        int low = 0;
        int high = 100;
        std::sscanf(row.limit_lev().c_str(), "%d;%d", &low, &high);  // NOLINT(cert-err34-c)
        // The find keeps an id that occurs in several rows from being drawn into two columns, and
        // from having a better chance than the others.
        if (low <= level && level <= high && std::find(offered.begin(), offered.end(), row.id()) == offered.end())
            offered.push_back(row.id());
    }
    auto& random = request.random();
    nlohmann::json listings = nlohmann::json::array();
    // Ends early when the eligible rows run out: with four of them the role gets columns 1 to 4.
    // With none the listings are an empty array, which still counts as drawn until the next
    // restock.
    for (int column = 1; column <= kMysterySlots && !offered.empty(); ++column) {
        const auto pick = static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(offered.size()) - 1));
        listings.push_back({{"column", column}, {"id", offered[pick]}});
        // Removing the drawn id is what prevents repeats; the next draw's upper bound shrinks with
        // the vector.
        offered.erase(offered.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    auto& state = shopStateOf(role);
    state["listings"] = listings;
    // The purchases are recorded by column, so they must be cleared together with the listings.
    // Otherwise a new listing would show as bought because of the one that stood there before.
    state["bought"] = nlohmann::json::array();
    // Stores the start of the restock period and not the present time. After a paid refresh at
    // 13:00 the mark is 12:00, so the listings still change at 18:00.
    state["restock"] = restockOf(request.now());
}

// The role's listings, restocked when a restock time has passed since they were drawn.
nlohmann::json& listingsOf(Request& request, Role& role) {
    // Returns the whole shop state, from which callers read both "listings" and "bought". Going
    // through here, and not through shopStateOf, is what keeps them from seeing listings of an
    // earlier period.
    auto& state = shopStateOf(role);
    if (!state.contains("listings") || state.value("restock", std::int64_t{0}) < restockOf(request.now()))
        restock(request, role);
    return state;
}

// Builds the client's view of the Black Market: the listings, the columns already bought and the
// refreshes made today. Calling it may itself draw new listings, since it reads through
// listingsOf.
pb::mysticism_info mysteryRecord(Request& request, Role& role) {
    auto& state = listingsOf(request, role);
    pb::mysticism_info record;
    for (const auto& listing : state["listings"]) {
        auto& shown = *record.add_show();
        shown.set_column(listing.value("column", 0));
        shown.set_id(listing.value("id", 0));
    }
    for (const auto& column : state["bought"])
        record.add_buy()->set_column(column.get<int>());
    record.set_refresh_num(dailyCounters(role).value(kRefreshesToday, 0));
    return record;
}

void buyListing(Request& request, Role& role, int goodsId, int column, pb::shop_buy_rsp& response) {
    // A restock that has fallen due is made before the check, so a purchase from a screen opened
    // before it is normally refused as expired.
    auto& state = listingsOf(request, role);
    bool listed = false;
    // Column and id must both match. The client names the goods, and the column alone could by now
    // hold something else.
    for (const auto& listing : state["listings"])
        if (listing.value("column", 0) == column && listing.value("id", 0) == goodsId) listed = true;
    if (!listed) throw Refused(pb::msg_ret::err_shop_buy_expired);
    // A column sells once until the listings are drawn again.
    for (const auto& bought : state["bought"])
        if (bought.get<int>() == column) throw Refused(pb::msg_ret::err_shop_buy_exceed_limit);
    const auto* row = rowOf(shopTable(request).mysticism_goods_rows(), goodsId);
    if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
    pay(role, row->currency(), row->price());
    // The price is for the listing as a whole, and the row decides how many items it holds, with
    // at least one given. The request's quantity plays no part.
    for (auto& item : giveItems(request, role, row->base_id(), std::max(row->num(), 1)))
        *response.add_items() = std::move(item);
    // Must come before mysteryRecord, so that the reply shows this column as bought.
    state["bought"].push_back(column);
    *response.mutable_mysticism_data() = mysteryRecord(request, role);
}

// --- handlers ----------------------------------------------------------------------------------------------

pb::shop_panic_item_rsp openQuota(Request& request, const pb::shop_panic_item_req& /*message*/) {
    pb::shop_panic_item_rsp response;
    fillOffers(request, *response.mutable_open_items(), *response.mutable_holiday_items());
    response.set_open_day(request.core().openDay());
    return response;
}

pb::shop_store_entrance_rsp storeEntrance(Request& request, const pb::shop_store_entrance_req& message) {
    if (message.type() != kTowerShop && message.type() != kGloryShop && message.type() != kArenaShop &&
        message.type() != kCommonShop)
        throw Refused(pb::msg_ret::err_cfg_illegal);
    pb::shop_store_entrance_rsp response;
    response.set_type(message.type());
    fillLimits(request, request.role(), message.type(), *response.mutable_limit());
    return response;
}

// Tries the three kinds of purchase in turn: a listing when a column is named, then a limited
// offer, then ordinary goods. The paths share nothing but the balances at the end, and a refusal
// leaves by an exception.
pb::shop_buy_rsp buy(Request& request, Role& role, const pb::shop_buy_req& message) {
    pb::shop_buy_rsp response;
    if (message.column() > 0) {
        buyListing(request, role, message.id(), message.column(), response);
    } else {
        const int quantity = message.quantity();
        // Without the lower bound, a quantity of 0 or less would slip past the limit checks, which
        // only compare upwards.
        if (quantity < 1 || quantity > kMostAtOnce) throw Refused(pb::msg_ret::err_cfg_illegal);
        if (!buyOffer(request, role, message.id(), quantity, response)) {
            const auto goods = goodsOf(request, message.id());
            if (!goods) throw Refused(pb::msg_ret::err_cfg_illegal);
            const int level = teamLevel(role);
            if (level < goods->limitMin || level > goods->limitMax) throw Refused(pb::msg_ret::err_not_enough_team_lev);
            if (goods->personLimit > 0 && boughtToday(role, message.id()) + quantity > goods->personLimit)
                throw Refused(pb::msg_ret::err_shop_buy_exceed_limit);
            // As with the offers, payment follows the last check and precedes the items and the
            // count.
            pay(role, goods->currency, static_cast<std::int64_t>(goods->price) * quantity);
            for (auto& item : giveItems(request, role, goods->baseId, quantity))
                *response.add_items() = std::move(item);
            addBought(role, message.id(), quantity);
            response.set_type(goods->shopType);
            // Read after addBought, so the client gets the new count for the shop it bought from.
            fillLimits(request, role, goods->shopType, *response.mutable_limit());
        }
    }
    *response.mutable_assets() = role.fullAssets();
    return response;
}

pb::shop_mysticism_rsp mystery(Request& request, const pb::shop_mysticism_req& /*message*/) {
    pb::shop_mysticism_rsp response;
    *response.mutable_mysticism_data() = mysteryRecord(request, request.role());
    return response;
}

pb::shop_mysticism_refresh_rsp refreshMystery(Request& request, Role& role,
                                              const pb::shop_mysticism_refresh_req& message) {
    // The VIP allowance covers coupon refreshes too, so it is tested before the means of payment
    // is chosen. With an allowance of 3, the request is refused once 3 are done.
    const int done = dailyCounters(role).value(kRefreshesToday, 0);
    if (done >= vipPrivileges(request.core().tables, role).mystery_refresh())
        throw Refused(pb::msg_ret::err_not_enough_num);
    pb::shop_mysticism_refresh_rsp response;
    pb::item_info* coupon = nullptr;
    // The coupon is used when the request names it and the bag holds one. If either fails, the
    // refresh is paid in diamonds without an error.
    for (auto& item : *role.snapshot.mutable_bag_info()->mutable_items())
        if (item.base_id() == kRefreshCoupon && message.base_id() == kRefreshCoupon && item.quantity() > 0)
            coupon = &item;
    if (coupon) {
        *response.add_items() = takeItem(role, coupon->id(), 1);
    } else {
        // Starts at -1 to tell a missing price row from a price of 0, which is a valid free
        // refresh.
        int cost = -1;
        for (const auto& row : shopTable(request).mysticism_refresh_loss_rows())
            if (row.count() == done + 1) cost = row.cost_gold();
        if (cost < 0) throw Refused(pb::msg_ret::err_cfg_illegal);
        role.payDiamonds(cost);
    }
    // Counted once the coupon or the diamonds are taken, so a role that can't pay keeps its
    // listings and its allowance.
    dailyCounters(role)[kRefreshesToday] = done + 1;
    restock(request, role);
    *response.mutable_mysticism_data() = mysteryRecord(request, role);
    *response.mutable_assets() = role.fullAssets();
    return response;
}

// At the first request after a restock time, the role hears that the merchant has new listings. A new role only
// notes the time: its first opening asks anyway.
void tellRestock(Request& request, Role& role) {
    auto& state = shopStateOf(role);
    const std::int64_t restock = restockOf(request.now());
    // Kept apart from the "restock" mark of the listings, which moves when the role opens the
    // market and not when it is told.
    const std::int64_t told = state.value("told", std::int64_t{0});
    state["told"] = restock;
    // Example: with 12:00 noted, a request at 18:30 finds 18:00 and sends the notice; another at
    // 19:00 finds 18:00 again and stays silent. The new time is stored before this test, so a new
    // role gets its first mark too.
    if (told == 0 || told >= restock) return;
    pb::role_notify_rsp notice;
    notice.set_ret(pb::msg_ret::success);
    auto& notify = *notice.mutable_ext()->mutable_notify_info();
    notify.set_is_filled(1);
    notify.set_mysticism(1);
    request.push(notice);
}

// The handlers take effect through the construction of this object; nothing else in the file
// refers to it.
const Handlers shopHandlers([](Registry& r) {
    r.on(openQuota);
    r.on(storeEntrance);
    r.on(buy);
    r.on(mystery);
    r.on(refreshMystery);
    r.onRoleLoaded(tellRestock);
});

}  // namespace

}  // namespace standin
