// The bridge's device store and packaged files.

#include "bridge/Global.h"

#include "base/Log.h"
#include "bridge/store/KeyValueStore.h"
#include "engine/Assets.h"

namespace bridge {

namespace {

// A file name as it can be logged: control characters (a NUL among them) written as escapes.
std::string printable(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

// --- storage and files ------------------------------------------------------------------------------------------

std::optional<std::string> Global::getStringForKey(std::string_view key) const {
    return _store->get(KeyValueStore::Scope::Device, key);
}

void Global::setStringForKey(std::string_view key, std::string_view value) {
    _store->set(KeyValueStore::Scope::Device, key, value);
}

void Global::removeStringForKey(std::string_view key) {
    _store->remove(KeyValueStore::Scope::Device, key);
}

std::optional<std::string> Global::getAssetFileData(std::string_view name, std::string_view /*mode*/) const {
    if (!engine::Assets::isSafePath(name)) {
        base::log::warn("Bridge >> refused the file name \"{}\": it leaves the asset folders", printable(name));
        return std::nullopt;
    }
    auto data = engine::Assets::getInstance().read(name);
    if (!data) base::log::warn("Bridge >> no packaged file \"{}\"", name);
    return data;
}

bool Global::isFileExist(std::string_view name) const {
    return engine::Assets::getInstance().exists(name);
}

}  // namespace bridge
