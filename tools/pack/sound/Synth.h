#pragma once
// Renders a sound recipe to samples: mono, kSampleRate per second, from -1 to 1, its loudest sample at the
// recipe's peak. A loop's tones and echoes that run past its end continue at its start, so that it repeats with
// no seam.

#include <vector>

#include "pack/sound/SoundRecipe.h"

namespace pack::sound {

inline constexpr int kSampleRate = 44100;

std::vector<float> render(const SoundRecipe& recipe);

}  // namespace pack::sound
