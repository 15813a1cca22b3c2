#pragma once
// Diamonds and the month card for real money: the pay table (the goods the client can show, per channel), the
// goods that the server offers now, the delivery of an order that the channel SDK or the store has taken, its
// retries while the server has not heard from the channel yet, the month card's days, and on iOS the store's
// receipt codes kept in the user defaults until the server confirms them. No money moves in this program: the
// stand-in channel records an order and the stand-in server delivers it.
//
//   auto& pay = model::PayManager::getInstance();   // reads the pay table once, binds the delivery reply
//   pay.reqPayGoodsList();                           // the pay page: the offered goods, then UPDATE_PAY_VIEW
//   pay.setCurGoodsId("60");                         // a cell's tap, before SdkChannelMgr::pay
//   pay.sendPayGoodsReq(pay.getCurGoodsId());        // the SDK reported the payment: deliver it

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "framework/EventKey.h"
#include "framework/IManager.h"

namespace pb {
class get_goods_rsp;
class goods_info_rsp;
}  // namespace pb

namespace framework {
class AttachedChanges;
}

namespace tbl {
class ziv_pay_data;
}

namespace model {

// The goods kinds of the pay table; only the month card behaves apart.
namespace PayGoodsType {
inline constexpr int Normal = 1;
inline constexpr int LimitBuy = 2;
inline constexpr int MonthCard = 10;
inline constexpr int QuarterCard = 11;
}  // namespace PayGoodsType

// One goods of the pay table.
struct PayInfoVo {
    std::string goods_id;
    int icon_id = 0;
    int display_prior_lv = 0;
    int goods_type = 0;
    std::string goods_name;
    double pay_money = 0;  // in whole currency units: the column's hundredths divided by 100
    int add_diamond = 0;
    int is_recommend = 0;
    std::string ext_desc;  // a rich-text element list in literal-table notation, without its outer braces
    std::string money_unit;

    [[nodiscard]] static PayInfoVo create() { return {}; }
    void setData(std::string goodsId, int iconId, int priority, int goodsType, std::string name, double money,
                 int diamonds, int recommend, std::string desc, std::string unit);
    // The price as the cell shows it: the shortest decimal form and the unit right after ("6USD", "0.99USD").
    [[nodiscard]] std::string priceText() const;
};

class PayManager : public base::Singleton<PayManager>, public base::Owner, public framework::IManager {
    friend base::Singleton<PayManager>;

public:
    // Takes the pay table's rows (the packed table is read once, on creation).
    void loadPayTable(const tbl::ziv_pay_data& table);

    // The shown goods list.
    [[nodiscard]] const std::vector<std::string>& getShowGoodList() const { return _show_goods_list; }
    // The record of that goods in the login channel's table (channel 1's when the channel has none), or nothing.
    [[nodiscard]] const PayInfoVo* getPayInfoByGoodsId(const std::string& goodsId) const;

    // Asks the server for the goods on offer; once they came this run, only tells the pay page to redraw.
    void reqPayGoodsList();
    void onGetGoodsListRsp(const pb::goods_info_rsp& reply);
    // The offered goods of an attached recharge record: those the table has, highest priority first.
    void updatePayGoodsList(const std::vector<std::string>& goodsIds);
    [[nodiscard]] bool hasGoodsList() const { return is_req_godds_list; }

    // The goods of the cell tapped last, set before the payment starts.
    void setCurGoodsId(std::string goodsId) { _cur_goods_id = std::move(goodsId); }
    [[nodiscard]] const std::string& getCurGoodsId() const { return _cur_goods_id; }

    // Asks the server to deliver the SDK's last order as goodsId.
    void sendPayGoodsReq(const std::string& goodsId);
    void onGetPayGoodsRsp(const pb::get_goods_rsp& reply, framework::AttachedChanges& changes);
    // The "dealing" answers an order has had in a row (0 once delivered or given up).
    [[nodiscard]] int retriesOf(const std::string& orderId) const;

    // Whole days left on the month card, counted from 4 h 30 min before its end; 0 once it has ended.
    [[nodiscard]] int getMonthCardRemaind() const;
    // A month card may be bought while at most 5 days are left.
    [[nodiscard]] bool isCanPayMonthCard() const;

    // The store's receipt codes, kept until the server confirms them (iOS).
    void saveIosPayCode(const std::string& code);
    void delIosPayCode(const std::string& code);
    [[nodiscard]] std::optional<std::string> getRadomIosPatCode() const;
    [[nodiscard]] bool hasIosPayCodeUncheck() const;
    // Resends the newest kept code, as its own order (iOS only).
    void dealUnckPayCode();

private:
    PayManager();
    void readPayTable();
    void registerStoreProducts();
    [[nodiscard]] const std::map<std::string, PayInfoVo>* chosenTable() const;
    // Sends one delivery request and remembers it until its reply.
    // `dropped`: how often the sender has dropped this request already.
    void sendDelivery(const std::string& orderId, const std::string& goodsId, int dropped = 0);
    void retryDelivery(const std::string& orderId, const std::string& goodsId);
    [[nodiscard]] static bool onIos();

    std::map<int, std::map<std::string, PayInfoVo>> pay_datas;  // channel -> goods id -> record
    std::vector<std::string> _show_goods_list;
    std::string _cur_goods_id = "0";
    bool is_req_godds_list = false;
    // The delivery requests not yet answered, oldest first: a reply answers the one of the order that it names,
    // else the oldest.
    struct Delivery {
        std::string orderId;
        std::string goodsId;
    };
    std::deque<Delivery> _pending;
    // The "dealing" answers in a row, per order.
    std::map<std::string, int> retry_num;
    int _retryTimers = 0;
};

}  // namespace model

namespace PayEvent {
// The offered goods or the pay page's content changed.
inline constexpr framework::Event<> UPDATE_PAY_VIEW{"PayEvent.UPDATE_PAY_VIEW"};
}  // namespace PayEvent
