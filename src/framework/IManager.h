#pragma once
// The base of the older feature managers: a log prefix and a sender that takes the command number from the
// request's type, so that a manager can never send a request under another's number.
//
//   class TeamManager : public framework::IManager {
//       TeamManager() : IManager("Team Debug") {}
//       void save() {
//           log("saving team %d", id);          // "Team Debug >> saving team 3"
//           sendProto(request);                  // pb::team_update_req goes out as its own command
//       }
//   };

#include <string>
#include <string_view>
#include <utility>

#include "framework/Log.h"
#include "framework/SendProto.h"

namespace framework {

class IManager {
public:
    static constexpr std::string_view kDefaultPrefix = "Debug";

    IManager() = default;
    explicit IManager(std::string prefix) : _logPrefix(std::move(prefix)) {}

    [[nodiscard]] const std::string& logPrefix() const { return _logPrefix; }

    // One line through cclog: the prefix, " >> " and the printf-style text. Nothing without arguments.
    void log() const {}
    template <class... A>
    void log(std::string_view format, A&&... args) const {
        cclog(_logPrefix + " >> " + std::string(format), std::forward<A>(args)...);
    }

    // Sends a request under the command that its type names (framework::sendProto); flag 1 marks a resend.
    template <class Message>
    void sendProto(const Message& message, int flag = 0) const {
        framework::sendProto(message, flag);
    }

protected:
    ~IManager() = default;

private:
    std::string _logPrefix{kDefaultPrefix};
};

}  // namespace framework
