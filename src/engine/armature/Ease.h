#pragma once
// The curves along which keyed values move between two keys.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    In,       // slow start
    Out,      // slow end
    InOut,    // slow start and end
    BackIn,   // pulls back before it goes
    BackOut,  // overshoots and settles
    Hold,     // keeps the first key's value until the next key
};

// Progress along the curve for t in 0..1; 0 maps to 0 and 1 to 1 for every curve.
float ease(Ease curve, float t);

std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease curve);

}  // namespace engine
