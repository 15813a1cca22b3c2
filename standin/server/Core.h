#pragma once
// The stand-in server without its sockets: state, clock, chance, controls, and the carrying out of one frame.
// Frames are handled one at a time (the server's network thread holds the lock; tests may call in from others).

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Random.h"
#include "common/net/Frame.h"
#include "standin/server/Controls.h"
#include "standin/server/ServerClock.h"
#include "standin/server/ServerSettings.h"
#include "standin/server/Store.h"
#include "standin/server/Tables.h"
#include "standin/server/login/Accounts.h"
#include "standin/server/push/Audience.h"
#include "standin/server/push/Membership.h"
#include "standin/server/role/Roles.h"

namespace standin {

class Request;
struct HandlerEntry;
struct SharedEntry;

// A push for the connections of other roles (and of the requester, when it is among them): every connected role
// of `zone` when that is set, else each of `roles` that is connected. The server stamps each copy with the
// account and session of the connection that it goes on.
struct RoutedPush {
    std::optional<int> zone;
    std::vector<RoleKey> roles;
    common::net::Frame frame;
};

// What the server does after a frame.
struct Outcome {
    std::optional<common::net::Frame> reply;  // none: dropped by the controls, or nothing to answer
    std::vector<common::net::Frame> pushes;   // written after the reply
    std::vector<RoutedPush> routed;           // written to the connections that they name
    std::int64_t delayMs = 0;                 // the reply and its pushes wait this long
    std::int64_t dueMs = 0;                   // until this time of the server's clock
    bool held = false;                        // counted in Controls::heldReplies() until written
    std::int64_t account = 0;                 // the account that the connection now speaks for
    bool cut = false;  // the connection is to be closed, as a broken link: at once, or after delayMs
};

class Core {
public:
    explicit Core(ServerSettings settings);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // Carries out a frame that came on a connection of the zone (kZoneCentre for the zone centre), which spoke
    // for connectionAccount so far.
    Outcome handle(const common::net::Frame& frame, int connectionZone, std::int64_t connectionAccount);

    [[nodiscard]] std::int64_t now() const { return clock.now(); }
    // The zone's open-day number: 1 on the day that the server was first started.
    [[nodiscard]] int openDay() const;
    // Moves the server's clock; the move is kept across restarts.
    void moveClock(std::int64_t seconds);

    ServerSettings settings;
    ServerClock clock;
    Store store;
    Accounts accounts;
    Roles roles;
    Controls controls;
    base::Random random;
    Tables tables;
    // Where the zones listen on 127.0.0.1, filled by the server when it binds.
    std::map<int, std::uint16_t> zonePorts;

    // Called by Request when it loads its role.
    void applyDailyReset(Request& request, Role& role);

    // What belongs to no one role (the guilds, the arena's ladders, the mailboxes...): the class of shared state that
    // a feature's folder registered (Registry::shared), made when the server started. Throws for a class that no
    // feature registered.
    template <class State>
    State& shared() {
        return *static_cast<State*>(sharedState(typeid(State)));
    }
    [[nodiscard]] void* sharedState(std::type_index type);

    // Who belongs to a guild or a chat channel, for the pushes that go to them.
    [[nodiscard]] Membership& membership() { return *_membership; }
    void useMembership(std::unique_ptr<Membership> membership) { _membership = std::move(membership); }

private:
    std::string run(const HandlerEntry& entry, Request& request, bool& success);

    void makeShared(const SharedEntry& entry);

    std::optional<KeptReply> keptReply(std::uint64_t session, std::uint32_t request);
    // A client's greeting on a connection that it opened again: the connection speaks for its session from now
    // on, when that is a session of this zone, and the greeting is answered.
    void greet(const common::net::Frame& frame, int connectionZone, Outcome& outcome);
    // The audiences of a request's pushes, as the roles (or the zone) that each goes to.
    std::vector<RoutedPush> route(std::vector<std::pair<Audience, common::net::Frame>> pushes);

    std::unique_ptr<Membership> _membership;
    // The shared state of the features, in the order made; dropped in the other order, before the state file.
    std::vector<std::shared_ptr<void>> _sharedMade;
    std::map<std::type_index, void*> _shared;
    std::vector<std::type_index> _sharedMaking;
    bool _sharedAllMade = false;

    std::mutex _mutex;
    std::int64_t _openedAt = 0;
    // Answers that hold a password or a token are kept for repeats here and never written to the state; a repeat
    // after a restart is carried out again. Oldest first, bounded.
    std::deque<std::pair<std::pair<std::uint64_t, std::uint32_t>, KeptReply>> _secretReplies;
};

// The body of a refused response: the result code, and every field that the response's message requires at
// its default (a number that the command enums lack gets the code alone).
std::string refusalBody(std::uint32_t responseCommand, int code);

}  // namespace standin
