#pragma once
// What the stone board asks of its look, by stone. Operations that take time report their end through a
// callback, and the board moves on only from those callbacks; the board never draws. Positions are in the board's
// stone layer: the centre of cell (row, col) is at ((col - 1) * 84, (row - 1) * 82).

#include <functional>
#include <string>
#include <string_view>

namespace battle::board {

class BoardStone;

struct BoardPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

class BoardView {
public:
    using Done = std::function<void()>;
    virtual ~BoardView() = default;

    // A new stone on the layer, in its first status.
    virtual void addStone(const BoardStone& stone, BoardPoint at) = 0;
    // The stone's status changed: show its look.
    virtual void showStatus(const BoardStone& stone) = 0;
    // Travels to the point in that time, easing back out; onArrive then.
    virtual void moveStone(const BoardStone& stone, BoardPoint to, double seconds, Done onArrive) = 0;
    // The vanishing movement once (the stone is DISAPPEAR already); onDone at its end.
    virtual void disappearStone(const BoardStone& stone, Done onDone) = 0;
    // The crush movement once; onDone at its end.
    virtual void crushStone(const BoardStone& stone, Done onDone) = 0;
    // Disposes the stone's node (its pending callbacks are dropped) and takes it off the layer.
    virtual void removeStone(const BoardStone& stone) = 0;

    // A chain line from one stone's centre to the next one's.
    virtual void _createLine(BoardPoint from, BoardPoint to) = 0;
    virtual void recycleLastLine() = 0;
    virtual void recycleLines() = 0;
    // Every drawn line plays the tier's movement ("01", "02", "03").
    virtual void _updateLineAction(std::string_view movement) = 0;

    // The bonus logo over a bonus stone of the chain.
    virtual void _createStoneEffectLogo(const BoardStone& stone, BoardPoint at) = 0;
    virtual void removeBonusLogo(const std::string& key) = 0;
    virtual void removeBonusLogos() = 0;

    // The chain preview with the chain colour (-1 for none), its length and the bonus stones' sum.
    virtual void refreshPreview(int color, int length, int bonusSum) = 0;
    virtual void hidePreview() = 0;

    // The x, in the stone layer, of the right edge of the visible screen: refilled stones fly in from beyond it.
    [[nodiscard]] virtual double screenRightX() const = 0;
};

}  // namespace battle::board
