/*
 * Runs one connection at a time on a network thread of its own. The public methods post their work
 * to that thread, which connects, makes the TLS handshake where one is needed, writes the queued
 * frames one by one and decodes what comes back. News returns through an event queue under a
 * mutex, which poll() empties; a few atomic counters let other threads see what is in flight. The
 * connection state itself needs no lock, since only the network thread touches it. Handlers keep
 * their connection alive and compare it with the current one, so late results of a replaced
 * connection are dropped.
 */
#include "bridge/net/Transport.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "base/Log.h"

namespace bridge {

namespace {

using Clock = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;

constexpr std::size_t kReadChunk = std::size_t{16} * 1024;

// What belongs to one connection. Pending handlers share its ownership, so the stream and its
// buffers outlive closeConnection() until those handlers have run.
struct Connection {
    Connection(asio::io_context& io, asio::ssl::context& tlsContext) : stream(io, tlsContext), resolver(io) {}

    TlsStream stream;  // its lowest layer alone carries a plain connection
    Tcp::resolver resolver;
    bool tls = false;
    bool open = false;
    // True while a write is running; a second write on the same stream before the first ends could
    // mix their bytes.
    bool writing = false;
    // Opened by reconnect(): not being able to open it is quiet, and until it opens or fails it counts in
    // requestsInFlight().
    bool quiet = false;
    bool countsAsReconnect = false;
    // Encoded frames in sending order. The front one is the buffer of the running write; appending
    // to a deque does not move it.
    std::deque<std::string> outbox;
    std::array<char, kReadChunk> chunk{};
    std::optional<common::net::FrameDecoder> decoder;
};

}  // namespace

struct Transport::Impl {
    explicit Impl(TransportSettings s)
        : settings(std::move(s)),
          tlsContext(asio::ssl::context::tls_client),
          deadline(io),
          work(asio::make_work_guard(io)) {
        // A server that offers nothing newer than TLS 1.1 fails the handshake.
        SSL_CTX_set_min_proto_version(tlsContext.native_handle(), TLS1_2_VERSION);
        tlsContext.set_verify_mode(asio::ssl::verify_peer);
        // Started in the body because the mutex, the events and the counters are declared after
        // the thread and would not exist yet in the initialiser list.
        thread = std::thread([this] { io.run(); });
    }

    // The trusted certificates, read on the network thread before the first secure connection: the system's
    // store is large, and a game that only talks to this machine never needs it.
    void loadTrust() {
        if (trustLoaded) return;
        // Set before loading, so a file that cannot be read is warned about once and not tried
        // again for each connection.
        trustLoaded = true;
        tlsContext.set_default_verify_paths();
        if (!settings.caFile.empty()) {
            std::error_code ec;
            tlsContext.load_verify_file(settings.caFile, ec);
            if (ec)
                base::log::warn("Net >> the trusted certificates in {} could not be read: {}", settings.caFile,
                                ec.message());
        }
    }

    ~Impl() {
        // The cleanup runs on the network thread, which owns this state. Without the work guard,
        // io.run() returns once the cancelled handlers have finished, and the join then keeps the
        // members alive until that has happened.
        asio::post(io, [this] {
            closeConnection();
            deadline.cancel();
            work.reset();
        });
        thread.join();
    }

    // --- network thread ---------------------------------------------------------------------------------------

    void emit(TransportEvent::Kind kind, std::string reason = {}, common::net::Frame frame = {}) {
        std::lock_guard lock(mutex);
        TransportEvent& event = events.emplace_back();
        event.kind = kind;
        event.reason = std::move(reason);
        event.frame = std::move(frame);
    }

    // Cancels what the connection was doing and lets go of it. The cancelled handlers still run
    // later, but find that conn has changed and do nothing. Errors are ignored because the socket
    // may never have been connected.
    void closeConnection() {
        if (!conn) return;
        stopCountingReconnect(*conn);
        std::error_code ignored;
        conn->resolver.cancel();
        conn->stream.lowest_layer().shutdown(Tcp::socket::shutdown_both, ignored);
        conn->stream.lowest_layer().close(ignored);
        conn.reset();
    }

    void stopCountingReconnect(Connection& c) {
        // Both opened() and closeConnection() come here; the flag makes sure that one reconnect()
        // is taken off the counter only once.
        if (!c.countsAsReconnect) return;
        c.countsAsReconnect = false;
        --reconnecting;
    }

    // Ends the connection. Outstanding requests are forgotten, and named in the Failed event that tells the player;
    // with nothing outstanding and told to be quiet, only a Closed event tells the bridge.
    void fail(const std::shared_ptr<Connection>& which, const std::string& reason, bool quietWhenIdle) {
        if (which != conn) return;  // an old connection's late news
        // Read before closeConnection(): callers may pass conn itself, and its reset would then
        // empty this reference too.
        const bool quiet = quietWhenIdle || which->quiet;
        closeConnection();
        deadline.cancel();
        // The set yields the numbers in ascending order, which is the sending order as long as
        // callers number their requests upwards.
        std::vector<std::uint32_t> lost(pending.begin(), pending.end());
        pending.clear();
        if (!lost.empty()) emit(TransportEvent::Kind::Idle);
        if (!lost.empty() || !quiet) {
            base::log::warn("Net >> connection to {}:{} ended: {}", endpoint.host, endpoint.port, reason);
            std::lock_guard lock(mutex);
            TransportEvent& event = events.emplace_back();
            event.kind = TransportEvent::Kind::Failed;
            event.reason = reason;
            event.lost = std::move(lost);
        } else {
            base::log::info("Net >> connection to {}:{} closed while idle: {}", endpoint.host, endpoint.port, reason);
            emit(TransportEvent::Kind::Closed, reason);
        }
        // Cleared last, so a client that sees nothing in flight already finds the Idle and Failed
        // events in the queue.
        pendingCount = 0;
    }

    // Ends the connection and forgets outstanding requests without reporting an error.
    void dropQuietly() {
        closeConnection();
        deadline.cancel();
        if (!pending.empty()) {
            pending.clear();
            // Queued before the count drops to 0, for the same reason as in fail().
            emit(TransportEvent::Kind::Idle);
            pendingCount = 0;
        }
    }

    // Waits for the silence to reach the time-out. Reads only move lastActivity and leave the
    // timer alone, so it may fire early and is then set again. With 15 s, a request at 0 s and
    // data at 10 s, it fires at 15 s, sees 5 s of silence and waits until 25 s.
    void armDeadline() {
        deadline.expires_at(lastActivity + settings.timeout);
        deadline.async_wait([this](const std::error_code& ec) {
            // Setting a new expiry or cancelling aborts the old wait; the other two checks catch a
            // wait that had already finished when its reason went away.
            if (ec == asio::error::operation_aborted || pending.empty() || !conn) return;
            if (Clock::now() - lastActivity >= settings.timeout) {
                fail(conn, "The server did not answer in time", false);
            } else {
                armDeadline();
            }
        });
    }

    void doSend(common::net::Frame frame) {
        const bool isRequest = frame.request != 0;
        sendOne(frame);
        pendingCount = static_cast<int>(pending.size());
        // Also reached when sendOne() refused the frame: it then leaves submitted without ever
        // having been in pending.
        if (isRequest) --submitted;
    }

    void sendOne(common::net::Frame& frame) {
        // Refused before anything is touched: the connection and the outstanding requests stay as
        // they were.
        if (frame.body.size() > settings.maxFrameBody) {
            base::log::error("Net >> packet {} of {} bytes exceeds the bound of {} and was not sent", frame.command,
                             frame.body.size(), settings.maxFrameBody);
            emit(TransportEvent::Kind::Failed, "The packet is larger than allowed");
            return;
        }
        if (endpoint.empty()) {
            emit(TransportEvent::Kind::Failed, "No server is set");
            return;
        }
        // This only begins connecting. The frame waits in the outbox until opened() starts the
        // writing.
        if (!conn) startConnect();
        if (frame.request != 0) {
            const bool first = pending.empty();
            pending.insert(frame.request);
            if (first) {
                // The silence is measured from the first outstanding request. Without this, a
                // minute of idling before it would count as a time-out at once. It also makes the
                // time spent connecting count.
                lastActivity = Clock::now();
                armDeadline();
                emit(TransportEvent::Kind::Busy);
            }
        }
        conn->outbox.push_back(common::net::encodeFrame(frame));
        pumpWrites(conn);
    }

    void doReconnect(common::net::Frame greeting) {
        // A frame sent earlier may have opened a connection by the time this runs; the count that
        // reconnect() took is then given back here.
        if (endpoint.empty() || conn) {
            --reconnecting;
            return;
        }
        startConnect();
        // Setting this after startConnect() is early enough, because the handlers run on this same
        // thread and cannot start before this method returns.
        conn->quiet = true;
        conn->countsAsReconnect = true;  // the count that reconnect() took is the connection's now
        conn->outbox.push_back(common::net::encodeFrame(greeting));
    }

    void startConnect() {
        const bool tls = settings.tls == TransportSettings::Tls::Always ||
                         (settings.tls == TransportSettings::Tls::Auto && !isLoopbackHost(endpoint.host));
        if (tls) loadTrust();
        conn = std::make_shared<Connection>(io, tlsContext);
        conn->decoder.emplace(settings.maxFrameBody);
        conn->tls = tls;
        // The handlers hold this copy, both to keep the connection alive and to recognise it once
        // conn points to another.
        auto c = conn;
        c->resolver.async_resolve(endpoint.host, std::to_string(endpoint.port),
                                  [this, c](const std::error_code& ec, const Tcp::resolver::results_type& results) {
                                      if (ec) return fail(c, "The server's address could not be found", false);
                                      // Tries the resolved addresses in turn until one accepts, so
                                      // a host with both v6 and v4 addresses works if either
                                      // answers.
                                      asio::async_connect(c->stream.lowest_layer(), results,
                                                          [this, c](const std::error_code& ec2, const Tcp::endpoint&) {
                                                              if (ec2)
                                                                  return fail(c, "The server refused the connection",
                                                                              false);
                                                              if (c->tls) {
                                                                  startHandshake(c);
                                                              } else {
                                                                  opened(c);
                                                              }
                                                          });
                                  });
    }

    void startHandshake(const std::shared_ptr<Connection>& c) {
        // Names the wanted host in the handshake, so a server with several names can choose the
        // matching certificate.
        SSL_set_tlsext_host_name(c->stream.native_handle(), endpoint.host.c_str());
        // Verifying the chain alone would accept a valid certificate issued for some other host;
        // this also compares the name.
        c->stream.set_verify_callback(asio::ssl::host_name_verification(endpoint.host));
        c->stream.async_handshake(asio::ssl::stream_base::client, [this, c](const std::error_code& ec) {
            if (!ec) return opened(c);
            // Tells a rejected certificate from other handshake failures, so that the player gets
            // the fitting reason.
            const long verify = SSL_get_verify_result(c->stream.native_handle());
            fail(c,
                 verify != X509_V_OK ? "The server's certificate could not be verified"
                                     : "The secure connection could not be made",
                 false);
        });
    }

    void opened(const std::shared_ptr<Connection>& c) {
        if (c != conn) return;
        c->open = true;
        // The quiet of a reconnect covers only the opening; from here the kind of end and the
        // outstanding requests decide what is reported.
        c->quiet = false;
        stopCountingReconnect(*c);
        // Queued before the first read starts, so Opened precedes any frame of this connection.
        emit(TransportEvent::Kind::Opened);
        startRead(c);
        pumpWrites(c);
    }

    template <class Handler>
    void readSome(const std::shared_ptr<Connection>& c, Handler&& handler) {
        // The chunk belongs to the connection, which the handler holds, so it stays valid until
        // the read ends. A plain connection goes past the TLS layer to the socket below.
        auto buffer = asio::buffer(c->chunk);
        if (c->tls) {
            c->stream.async_read_some(buffer, std::forward<Handler>(handler));
        } else {
            c->stream.next_layer().async_read_some(buffer, std::forward<Handler>(handler));
        }
    }

    // The bytes are not copied: they must stay in place until the handler runs, which pumpWrites()
    // ensures by removing the front frame only then.
    template <class Handler>
    void writeAll(const std::shared_ptr<Connection>& c, const std::string& bytes, Handler&& handler) {
        if (c->tls) {
            asio::async_write(c->stream, asio::buffer(bytes), std::forward<Handler>(handler));
        } else {
            asio::async_write(c->stream.next_layer(), asio::buffer(bytes), std::forward<Handler>(handler));
        }
    }

    void startRead(const std::shared_ptr<Connection>& c) {
        // One read runs at a time, and its handler starts the next. An end seen here is quiet when
        // nothing is outstanding.
        readSome(c, [this, c](const std::error_code& ec, std::size_t n) {
            if (c != conn) return;
            if (ec) {
                // A truncated stream is a peer that closed the socket without ending TLS first; it
                // counts as a close like the others.
                const bool closed = ec == asio::error::eof || ec == asio::ssl::error::stream_truncated ||
                                    ec == asio::error::connection_reset;
                return fail(c, closed ? "The server closed the connection" : "The connection was lost", true);
            }
            // Any bytes count as a sign of life, even part of a frame, so a large answer that
            // arrives slowly does not time out.
            lastActivity = Clock::now();
            c->decoder->feed(std::string_view(c->chunk.data(), n));
            // One chunk may complete several frames or none, so the decoder is emptied before the
            // next read.
            while (auto frame = c->decoder->next())
                received(std::move(*frame));
            // Checked after the loop, so frames decoded before the damage still reach the client.
            if (c->decoder->broken()) {
                return fail(c, std::string(common::net::describe(c->decoder->error())), false);
            }
            startRead(c);
        });
    }

    // A request stops counting as in flight only once its answer and the idle news stand in the queue, so whoever
    // sees nothing in flight finds them at the next poll, not a frame later with the busy overlay still up.
    void received(common::net::Frame frame) {
        // With 7 outstanding, frame 7 brings Idle, then Frame, then a count of 0. A frame numbered
        // 0, or with a number not outstanding, is passed on without touching the count.
        const bool answered = frame.request != 0 && pending.erase(frame.request) > 0;
        if (answered && pending.empty()) {
            deadline.cancel();
            emit(TransportEvent::Kind::Idle);
        }
        emit(TransportEvent::Kind::Frame, {}, std::move(frame));
        if (answered) pendingCount = static_cast<int>(pending.size());
    }

    void pumpWrites(const std::shared_ptr<Connection>& c) {
        // Called after queueing, after opening and after each write. While connecting or writing
        // it does nothing, because opened() or the write's handler calls it again.
        if (!c->open || c->writing || c->outbox.empty()) return;
        c->writing = true;
        writeAll(c, c->outbox.front(), [this, c](const std::error_code& ec, std::size_t) {
            if (c != conn) return;
            c->writing = false;
            // Unlike a failed read, a failed write is reported even when no request is
            // outstanding, since a frame was lost.
            if (ec) return fail(c, "The connection was lost", false);
            c->outbox.pop_front();
            pumpWrites(c);
        });
    }

    TransportSettings settings;
    asio::io_context io;
    asio::ssl::context tlsContext;
    asio::steady_timer deadline;
    // Keeps io.run() from returning while there is nothing to wait for, as before the first
    // connection.
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::thread thread;

    // Owned by the network thread.
    bool trustLoaded = false;
    Endpoint endpoint;
    std::shared_ptr<Connection> conn;
    std::set<std::uint32_t> pending;
    Clock::time_point lastActivity{};

    // Guards only events, the one container that both threads use.
    std::mutex mutex;
    std::vector<TransportEvent> events;

    // Frames handed over by the client thread and not yet taken up here, and the size of pending, for
    // requestsInFlight().
    std::atomic<int> submitted{0};
    std::atomic<int> pendingCount{0};
    // A reconnect() handed over or trying to open its connection.
    std::atomic<int> reconnecting{0};
};

Transport::Transport(TransportSettings settings) : _impl(std::make_unique<Impl>(std::move(settings))) {}

Transport::~Transport() = default;

void Transport::setEndpoint(Endpoint endpoint) {
    // Posted work runs in order, so frames sent after this call go to the new endpoint. The bare
    // pointer holds because the destructor joins the network thread first.
    asio::post(_impl->io, [impl = _impl.get(), endpoint = std::move(endpoint)]() mutable {
        // Setting the same endpoint again keeps the open connection and its outstanding requests.
        if (endpoint == impl->endpoint) return;
        impl->dropQuietly();
        impl->endpoint = std::move(endpoint);
    });
}

void Transport::send(common::net::Frame frame) {
    // Counted before posting, so the request shows in requestsInFlight() as soon as send()
    // returns.
    if (frame.request != 0) ++_impl->submitted;
    asio::post(_impl->io, [impl = _impl.get(), frame = std::move(frame)]() mutable { impl->doSend(std::move(frame)); });
}

void Transport::reconnect(common::net::Frame greeting) {
    ++_impl->reconnecting;
    asio::post(_impl->io, [impl = _impl.get(), greeting = std::move(greeting)]() mutable {
        impl->doReconnect(std::move(greeting));
    });
}

void Transport::abandon(std::string reason) {
    asio::post(_impl->io, [impl = _impl.get(), reason = std::move(reason)] {
        // Without a connection nothing happens, and no event is queued.
        if (impl->conn) impl->fail(impl->conn, reason, true);
    });
}

void Transport::disconnect() {
    // What arrived before the disconnect and was not yet taken belongs to the conversation that ended: drop it
    // now, and again when the network thread gets to the disconnect, for what came in meanwhile.
    auto dropEvents = [impl = _impl.get()] {
        std::lock_guard lock(impl->mutex);
        impl->events.clear();
    };
    dropEvents();
    asio::post(_impl->io, [impl = _impl.get(), dropEvents] {
        // Comes before dropQuietly(), so that the Idle event which that may queue survives.
        dropEvents();
        impl->dropQuietly();
    });
}

std::vector<TransportEvent> Transport::poll() {
    std::vector<TransportEvent> out;
    std::lock_guard lock(_impl->mutex);
    // The swap leaves an empty queue and holds the lock only for a moment.
    out.swap(_impl->events);
    return out;
}

const TransportSettings& Transport::settings() const {
    // Read without a lock, since the settings do not change after construction.
    return _impl->settings;
}

int Transport::requestsInFlight() const {
    // The network thread counts a request as pending before it stops counting it as submitted, so reading in
    // this order may count one twice for a moment but never misses one.
    const int submitted = _impl->submitted;
    return submitted + _impl->pendingCount + _impl->reconnecting;
}

}  // namespace bridge
