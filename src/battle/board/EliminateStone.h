#pragma once
// The stone board: 19 cells in three rows, the chain that the player drags over stones of one colour, the hand-off
// of an accepted chain (colour, length, bonus percent), the refill of each turn, the crush and deal of a board that
// holds no chain, and the automatic pick. It reasons only; a BoardView shows it and reports when its movements end,
// and the board's next step waits for those reports.
//
//   battle::board::EliminateStone board(gems, view, screenRandom);
//   board.registPlayCallFunc([&](int color, int length, int bonus) { round.roundInvoke({color, length, bonus}); });
//   board.enterBattle();            // fills from the initial gems, ready but disabled
//   board.beginPlay();              // the player's turn: refill, check, allow a chain
//   board.touchBegan(p); board.touchMoved(q); board.touchEnded();   // points in the stone layer

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Random.h"
#include "battle/board/BoardStone.h"
#include "battle/board/BoardView.h"
#include "battle/board/GemSource.h"
#include "battle/board/StoneVO.h"

namespace battle::board {

class EliminateStone : public base::Owner {
public:
    using PlayCallFunc = std::function<void(int gemColor, int gemNums, int additionPercent)>;

    static constexpr int kRows = 3;
    static constexpr int kLongRow = 7;
    static constexpr int kShortRow = 6;
    static constexpr int kCells = kLongRow + 2 * kShortRow;
    static constexpr double kHalfColumn = 0.5;
    static constexpr double kColumnWidth = 84;
    static constexpr double kRowHeight = 82;
    static constexpr double kMoveSeconds = 0.15;
    static constexpr int kShortestChain = 3;
    // Bonus percent for each stone of a red or purple chain beyond its tier's start.
    static constexpr int kPercentPerStone = 5;

    EliminateStone(GemSource& gems, BoardView& view, base::Random& random);
    ~EliminateStone();
    EliminateStone(const EliminateStone&) = delete;
    EliminateStone& operator=(const EliminateStone&) = delete;

    void enterBattle();
    void registPlayCallFunc(PlayCallFunc fn) { _playCallFunc = std::move(fn); }
    void beginPlay();
    void setAutoPlay(bool flag);
    void setEnableSelect(bool flag);
    void quitBattle() { _isBattling = false; }
    void dispose();

    // The finger, in the stone layer. touchBegan is true when the board claims the touch. A move is handled at
    // points at most kTouchStep apart along the way from the point before.
    static constexpr double kTouchStep = 12;
    bool touchBegan(BoardPoint point);
    void touchMoved(BoardPoint point);
    void touchEnded();
    // A touch taken away (a window over the board): the chain is dropped, nothing is handed on.
    void touchCancelled();

    // The centre of a cell in the stone layer.
    [[nodiscard]] static BoardPoint cellPosition(int row, double col);
    [[nodiscard]] static std::string cellKey(int row, double col);

    [[nodiscard]] const std::vector<StoneVO>& stoneDataList() const { return _stoneDataList; }
    [[nodiscard]] const StoneVO* cell(int row, double col) const;
    [[nodiscard]] const BoardStone* stoneAt(int row, double col) const;
    [[nodiscard]] std::vector<const BoardStone*> stones() const;  // in cell order
    [[nodiscard]] std::vector<const BoardStone*> chain() const;
    [[nodiscard]] int selectStoneType() const { return _selectStoneType; }
    [[nodiscard]] int additionPercent() const { return _additionPercent; }
    [[nodiscard]] int numAdditionStone() const { return _numAdditionStone; }
    [[nodiscard]] bool enableSelect() const { return enableSelect_; }
    [[nodiscard]] bool isBeginPlay() const { return _isBeginPlay; }
    [[nodiscard]] bool isFillComplete() const { return _isFillComplete; }
    [[nodiscard]] bool isShowResult() const { return _isShowResult; }
    [[nodiscard]] bool isAutoPlay() const { return _isAutoPlay; }
    [[nodiscard]] bool isBattling() const { return _isBattling; }
    // Stones per row (1 to 3).
    [[nodiscard]] int rowCount(int row) const;
    // The chain search of the board as it lies: the check form stops at three stones, the full form walks on.
    [[nodiscard]] std::vector<const BoardStone*> findChain(bool full);

private:
    void initStoneData();
    void onRspBattleStart();
    void _initStoneList();
    void _initFillStone(const std::vector<model::CombatGemMsg>& gems);
    BoardStone& initStone(const model::CombatGemMsg& gem, StoneVO& cell, int status);
    StoneVO* mutableCell(int row, double col);
    BoardStone* stoneUnder(BoardPoint point);
    void handlePoint(BoardPoint point);
    [[nodiscard]] bool _validAdjacencyStone(const BoardStone& stone) const;
    void _addSelectStone(BoardStone& stone);
    void _removeSelectStone();
    void _updateSelectStoneType();
    void showLineTier();
    void _endSelect();
    void resetPlay();
    void dropChain();
    int handedBonus() const;
    void setStatus(BoardStone& stone, int status);
    void setFillComplete(bool flag);
    void setBeginPlay(bool flag);
    void _checkEnabelSelect();
    void disappearOne(BoardStone& stone);
    void _fillStone2();
    void _collectRemainStone();
    void _collectStoneComplete();
    void _appendRemainStone();
    void _fillStoneComplete();
    void _findSameTypeStone();
    void countStones();
    void _playCrushStone();
    void _resetStoneList();
    void dealBoard(std::vector<model::CombatGemMsg> draw);
    [[nodiscard]] std::vector<BoardStone*> _getConnectStoneList(bool full);
    void _autoHelpPlay();
    void waitForGems(std::function<void()> retry);
    void resetStone(BoardStone& stone, StoneVO& to);
    void removeStone(BoardStone& stone);
    void removeAllStones();
    // Wraps a step so that it does nothing once the board is disposed.
    BoardView::Done guard(std::function<void()> step);

    GemSource& _gems;
    BoardView& _view;
    base::Random& _random;
    std::vector<StoneVO> _stoneDataList;
    std::map<std::string, std::unique_ptr<BoardStone>> stoneList;
    std::vector<BoardStone*> visitedList;
    BoardStone* touchStone = nullptr;
    bool isTouched = false;
    // Where the finger was last handled: a move is walked from there in short steps, so that a quick drag whose
    // samples lie far apart still passes over every stone between them.
    BoardPoint _lastTouchPoint{};
    int _selectStoneType = -1;
    int _additionPercent = 0;
    int _numAdditionStone = 0;
    std::map<int, int> _stoneTypeNumDict;
    std::map<int, std::vector<BoardStone*>> _everyRowStoneList;
    bool enableSelect_ = true;
    bool _isBeginPlay = false;
    bool _isFillComplete = false;
    bool _isShowResult = false;
    bool _isAutoPlay = false;
    bool _isBattling = false;
    bool _isRspBattleStart = false;
    bool _isNeedCollectStone = false;
    bool _isNeedAddRemainStone = false;
    bool _waitingForGems = false;
    int disappearIndex = 0;
    int visitedLen = 0;
    int _nextStoneId = 0;
    int _failedDraws = 0;
    PlayCallFunc _playCallFunc;
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace battle::board
