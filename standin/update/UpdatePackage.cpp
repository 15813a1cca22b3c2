/*
 * Builds a version's zip archive wholly in memory and makes the Ed25519 keys and signatures that
 * go with it. The archive comes back as a string of bytes, and those same bytes are what a caller
 * hands to sign, so any change to them afterwards breaks the signature. Only the secret half of a
 * key is written to disk; the public half is worked out from it on loading. Failures surface as
 * exceptions, and an empty package is never returned.
 */
#include "standin/update/UpdatePackage.h"

#include <sodium.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "common/update/UpdateFormat.h"

namespace standin {

namespace {

// libsodium writes two digits a byte and then a terminating NUL, so the buffer has one extra
// character that is dropped again: 32 bytes need 65 characters and give 64 digits.
std::string toHex(const unsigned char* bytes, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

std::string buildUpdatePackage(std::string_view version, const PackageFiles& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw std::runtime_error("cannot make a zip buffer");
    // A successful zip_close releases the archive's hold on the buffer; this second reference
    // keeps the finished bytes readable afterwards.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw std::runtime_error("cannot start a zip archive");
    }
    auto add = [&](std::string_view name, const std::string& contents) {
        // The final 0 means that libzip neither copies nor frees the contents. They are read only
        // in zip_close, so each string passed to add must live until then.
        zip_source_t* data = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        if (!data || zip_file_add(archive, std::string(name).c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (data) zip_source_free(data);
            throw std::runtime_error("cannot add " + std::string(name) + " to the package");
        }
    };
    // A named local rather than a temporary, because its bytes must outlast add.
    const std::string versionText = std::string(version) + "\n";
    add(common::update::kVersionEntry, versionText);
    // Added after the version entry and with overwriting on, so a given file of that same name
    // replaces it.
    for (const auto& [name, contents] : files)
        add(name, contents);
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it has to be discarded here.
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error("cannot finish the package");
    }
    std::string out;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(stat.size);
        const zip_int64_t got = zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        // A short read is treated like a failed one: the cleared string leads to the throw below,
        // once the buffer is released.
        if (got != static_cast<zip_int64_t>(out.size())) out.clear();
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    if (out.empty()) throw std::runtime_error("cannot read the finished package");
    return out;
}

SigningKey SigningKey::generate() {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    SigningKey key;
    key._public.resize(crypto_sign_PUBLICKEYBYTES);
    key._secret.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(key._public.data()),
                        reinterpret_cast<unsigned char*>(key._secret.data()));
    return key;
}

SigningKey SigningKey::loadOrCreate(const std::string& file) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string secret = std::move(bytes).str();
        // A file of the wrong length is refused rather than replaced, since a new key would have
        // another public key than the one games were given.
        if (secret.size() != crypto_sign_SECRETKEYBYTES)
            throw std::runtime_error("the signing key " + file + " is damaged");
        SigningKey key;
        key._secret = secret;
        key._public.resize(crypto_sign_PUBLICKEYBYTES);
        crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(key._public.data()),
                                     reinterpret_cast<const unsigned char*>(secret.data()));
        return key;
    }
    SigningKey key = generate();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Narrowed before the secret is written, so its bytes are never in a file with wider
        // permissions.
        std::filesystem::permissions(temporary,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace);
        out.write(key._secret.data(), static_cast<std::streamsize>(key._secret.size()));
        if (!out) throw std::runtime_error("cannot write the signing key " + file);
    }
    // The block above has closed the stream, so its bytes are flushed before the file takes its
    // final name.
    std::filesystem::rename(temporary, file);
    return key;
}

std::string SigningKey::publicKeyHex() const {
    return toHex(reinterpret_cast<const unsigned char*>(_public.data()), _public.size());
}

// Needs a key from generate or loadOrCreate, since libsodium reads a full-length secret. Ed25519
// signing is deterministic: the same bytes and key give the same digits.
std::string SigningKey::sign(std::string_view bytes) const {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         reinterpret_cast<const unsigned char*>(_secret.data()));
    return toHex(signature, sizeof signature);
}

}  // namespace standin
