/*
 * Carries frames between a test and the server over one loopback connection. Sending blocks until
 * the bytes are written; receiving runs the io context by hand up to a deadline and passes what
 * arrives through a decoder.
 */
#include "WireClient.h"

#include <sodium.h>

#include <array>
#include <asio/connect.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace test {

WireClient::WireClient(std::uint16_t port) : _socket(_io) {
    randombytes_buf(&session, sizeof session);
    _socket.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port));
    _socket.set_option(asio::ip::tcp::no_delay(true));
}

void WireClient::writeRaw(const std::string& bytes) {
    asio::write(_socket, asio::buffer(bytes));
}

std::uint32_t WireClient::send(std::uint32_t command, const std::string& body, bool resend,
                               std::optional<std::uint32_t> request) {
    common::net::Frame frame;
    frame.command = command;
    // A number given by the caller, as for a resend, leaves the counter where it is.
    frame.request = request ? *request : _nextRequest++;
    frame.account = account;
    frame.session = session;
    frame.resend = resend;
    frame.body = body;
    writeRaw(common::net::encodeFrame(frame));
    return frame.request;
}

std::optional<common::net::Frame> WireClient::receive(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Decoded frames go out before the closed check, so those that came ahead of the server's
        // close are not lost.
        if (auto frame = _decoder.next()) {
            if (frame->account != 0) account = frame->account;
            return frame;
        }
        if (_closed || _decoder.broken()) return std::nullopt;
        std::array<char, 4096> buffer{};
        std::size_t got = 0;
        bool done = false;
        _socket.async_read_some(asio::buffer(buffer), [&](std::error_code error, std::size_t n) {
            done = true;
            if (!error)
                got = n;
            else if (error != asio::error::operation_aborted)
                _closed = true;
        });
        _io.restart();
        _io.run_until(deadline);
        // The handler refers to locals of this call, so a read still pending must be cancelled and
        // its handler run before returning. Bytes that came in at the last moment make `got`
        // nonzero and are still decoded.
        if (!done) {
            _socket.cancel();
            _io.restart();
            _io.run();
            if (got == 0) return std::nullopt;
        }
        _decoder.feed(std::string_view(buffer.data(), got));
    }
}

bool WireClient::closedByServer(std::chrono::milliseconds wait) {
    while (receive(wait)) {
    }
    return _closed;
}

}  // namespace test
