/*
 * Reads and writes text values in the UserDefaults scope of the store Global holds, turning a
 * missing key into the empty text.
 */
#include "bridge/UserDefault.h"

#include "bridge/Global.h"
#include "bridge/store/KeyValueStore.h"

namespace bridge::UserDefault {

std::string getStringForKey(std::string_view key) {
    return Global::getInstance().store().get(KeyValueStore::Scope::UserDefaults, key).value_or(std::string());
}

void setStringForKey(std::string_view key, std::string_view value) {
    Global::getInstance().store().set(KeyValueStore::Scope::UserDefaults, key, value);
}

}  // namespace bridge::UserDefault
