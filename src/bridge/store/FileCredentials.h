#pragma once
// The fallback credential store for a desktop without a secret service: one file of passwords encrypted with a
// random key that lies in a second file, both readable by their owner alone (mode 0600). Anyone who can read
// the user's files can read both, so this is weaker than a secret service; it only keeps passwords out of the
// clear and out of other users' reach.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bridge/store/CredentialStore.h"

namespace bridge {

class FileCredentials final : public CredentialStore {
public:
    // The two files are made in folder on the first put.
    explicit FileCredentials(std::filesystem::path folder);

    bool put(std::string_view account, std::string_view password) override;
    [[nodiscard]] std::optional<std::string> get(std::string_view account) override;
    void remove(std::string_view account) override;
    [[nodiscard]] std::string_view kind() const override { return "encrypted file"; }

    [[nodiscard]] std::filesystem::path secretsFile() const { return _folder / "credentials.dat"; }
    [[nodiscard]] std::filesystem::path keyFile() const { return _folder / "credentials.key"; }

private:
    using Secrets = std::map<std::string, std::string, std::less<>>;
    std::optional<std::string> key(bool create);
    Secrets load();
    bool save(const Secrets& secrets);

    std::filesystem::path _folder;
};

}  // namespace bridge
