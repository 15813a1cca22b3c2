/*
 * Holds the listener lists by event name, each fixed to one payload type at creation, for the
 * header's templates to fill and call.
 */
#include "framework/Notifier.h"

#include <string>

namespace framework {

std::shared_ptr<Notifier::List> Notifier::listFor(std::string_view name, std::type_index payload, bool create) {
    auto it = _lists.find(name);
    if (it == _lists.end()) {
        if (!create) return nullptr;
        it = _lists.emplace(std::string(name), std::make_shared<List>(payload)).first;
    }
    // The header casts slots to Listener<T> unchecked; this test keeps those casts valid.
    if (it->second->payload != payload) {
        // Two declarations of one event name with different payloads: a programming error, never data.
        throw std::logic_error("the event " + std::string(name) + " is used with two payload types");
    }
    return it->second;
}

void Notifier::removeByName(std::string_view name) {
    auto it = _lists.find(name);
    // Drops the map's reference only; a later regist starts a fresh list.
    if (it != _lists.end()) _lists.erase(it);
}

std::size_t Notifier::listenerCount(std::string_view name) const {
    auto it = _lists.find(name);
    if (it == _lists.end()) return 0;
    std::size_t count = 0;
    const auto& slots = it->second->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Emptied slots are null: three slots, one emptied, one ownerless, count 1.
        if (const auto* slot = slots.at(i); slot && (*slot)->alive()) ++count;
    }
    return count;
}

}  // namespace framework
