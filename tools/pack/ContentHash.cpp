/*
 * Turns a byte string or a file into a 16-byte BLAKE2b digest written as 32 hex digits; files are
 * read in chunks of 64 KiB, so a large one never has to fit in memory.
 */
#include "pack/ContentHash.h"

#include <sodium.h>

#include <array>
#include <fstream>

#include "pack/Stage.h"

namespace pack {

namespace {

constexpr std::size_t kDigestBytes = 16;
constexpr std::size_t kReadChunk = 1 << 16;

std::string toHex(const std::array<unsigned char, kDigestBytes>& digest) {
    std::string hex(kDigestBytes * 2, '0');
    // The extra byte is the closing zero that sodium_bin2hex writes, which lands on the string's
    // own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, digest.data(), digest.size());
    return hex;
}

}  // namespace

std::string hashBytes(std::string_view bytes) {
    std::array<unsigned char, kDigestBytes> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return toHex(digest);
}

std::string hashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file, 0, "cannot read this file");
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kDigestBytes);
    std::string chunk(kReadChunk, '\0');
    // The last read comes up short and ends the loop, but gcount() still counts its bytes: 70000
    // bytes arrive as 65536 and then 4464.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(chunk.data()),
                                  static_cast<unsigned long long>(in.gcount()));
    }
    // Reaching the end sets the fail bit too, so only bad() marks a real read error.
    if (in.bad()) throw PackError(file, 0, "cannot read this file");
    std::array<unsigned char, kDigestBytes> digest{};
    crypto_generichash_final(&state, digest.data(), digest.size());
    return toHex(digest);
}

}  // namespace pack
