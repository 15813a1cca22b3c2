/*
 * Decides when a broken zone connection is tried again, and finds out whether the zone has moved.
 * It does not touch that connection: the caller reports its opening, its end and the zone's
 * welcome, and carries out the step that pump() returns. Times come in from the caller, so pauses
 * and waits are plain comparisons. After a number of failed tries it asks the zone centre for the
 * zone's address over a separate Transport, which pump() polls.
 */
#include "bridge/net/ZoneReconnect.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <limits>

#include "base/Log.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone_center.pb.h"

namespace bridge {

namespace {

// The pauses before the first tries after a break; later tries wait the longest of them.
constexpr std::array<std::int64_t, 4> kZoneReconnectPausesMs = {1000, 2000, 4000, 5000};
// The zone list of the game's own channel, as the login scene asks for it.
constexpr int kZoneReconnectChannel = 1;

// No failed try gives 1000 ms, two give 4000, and three or more stay at 5000.
std::int64_t pauseAfter(int failedTries) {
    const auto at = std::min(static_cast<std::size_t>(failedTries), kZoneReconnectPausesMs.size() - 1);
    return kZoneReconnectPausesMs[at];
}

}  // namespace

ZoneReconnect::ZoneReconnect(TransportSettings settings) : _settings(std::move(settings)) {
    // Draws again on 0, so the session number of the questions is never 0.
    while (_askSession == 0)
        randombytes_buf(&_askSession, sizeof _askSession);
}

ZoneReconnect::~ZoneReconnect() = default;

void ZoneReconnect::enterZone(Endpoint zoneCentre, int zoneId) {
    _centre = std::move(zoneCentre);
    _zoneId = zoneId;
    welcomed();
}

void ZoneReconnect::leave() {
    _zoneId = 0;
    welcomed();
    // Drops a question still under way; destroying its Transport waits for that network thread to
    // finish.
    _asking.reset();
}

void ZoneReconnect::ended(std::int64_t nowMs) {
    if (!inZone()) return;
    // pump() gave this connection up and counted the failure already; counting its end too would
    // lengthen the pauses twice.
    if (_givingUp) {
        _givingUp = false;
        return;
    }
    // The break was known, so what ended is a try, or a connection still waiting for its welcome.
    if (_broken) {
        tryFailed(nowMs);
        return;
    }
    _broken = true;
    _trying = false;
    _awaitingWelcome = false;
    // Usually the first pause of 1000 ms. Failed tries still count if the game's own request
    // reopened the connection and no welcome followed.
    _nextTryMs = nowMs + pauseAfter(_failedTries);
}

void ZoneReconnect::tryFailed(std::int64_t nowMs) {
    _trying = false;
    _awaitingWelcome = false;
    ++_failedTries;
    // Asks again at each further multiple, in case the zone moves later.
    if (_failedTries % kTriesBeforeAsking == 0) ask();
    _nextTryMs = nowMs + pauseAfter(_failedTries);
}

void ZoneReconnect::opened(std::int64_t nowMs) {
    if (!_trying) {
        // The game's own request opened it: its answer, or its time-out, tells whether the zone is there.
        _broken = false;
        return;
    }
    _trying = false;
    // An open connection does not yet prove that the zone answers. _broken stays set until the
    // welcome, so an end before it counts as a failed try.
    _awaitingWelcome = true;
    _welcomeByMs = nowMs + kWelcomeWaitMs;
}

// Clears the whole state of a break; enterZone() and leave() use it as their reset too.
void ZoneReconnect::welcomed() {
    if (_awaitingWelcome) base::log::info("Net >> zone {} is back: the connection is open again", _zoneId);
    _broken = false;
    _trying = false;
    _awaitingWelcome = false;
    _givingUp = false;
    _failedTries = 0;
}

ZoneReconnect::Step ZoneReconnect::pump(std::int64_t nowMs, const Endpoint& current) {
    Step step;
    if (_asking) {
        bool done = false;
        for (TransportEvent& event : _asking->poll()) {
            if (event.kind == TransportEvent::Kind::Failed || event.kind == TransportEvent::Kind::Closed) {
                base::log::info("Net >> the zone centre could not be asked where zone {} is: {}", _zoneId,
                                event.reason);
                done = true;
            } else if (event.kind == TransportEvent::Kind::Frame && event.frame.request == _askRequest) {
                done = true;
                const auto found = readAnswer(event.frame.body);
                // The address already in use is no news: the tries and their pauses go on as
                // before.
                if (found && *found != current) {
                    base::log::info("Net >> zone {} is at {}:{} now", _zoneId, found->host, found->port);
                    step.moveTo = found;
                    _failedTries = 0;
                    // A new address is due at once, so the same step can carry both moveTo and
                    // tryNow.
                    _nextTryMs = nowMs;
                }
            }
        }
        if (done) _asking.reset();
    }
    if (inZone() && _awaitingWelcome && nowMs >= _welcomeByMs) {
        base::log::info("Net >> the zone's old address answers no greeting; giving it up");
        step.giveUp = true;
        // Makes ended() ignore the end that giving up will cause.
        _givingUp = true;
        tryFailed(nowMs);
    }
    // At most one try runs at a time, and none while a welcome is awaited.
    if (!inZone() || !_broken || _trying || _awaitingWelcome || nowMs < _nextTryMs) return step;
    _trying = true;
    step.tryNow = true;
    return step;
}

int ZoneReconnect::requestsInFlight() const {
    return _asking ? _asking->requestsInFlight() : 0;
}

void ZoneReconnect::ask() {
    // One question at a time; without a centre address there is nobody to ask.
    if (_asking || _centre.empty()) return;
    base::log::info("Net >> asking the zone centre {}:{} where zone {} is", _centre.host, _centre.port, _zoneId);
    _asking = std::make_unique<Transport>(_settings);
    _asking->setEndpoint(_centre);
    pb::zc_zone_list_req question;
    question.set_channel_id(kZoneReconnectChannel);
    common::net::Frame frame;
    frame.command = static_cast<std::uint32_t>(pb::commandOf<pb::zc_zone_list_req>());
    // Wraps from the maximum to 1, because Transport treats 0 as no request and would not time it
    // out.
    _askRequest = _askRequest == std::numeric_limits<std::uint32_t>::max() ? 1 : _askRequest + 1;
    frame.request = _askRequest;
    frame.session = _askSession;
    frame.body = question.SerializeAsString();
    _asking->send(std::move(frame));
}

std::optional<Endpoint> ZoneReconnect::readAnswer(const std::string& body) const {
    pb::zc_zone_list_rsp answer;
    if (!answer.ParseFromString(body)) {
        base::log::warn("Net >> the zone centre's zone list could not be read");
        return std::nullopt;
    }
    if (answer.ret() != pb::msg_ret::success) {
        base::log::info("Net >> the zone centre refused the zone list: {}", answer.ret());
        return std::nullopt;
    }
    for (const auto& zone : answer.zones()) {
        if (static_cast<int>(zone.zone_id()) != _zoneId) continue;
        // The port is checked before the cast to 16 bits, where 65537 would turn into 1.
        if (zone.port() == 0 || zone.port() > std::numeric_limits<std::uint16_t>::max() || zone.ip().empty())
            return std::nullopt;
        return Endpoint{zone.ip(), static_cast<std::uint16_t>(zone.port())};
    }
    base::log::info("Net >> the zone centre no longer lists zone {}", _zoneId);
    return std::nullopt;
}

}  // namespace bridge
