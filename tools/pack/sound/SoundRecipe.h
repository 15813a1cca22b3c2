#pragma once
// A sound recipe: the text of one content/sound/<name>.sound file, read into tones on a time line. The synthesiser
// renders it; see docs/formats for the lines.

#include <string>
#include <string_view>
#include <vector>

#include "pack/Stage.h"

namespace pack::sound {

enum class Kind { Effect, Loop };
enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    int line = 0;  // where the recipe says it, for errors and the noise seed
    Wave wave = Wave::Sine;
    std::vector<double> frequencies;  // Hz, one per note of a chord; empty for noise
    double glideTo = 0;               // ratio to glide to by the end, 0 for none
    double start = 0;                 // seconds
    double duration = 0;              // seconds, the release included
    double gain = 0.5;
    double attack = 0.005;    // seconds
    double decay = 0;         // seconds from the peak down to the sustain level
    double sustain = 1;       // level held after the decay
    double release = 0.05;    // seconds of fade at the end
    double lowpass = 0;       // Hz, 0 for none
    double highpass = 0;      // Hz, 0 for none
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // cents
    double detune = 0;        // cents between two voices of each note, 0 for one voice
};

struct Echo {
    double delay = 0;  // seconds, 0 for none
    double feedback = 0;
    double mix = 0;
};

struct SoundRecipe {
    Kind kind = Kind::Effect;
    double length = 0;   // seconds; a loop repeats after exactly this long, an effect ends by it (0: its tones)
    double peakDb = -6;  // the loudest sample, in dB of full scale
    Echo echo;
    std::vector<Tone> tones;
};

// Reads a recipe; throws PackError(file, line, reason) for a line it cannot use.
SoundRecipe parseRecipe(std::string_view text, const fs::path& file);

}  // namespace pack::sound
