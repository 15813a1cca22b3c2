#pragma once
// One row of the effect table that plays as an effect (an armature or a particle effect), with its placement and
// flight data. The battle scene reads the hierarchy, the flip flag and the flight fields; callers may read the
// file fields directly.

#include <optional>
#include <string>

#include "engine/scene/Vec2.h"
#include "framework/effect/EffectEnums.h"

namespace framework {

struct EffectVO {
    int _id = 0;
    std::string _fileName;  // the file's stem, and the name of the armature inside an armature file
    int _playTimes = 0;     // passes before completion with the default loop setting; 0 = endless
    int _type = static_cast<int>(EffectType::SequenceEffect);
    int _duration = 0;  // ms after which a particle effect completes; 0 = never
    std::string _fileFullPathName;
    int _moveSpeed = 0;  // flight speed in points per second
    bool _needFlip = true;
    int _hierarchy = static_cast<int>(EffectHierarchyType::TOP);
    int _flyDirectType = 1;
    std::optional<engine::Vec2> _flyStartPos;
    std::optional<engine::Vec2> _flyTargetPos;

    static EffectVO create() { return {}; }

    [[nodiscard]] const std::string& getFileName() const { return _fileName; }
    [[nodiscard]] int getPlayTimes() const { return _playTimes; }
    [[nodiscard]] int getType() const { return _type; }
    [[nodiscard]] int getDuration() const { return _duration; }
    [[nodiscard]] int getMoveSpeed() const { return _moveSpeed; }
    [[nodiscard]] bool needFlip() const { return _needFlip; }
    [[nodiscard]] int getHierarchy() const { return _hierarchy; }
    [[nodiscard]] int getFlyDirectType() const { return _flyDirectType; }
    [[nodiscard]] std::optional<engine::Vec2> getFlyStartPos() const { return _flyStartPos; }
    [[nodiscard]] std::optional<engine::Vec2> getFlyTargetPos() const { return _flyTargetPos; }
    [[nodiscard]] const std::string& getFileFullPathName() const { return _fileFullPathName; }
};

}  // namespace framework
