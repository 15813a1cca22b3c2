#pragma once
// One request being carried out by the stand-in server: what a handler may read and change. Everything that it
// changes is kept only when the response says success.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/net/Frame.h"
#include "protocol/CommandOf.h"
#include "protocol/common.pb.h"
#include "standin/server/login/Accounts.h"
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
    // Server time in Unix seconds.
    [[nodiscard]] std::int64_t now() const;
    base::Random& random();

    // The zone of the connection that the request came on (kZoneCentre for the zone centre).
    [[nodiscard]] int connectionZone() const { return _connectionZone; }
    [[nodiscard]] const std::optional<Session>& session() const { return _session; }
    // The role of the zone login; loading it applies a pending daily reset and the energy regained since the last
    // request. Throws Refused without a login.
    Role& role();
    [[nodiscard]] bool roleLoaded() const { return _role.has_value(); }

    // Changes for this reply's ext (or, on a reply that holds ext back, for the role's next one).
    void attach(const pb::ext_info& ext);
    // Changes for another role's next reply (or this role's, when it is this one's key).
    void attachTo(RoleKey key, const pb::ext_info& ext);

    // A push to send after the reply, on this connection.
    template <class Push>
    void push(const Push& message) {
        common::net::Frame frame;
        frame.command = static_cast<std::uint32_t>(pb::commandOf<Push>());
        message.SerializePartialToString(&frame.body);
        _pushes.push_back(std::move(frame));
    }

    // Login handlers: the account that the reply's frame names, and the session number that it offers.
    void answerAs(std::int64_t account) { _answerAccount = account; }
    void offerSession(std::uint64_t number) { _offeredSession = number; }

private:
    friend class Core;

    Core& _core;
    const common::net::Frame& _frame;
    int _connectionZone;
    std::optional<Session> _session;
    std::optional<Role> _role;
    pb::ext_info _ext;
    bool _hasExt = false;
    std::vector<common::net::Frame> _pushes;
    std::optional<std::int64_t> _answerAccount;
    std::optional<std::uint64_t> _offeredSession;
};

}  // namespace standin
