/*
 * Supplies the arena's fixed texts and works out the daily prize shown for a rank. The functions
 * keep no changing state and depend only on their arguments, so they can be called in any order.
 */
#include "model/arena/ArenaHelper.h"

#include <cmath>

#include "base/Format.h"

namespace model::ArenaHelper {

// The views point at string literals, so they stay valid for the whole run.
std::string_view getRankImg(int rank) {
    switch (rank) {
        case 1:
            return "first_num.png";
        case 2:
            return "second_num.png";
        case 3:
            return "third_num.png";
        default:
            return {};
    }
}

const std::string& rule_txt() {
    // Built on the first call and kept, which lets callers hold on to the reference.
    static const std::string text =
        "1. The arena unlocks when your team level reaches 15. Heroes that have reached Lv.15 can participate in "
        "arena matches.\n\n"
        "2. Players can participate in 5 arena matches for free per day.\n\n"
        "3. The attacking player in the arena can fight manually,the defending player will use auto mode. \n\n"
        "4. If the challenge is won and the defending player's arena rank is higher than that of the attacking "
        "player,the two players will switch ranks.\n\n"
        "5. If the time limit is exceeded the attacking player will lose.\n\n"
        "6. Arena challenges are reset every day at 5 a.m.\n\n"
        "7. Arena merits are granted every day at 9 pm. according to the ranks. These merits can be traded for "
        "awesome gear in the arena shop.";
    return text;
}

namespace {
// Whole part plus one from a fraction of one half.
int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}
}  // namespace

RankPrize prizeOfRank(int rank) {
    // The limit is inclusive: rank 10,000 is still paid, 10,001 is not.
    constexpr int kLastPaid = 10000;
    // Rank 0 would divide by nothing: it earns what a rank behind 10,000 earns.
    if (rank <= 0 || rank > kLastPaid) return {"Your rank is behind 10,000, improve it to earn a reward", 0, 0};
    // The prize falls with the fourth root of the rank. Rank 1 gives q = 1 and so 300 and 1500;
    // rank 16 gives q = 2 and 150 and 750; rank 10,000 gives q = 10 and 30 and 150.
    const double q = std::pow(static_cast<double>(rank), 0.25);
    return {base::formatText("Maintain your current rank (%d) to earn the following prize: ", rank),
            roundHalfUp(300 / q), roundHalfUp(1500 / q)};
}

}  // namespace model::ArenaHelper
