#pragma once
// The connection to the game server: framed TCP, over TLS with a checked certificate for any host that is not
// loopback. One network thread does all the waiting; the client thread hands it frames and takes what arrived
// once per frame with poll(), so nothing here blocks a frame.
//
// Contract:
// - send() opens a connection when there is none, so the first frame after a failure reconnects.
// - A frame with a request number counts as outstanding until a frame with the same number comes back. The
//   first outstanding request brings a Busy event, the last answer an Idle event.
// - While a request is outstanding, silence of more than the time-out ends the connection with a Failed event;
//   so do a refused connection, a failed TLS handshake, a damaged or oversized frame and a close by the server.
//   A close while nothing is outstanding is quiet. Failed always follows Idle when requests were outstanding.
//   A Failed event names the requests that were outstanding, which the connection took with it. An end that is
//   quiet brings a Closed event instead, which the player is not told of.
// - reconnect() opens a connection when there is none and writes its greeting first. Its failure is quiet (a
//   Closed event) unless a request was handed over meanwhile. Every connection that opens brings an Opened event.
// - disconnect(), and setEndpoint() with another endpoint, end the connection quietly and forget the outstanding
//   requests (with an Idle event when there were any). disconnect() also drops every event not yet polled.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge/net/Endpoint.h"
#include "common/net/Frame.h"

namespace bridge {

struct TransportSettings {
    enum class Tls {
        Auto,    // TLS unless the host is loopback
        Always,  // TLS everywhere (tests use it on loopback)
        Never,
    };
    std::uint32_t maxFrameBody = common::net::kDefaultMaxFrameBody;
    // How long connecting, and waiting for the answer to an outstanding request, may take.
    std::chrono::milliseconds timeout{15000};
    Tls tls = Tls::Auto;
    // A file of certificates trusted besides the system's (a private server, or a test's own).
    std::string caFile;
};

struct TransportEvent {
    enum class Kind { Frame, Busy, Idle, Failed, Closed, Opened };
    Kind kind = Kind::Frame;
    common::net::Frame frame;         // Frame
    std::string reason;               // Failed, Closed: what went wrong, in plain English
    std::vector<std::uint32_t> lost;  // Failed: the request numbers that had no answer, in the order sent
};

class Transport {
public:
    explicit Transport(TransportSettings settings = {});
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // Where the next frames go. A different endpoint ends the current connection quietly.
    void setEndpoint(Endpoint endpoint);
    void send(common::net::Frame frame);
    // Opens a connection to the endpoint when there is none, with `greeting` as its first frame; a connection
    // that is there already is left as it is.
    void reconnect(common::net::Frame greeting);
    // Ends the connection as a failure would: what it had outstanding is named in a Failed event, and with
    // nothing outstanding a Closed event tells why.
    void abandon(std::string reason);
    void disconnect();

    // Everything that happened since the last call, in order.
    std::vector<TransportEvent> poll();

    // Requests handed to send() whose answer has not yet arrived from the network (an answer that arrived but
    // was not yet polled counts as arrived), and 1 more while a reconnect() is being tried. A failure or a
    // disconnect forgets them. Safe from any thread.
    [[nodiscard]] int requestsInFlight() const;

    [[nodiscard]] const TransportSettings& settings() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bridge
