#pragma once
// A stone of the board as the board reasons about it: its colour and base colour, its bonus percent, the cell it
// lies on, its status and its neighbours of the same type. The look of a stone is the board view's.

#include <string>
#include <vector>

#include "model/core/BattleStoneType.h"

namespace battle::board {

class StoneVO;

class BoardStone {
public:
    BoardStone(int id, int gemType)
        : _id(id),
          _type(gemType),
          _forSkillType(model::BattleStoneType::forSkillType(gemType)),
          _additionPercent(model::BattleStoneType::getAdditionPercent(gemType)) {}

    // A serial number that the board gives each stone it makes, so that a view can find its node.
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int getStoneType() const { return _type; }
    [[nodiscard]] int getForSkillType() const { return _forSkillType; }
    [[nodiscard]] int getAdditionPercent() const { return _additionPercent; }

    // The cell that the stone lies on, and its key; set by the board.
    void setData(StoneVO* cell);
    [[nodiscard]] StoneVO* data() const { return _data; }
    [[nodiscard]] const std::string& key() const { return _key; }

    // A status equal to the current one is ignored, and a vanishing stone keeps DISAPPEAR; true when it changed.
    bool setStatus(int status);
    // 0 before the first status.
    [[nodiscard]] int getStatus() const { return _status; }

    // Either stone is universal, or both have the same base colour.
    [[nodiscard]] bool isSameType(const BoardStone& other) const {
        using namespace model::BattleStoneType;
        return _forSkillType == colorType::UNIVERSAL || other._forSkillType == colorType::UNIVERSAL ||
               _forSkillType == other._forSkillType;
    }
    // Of the same type, and among this stone's neighbours of the same type.
    [[nodiscard]] bool isAdjacencySameType(const BoardStone& other) const;
    void addAdjacencySameStone(BoardStone* other);
    void clearSameTypeStones() { _adjacencySameList.clear(); }
    [[nodiscard]] const std::vector<BoardStone*>& getAdjacencySameList() const { return _adjacencySameList; }

private:
    int _id = 0;
    int _type = 0;
    int _forSkillType = 0;
    int _additionPercent = 0;
    StoneVO* _data = nullptr;
    std::string _key;
    int _status = 0;
    std::vector<BoardStone*> _adjacencySameList;
};

}  // namespace battle::board
