#pragma once
// The engine's audio player: one music stream and any number of sound effects, each effect known by the handle
// that playing it returned. Files are addressed by their full path and decoded once (preload or first play).
// Volumes run from 0 to 1. Without a sound device the player stays silent and keeps its state, so the game runs
// the same: music still counts as playing and effects still get handles.

#include <memory>
#include <string>

#include "base/Run.h"

namespace engine {

using EffectHandle = int;  // 0 is no effect

class AudioPlayer : public base::Singleton<AudioPlayer> {
public:
    ~AudioPlayer();

    // Whether a sound device was opened; false when there is none or it refused.
    [[nodiscard]] bool hasDevice() const;

    // Stops the current music and plays this one, once or looped for ever.
    void playMusic(const std::string& path, bool loop = false);
    // Stops the music; with `release` its decoded data are dropped too.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    // Playing and not paused.
    [[nodiscard]] bool isMusicPlaying() const;
    // Started and not stopped: playing or paused.
    [[nodiscard]] bool willPlayMusic() const;
    // The path of the music started last and not stopped since (empty when none), and whether it loops.
    [[nodiscard]] const std::string& currentMusic() const { return _musicPath; }
    [[nodiscard]] bool currentMusicLoops() const { return _musicLoops; }
    void preloadMusic(const std::string& path);
    [[nodiscard]] float musicVolume() const { return _musicVolume; }
    void setMusicVolume(float volume);

    // Plays the effect and returns its handle, or 0 when it cannot be played (a missing file).
    EffectHandle playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectHandle handle);
    void pauseEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    // Whether the effect is still sounding (paused counts).
    [[nodiscard]] bool isEffectPlaying(EffectHandle handle) const;
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    // Stops the effect wherever it plays and drops its decoded data.
    void unloadEffect(const std::string& path);
    [[nodiscard]] float effectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

private:
    friend base::Singleton<AudioPlayer>;
    AudioPlayer();

    struct Device;
    struct Silent;
    std::unique_ptr<Device> _device;  // null when silent
    std::unique_ptr<Silent> _silent;  // the state that a silent player keeps instead
    float _musicVolume = 1;
    float _effectsVolume = 1;
    EffectHandle _lastHandle = 0;
    std::string _musicPath;
    bool _musicLoops = false;
};

}  // namespace engine
