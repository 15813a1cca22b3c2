/*
 * Chooses the stores once, at construction, and then routes the calls: put() and get() turn to
 * _primary first, remove() goes to both. _file is made in either case, since it is the fallback
 * even beside a secret service.
 */
#include "bridge/store/RememberedPasswords.h"

#include "base/Log.h"
#include "bridge/store/FileCredentials.h"
#include "bridge/store/SecretServiceCredentials.h"

namespace bridge {

RememberedPasswords::RememberedPasswords(const std::filesystem::path& dataDir, Backend backend)
    : _file(std::make_unique<FileCredentials>(dataDir)) {
    if (backend == Backend::Auto && SecretServiceCredentials::available()) {
        _primary = std::make_unique<SecretServiceCredentials>();
    }
    base::log::info("Credentials >> remembered passwords go to the {}", _primary ? _primary->kind() : _file->kind());
}

RememberedPasswords::~RememberedPasswords() = default;

bool RememberedPasswords::put(std::string_view account, std::string_view password) {
    if (_primary && _primary->put(account, password)) {
        _file->remove(account);  // never leave an older copy behind
        return true;
    }
    return _file->put(account, password);
}

std::optional<std::string> RememberedPasswords::get(std::string_view account) {
    // A miss here is not final: the password may have gone to the file when the service refused it
    // or was absent.
    if (_primary) {
        if (auto found = _primary->get(account)) return found;
    }
    return _file->get(account);
}

void RememberedPasswords::remove(std::string_view account) {
    // Both are cleared, or get() could still find a copy in the file.
    if (_primary) _primary->remove(account);
    _file->remove(account);
}

}  // namespace bridge
