/*
 * Turns the tones of a recipe into one buffer of samples. render takes each tone from renderTone,
 * which sums its oscillators or draws noise, filters the result and shapes it with the envelope,
 * and adds it to the mix at its start. The echo, the fade and the scaling to the peak then work on
 * the whole mix, in that order. The same recipe draws the same noise each time, as the seed comes
 * from the tone's line.
 */
#include "pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pack::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMaxHarmonics = 24;
constexpr double kEffectFade = 0.005;  // seconds of fade where an effect's length cuts a tone

// A small generator of our own, so that noise is the same on every machine.
class Noise {
public:
    // An all-zero state would stay zero under the shifts in next; the + 1 rules that out for a
    // seed of 0.
    explicit Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        // The top 53 bits divided by 2^52 run from 0 to just under 2, so the result lies from -1
        // to just under 1.
        return static_cast<double>(_state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    std::uint64_t _state;
};

// A second-order filter (Q of 1/sqrt 2).
class Biquad {
public:
    Biquad(double cutoff, bool high) {
        // Cutoffs above 0.45 * 44100 = 19845 Hz are held there, below the Nyquist limit of 22050
        // Hz.
        const double w = kTwoPi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        if (high) {
            _b0 = (1 + c) / 2 / a0, _b1 = -(1 + c) / a0, _b2 = (1 + c) / 2 / a0;
        } else {
            _b0 = (1 - c) / 2 / a0, _b1 = (1 - c) / a0, _b2 = (1 - c) / 2 / a0;
        }
        _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
    }
    void apply(std::vector<double>& x) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = _b0 * v + _b1 * x1 + _b2 * x2 - _a1 * y1 - _a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }

private:
    double _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
};

// One period of the wave at phase p (radians), with no harmonics above the Nyquist limit.
double oscillate(Wave wave, double phase, double hz) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            const double t = phase / kTwoPi - std::floor(phase / kTwoPi);
            return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
        }
        case Wave::Square:
        case Wave::Saw: {
            // At 440 Hz 19845 / 440 allows 45 harmonics and the cap leaves 24; at 2000 Hz 9
            // remain. The lower bound keeps the fundamental of a very high note.
            const int limit = std::clamp(static_cast<int>(0.45 * kSampleRate / hz), 1, kMaxHarmonics);
            double sum = 0;
            for (int k = 1; k <= limit; ++k) {
                if (wave == Wave::Square && k % 2 == 0) continue;
                sum += std::sin(k * phase) / k;
            }
            return sum * (wave == Wave::Square ? 4 / std::numbers::pi : 2 / std::numbers::pi) * 0.8;
        }
        case Wave::Noise:
            return 0;
    }
    return 0;
}

// The tone's level at time t of its duration: a smooth attack, a decay to the sustain level, a smooth release.
double envelope(const Tone& tone, double t) {
    const auto smooth = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); };
    // The decay is exponential: after decay seconds e^-4, about 2%, of the way down to sustain
    // remains. The release multiplies whatever level is left, so it fades out from any sustain.
    double level = 1;
    if (tone.attack > 0 && t < tone.attack)
        level = smooth(t / tone.attack);
    else if (tone.decay > 0)
        level = tone.sustain + (1 - tone.sustain) * std::exp(-4 * (t - tone.attack) / tone.decay);
    else
        level = tone.sustain;
    const double untilEnd = tone.duration - t;
    if (tone.release > 0 && untilEnd < tone.release) level *= smooth(untilEnd / tone.release);
    return level;
}

std::vector<double> renderTone(const Tone& tone) {
    const auto count = static_cast<std::size_t>(std::lround(tone.duration * kSampleRate));
    std::vector<double> out(count, 0.0);
    if (tone.wave == Wave::Noise) {
        Noise noise(static_cast<std::uint64_t>(tone.line));
        for (double& v : out)
            v = noise.next();
    } else {
        const int voices = tone.detune > 0 ? 2 : 1;
        for (double base : tone.frequencies) {
            for (int voice = 0; voice < voices; ++voice) {
                const double cents = voices == 1 ? 0 : (voice == 0 ? -tone.detune / 2 : tone.detune / 2);
                double phase = voice * 1.3;  // voices start apart so that they do not cancel
                for (std::size_t i = 0; i < count; ++i) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    double hz = base * std::pow(2.0, cents / 1200);
                    // Moves evenly in pitch: from 220 to 440 Hz it stands at 220 * 2^0.5, about
                    // 311 Hz, halfway.
                    if (tone.glideTo > 0) hz *= std::pow(tone.glideTo / base, t / tone.duration);
                    if (tone.vibratoRate > 0)
                        hz *= std::pow(2.0, tone.vibratoDepth / 1200 * std::sin(kTwoPi * tone.vibratoRate * t));
                    out[i] += oscillate(tone.wave, phase, hz) / voices;
                    // Summing the phase step by step keeps the wave unbroken while hz changes.
                    // Dropping 64 whole turns is inaudible, since each wave repeats every turn,
                    // and keeps the phase small enough to stay precise.
                    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi * 64);
                }
            }
        }
    }
    if (tone.lowpass > 0) Biquad(tone.lowpass, false).apply(out);
    if (tone.highpass > 0) Biquad(tone.highpass, true).apply(out);
    for (std::size_t i = 0; i < count; ++i)
        out[i] *= tone.gain * envelope(tone, static_cast<double>(i) / kSampleRate);
    return out;
}

}  // namespace

std::vector<float> render(const SoundRecipe& recipe) {
    const bool loop = recipe.kind == Kind::Loop;
    double length = recipe.length;
    if (length == 0) {
        for (const Tone& tone : recipe.tones)
            length = std::max(length, tone.start + tone.duration);
        if (recipe.echo.delay > 0 && recipe.echo.mix > 0) {
            // Until the echo has died away to a thousandth.
            const double repeats = recipe.echo.feedback > 0 ? std::log(0.001) / std::log(recipe.echo.feedback) : 1;
            // With a feedback of 0.5 repeats is about 10, so a delay of 0.1 s adds 1.1 s; 2 s is
            // the most added.
            length += std::min(2.0, recipe.echo.delay * (repeats + 1));
        }
    }
    // At least one sample, as count is a divisor below.
    const auto count = static_cast<std::size_t>(std::max<long>(1, std::lround(length * kSampleRate)));
    std::vector<double> mix(count, 0.0);
    for (const Tone& tone : recipe.tones) {
        const std::vector<double> samples = renderTone(tone);
        const auto start = static_cast<std::size_t>(std::lround(tone.start * kSampleRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const std::size_t at = start + i;
            // In a loop of 44100 samples, one due at 44150 lands at 50.
            if (loop)
                mix[at % count] += samples[i];
            else if (at < count)
                mix[at] += samples[i];
        }
    }

    if (recipe.echo.delay > 0 && recipe.echo.mix > 0) {
        const auto delay = static_cast<std::size_t>(std::max(1L, std::lround(recipe.echo.delay * kSampleRate)));
        // The echo is a feedback delay line; a loop runs it round several times, so that what it keeps when it
        // wraps is what it would hold in the middle of a long play.
        std::vector<double> line(delay, 0.0);
        std::vector<double> wet(count, 0.0);
        const int rounds = loop ? 4 : 1;
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < count; ++i) {
                // The index runs on across rounds, so each slot is read exactly delay samples
                // after it was written, even when count is no multiple of delay. mix stays dry
                // until the rounds are done, and wet keeps the last round.
                double& slot = line[(static_cast<std::size_t>(round) * count + i) % delay];
                const double echoed = slot;
                slot = mix[i] + recipe.echo.feedback * echoed;
                wet[i] = echoed;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            mix[i] += recipe.echo.mix * wet[i];
    }

    if (!loop) {
        // Where the length cuts tones short, fade out rather than stop dead.
        const auto fade = std::min(count, static_cast<std::size_t>(kEffectFade * kSampleRate));
        for (std::size_t i = 0; i < fade; ++i)
            mix[count - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }

    // Measured after the echo and the fade, so the loudest sample of the finished sound meets the
    // peak. A silent mix gets scale 0, which avoids a division by zero.
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? std::pow(10.0, recipe.peakDb / 20) / peak : 0;
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(mix[i] * scale);
    return out;
}

}  // namespace pack::sound
