#pragma once
// One request being carried out by the stand-in server: what a handler may read and change. Everything that it
// changes is kept only when the response says success.

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/net/Frame.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "standin/server/login/Accounts.h"
#include "standin/server/push/Audience.h"
#include "standin/server/role/Role.h"

namespace base {
class Random;
}

namespace standin {

class Core;

class Request {
public:
    Request(Core& core, const common::net::Frame& frame, int connectionZone, std::optional<Session> session);

    Core& core() { return _core; }
    // A class of shared state that a feature keeps (Core::shared): request.shared<Guilds>().
    template <class State>
    State& shared() {
        return *static_cast<State*>(sharedState(typeid(State)));
    }
    // Server time in Unix seconds.
    [[nodiscard]] std::int64_t now() const;
    base::Random& random();

    // The zone of the connection that the request came on (kZoneCentre for the zone centre).
    [[nodiscard]] int connectionZone() const { return _connectionZone; }
    [[nodiscard]] const std::optional<Session>& session() const { return _session; }
    // The command of the request's frame.
    [[nodiscard]] std::uint32_t command() const { return _frame.command; }
    // The role of the zone login; loading it applies a pending daily reset and the energy regained since the last
    // request. Throws Refused without a login.
    Role& role();
    [[nodiscard]] bool roleLoaded() const { return _role.has_value(); }

    // Changes for this reply's ext (or, on a reply that holds ext back, for the role's next one).
    void attach(const pb::ext_info& ext);
    // Changes for another role's next reply (or this role's, when it is this one's key).
    void attachTo(RoleKey key, const pb::ext_info& ext);

    // A push to the requesting role, sent after the reply on this connection.
    template <class Push>
    void push(const Push& message) {
        _pushes.push_back(framed(message));
    }
    // A push to whoever the audience names that is connected when the reply goes out: one role, or every
    // connected role of a zone, a guild or a chat channel (push/Audience.h). The requesting role, when it is among
    // them, gets it after its reply. Like every push, it is dropped when the request is refused.
    template <class Push>
    void pushTo(const Audience& audience, const Push& message) {
        _routed.push_back({audience, framed(message)});
    }

    // Login handlers: the account that the reply's frame names, and the session number that it offers.
    void answerAs(std::int64_t account) { _answerAccount = account; }
    void offerSession(std::uint64_t number) { _offeredSession = number; }

private:
    friend class Core;

    [[nodiscard]] void* sharedState(std::type_index type);

    template <class Push>
    static common::net::Frame framed(const Push& message) {
        common::net::Frame frame;
        frame.command = static_cast<std::uint32_t>(pb::commandOf<Push>());
        message.SerializePartialToString(&frame.body);
        return frame;
    }

    Core& _core;
    const common::net::Frame& _frame;
    int _connectionZone;
    std::optional<Session> _session;
    std::optional<Role> _role;
    pb::ext_info _ext;
    bool _hasExt = false;
    std::vector<common::net::Frame> _pushes;
    std::vector<std::pair<Audience, common::net::Frame>> _routed;
    std::optional<std::int64_t> _answerAccount;
    std::optional<std::uint64_t> _offeredSession;
};

}  // namespace standin
