#pragma once
// The rankings of the server that are not the arena's ladder: one board per ranking (the Sky Altar's
// constellations, the sky war's points of the day and its divisions), each a score per role of a zone. A board
// ranks higher scores first and, between equal scores, the one reached first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/role/Role.h"

namespace standin {

class Store;

// The boards.
namespace board {
inline constexpr std::string_view kGlory = "glory";             // the Sky Altar: the constellation reached
inline constexpr std::string_view kSkyBattleDay = "sky_day";    // the sky war: points gained today
inline constexpr std::string_view kSkyBattleMark = "sky_mark";  // the sky war: division points
}  // namespace board

struct RankingEntry {
    RoleKey role;
    std::int64_t score = 0;
    std::int64_t at = 0;  // when the score was reached, server seconds
    int rank = 0;         // filled by reads: 1 is the top
    friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

class Rankings {
public:
    explicit Rankings(Store& store);

    // Sets the role's score on the board.
    void set(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at);
    // Sets it only when it beats the role's score on the board; true when it did.
    bool raise(std::string_view board, RoleKey role, std::int64_t score, std::int64_t at);
    [[nodiscard]] std::optional<RankingEntry> entryOf(std::string_view board, RoleKey role);
    // The zone's first entries of the board, top first.
    [[nodiscard]] std::vector<RankingEntry> top(std::string_view board, int zone, int count);
    // Empties the board on the zone (a new day, a new season).
    void clear(std::string_view board, int zone);

private:
    Store& _store;
};

}  // namespace standin
