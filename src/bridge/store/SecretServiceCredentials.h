#pragma once
// The desktop's secret service (through libsecret): the place for a remembered password when the session has one.

#include "bridge/store/CredentialStore.h"

namespace bridge {

class SecretServiceCredentials final : public CredentialStore {
public:
    // True when a session bus is there and a secret service answers on it.
    static bool available();

    bool put(std::string_view account, std::string_view password) override;
    [[nodiscard]] std::optional<std::string> get(std::string_view account) override;
    void remove(std::string_view account) override;
    [[nodiscard]] std::string_view kind() const override { return "secret service"; }
};

}  // namespace bridge
