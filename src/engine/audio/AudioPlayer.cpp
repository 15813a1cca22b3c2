/*
 * Plays music and effects through SDL_mixer, or only tracks state when no device opens. The
 * constructor settles which: `_device` is set only after every required step succeeded, and the
 * methods branch on it, falling back to `_silent` or doing nothing. Sounds are decoded once into
 * maps by path that own them. Effects are addressed by handles rather than channels, because the
 * mixer reuses a channel once its sound ends; `channelOf` translates between them.
 */
#include "engine/audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, one buffer holds about 23 ms of sound.
constexpr int kBufferFrames = 1024;
// The limit of effects sounding at once. `owners` is sized by it and `unloadEffect` loops up to
// it, so the allocated channel count must stay equal to it.
constexpr int kEffectChannels = 32;
constexpr int kPlayOnce = 0;  // loop count of Mix_PlayChannel
constexpr int kLoopForEver = -1;

// Scales 0..1 to the mixer's whole steps, up to 128: 0.5 becomes 64 and 0.3 becomes 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// What a player with a device holds: decoded sounds, the music and the voices of the effects.
struct AudioPlayer::Device {
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, Mix_Music*> musics;
    Mix_Music* music = nullptr;  // the current music, one of `musics`
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<EffectHandle, Voice> voices;
    // The handle started last on each channel; 0 means none yet.
    std::vector<EffectHandle> owners = std::vector<EffectHandle>(kEffectChannels, 0);  // by channel
    std::set<std::string> reported;

    // Playback stops before the data are freed, and the data are freed before the mixer closes.
    // The rest undoes the constructor's steps in reverse.
    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [path, m] : musics)
            Mix_FreeMusic(m);
        for (auto& [path, c] : chunks)
            Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void report(const std::string& path) {
        if (reported.insert(path).second)
            base::reportProblem(base::Problem::MissingAsset, "sound " + path + " cannot be read: " + Mix_GetError());
    }

    Mix_Chunk* chunk(const std::string& path) {
        if (auto it = chunks.find(path); it != chunks.end()) return it->second;
        // A failed load is not remembered, so a later call tries the file again, though `report`
        // speaks only once per path.
        Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
        if (!loaded) {
            report(path);
            return nullptr;
        }
        return chunks.emplace(path, loaded).first->second;
    }

    Mix_Music* load(const std::string& path) {
        if (auto it = musics.find(path); it != musics.end()) return it->second;
        Mix_Music* loaded = Mix_LoadMUS(path.c_str());
        if (!loaded) {
            report(path);
            return nullptr;
        }
        return musics.emplace(path, loaded).first->second;
    }

    // The channel that still plays the handle's effect, or -1.
    [[nodiscard]] int channelOf(EffectHandle handle) const {
        auto it = voices.find(handle);
        if (it == voices.end()) return -1;
        const int channel = it->second.channel;
        // Handle 5 may have ended on channel 3 and handle 9 taken it over: the channel plays, but
        // its owner is 9, so 5 counts as finished. `Mix_Playing` is also true for a paused
        // channel.
        if (owners[static_cast<std::size_t>(channel)] != handle || !Mix_Playing(channel)) return -1;
        return channel;
    }

    // Effects that end by themselves leave their voice behind; without this sweep in `playEffect`
    // the map would keep growing.
    void forgetFinished() {
        std::erase_if(voices, [&](const auto& entry) { return channelOf(entry.first) < 0; });
    }
};

// What a player without a device keeps, so that its answers stay those of a working one.
struct AudioPlayer::Silent {
    bool musicStarted = false;
    bool musicPaused = false;
    std::set<std::string> reported;

    // Whether the file is there; reports it once when not.
    bool check(const std::string& path) {
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return true;
        if (reported.insert(path).second)
            base::reportProblem(base::Problem::MissingAsset, "sound " + path + " cannot be read: no such file");
        return false;
    }
};

// `_silent` is created first and kept in either case, so the early returns below leave a usable
// player.
AudioPlayer::AudioPlayer() : _silent(std::make_unique<Silent>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        base::log::warn("No sound device ({}); the game runs silently", SDL_GetError());
        return;
    }
    // Not fatal: the device still opens, and effects do not depend on the MP3 decoder.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        base::log::warn("The mixer cannot decode MP3 ({}); music stays silent", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        base::log::warn("The sound device refused to open ({}); the game runs silently", Mix_GetError());
        // No `Device` exists yet whose destructor could clean up, so the earlier steps are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    _device = std::make_unique<Device>();
}

// Defined here because the `unique_ptr` members need the complete `Device` and `Silent` types to
// delete them.
AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::hasDevice() const {
    return _device != nullptr;
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    // A music that cannot be read leaves the current one playing.
    if (!_device) {
        if (!_silent->check(path)) return;
        _silent->musicStarted = true;
        _silent->musicPaused = false;
        _musicPath = path;
        _musicLoops = loop;
        return;
    }
    // Loaded before the old music is stopped, so that a failed load can return with nothing
    // changed.
    Mix_Music* music = _device->load(path);
    if (!music) return;
    stopMusic();
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    // The mixer counts plays for music, so 1 is once, whereas for channels it counts repeats and 0
    // is once. If starting fails, the old music has already stopped and no music is current.
    if (Mix_PlayMusic(music, loop ? kLoopForEver : 1) != 0) {
        base::log::warn("Cannot play the music {}: {}", path, Mix_GetError());
        return;
    }
    _device->music = music;
    _musicPath = path;
    _musicLoops = loop;
}

void AudioPlayer::stopMusic(bool release) {
    _musicPath.clear();
    _musicLoops = false;
    if (!_device) {
        _silent->musicStarted = false;
        _silent->musicPaused = false;
        return;
    }
    Mix_HaltMusic();
    if (release && _device->music) {
        // The entry must go along with the data, or `load` would later hand out a freed pointer.
        std::erase_if(_device->musics, [&](const auto& entry) { return entry.second == _device->music; });
        Mix_FreeMusic(_device->music);
    }
    _device->music = nullptr;
}

void AudioPlayer::pauseMusic() {
    if (!_device) {
        // Pausing with nothing started leaves the flag false, so a later start is not taken for
        // paused.
        _silent->musicPaused = _silent->musicStarted;
        return;
    }
    Mix_PauseMusic();
}

void AudioPlayer::resumeMusic() {
    if (!_device) {
        _silent->musicPaused = false;
        return;
    }
    Mix_ResumeMusic();
}

void AudioPlayer::rewindMusic() {
    if (_device && _device->music) Mix_RewindMusic();
}

bool AudioPlayer::isMusicPlaying() const {
    if (!_device) return _silent->musicStarted && !_silent->musicPaused;
    // The mixer still reports paused music as playing, hence the separate question.
    return _device->music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool AudioPlayer::willPlayMusic() const {
    // A silent player does not track the end of a piece, so even music played once counts as
    // started until `stopMusic`.
    if (!_device) return _silent->musicStarted;
    return _device->music && Mix_PlayingMusic();
}

void AudioPlayer::preloadMusic(const std::string& path) {
    if (!_device) {
        _silent->check(path);
        return;
    }
    static_cast<void>(_device->load(path));
}

void AudioPlayer::setMusicVolume(float volume) {
    // Kept even without a device, so `musicVolume` returns what was set; `playMusic` applies it
    // again to each new piece.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) Mix_VolumeMusic(mixerVolume(_musicVolume));
}

EffectHandle AudioPlayer::playEffect(const std::string& path, bool loop) {
    // A silent effect gets a handle if its file exists, but `isEffectPlaying` answers false for
    // it.
    if (!_device) return _silent->check(path) ? ++_lastHandle : 0;
    Mix_Chunk* chunk = _device->chunk(path);
    if (!chunk) return 0;
    _device->forgetFinished();
    // -1 asks for the first free channel. When all 32 are busy the call fails and the new effect
    // is dropped; none is cut off for it.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? kLoopForEver : kPlayOnce);
    if (channel < 0) {
        base::log::debug("No free channel for the effect {}", path);
        return 0;
    }
    Mix_Volume(channel, mixerVolume(_effectsVolume));
    const EffectHandle handle = ++_lastHandle;
    // Taking over the channel is what makes the handle that held it before stale.
    _device->owners[static_cast<std::size_t>(channel)] = handle;
    _device->voices[handle] = Device::Voice{channel, chunk};
    return handle;
}

void AudioPlayer::stopEffect(EffectHandle handle) {
    if (!_device) return;
    // A stale or unknown handle gives -1, so an effect that now uses the same channel is left
    // alone.
    if (const int channel = _device->channelOf(handle); channel >= 0) Mix_HaltChannel(channel);
    _device->voices.erase(handle);
}

void AudioPlayer::pauseEffect(EffectHandle handle) {
    if (!_device) return;
    if (const int channel = _device->channelOf(handle); channel >= 0) Mix_Pause(channel);
}

void AudioPlayer::resumeEffect(EffectHandle handle) {
    if (!_device) return;
    if (const int channel = _device->channelOf(handle); channel >= 0) Mix_Resume(channel);
}

bool AudioPlayer::isEffectPlaying(EffectHandle handle) const {
    return _device && _device->channelOf(handle) >= 0;
}

void AudioPlayer::stopAllEffects() {
    if (!_device) return;
    Mix_HaltChannel(-1);
    // `owners` may keep old handles, since `channelOf` looks in `voices` first.
    _device->voices.clear();
}

void AudioPlayer::pauseAllEffects() {
    if (_device) Mix_Pause(-1);
}

void AudioPlayer::resumeAllEffects() {
    if (_device) Mix_Resume(-1);
}

void AudioPlayer::preloadEffect(const std::string& path) {
    if (!_device) {
        _silent->check(path);
        return;
    }
    static_cast<void>(_device->chunk(path));
}

void AudioPlayer::unloadEffect(const std::string& path) {
    if (!_device) return;
    auto it = _device->chunks.find(path);
    if (it == _device->chunks.end()) return;
    for (auto voice = _device->voices.begin(); voice != _device->voices.end();) {
        if (voice->second.chunk == it->second) {
            // Halted only while this voice still owns the channel; by now another sound may be
            // playing there.
            if (_device->channelOf(voice->first) >= 0) Mix_HaltChannel(voice->second.channel);
            voice = _device->voices.erase(voice);
        } else {
            ++voice;
        }
    }
    // A channel may still hold the chunk after its voice was forgotten; halting every channel that plays it
    // keeps the mixer from reading freed data.
    for (int channel = 0; channel < kEffectChannels; ++channel)
        if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
    // Freed only after no channel plays it, and erased last because the iterator still supplies
    // the pointer.
    Mix_FreeChunk(it->second);
    _device->chunks.erase(it);
}

void AudioPlayer::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // -1 addresses all channels, so effects already sounding change at once; `playEffect` sets the
    // stored volume for later ones.
    if (_device) Mix_Volume(-1, mixerVolume(_effectsVolume));
}

}  // namespace engine
