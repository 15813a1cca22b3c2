/*
 * Plays a movement by moving a head, counted in frames, and deriving the whole pose from it. play
 * and playWithIndex lead to start, which resets the playing state; update and step go through
 * advance, which spends frames on the blend first, then moves the head, queues events and computes
 * the pose. dispatch hands the queue to the handlers last, so they see finished state and may call
 * back in. start and stop raise _generation, which makes a running dispatch drop the rest of its
 * queue.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "base/Diagnostics.h"

namespace engine {

namespace {

// A movement that jumps more than this many loops in one update is simply wrapped: nobody sees the skipped ones.
constexpr int kMostLoopsPerUpdate = 64;

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rotation is mixed as a plain number, not along the shorter arc: halfway from 350 to 10 degrees
// is 180.
BoneTransform mix(const BoneTransform& a, const BoneTransform& b, float t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.rotation, b.rotation, t), mix(a.scaleX, b.scaleX, t),
            mix(a.scaleY, b.scaleY, t)};
}

Tint mix(const Tint& a, const Tint& b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

BoneTransform applyOffset(const BoneTransform& rest, const BoneTransform& offset) {
    return {rest.x + offset.x, rest.y + offset.y, rest.rotation + offset.rotation, rest.scaleX * offset.scaleX,
            rest.scaleY * offset.scaleY};
}

}  // namespace

// The rest pose gives the node something to draw before the first play.
ArmatureAnimation::ArmatureAnimation(std::shared_ptr<const ArmatureData> data) : _data(std::move(data)) {
    restPose();
}

// Null before the first play, after a missing movement and without data; the callers rely on this
// one check.
const Movement* ArmatureAnimation::movement() const {
    if (!_data || _index < 0) return nullptr;
    return &_data->rig->movements[static_cast<std::size_t>(_index)];
}

int ArmatureAnimation::movementCount() const {
    return _data ? static_cast<int>(_data->rig->movements.size()) : 0;
}

std::vector<std::string> ArmatureAnimation::movementNames() const {
    std::vector<std::string> names;
    if (_data)
        for (const auto& m : _data->rig->movements)
            names.push_back(m.name);
    return names;
}

int ArmatureAnimation::currentFrame() const {
    // The small addend lifts a head that rounding left just under a whole frame: 11.9999999 reads
    // as 12.
    return static_cast<int>(std::floor(_head + 1e-6));
}

int ArmatureAnimation::durationFrames() const {
    const Movement* m = movement();
    return m ? m->duration : 0;
}

void ArmatureAnimation::play(std::string_view name, int blendFrames, Loop loop) {
    // Stays -1 when no name matches, which start takes as missing.
    int index = -1;
    if (_data) {
        const auto& movements = _data->rig->movements;
        for (std::size_t i = 0; i < movements.size(); ++i)
            if (movements[i].name == name) index = static_cast<int>(i);
    }
    start(index, name, blendFrames, loop);
}

void ArmatureAnimation::playWithIndex(int index, int blendFrames, Loop loop) {
    if (index >= 0 && index < movementCount()) {
        start(index, _data->rig->movements[static_cast<std::size_t>(index)].name, blendFrames, loop);
    } else {
        // A made-up name such as #7 lets the report and the events say which index was asked for.
        start(-1, "#" + std::to_string(index), blendFrames, loop);
    }
}

void ArmatureAnimation::start(int index, std::string_view name, int blendFrames, Loop loop) {
    ++_generation;
    _pending.clear();
    // Must be read before _index changes, since movement() looks it up. It is false on a first
    // play or after a missing movement, and then there is no blend.
    const bool hadPose = movement() != nullptr;
    _name = std::string(name);
    _index = index;
    _missing = index < 0;
    _playing = true;
    _paused = false;
    _complete = false;
    _fresh = true;
    _eventsAtHeadDue = true;
    _head = 0;
    _blendTotal = 0;
    _blendDone = 0;
    if (_missing) {
        // A missing figure was reported when it was made; each missing movement of a real one is reported once.
        if (_data && std::find(_reportedMissing.begin(), _reportedMissing.end(), _name) == _reportedMissing.end()) {
            _reportedMissing.push_back(_name);
            base::reportProblem(base::Problem::MissingAsset, "armature " + _data->name + " has no movement " + _name);
        }
        // The pose stays as it was; the next advance ends the movement.
        return;
    }
    const Movement& m = *movement();
    _loop = loop == Loop::AsFile ? m.loop : loop == Loop::Forever;
    const int blend = blendFrames == kFileBlend ? m.blend : blendFrames;
    if (hadPose && blend > 0) {
        // _pose still holds what was last shown, even if that was partway through another blend,
        // so the new blend sets out from there.
        _blendFrom = _pose;
        _blendTotal = blend;
    }
    computePose();
}

void ArmatureAnimation::pause() {
    _paused = true;
}

void ArmatureAnimation::resume() {
    _paused = false;
}

// No Complete event is sent, and events still queued are dropped.
void ArmatureAnimation::stop() {
    _playing = false;
    _paused = false;
    ++_generation;
    _pending.clear();
}

void ArmatureAnimation::gotoAndPause(int frame) {
    const Movement* m = movement();
    if (!m) return;
    // Frame 50 of a 30-frame movement holds at 30.
    _head = std::clamp(frame, 0, m->duration);
    // Makes a finished or stopped movement playable again, so that step and resume work from here.
    _playing = true;
    _paused = true;
    _complete = false;
    _eventsAtHeadDue = true;
    // Dropping the blend shows the frame exactly as keyed.
    _blendTotal = _blendDone = 0;
    computePose();
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    gotoAndPause(frame);
    _paused = false;
}

// Works while paused, and counts plain frames without the frame rate or either speed.
void ArmatureAnimation::step(int frames) {
    if (!_playing || frames <= 0) return;
    advance(frames);
    dispatch();
}

void ArmatureAnimation::update(float seconds) {
    if (!_playing || _paused || seconds <= 0) return;
    const Movement* m = movement();
    // At 30 fps, movement speed 0.5 and speed scale 2, 0.1 seconds is 3 frames. Without data the
    // rate is 0, but advance must still run, because it is what completes the missing movement.
    const double fps = _data ? _data->rig->fps * (m ? m->speed : 1.0f) : 0.0;
    advance(seconds * fps * _speedScale);
    dispatch();
}

void ArmatureAnimation::advance(double frames) {
    // Start is queued here and not in start(), so a handler set between play and the next update
    // still hears it.
    if (_fresh) {
        _fresh = false;
        _pending.emplace_back(MovementEvent{MovementEventType::Start, _name});
    }
    if (_missing) {
        _playing = false;
        _complete = true;
        _pending.emplace_back(MovementEvent{MovementEventType::Complete, _name});
        return;
    }
    // The head waits while the blend runs. With 3 of 5 blend frames done, an advance of 4 spends 2
    // on the blend and moves the head by the other 2.
    if (_blendDone < _blendTotal) {
        const double used = std::min(frames, _blendTotal - _blendDone);
        _blendDone += used;
        frames -= used;
        if (_blendDone < _blendTotal) {
            computePose();
            return;
        }
    }
    // Not null here: _playing is set only with a movement or a missing one, and the missing case
    // has returned above.
    const Movement& m = *movement();
    double from = _head;
    double to = from + frames;
    // A stretch normally leaves out its starting frame, whose events went out with the stretch
    // before. After a start or a goto they are still due.
    bool includeFrom = _eventsAtHeadDue;
    _eventsAtHeadDue = false;
    // A movement of zero length would never leave the loop below, so it completes like one played
    // once.
    if (_loop && m.duration > 0) {
        int loops = 0;
        // With duration 10, head 8 and 15 frames to go, the stretches are 8 to 10, 0 to 10 and 0
        // to 3: two LoopComplete events, and the head ends at 3.
        while (to >= m.duration) {
            if (++loops > kMostLoopsPerUpdate) {
                to = std::fmod(to, static_cast<double>(m.duration));
                break;
            }
            // The last frame of a loop is its first frame again, so its events are sent once, at the restart.
            sendFrameEvents(from, m.duration, includeFrom, false);
            _pending.emplace_back(MovementEvent{MovementEventType::LoopComplete, _name});
            from = 0;
            to -= m.duration;
            includeFrom = true;
        }
        sendFrameEvents(from, to, includeFrom, true);
        _head = to;
    } else if (to >= m.duration) {
        sendFrameEvents(from, m.duration, includeFrom, true);
        _head = m.duration;
        _playing = false;
        _complete = true;
        _pending.emplace_back(MovementEvent{MovementEventType::Complete, _name});
    } else {
        sendFrameEvents(from, to, includeFrom, true);
        _head = to;
    }
    computePose();
}

void ArmatureAnimation::sendFrameEvents(double from, double to, bool includeFrom, bool includeTo) {
    const Movement& m = *movement();
    // A stretch that ends at 7.5 reports 7 as the current frame, also for an event keyed at 5.
    const int reached = static_cast<int>(std::floor(std::min(to, static_cast<double>(m.duration)) + 1e-6));
    for (const auto& event : m.events) {
        const double f = event.frame;
        const bool afterFrom = includeFrom ? f >= from : f > from;
        const bool beforeTo = includeTo ? f <= to : f < to;
        if (afterFrom && beforeTo) {
            _pending.emplace_back(FrameEventInfo{_data->rig->bones[static_cast<std::size_t>(event.bone)].name,
                                                 event.name, event.frame, std::max(reached, event.frame)});
        }
    }
}

void ArmatureAnimation::dispatch() {
    // Taken out of the member first, because a handler may call play, which clears _pending, or
    // step, which fills it.
    auto events = std::move(_pending);
    _pending.clear();
    const unsigned generation = _generation;
    for (const auto& event : events) {
        // A handler that started, stopped or replaced the movement cancels what the old one still had to send.
        if (_generation != generation) break;
        if (const auto* movementEvent = std::get_if<MovementEvent>(&event)) {
            // Called through a copy, so a handler can replace itself while it runs.
            MovementHandler handler = _movementHandler;
            handler(*movementEvent);
        } else {
            FrameHandler handler = _frameHandler;
            handler(std::get<FrameEventInfo>(event));
        }
    }
}

void ArmatureAnimation::restPose() {
    _pose.clear();
    if (!_data) return;
    // A bone without slots has nothing to show and starts hidden; the others start on slot 0.
    for (const auto& bone : _data->rig->bones)
        _pose.push_back(BonePose{bone.rest, Tint{}, bone.slots.empty() ? Keyframe::kHidden : 0});
    ++_poseVersion;
}

void ArmatureAnimation::computePose() {
    const Movement* m = movement();
    if (!m) return;
    // Starting from rest keeps bones without keys in this movement from holding an older pose. It
    // also raises the pose version.
    restPose();
    for (const auto& track : m->tracks) {
        const auto& keys = track.keys;
        if (keys.empty()) continue;
        // Finds the first key after the head, so the key before it is the one in force.
        auto next = std::upper_bound(keys.begin(), keys.end(), _head + 1e-9,
                                     [](double head, const Keyframe& key) { return head < key.frame; });
        const Keyframe& first = next == keys.begin() ? *next : *std::prev(next);
        BoneTransform offset = first.offset;
        Tint tint = first.tint;
        // Before the first key and after the last one, a single key's values hold unmixed.
        if (next != keys.end() && next != keys.begin()) {
            // Keys at 10 and 20 with the head at 15 give 0.5. The next key lies strictly after the
            // first, so the divisor is never zero.
            const float t = static_cast<float>((_head - first.frame) / (next->frame - first.frame));
            const float e = ease(first.ease, t);
            offset = mix(first.offset, next->offset, e);
            tint = mix(first.tint, next->tint, e);
        }
        auto& pose = _pose[static_cast<std::size_t>(track.bone)];
        pose.local = applyOffset(_data->rig->bones[static_cast<std::size_t>(track.bone)].rest, offset);
        pose.tint = tint;
        // Pictures cannot be mixed: the slot switches when the head reaches the key, and a blend
        // shows the new movement's picture from its start.
        pose.picture = first.picture;
    }
    if (_blendDone < _blendTotal && _blendFrom.size() == _pose.size()) {
        const float e = ease(Ease::InOut, static_cast<float>(_blendDone / _blendTotal));
        for (std::size_t i = 0; i < _pose.size(); ++i) {
            _pose[i].local = mix(_blendFrom[i].local, _pose[i].local, e);
            _pose[i].tint = mix(_blendFrom[i].tint, _pose[i].tint, e);
        }
    }
}

}  // namespace engine
