#pragma once
// The game's shared random generator, which the boot seeds from the clock. Battles and the stand-in server keep
// generators of their own; this one serves the screens' small chances (a tip to show, a bar's wander).
//
//   framework::GameRandom::getInstance().generator().between(1, 30);

#include <cstdint>

#include "base/Random.h"
#include "base/Run.h"

namespace framework {

class GameRandom : public base::Singleton<GameRandom> {
    friend base::Singleton<GameRandom>;

public:
    void seed(std::uint64_t value) { _random.reseed(value); }
    [[nodiscard]] base::Random& generator() { return _random; }

private:
    GameRandom() = default;
    base::Random _random;
};

}  // namespace framework
