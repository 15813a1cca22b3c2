/*
 * Accepts loopback connections on one thread and serves each accepted socket on its own thread,
 * which decodes frames, records them and hands them to the test's callback. Plain and TLS
 * connections differ in setup but share one read loop, because the loop reads through a function
 * object. Recorded frames and open connections are shared between the threads under one mutex.
 * Shutdown depends on its order: the stop flag, the accept thread, the open connections, then the
 * serving threads. A separate helper creates the key and certificate that a TLS peer needs.
 */
#include "TestPeer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <sys/socket.h>

#include <cstdio>
#include <stdexcept>

namespace test {

namespace {

using Tcp = asio::ip::tcp;

class PlainConnection final : public PeerConnection {
public:
    explicit PlainConnection(std::shared_ptr<Tcp::socket> s) : socket(std::move(s)) {}
    void write(const std::string& bytes) override {
        std::lock_guard lock(mutex);
        std::error_code ec;
        // The overload with an error code keeps a write to a client that has gone from throwing on
        // the serving thread, where an escaping exception would end the process.
        asio::write(*socket, asio::buffer(bytes), ec);
    }
    // Only shuts the socket down: the serving thread, blocked in a read, then sees the end and closes it.
    void close() override { ::shutdown(socket->native_handle(), SHUT_RDWR); }
    std::size_t readSome(char* data, std::size_t size, std::error_code& ec) {
        return socket->read_some(asio::buffer(data, size), ec);
    }
    std::shared_ptr<Tcp::socket> socket;
    std::mutex mutex;
};

class TlsConnection final : public PeerConnection {
public:
    TlsConnection(Tcp::socket s, asio::ssl::context& ctx) : stream(std::move(s), ctx) {}
    void write(const std::string& bytes) override {
        std::lock_guard lock(mutex);
        std::error_code ec;
        asio::write(stream, asio::buffer(bytes), ec);
    }
    // Shuts down the TCP socket beneath the stream, so the client sees a bare end without a TLS
    // closing message.
    void close() override { ::shutdown(stream.lowest_layer().native_handle(), SHUT_RDWR); }
    asio::ssl::stream<Tcp::socket> stream;
    std::mutex mutex;
};

}  // namespace

// Port 0 lets the system choose a free port. The acceptor already listens once constructed, so a
// client may connect before acceptLoop runs.
TestPeer::TestPeer(OnFrame onFrame, const std::string& certFile, const std::string& keyFile)
    : _onFrame(std::move(onFrame)), _acceptor(_io, Tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    if (!certFile.empty()) {
        _tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        _tls->use_certificate_chain_file(certFile);
        _tls->use_private_key_file(keyFile, asio::ssl::context::pem);
    }
    _port = _acceptor.local_endpoint().port();
    // Started last: serving threads read _tls without a lock, so it must be complete before a
    // connection is accepted.
    _acceptThread = std::thread([this] { acceptLoop(); });
}

TestPeer::~TestPeer() {
    // Must be set before the wake-up connection, or acceptLoop would serve it as a client and
    // block again.
    _stopping = true;
    std::error_code ec;
    {
        // Wake the blocked accept by connecting once; it then sees that the peer stops.
        Tcp::socket poke(_io);
        poke.connect(Tcp::endpoint(asio::ip::make_address("127.0.0.1"), _port), ec);
    }
    // After this join nothing adds to _threads, so the loop at the end can walk the list without
    // the lock.
    _acceptThread.join();
    _acceptor.close(ec);
    dropConnections();
    for (auto& t : _threads)
        t.join();
}

void TestPeer::acceptLoop() {
    while (!_stopping) {
        auto socket = std::make_shared<Tcp::socket>(_io);
        std::error_code ec;
        _acceptor.accept(*socket, ec);
        if (ec || _stopping) return;
        socket->set_option(Tcp::no_delay(true), ec);
        ++_connections;
        std::lock_guard lock(_mutex);
        _threads.emplace_back([this, socket] { serve(socket); });
    }
}

void TestPeer::serve(const std::shared_ptr<Tcp::socket>& socket) {
    std::shared_ptr<PeerConnection> conn;
    std::function<std::size_t(char*, std::size_t, std::error_code&)> readSome;
    if (_tls) {
        // The stream takes the descriptor out of the shared socket; from here on the connection is
        // reached through tls.
        auto tls = std::make_shared<TlsConnection>(std::move(*socket), *_tls);
        std::error_code ec;
        tls->stream.handshake(asio::ssl::stream_base::server, ec);
        if (ec) return;
        readSome = [tls](char* d, std::size_t n, std::error_code& e) {
            return tls->stream.read_some(asio::buffer(d, n), e);
        };
        conn = tls;
    } else {
        auto plain = std::make_shared<PlainConnection>(socket);
        readSome = [plain](char* d, std::size_t n, std::error_code& e) { return plain->readSome(d, n, e); };
        conn = plain;
    }
    {
        std::lock_guard lock(_mutex);
        _open.push_back(conn);
    }
    common::net::FrameDecoder decoder;
    char chunk[4096];
    // A connection registered after the destructor emptied _open is not shut down there, but
    // _stopping is already set by then, so this test ends the thread before it reads.
    while (!_stopping) {
        std::error_code ec;
        const std::size_t n = readSome(chunk, sizeof chunk, ec);
        if (ec) return;
        if (!decoder.feed(std::string_view(chunk, n))) return;
        while (auto frame = decoder.next()) {
            {
                // The lock ends before the callback, which may therefore call frames() or
                // dropConnections(). Recording first means that a client holding the reply finds
                // its request in frames().
                std::lock_guard lock(_mutex);
                _frames.push_back(*frame);
            }
            _onFrame(*conn, *frame);
        }
    }
}

std::vector<common::net::Frame> TestPeer::frames() const {
    std::lock_guard lock(_mutex);
    return _frames;
}

void TestPeer::dropConnections() {
    std::lock_guard lock(_mutex);
    for (auto& c : _open)
        c->close();
    _open.clear();
}

TestCertificate makeTestCertificate(const std::string& folder, const std::string& name) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("no key");
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(cert, subject);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients match the host against the alternative names; CA:TRUE lets this same certificate
    // serve as the trusted root.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers all the fields above, so it comes last.
    X509_sign(cert, key, EVP_sha256());

    TestCertificate out{folder + "/" + name + ".crt", folder + "/" + name + ".key"};
    FILE* f = std::fopen(out.certFile.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
    f = std::fopen(out.keyFile.c_str(), "w");
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

}  // namespace test
