/*
 * Keeps a stone's cell, status and list of matching neighbours. Neighbours are recognised by cell
 * key rather than by pointer, so setData() must give stones their cells before they are listed or
 * compared.
 */
#include "battle/board/BoardStone.h"

#include <algorithm>

#include "battle/board/StoneVO.h"

namespace battle::board {

void BoardStone::setData(StoneVO* cell) {
    _data = cell;
    // Taking the stone off its cell with null keeps the last key.
    if (cell != nullptr) _key = cell->key();
}

bool BoardStone::setStatus(int status) {
    using namespace model::BattleStoneType;
    // DISAPPEAR is final: no later status replaces it.
    if (status == _status || _status == stoneStatus::DISAPPEAR) return false;
    _status = status;
    return true;
}

bool BoardStone::isAdjacencySameType(const BoardStone& other) const {
    if (!isSameType(other)) return false;
    return std::any_of(_adjacencySameList.begin(), _adjacencySameList.end(),
                       [&](const BoardStone* near) { return near->key() == other.key(); });
}

void BoardStone::addAdjacencySameStone(BoardStone* other) {
    const bool listed = std::any_of(_adjacencySameList.begin(), _adjacencySameList.end(),
                                    [&](const BoardStone* near) { return near->key() == other->key(); });
    // The list borrows its stones and holds at most one for each key when it is added.
    if (!listed) _adjacencySameList.push_back(other);
}

}  // namespace battle::board
