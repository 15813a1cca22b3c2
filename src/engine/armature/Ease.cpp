/*
 * Maps progress between two keys onto a curve, and translates curves to and from the names used in
 * files through one table, `kNames`.
 */
#include "engine/armature/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot of about ten per cent

constexpr std::array<std::pair<std::string_view, Ease>, 7> kNames{{
    {"linear", Ease::Linear},
    {"in", Ease::In},
    {"out", Ease::Out},
    {"inOut", Ease::InOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"hold", Ease::Hold},
}};

}  // namespace

float ease(Ease curve, float t) {
    // Clamping first pins both ends exactly, free of rounding. It also lets `Hold` reach 1, since
    // its case below returns 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float halfPi = std::numbers::pi_v<float> / 2;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return 1 - std::cos(t * halfPi);
        case Ease::Out:
            return std::sin(t * halfPi);
        case Ease::InOut:
            return 0.5f * (1 - std::cos(t * std::numbers::pi_v<float>));
        case Ease::BackIn:
            // Dips below 0 on the way: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut: {
            // `BackIn` mirrored about the middle, so t = 0.5 gives about 1.09. Callers must accept
            // values outside 0..1.
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::Hold:
            return 0;
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [text, curve] : kNames)
        if (text == name) return curve;
    // An unknown name is left to the caller; `readKey` refuses the file.
    return std::nullopt;
}

std::string_view easeName(Ease curve) {
    for (const auto& [text, c] : kNames)
        if (c == curve) return text;
    return "linear";
}

}  // namespace engine
