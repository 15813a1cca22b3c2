/*
 * Turns sound ids into the paths held by SoundDataProxy and hands those to the engine's player.
 * Starting a sound asks the matching settings step first and looks up the path second. Preloading
 * and unloading skip the settings, so a sound preloaded while its setting is off is ready once
 * that is switched on. SoundLocalReader has to fill the proxy before ids resolve.
 */
#include "framework/sound/AudioEngine.h"

#include "framework/Log.h"
#include "framework/sound/SoundCfg.h"
#include "framework/sound/SoundDataProxy.h"

namespace framework {

// The sound table's store must exist before the facade binds to it.
AudioEngine::AudioEngine() : _player((SoundDataProxy::getInstance(), engine::AudioPlayer::getInstance())) {}

// An unset step reads as on; testing it first keeps an empty callback from being called.
bool AudioEngine::musicOn() const {
    return !_steps.isPlayBgMusic || _steps.isPlayBgMusic();
}

bool AudioEngine::effectsOn() const {
    return !_steps.isPlaySoundEffect || _steps.isPlaySoundEffect();
}

// The pointer leads into the proxy's stored row, so use it at once: storing the same id again
// changes the text behind it.
const std::string* AudioEngine::srcOf(int soundId) const {
    const SoundVo* vo = SoundDataProxy::getInstance().getSoundVoById(soundId);
    return vo == nullptr ? nullptr : &vo->src;
}

void AudioEngine::playMusic(int soundId, bool loop) {
    if (!musicOn()) return;
    if (const auto* src = srcOf(soundId)) _player.playMusic(*src, loop);
}

void AudioEngine::playRandomBattleMuisc(bool loop) {
    if (!musicOn()) return;
    // The stop comes before the lookup, so if the drawn id has no row the old tune is gone and
    // nothing replaces it.
    _player.stopMusic();
    // The draw covers the range 10005 to 10007, so the battle ids must stay consecutive.
    playMusic(static_cast<int>(_random->between(SoundCfg::Battle01, SoundCfg::Battle03)), loop);
}

void AudioEngine::stopMusic(bool release) {
    _player.stopMusic(release);
}
void AudioEngine::pauseMusic() {
    _player.pauseMusic();
}
void AudioEngine::resumeMusic() {
    _player.resumeMusic();
}
void AudioEngine::rewindMusic() {
    _player.rewindMusic();
}
bool AudioEngine::isMusicPlaying() const {
    return _player.isMusicPlaying();
}
bool AudioEngine::willPlayMusic() const {
    return _player.willPlayMusic();
}
void AudioEngine::preloadMusic(int soundId) {
    if (const auto* src = srcOf(soundId)) _player.preloadMusic(*src);
}
float AudioEngine::getMusicVolume() const {
    return _player.musicVolume();
}
void AudioEngine::setMusicVolume(float volume) {
    _player.setMusicVolume(volume);
}

engine::EffectHandle AudioEngine::playEffect(int soundId, bool loop) {
    if (!effectsOn()) return 0;
    // With effects off this is not reached, so a missing row is logged only while they are on.
    const auto* src = srcOf(soundId);
    if (src == nullptr) {
        logValues("==============Data missing when playing sound effects, id: ", soundId);
        return 0;
    }
    return _player.playEffect(*src, loop);
}

void AudioEngine::stopEffect(engine::EffectHandle handle) {
    _player.stopEffect(handle);
}
void AudioEngine::pauseEffect(engine::EffectHandle handle) {
    _player.pauseEffect(handle);
}
void AudioEngine::resumeEffect(engine::EffectHandle handle) {
    _player.resumeEffect(handle);
}
void AudioEngine::stopAllEffects() {
    _player.stopAllEffects();
}
void AudioEngine::pauseAllEffects() {
    _player.pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    _player.resumeAllEffects();
}
void AudioEngine::preloadEffect(int soundId) {
    if (const auto* src = srcOf(soundId)) _player.preloadEffect(*src);
}
void AudioEngine::unloadEffect(int soundId) {
    if (const auto* src = srcOf(soundId)) _player.unloadEffect(*src);
}
float AudioEngine::getEffectsVolume() const {
    return _player.effectsVolume();
}
void AudioEngine::setEffectsVolume(float volume) {
    _player.setEffectsVolume(volume);
}

}  // namespace framework
