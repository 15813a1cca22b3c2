#include "model/vip/PayManager.h"

#include <vector>

#include "base/Log.h"
#include "bridge/Global.h"
#include "bridge/SdkManager.h"
#include "bridge/UserDefault.h"
#include "framework/ComSender.h"
#include "framework/HelperErrors.h"
#include "framework/ReadReply.h"
#include "framework/SendProto.h"
#include "framework/ServerTimerManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/pay.pb.h"

namespace model {

namespace {

// The user defaults of the unconfirmed store orders: a comma-separated list of indices, and one key each.
constexpr const char* kIndexKey = "pay_code_idx_str";
constexpr const char* kCodeKeyPrefix = "pay_code_key_";

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ",") + part;
    return text;
}

// The card's days are counted from 16200 s before its end.
constexpr std::int64_t kCardDayShift = 16200;
constexpr std::int64_t kDaySeconds = 86400;

}  // namespace

int PayManager::getMonthCardRemaind() const {
    std::int64_t left = CharacterManager::getInstance().getBaseData().getPayEndDay() -
                        framework::ServerTimerManager::getInstance().getCurTime();
    if (left <= 0) return 0;
    if (left > kCardDayShift) left -= kCardDayShift;
    return static_cast<int>((left + kDaySeconds - 1) / kDaySeconds);
}

void PayManager::sendPayGoodsReq(const std::string& goodsId) {
    auto& global = bridge::Global::getInstance();
    global.RegisterNetworkCmd(pb::commandOf<pb::get_goods_rsp>(), {this, &PayManager::onGetGoodsRsp});
    pb::get_goods_req request;
    request.set_order_id(bridge::SdkManager::getInstance().getOrderId());
    request.set_goods_id(goodsId);
    framework::sendProto(request);
}

void PayManager::onGetGoodsRsp(const std::string& bytes) {
    bridge::Global::getInstance().UnregisterNetworkCmd(pb::commandOf<pb::get_goods_rsp>(),
                                                       {this, &PayManager::onGetGoodsRsp});
    pb::get_goods_rsp reply;
    if (!framework::readReply(bytes, reply)) return;
    if (reply.ret() != pb::msg_ret::success) {
        framework::Helper::showErrMsg(reply.ret());
        return;
    }
    removeIosPayCode(reply.order_id());
    if (reply.has_ext()) framework::ComSender::getInstance().dealExtInfo(reply.ext());
    base::log::info("Pay >> goods {} delivered", reply.goods_id());
}

void PayManager::saveIosPayCode(const std::string& orderId) {
    if (orderId.empty()) return;
    std::vector<std::string> indices = split(bridge::UserDefault::getStringForKey(kIndexKey));
    int next = 0;
    for (const std::string& index : indices) {
        if (bridge::UserDefault::getStringForKey(kCodeKeyPrefix + index) == orderId) return;
        next = std::max(next, std::stoi(index) + 1);
    }
    indices.push_back(std::to_string(next));
    bridge::UserDefault::setStringForKey(kCodeKeyPrefix + indices.back(), orderId);
    bridge::UserDefault::setStringForKey(kIndexKey, join(indices));
}

void PayManager::removeIosPayCode(const std::string& orderId) {
    std::vector<std::string> kept;
    for (const std::string& index : split(bridge::UserDefault::getStringForKey(kIndexKey))) {
        if (bridge::UserDefault::getStringForKey(kCodeKeyPrefix + index) == orderId) {
            bridge::UserDefault::setStringForKey(kCodeKeyPrefix + index, "");
        } else {
            kept.push_back(index);
        }
    }
    bridge::UserDefault::setStringForKey(kIndexKey, join(kept));
}

}  // namespace model
