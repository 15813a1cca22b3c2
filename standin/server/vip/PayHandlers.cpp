// Purchases on the stand-in server: the goods on offer, and the delivery of an order that the stand-in channel
// took. No money moves: the channel only records an order, and delivering it adds the goods' diamonds, their VIP
// experience and, for the month card, 30 days of card. An order is delivered once, to the account that paid it;
// asked again, the answer is ret_charge_done.

#include <algorithm>
#include <charconv>
#include <string>

#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "standin/sdk/ChannelService.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/festival/FestivalProgress.h"
#include "standin/server/quest/Quests.h"
#include "tables/ziv_pay_data.pb.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

constexpr int kOfferedChannel = 1;
constexpr int kMonthCard = 10;
constexpr int kNormalGoods = 1;
constexpr std::int64_t kCardDays = 30;
constexpr std::int64_t kDaySeconds = 86400;
// A month card may be renewed while at most this much of it is left (5 days, counted as the client counts them).
constexpr std::int64_t kRenewWindow = 5 * kDaySeconds + 16200;
constexpr std::int32_t kMonthCardQuest = 30011;
constexpr const char* kDelivered = "pay_delivered";

const tbl::ziv_pay_data_ziv_pay_info_unit* goodsRow(Request& request, const std::string& goodsId) {
    for (const auto& row : request.core().tables.get<tbl::ziv_pay_data>().pay_info_rows()) {
        int number = 0;
        const auto* end = row.goods_id().data() + row.goods_id().size();
        const bool numeric = std::from_chars(row.goods_id().data(), end, number).ptr == end;
        if (row.channel_id() == kOfferedChannel &&
            (row.goods_id() == goodsId || (numeric && std::to_string(number) == goodsId)))
            return &row;
    }
    return nullptr;
}

// The goods offered to every role, with the card and the balances: a recharge record replaces all of them.
pb::ext_info_charge chargeRecord(Request& request, Role& role) {
    pb::ext_info_charge charge;
    charge.set_is_filled(1);
    const auto& card = role.snapshot.base_info().charge_info();
    charge.set_goods_type(card.goods_type());
    charge.set_end_day(card.end_day());
    for (const auto& row : request.core().tables.get<tbl::ziv_pay_data>().pay_info_rows()) {
        int number = 0;
        const auto* end = row.goods_id().data() + row.goods_id().size();
        if (row.channel_id() == kOfferedChannel && std::from_chars(row.goods_id().data(), end, number).ptr == end)
            charge.add_goods_list(number);
    }
    *charge.mutable_assets() = role.fullAssets();
    return charge;
}

int vipLevelOf(Request& request, std::int64_t exp) {
    int level = 0;
    for (const auto& row : request.core().tables.get<tbl::ziv_vip_data>().vip_privilege_rows())
        if (row.vip_exp() <= exp) level = std::max(level, row.lev());
    return level;
}

pb::goods_info_rsp goodsInfo(Request& request, const pb::goods_info_req& /*message*/) {
    pb::goods_info_rsp response;
    pb::ext_info ext;
    *ext.mutable_charge_info() = chargeRecord(request, request.role());
    request.attach(ext);
    return response;
}

// A delivery not made: the code, and the order that it answers, so that the client retries that one.
pb::get_goods_rsp notDelivered(const pb::get_goods_req& message, int code) {
    pb::get_goods_rsp reply;
    reply.set_ret(code);
    reply.set_order_id(message.order_id());
    return reply;
}

pb::get_goods_rsp deliverGoods(Request& request, Role& role, const pb::get_goods_req& message) {
    ChannelService* channel = request.core().settings.channel;
    // Without the channel, the server cannot hear of the payment yet.
    if (!channel) return notDelivered(message, pb::msg_ret::ret_charge_dealing);
    const auto order = channel->order(message.order_id());
    // An order that the channel does not know, or that another account paid, is not this role's to take.
    if (!order || order->account != role.key.account || order->zoneId != role.key.zone)
        throw Refused(pb::msg_ret::failed);
    auto& delivered = role.state[kDelivered];
    if (!delivered.is_array()) delivered = nlohmann::json::array();
    const auto& orderId = message.order_id();
    const bool done = std::any_of(delivered.begin(), delivered.end(), [&orderId](const nlohmann::json& entry) {
        return entry.is_string() && entry.get_ref<const std::string&>() == orderId;
    });
    if (done) return notDelivered(message, pb::msg_ret::ret_charge_done);
    const auto* row = goodsRow(request, order->goodsId);
    if (!row) throw Refused(pb::msg_ret::err_cfg_illegal);
    // Paid, but the channel has not told this server yet: the client asks again.
    if (!channel->confirmed(message.order_id())) return notDelivered(message, pb::msg_ret::ret_charge_dealing);

    auto& base = *role.snapshot.mutable_base_info();
    auto& card = *base.mutable_charge_info();
    const std::int64_t now = request.now();
    if (row->goods_type() == kMonthCard) {
        if (card.goods_type() == kMonthCard && card.end_day() - now > kRenewWindow)
            return notDelivered(message, pb::msg_ret::err_in_cooldown);
        const std::int64_t from = card.goods_type() == kMonthCard ? std::max<std::int64_t>(card.end_day(), now) : now;
        card.set_goods_type(kMonthCard);
        card.set_end_day(static_cast<std::int32_t>(from + kCardDays * kDaySeconds));
        // The card's daily stipend is a quest to claim, today and on each day while the card runs.
        if (!advanceQuest(request, role, kMonthCardQuest, 1)) grantCompletedQuest(request, role, kMonthCardQuest);
    } else if (card.goods_type() == 0) {
        card.set_goods_type(kNormalGoods);
    }
    role.assets().set_gold(role.assets().gold() + row->add_diamond());
    festivalCharged(request, role, row->add_diamond());
    const std::int64_t exp = static_cast<std::int64_t>(base.vip().exp()) + row->add_diamond();
    base.mutable_vip()->set_exp(static_cast<std::uint32_t>(exp));
    base.mutable_vip()->set_lev(static_cast<std::uint32_t>(vipLevelOf(request, exp)));
    delivered.push_back(message.order_id());

    pb::ext_info ext;
    auto& vip = *ext.mutable_vip_info();
    vip.set_is_filled(1);
    vip.set_lev(static_cast<std::int32_t>(base.vip().lev()));
    vip.set_exp(static_cast<std::int32_t>(base.vip().exp()));
    *ext.mutable_charge_info() = chargeRecord(request, role);
    // The first payment of all opens the first-recharge gift.
    auto& green = *base.mutable_green();
    if (green.activitie_is_charge() == 0) {
        green.set_activitie_is_charge(1);
        ext.mutable_notify_info()->set_is_filled(1);
        ext.mutable_notify_info()->set_activitie_is_charge(1);
    }
    request.attach(ext);

    pb::get_goods_rsp response;
    response.set_goods_id(order->goodsId);
    response.set_added_vip_exp(row->add_diamond());
    response.set_order_id(message.order_id());
    return response;
}

// A new day brings the month card's stipend while the card runs.
void monthCardStipend(Request& request, Role& role) {
    const auto& card = role.snapshot.base_info().charge_info();
    if (card.goods_type() != kMonthCard || card.end_day() <= request.now()) return;
    if (!advanceQuest(request, role, kMonthCardQuest, 1)) grantCompletedQuest(request, role, kMonthCardQuest);
}

const Handlers payHandlers([](Registry& r) {
    r.on(goodsInfo);
    r.on(deliverGoods).secretReply();
    r.onDailyReset(monthCardStipend);
});

}  // namespace

}  // namespace standin
