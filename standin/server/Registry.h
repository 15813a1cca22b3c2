#pragma once
// The stand-in server's handlers. Each feature registers its own from one file of its own, with one line per
// request:
//
//   namespace {
//   pb::role_notify_rsp heartbeat(standin::Request& request, const pb::role_notify_req&) { ... }
//   const standin::Handlers roleHandlers([](standin::Registry& r) {
//       r.on(heartbeat);
//       r.on(zoneList).open().holdsExt();
//   });
//   }  // namespace
//
// The sources of a folder are compiled together (cmake/Unity.cmake): the object and the handlers are named after
// their file, so that two files of one feature do not define the same name.
// A handler takes the parsed request and returns its response; the command numbers come from the two types, and a
// response that is not the request's number + 1 does not compile. A handler that acts on the role of the zone login
// takes it after the request, loaded:
//
//   pb::signin_reward_rsp signClaim(standin::Request& request, standin::Role& role, const pb::signin_reward_req&);
//
// A response whose ret is left unset answers success. A handler refuses by returning a response whose ret is not
// success, or by throwing Refused; either way nothing that it changed is kept. Attached changes queued for the role
// are added to every successful response, unless the registration says otherwise.

#include <google/protobuf/message.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "protocol/CommandOf.h"

namespace pb {
class ext_info;
}  // namespace pb

namespace standin {

class Core;
class Request;
class Role;
class Store;

// Thrown by a handler to refuse with a result code; the response carries the code alone.
class Refused : public std::runtime_error {
public:
    explicit Refused(int code) : std::runtime_error("refused"), _code(code) {}
    [[nodiscard]] int code() const { return _code; }

private:
    int _code;
};

struct HandlerEntry {
    std::uint32_t command = 0;
    std::string name;  // the request's type name, for the log
    std::function<std::unique_ptr<google::protobuf::Message>(Request&, std::string_view body)> run;
    bool open = false;           // served without a zone login
    bool holdsExt = false;       // the client ignores ext on this reply: queued changes wait for the next one
    bool extOnRefusal = false;   // a refusal still carries the queued changes
    std::vector<int> keepsBack;  // ext_info fields never put on this reply: applying them would send it again
    bool secretReply = false;    // the reply holds a password or token: its copy for repeats stays in memory
};

// The options of one registration, set by chaining.
class HandlerOptions {
public:
    explicit HandlerOptions(HandlerEntry& entry) : _entry(entry) {}
    HandlerOptions& open() {
        _entry.open = true;
        return *this;
    }
    HandlerOptions& holdsExt() {
        _entry.holdsExt = true;
        return *this;
    }
    HandlerOptions& extOnRefusal() {
        _entry.extOnRefusal = true;
        return *this;
    }
    HandlerOptions& secretReply() {
        _entry.secretReply = true;
        return *this;
    }
    HandlerOptions& keepsBack(int extField) {
        _entry.keepsBack.push_back(extField);
        return *this;
    }

private:
    HandlerEntry& _entry;
};

// A step of the 05:00 reset for what a feature keeps outside the role's "daily" state (which the reset empties
// by itself): it starts the feature's day again on the role.
using DailyReset = std::function<void(Request&, Role&)>;
// A step that runs whenever a request loads its role, after its daily reset: what a feature tells a role at the
// first request after a time of day (the Black Market's restocks).
using RoleLoaded = std::function<void(Request&, Role&)>;
// A step that runs when a request that loaded its role succeeds, before the role is written: what the server keeps
// up to date from the rest of the role, whichever handler changed it (the team's power).
using RoleKept = std::function<void(Request&, Role&)>;
// A step that runs on a successful reply's attached changes as they go out, when the request loaded its role: what
// a record that a feature attaches must tell as it stands at that moment (the day's guild boss fights).
using ExtSent = std::function<void(Request&, Role&, pb::ext_info&)>;

// A class of shared state: what belongs to no one role (a guild, the arena's ladder, a mailbox), kept in tables
// of its own in the server's state. The server makes one of each when it starts, from its maker; a maker may ask
// the core for another one, which is then made first.
struct SharedEntry {
    std::type_index type;
    std::string name;  // the class's type name, for the log
    std::function<std::shared_ptr<void>(Core&)> make;
};

// The server's state file, for the makers of shared state.
Store& storeOf(Core& core);
// The role of the request's zone login (Request::role()), for the handlers that take it.
Role& roleOf(Request& request);

class Registry {
public:
    template <class Rsp, class Req>
    HandlerOptions on(Rsp (*handler)(Request&, const Req&)) {
        return bind<Rsp, Req>([handler](Request& request, const Req& message) { return handler(request, message); });
    }
    // A handler that acts on the role of the zone login gets it loaded, as Request::role() loads it; a request
    // without a zone login is refused before it.
    template <class Rsp, class Req>
    HandlerOptions on(Rsp (*handler)(Request&, Role&, const Req&)) {
        return bind<Rsp, Req>(
            [handler](Request& request, const Req& message) { return handler(request, roleOf(request), message); });
    }
    template <class Rsp, class Req>
    HandlerOptions on(Rsp (*handler)(Request&, const Role&, const Req&)) {
        return bind<Rsp, Req>(
            [handler](Request& request, const Req& message) { return handler(request, roleOf(request), message); });
    }

    void onDailyReset(DailyReset step) { _resets.push_back(std::move(step)); }
    void onRoleLoaded(RoleLoaded step) { _loaded.push_back(std::move(step)); }
    void onRoleKept(RoleKept step) { _kept.push_back(std::move(step)); }
    void onExtSent(ExtSent step) { _extSent.push_back(std::move(step)); }

    // A class of shared state, made from the state file (`State(Store&)`), or by a maker that takes the core and
    // returns it (`std::unique_ptr<State>`). Handlers reach it with request.shared<State>().
    template <class State>
    void shared() {
        shared<State>([](Core& core) { return std::make_unique<State>(storeOf(core)); });
    }
    template <class State, class Make>
    void shared(Make make) {
        addShared({typeid(State), typeid(State).name(),
                   [make](Core& core) -> std::shared_ptr<void> { return std::shared_ptr<State>(make(core)); }});
    }

    [[nodiscard]] const HandlerEntry* find(std::uint32_t command) const;
    [[nodiscard]] const std::vector<DailyReset>& dailyResets() const { return _resets; }
    [[nodiscard]] const std::vector<RoleLoaded>& roleLoadedSteps() const { return _loaded; }
    [[nodiscard]] const std::vector<RoleKept>& roleKeptSteps() const { return _kept; }
    [[nodiscard]] const std::vector<ExtSent>& extSentSteps() const { return _extSent; }
    [[nodiscard]] const std::vector<SharedEntry>& sharedStates() const { return _shared; }

    // The registry of the program, filled by every Handlers object before main runs.
    static Registry& instance();

private:
    template <class Rsp, class Req, class Run>
    HandlerOptions bind(Run run) {
        constexpr int command = pb::commandOf<Req>();
        static_assert(pb::commandOf<Rsp>() == command + 1, "a response is its request's number + 1");
        HandlerEntry& entry = add(static_cast<std::uint32_t>(command), Req::descriptor()->name());
        entry.run = [run](Request& request, std::string_view body) -> std::unique_ptr<google::protobuf::Message> {
            Req message;
            if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) throw Refused(-1);
            return std::make_unique<Rsp>(run(request, message));
        };
        return HandlerOptions(entry);
    }

    HandlerEntry& add(std::uint32_t command, const std::string& name);
    void addShared(SharedEntry entry);

    std::map<std::uint32_t, HandlerEntry> _entries;
    std::vector<DailyReset> _resets;
    std::vector<RoleLoaded> _loaded;
    std::vector<RoleKept> _kept;
    std::vector<ExtSent> _extSent;
    std::vector<SharedEntry> _shared;
};

// One feature's registrations, made when the program starts.
class Handlers {
public:
    explicit Handlers(void (*registerAll)(Registry&)) { registerAll(Registry::instance()); }
};

}  // namespace standin
