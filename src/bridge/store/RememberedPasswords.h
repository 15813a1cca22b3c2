#pragma once
// The remembered passwords: in the desktop's secret service when there is one, else in the owner-only encrypted
// file. A password that the secret service refuses to keep goes to the file, and a lookup tries both.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bridge/store/CredentialStore.h"

namespace bridge {

class RememberedPasswords {
public:
    enum class Backend {
        Auto,      // the secret service when it answers, else the file
        FileOnly,  // tests, and players who ask for it
    };
    RememberedPasswords(const std::filesystem::path& dataDir, Backend backend);
    ~RememberedPasswords();

    bool put(std::string_view account, std::string_view password);
    [[nodiscard]] std::optional<std::string> get(std::string_view account);
    void remove(std::string_view account);

private:
    std::unique_ptr<CredentialStore> _primary;  // the secret service, or nothing
    std::unique_ptr<CredentialStore> _file;
};

}  // namespace bridge
