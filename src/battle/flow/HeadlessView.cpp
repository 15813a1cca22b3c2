/*
 * Answers each request that carries an end callback by scheduling that callback on the battle's
 * clock, so a flow runs to its end with nothing drawn. Each operation picks a span, either from
 * timings or from the seconds it is given, and passes it to later(). Effects go through effects()
 * first, which decides whether an end is reported at all. The clock counts in milliseconds, so
 * arguments in seconds are multiplied by 1000.
 */
#include "battle/flow/HeadlessView.h"

#include <algorithm>

namespace battle {

// An empty callback schedules nothing, so the callers can hand theirs on unchecked.
void HeadlessView::later(double ms, Done done) {
    if (done) _clock.after(ms, std::move(done));
}

// Id 0 stands for no effect: {0, 0} ends after 0 ms, {0, 7} after timings.effect. A single silent
// id withholds the end of the whole group.
void HeadlessView::effects(const std::vector<int>& effectIds, Done onAllDone) {
    bool silent = false;
    bool any = false;
    for (const int id : effectIds) {
        if (id == 0) continue;
        any = true;
        silent = silent || silentEffects.count(id) > 0;
    }
    if (silent) return;  // an effect that never reports its end
    later(any ? timings.effect : 0, std::move(onAllDone));
}

// Runs the callback before returning, so the caller must have its own state ready before it calls.
void HeadlessView::playStandEnterAction(int, Point, Done onDone) {
    if (onDone) onDone();
}

void HeadlessView::playRunEnterAction(int, double seconds, Point, Point, Done onDone) {
    later(std::max(0.0, seconds) * 1000, std::move(onDone));
}

void HeadlessView::playJumpEnterAction(int, double delayMs, Point, Done onDone) {
    later(delayMs + timings.enter, std::move(onDone));
}

void HeadlessView::playFlashEnterAction(int, double delayMs, Done onDone) {
    later(delayMs + timings.enter, std::move(onDone));
}

void HeadlessView::playAttackAction(int, int, Done onComplete, Done onFrameEvent, bool) {
    // Both spans count from the start of the movement: with the default timings the hit comes at
    // 350 ms and the end at 700.
    if (attackFrameEvent && onFrameEvent) later(timings.frameEvent, std::move(onFrameEvent));
    later(timings.attack, std::move(onComplete));
}

void HeadlessView::playEffectWithEntity(int, const std::vector<int>& effectIds, int playCount, Done onAllDone,
                                        std::optional<Point>) {
    if (playCount == 0 && std::any_of(effectIds.begin(), effectIds.end(), [](int id) { return id != 0; }))
        return;  // played for ever: it never ends
    effects(effectIds, std::move(onAllDone));
}

void HeadlessView::playGroupEffect(const std::vector<int>& effectIds, const std::vector<int>&, Done onAllDone) {
    effects(effectIds, std::move(onAllDone));
}

void HeadlessView::moveFighterToTarget(int, int, double seconds, double, Done onDone) {
    later(std::max(0.0, seconds) * 1000, std::move(onDone));
}

void HeadlessView::moveFighterToOriginalPos(int, double seconds, Done onDone) {
    later(std::max(0.0, seconds) * 1000, std::move(onDone));
}

void HeadlessView::blinkEntityTo(int, int, double, Done onDone) {
    later(timings.blink, std::move(onDone));
}

void HeadlessView::blinkEntityBack(int, Done onDone) {
    later(0, std::move(onDone));
}

void HeadlessView::playEffectFlyTo(int, int, int, int, Done onLand) {
    later(timings.projectile, std::move(onLand));
}

void HeadlessView::playDeadMovement(int, Done onEnd) {
    later(timings.dead, std::move(onEnd));
}

void HeadlessView::playEntityFade(int, double delay, double seconds, Done onDone) {
    // Each part is clamped by itself, so a negative delay cannot eat into the fade: -1 and 0.5
    // give 500 ms.
    later((std::max(0.0, delay) + std::max(0.0, seconds)) * 1000, std::move(onDone));
}

void HeadlessView::playReviveAction(int, Done onDone) {
    later(timings.revive, std::move(onDone));
}

void HeadlessView::playFleeAction(int, Done onDone) {
    later(timings.flee, std::move(onDone));
}

void HeadlessView::playMissAction(int, Done onDone) {
    later(timings.miss, std::move(onDone));
}

void HeadlessView::resetHurtAction(int, double seconds, Done onDone) {
    later(std::max(0.0, seconds) * 1000, std::move(onDone));
}

void HeadlessView::playUpanisadEffect(Done onDone) {
    later(timings.upanisad, std::move(onDone));
}

void HeadlessView::playDemonEnter(int, int, Done onDone) {
    later(timings.demon, std::move(onDone));
}

void HeadlessView::moveMapBy(double, Done onDone, double seconds) {
    later(std::max(0.0, seconds) * 1000, std::move(onDone));
}

}  // namespace battle
