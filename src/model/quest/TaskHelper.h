#pragma once
// The quest feature's enumerations: kinds, states, reward types, the windows that "Go" leads to and where a
// claim came from.

#include <array>
#include <optional>
#include <string_view>

namespace model::TaskHelper {

enum task_type { main = 1, branch = 2, daily = 3, physical = 4 };

// accepted: in progress (a timed quest: not claimable now); completed: done, the reward can be claimed.
enum task_status { accepted = 0, completed = 1 };

namespace award_type {
inline constexpr int gold = 1;
inline constexpr int diamond = 2;
inline constexpr int team_exp = 3;
inline constexpr int hero_exp = 4;
inline constexpr int physical = 5;
inline constexpr int item = 6;
}  // namespace award_type

// The order in which the rewards other than items are shown.
inline constexpr std::array<int, 5> reward_idx{award_type::gold, award_type::diamond, award_type::team_exp,
                                               award_type::hero_exp, award_type::physical};

// The picture of a reward other than an item; none for items.
[[nodiscard]] inline std::optional<std::string_view> getAwardImgPath(int awardType) {
    switch (awardType) {
        case award_type::gold:
            return "gold.png";
        case award_type::diamond:
            return "diamond.png";
        case award_type::team_exp:
            return "i18n_team_exp_txt.png";
        case award_type::hero_exp:
            return "i18n_hero_exp_txt.png";
        case award_type::physical:
            return "phy_img.png";
        default:
            return std::nullopt;
    }
}

enum link_wins {
    dungeon = 1,
    eqm_powered = 2,
    hero_skill = 3,
    tower = 4,
    glory = 5,
    lottery = 6,
    arena = 7,
    eqm_enchant = 8,
    eqm_identify = 9,
    eqm_gem = 10,
    hero_upgrade = 11,
    pay = 12,
    guild = 13,
};

// task_item: the player tapped "Claim" in the list; proto: a server update completed the quest.
enum class send_reward_from { task_item = 1, proto = 2 };

// The two timed free-energy quests and the month-card quest.
inline constexpr int kNoonPhysicalTask = 90001;
inline constexpr int kEveningPhysicalTask = 90002;
inline constexpr int kMonthCardTask = 30011;

}  // namespace model::TaskHelper
