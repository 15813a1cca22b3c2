#pragma once
// The codes and fixed names of the effect table and of the effects that play from it.

#include <string_view>

namespace framework {

// What a row of the effect table describes.
enum class EffectType { SequenceEffect = 1, ParticleEffect = 2, Action = 3 };

// Which of a fighter's or field's two effect containers an effect goes into: above it or beneath it.
enum class EffectHierarchyType { TOP = 1, BOTTOM = 2 };

// The events that an armature's movement handler receives.
enum class AnimationMovementType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

namespace CallbackType {
inline constexpr std::string_view complete = "onComplete";
}

// The player's own character models; the female ones stand in for the male ones by the player's sex.
namespace EffectEnum {
inline constexpr int MALE_ACTION_ID = 30000;
inline constexpr int FEMALE_ACTION_ID = 30001;
inline constexpr int MALE_WHITE_ACTION_ID = 30019;
inline constexpr int FEMALE_WHITE_ACTION_ID = 30020;
}  // namespace EffectEnum

// The folders of armature effect and model files, and of particle files.
inline constexpr std::string_view ActionPath = "ui/effects";
inline constexpr std::string_view ParticleEffectPath = "ui/effects/particle";

}  // namespace framework
