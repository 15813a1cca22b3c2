/*
 * Keeps two tables of handler lists, one keyed by command number and one by name, and serves both
 * with the same templates for adding, removing and delivering. A list is erased from its table as
 * soon as it is empty, so asking whether a command has a handler only means looking for its key.
 * Delivery looks the table up afresh before each call, because a handler may change it while it
 * runs.
 */
#include "bridge/CommandRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace bridge {

namespace {

template <class Handler>
void addOnce(std::vector<Handler>& list, Handler handler) {
    // A repeated handler keeps its first place in the order.
    if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(std::move(handler));
}

// An unknown key or handler is no error: the table stays as it was.
template <class Table, class Key, class Handler>
void removeFrom(Table& table, const Key& key, const Handler& handler) {
    const auto it = table.find(key);
    if (it == table.end()) return;
    std::erase(it->second, handler);
    if (it->second.empty()) table.erase(it);
}

}  // namespace

template <class Key, class Handler>
std::size_t CommandRegistry::deliver(std::map<Key, std::vector<Handler>, std::less<>>& table, const auto& key,
                                     const std::string& payload) {
    const auto it = table.find(key);
    if (it == table.end()) return 0;
    // Handlers may register and unregister while they run: walk a copy, and call each one only while it is
    // still registered.
    const std::vector<Handler> snapshot = it->second;
    std::size_t called = 0;
    for (const Handler& handler : snapshot) {
        // Found again for each handler, since an earlier one may have erased this entry by
        // removing its last registration or through clear(), which would leave the first iterator
        // dangling.
        const auto now = table.find(key);
        if (now == table.end() || std::find(now->second.begin(), now->second.end(), handler) == now->second.end()) {
            continue;
        }
        if (!handler.alive()) {
            // This changes the table, not the snapshot, so the loop can go on.
            removeFrom(table, key, handler);
            continue;
        }
        // Counted before the call, so a handler that throws still counts: of three handlers, one
        // with its owner gone and one throwing, the result is 2.
        ++called;
        if (!_onError) {
            handler(payload);
            continue;
        }
        try {
            handler(payload);
        } catch (const std::exception& e) {
            _onError(fmt::format("handler of {} failed: {}", key, e.what()));
        }
    }
    return called;
}

void CommandRegistry::registerNetwork(std::uint32_t command, NetworkHandler handler) {
    addOnce(_network[command], std::move(handler));
}

void CommandRegistry::unregisterNetwork(std::uint32_t command, const NetworkHandler& handler) {
    removeFrom(_network, command, handler);
}

void CommandRegistry::registerCommand(std::string_view name, CommandHandler handler) {
    auto it = _commands.find(name);
    // The lookup compares the view directly; a string is built only for a name that has no entry
    // yet.
    if (it == _commands.end()) it = _commands.emplace(std::string(name), std::vector<CommandHandler>{}).first;
    addOnce(it->second, std::move(handler));
}

void CommandRegistry::unregisterCommand(std::string_view name, const CommandHandler& handler) {
    removeFrom(_commands, name, handler);
}

void CommandRegistry::clear() {
    _network.clear();
    _commands.clear();
}

std::size_t CommandRegistry::deliverPacket(std::uint32_t command, const std::string& bytes) {
    return deliver(_network, command, bytes);
}

std::size_t CommandRegistry::deliverCommand(std::string_view name, const std::string& text) {
    return deliver(_commands, name, text);
}

bool CommandRegistry::hasNetworkHandler(std::uint32_t command) const {
    return _network.count(command) > 0;
}

bool CommandRegistry::hasCommandHandler(std::string_view name) const {
    return _commands.find(name) != _commands.end();
}

std::vector<std::uint32_t> CommandRegistry::networkCommands() const {
    std::vector<std::uint32_t> commands;
    commands.reserve(_network.size());
    for (const auto& entry : _network)
        commands.push_back(entry.first);
    return commands;
}

std::vector<NetworkHandler> CommandRegistry::networkHandlers(std::uint32_t command) const {
    const auto it = _network.find(command);
    // The list is returned as a copy, so later registrations do not disturb a caller that walks
    // it.
    return it == _network.end() ? std::vector<NetworkHandler>{} : it->second;
}

}  // namespace bridge
