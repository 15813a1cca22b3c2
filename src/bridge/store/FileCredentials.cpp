/*
 * Keeps all accounts in one encrypted JSON object, so a change loads the whole map, alters it and
 * writes it back through save(). The sealed file is kMagic, a nonce, then the libsodium secretbox
 * output, and save() and load() must agree on that layout. Both get their key from key(), which
 * may create one only for save(). Nothing is cached between calls.
 */
#include "bridge/store/FileCredentials.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <vector>

#include "base/Log.h"

namespace bridge {

namespace {

constexpr std::string_view kMagic = "TSC1";
constexpr mode_t kOwnerOnly = 0600;

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes through a temporary file made owner-only from the start, then renames it over the old one.
bool writeOwnerOnly(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    ::unlink(temp.c_str());
    // O_EXCL insists on a new file, which is why a leftover one is unlinked first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    // The umask can take bits away from the mode given to open(), so the mode is set again.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename, so that a crash leaves the old file or the
    // whole new one, not a part.
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is closed even after a failed write.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

FileCredentials::FileCredentials(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

// Returns the stored key or, with create set, makes and saves one when no key file opens. A key
// file of the wrong length is refused and not replaced, so put() fails for as long as it lies
// there.
std::optional<std::string> FileCredentials::key(bool create) {
    if (auto existing = readFile(keyFile())) {
        if (existing->size() == crypto_secretbox_KEYBYTES) return existing;
        base::log::error("Credentials >> the key file {} is damaged", keyFile().string());
        return std::nullopt;
    }
    if (!create) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    std::string fresh(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(fresh.data(), fresh.size());
    if (!writeOwnerOnly(keyFile(), fresh)) {
        base::log::error("Credentials >> the key file {} could not be written", keyFile().string());
        return std::nullopt;
    }
    return fresh;
}

// Failures give an empty map, so callers cannot tell an unopenable file from one without accounts.
FileCredentials::Secrets FileCredentials::load() {
    const auto sealed = readFile(secretsFile());
    const auto k = key(false);
    if (!sealed || !k) return {};
    constexpr std::size_t head = kMagic.size() + crypto_secretbox_NONCEBYTES;
    // The length test also keeps the size of plain below from wrapping. With a 4-byte magic, a
    // 24-byte nonce and a 16-byte MAC, the shortest file accepted is 44 bytes.
    if (sealed->size() < head + crypto_secretbox_MACBYTES || sealed->compare(0, kMagic.size(), kMagic) != 0) {
        base::log::error("Credentials >> {} is not a credential file; the remembered passwords are lost",
                         secretsFile().string());
        return {};
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data() + kMagic.size());
    const auto* cipher = reinterpret_cast<const unsigned char*>(sealed->data() + head);
    const std::size_t cipherLen = sealed->size() - head;
    std::string plain(cipherLen - crypto_secretbox_MACBYTES, '\0');
    // The MAC is checked as well, so a changed file or another key fails here instead of giving
    // garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherLen, nonce,
                                   reinterpret_cast<const unsigned char*>(k->data())) != 0) {
        base::log::error("Credentials >> {} does not open with its key; the remembered passwords are lost",
                         secretsFile().string());
        return {};
    }
    Secrets secrets;
    // With exceptions turned off, bad JSON gives a discarded value, which the is_object() test
    // turns away.
    const auto json = nlohmann::json::parse(plain, nullptr, false);
    sodium_memzero(plain.data(), plain.size());
    if (!json.is_object()) return {};
    for (const auto& [account, password] : json.items()) {
        if (password.is_string()) secrets.emplace(account, password.get<std::string>());
    }
    return secrets;
}

bool FileCredentials::save(const Secrets& secrets) {
    const auto k = key(true);
    if (!k) return false;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [account, password] : secrets)
        json[account] = password;
    std::string plain = json.dump();
    std::string sealed(kMagic);
    sealed.resize(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
    // Each save needs a new nonce: the key stays the same, and a nonce must not serve twice under
    // one key.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char*>(k->data()));
    sodium_memzero(plain.data(), plain.size());
    if (!writeOwnerOnly(secretsFile(), sealed)) {
        base::log::error("Credentials >> {} could not be written", secretsFile().string());
        return false;
    }
    return true;
}

bool FileCredentials::put(std::string_view account, std::string_view password) {
    Secrets secrets = load();
    secrets[std::string(account)] = std::string(password);
    return save(secrets);
}

std::optional<std::string> FileCredentials::get(std::string_view account) {
    Secrets secrets = load();
    const auto it = secrets.find(account);
    if (it == secrets.end()) return std::nullopt;
    return it->second;
}

void FileCredentials::remove(std::string_view account) {
    Secrets secrets = load();
    const auto it = secrets.find(account);
    // An unknown account ends here, so that nothing is written and no key is made for it.
    if (it == secrets.end()) return;
    secrets.erase(it);
    save(secrets);
}

}  // namespace bridge
