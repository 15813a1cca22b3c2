#pragma once
// A server on loopback that speaks the frame protocol, for the transport's tests. Each accepted connection runs
// on its own thread; what the peer answers to a frame is up to the test's reply function. With a certificate
// and key the peer speaks TLS.

#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/net/Frame.h"

namespace test {

class PeerConnection {
public:
    virtual ~PeerConnection() = default;
    // Writes raw bytes, each piece separately (the tests split frames this way).
    virtual void write(const std::string& bytes) = 0;
    virtual void close() = 0;
    void reply(const common::net::Frame& to, std::string body, std::uint64_t account = 0, std::uint64_t session = 0) {
        common::net::Frame f;
        f.command = to.command + 1;
        f.request = to.request;
        f.account = account;
        f.session = session ? session : to.session;
        f.body = std::move(body);
        write(common::net::encodeFrame(f));
    }
};

class TestPeer {
public:
    using OnFrame = std::function<void(PeerConnection&, const common::net::Frame&)>;

    // certFile and keyFile given: TLS.
    explicit TestPeer(OnFrame onFrame, const std::string& certFile = {}, const std::string& keyFile = {});
    ~TestPeer();

    [[nodiscard]] std::uint16_t port() const { return _port; }
    // Every frame received so far, on any connection.
    [[nodiscard]] std::vector<common::net::Frame> frames() const;
    [[nodiscard]] int connections() const { return _connections; }
    // Closes every open connection from the server's side.
    void dropConnections();

private:
    void acceptLoop();
    void serve(const std::shared_ptr<asio::ip::tcp::socket>& socket);

    OnFrame _onFrame;
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::unique_ptr<asio::ssl::context> _tls;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::thread _acceptThread;
    mutable std::mutex _mutex;
    std::vector<common::net::Frame> _frames;
    std::list<std::thread> _threads;
    std::vector<std::shared_ptr<PeerConnection>> _open;
};

// A throw-away self-signed certificate for "localhost" and 127.0.0.1, written as PEM files into folder.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;
};
TestCertificate makeTestCertificate(const std::string& folder, const std::string& name);

}  // namespace test
