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
         {{10001, 5, 42, 1},
          {10002, 4, 40, 2},
          {10003, 4, 41, 3},
          {10004, 3, 38, 4},
          {10005, 4, 40, 5},
          {10006, 3, 39, 6}}},
        {900002,
         "Tobin Reedwater",
         35,
         10002,
         1,
         11200,
         7,
         64,
         {{10002, 3, 35, 1}, {10004, 3, 33, 3}, {10006, 2, 34, 4}, {10001, 3, 35, 6}}},
        {900003,
         "Elsa of the Fen",
         28,
         10003,
         0,
         7400,
         15,
         31,
         {{10005, 2, 28, 1}, {10003, 3, 27, 3}, {10004, 2, 26, 5}}},
        {900004,
         "Grim Halloway",
         51,
         10004,
         1,
         26800,
         1,
         305,
         {{10001, 5, 51, 1}, {10003, 5, 50, 2}, {10005, 5, 51, 3}, {10006, 4, 49, 4}, {10002, 5, 50, 5}}},
        {900005, "Pip Larkspur", 12, 10005, 1, 2100, 48, 5, {{10006, 1, 12, 2}}},
        {900006, "Wren Coldbrook", 19, 10006, 0, 4300, 29, 17, {}},
    };
    return players;
}

const MadeUpPlayer* findMadeUpPlayer(int uin) {
    const auto& players = madeUpPlayers();
    auto it = std::find_if(players.begin(), players.end(), [&](const MadeUpPlayer& p) { return p.uin == uin; });
    return it == players.end() ? nullptr : &*it;
}

}  // namespace standin
