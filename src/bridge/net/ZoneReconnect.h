#pragma once
// Brings the connection to the zone's server back by itself once it broke, so that a server that was stopped
// and started again finds its running clients again: a first try a second after the break, then after longer and
// longer pauses, for as long as the zone login lasts. A try has worked once the server answers its greeting; a
// connection that opens but brings no answer (another program on the zone's old port) is given up as a failed
// try. After every third failed try in a row, it asks the zone centre where the zone is now, on a short
// connection of its own; a zone that came back elsewhere is then spoken to there.
//
// It decides only when to try and where: the bridge opens the connection (Transport::reconnect, with a
// greeting) and tells it how that went. Requests are never resent here: what a broken connection took with it
// waits for the player's "Retry".
//
//   zone.enterZone(centre, zoneId);               // after the zone login
//   zone.ended(nowMs);  zone.opened(nowMs);  zone.welcomed();  // the zone connection's news
//   const auto step = zone.pump(nowMs, current);               // once a frame
//   if (step.giveUp) transport.abandon(...); if (step.moveTo) ...; if (step.tryNow) transport.reconnect(greeting);

#include <cstdint>
#include <memory>
#include <optional>

#include "bridge/net/Endpoint.h"
#include "bridge/net/Transport.h"

namespace bridge {

class ZoneReconnect {
public:
    // Tries that fail, in a row, before the zone centre is asked where the zone is.
    static constexpr int kTriesBeforeAsking = 3;
    // How long a try's open connection may leave its greeting unanswered.
    static constexpr std::int64_t kWelcomeWaitMs = 3000;

    explicit ZoneReconnect(TransportSettings settings);
    ~ZoneReconnect();
    ZoneReconnect(const ZoneReconnect&) = delete;
    ZoneReconnect& operator=(const ZoneReconnect&) = delete;

    // The zone login succeeded: from now on a broken connection is opened again. The zone centre is asked
    // where zone `zoneId` is when tries fail.
    void enterZone(Endpoint zoneCentre, int zoneId);
    // Back to the zone centre (a new login): nothing is tried any more.
    void leave();
    [[nodiscard]] bool inZone() const { return _zoneId != 0; }

    // The zone's connection ended, or a try could not open it.
    void ended(std::int64_t nowMs);
    // The zone's connection is open.
    void opened(std::int64_t nowMs);
    // The server answered the greeting, or any request: the zone is there.
    void welcomed();

    struct Step {
        bool giveUp = false;             // the try's connection brought no answer: end it
        bool tryNow = false;             // open the connection again now
        std::optional<Endpoint> moveTo;  // the zone is at this address now: speak to it there
    };
    // What to do at this moment; `current` is where the zone's connection goes now.
    Step pump(std::int64_t nowMs, const Endpoint& current);

    // The zone centre's answer while it is on its way, for Global::requestsInFlight().
    [[nodiscard]] int requestsInFlight() const;

private:
    void ask();
    // A try failed: counts it, asks the zone centre at every third, and sets the pause before the next.
    void tryFailed(std::int64_t nowMs);
    std::optional<Endpoint> readAnswer(const std::string& body) const;

    TransportSettings _settings;
    Endpoint _centre;
    int _zoneId = 0;
    bool _broken = false;           // the connection is down
    bool _trying = false;           // a try is on its way
    bool _awaitingWelcome = false;  // a try's connection opened; its greeting is not answered yet
    bool _givingUp = false;         // a try's connection is being ended: its end is counted already
    int _failedTries = 0;           // in a row
    std::int64_t _nextTryMs = 0;
    std::int64_t _welcomeByMs = 0;
    std::unique_ptr<Transport> _asking;  // the short connection to the zone centre, while a question is out
    std::uint32_t _askRequest = 0;
    std::uint64_t _askSession = 0;
};

}  // namespace bridge
