/*
 * Holds the table from command number to handler, which registrations fill through add and
 * Core::handle searches through find; a second handler for a command, or a second maker for a
 * shared class, throws std::logic_error.
 */
#include "standin/server/Registry.h"

#include "standin/server/Request.h"

namespace standin {

Role& roleOf(Request& request) {
    return request.role();
}

Registry& Registry::instance() {
    // Filled while the program starts and only read afterwards.
    static Registry registry;
    return registry;
}

HandlerEntry& Registry::add(std::uint32_t command, const std::string& name) {
    auto [it, added] = _entries.try_emplace(command);
    if (!added) throw std::logic_error("two stand-in handlers for " + name);
    it->second.command = command;
    it->second.name = name;
    // Entries of a std::map do not move, so the reference that HandlerOptions keeps stays valid as
    // others are added.
    return it->second;
}

void Registry::addShared(SharedEntry entry) {
    for (const auto& known : _shared)
        if (known.type == entry.type) throw std::logic_error("two makers of the stand-in's " + entry.name);
    _shared.push_back(std::move(entry));
}

const HandlerEntry* Registry::find(std::uint32_t command) const {
    const auto it = _entries.find(command);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace standin
