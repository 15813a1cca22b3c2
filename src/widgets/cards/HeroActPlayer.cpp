/*
 * Walks through a hero's list of steps, driven by the end events of the figure's own movements.
 * play resets the state and starts step 0; each Complete event then makes onMovement clear that
 * step's effects, advance and call playStep, until the list runs out and finish reports. The list
 * is looked up again by hero id at each step, and the two layers are held weakly, so a layer that
 * is gone is skipped.
 */
#include "widgets/cards/HeroActPlayer.h"

#include <utility>

#include "engine/armature/Armature.h"
#include "framework/effect/EffectManager.h"
#include "model/hero/HeroManager.h"

namespace widgets {

HeroActPlayer::HeroActPlayer(std::shared_ptr<engine::Armature> figure, const std::shared_ptr<engine::Node>& front,
                             const std::shared_ptr<engine::Node>& back, int heroId, bool backOnFirst)
    : _figure(std::move(figure)), _front(front), _back(back), _heroId(heroId), _backOnFirst(backOnFirst) {
    if (_figure)
        _figure->getAnimation().setMovementHandler(
            {*this, "act", [this](const engine::MovementEvent& event) { onMovement(event); }});
}

HeroActPlayer::~HeroActPlayer() {
    // At the end of a run the effect cache may be gone before the view that holds this player.
    if (!framework::EffectManager::hasInstance()) return;
    try {
        auto& effects = framework::EffectManager::getInstance();
        if (auto front = _front.lock()) effects.clearEffect(*front);
        if (auto back = _back.lock()) effects.clearEffect(*back);
    } catch (...) {
        // A destructor lets nothing escape: effects that were not cleared go with their nodes.
    }
}

void HeroActPlayer::play(std::function<void()> onDone) {
    // A run that is cut short has its current effects removed here, since its end event will no
    // longer do it. Its onDone is replaced without being called.
    if (_playing) clearStep();
    _onDone = std::move(onDone);
    _step = 0;
    _playing = true;
    playStep();
}

void HeroActPlayer::playStep() {
    const auto* steps = model::HeroManager::getInstance().getHeroActListById(_heroId);
    // A missing figure, a missing list and a finished list all end the run here; without a figure
    // no event would ever arrive to move it on.
    if (!_figure || !steps || _step >= steps->size()) {
        if (steps) _step = steps->size();
        finish();
        return;
    }
    const auto& step = (*steps)[_step];
    _figure->getAnimation().play(step.movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    auto& effects = framework::EffectManager::getInstance();
    if (auto front = _front.lock(); front && step.front > 0) effects.playEffect(front, step.front, {.forceNew = true});
    // The flag matters for step 0 only; from step 1 on the back effect is played whatever it says.
    const bool withBack = _step > 0 || _backOnFirst;
    if (auto back = _back.lock(); back && withBack && step.back > 0)
        effects.playEffect(back, step.back, {.forceNew = true});
}

void HeroActPlayer::clearStep() {
    const auto* steps = model::HeroManager::getInstance().getHeroActListById(_heroId);
    if (!steps || _step >= steps->size()) return;
    const auto& step = (*steps)[_step];
    auto& effects = framework::EffectManager::getInstance();
    if (auto front = _front.lock(); front && step.front > 0) effects.removeEffect(*front, step.front);
    if (auto back = _back.lock(); back && step.back > 0) effects.removeEffect(*back, step.back);
}

void HeroActPlayer::onMovement(const engine::MovementEvent& event) {
    // finish clears _playing before it starts the looping stand, so events of the stand do not
    // advance the list.
    if (!_playing || event.type != engine::MovementEventType::Complete) return;
    clearStep();
    ++_step;
    playStep();
}

void HeroActPlayer::finish() {
    _playing = false;
    if (_figure) _figure->getAnimation().play(kStand, engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    // The callback is moved out before it is called, so it may call play again and set a new one
    // without having it overwritten.
    if (auto done = std::exchange(_onDone, nullptr)) done();
}

}  // namespace widgets
