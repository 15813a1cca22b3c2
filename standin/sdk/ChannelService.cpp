/*
 * Keeps one channel account, its open sessions and its recorded orders in memory, with only the
 * account written to disk. signIn() makes a session id that verify() later turns back into the
 * account, and pay() makes an order id that order() and confirmed() look up. The public methods
 * take the same mutex for this state, as they may be called from different threads; pay() checks
 * its order before locking.
 */
#include "standin/sdk/ChannelService.h"

#include <sodium.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/Log.h"

namespace standin {

namespace {

constexpr const char* kUserFile = "channel-user.txt";
constexpr std::size_t kSessionBytes = 16;

// The names that the channel gives its new accounts, with four digits after them.
constexpr std::string_view kNicknames[] = {"Wandering Lark", "Quiet Fox", "Bright Heron", "Amber Wolf", "Silver Finch"};

// Two hex digits stand for each byte, so 16 bytes give 32 characters. sodium_bin2hex also writes a
// closing zero, which needs the extra place and is then popped off.
std::string randomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    return hex;
}

// randombytes_uniform(n) gives 0 to n - 1, so the uid has nine digits, 100000000 to 999999999, and
// the number after the nickname runs from 1000 to 9999.
ChannelUser newUser() {
    const std::uint32_t pick = randombytes_uniform(static_cast<std::uint32_t>(std::size(kNicknames)));
    const std::uint32_t digits = 1000 + randombytes_uniform(9000);
    return {.uid = std::to_string(100000000 + randombytes_uniform(900000000)),
            .nickname = std::string(kNicknames[pick]) + " " + std::to_string(digits)};
}

}  // namespace

ChannelService::ChannelService(std::filesystem::path folder) : _folder(std::move(folder)) {
    // Comes before newUser(), which draws random numbers. A repeated start returns 1, so only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    if (_folder.empty()) {
        _user = newUser();
        return;
    }
    std::ifstream in(_folder / kUserFile);
    std::string uid, nickname;
    // The file holds the uid on its first line and the nickname on its second. If it is missing,
    // or either line is empty, a new account is made and written over it.
    if (in && std::getline(in, uid) && std::getline(in, nickname) && !uid.empty() && !nickname.empty()) {
        _user = {uid, nickname};
        return;
    }
    _user = newUser();
    std::filesystem::create_directories(_folder);
    std::ofstream(_folder / kUserFile) << _user.uid << "\n" << _user.nickname << "\n";
}

ChannelUser ChannelService::deviceUser() const {
    std::lock_guard lock(_mutex);
    return _user;
}

std::string ChannelService::signIn() {
    std::lock_guard lock(_mutex);
    std::string session = randomHex(kSessionBytes);
    _sessions.emplace(session, _user.uid);
    base::log::info("Stand-in >> channel account {} signed in", _user.uid);
    return session;
}

void ChannelService::signOut(std::string_view sessionId) {
    std::lock_guard lock(_mutex);
    // The transparent comparison finds a string_view without building a string. An unknown session
    // id is ignored.
    if (auto it = _sessions.find(sessionId); it != _sessions.end()) _sessions.erase(it);
}

std::optional<ChannelUser> ChannelService::verify(std::string_view sessionId) const {
    std::lock_guard lock(_mutex);
    const auto it = _sessions.find(sessionId);
    if (it == _sessions.end() || it->second != _user.uid) return std::nullopt;
    return _user;
}

std::optional<std::string> ChannelService::pay(ChannelOrder order) {
    // Written as a negation so that NaN is refused along with zero and negative amounts.
    if (order.goodsId.empty() || !(order.amount > 0)) return std::nullopt;
    std::lock_guard lock(_mutex);
    order.orderId = "ord-" + randomHex(8);
    // Copied out first, because the order is moved into the map before the id is returned.
    const std::string id = order.orderId;
    // Hands the late asks to this one order and sets the counter to 0, so the order after it is
    // confirmed at the first ask.
    order.unconfirmedAsks = std::exchange(_lateAsks, 0);
    // The order id is the buyer's receipt: it stays out of the log.
    base::log::info("Stand-in >> channel order for goods {} ({}) in zone {}", order.goodsId, order.amount,
                    order.zoneId);
    _orders.emplace(id, std::move(order));
    return id;
}

std::optional<ChannelOrder> ChannelService::order(std::string_view orderId) const {
    std::lock_guard lock(_mutex);
    const auto it = _orders.find(orderId);
    if (it == _orders.end()) return std::nullopt;
    return it->second;
}

void ChannelService::confirmLate(int asks) {
    std::lock_guard lock(_mutex);
    _lateAsks = asks;
}

// After confirmLate(2) and a payment, the first two asks return false and lower the count from 2
// to 0; the third returns true. An unknown order is false however often it is asked for.
bool ChannelService::confirmed(std::string_view orderId) {
    std::lock_guard lock(_mutex);
    const auto it = _orders.find(orderId);
    if (it == _orders.end()) return false;
    if (it->second.unconfirmedAsks <= 0) return true;
    --it->second.unconfirmedAsks;
    return false;
}

int ChannelService::payments() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_orders.size());
}

}  // namespace standin
