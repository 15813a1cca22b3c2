#pragma once
// Who hears what the bridge delivers: reply handlers by command number and native-command handlers by name.
//
// A handler is a base::Callback, an owner with a member function (or a keyed lambda), which is also its identity:
// registering the same handler for the same command again changes nothing, unregistering takes the same pair,
// and a handler whose owner is gone is skipped and dropped. A packet or command goes to every handler of its
// number or name in the order of registration. A handler unregistered while a delivery runs is not called for
// it; one registered during a delivery hears the next one. An exception from a handler goes to the error sink
// (when one is set; else it propagates) and the other handlers are still called.
//
//   Global::getInstance().RegisterNetworkCmd(command, {this, &Transcript::heard});
//   void Transcript::heard(const std::string& bytes) { ... }
//
// The client's replies and pushes register through the framework's reply road (framework/Replies.h), which
// parses the bytes for them; a raw handler is for what reads packets as bytes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

namespace bridge {

// A reply handler: takes the message bytes of one packet.
using NetworkHandler = base::Callback<void(const std::string& bytes)>;
// A native-command handler: takes the command's one text.
using CommandHandler = base::Callback<void(const std::string& text)>;

class CommandRegistry {
public:
    void registerNetwork(std::uint32_t command, NetworkHandler handler);
    void unregisterNetwork(std::uint32_t command, const NetworkHandler& handler);
    void registerCommand(std::string_view name, CommandHandler handler);
    void unregisterCommand(std::string_view name, const CommandHandler& handler);
    // Drops every registration of both kinds.
    void clear();

    // Where a handler's exception goes, as a text that names the command.
    void setErrorSink(std::function<void(const std::string&)> sink) { _onError = std::move(sink); }

    // Delivers; returns the number of handlers called.
    std::size_t deliverPacket(std::uint32_t command, const std::string& bytes);
    std::size_t deliverCommand(std::string_view name, const std::string& text);

    [[nodiscard]] bool hasNetworkHandler(std::uint32_t command) const;
    [[nodiscard]] bool hasCommandHandler(std::string_view name) const;
    // The command numbers that have a handler now, in ascending order, and the handlers of one of them in the
    // order they hear it.
    [[nodiscard]] std::vector<std::uint32_t> networkCommands() const;
    [[nodiscard]] std::vector<NetworkHandler> networkHandlers(std::uint32_t command) const;

private:
    template <class Key, class Handler>
    std::size_t deliver(std::map<Key, std::vector<Handler>, std::less<>>& table, const auto& key,
                        const std::string& payload);

    std::map<std::uint32_t, std::vector<NetworkHandler>, std::less<>> _network;
    std::map<std::string, std::vector<CommandHandler>, std::less<>> _commands;
    std::function<void(const std::string&)> _onError;
};

}  // namespace bridge
