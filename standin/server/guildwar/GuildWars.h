#pragma once
// The guild war of each zone, shared by every guild of the zone: a week's schedule (signup, then rounds 1 to n
// back to back), the guilds signed up, the pairings of each round, the members' defence teams with their areas and
// locks, who inspired, the attack teams' hit points and cooldowns, the defence teams' hit points in each round, the
// scores, the spoils with their log, and the results that make the rankings. A zone's war is one document in the
// state's table, read and written inside the request's transaction.
//
// The week starts on Monday at 00:00: signup from 22:10 that day to Tuesday 10:00, then the rounds back to back to
// Sunday 22:10, each a long preparation, a 600 s pause and a 3600 s battle. Guilds made up for the zone sign up
// by themselves when their level allows; real guilds sign up by an officer.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "standin/server/role/Role.h"

namespace standin {

class Store;

struct WarRound {
    int matches = 0;  // from 1
    std::int64_t ready_start = 0;
    std::int64_t ready_end = 0;
    std::int64_t combat_start = 0;
    std::int64_t combat_end = 0;
};

struct WarWeek {
    std::int64_t start = 0;  // Monday 00:00
    std::int64_t signup_start = 0;
    std::int64_t signup_end = 0;
    std::vector<WarRound> rounds;
    [[nodiscard]] std::int64_t end() const { return rounds.empty() ? signup_end : rounds.back().combat_end; }
    // The round whose preparation, pause or battle holds t, or nothing.
    [[nodiscard]] const WarRound* roundAt(std::int64_t t) const;
};

inline constexpr int kLeastWarRounds = 2;
inline constexpr int kMostWarRounds = 9;
inline constexpr int kDefaultWarRounds = 6;
inline constexpr std::int64_t kWarPause = 600;
inline constexpr std::int64_t kWarBattle = 3600;
inline constexpr std::int64_t kWarWeek = 7 * 86400;
inline constexpr std::int64_t kSpoilWait = 86400;  // a spoil allots itself this long after it was won

// The cooldown in seconds after a member's n-th attack of a war, from the cooldown table by battle count: the row
// of that count (of 1 before any attack); a count below the table takes its first row, and any other count
// without a row, beyond the table or in a gap of it, the table's highest, as the client reads the table. 0 for an
// empty table.
[[nodiscard]] std::int64_t warCooldown(const std::map<int, std::int64_t>& byCount, int attacks);

// Monday 00:00, local time, of the week that holds t.
[[nodiscard]] std::int64_t warWeekStart(std::int64_t t);
[[nodiscard]] WarWeek warWeek(std::int64_t weekStart, int rounds);

class GuildWars {
public:
    explicit GuildWars(Store& store);

    // The zone's war document; an empty object for a zone whose war nobody has touched.
    [[nodiscard]] nlohmann::json load(int zone);
    void save(int zone, const nlohmann::json& doc);
    // The zone's rounds a week (kDefaultWarRounds until set).
    [[nodiscard]] int rounds(int zone);
    void setRounds(int zone, int rounds);

private:
    Store& _store;
};

}  // namespace standin
