#pragma once
// Where the remembered password of an account is kept. Passwords pass through here and nowhere else: they are
// never logged, and no implementation keeps them in the clear on disk.

#include <optional>
#include <string>
#include <string_view>

namespace bridge {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // False when the store could not keep it.
    virtual bool put(std::string_view account, std::string_view password) = 0;
    [[nodiscard]] virtual std::optional<std::string> get(std::string_view account) = 0;
    virtual void remove(std::string_view account) = 0;
    // For the log: which kind of store this is.
    [[nodiscard]] virtual std::string_view kind() const = 0;
};

}  // namespace bridge
