#include "framework/PushRegistry.h"

#include <stdexcept>

#include "base/Log.h"
#include "bridge/Global.h"

namespace framework {

namespace {

std::string keyOf(std::uint32_t command) {
    return "push " + std::to_string(command);
}

}  // namespace

bool PushRegistry::handles(std::uint32_t command) const {
    const auto found = _readers.find(command);
    return found != _readers.end() && found->second->alive();
}

void PushRegistry::bind(std::uint32_t command, std::unique_ptr<Reader> reader) {
    const auto found = _readers.find(command);
    if (found != _readers.end() && found->second->alive()) {
        if (found->second->same(*reader)) return;
        throw std::logic_error("push " + std::to_string(command) + " (" + reader->typeName() +
                               ") already has a handler: a push has one reader");
    }
    _readers[command] = std::move(reader);
    // Keyed by the command, so that binding again after an unbind registers the one bridge handler once.
    bridge::Global::getInstance().RegisterNetworkCmd(
        command, {*this, keyOf(command), [this, command](const std::string& bytes) { deliver(command, bytes); }});
}

void PushRegistry::unbind(std::uint32_t command) {
    if (_readers.erase(command) == 0) return;
    bridge::Global::getInstance().UnregisterNetworkCmd(command, {*this, keyOf(command), [](const std::string&) {}});
}

void PushRegistry::deliver(std::uint32_t command, const std::string& bytes) {
    const auto found = _readers.find(command);
    // A reader whose owner is gone reads nothing: the push is as unread as one that was never bound.
    if (found == _readers.end() || !found->second->alive()) {
        base::log::warn("push {} ({} bytes) has no handler; skipped", command, bytes.size());
        return;
    }
    // Held, so that a handler that unbinds or rebinds its own push reads on to its end.
    const std::shared_ptr<const Reader> reader = found->second;
    if (!reader->read(bytes))
        base::log::warn("push {} ({}) could not be read ({} bytes); skipped", command, reader->typeName(),
                        bytes.size());
}

}  // namespace framework
