/*
 * Keeps window rows in a map sorted by key, refusing bad rows on entry so that lookups only have
 * to handle a missing key.
 */
#include "framework/WindowRegistry.h"

#include <stdexcept>

namespace framework {

void WindowRegistry::addRow(std::string_view key, WindowRow row) {
    if (key.empty() || row.create == nullptr) throw std::logic_error("a window row needs a key and a class");
    // emplace leaves the earlier row untouched when the key is taken.
    if (!_rows.emplace(std::string(key), row).second)
        throw std::logic_error("the window '" + std::string(key) + "' has two rows");
}

const WindowRow* WindowRegistry::find(std::string_view key) const {
    auto it = _rows.find(key);
    // Points into the map's node, so adding further rows does not invalidate it.
    return it == _rows.end() ? nullptr : &it->second;
}

std::vector<std::string> WindowRegistry::keys() const {
    std::vector<std::string> keys;
    keys.reserve(_rows.size());
    // Sorted by key, not in registration order.
    for (const auto& [key, row] : _rows)
        keys.push_back(key);
    return keys;
}

}  // namespace framework
