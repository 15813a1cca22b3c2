/*
 * Plays music and effects by table id and checks what the audio player then holds. The fixture
 * loads the packed sound table first, because an id leads to a file only through the proxy that
 * the table fills. It also hands the audio engine two settings that a test can flip between calls.
 * The last test works without the fixture and checks the loading of the table itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "engine/audio/AudioPlayer.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"
#include "framework/sound/SoundDataProxy.h"
#include "framework/sound/SoundLocalReader.h"
#include "tables/ziv_sound_data.pb.h"

namespace {

// The device settings as a test holds them.
struct Settings : base::Owner {
    bool music = true;
    bool effects = true;
};

class SoundTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The steps read the fields when they are called, so changing settings in the middle of a
        // test takes effect at the next play.
        audio.setSteps({.isPlayBgMusic = {settings, "music", [this] { return settings.music; }},
                        .isPlaySoundEffect = {settings, "effects", [this] { return settings.effects; }}});
        framework::SoundLocalReader::getInstance().loadInProxy();  // the packed sample table
    }
    static std::string music() { return engine::AudioPlayer::getInstance().currentMusic(); }
    // The row is used without a null check, so pass only ids that the loaded table holds.
    static std::string src(int id) { return framework::SoundDataProxy::getInstance().getSoundVoById(id)->src; }

    Settings settings;
    framework::AudioEngine& audio = framework::AudioEngine::getInstance();
};

TEST_F(SoundTest, TheTableNamesEveryFixedSoundByItsPackedFile) {
    for (int id : {framework::SoundCfg::Btn1, framework::SoundCfg::Victory, framework::SoundCfg::Dungeonbackground01,
                   framework::SoundCfg::Battle01, framework::SoundCfg::Battle02, framework::SoundCfg::Battle03,
                   framework::SoundCfg::MainBgMusic}) {
        const auto* vo = framework::SoundDataProxy::getInstance().getSoundVoById(id);
        // An assertion that ends the test is needed here, since the lines below go through the
        // pointer.
        ASSERT_TRUE(vo) << id;
        EXPECT_TRUE(vo->src.ends_with(".mp3")) << vo->src;
        // A relative path is looked up from the working directory, so the tests have to run where
        // the packed files can be reached.
        EXPECT_TRUE(std::filesystem::is_regular_file(vo->src)) << vo->src;
    }
    EXPECT_EQ(framework::SoundDataProxy::getInstance().getSoundVoById(10003), nullptr);
    EXPECT_EQ(framework::SoundDataProxy::getInstance().getSoundVoById(framework::SoundCfg::MainBgMusic)->type,
              static_cast<int>(framework::SoundType::background));
}

TEST_F(SoundTest, MusicPlaysOnlyWhileTheSettingIsOnAndAnOffSettingTouchesNothing) {
    audio.playMusic(framework::SoundCfg::MainBgMusic, true);
    EXPECT_EQ(music(), src(framework::SoundCfg::MainBgMusic));
    EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusicLoops());
    EXPECT_TRUE(audio.isMusicPlaying());

    settings.music = false;
    // Both ways of starting music are tried with the setting off. Each must return before it
    // touches the tune that is playing.
    audio.playMusic(framework::SoundCfg::Dungeonbackground01, true);
    audio.playRandomBattleMuisc(true);
    EXPECT_EQ(music(), src(framework::SoundCfg::MainBgMusic));  // not even stopped
    audio.stopMusic();                                          // not gated
    EXPECT_FALSE(audio.willPlayMusic());

    settings.music = true;
    audio.playMusic(framework::SoundCfg::MainBgMusic, true);
    audio.playMusic(424242, false);  // an unknown id leaves the music playing
    EXPECT_EQ(music(), src(framework::SoundCfg::MainBgMusic));
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // Paused music is silent but still counts as music to play, whereas after stopMusic above
    // willPlayMusic is false. That difference tells a pause from a stop.
    EXPECT_TRUE(audio.willPlayMusic());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SoundTest, TheBattleTuneIsDrawnEvenlyFromTheThree) {
    // A fixed seed gives the same draws in every run, so the tolerance below cannot fail by
    // chance.
    base::Random random(7);
    audio.useRandom(random);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i) {
        audio.playRandomBattleMuisc(true);
        ++drawn[music()];
    }
    // Checked before the loop below, because operator[] on the map adds an entry for a name it
    // does not have.
    ASSERT_EQ(drawn.size(), 3U);
    for (int id : {framework::SoundCfg::Battle01, framework::SoundCfg::Battle02, framework::SoundCfg::Battle03}) {
        // 3000 draws over three tunes give 1000 each. The standard deviation of an even draw is
        // about 26, so a margin of 100 leaves nearly four deviations.
        EXPECT_NEAR(drawn[src(id)], 1000, 100) << id;
    }
    EXPECT_TRUE(engine::AudioPlayer::getInstance().currentMusicLoops());
}

TEST_F(SoundTest, EffectsGiveHandlesOnlyWhileTheSettingIsOn) {
    const auto handle = audio.playEffect(framework::SoundCfg::Btn1);
    EXPECT_NE(handle, 0);
    settings.effects = false;
    // A handle of 0 means that nothing was started.
    EXPECT_EQ(audio.playEffect(framework::SoundCfg::Btn1), 0);
    // The effects go back on first: with them off, the 0 below would say nothing about the unknown
    // id.
    settings.effects = true;

    test::LogCapture log;
    EXPECT_EQ(audio.playEffect(424242), 0);
    EXPECT_NE(log.text().find("==============Data missing when playing sound effects, id: \t424242"),
              std::string::npos);
    audio.setEffectsVolume(0.5F);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5F);
}

TEST_F(SoundTest, SettingsCountAsOnUntilTheyAreHandedIn) {
    // Takes away the steps that SetUp handed in. With nobody to ask, music and effects must both
    // play.
    audio.setSteps({});
    audio.playMusic(framework::SoundCfg::MainBgMusic, true);
    EXPECT_EQ(music(), src(framework::SoundCfg::MainBgMusic));
    EXPECT_NE(audio.playEffect(framework::SoundCfg::Victory), 0);
}

// The fixture is left out on purpose: its SetUp already loads the packed table, and a table is
// read only once per run. The test opens a run of its own instead.
TEST(SoundTableTest, TheTableIsReadOncePerRunAndOnlyMusicAndEffectsArePreloaded) {
    base::Run run;
    tbl::ziv_sound_data table;
    // File names go in without an extension, which loading adds: "sound/untyped" comes back as
    // "sound/untyped.mp3".
    auto add = [&](int id, const char* file, int type) {
        auto* row = table.add_sound_res_rows();
        row->set_id(id);
        row->set_file_name(file);
        row->set_type(type);
    };
    add(10001, "sound/tap", 2);
    add(10008, "sound/town", 1);
    add(10009, "sound/untyped", 0);  // kept, not preloaded: so no missing file is reported
    auto& reader = framework::SoundLocalReader::getInstance();
    reader.loadInProxy(table);
    auto& proxy = framework::SoundDataProxy::getInstance();
    EXPECT_EQ(proxy.getSoundVoList().size(), 3U);
    EXPECT_EQ(proxy.getSoundVoById(10009)->src, "sound/untyped.mp3");

    // The new row is in the table that is passed again, so its absence from the proxy shows that
    // the second load was skipped.
    add(10002, "sound/victory", 2);
    reader.loadInProxy(table);  // once per run
    EXPECT_EQ(proxy.getSoundVoById(10002), nullptr);
}

}  // namespace
