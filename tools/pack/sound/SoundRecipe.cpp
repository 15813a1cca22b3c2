/*
 * Turns recipe text into a SoundRecipe, one line at a time, and throws PackError at the first line
 * it cannot use. parseRecipe strips the comment, splits the line into words and acts on the first;
 * a Reader made for that line checks the values and carries the line number into errors. Beats
 * become seconds as they are read, so the result holds no tempo. A tone line adds one Tone, a seq
 * line one for each note it lists. Checks that need the whole recipe run after the last line.
 */
#include "pack/sound/SoundRecipe.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace pack::sound {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// The whole word must be a finite number: "12x" leaves ptr short of the end, and "inf" parses but
// fails isfinite. from_chars ignores the locale, so the decimal sign is a point on every machine.
std::optional<double> number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "A4", "C#5", "Bb2" or a frequency in Hz.
std::optional<double> frequency(const std::string& word) {
    if (auto hz = number(word)) return *hz > 0 ? hz : std::nullopt;
    static const std::map<char, int> semitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    if (word.size() < 2) return std::nullopt;
    auto base = semitones.find(word[0]);
    if (base == semitones.end()) return std::nullopt;
    int semitone = base->second;
    std::size_t at = 1;
    if (word[at] == '#')
        ++semitone, ++at;
    else if (word[at] == 'b')
        --semitone, ++at;
    // What follows the sharp or flat must be a whole octave from 0 to 9; for "C#" the rest is
    // empty, which number refuses.
    const auto octave = number(word.substr(at));
    if (!octave || *octave != std::floor(*octave) || *octave < 0 || *octave > 9) return std::nullopt;
    // MIDI numbering, with A4 = 12 * 5 + 9 = 69 at 440 Hz. "Bb2" gives 12 * 3 + 10 = 46, 23
    // semitones below, about 116.5 Hz.
    const double midi = 12 * (*octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

std::optional<Wave> wave(const std::string& word) {
    static const std::map<std::string, Wave, std::less<>> waves = {{"sine", Wave::Sine},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"square", Wave::Square},
                                                                   {"saw", Wave::Saw},
                                                                   {"noise", Wave::Noise}};
    auto it = waves.find(word);
    return it == waves.end() ? std::nullopt : std::optional(it->second);
}

// Checks the words of one line and reports faults against it. It keeps a reference to the path, so
// it must not outlive the file argument of parseRecipe.
class Reader {
public:
    Reader(const fs::path& file, int line) : _file(file), _line(line) {}

    [[noreturn]] void fail(const std::string& reason) const { throw PackError(_file, _line, reason); }

    double positive(const std::string& what, const std::string& word, bool zeroToo = false) const {
        auto value = number(word);
        if (!value || *value < 0 || (!zeroToo && *value == 0))
            fail(what + " must be a " + (zeroToo ? "number of 0 or more" : "positive number") + ", not \"" + word +
                 "\"");
        return *value;
    }

    // "C4", "C4+E4+G4"
    std::vector<double> chord(const std::string& word) const {
        std::vector<double> out;
        std::size_t from = 0;
        // The <= lets an empty last note through to frequency, which refuses it: in "C4+" from
        // reaches 3, the word's size. After "C4" alone from is 3, past the size of 2, and the loop
        // ends.
        while (from <= word.size()) {
            const std::size_t plus = std::min(word.find('+', from), word.size());
            const std::string note = word.substr(from, plus - from);
            auto hz = frequency(note);
            if (!hz) fail("\"" + note + "\" is not a note (C4, F#3, Bb2) or a frequency in Hz");
            out.push_back(*hz);
            from = plus + 1;
        }
        return out;
    }

    // The key-value settings of a tone, from `first` to the end (or to a ":").
    std::size_t settings(const std::vector<std::string>& w, std::size_t first, Tone& tone, double beat,
                         std::optional<double>& at, std::optional<double>& length, std::optional<double>& step) const {
        // The index returned is that of the ":" or w.size(), which tells the caller whether a note
        // list follows. The optionals stay empty for absent keys, so the caller can insist on them
        // or supply a default.
        std::size_t i = first;
        for (; i < w.size() && w[i] != ":"; i += 2) {
            const std::string& key = w[i];
            if (i + 1 >= w.size() || w[i + 1] == ":") fail("\"" + key + "\" needs a value");
            const std::string& value = w[i + 1];
            // These three times are given in beats and scaled here; attack, decay and release are
            // seconds as written. At tempo 120 a beat is 0.5 s, so "for 2" gives 1 s.
            if (key == "at")
                at = positive(key, value, true) * beat;
            else if (key == "for")
                length = positive(key, value) * beat;
            else if (key == "step")
                step = positive(key, value) * beat;
            else if (key == "gain")
                tone.gain = positive(key, value, true);
            else if (key == "attack")
                tone.attack = positive(key, value, true);
            else if (key == "decay")
                tone.decay = positive(key, value, true);
            else if (key == "sustain")
                tone.sustain = positive(key, value, true);
            else if (key == "release")
                tone.release = positive(key, value, true);
            else if (key == "lowpass")
                tone.lowpass = positive(key, value);
            else if (key == "highpass")
                tone.highpass = positive(key, value);
            else if (key == "vibrato")
                tone.vibratoRate = positive(key, value, true);
            else if (key == "depth")
                tone.vibratoDepth = positive(key, value, true);
            else if (key == "detune")
                tone.detune = positive(key, value, true);
            else if (key == "glide") {
                // chord yields Hz, so glideTo holds the target frequency; renderTone takes its
                // ratio to each note, and all notes of a chord end on this one pitch.
                auto to = chord(value);
                if (to.size() != 1) fail("a glide goes to one note");
                tone.glideTo = to[0];
            } else {
                fail("unknown setting \"" + key + "\"");
            }
        }
        if (tone.gain > 4) fail("a gain above 4 is surely a mistake");
        if (tone.sustain > 1) fail("sustain is a level from 0 to 1");
        return i;
    }

private:
    const fs::path& _file;
    int _line;
};

}  // namespace

SoundRecipe parseRecipe(std::string_view text, const fs::path& file) {
    SoundRecipe recipe;
    bool sawKind = false;
    double beat = 1;  // seconds per beat
    bool tonesBegun = false;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // A comment starts with a "#" that begins a word; inside a word it is a sharp (F#3).
        for (std::size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
            // "tone sine C#5 for 1 # bell" loses only "# bell": the first "#" follows a C and is
            // passed over.
            if (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))) {
                line.erase(hash);
                break;
            }
        }
        const auto w = words(line);
        if (w.empty()) continue;
        Reader read(file, lineNumber);
        const std::string& command = w[0];
        if (command == "sound") {
            if (w.size() != 2 || (w[1] != "effect" && w[1] != "loop"))
                read.fail("write \"sound effect\" or \"sound loop\"");
            if (sawKind) read.fail("the kind of sound is given twice");
            recipe.kind = w[1] == "loop" ? Kind::Loop : Kind::Effect;
            sawKind = true;
        } else if (command == "tempo") {
            if (w.size() != 2) read.fail("write \"tempo BEATS_PER_MINUTE\"");
            // Tones already read hold seconds, so a new tempo could not reach them.
            if (tonesBegun) read.fail("the tempo comes before the first tone");
            beat = 60 / read.positive("the tempo", w[1]);
        } else if (command == "length") {
            if (w.size() != 2) read.fail("write \"length BEATS\"");
            recipe.length = read.positive("the length", w[1]) * beat;
        } else if (command == "peak") {
            if (w.size() != 2) read.fail("write \"peak DECIBELS\"");
            auto db = number(w[1]);
            // render raises 10 to peakDb / 20, so -6 leaves the loudest sample near 0.5 of full
            // scale.
            if (!db || *db > -3 || *db < -40) read.fail("the peak is in dB from -40 to -3, not \"" + w[1] + "\"");
            recipe.peakDb = *db;
        } else if (command == "echo") {
            if (w.size() != 4) read.fail("write \"echo DELAY_BEATS FEEDBACK MIX\"");
            recipe.echo.delay = read.positive("the echo's delay", w[1]) * beat;
            recipe.echo.feedback = read.positive("the echo's feedback", w[2], true);
            recipe.echo.mix = read.positive("the echo's mix", w[3], true);
            // render also takes the logarithm of the feedback to find how long the echo lasts,
            // which needs a value below 1.
            if (recipe.echo.feedback >= 0.95) read.fail("an echo's feedback below 0.95 dies away; this one would not");
        } else if (command == "tone" || command == "seq") {
            tonesBegun = true;
            if (w.size() < 2) read.fail("a " + command + " needs a wave: sine, triangle, square, saw or noise");
            auto kind = wave(w[1]);
            if (!kind) read.fail("unknown wave \"" + w[1] + "\"; use sine, triangle, square, saw or noise");
            Tone tone;
            tone.line = lineNumber;
            tone.wave = *kind;
            std::optional<double> at, length, step;
            if (command == "tone") {
                std::size_t next = 2;
                if (*kind != Wave::Noise) {
                    if (w.size() < 3) read.fail("a tone names its note or chord after the wave");
                    tone.frequencies = read.chord(w[2]);
                    next = 3;
                }
                if (read.settings(w, next, tone, beat, at, length, step) != w.size())
                    read.fail("a tone has no \":\" list; that is for seq");
                if (!length) read.fail("a tone needs \"for BEATS\"");
                if (step) read.fail("\"step\" belongs to seq");
                tone.start = at.value_or(0);
                tone.duration = *length;
                recipe.tones.push_back(tone);
            } else {
                const std::size_t colon = read.settings(w, 2, tone, beat, at, length, step);
                if (!step) read.fail("a seq needs \"step BEATS\"");
                if (colon >= w.size() || colon + 1 == w.size()) read.fail("a seq lists its notes after \" : \"");
                double time = at.value_or(0);
                // An index and not a pointer, because push_back may move the tones.
                std::optional<std::size_t> held;  // the note that a "-" lengthens
                // Each entry takes one step, rests and holds too. With a step of 0.25 s, "C4 - .
                // E4" gives C4 from 0 lasting 0.5 s and E4 from 0.75 s.
                for (std::size_t i = colon + 1; i < w.size(); ++i, time += *step) {
                    if (w[i] == ".") {
                        held.reset();
                    } else if (w[i] == "-") {
                        if (!held) read.fail("\"-\" holds a note, and there is none before it");
                        // Adds to whatever length the note had, so with "for" it lasts that time
                        // plus one step for each "-".
                        recipe.tones[*held].duration += *step;
                    } else {
                        // Each note copies the line's settings and its number. As the line number
                        // seeds the noise, all hits of one seq draw the same random samples.
                        Tone note = tone;
                        if (*kind != Wave::Noise)
                            note.frequencies = read.chord(w[i]);
                        else if (w[i] != "x")
                            read.fail("a seq of noise has x for a hit, . for a rest, - to hold");
                        note.start = time;
                        note.duration = length.value_or(*step);
                        held = recipe.tones.size();
                        recipe.tones.push_back(note);
                    }
                }
            }
        } else {
            read.fail("unknown line \"" + command + "\"; recipes have sound, tempo, length, peak, echo, tone, seq");
        }
    }
    if (!sawKind) throw PackError(file, 1, "a recipe begins with \"sound effect\" or \"sound loop\"");
    if (recipe.tones.empty()) throw PackError(file, lineNumber, "a recipe needs at least one tone");
    if (recipe.kind == Kind::Loop && recipe.length == 0)
        throw PackError(file, lineNumber, "a loop needs \"length BEATS\", the time after which it repeats");
    // Length and kind may stand below the tones, so these checks wait for the whole recipe.
    for (const Tone& tone : recipe.tones) {
        // Times summed step by step carry rounding errors; without the margin a note due at the
        // loop's end could land a hair before it and pass.
        if (recipe.kind == Kind::Loop && tone.start >= recipe.length - 1e-9)
            throw PackError(file, tone.line, "a note starts after the loop has ended; count its steps");
        // render wraps a loop's tones round its end, so a longer one would overlap itself.
        if (recipe.kind == Kind::Loop && tone.duration > recipe.length)
            throw PackError(file, tone.line, "a tone of a loop may not last longer than the loop");
        // With the defaults this needs 0.005 + 0.05 = 0.055 s, so a shorter tone must set its own
        // attack or release. It also keeps the two fades of envelope apart.
        if (tone.attack + tone.release > tone.duration + 1e-9)
            throw PackError(file, tone.line, "the attack and release are longer than the tone");
    }
    return recipe;
}

}  // namespace pack::sound
