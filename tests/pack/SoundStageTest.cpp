// The sound stage: recipes are read strictly, packing is repeatable, and the packed sounds decode to exactly their
// recipe's length, stay below -3 dBFS and, for the loops, stay quiet and meet themselves with no click.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "PackFixture.h"
#include "pack/sound/SoundRecipe.h"
#include "pack/sound/SoundStage.h"
#include "pack/sound/Synth.h"
#include "support/Environment.h"

namespace {

namespace fs = std::filesystem;
using pack::sound::Kind;

// The samples that the game hears: the file decoded by the mixer, mono at the synthesiser's rate.
class Decoder {
public:
    // Opening the mixer as signed 16-bit mono at kSampleRate matters because Mix_LoadWAV converts
    // each file to the open device's format, which is what lets decode read the buffer as plain
    // Sint16 samples. An early return leaves open false.
    Decoder() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_MP3);
        open = Mix_OpenAudio(pack::sound::kSampleRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    // Teardown runs in the reverse order of the constructor: the device first, then the mixer's
    // codecs, then SDL's audio subsystem.
    ~Decoder() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Needs the device to be open, since Mix_LoadWAV has no target format without one. A file that
    // it cannot load gives nullopt, which the tests assert on before they look at any sample.
    std::optional<std::vector<float>> decode(const fs::path& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return std::nullopt;
        const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes and a mono sample takes two, so half of it is the number of samples.
        // Dividing by 32768 maps -32768 to exactly -1.
        std::vector<float> out(chunk->alen / 2);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<float>(s[i]) / 32768.0f;
        Mix_FreeChunk(chunk);
        return out;
    }
    // True only once Mix_OpenAudio has succeeded. The tests assert it before decoding, and the
    // destructor uses it to decide whether there is a device to close.
    bool open = false;
};

// Full scale 1.0 gives 0 dB and 0.5 gives about -6. The floor of 1e-9 keeps log10 away from zero,
// so silence reads as -180 rather than minus infinity.
double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}
double peakOf(const std::vector<float>& x) {
    double peak = 0;
    for (float v : x)
        peak = std::max(peak, static_cast<double>(std::abs(v)));
    return peak;
}
// Sums the squares in double so that long sounds lose little precision. The vector must hold at
// least one sample, because the sum is divided by its size.
double rmsOf(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x)
        sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(x.size()));
}

class SoundStageTest : public PackFixture {
protected:
    // Runs each planned job and returns the bytes of its first output in the plan's order. Two
    // calls can therefore be compared element by element, as long as the plan lists the sources in
    // the same order.
    std::vector<std::string> packAll(const pack::Context& where) {
        std::vector<std::string> outputs;
        for (auto& job : pack::SoundStage().plan(where)) {
            fs::create_directories(job.outputs.at(0).parent_path());
            job.run();
            outputs.push_back(read(job.outputs.at(0)));
        }
        return outputs;
    }
};

TEST_F(SoundStageTest, BadRecipesStopWithFileLineAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"tone sine C4 for 1\n", 1, "begins with \"sound effect\""},
        {"sound effect\n\ntone sine H4 for 1\n", 3, "\"H4\" is not a note"},
        {"sound effect\ntone organ C4 for 1\n", 2, "unknown wave \"organ\""},
        {"sound effect\ntone sine C4 for -1\n", 2, "for must be a positive number"},
        {"sound effect\ntone sine C4 at 1\n", 2, "needs \"for BEATS\""},
        {"sound effect\ntone sine C4 for 1 loud 3\n", 2, "unknown setting \"loud\""},
        {"sound effect\ntone sine C4 for 0.1 attack 0.2\n", 2, "attack and release are longer"},
        {"sound effect\npeak 0\ntone sine C4 for 1\n", 2, "from -40 to -3"},
        {"sound effect\necho 0.2 1 0.5\ntone sine C4 for 1\n", 2, "would not"},
        {"sound effect\nseq sine step 1 : C4 - x\n", 2, "\"x\" is not a note"},
        {"sound effect\nseq noise step 1 : x C4\n", 2, "x for a hit"},
        {"sound effect\nseq sine step 1 : - C4\n", 2, "there is none before it"},
        {"sound loop\ntone sine C4 for 1\n", 2, "a loop needs \"length BEATS\""},
        {"sound loop\ntempo 120\nlength 4\nseq sine step 1 : C4 D4 E4 F4 G4\n", 4, "starts after the loop has ended"},
        {"sound effect\n# only a comment\n", 2, "at least one tone"},
        {"sound effect\nplay C4\n", 2, "unknown line \"play\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file, so the plan below finds one job and not the
        // leftovers of earlier cases.
        const fs::path file = write("sound/bad.sound", c.text);
        try {
            static_cast<void>(pack::sound::parseRecipe(c.text, file));
            ADD_FAILURE() << "no error";
        } catch (const pack::PackError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.line(), c.line);
            // The table holds only a fragment of each message, so the wording around it may change
            // without breaking the test.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
        // Through the stage's job, the packer stops on it.
        auto jobs = pack::SoundStage().plan(context);
        ASSERT_EQ(jobs.size(), 1U);
        // With the output folder in place, a missing folder cannot be what makes the job fail.
        fs::create_directories(jobs[0].outputs[0].parent_path());
        EXPECT_THROW(jobs[0].run(), pack::PackError);
    }
}

TEST_F(SoundStageTest, PackingIsRepeatableAndDecodesToTheRecipesLength) {
    // The tone starts at beat 6 and lasts 4 beats, two past the loop's end at 8, and the echo
    // rings on as well. Neither may lengthen the decoded file.
    const std::string loop =
        "sound loop\ntempo 90\nlength 8\necho 0.5 0.4 0.3\n"
        "tone triangle C4+E4+G4 at 6 for 4 attack 0.5 release 0.5 detune 8 lowpass 1500\n"
        "seq noise step 0.5 for 0.3 release 0.05 highpass 4000 gain 0.1 : . x . x . x . x\n";
    const std::string effect = "sound effect\ntone saw 300 glide 150 for 0.2 release 0.1\n";
    write("sound/loop.sound", loop);
    write("sound/menu/tap.sound", effect);
    const auto first = packAll(context);
    pack::Context again = context;
    // Only the output folder differs, so both runs read the same sources and the second does not
    // overwrite the first.
    again.out = root / "again";
    const auto second = packAll(again);
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(fs::exists(context.out / "sound" / "menu" / "tap.mp3"));

    Decoder decoder;
    ASSERT_TRUE(decoder.open) << "the tests run with the dummy sound driver";
    const auto decoded = decoder.decode(context.out / "sound" / "loop.mp3");
    ASSERT_TRUE(decoded);
    // Gapless: the encoder's priming and padding are dropped, so the loop is as long as written.
    const auto samples = pack::sound::render(pack::sound::parseRecipe(loop, "loop.sound"));
    EXPECT_EQ(decoded->size(), samples.size());
    // 8 beats at 90 a minute last 8 * 60 / 90 = 5.33 seconds. The 60.0 keeps the division in
    // floating point; in integers it would give 5.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(8 * 60.0 / 90 * pack::sound::kSampleRate)));
}

// The game's own sounds, as packed for the tests.
TEST_F(SoundStageTest, TheGamesSoundsAreSoftAndItsLoopsSeamless) {
    const char* assets = std::getenv("TALSUN_ASSETS");
    ASSERT_NE(assets, nullptr);
    Decoder decoder;
    ASSERT_TRUE(decoder.open);
    int loops = 0, effects = 0;
    // The iterator does not descend, so only recipes directly in the sound folder are checked
    // here.
    for (const auto& entry : fs::directory_iterator(test::pathFromEnvironment("TALSUN_CONTENT_DIR") / "sound")) {
        if (entry.path().extension() != ".sound") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto recipe = pack::sound::parseRecipe(read(entry.path()), entry.path());
        const auto decoded =
            decoder.decode(fs::path(assets) / "sound" / entry.path().filename().replace_extension(".mp3"));
        ASSERT_TRUE(decoded);
        // -3 dB is a level of about 0.708 of full scale.
        EXPECT_LT(decibels(peakOf(*decoded)), -3.0);
        if (recipe.kind == Kind::Effect) {
            ++effects;
            EXPECT_LT(decoded->size(), 6U * pack::sound::kSampleRate) << "an effect is short";
            continue;
        }
        ++loops;
        // recipe.length is in seconds, although the recipe's text gives its length in beats.
        EXPECT_EQ(decoded->size(), static_cast<std::size_t>(std::lround(recipe.length * pack::sound::kSampleRate)));
        EXPECT_LT(decibels(rmsOf(*decoded)), -20.0) << "a loop is quiet enough to leave on";
        // No click where the loop meets its start: the step across the seam is no bigger than the steps that
        // the music itself makes close by.
        const auto& x = *decoded;
        // The scan below reaches back to x[n - near], so the loop must hold at least 2000 samples.
        const std::size_t n = x.size(), near = 2000;
        double steepest = 0;
        // Each pass measures one step from the start and one from the end; i = 1 compares x[1]
        // with x[0] and x[n-1] with x[n-2].
        for (std::size_t i = 1; i < near; ++i)
            steepest =
                std::max({steepest, std::abs(double(x[i]) - x[i - 1]), std::abs(double(x[n - i]) - x[n - i - 1])});
        // The allowance of 1e-4 is about three steps of a 16-bit sample, each 1/32768, so rounding
        // alone does not fail a quiet loop.
        EXPECT_LE(std::abs(double(x[0]) - x[n - 1]), steepest + 1e-4);
    }
    // These floors stop the test from passing when the folder is empty or half of the recipes are
    // gone.
    EXPECT_GE(effects, 13);
    EXPECT_GE(loops, 4);
}

}  // namespace
