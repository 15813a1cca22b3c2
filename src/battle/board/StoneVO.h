#pragma once
// One cell of the stone board: its row (1 to 3, bottom up), its column (half columns in rows 1 and 3), its key
// ("2_4", "1_3.5"), its neighbours in cell order and the stone that lies on it.

#include <string>
#include <vector>

namespace battle::board {

class BoardStone;

class StoneVO {
public:
    static StoneVO create(int row, double col, std::string key) { return StoneVO(row, col, std::move(key)); }

    [[nodiscard]] int row() const { return _row; }
    [[nodiscard]] double col() const { return _col; }
    [[nodiscard]] const std::string& key() const { return _key; }

    void bindStoneView(BoardStone* stone) { _bindStone = stone; }
    [[nodiscard]] BoardStone* bindStone() const { return _bindStone; }

    void addAdjacency(const StoneVO* cell) {
        _adjacencies.push_back(cell);
        _adjaceneyLen = static_cast<int>(_adjacencies.size());
    }
    [[nodiscard]] bool isAdjacency(const StoneVO& cell) const {
        for (const StoneVO* near : _adjacencies) {
            if (near->key() == cell.key()) return true;
        }
        return false;
    }
    [[nodiscard]] int getAdjacencyLen() const { return _adjaceneyLen; }
    [[nodiscard]] const std::vector<const StoneVO*>& adjacencies() const { return _adjacencies; }

private:
    StoneVO(int row, double col, std::string key) : _row(row), _col(col), _key(std::move(key)) {}

    int _row = 0;
    double _col = 0;
    std::string _key;
    std::vector<const StoneVO*> _adjacencies;
    int _adjaceneyLen = 0;
    BoardStone* _bindStone = nullptr;
};

}  // namespace battle::board
