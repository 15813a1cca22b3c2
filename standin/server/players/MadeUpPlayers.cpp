/*
 * Keeps the made-up players in one table, a row for each, with the heroes packed into a JSON text
 * column. madeUpSeeds() builds the starting set once, from six written-out players and the crowd
 * that addCrowd() puts on the ranks they leave free. The constructor makes the table and saves the
 * seeds that are due, so it has to run before all(), find() or save() can work. Reads pass through
 * playerOf() and writes through save(), and both rely on the column order in kColumns.
 */
#include "standin/server/players/MadeUpPlayers.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <string>

#include "standin/server/Registry.h"
#include "standin/server/Statements.h"
#include "standin/server/Store.h"

namespace standin {

namespace {

constexpr const char* kSeededKey = "made_up_players_seeded";

// Writes the four keys that heroesOf() reads back, so a new hero field has to be added in both. An
// empty formation becomes "[]".
std::string heroesText(const std::vector<MadeUpHero>& heroes) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& hero : heroes)
        list.push_back({{"hero_id", hero.hero_id}, {"stars", hero.stars}, {"level", hero.level}, {"pos", hero.pos}});
    return list.dump();
}

std::vector<MadeUpHero> heroesOf(const std::string& text) {
    std::vector<MadeUpHero> heroes;
    // With exceptions turned off, text that is not JSON parses to a discarded value. That is no
    // array, so the player comes back without heroes and the read does not throw.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return heroes;
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        // A missing key takes the default that MadeUpHero itself has, hence level 1 and 0 for the
        // rest.
        heroes.push_back(
            {entry.value("hero_id", 0), entry.value("stars", 0), entry.value("level", 1), entry.value("pos", 0)});
    }
    return heroes;
}

MadeUpPlayer playerOf(SQLite::Statement& row) {
    MadeUpPlayer player;
    std::string heroes;
    // Values are taken by position, so this order must stay that of kColumns.
    sql::readAll(row, player.uin, player.name, player.team_lev, player.face_id, player.sex, player.fight_capacity,
                 player.win_num, heroes);
    player.heroes = heroesOf(heroes);
    return player;
}

// Both SELECTs and the INSERT use this list. A new column also needs a place in the CREATE TABLE,
// in playerOf(), and among the values and question marks of save().
constexpr const char* kColumns = "uin, name, team_lev, face_id, sex, fight_capacity, win_num, heroes";

// The rest of the ladder: players of every strength, so that each of the first sixty ranks is held by someone
// with a team. Names are a given name and a family name from two lists, each pair used once; the stronger the
// rank, the higher the levels and stars.
void addCrowd(std::vector<MadeUpSeed>& seeds) {
    static constexpr const char* kGiven[] = {"Aldric",  "Bryony", "Corin", "Dagny",   "Edric",   "Fenna",
                                             "Garrick", "Hesper", "Ivo",   "Jessamy", "Kestrel", "Linnet"};
    static constexpr const char* kFamily[] = {"Thornbury", "Ashvale", "Millbrook",   "Stonehollow", "Brackenridge",
                                              "Wyndham",   "Oakhart", "Fairweather", "Greymantle",  "Harrowgate"};
    constexpr int kRanks = 60;
    constexpr int kHeroKinds = 12;
    // Indexed by the rank itself, so slot 0 stays unused.
    std::vector<bool> taken(kRanks + 1, false);
    for (const auto& seed : seeds)
        if (seed.rank >= 1 && seed.rank <= kRanks) taken[static_cast<std::size_t>(seed.rank)] = true;
    int next = 0;
    for (int rank = 1; rank <= kRanks; ++rank) {
        if (taken[static_cast<std::size_t>(rank)]) continue;
        // Counts only the players added here, not the ranks. With ranks 1, 3, 7, 15, 29 and 48
        // taken, rank 2 gets n = 0 and uin 900101, and rank 60 gets n = 53 and uin 900154.
        const int n = next++;
        MadeUpPlayer player;
        player.uin = 900101 + n;
        // The given name repeats every 12 players, and the added n / 12 moves the family name on
        // by 13, which is 3 modulo 10. So n = 0, 12 and 24 share a given name but take family
        // names 0, 3 and 6, and no pair comes twice within 120 players.
        player.name = std::string(kGiven[n % std::size(kGiven)]) + " " +
                      kFamily[(n / std::size(kGiven) + n) % std::size(kFamily)];
        // The product is taken before the division: rank 2 gives 56 - 1 = 55, rank 60 gives 56 -
        // 40 = 16.
        player.team_lev = std::max(12, 56 - rank * 2 / 3);
        player.face_id = 10000 + (n * 5) % kHeroKinds;
        player.sex = n % 2;
        player.win_num = std::max(1, 320 - rank * 5);
        const int heroes = rank <= 10 ? 5 : rank <= 30 ? 4 : 3;
        const int stars = rank <= 10 ? 5 : rank <= 25 ? 4 : rank <= 45 ? 3 : 2;
        static constexpr int kPositions[] = {1, 2, 3, 4, 5, 6};
        for (int h = 0; h < heroes; ++h) {
            const int level = std::max(1, player.team_lev - h);
            // Steps of 5 through 12 hero kinds, and of 1 through 6 positions, cannot repeat within
            // a team of at most five. For n = 0 the ids are 10000, 10005, 10010, 10003 and 10008,
            // on positions 1 to 5.
            player.heroes.push_back(
                {10000 + (n * 7 + h * 5) % kHeroKinds, stars, level, kPositions[(h + n) % std::size(kPositions)]});
            // Summed over the team: rank 2 has levels 55 down to 51 at 5 stars, so 265 * 5 * 60 =
            // 79500.
            player.fight_capacity += level * stars * 60;
        }
        seeds.push_back({std::move(player), rank});
    }
}

}  // namespace

const std::vector<MadeUpSeed>& madeUpSeeds() {
    static const std::vector<MadeUpSeed> seeds{
        {{900001,
          "Maren Ashgrove",
          42,
          10001,
          0,
          18450,
          128,
          {{10000, 5, 42, 1}, {10001, 4, 40, 2}, {10002, 4, 41, 3}, {10003, 3, 38, 4}}},
         3},
        {{900002,
          "Tobin Reedwater",
          35,
          10002,
          1,
          11200,
          64,
          {{10001, 3, 35, 1}, {10003, 3, 33, 3}, {10002, 2, 34, 6}}},
         7},
        {{900003, "Elsa of the Fen", 28, 10003, 0, 7400, 31, {{10002, 2, 28, 1}, {10003, 3, 27, 5}}}, 15},
        {{900004,
          "Grim Halloway",
          51,
          10000,
          1,
          26800,
          305,
          {{10000, 5, 51, 1}, {10001, 5, 50, 2}, {10002, 5, 51, 3}, {10003, 4, 49, 4}}},
         1},
        {{900005, "Pip Larkspur", 12, 10001, 1, 2100, 5, {{10003, 1, 12, 2}}}, 48},
        {{900006, "Wren Coldbrook", 19, 10000, 0, 4300, 17, {}}, 29},
    };
    // Built on the first call and kept for the program's life, so the reference stays valid. The
    // written-out seeds must be in the list before addCrowd() runs, since it skips the ranks they
    // hold.
    static const std::vector<MadeUpSeed> all = [] {
        auto list = seeds;
        addCrowd(list);
        return list;
    }();
    return all;
}

MadeUpPlayers::MadeUpPlayers(Store& store) : _store(store) {
    _store.db().exec(
        "CREATE TABLE IF NOT EXISTS made_up_players (uin INTEGER PRIMARY KEY, name TEXT NOT NULL, "
        "team_lev INTEGER NOT NULL, face_id INTEGER NOT NULL, sex INTEGER NOT NULL, fight_capacity INTEGER NOT NULL, "
        "win_num INTEGER NOT NULL, heroes TEXT NOT NULL)");
    // A state made before the made-up players were kept in it is seeded when it is next opened, and one made
    // before the crowd of the ladder came gets those whom it lacks; players kept already stay as they are.
    if (!_store.meta(kSeededKey)) {
        for (const auto& seed : madeUpSeeds())
            save(seed.player);
        _store.setMeta(kSeededKey, "1");
        return;
    }
    // This runs at every later opening, so a seed player whose row is gone comes back as first
    // seeded.
    for (const auto& seed : madeUpSeeds())
        if (!find(seed.player.uin)) save(seed.player);
}

std::vector<MadeUpPlayer> MadeUpPlayers::all() {
    return sql::rowsOf(_store.db(), std::string("SELECT ") + kColumns + " FROM made_up_players ORDER BY uin", playerOf);
}

std::optional<MadeUpPlayer> MadeUpPlayers::find(int uin) {
    return sql::firstRow(_store.db(), std::string("SELECT ") + kColumns + " FROM made_up_players WHERE uin = ?",
                         playerOf, uin);
}

void MadeUpPlayers::save(const MadeUpPlayer& player) {
    // The whole row of that uin is replaced, so the caller must pass a complete player, not just
    // the changed fields.
    sql::change(
        _store.db(),
        std::string("INSERT OR REPLACE INTO made_up_players (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        player.uin, player.name, player.team_lev, player.face_id, player.sex, player.fight_capacity, player.win_num,
        heroesText(player.heroes));
}

namespace {

const Handlers madeUpPlayersShared([](Registry& r) { r.shared<MadeUpPlayers>(); });

}  // namespace

}  // namespace standin
