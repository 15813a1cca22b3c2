#include "standin/server/Server.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "base/Log.h"
#include "common/net/Frame.h"
#include "standin/server/Core.h"
#include "standin/server/RoleTemplates.h"
#include "standin/server/Zones.h"

namespace standin {

namespace {

using asio::ip::tcp;

class Connection;

// Answers that wait for the server's clock to reach their time. The clock may be a test's stepped clock, so the
// server looks at it often rather than setting a timer for the wait itself.
class Delays {
public:
    Delays(asio::io_context& io, Core& core) : _timer(io), _core(core) {}

    // With `cut`, the connection closes at that time instead of being written to.
    void add(std::shared_ptr<Connection> connection, std::string bytes, std::int64_t dueMs, bool held,
             bool cut = false) {
        _waiting.push_back({std::move(connection), std::move(bytes), dueMs, held, cut});
        if (_waiting.size() == 1) arm();
    }

private:
    struct Waiting {
        std::shared_ptr<Connection> connection;
        std::string bytes;
        std::int64_t dueMs;
        bool held;
        bool cut;
    };
    static constexpr std::chrono::milliseconds kLook{5};

    void arm() {
        _timer.expires_after(kLook);
        _timer.async_wait([this](std::error_code error) {
            if (error) return;
            release();
            if (!_waiting.empty()) arm();
        });
    }
    void release();

    asio::steady_timer _timer;
    Core& _core;
    std::deque<Waiting> _waiting;
};

// The open connections, for the pushes that go to other roles than the requester's. Used on the server's thread
// only.
class Connections {
public:
    void add(const std::shared_ptr<Connection>& connection);
    // Writes each push to the connections that it names, except `serving`: its copies come back, encoded, to go
    // after its own reply.
    std::string deliver(const std::vector<RoutedPush>& routed, const Connection& serving);

private:
    std::vector<std::weak_ptr<Connection>> _open;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Core& core, int zone, Delays& delays, Connections& connections)
        : _socket(std::move(socket)), _core(core), _zone(zone), _delays(delays), _connections(connections) {}

    void start() { read(); }

    // The role that this connection speaks for since its zone login; none on the zone centre or before.
    [[nodiscard]] std::optional<RoleKey> role() const {
        if (_zone == kZoneCentre || _account == 0) return std::nullopt;
        return RoleKey{_account, _zone};
    }
    [[nodiscard]] bool hears(const RoutedPush& push) const {
        const auto key = role();
        if (!key) return false;
        if (push.zone) return *push.zone == key->zone;
        return std::find(push.roles.begin(), push.roles.end(), *key) != push.roles.end();
    }
    // A push as this connection's client expects it: named for its account and its session.
    [[nodiscard]] std::string encode(common::net::Frame frame) const {
        frame.request = 0;
        frame.account = static_cast<std::uint64_t>(_account);
        frame.session = _session;
        return common::net::encodeFrame(frame);
    }

private:
    void read() {
        _socket.async_read_some(asio::buffer(_buffer), [self = shared_from_this()](std::error_code error,
                                                                                   std::size_t n) {
            if (error) return;  // the client closed, or the server stops
            if (!self->_decoder.feed(std::string_view(self->_buffer.data(), n))) {
                base::log::warn("Stand-in >> closing a connection: {}", common::net::describe(self->_decoder.error()));
                self->close();
                return;
            }
            while (auto frame = self->_decoder.next())
                self->serve(*frame);
            if (self->_decoder.broken()) {
                base::log::warn("Stand-in >> closing a connection: {}", common::net::describe(self->_decoder.error()));
                self->close();
                return;
            }
            self->read();
        });
    }

    void serve(const common::net::Frame& frame) {
        Outcome outcome;
        try {
            outcome = _core.handle(frame, _zone, _account);
        } catch (const std::exception& error) {
            // The transaction was rolled back: the request is as if it never came.
            base::log::error("Stand-in >> command {} could not be carried out: {}", frame.command, error.what());
            close();
            return;
        }
        _account = outcome.account;
        if (outcome.reply) _session = outcome.reply->session;
        // The others hear at once; this connection's copies go after its reply, or are lost with it.
        std::string routed = _connections.deliver(outcome.routed, *this);
        if (outcome.cut && outcome.delayMs > 0) {
            _delays.add(shared_from_this(), {}, outcome.dueMs, outcome.held, true);
            return;
        }
        if (outcome.cut) {
            close();
            return;
        }
        if (!outcome.reply) return;
        std::string bytes = common::net::encodeFrame(*outcome.reply);
        for (const auto& push : outcome.pushes)
            bytes += common::net::encodeFrame(push);
        bytes += routed;
        if (outcome.delayMs <= 0) {
            write(std::move(bytes));
            return;
        }
        _delays.add(shared_from_this(), std::move(bytes), outcome.dueMs, outcome.held);
    }

public:
    // A write on its way still reads the front of the outbox, so what waits there is left to it: it ends with an
    // error, and nothing is written after the close.
    void close() {
        std::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

    void write(std::string bytes) {
        if (!_socket.is_open()) return;
        _outbox.push_back(std::move(bytes));
        if (_outbox.size() == 1) writeFront();
    }

private:
    void writeFront() {
        asio::async_write(_socket, asio::buffer(_outbox.front()),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (error) {
                                  self->close();
                                  return;
                              }
                              self->_outbox.pop_front();
                              if (!self->_outbox.empty()) self->writeFront();
                          });
    }

    tcp::socket _socket;
    Core& _core;
    int _zone;
    Delays& _delays;
    Connections& _connections;
    std::int64_t _account = 0;
    std::uint64_t _session = 0;  // of the last reply: the one that the client speaks for
    common::net::FrameDecoder _decoder;
    std::array<char, 16384> _buffer{};
    std::deque<std::string> _outbox;
};

void Connections::add(const std::shared_ptr<Connection>& connection) {
    std::erase_if(_open, [](const std::weak_ptr<Connection>& open) { return open.expired(); });
    _open.push_back(connection);
}

std::string Connections::deliver(const std::vector<RoutedPush>& routed, const Connection& serving) {
    std::string own;
    if (routed.empty()) return own;
    std::erase_if(_open, [](const std::weak_ptr<Connection>& open) { return open.expired(); });
    for (const RoutedPush& push : routed) {
        for (const auto& open : _open) {
            const auto connection = open.lock();
            if (!connection || !connection->hears(push)) continue;
            if (connection.get() == &serving)
                own += connection->encode(push.frame);
            else
                connection->write(connection->encode(push.frame));
        }
    }
    return own;
}

void Delays::release() {
    const std::int64_t now = _core.clock.wallMs();
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        if (it->dueMs > now) {
            ++it;
            continue;
        }
        if (it->held) _core.controls.release(it->dueMs);
        if (it->cut)
            it->connection->close();
        else
            it->connection->write(std::move(it->bytes));
        it = _waiting.erase(it);
    }
}

}  // namespace

class Server::Impl {
public:
    explicit Impl(ServerSettings settings) : _settings(std::move(settings)) {}

    void start() {
        if (_started) throw std::logic_error("a stand-in server starts once");
        _started = true;
        const auto names = roleTemplateNames();
        if (std::find(names.begin(), names.end(), _settings.role) == names.end())
            throw std::runtime_error("no role template named \"" + _settings.role + "\"");
        _core = std::make_unique<Core>(_settings);
        _delays = std::make_unique<Delays>(_io, *_core);
        const auto loopback = asio::ip::address_v4::loopback();
        listen(kZoneCentre, tcp::endpoint(loopback, _settings.port));
        for (const ZoneConfig& zone : kZones)
            if (zone.open) listenForZone(zone.id);
        _thread = std::thread([this] { _io.run(); });
        base::log::info("Stand-in >> serving on 127.0.0.1:{}", port());
    }

    void stop() {
        _io.stop();
        if (_thread.joinable()) _thread.join();
    }

    [[nodiscard]] std::uint16_t port() const { return _core ? _core->zonePorts.at(kZoneCentre) : 0; }
    [[nodiscard]] std::uint16_t zonePort(int zone) const {
        if (!_core || zone == kZoneCentre) return 0;
        const auto found = _core->zonePorts.find(zone);
        return found == _core->zonePorts.end() ? 0 : found->second;
    }
    Core& core() {
        if (!_core) throw std::logic_error("the stand-in server has not started");
        return *_core;
    }

private:
    void listen(int zone, const tcp::endpoint& endpoint) {
        auto& acceptor = _acceptors.emplace_back(_io);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        _core->zonePorts[zone] = acceptor.local_endpoint().port();
        accept(acceptor, zone);
    }

    // A zone keeps its address across restarts, as a real zone does, so that running clients come back to it:
    // its port is kept in the state. Where another program holds that port now, the zone takes a free one and
    // keeps that; clients then find it through the zone list.
    void listenForZone(int zone) {
        const std::string key = zonePortKey(zone);
        const auto kept = _core->store.meta(key);
        const auto loopback = asio::ip::address_v4::loopback();
        std::uint16_t keptPort = 0;
        if (kept) {
            const auto [end, error] = std::from_chars(kept->data(), kept->data() + kept->size(), keptPort);
            if (error != std::errc() || end != kept->data() + kept->size()) keptPort = 0;
        }
        bool bound = false;
        if (keptPort != 0) {
            try {
                listen(zone, tcp::endpoint(loopback, keptPort));
                bound = true;
            } catch (const std::system_error& error) {
                _acceptors.pop_back();
                base::log::warn("Stand-in >> zone {} cannot listen on its port {} again ({}); it takes another", zone,
                                keptPort, error.what());
            }
        }
        if (!bound) listen(zone, tcp::endpoint(loopback, 0));
        const std::string port = std::to_string(_core->zonePorts.at(zone));
        if (kept != port) _core->store.setMeta(key, port);
    }

    static std::string zonePortKey(int zone) { return "zone_port_" + std::to_string(zone); }

    void accept(tcp::acceptor& acceptor, int zone) {
        acceptor.async_accept([this, &acceptor, zone](std::error_code error, tcp::socket socket) {
            if (error) return;
            std::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket), *_core, zone, *_delays, _connections);
            _connections.add(connection);
            connection->start();
            accept(acceptor, zone);
        });
    }

    ServerSettings _settings;
    asio::io_context _io;
    std::unique_ptr<Core> _core;
    std::unique_ptr<Delays> _delays;
    Connections _connections;
    std::deque<tcp::acceptor> _acceptors;
    std::thread _thread;
    bool _started = false;
};

Server::Server(ServerSettings settings) : _impl(std::make_unique<Impl>(std::move(settings))) {}

Server::~Server() {
    stop();
}

void Server::start() {
    _impl->start();
}

void Server::stop() {
    _impl->stop();
}

std::uint16_t Server::port() const {
    return _impl->port();
}

std::uint16_t Server::zonePort(int zone) const {
    return _impl->zonePort(zone);
}

Controls& Server::controls() {
    return _impl->core().controls;
}

Core& Server::core() {
    return _impl->core();
}

}  // namespace standin
