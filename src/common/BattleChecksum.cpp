#include "common/BattleChecksum.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace common {

namespace {
constexpr std::size_t kChecksumBytes = 16;
}

std::string battleResultText(std::int64_t randSeed, std::int32_t outcome, std::int32_t deadNums) {
    return fmt::format("{}|{}|{}", randSeed, outcome, deadNums);
}

std::string battleResultChecksum(std::string_view text) {
    // sodium_init is idempotent and safe from any thread; the hash needs nothing else of it.
    [[maybe_unused]] static const int ready = sodium_init();
    std::array<unsigned char, kChecksumBytes> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    std::array<char, kChecksumBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return std::string(hex.data(), kChecksumBytes * 2);
}

}  // namespace common
