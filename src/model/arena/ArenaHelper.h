#pragma once
// The arena's codes.

namespace model::ArenaHelper {

// The kinds of arena_reset_challenge_req.
enum class Reset : int { total_num = 1, wait_time = 2, enemy_list = 3 };

}  // namespace model::ArenaHelper
