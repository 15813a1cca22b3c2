#pragma once
// Making update packages as a publisher does: a zip archive of files under their asset paths, with the entry that
// names its version, and its Ed25519 signature.

#include <map>
#include <string>
#include <string_view>

namespace standin {

// Asset path to contents.
using PackageFiles = std::map<std::string, std::string, std::less<>>;

// The archive of a version: the files as given (names are not checked, so that a test can make a hostile one)
// and the version entry.
std::string buildUpdatePackage(std::string_view version, const PackageFiles& files);

// A publisher's key pair: made once, kept in a file of the publisher's own (mode 0600).
class SigningKey {
public:
    // Reads the key in file, or makes a new one there.
    static SigningKey loadOrCreate(const std::string& file);
    // A new key that lives only in memory (a stranger's key, for tests).
    static SigningKey generate();

    // The public key as the game's --update-key takes it: 64 hexadecimal digits.
    [[nodiscard]] std::string publicKeyHex() const;
    // The detached signature of bytes, as 128 hexadecimal digits.
    [[nodiscard]] std::string sign(std::string_view bytes) const;

private:
    std::string _public;
    std::string _secret;
};

}  // namespace standin
