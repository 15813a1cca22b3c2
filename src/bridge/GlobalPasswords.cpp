// The bridge's remembered passwords, kept in the desktop's secret service when there is one, else in
// the owner-only encrypted file (store/RememberedPasswords.h).

#include "bridge/Global.h"

#include "bridge/store/RememberedPasswords.h"

namespace bridge {

bool Global::setRememberedPassword(std::string_view account, std::string_view password) {
    if (!_passwords) return false;
    return _passwords->put(account, password);
}

std::optional<std::string> Global::getRememberedPassword(std::string_view account) {
    if (!_passwords) return std::nullopt;
    return _passwords->get(account);
}

void Global::removeRememberedPassword(std::string_view account) {
    if (_passwords) _passwords->remove(account);
}

}  // namespace bridge
