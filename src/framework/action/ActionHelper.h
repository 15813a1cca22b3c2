#pragma once
// The kinds of staged action that ActionManager runs, and the camp number the recoils go by.

namespace framework::ActionHelper {

enum class act_type {
    stand = 1,
    run = 2,
    attack = 3,
    short_dis_attack = 4,
    long_dis_attack = 5,
    normal_remote_effect = 6,
    normal_hurt = 7,
};

// The battle's attacking camp (the player's); a fighter of it recoils to the left.
inline constexpr int ATTACKER = 1;

}  // namespace framework::ActionHelper
