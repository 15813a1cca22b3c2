// The wire: decoding frames as they come off a socket, and a request's round trip through the transport over
// loopback, network thread and per-frame hand-over included.

#include <benchmark/benchmark.h>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <thread>

#include "bridge/net/Transport.h"
#include "common/net/Frame.h"

namespace {

// Frames of 1 KiB, arriving in pieces of a typical segment size.
void frameDecode(benchmark::State& state) {
    constexpr std::size_t kFrames = 256;
    constexpr std::size_t kSegment = 1448;
    // The whole stream is encoded before the timed loop, so that only feeding and decoding are
    // measured.
    std::string stream;
    for (std::size_t i = 0; i < kFrames; ++i) {
        common::net::Frame f;
        f.command = 1026;
        f.request = static_cast<std::uint32_t>(i + 1);
        f.body.assign(1024, static_cast<char>('a' + i % 26));
        stream += common::net::encodeFrame(f);
    }
    std::size_t frames = 0;
    for (auto _ : state) {
        // A new decoder for each pass starts without bytes left from the one before.
        common::net::FrameDecoder decoder;
        for (std::size_t at = 0; at < stream.size(); at += kSegment) {
            // The last piece is usually shorter; substr cuts it to what remains.
            decoder.feed(std::string_view(stream).substr(at, kSegment));
            // One piece can hold the ends of two frames, so the decoder is drained each time; an
            // unfinished frame waits in it for the next feed.
            while (auto f = decoder.next()) {
                benchmark::DoNotOptimize(f->body.data());
                ++frames;
            }
        }
    }
    // Counts encoded bytes, so whatever encodeFrame adds to the bodies is included.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["frame_decode_mib_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * stream.size()) / (1024.0 * 1024.0), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(frameDecode);

// An echo server on loopback answers each frame at once with its request number.
class Echo {
public:
    // Port 0 lets the system choose a free one, which port() reads back. The acceptor listens from
    // here on, so a client can connect before the thread reaches accept.
    Echo() : _acceptor(_io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        _thread = std::thread([this] {
            asio::ip::tcp::socket socket(_io);
            _acceptor.accept(socket);
            socket.set_option(asio::ip::tcp::no_delay(true));
            common::net::FrameDecoder decoder;
            char chunk[4096];
            std::error_code ec;
            while (true) {
                const std::size_t n = socket.read_some(asio::buffer(chunk), ec);
                if (ec || !decoder.feed(std::string_view(chunk, n))) return;
                while (auto f = decoder.next()) {
                    // The answer's command is the request's plus one, 1029 becoming 1030, while
                    // the request number stays for the client to match.
                    f->command += 1;
                    asio::write(socket, asio::buffer(common::net::encodeFrame(*f)), ec);
                }
            }
        });
    }
    // The thread serves a single connection and returns when reading fails or the decoder refuses
    // the bytes, so a client must have connected and left before this join can finish.
    ~Echo() { _thread.join(); }
    std::uint16_t port() const { return _acceptor.local_endpoint().port(); }

private:
    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::thread _thread;
};

void loopbackRoundTrip(benchmark::State& state) {
    Echo echo;
    double totalUs = 0;
    std::int64_t trips = 0;
    {
        bridge::Transport transport;
        transport.setEndpoint({"127.0.0.1", echo.port()});
        std::uint32_t request = 0;
        for (auto _ : state) {
            common::net::Frame f;
            f.command = 1029;
            f.request = ++request;
            const auto start = std::chrono::steady_clock::now();
            transport.send(f);
            bool answered = false;
            // Polls without sleeping, so that no pause is added to the measured trip.
            while (!answered) {
                for (const auto& e : transport.poll()) {
                    // Keeps a match found earlier in the same batch when other events follow it.
                    answered =
                        answered || (e.kind == bridge::TransportEvent::Kind::Frame && e.frame.request == request);
                }
            }
            totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            ++trips;
        }
        // Ends the connection that Echo's thread is reading from; its destructor waits for that.
        transport.disconnect();
    }
    state.counters["loopback_round_trip_us"] = trips ? totalUs / static_cast<double>(trips) : 0;
}
BENCHMARK(loopbackRoundTrip)->Iterations(2000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
