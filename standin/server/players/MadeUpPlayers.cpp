#include "standin/server/players/MadeUpPlayers.h"

#include <algorithm>

namespace standin {

const std::vector<MadeUpPlayer>& madeUpPlayers() {
    static const std::vector<MadeUpPlayer> players{
        {900001,
         "Maren Ashgrove",
         42,
         10001,
         0,
         18450,
         3,
         128,
         {{10000, 5, 42, 1}, {10001, 4, 40, 2}, {10002, 4, 41, 3}, {10003, 3, 38, 4}}},
        {900002,
         "Tobin Reedwater",
         35,
         10002,
         1,
         11200,
         7,
         64,
         {{10001, 3, 35, 1}, {10003, 3, 33, 3}, {10002, 2, 34, 6}}},
        {900003, "Elsa of the Fen", 28, 10003, 0, 7400, 15, 31, {{10002, 2, 28, 1}, {10003, 3, 27, 5}}},
        {900004,
         "Grim Halloway",
         51,
         10000,
         1,
         26800,
         1,
         305,
         {{10000, 5, 51, 1}, {10001, 5, 50, 2}, {10002, 5, 51, 3}, {10003, 4, 49, 4}}},
        {900005, "Pip Larkspur", 12, 10001, 1, 2100, 48, 5, {{10003, 1, 12, 2}}},
        {900006, "Wren Coldbrook", 19, 10000, 0, 4300, 29, 17, {}},
    };
    return players;
}

const MadeUpPlayer* findMadeUpPlayer(int uin) {
    const auto& players = madeUpPlayers();
    auto it = std::find_if(players.begin(), players.end(), [&](const MadeUpPlayer& p) { return p.uin == uin; });
    return it == players.end() ? nullptr : &*it;
}

}  // namespace standin
