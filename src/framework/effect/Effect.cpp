/*
 * Plays one effect by switching between hidden content, an optional delay, running content and
 * completion. Armature content counts the ends of its movement, while particle content waits for a
 * duration timer; both ways meet in complete, which stops the effect and then calls the internal
 * hook. The playing flag covers the delay too, so it guards against a second start and against
 * late events. The object must be owned by a shared_ptr, since completing and disposing both take
 * a reference to themselves.
 */
#include "framework/effect/Effect.h"

#include "framework/TimerManager.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"

namespace framework {

Effect::Effect(int effectId, EffectVO data)
    : _effectId(effectId), _effectData(std::move(data)), _fileName(_effectData._fileName) {
    _totalPlayTimes = _effectData._playTimes;
}

// The content is made here and not in the constructor, so an effect constructed directly has none
// and play does nothing for it.
std::shared_ptr<Effect> Effect::create(int effectId) {
    const EffectVO* data = EffectManager::getInstance().getEffectData(effectId);
    if (data == nullptr) return nullptr;
    auto effect = std::make_shared<Effect>(effectId, *data);
    effect->makeContent();
    return effect;
}

void Effect::makeContent() {
    if (_isInit) return;
    _isInit = true;
    switch (static_cast<EffectType>(_effectData._type)) {
        case EffectType::SequenceEffect:
            // Counts one user of the file, which dispose gives back.
            _armatureEffect = AnimateManager::getInstance().getArmature(_effectData._fileFullPathName, _fileName);
            _armatureEffect->setVisible(false);
            _armatureEffect->getAnimation().setMovementHandler({this, &Effect::onMovement});
            addChild(_armatureEffect);
            break;
        case EffectType::ParticleEffect:
            _particleEffect = engine::ParticleEmitter::create(_effectData._fileFullPathName);
            _particleEffect->stop();
            _particleEffect->setVisible(false);
            addChild(_particleEffect);
            break;
        default:
            break;  // no content: such an effect never plays
    }
}

void Effect::setLoop(int loop) {
    _isLoop = loop;
    // With 3 passes in the row, a loop of -1 gives 3, 0 gives 0 and 2 gives 2.
    _totalPlayTimes = loop < 0 ? _effectData._playTimes : loop;
}

void Effect::setCallback(CompleteCallback onComplete) {
    if (onComplete) {
        _callbackDict.insert_or_assign(std::string(CallbackType::complete), std::move(onComplete));
    } else {
        _callbackDict.erase(std::string(CallbackType::complete));
    }
}

Effect::CompleteCallback Effect::completeCallback() const {
    auto found = _callbackDict.find(CallbackType::complete);
    return found == _callbackDict.end() ? CompleteCallback{} : found->second;
}

std::shared_ptr<engine::Node> Effect::getContent() const {
    if (_armatureEffect) return _armatureEffect;
    return _particleEffect;
}

void Effect::play() {
    if (_isPlay || !getContent()) return;
    // Set before the delay runs, so a second play is ignored while waiting and stop can still
    // cancel the pending start.
    _isPlay = true;
    if (_delay > 0) {
        TimerManager::getInstance().addTimer(_delay, {this, &Effect::startContent});
    } else {
        startContent();
    }
}

void Effect::startContent() {
    if (_armatureEffect) {
        _armatureEffect->setVisible(true);
        // Plays the first movement, with the blend and looping that the file itself sets.
        _armatureEffect->getAnimation().playWithIndex(0, engine::ArmatureAnimation::kFileBlend, engine::Loop::AsFile);
    } else if (_particleEffect) {
        _particleEffect->setVisible(true);
        _particleEffect->start();
        // The duration is in milliseconds. Without one, the emitter runs until stop or dispose is
        // called.
        if (_effectData._duration > 0)
            TimerManager::getInstance().addTimer(_effectData._duration, {this, &Effect::onDurationEnd});
    }
}

void Effect::onMovement(const engine::MovementEvent& event) {
    // The file's looping decides which of the two events arrives, so either counts as the end of a
    // pass.
    if (event.type == engine::MovementEventType::Complete || event.type == engine::MovementEventType::LoopComplete)
        endOfPass();
}

void Effect::endOfPass() {
    if (!_isPlay || _totalPlayTimes == 0) return;
    // With 2 passes in total, the first end raises the count to 1 and returns; the second raises
    // it to 2 and completes.
    if (++_curPlayTimes < _totalPlayTimes) return;
    complete();
}

void Effect::onDurationEnd() {
    if (_isPlay) complete();
}

void Effect::complete() {
    auto keep = shared_from_this();  // the hook may dispose the effect and take it off its parent
    // Stopping first means that the hook sees an effect that is no longer playing and whose pass
    // count is back at 0.
    stop();
    if (_internalCallback) _internalCallback(*this);
}

void Effect::stop() {
    if (!_isPlay) return;
    _curPlayTimes = 0;
    // Avoids creating the timer manager anew when an effect is stopped after that manager is gone.
    if (TimerManager::hasInstance()) {
        auto& timers = TimerManager::getInstance();
        // Either timer may be pending, depending on whether the effect was still in its delay or
        // already running.
        timers.removeTimer({this, &Effect::startContent});
        timers.removeTimer({this, &Effect::onDurationEnd});
    }
    _isPlay = false;
    if (_armatureEffect) {
        _armatureEffect->getAnimation().stop();
    } else if (_particleEffect) {
        _particleEffect->stop();
        _particleEffect->setVisible(false);
    }
}

// The stop is needed because play ignores an effect that is already playing. The delay runs again
// and the passes count from zero.
void Effect::reset() {
    stop();
    play();
}

void Effect::dispose() {
    // A second call must do nothing, or the armature file would be released twice for one use.
    if (_disposed) return;
    // Leaving the parent may drop the last outside reference, so this one keeps the object alive
    // to the end of the method.
    auto keep = shared_from_this();
    stop();
    _disposed = true;
    _container.reset();
    _callbackDict.clear();
    _internalCallback = {};
    if (_armatureEffect) {
        // Someone else may still hold the armature, and its events must no longer reach this
        // effect.
        _armatureEffect->getAnimation().setMovementHandler({});
        _armatureEffect->removeFromParent();
        AnimateManager::getInstance().releaseArmature(_effectData._fileFullPathName);
    }
    if (_particleEffect) _particleEffect->removeFromParent();
    removeFromParent();
}

}  // namespace framework
