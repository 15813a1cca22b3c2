#pragma once
// A playing effect of the effect table: a plain node holding the effect's content (an armature, or a particle
// emitter) as its child. It runs for its number of passes, optionally after a delay, and then reports its end to
// the effect manager, which removes it and tells the caller. Made by EffectManager::playEffect.
//
// Life: made (content hidden) -> playing (hidden while a delay runs) -> complete -> disposed, or stopped and kept
// in its container's list when it does not remove itself.

#include <map>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/armature/Armature.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "framework/effect/EffectVO.h"

namespace framework {

class Effect : public engine::Node {
public:
    // The caller's completion callback: the container and the effect id.
    using CompleteCallback = base::Callback<void(engine::Node& container, int effectId)>;
    using InternalCallback = base::Callback<void(Effect&)>;

    Effect(int effectId, EffectVO data);
    // A new effect of that id, its content made and hidden; null for an id that the effect table lacks.
    static std::shared_ptr<Effect> create(int effectId);

    // -1: complete after the row's passes; 0: never; n above 0: after n passes.
    void setLoop(int loop);
    void setDelay(int ms) { _delay = ms; }
    void setIsAutoRemove(bool flag) { _isAutoRemove = flag; }
    void setContainer(const std::shared_ptr<engine::Node>& container) { _container = container; }
    // Stores the completion callback; an empty one clears it.
    void setCallback(CompleteCallback onComplete);
    void setInternalCallback(InternalCallback hook) { _internalCallback = std::move(hook); }
    void setSameUnique(int key) { _sameUnique = key; }
    [[nodiscard]] int getSameUnique() const { return _sameUnique; }

    // Starts (after the delay); nothing when already playing or when there is no content.
    void play();
    // Stops: an armature keeps its pose on screen, a particle emitter stops and hides. Nothing when not playing.
    void stop();
    void reset();
    // Stops for good: drops the container, callbacks and timers, removes the content, lets go of the armature
    // file and takes the effect off its parent.
    void dispose();

    [[nodiscard]] int getEffectId() const { return _effectId; }
    [[nodiscard]] std::shared_ptr<engine::Node> getContainer() const { return _container.lock(); }
    [[nodiscard]] const EffectVO& getData() const { return _effectData; }
    [[nodiscard]] bool isPlay() const { return _isPlay; }
    [[nodiscard]] bool isAutoRemove() const { return _isAutoRemove; }
    [[nodiscard]] int getLoop() const { return _isLoop; }
    [[nodiscard]] int getDelay() const { return _delay; }
    [[nodiscard]] CompleteCallback completeCallback() const;
    // The armature, else the particle emitter; null for an effect without content.
    [[nodiscard]] std::shared_ptr<engine::Node> getContent() const;

private:
    void makeContent();
    void startContent();
    void onMovement(const engine::MovementEvent& event);
    void endOfPass();
    void onDurationEnd();
    void complete();

    int _effectId;
    EffectVO _effectData;
    std::string _fileName;
    std::weak_ptr<engine::Node> _container;
    std::shared_ptr<engine::Armature> _armatureEffect;
    std::shared_ptr<engine::ParticleEmitter> _particleEffect;
    bool _isInit = false;
    int _isLoop = -1;
    bool _isPlay = false;
    int _delay = 0;
    int _curPlayTimes = 0;
    int _totalPlayTimes = 0;
    int _sameUnique = 0;
    bool _isAutoRemove = true;
    bool _disposed = false;
    InternalCallback _internalCallback;
    std::map<std::string, CompleteCallback, std::less<>> _callbackDict;
};

}  // namespace framework
