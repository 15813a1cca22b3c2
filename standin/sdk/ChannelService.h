#pragma once
// The stand-in distribution channel: its account service and its till. A channel build signs the device's channel
// account in and gets a session id; the game's account service checks that session id with the channel before
// it issues a login token of its own. Payments are recorded with an order id; no money moves.
//
// The game and the stand-in game server share one instance, each from its own thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct ChannelUser {
    std::string uid;
    std::string nickname;
};

struct ChannelOrder {
    std::string orderId;
    std::string goodsId;
    double amount = 0;
    std::int64_t account = 0;
    std::string roleName;
    int zoneId = 0;
    // Delivery asks still to come before the channel's confirmation of the payment reaches the game's server.
    int unconfirmedAsks = 0;
};

class ChannelService {
public:
    // Keeps the device's channel account in folder/channel-user.txt, so that it stays the same over restarts;
    // an empty folder keeps it in memory.
    explicit ChannelService(std::filesystem::path folder);

    // What identifies the game to this channel.
    [[nodiscard]] static std::string_view gameToken() { return "talsun-standin"; }

    // Signs the device's channel account in; its fresh session id.
    std::string signIn();
    void signOut(std::string_view sessionId);
    // The channel user of a session that is signed in.
    [[nodiscard]] std::optional<ChannelUser> verify(std::string_view sessionId) const;
    [[nodiscard]] ChannelUser deviceUser() const;

    // Records a payment; its order id, or nothing when the channel refuses it (no goods, no amount).
    std::optional<std::string> pay(ChannelOrder order);
    [[nodiscard]] std::optional<ChannelOrder> order(std::string_view orderId) const;
    // The next order's confirmation reaches the game's server late: its first `asks` delivery asks find it
    // unconfirmed, as when the channel's notice is slow.
    void confirmLate(int asks);
    // Whether the game's server has the channel's confirmation of the order; an ask before it counts one.
    bool confirmed(std::string_view orderId);
    [[nodiscard]] int payments() const;

private:
    std::filesystem::path _folder;
    mutable std::mutex _mutex;
    ChannelUser _user;
    std::map<std::string, std::string, std::less<>> _sessions;  // session id -> uid
    std::map<std::string, ChannelOrder, std::less<>> _orders;
    int _lateAsks = 0;
};

}  // namespace standin
