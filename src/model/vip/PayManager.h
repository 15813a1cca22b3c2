#pragma once
// The delivery of purchases paid through the channel's SDK: the goods being bought, the delivery request that
// goes out once the SDK has reported the payment, and the store's order ids kept until a delivery is confirmed.
// The purchase list and the goods it shows belong to the shops; this is the part that the channel SDK bridge
// calls.

#include <cstdint>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"

namespace model {

class PayManager : public base::Singleton<PayManager>, public base::Owner {
    friend base::Singleton<PayManager>;

public:
    // The goods that the purchase list is paying for, set before the payment starts.
    void setCurGoodsId(std::string goodsId) { _curGoodsId = std::move(goodsId); }
    [[nodiscard]] const std::string& getCurGoodsId() const { return _curGoodsId; }

    // The whole days left of the month card, counted from the server's clock to the card's end; 0 once it has
    // ended.
    [[nodiscard]] int getMonthCardRemaind() const;

    // Asks the server to deliver goodsId for the SDK's last order.
    void sendPayGoodsReq(const std::string& goodsId);
    void onGetGoodsRsp(const std::string& bytes);

    // Keeps a store order id in the user defaults until its delivery is confirmed.
    void saveIosPayCode(const std::string& orderId);
    void removeIosPayCode(const std::string& orderId);

private:
    PayManager() = default;
    std::string _curGoodsId;
};

}  // namespace model
