#pragma once
// Music and sound effects by sound id, over the engine's audio player. Music plays only while the player has
// music on, and sound effects only while effects are on; both settings are steps that the settings'
// registration fills in from the device settings, and count as on until then. Every other call goes straight through.
//
//   auto& audio = framework::AudioEngine::getInstance();
//   audio.playMusic(framework::SoundCfg::MainBgMusic, true);
//   audio.playRandomBattleMuisc(true);
//   auto handle = audio.playEffect(skill.soundId);

#include "base/Callback.h"
#include "base/Random.h"
#include "base/Run.h"
#include "engine/audio/AudioPlayer.h"

namespace framework {

class AudioEngine : public base::Singleton<AudioEngine> {
public:
    struct Steps {
        base::Callback<bool()> isPlayBgMusic;
        base::Callback<bool()> isPlaySoundEffect;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }
    // The generator the battle tune is drawn with; the engine's own (seed 1) until one is handed in.
    void useRandom(base::Random& random) { _random = &random; }

    // With music on: stops the music and plays the sound as music. An unknown id changes nothing.
    void playMusic(int soundId, bool loop = false);
    // With music on: plays one of the three battle tunes, each with a third of the chances.
    void playRandomBattleMuisc(bool loop = false);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    [[nodiscard]] bool isMusicPlaying() const;
    [[nodiscard]] bool willPlayMusic() const;
    void preloadMusic(int soundId);
    [[nodiscard]] float getMusicVolume() const;
    void setMusicVolume(float volume);

    // With effects on: plays the sound as an effect and returns its handle; else, or for an unknown id, 0.
    engine::EffectHandle playEffect(int soundId, bool loop = false);
    void stopEffect(engine::EffectHandle handle);
    void pauseEffect(engine::EffectHandle handle);
    void resumeEffect(engine::EffectHandle handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(int soundId);
    void unloadEffect(int soundId);
    [[nodiscard]] float getEffectsVolume() const;
    void setEffectsVolume(float volume);

private:
    friend base::Singleton<AudioEngine>;
    AudioEngine();

    [[nodiscard]] bool musicOn() const;
    [[nodiscard]] bool effectsOn() const;
    [[nodiscard]] const std::string* srcOf(int soundId) const;

    engine::AudioPlayer& _player;
    Steps _steps;
    base::Random _ownRandom;
    base::Random* _random = &_ownRandom;
};

}  // namespace framework
