#pragma once
// The hit points that a hero keeps from one battle to the next where a feature carries them over (the Sky Altar,
// the guild war's attack): the fraction kept, and what it comes to at the hero's final hit points.

namespace model {

struct HeroHpVo {
    int molecular = 0;  // the kept fraction's numerator; 0 when the hero has fallen
    int denominator = 0;
    double perc = 0;   // molecular / denominator, 0 when molecular is 0
    double maxHp = 0;  // the hero's final hit points in that feature's formation
    double hp = 0;     // maxHp times perc
};

}  // namespace model
