/*
 * Holds the puzzle dungeon's state in ordered maps and answers questions about it: which cell lies
 * where, which step is open, how many stages are won. Cells and stages are tied by raw pointers:
 * mapGridDic points into mapGrids, and a floor cell's mode points into dungeonListVo. The links
 * hold because std::map does not move its elements when others are added. Filling follows an
 * order: cells before makeMapGridPos, and cells and stages before makeMapDungeonVo. A stage marked
 * done then shows at once through the cells linked to it.
 */
#include "model/secret/SecretDataProxy.h"

#include <algorithm>

#include "model/secret/SecretCfg.h"
#include "model/secret/SecretLocalReader.h"
#include "protocol/dungeon.pb.h"

namespace model {

namespace {

// Builds a stage's key, such as "1003_1" for stage 1003 of difficulty 1. The underscore keeps
// pairs such as 11, 2 and 1, 12 apart.
std::string dungeonKey(int id, int diff) {
    return std::to_string(id) + "_" + std::to_string(diff);
}

constexpr float kMapLeft = 124;
constexpr float kTopLineY = 315;
constexpr float kStartLineTop = 420;
constexpr float kStartCentre = 62;

}  // namespace

// Cells without a stage id share entry 0 of the index, which points to the last one stored.
// Storing a line and column again overwrites the cell in place, so its address stays the same.
void SecretDataProxy::setMapGridVo(const SecretMapGridVo& cell, int diff) {
    auto& stored = mapGrids[diff][cell.row][cell.col];
    stored = cell;
    mapGridDic[cell.dunId] = &stored;
}

SecretDataProxy::Grid* SecretDataProxy::gridOf(int diff) {
    const auto found = mapGrids.find(diff);
    return found == mapGrids.end() ? nullptr : &found->second;
}

SecretDataProxy::Grid* SecretDataProxy::getMapGridList() {
    return gridOf(_map.curDiff);
}

SecretMapGridVo* SecretDataProxy::getMapGridVo(int line, int col, std::optional<int> diff) {
    auto* grid = gridOf(diff.value_or(_map.curDiff));
    if (!grid) return nullptr;
    const auto row = grid->find(line);
    if (row == grid->end()) return nullptr;
    const auto cell = row->second.find(col);
    return cell == row->second.end() ? nullptr : &cell->second;
}

SecretMapGridVo* SecretDataProxy::getMapGridVoById(int id) {
    const auto found = mapGridDic.find(id);
    return found == mapGridDic.end() ? nullptr : found->second;
}

void SecretDataProxy::setDungeonVo(const SecretDungonVo& stage) {
    dungeonListVo[dungeonKey(stage.id, stage.diff)] = stage;
}

SecretDungonVo* SecretDataProxy::getDungeonVoById(int id, int diff) {
    const auto found = dungeonListVo.find(dungeonKey(id, diff));
    return found == dungeonListVo.end() ? nullptr : &found->second;
}

int SecretDataProxy::diffCondOf(int diff) const {
    const auto found = diffCondList.find(diff);
    return found == diffCondList.end() ? 0 : found->second;
}

// Walks the cells, not the stage list, so a stage counts once for each floor cell that carries it
// and not at all when it lies on none.
int SecretDataProxy::getPassDiffNum(std::optional<int> diff) {
    int count = 0;
    if (auto* grid = gridOf(diff.value_or(_map.curDiff)))
        for (auto& [line, cells] : *grid)
            for (auto& [col, cell] : cells)
                if (cell.blockType == SecretBlockType::Normal && cell.mode &&
                    cell.mode->type == SecretDungeonType::Monstor && cell.mode->isDone == 1)
                    ++count;
    return count;
}

int SecretDataProxy::getTotalDiffNum(std::optional<int> diff) {
    int count = 0;
    if (auto* grid = gridOf(diff.value_or(_map.curDiff)))
        for (auto& [line, cells] : *grid)
            for (auto& [col, cell] : cells)
                if (cell.blockType == SecretBlockType::Normal && cell.mode &&
                    cell.mode->type == SecretDungeonType::Monstor)
                    ++count;
    return count;
}

int SecretDataProxy::getCurMaxDiff() {
    int count = 0;
    for (const int d : {1, 2})
        if (getPassDiffNum(d) >= diffCondOf(d)) ++count;
    return count;
}

// Compares the wins in a difficulty with the threshold stored under the next. With 5 stored for 2
// and 8 for 3, 5 wins in difficulty 1 and 6 in difficulty 2 give 2.
int SecretDataProxy::getPassMaxDiff() {
    for (const int d : {1, 2})
        if (getPassDiffNum(d) < diffCondOf(d + 1)) return d;
    return 0;
}

void SecretDataProxy::makeMapGridPos(int diff) {
    auto* grid = gridOf(diff);
    if (!grid) return;
    for (auto& [line, cells] : *grid) {
        for (auto& [col, cell] : cells) {
            if (cell.blockType == SecretBlockType::Start) {
                cell.x = 0;
                cell.y = kStartLineTop - static_cast<float>(SecretCfg::gridHeight * SecretCfg::lineMap(line));
                cell.cenPos = {kStartCentre, cell.y + kStartCentre};
                continue;
            }
            const float y = kTopLineY - static_cast<float>(SecretCfg::gridHeight * ((line - 1) / 2));
            // An odd column is a full cell wide, an even one is the edge between two. Column 3
            // begins at 124 + 105 = 229, and column 2 stands at the same 229, where column 1 ends.
            if (col % 2 == 1) {
                const int j = (col + 1) / 2;
                cell.x = kMapLeft + static_cast<float>(SecretCfg::gridWidth * (j - 1));
                cell.y = y;
                cell.cenPos = {cell.x + SecretCfg::gridWidth / 2.0F, cell.y + SecretCfg::gridHeight / 2.0F};
            } else {
                const int j = col / 2;
                cell.x = kMapLeft + static_cast<float>(SecretCfg::gridWidth * j);
                cell.y = y - 1;
                cell.cenPos = {cell.x, cell.y};
            }
        }
    }
}

void SecretDataProxy::makeMapDungeonVo(int diff) {
    auto* grid = gridOf(diff);
    if (!grid) return;
    for (auto& [line, cells] : *grid)
        for (auto& [col, cell] : cells)
            if (cell.blockType == SecretBlockType::Normal) cell.mode = getDungeonVoById(cell.dunId, cell.diff);
}

bool SecretDataProxy::isRunAble(SecretRowCol from, SecretRowCol target, SecretRowCol wall) {
    const auto* to = getMapGridVo(target.row, target.col);
    if (!to || (to->blockType != SecretBlockType::Normal && to->blockType != SecretBlockType::Start)) return false;
    const int startLine = _map.getCurInitLine();
    const auto atStart = [startLine](SecretRowCol p) { return p.row == startLine && p.col == 0; };
    // The grid has no wall slot between the start cell and the first floor column, so steps from
    // or onto the start cell skip the wall test.
    if (atStart(from) || atStart(target)) return true;
    const auto* slot = getMapGridVo(wall.row, wall.col);
    // The slot must exist and have no wall standing in it; between {3, 1} and {3, 3} that slot is
    // {3, 2}.
    return slot && slot->blockType == SecretBlockType::Board && slot->isView == 0;
}

void SecretDataProxy::markDone(int diff, int id) {
    if (auto* stage = getDungeonVoById(id, diff)) stage->isDone = 1;
}

template <class Record>
void SecretDataProxy::setHasBeenDone(const Record& record) {
    // markDone passes over a stage it can't find, so the configuration has to be loaded before the
    // marks are set.
    SecretLocalReader::getInstance().loadInProxy();
    for (const auto& done : record.introduction())
        markDone(1, done.id());
    for (const auto& done : record.sage())
        markDone(2, done.id());
    for (const auto& done : record.master())
        markDone(3, done.id());
    for (const auto& done : record.detective())
        markDone(4, done.id());
}

// The template's body is in this source file, so a record type used from elsewhere needs its
// instantiation here.
template void SecretDataProxy::setHasBeenDone<pb::dungeon_puzzle_rsp>(const pb::dungeon_puzzle_rsp& record);

void SecretDataProxy::destoryInstance() {
    mapGrids.clear();
    mapGridDic.clear();
    dungeonListVo.clear();
    diffCondList.clear();
    _map = {};
}

}  // namespace model
