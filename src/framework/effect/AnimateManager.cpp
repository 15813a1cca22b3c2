/*
 * Pairs a use count for each armature file path with the engine's data cache, and drives
 * frame-by-frame playback from timers. Fetching a node raises the path's count and releasing
 * lowers it, so both must be given the same path string. Playback keeps one record for each
 * animation controller; the timer finds its record by the controller's address, moves one frame
 * and ends the record once its passes are done.
 */
#include "framework/effect/AnimateManager.h"

#include <fmt/format.h>

#include "engine/armature/ArmatureDataCache.h"
#include "framework/Log.h"
#include "framework/TimerManager.h"
#include "framework/effect/EffectManager.h"

namespace framework {

std::shared_ptr<engine::Armature> AnimateManager::getArmature(const std::string& path, const std::string& name) {
    auto record = _armaturePathDict.find(path);
    if (record == _armaturePathDict.end()) {
        // A new record already starts with a count of 1, so the first user is counted here without
        // an increment.
        _armaturePathDict.emplace(path, ArmatureGCObject{});
    } else {
        ++record->second.retainCount;
    }
    // Asked for even when the path has a record, because clear may have dropped the cache entry
    // while the count stayed.
    engine::ArmatureDataCache::getInstance().addFile(path);
    return engine::Armature::create(name);
}

// Character models are tried before effects, and getActionData may swap the id: 30000 for a female
// player gives the file of model 30001. Before the effect table is parsed neither look-up finds
// anything.
std::shared_ptr<engine::Armature> AnimateManager::getArmatureFromEffectId(int id) {
    auto& effects = EffectManager::getInstance();
    if (const auto* model = effects.getActionData(id)) return getArmature(model->_fileFullPathName, model->_fileName);
    if (const auto* effect = effects.getEffectData(id))
        return getArmature(effect->_fileFullPathName, effect->_fileName);
    return nullptr;
}

// Uses the same order of look-ups as getArmatureFromEffectId, so that the path given back is the
// one that was counted. Change the two together.
std::string AnimateManager::getFileFromEffectId(int id) const {
    auto& effects = EffectManager::getInstance();
    if (const auto* model = effects.getActionData(id)) return model->_fileFullPathName;
    if (const auto* effect = effects.getEffectData(id)) return effect->_fileFullPathName;
    return {};
}

std::shared_ptr<engine::ArmatureAnimation> AnimateManager::getAnimationFromArmature(const std::string& path,
                                                                                    const std::string& name) {
    auto armature = getArmature(path, name);
    // The returned pointer addresses the controller but shares ownership of the armature, since
    // the controller is part of the node and must not outlive it.
    return {armature, &armature->getAnimation()};
}

// After two getArmature calls the count is 2: the first release leaves 1 and keeps the file, the
// second reaches 0, drops the record and unloads. An unknown path returns before the cache is
// touched.
void AnimateManager::releaseArmature(std::string_view path) {
    auto record = _armaturePathDict.find(path);
    if (record == _armaturePathDict.end()) return;
    if (--record->second.retainCount < 1) {
        _armaturePathDict.erase(record);
        engine::ArmatureDataCache::getInstance().removeFile(path);
    }
}

void AnimateManager::clear(std::string_view path) {
    engine::ArmatureDataCache::getInstance().removeFile(path);
}

void AnimateManager::removeArmatureWithManual(std::string_view path) {
    auto record = _armaturePathDict.find(path);
    if (record != _armaturePathDict.end()) {
        if (record->second.retainCount > 1) cclog("Skeleton animations with more than one reclaims:  %s", path);
        _armaturePathDict.erase(record);
    }
    engine::ArmatureDataCache::getInstance().removeFile(path);
}

void AnimateManager::_startGC() {
    for (auto record = _armaturePathDict.begin(); record != _armaturePathDict.end();) {
        if (record->second.retainCount < 1) {
            // Unloading comes before the erase because the path handed over is the record's own
            // key.
            engine::ArmatureDataCache::getInstance().removeFile(record->first);
            record = _armaturePathDict.erase(record);
        } else {
            ++record;
        }
    }
}

int AnimateManager::retainCount(std::string_view path) const {
    auto record = _armaturePathDict.find(path);
    return record == _armaturePathDict.end() ? 0 : record->second.retainCount;
}

void AnimateManager::playAnimationWithFrame(const std::shared_ptr<engine::Armature>& armature,
                                            const std::string& movement, int from, int to, int passes,
                                            PassCallback onPass) {
    if (!armature) return;
    auto& animation = armature->getAnimation();
    // The movement has to be selected by play before it is frozen on the first frame; from then on
    // the timer alone moves it.
    animation.play(movement, engine::ArmatureAnimation::kFileBlend, engine::Loop::Once);
    animation.gotoAndPause(from);
    if (from == to) {
        // Nothing to step; a stepping already running on this armature is left to run.
        if (onPass) onPass(1);
        return;
    }
    // Takes the old timer away before the record is replaced; otherwise it would go on stepping
    // the new record as well.
    forgetStepping(&animation);

    Stepping stepping;
    // Held weakly, so a running stepping does not keep the armature alive.
    stepping.armature = armature;
    stepping.from = from;
    stepping.to = to;
    // From 10 to 7 the step is -1 and the frames are 10, 9, 8, 7. A step of one frame cannot jump
    // over the last one, so stepFrame can test for equality.
    stepping.step = to < from ? -1 : 1;
    stepping.passes = passes;
    stepping.current = from;
    stepping.onPass = std::move(onPass);
    // One timer for each controller: the key tells the controllers apart, so one never restarts another's.
    const engine::ArmatureAnimation* controller = &animation;
    stepping.timer = {*this, fmt::format("frame-step {}", static_cast<const void*>(controller)),
                      [this, controller] { stepFrame(controller); }};
    // Copied out first, because the record is moved into the list before the timer is added.
    auto timer = stepping.timer;
    _animationWithFrameList.insert_or_assign(controller, std::move(stepping));
    TimerManager::getInstance().addTimer(kFrameStepMs, timer, true);
}

void AnimateManager::stopAnimationWithFrame(const engine::Armature& armature) {
    forgetStepping(&armature.getAnimation());
}

bool AnimateManager::isStepping(const engine::Armature& armature) const {
    return _animationWithFrameList.count(&armature.getAnimation()) > 0;
}

void AnimateManager::forgetStepping(const engine::ArmatureAnimation* controller) {
    auto entry = _animationWithFrameList.find(controller);
    if (entry == _animationWithFrameList.end()) return;
    // The timer is removed by the callback stored in the entry, so this has to happen before the
    // erase.
    TimerManager::getInstance().removeTimer(entry->second.timer);
    _animationWithFrameList.erase(entry);
}

void AnimateManager::stepFrame(const engine::ArmatureAnimation* controller) {
    // The controller's address serves only as a key here; the animation is reached through the
    // locked armature.
    auto entry = _animationWithFrameList.find(controller);
    if (entry == _animationWithFrameList.end()) return;
    auto& stepping = entry->second;
    auto armature = stepping.armature.lock();
    if (!armature) {
        // The armature went away without stopping its stepping: the stepping ends with it.
        forgetStepping(controller);
        return;
    }
    stepping.current += stepping.step;
    armature->getAnimation().gotoAndPause(stepping.current);
    if (stepping.current != stepping.to) return;

    // Rewinds the counter without showing the frame, so the armature rests on the last frame. From
    // 3 to 5, the start shows 3, the first tick 4, and the second tick shows 5 and ends the pass.
    stepping.current = stepping.from;
    if (stepping.passes > 0) ++stepping.passCount;
    // The count and the callback are copied because forgetStepping destroys the record they live
    // in. The callback runs last, so it may start or stop a stepping on the same armature.
    const int passCount = stepping.passCount;
    const PassCallback onPass = stepping.onPass;
    if (stepping.passes > 0 && passCount == stepping.passes) forgetStepping(controller);
    if (onPass) onPass(passCount);
}

}  // namespace framework
