// Buying energy and gold with diamonds. The server checks the day's allowance of the role's VIP level and the
// diamonds, takes the price of the purchase number from the energy table, and decides whether a gold purchase is
// critical (twice the gold). Replies carry what changed, not the balances: the client applies the deltas.

#include "base/Random.h"
#include "protocol/error_code.pb.h"
#include "protocol/physical.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/role/RoleState.h"
#include "standin/server/vip/VipPrivileges.h"
#include "tables/ziv_physical_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// Energy that one purchase gives.
constexpr int kEnergyPerPurchase = 120;
// The multiplier of a critical gold purchase, and its row in the table of gold purchase chances.
constexpr int kCriticalMultiplier = 2;
// Gold purchases made today and their log, in the role's daily counters.
constexpr const char* kCoinCount = "coin_num";
constexpr const char* kCoinLog = "coin_log";

const tbl::ziv_physical_data& physicalTable(Request& request) {
    return request.core().tables.get<tbl::ziv_physical_data>();
}

// The price row of purchase number n (n earlier purchases today); a number past the table costs the last row's.
const tbl::ziv_physical_data_ziv_loss_gold_unit& priceRow(Request& request, int n) {
    const auto& rows = physicalTable(request).loss_gold_rows();
    const tbl::ziv_physical_data_ziv_loss_gold_unit* found = nullptr;
    const tbl::ziv_physical_data_ziv_loss_gold_unit* last = nullptr;
    for (const auto& row : rows) {
        if (row.num() == n) found = &row;
        if (last == nullptr || row.num() > last->num()) last = &row;
    }
    if (found) return *found;
    return last ? *last : tbl::ziv_physical_data_ziv_loss_gold_unit::default_instance();
}

int coinPerPurchase(Request& request, const Role& role) {
    const int level = role.snapshot.base_info().team_base().lev();
    int coin = 0;
    for (const auto& row : physicalTable(request).lev_physical_limit_rows())
        if (row.lev() == level) coin = row.add_coin();
    return coin;
}

int criticalChance(Request& request) {
    int chance = 0;
    for (const auto& row : physicalTable(request).coin_probability_rows())
        if (row.num() == kCriticalMultiplier) chance = row.probability();
    return chance;
}

int coinPurchasesToday(Role& role) {
    return dailyCounters(role).value(kCoinCount, 0);
}

// One gold purchase: its price, its gold (doubled on a critical), recorded in the day's log.
pb::coin_reward_lists buyOnePortion(Request& request, Role& role) {
    const int made = coinPurchasesToday(role);
    const int price = priceRow(request, made).diamon_coin();
    role.payDiamonds(price);
    const int coin = coinPerPurchase(request, role);
    const bool critical = request.random().roll(criticalChance(request));
    const int received = critical ? kCriticalMultiplier * coin : coin;
    auto& assets = role.assets();
    assets.set_coin(assets.coin() + static_cast<std::uint32_t>(received));
    dailyCounters(role)[kCoinCount] = made + 1;
    dailyCounters(role)[kCoinLog].push_back({{"gold", price}, {"coin", received}});
    pb::coin_reward_lists record;
    record.set_spend(static_cast<std::uint32_t>(price));
    record.set_newcoin(static_cast<std::uint32_t>(received));
    record.set_coin(static_cast<std::uint32_t>(coin));
    return record;
}

pb::buy_physical_info_rsp energyOffer(Request& request, Role& role, const pb::buy_physical_info_req&) {
    const int made = role.snapshot.physical_info().physical_num();
    pb::buy_physical_info_rsp response;
    response.set_num(made);
    response.set_spend(priceRow(request, made).diamon_physical());
    response.set_physical(kEnergyPerPurchase);
    return response;
}

pb::physical_add_rsp buyEnergy(Request& request, Role& role, const pb::physical_add_req&) {
    auto& physical = *role.snapshot.mutable_physical_info();
    const int made = physical.physical_num();
    if (made >= vipPrivileges(request.core().tables, role).buy_physical())
        throw Refused(pb::msg_ret::err_buy_physcial_coutfull);
    const int price = priceRow(request, made).diamon_physical();
    role.payDiamonds(price);
    auto& assets = role.assets();
    assets.set_physical(assets.physical() + kEnergyPerPurchase);
    physical.set_physical_num(made + 1);
    // The regeneration clock counts its next step from the purchase, as the client's does.
    physical.set_last_time(static_cast<std::int32_t>(request.now()));
    pb::physical_add_rsp response;
    response.set_physical(kEnergyPerPurchase);
    response.set_spend(price);
    response.set_now_time(static_cast<std::int32_t>(request.now()));
    return response;
}

pb::buy_coin_info_rsp coinOffer(Request& request, Role& role, const pb::buy_coin_info_req&) {
    const int made = coinPurchasesToday(role);
    pb::buy_coin_info_rsp response;
    response.set_num(made);
    response.set_last_num(std::max(0, vipPrivileges(request.core().tables, role).buy_coin() - made));
    const auto log = dailyCounters(role).value(kCoinLog, nlohmann::json::array());
    for (const auto& entry : log) {
        auto& record = *response.add_lists();
        record.set_gold(entry.value("gold", 0u));
        record.set_coin(entry.value("coin", 0u));
    }
    return response;
}

pb::coin_add_rsp buyCoin(Request& request, Role& role, const pb::coin_add_req&) {
    if (coinPurchasesToday(role) >= vipPrivileges(request.core().tables, role).buy_coin())
        throw Refused(pb::msg_ret::err_not_enough_num);
    pb::coin_add_rsp response;
    *response.add_lists() = buyOnePortion(request, role);
    return response;
}

pb::coin_add_base_rsp buyCoins(Request& request, Role& role, const pb::coin_add_base_req& message) {
    const int left = vipPrivileges(request.core().tables, role).buy_coin() - coinPurchasesToday(role);
    if (message.num() <= 0) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (message.num() > left) throw Refused(pb::msg_ret::err_not_enough_num);
    pb::coin_add_base_rsp response;
    // One purchase short of diamonds refuses them all: the savepoint rolls the earlier ones back.
    for (int i = 0; i < message.num(); ++i)
        *response.add_lists() = buyOnePortion(request, role);
    return response;
}

pb::physical_time_rsp energyTimes(Request& request, const pb::physical_time_req&) {
    pb::physical_time_rsp response;
    response.set_time(static_cast<std::int32_t>(request.now()));
    response.set_last_time(request.role().snapshot.physical_info().last_time());
    return response;
}

const Handlers physicalHandlers([](Registry& r) {
    r.on(energyOffer);
    r.on(buyEnergy);
    r.on(coinOffer);
    r.on(buyCoin);
    r.on(buyCoins);
    // The client reads the energy times alone from this reply: what the role is owed waits for its next one.
    r.on(energyTimes).holdsExt();
});

}  // namespace

}  // namespace standin
