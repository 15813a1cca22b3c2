#pragma once
// The arena's codes: the kinds of its reset request, the medals of the first three ranks and the rules.

#include <string>
#include <string_view>

namespace model::ArenaHelper {

// The kinds of arena_reset_challenge_req.
enum class Reset : int { total_num = 1, wait_time = 2, enemy_list = 3 };

// The medal frame of ranks 1 to 3; empty for any other rank.
[[nodiscard]] std::string_view getRankImg(int rank);

// The arena's rules, seven paragraphs with an empty line between each two.
[[nodiscard]] const std::string& rule_txt();

// The prize shown for a rank: the diamonds and merits of a day at that rank, and the line above them. A rank of 0
// (no standing yet) or one behind 10,000 earns nothing.
struct RankPrize {
    std::string line;
    int diamonds = 0;
    int merits = 0;
};
[[nodiscard]] RankPrize prizeOfRank(int rank);

}  // namespace model::ArenaHelper
