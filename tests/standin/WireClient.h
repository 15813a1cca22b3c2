#pragma once
// A plain client of the game's frames for the stand-in server's tests: it writes what the test says, bytes and
// all, and waits a bounded time for what comes back.

#include <google/protobuf/message.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/net/Frame.h"
#include "protocol/CommandOf.h"

namespace test {

class WireClient {
public:
    explicit WireClient(std::uint16_t port);

    // The session number that frames carry: a random one of the client's own until a zone login offers one.
    std::uint64_t session;
    // The account of the last frame that named one.
    std::uint64_t account = 0;

    void writeRaw(const std::string& bytes);
    // Sends a request and returns its request number.
    std::uint32_t send(std::uint32_t command, const std::string& body, bool resend = false,
                       std::optional<std::uint32_t> request = std::nullopt);
    // The next frame, or nothing when none came in time or the server closed the connection.
    std::optional<common::net::Frame> receive(std::chrono::milliseconds wait = std::chrono::seconds(10));
    // True when the server has closed the connection (reads end) within the wait.
    bool closedByServer(std::chrono::milliseconds wait = std::chrono::seconds(10));

    // Sends the request and waits for its reply, keeping pushes that come before it in `pushes`.
    template <class Rsp, class Req>
    Rsp call(const Req& message, common::net::Frame* replyFrame = nullptr) {
        const std::uint32_t request = send(pb::commandOf<Req>(), message.SerializePartialAsString());
        return awaitReply<Rsp>(request, replyFrame);
    }

    template <class Rsp>
    Rsp awaitReply(std::uint32_t request, common::net::Frame* replyFrame = nullptr) {
        for (;;) {
            auto frame = receive();
            if (!frame) throw std::runtime_error("no reply from the server");
            if (frame->request == 0) {
                pushes.push_back(*frame);
                continue;
            }
            if (frame->request != request) continue;
            if (frame->command != static_cast<std::uint32_t>(pb::commandOf<Rsp>()))
                throw std::runtime_error("a reply of another command");
            Rsp response;
            if (!response.ParseFromString(frame->body)) throw std::runtime_error("a reply that does not parse");
            if (replyFrame) *replyFrame = *frame;
            return response;
        }
    }

    std::vector<common::net::Frame> pushes;

private:
    asio::io_context _io;
    asio::ip::tcp::socket _socket;
    common::net::FrameDecoder _decoder;
    std::uint32_t _nextRequest = 1;
    bool _closed = false;
};

}  // namespace test
