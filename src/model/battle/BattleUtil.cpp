/*
 * Decides a chance by one draw, and cuts a hit-point change into two parallel lists with one entry
 * per hit.
 */
#include "model/battle/BattleUtil.h"

#include <cmath>

#include "base/Random.h"

namespace model::BattleUtil {

namespace {
constexpr int kPercentBase = 10000;
}

bool checkPercent(base::Random& random, double rate) {
    const auto draw = random.between(1, kPercentBase);
    return static_cast<double>(draw) <= rate;
}

HitShares getMultiTimesHp(int hitCount, double amount) {
    HitShares shares;
    if (amount == 0) return shares;
    if (hitCount <= 1) {
        shares.shown.push_back(amount);
        shares.applied.push_back(amount);
        return shares;
    }
    const double exact = amount / hitCount;
    // Truncation goes toward zero for both signs, so a small amount falls wholly on the last hit:
    // -2 over 3 hits applies 0, 0, -2, where rounding down would apply -1, -1, 0.
    const double whole = std::trunc(exact);  // the whole part of the share's size, with the amount's sign
    double left = amount;
    for (int hit = 1; hit < hitCount; ++hit) {
        shares.shown.push_back(exact);
        shares.applied.push_back(whole);
        left -= whole;
    }
    shares.shown.push_back(left);
    shares.applied.push_back(left);
    return shares;
}

}  // namespace model::BattleUtil
