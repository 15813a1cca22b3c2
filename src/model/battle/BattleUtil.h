#pragma once
// The two small numeric services of the battle: the percent roll over 10000 and the split of one hit-point change
// over several hits. Both hold no state; the roll draws from the generator that it is handed, the battle's own.
//
//   if (model::BattleUtil::checkPercent(random, row.rate)) ...
//   auto [shown, applied] = model::BattleUtil::getMultiTimesHp(3, -10);   // -3.33, -3.33, -4 and -3, -3, -4

#include <vector>

namespace base {
class Random;
}

namespace model::BattleUtil {

// True when a whole number drawn from 1 to 10000 is at most the rate: 10000 or more always succeeds, 0 or less
// never; the number is drawn in every case.
[[nodiscard]] bool checkPercent(base::Random& random, double rate);

struct HitShares {
    std::vector<double> shown;    // the numbers shown at each hit
    std::vector<double> applied;  // the whole amounts taken off at each hit; they add up to the amount exactly
};

// One amount (negative for damage) spread over the hits: every hit but the last shows the exact share and applies
// its whole part; the last hit shows and applies what remains after the whole parts. An amount of 0 gives no hits.
[[nodiscard]] HitShares getMultiTimesHp(int hitCount, double amount);

}  // namespace model::BattleUtil
