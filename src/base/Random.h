#pragma once
// A seeded random generator whose sequence is the same on every platform and standard library, so that a seed
// repeats a run. xoshiro256** seeded through splitmix64; ranges are mapped without modulo bias.

#include <array>
#include <cstdint>

namespace base {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    // A uniform integer in [lo, hi], both included; lo when hi < lo.
    std::int64_t between(std::int64_t lo, std::int64_t hi);
    // A uniform double in [0, 1).
    double unit();
    // True with the chance rate / 10000, the game's way of rolling a rate.
    bool roll(std::int64_t rate) { return between(1, 10000) <= rate; }

private:
    std::array<std::uint64_t, 4> _s{};
};

}  // namespace base
