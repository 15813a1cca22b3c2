// The audio player with the tests' dummy device and with no device at all.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "engine/audio/AudioPlayer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a soft tone, `seconds` long.
void writeTone(const fs::path& path, double seconds) {
    const int rate = 22050;
    // 0.2 s gives 4410 samples and 5 s gives 110250.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Writes the value as it lies in memory; RIFF wants little-endian numbers, so the test counts
    // on such a machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 36 bytes of headers and 2 bytes a sample, so 8856
    // for 4410 samples.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, bytes a second, bytes a
    // sample frame, bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // A square wave that changes sign every 50 samples: -3000 for 0 to 49, 3000 for 50 to 99. A
    // period of 100 samples makes about 220 Hz.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000.0 * ((i / 50) % 2 ? 1 : -1))));
}

// Each test has its own run and with it its own player, so one test can open a device and the next
// go without. Reports are collected, and the tests judge them.
class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("talsun-audio-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        writeTone(folder / "tap.wav", 0.2);
        writeTone(folder / "town.wav", 5);
        base::Diagnostics::getInstance().setHandler(
            [this](base::Problem, std::string_view text) { problems.emplace_back(text); });
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }

    base::Run run;
    fs::path folder;
    std::vector<std::string> problems;
};

// Plays through the calls that the game makes and checks the answers, which are the same with or without a device.
void playThrough(AudioPlayer& audio, const std::string& tap, const std::string& town) {
    audio.preloadMusic(town);
    audio.preloadEffect(tap);
    // Preloading alone must not start the music.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(town, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Paused music does not play but is still there to resume. This is what tells a pause from the
    // stop at the end, after which both answers are false.
    EXPECT_TRUE(audio.willPlayMusic());
    audio.resumeMusic();
    audio.rewindMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setMusicVolume(1.5f);
    // Volumes above 1 are cut to 1.
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.effectsVolume(), 0.25f);

    // 0 stands for an effect that did not start. The same file played twice gets two handles, so
    // each can be stopped by itself.
    const EffectHandle first = audio.playEffect(tap);
    const EffectHandle second = audio.playEffect(tap, true);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    audio.pauseEffect(second);
    audio.resumeEffect(second);
    // The effect loops, so it cannot have run out by itself, and the check below depends on the
    // stop.
    audio.stopEffect(second);
    EXPECT_FALSE(audio.isEffectPlaying(second));
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.unloadEffect(tap);
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.willPlayMusic());
}

TEST_F(AudioPlayerTest, PlaysMusicAndEffectsOnTheDummyDevice) {
    AudioPlayer& audio = AudioPlayer::getInstance();
    // Fatal, because `playThrough` passes without a device too and would hide that none was
    // opened.
    ASSERT_TRUE(audio.hasDevice());
    playThrough(audio, file("tap.wav"), file("town.wav"));
    // A looping effect keeps sounding until stopped; an unloaded one is stopped with its data.
    const EffectHandle loop = audio.playEffect(file("tap.wav"), true);
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    audio.unloadEffect(file("tap.wav"));
    EXPECT_FALSE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(problems.empty());
}

// The player of this run, made while the sound driver cannot open.
AudioPlayer& openWithoutDevice() {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, since changing the variable may invalidate the pointer from `getenv`.
    const std::string driver = saved ? saved : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The first call in a run opens the device, so it has to fall between the two changes of the
    // variable. A player made earlier in the run would keep the device it has.
    AudioPlayer& audio = AudioPlayer::getInstance();
    ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    return audio;
}

TEST_F(AudioPlayerTest, RunsSilentlyWhenTheDeviceCannotOpen) {
    AudioPlayer& audio = openWithoutDevice();
    EXPECT_FALSE(audio.hasDevice());
    playThrough(audio, file("tap.wav"), file("town.wav"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(AudioPlayerTest, AMissingFileIsReportedOnceAndPlaysNothing) {
    for (const bool device : {true, false}) {
        SCOPED_TRACE(device ? "with a device" : "silent");
        // Ends the player of the pass before, so that this pass opens its own. The diagnostics
        // handler is set anew after it.
        run.clear();
        base::Diagnostics::getInstance().setHandler(
            [this](base::Problem, std::string_view text) { problems.emplace_back(text); });
        // The count below is for one pass, so reports from the pass before must go.
        problems.clear();
        AudioPlayer& audio = device ? AudioPlayer::getInstance() : openWithoutDevice();
        const std::string missing = file("none.mp3");
        EXPECT_EQ(audio.playEffect(missing), 0);
        EXPECT_EQ(audio.playEffect(missing), 0);
        // The music that plays goes on.
        audio.playMusic(file("town.wav"), true);
        audio.playMusic(missing);
        EXPECT_TRUE(audio.isMusicPlaying());
        // Three calls failed, two for an effect and one for music, and the shared path gives a
        // single report.
        ASSERT_EQ(problems.size(), 1U);
        EXPECT_NE(problems[0].find("none.mp3"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
