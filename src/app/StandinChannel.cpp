#include "app/StandinChannel.h"

#include "standin/sdk/ChannelService.h"

namespace app {

std::string StandinChannel::signIn() {
    return _service->signIn();
}

void StandinChannel::signOut(std::string_view sessionId) {
    _service->signOut(sessionId);
}

std::string StandinChannel::extString() {
    // The channel names its user to the game; the account service learns the same from the session itself.
    return "uid=\"" + _service->deviceUser().uid + "\"";
}

std::optional<std::string> StandinChannel::pay(const bridge::ChannelPayment& payment) {
    return _service->pay({.goodsId = payment.goodsId,
                          .amount = payment.amount,
                          .account = payment.accountId,
                          .roleName = payment.roleName,
                          .zoneId = payment.zoneId});
}

std::string StandinChannel::gameToken() {
    return std::string(standin::ChannelService::gameToken());
}

}  // namespace app
