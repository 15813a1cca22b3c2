#pragma once
// The stand-in distribution channel behind the bridge's SDK: the channel SDK's calls go to the stand-in channel
// service, which the in-process game server's account service checks sessions with.

#include <memory>

#include "bridge/SdkManager.h"

namespace standin {
class ChannelService;
}

namespace app {

class StandinChannel : public bridge::ChannelBackend {
public:
    explicit StandinChannel(std::shared_ptr<standin::ChannelService> service) : _service(std::move(service)) {}

    std::string signIn() override;
    void signOut(std::string_view sessionId) override;
    std::string extString() override;
    std::optional<std::string> pay(const bridge::ChannelPayment& payment) override;
    std::string gameToken() override;

private:
    std::shared_ptr<standin::ChannelService> _service;
};

}  // namespace app
