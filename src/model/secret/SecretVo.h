#pragma once
// The puzzle dungeon's records: the map (the difficulty shown, start lines, sizes, visited cells and stand
// positions), a lattice position of a difficulty's grid, and a stage.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Vec2.h"

namespace model {

// One hint of a stage.
struct SecretPromptVo {
    int isBuy = 0;
    int currency = 2;  // 1 gold, 2 diamonds
    int cost = 0;
    std::string prompt;
};

struct SecretDungonVo {
    int id = 0;
    int diff = 0;
    int type = 0;  // a SecretDungeonType
    int battleId = 0;
    std::string title;
    int cost_physical = 0;
    int team_lev = 0;
    std::string gridSrc;
    std::vector<std::string> rewardList;
    std::vector<std::string> monstorList;
    std::map<int, SecretPromptVo> promptList;  // hint 1 to 3
    int isDone = 0;
    int isMask = 1;  // 1 while fogged
};

// A stage id and its difficulty.
struct SecretPlace {
    int id = 0;
    int diff = 0;
};

struct SecretMapGridVo {
    int row = 0;  // the line
    int col = 0;
    int dunId = 0;
    int diff = 0;
    SecretDungonVo* mode = nullptr;  // a floor cell's stage
    int blockType = 0;               // a SecretBlockType
    std::string boardSrc;
    float x = 0;
    float y = 0;
    int isView = 0;
    int map_id = 0;
    engine::Vec2 cenPos;
};

struct SecretRowCol {
    int row = 0;
    int col = 0;
};

struct SecretMapVo {
    int curDiff = 1;
    std::map<int, int> initLineTbl;                            // difficulty -> its start line
    std::map<int, SecretRowCol> colRowTbl;                     // difficulty -> lines and columns
    std::map<int, std::map<int, SecretPlace>> hasBeenWayList;  // difficulty -> stage id -> cell
    std::map<int, SecretPlace> curStandPos;                    // difficulty -> the cell stood on (id 0: the start cell)

    [[nodiscard]] int getCurInitLine() const {
        const auto found = initLineTbl.find(curDiff);
        return found == initLineTbl.end() ? 0 : found->second;
    }
    [[nodiscard]] int getCurRow(std::optional<int> diff = std::nullopt) const {
        const auto found = colRowTbl.find(diff.value_or(curDiff));
        return found == colRowTbl.end() ? 0 : found->second.row;
    }
    [[nodiscard]] int getCurCol(std::optional<int> diff = std::nullopt) const {
        const auto found = colRowTbl.find(diff.value_or(curDiff));
        return found == colRowTbl.end() ? 0 : found->second.col;
    }
};

}  // namespace model
