/*
 * Holds the price table, asks the server which goods are on offer, and sends paid orders for
 * delivery until the server settles them. A sent order waits in _pending until a reply takes it
 * out; a reply that the charge is still being dealt with starts a timer that sends the order
 * again, up to a limit. On iOS, receipt codes stay in the user defaults until a reply settles
 * them, and dealUnckPayCode sends a kept one down the same path. The price table comes first,
 * since product registration, the offer list and the purchase message look goods up in it.
 */
#include "model/vip/PayManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "base/Format.h"
#include "base/LiteralTable.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "bridge/UserDefault.h"
#include "framework/FileUtils.h"
#include "framework/HelperErrors.h"
#include "framework/HelperLiteral.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/SendProto.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "framework/ToastSink.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/SdkHelper.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"
#include "tables/ziv_pay_data.pb.h"

namespace model {

namespace {

// The user defaults of the unconfirmed store codes: the kept indices as "[1]=1,[3]=3", and one key each.
constexpr const char* kIndexKey = "pay_code_idx_str";
constexpr const char* kCodeKeyPrefix = "pay_code_key_";
constexpr int kIosPlatform = 1;
constexpr int kDefaultChannel = 1;
// The card's days are counted from 16200 s before its end.
constexpr std::int64_t kCardDayShift = 16200;
constexpr std::int64_t kDaySeconds = 86400;
constexpr int kCardRenewDays = 5;
constexpr int kMostRetries = 5;
constexpr int kRetryMs = 3000;
constexpr int kAgainMs = 200;
constexpr int kMostDrops = 5;
constexpr const char* kRenewLimit = "M Cards can only be renewed up to 5 days in advance";

// A goods id that reads as a number, written as that number's plain decimal digits ("007" and "7.0" give "7").
std::string goodsIdOf(const std::string& text) {
    double number = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // Text that is not wholly a number, such as "gem7" or "7a", is returned unchanged. The finite
    // test does the same for "inf" and "nan", which from_chars accepts.
    if (text.empty() || error != std::errc{} || last != end || !std::isfinite(number)) return text;
    // Below this bound a whole double converts to a 64-bit integer exactly. Fractions go on to the
    // format below, where "7.50" becomes "7.5".
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return std::to_string(static_cast<std::int64_t>(number));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.15g", number);
    return shown;
}

// The kept indices: the list text read as a literal table inside braces.
std::set<int> keptIndices() {
    // The set is sorted, so its last element is the highest index; saving and picking a code both
    // rely on that.
    std::set<int> indices;
    const std::string text = bridge::UserDefault::getStringForKey(kIndexKey);
    if (text.empty()) return indices;
    const auto parsed = framework::Helper::stringToTable("{" + text + "}");
    if (!parsed || parsed->table() == nullptr) return indices;
    for (const auto& [key, value] : parsed->table()->entries()) {
        const auto index = value.integer();
        // The index is the entry's value, not its key: "[1]=1,[3]=3" gives 1 and 3. Entries with a
        // key that is not a number, or a value that is not a positive integer, are skipped.
        if (key.number() && index && *index > 0) indices.insert(static_cast<int>(*index));
    }
    return indices;
}

// Writes the form that keptIndices reads back. An empty set gives an empty text, which is read as
// no indices.
void storeIndices(const std::set<int>& indices) {
    std::string text;
    for (const int index : indices)
        text += (text.empty() ? "" : ",") + base::formatText("[%d]=%d", index, index);
    bridge::UserDefault::setStringForKey(kIndexKey, text);
}

std::string codeKey(int index) {
    return kCodeKeyPrefix + std::to_string(index);
}

void toast(const std::string& text) {
    framework::ToastSink::getInstance().show(text);
}

}  // namespace

void PayInfoVo::setData(std::string goodsId, int iconId, int priority, int goodsType, std::string name, double money,
                        int diamonds, int recommend, std::string desc, std::string unit) {
    goods_id = std::move(goodsId);
    icon_id = iconId;
    display_prior_lv = priority;
    goods_type = goodsType;
    goods_name = std::move(name);
    pay_money = money;
    add_diamond = diamonds;
    is_recommend = recommend;
    ext_desc = std::move(desc);
    money_unit = std::move(unit);
}

std::string PayInfoVo::priceText() const {
    char shown[32];
    // This format drops trailing zeros: 4.99 stays "4.99" and 5.00 becomes "5". The unit follows
    // without a space.
    std::snprintf(shown, sizeof shown, "%.15g", pay_money);
    return shown + money_unit;
}

PayManager::PayManager() : IManager("Pay debug") {
    readPayTable();
    // Must come after readPayTable, because the product ids are taken from the table.
    if (onIos()) registerStoreProducts();
    // Its attached changes come between noting the diamonds and telling what they came to.
    framework::bindReply(this, &PayManager::onGetPayGoodsRsp, framework::Ext::midway, framework::Refusal::handler);
}

bool PayManager::onIos() {
    return bridge::Global::getInstance().getTargetPlatform() == kIosPlatform;
}

void PayManager::readPayTable() {
    tbl::ziv_pay_data table;
    // When the read fails, the records already held stay as they are.
    if (framework::FileUtils::readConfigTable(table)) loadPayTable(table);
}

void PayManager::loadPayTable(const tbl::ziv_pay_data& table) {
    pay_datas.clear();
    for (const auto& row : table.pay_info_rows()) {
        PayInfoVo record = PayInfoVo::create();
        // The table holds prices in hundredths, so 499 becomes 4.99. The id is normalised here
        // because it becomes the lookup key.
        record.setData(goodsIdOf(row.goods_id()), row.icon_id(), row.display_prior_lv(), row.goods_type(),
                       row.goods_name(), row.pay_money() / 100.0, row.add_diamond(), row.is_recommend(), row.ext_desc(),
                       row.money_unit());
        // Copied out first, since the next line moves the record away while using the id as key. A
        // repeated id within a channel replaces the earlier record.
        const std::string id = record.goods_id;
        pay_datas[row.channel_id()].insert_or_assign(id, std::move(record));
    }
}

// Picks the login channel's goods, or the default channel's when that channel has none, and null
// when neither exists. The pointer leads into pay_datas, so it must not be kept across
// loadPayTable, which clears the map.
const std::map<std::string, PayInfoVo>* PayManager::chosenTable() const {
    auto found = pay_datas.find(LoginDataProxy::getInstance().getChannelId());
    if (found == pay_datas.end()) found = pay_datas.find(kDefaultChannel);
    return found == pay_datas.end() ? nullptr : &found->second;
}

void PayManager::registerStoreProducts() {
    auto& global = bridge::Global::getInstance();
    // Cleared first, so that ids from an earlier registration do not linger; the products are
    // requested once the new ids are in.
    global.clearPayProducts();
    if (const auto* table = chosenTable())
        for (const auto& [id, record] : *table)
            global.setPayProducts(id);
    bridge::SdkManager::getInstance().requestProducts();
}

const PayInfoVo* PayManager::getPayInfoByGoodsId(const std::string& goodsId) const {
    const auto* table = chosenTable();
    if (table == nullptr) return nullptr;
    const auto found = table->find(goodsId);
    return found == table->end() ? nullptr : &found->second;
}

// --- the goods on offer ----------------------------------------------------------------------------------------

void PayManager::reqPayGoodsList() {
    // After an accepted list the page is just redrawn from what is held, with no new request.
    if (is_req_godds_list) {
        framework::Notifier::getInstance().dispatchCmd(PayEvent::UPDATE_PAY_VIEW);
        return;
    }
    // A refused list is logged and its text shown, and it stays unreceived, so the next showing of the pay page
    // asks again. An accepted one is received once its attached changes, which carry the goods, are applied.
    framework::awaitReply(this, &PayManager::onGetGoodsListRsp, framework::Ext::before, framework::Refusal::handler);
    sendProto(pb::goods_info_req{});
}

// The attached recharge record carries the offered ids (updatePayGoodsList).
void PayManager::onGetGoodsListRsp(const pb::goods_info_rsp& reply) {
    if (reply.ret() != pb::msg_ret::success) {
        log("GetGoodsListRsp fail,i don't know why----%d", reply.ret());
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    is_req_godds_list = true;
}

void PayManager::updatePayGoodsList(const std::vector<std::string>& goodsIds) {
    std::vector<std::string> shown;
    // Ids without a record in the chosen table are dropped. The comparison below depends on this,
    // as it uses the lookup without a null check.
    for (const std::string& id : goodsIds)
        if (getPayInfoByGoodsId(id) != nullptr) shown.push_back(id);
    // Higher priority comes first, and equal ones keep the order in which they arrived: priorities
    // 1, 5, 5 become the two 5s in their order, then the 1.
    std::stable_sort(shown.begin(), shown.end(), [this](const std::string& a, const std::string& b) {
        return getPayInfoByGoodsId(a)->display_prior_lv > getPayInfoByGoodsId(b)->display_prior_lv;
    });
    _show_goods_list = std::move(shown);
    framework::Notifier::getInstance().dispatchCmd(PayEvent::UPDATE_PAY_VIEW);
}

// --- delivery --------------------------------------------------------------------------------------------------

void PayManager::sendPayGoodsReq(const std::string& goodsId) {
    // The order id is whatever the SDK holds at this moment, so it must be set before this call.
    sendDelivery(bridge::SdkManager::getInstance().getOrderId(), goodsId);
}

void PayManager::sendDelivery(const std::string& orderId, const std::string& goodsId, int dropped) {
    pb::get_goods_req request;
    request.set_order_id(orderId);
    request.set_goods_id(goodsId);
    // The sender drops the same command again within its repeat window, and a paid order must not be lost with
    // it: a dropped request goes again a moment later, as a request of its own.
    if (!framework::sendProto(request)) {
        // Counting from 0, the drops numbered 0 to 4 each set a 200 ms timer, and the sixth drop
        // in a row ends the attempts.
        if (dropped >= kMostDrops) return;
        const std::string name = "pay.again." + std::to_string(++_retryTimers);
        // The ids are captured by value, because the timer fires after this call's references are
        // gone.
        framework::TimerManager::getInstance().addTimer(kAgainMs, {*this, name, [this, orderId, goodsId, dropped] {
                                                                       sendDelivery(orderId, goodsId, dropped + 1);
                                                                   }});
        return;
    }
    // Added only once the request was really sent; a dropped one gets no reply and would otherwise
    // be matched with another order's.
    _pending.push_back({orderId, goodsId});
    log("Send get_goods_req");
}

int PayManager::retriesOf(const std::string& orderId) const {
    const auto found = retry_num.find(orderId);
    return found == retry_num.end() ? 0 : found->second;
}

void PayManager::retryDelivery(const std::string& orderId, const std::string& goodsId) {
    // Each retry has a timer of its own, so that two orders waiting at once both go out again.
    const std::string name = "pay.retry." + std::to_string(++_retryTimers);
    framework::TimerManager::getInstance().addTimer(kRetryMs, {*this, name, [this, orderId, goodsId] {
                                                                   log("Protocol sent, synchronize asset "
                                                                       "information after the purchase ");
                                                                   sendDelivery(orderId, goodsId);
                                                               }});
}

void PayManager::onGetPayGoodsRsp(const pb::get_goods_rsp& reply, framework::AttachedChanges& changes) {
    // The reply answers the request of the order that it names; one that names none answers the oldest request
    // still waiting, since the server answers in order.
    Delivery asked;
    auto answered = _pending.end();
    if (!reply.order_id().empty())
        answered = std::find_if(_pending.begin(), _pending.end(),
                                [&reply](const Delivery& sent) { return sent.orderId == reply.order_id(); });
    if (answered == _pending.end()) answered = _pending.begin();
    if (answered != _pending.end()) {
        // The entry leaves the list whatever the result, as a retry adds its own when it is sent.
        // With nothing pending, asked keeps empty ids.
        asked = std::move(*answered);
        _pending.erase(answered);
    }
    const int code = reply.ret();
    if (code != pb::msg_ret::success) {
        log("get_goods_rsp fail,i don't know why----%d", code);
        if (code == pb::msg_ret::err_in_cooldown) {
            toast(kRenewLimit);
        } else if (code == pb::msg_ret::ret_charge_dealing) {
            log("Processing... The server hasn't received sdk data, please wait, it will automatically retry in 3s");
            const int tries = ++retry_num[asked.orderId];
            // The first five such replies count 1 to 5 and each starts a 3 s timer. The sixth
            // stops and drops the count, so a later send of this order starts from 1 again.
            if (tries <= kMostRetries) {
                retryDelivery(asked.orderId, asked.goodsId);
            } else {
                retry_num.erase(asked.orderId);
            }
        } else if (code == pb::msg_ret::ret_charge_done) {
            retry_num.erase(asked.orderId);
            // This answer clears the retry count and the kept code just as a success does. The
            // other refusals leave the code kept, so that it can be sent again.
            if (onIos()) delIosPayCode(reply.order_id().empty() ? asked.orderId : reply.order_id());
        } else {
            framework::Helper::showErrMsg(code);
        }
        return;
    }
    // On iOS the kept code doubles as the order id, which is why an order id can find it. The
    // reply's own id is preferred, with the request's as the substitute.
    if (onIos()) delIosPayCode(reply.order_id().empty() ? asked.orderId : reply.order_id());
    // Looked up by the reply's goods id and not the request's, since dealUnckPayCode asks with
    // "0".
    const PayInfoVo* record = getPayInfoByGoodsId(reply.goods_id());
    auto& assets = CharacterManager::getInstance().getAssetData();
    // Read before the attached changes, which may carry the new balance: 100 before and 160 after
    // are told as 60 diamonds.
    const std::int64_t before = assets.getDiamond();
    retry_num.erase(asked.orderId);
    changes.apply();
    const std::int64_t gained = assets.getDiamond() - before;
    // The changes are already applied, so the days shown are worked out from the updated end date.
    // Goods without a record and without a gain in diamonds show no message.
    if (record != nullptr && record->goods_type == PayGoodsType::MonthCard) {
        toast(base::formatText("M Card purchased, expires in %d days", getMonthCardRemaind()));
    } else if (record != nullptr || gained > 0) {
        toast(base::formatText("You've bought %d diamonds and %d VIP Exp", gained, reply.added_vip_exp()));
    }
}

// --- the month card --------------------------------------------------------------------------------------------

int PayManager::getMonthCardRemaind() const {
    std::int64_t left = CharacterManager::getInstance().getBaseData().getPayEndDay() -
                        framework::ServerTimerManager::getInstance().getCurTime();
    if (left <= 0) return 0;
    // With 100000 s left, 83800 remain after the shift, which rounds up to 1 day. At 16200 s or
    // less nothing is taken off, so time still left counts as at least 1 day.
    if (left > kCardDayShift) left -= kCardDayShift;
    return static_cast<int>((left + kDaySeconds - 1) / kDaySeconds);
}

bool PayManager::isCanPayMonthCard() const {
    // An expired card counts 0 days and can be bought. With the shift, 448200 s left is 5 days and
    // allowed, while one second more makes 6 and is not.
    return getMonthCardRemaind() <= kCardRenewDays;
}

// --- the store's receipt codes ---------------------------------------------------------------------------------

void PayManager::saveIosPayCode(const std::string& code) {
    std::set<int> indices = keptIndices();
    // One above the highest index, without filling gaps: 1 and 3 give 4. This keeps the newest
    // code at the highest index.
    const int next = indices.empty() ? 1 : *indices.rbegin() + 1;
    // The code is written before the list names its index, so that a stop in between leaves no
    // listed index without a code.
    bridge::UserDefault::setStringForKey(codeKey(next), code);
    indices.insert(next);
    storeIndices(indices);
}

void PayManager::delIosPayCode(const std::string& code) {
    std::set<int> indices = keptIndices();
    for (const int index : indices) {
        if (bridge::UserDefault::getStringForKey(codeKey(index)) != code) continue;
        bridge::UserDefault::setStringForKey(codeKey(index), "");
        // Erasing ends the validity of the loop's iterator, so the break must follow. One match is
        // removed per call; the same code saved twice needs two.
        indices.erase(index);
        break;
    }
    storeIndices(indices);
}

std::optional<std::string> PayManager::getRadomIosPatCode() const {
    const std::set<int> indices = keptIndices();
    if (indices.empty()) return std::nullopt;
    // The pick is not random: it takes the code at the highest index, the one saved last. An empty
    // text there counts as no code.
    std::string code = bridge::UserDefault::getStringForKey(codeKey(*indices.rbegin()));
    if (code.empty()) return std::nullopt;
    return code;
}

bool PayManager::hasIosPayCodeUncheck() const {
    return getRadomIosPatCode().has_value();
}

void PayManager::dealUnckPayCode() {
    if (!onIos()) return;
    const auto code = getRadomIosPatCode();
    if (!code) return;
    // Must come before sendPayGoodsReq, which reads the order id back from the SDK.
    bridge::SdkManager::getInstance().setOrderId(*code);
    // The goods id was not kept with the code, so "0" goes in its place and the reply names the
    // goods. One code is sent per call.
    sendPayGoodsReq("0");
}

}  // namespace model
