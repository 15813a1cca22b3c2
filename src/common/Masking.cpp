/*
 * Turns a double into hexadecimal text and back by XORing its bit pattern with a 64-bit key
 * derived from the mask. XOR with the same key undoes itself, so both directions share keyOf and
 * give the value back only under the same mask.
 */
#include "common/Masking.h"

#include <bit>
#include <charconv>

namespace common {

namespace {

constexpr std::size_t kMaskedDigits = 16;

// Spreads the mask over all 64 bits (the finaliser of splitmix64), so that small masks, 0 included, still hide
// the value's sign and exponent.
std::uint64_t keyOf(std::int64_t mask) {
    std::uint64_t z = static_cast<std::uint64_t>(mask) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::string maskValue(double value, std::int64_t mask) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) ^ keyOf(mask);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(kMaskedDigits, '0');
    // The lowest four bits go to the last place (i = 0 fills index 15), so the text reads most
    // significant digit first, as from_chars expects it.
    for (std::size_t i = 0; i < kMaskedDigits; ++i) {
        out[kMaskedDigits - 1 - i] = kDigits[(bits >> (i * 4)) & 0xf];
    }
    return out;
}

std::optional<double> unmaskValue(std::string_view masked, std::int64_t mask) {
    if (masked.size() != kMaskedDigits) return std::nullopt;
    // from_chars would also take uppercase digits; this loop admits only the form that maskValue
    // writes.
    for (char c : masked) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    std::uint64_t bits = 0;
    const auto [end, ec] = std::from_chars(masked.data(), masked.data() + masked.size(), bits, 16);
    if (ec != std::errc() || end != masked.data() + masked.size()) return std::nullopt;
    return std::bit_cast<double>(bits ^ keyOf(mask));
}

}  // namespace common
