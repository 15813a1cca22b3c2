// The bridge's transport: request numbers and resends, what a broken connection took with it, the zone's
// reconnection, the handlers' registrations and the login state that the frames carry.

#include "bridge/Global.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Run.h"
#include "bridge/NativeCommands.h"
#include "bridge/net/Transport.h"
#include "bridge/net/ZoneReconnect.h"

namespace bridge {

namespace {

// How many of the latest packets a resend is matched against: enough for a battle request sent before a few
// heartbeats.
constexpr std::size_t kRecentPackets = 16;

}  // namespace

// --- network ----------------------------------------------------------------------------------------------------

std::uint32_t Global::requestNumberFor(std::uint32_t command, const std::string& body, bool resend) {
    // A resend keeps the number of the packet it repeats, matched on both command and body. The
    // search runs from the newest entry back, so of two identical packets the later one's number
    // is used. A resend that matches nothing falls through and is numbered like a new packet.
    if (resend) {
        for (auto it = _recent.rbegin(); it != _recent.rend(); ++it) {
            if (it->command == command && it->body == body) return it->request;
        }
    }
    const std::uint32_t request = _nextRequest;
    // After UINT32_MAX the count goes on with 1, so a request never carries the 0 that marks a
    // push.
    _nextRequest = _nextRequest == UINT32_MAX ? 1 : _nextRequest + 1;  // 0 marks a push
    _recent.push_back({command, body, request});
    // The oldest entry leaves when a seventeenth arrives; a resend of that packet would then get a
    // new number.
    if (_recent.size() > kRecentPackets) _recent.pop_front();
    return request;
}

void Global::sendPkg(std::uint32_t command, const std::string& bytes, std::size_t length, int flag) {
    // The length may be shorter than the text, which cuts the body, but a longer one is reduced to
    // what is there.
    if (length > bytes.size()) {
        base::log::warn("Bridge >> packet {} claims {} bytes but has {}; sending what it has", command, length,
                        bytes.size());
        length = bytes.size();
    }
    const bool resend = flag == 1;
    std::string body = bytes.substr(0, length);
    // When this packet was among the lost ones, resendLost has already sent it under its first
    // number, so going on would send it twice. Otherwise the lost packets have gone out first and
    // this one follows.
    if (resend && resendLost(command, body)) return;
    SentPacket packet{command, std::move(body), 0};
    // The body has been moved into the packet by now, so the lookup must read packet.body.
    packet.request = requestNumberFor(command, packet.body, resend);
    transmit(packet, resend);
}

void Global::transmit(const SentPacket& packet, bool resend) {
    common::net::Frame frame;
    frame.command = packet.command;
    frame.body = packet.body;
    frame.resend = resend;
    frame.request = packet.request;
    frame.account = static_cast<std::uint64_t>(_acctId);
    frame.session = _session;
    _transport->send(std::move(frame));
    // The request number identifies an entry. A resend of a request that is still waiting adds no
    // second one, while a packet coming back from _lost, which keepLost took out of _unanswered,
    // is entered again.
    const bool waiting = std::any_of(_unanswered.begin(), _unanswered.end(),
                                     [&](const SentPacket& sent) { return sent.request == packet.request; });
    if (!waiting) _unanswered.push_back(packet);
}

void Global::keepLost(const std::vector<std::uint32_t>& lost) {
    for (const std::uint32_t request : lost) {
        const auto found = std::find_if(_unanswered.begin(), _unanswered.end(),
                                        [&](const SentPacket& sent) { return sent.request == request; });
        // A number with no waiting packet is skipped, which also covers a number listed twice: the
        // first pass has already moved its packet.
        if (found == _unanswered.end()) continue;
        _lost.push_back(std::move(*found));
        _unanswered.erase(found);
    }
    // Packets are appended at the back, so the front is the oldest. With 18 kept, the first two
    // are logged and dropped.
    while (_lost.size() > kRecentPackets) {
        base::log::warn("Bridge >> request {} ({}) lost with the connection is too old to be sent again",
                        _lost.front().request, _lost.front().command);
        _lost.pop_front();
    }
}

bool Global::resendLost(std::uint32_t command, const std::string& body) {
    if (_lost.empty()) return false;
    // The packets move to a local container, so _lost is empty while transmit runs and anything
    // added to it meanwhile cannot disturb the loop. The clear is needed because a moved-from
    // container is not guaranteed to be empty.
    auto lost = std::move(_lost);
    _lost.clear();
    bool among = false;
    for (const SentPacket& packet : lost) {
        base::log::info("Bridge >> sending request {} ({}) again: the connection took it unanswered", packet.request,
                        packet.command);
        transmit(packet, true);
        // Every lost packet is sent again, not just the one asked for; the result only tells
        // whether that one was among them.
        among = among || (packet.command == command && packet.body == body);
    }
    return among;
}

void Global::reconnectZone(std::int64_t nowMs) {
    // One step may ask for several things, and they are carried out in this order: a new address
    // is set before the greeting is sent, so the greeting goes there.
    const ZoneReconnect::Step step = _zoneReconnect->pump(nowMs, _endpoint);
    if (step.giveUp) _transport->abandon("The zone's server did not answer the greeting");
    if (step.moveTo) {
        // What is still on its way to the old address will find nobody there: it waits for "Retry" with the rest.
        std::vector<std::uint32_t> outstanding;
        // The numbers are copied out first because keepLost erases from _unanswered as it works.
        for (const SentPacket& sent : _unanswered)
            outstanding.push_back(sent.request);
        keepLost(outstanding);
        _transport->setEndpoint(*step.moveTo);
        _endpoint = *step.moveTo;
        // This comes after the packets are in _lost and the endpoint has changed, so a handler
        // that retries at once finds both in place.
        if (!outstanding.empty()) _registry.deliverCommand(NativeCmd::ERR_SOCKET, "The zone's server has moved");
    }
    if (step.tryNow) {
        common::net::Frame greeting;
        greeting.command = common::net::kGreetingCommand;
        greeting.account = static_cast<std::uint64_t>(_acctId);
        greeting.session = _session;
        _transport->reconnect(std::move(greeting));
    }
}

int Global::requestsInFlight() const {
    // A busy asset manager counts as one request, however much it has to do.
    return _transport->requestsInFlight() + _zoneReconnect->requestsInFlight() + (_assetsMgr.busy() ? 1 : 0);
}

void Global::RegisterNetworkCmd(std::uint32_t command, NetworkHandler handler) {
    _registry.registerNetwork(command, std::move(handler));
}

void Global::UnregisterNetworkCmd(std::uint32_t command, const NetworkHandler& handler) {
    _registry.unregisterNetwork(command, handler);
}

void Global::RegisterCmdWithParas(std::string_view nativeCommand, CommandHandler handler) {
    _registry.registerCommand(nativeCommand, std::move(handler));
}

void Global::UnregisterCmdWithParas(std::string_view nativeCommand, const CommandHandler& handler) {
    _registry.unregisterCommand(nativeCommand, handler);
}

void Global::RegisterCmd(std::string_view nativeCommand, CommandHandler handler) {
    // This is the same registry call as in RegisterCmdWithParas, so both names share one set of
    // handlers.
    _registry.registerCommand(nativeCommand, std::move(handler));
}

void Global::UnregistCmd(std::string_view nativeCommand, const CommandHandler& handler) {
    _registry.unregisterCommand(nativeCommand, handler);
}

void Global::requireLoad(const std::vector<std::string>& moduleNames, std::string_view nativeCommand) {
    std::string loaded;
    for (const std::string& name : moduleNames) {
        // The comma goes before every name but the first: names a and b give "a","b". An empty
        // list still posts the command, with an empty text.
        if (!loaded.empty()) loaded += ',';
        loaded += '"' + name + '"';
    }
    postNativeCommand(nativeCommand, std::move(loaded));
}

void Global::CleanAllCmd() {
    _registry.clear();
    // Texts already queued go too, so none posted before the call is left for handlers registered
    // after it.
    _nativeQueue.clear();
}

void Global::postNativeCommand(std::string_view nativeCommand, std::string text) {
    // The name is copied because the queue outlives the caller's view.
    _nativeQueue.emplace_back(std::string(nativeCommand), std::move(text));
}

// --- login state ------------------------------------------------------------------------------------------------

void Global::reLogin() {
    _transport->disconnect();
    _transport->setEndpoint(_settings.server);
    _endpoint = _settings.server;
    _zoneReconnect->leave();
    _unanswered.clear();
    _lost.clear();
    _acctId = 0;
    _zoneId = 0;
    _session = freshSession();
    _offeredSession = 0;
    // With the sent packets forgotten, a resend after the new login cannot pick up a number from
    // the old one. The counter itself is not reset, so numbering carries on.
    _recent.clear();
}

void Global::setServerInfo(std::string_view address, int port) {
    // The range is checked before the cast to 16 bits, which would turn 65536 into 0.
    if (port <= 0 || port > 65535) {
        base::log::error("Bridge >> refused the server {}:{}: not a port", address, port);
        return;
    }
    Endpoint endpoint{std::string(address), static_cast<std::uint16_t>(port)};
    // Setting the address already in use changes nothing, so requests waiting there stay in
    // _unanswered.
    if (endpoint == _endpoint) return;
    // The transport forgets what the old endpoint had not answered; nothing of it goes to the new one.
    _unanswered.clear();
    _lost.clear();
    _transport->setEndpoint(endpoint);
    _endpoint = std::move(endpoint);
}

void Global::setSessionID() {
    if (_offeredSession == 0) {
        base::log::warn("Bridge >> a zone login was recorded but the server offered no session");
        return;
    }
    _session = _offeredSession;
    // An offered session is used once: a second call without a new offer only logs the warning and
    // leaves _session alone.
    _offeredSession = 0;
    _zoneReconnect->enterZone(_settings.server, _zoneId);
}

std::string Global::getLoadedModuleNames() const {
    std::string text;
    // Without a current run the list is empty. Otherwise it has the quoted, comma-separated form
    // that requireLoad posts.
    if (!base::Run::exists()) return text;
    for (const std::string& name : base::Run::current().typeNames()) {
        if (!text.empty()) text += ',';
        text += '"' + name + '"';
    }
    return text;
}

}  // namespace bridge
