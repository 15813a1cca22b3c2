#pragma once
// A stone board with gems that a test lays out (BoardGems.h) and a view that writes down what it is asked and holds
// every movement until the test lets it end (flush), so that a test sees each step of a turn.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BoardGems.h"
#include "battle/board/EliminateStone.h"
#include "framework/FrameworkFixture.h"

namespace board_test {

using battle::board::BoardPoint;
using battle::board::BoardStone;
using battle::board::EliminateStone;
using model::CombatGemMsg;
namespace Color = model::BattleStoneType::colorType;
namespace Status = model::BattleStoneType::stoneStatus;

struct FakeView : battle::board::BoardView {
    std::deque<Done> pending;
    std::map<int, BoardPoint> placed;   // stone id -> where it was put or last sent
    std::map<int, BoardPoint> addedAt;  // stone id -> where it was put
    std::vector<int> removed;
    std::vector<int> crushed;
    int lines = 0;
    std::string tier;
    std::vector<std::string> logos;
    struct Preview {
        int color;
        int length;
        int bonus;
    };
    std::optional<Preview> preview;
    int statusShown = 0;

    void addStone(const BoardStone& s, BoardPoint at) override {
        placed[s.id()] = at;
        addedAt[s.id()] = at;
    }
    void showStatus(const BoardStone&) override { ++statusShown; }
    void moveStone(const BoardStone& s, BoardPoint to, double, Done done) override {
        placed[s.id()] = to;
        pending.push_back(std::move(done));
    }
    void disappearStone(const BoardStone&, Done done) override { pending.push_back(std::move(done)); }
    void crushStone(const BoardStone& s, Done done) override {
        crushed.push_back(s.id());
        pending.push_back(std::move(done));
    }
    void removeStone(const BoardStone& s) override { removed.push_back(s.id()); }
    void _createLine(BoardPoint, BoardPoint) override { ++lines; }
    void recycleLastLine() override { --lines; }
    void recycleLines() override { lines = 0; }
    void _updateLineAction(std::string_view movement) override { tier = movement; }
    void _createStoneEffectLogo(const BoardStone& s, BoardPoint) override { logos.push_back(s.key()); }
    void removeBonusLogo(const std::string& key) override { std::erase(logos, key); }
    void removeBonusLogos() override { logos.clear(); }
    void refreshPreview(int color, int length, int bonus) override { preview = Preview{color, length, bonus}; }
    void hidePreview() override { preview.reset(); }
    double screenRightX() const override { return 700; }

    // Lets every held movement end, and those that their ends start, until none is left.
    void flush() {
        for (int guard = 0; !pending.empty() && guard < 100000; ++guard) {
            auto done = std::move(pending.front());
            pending.pop_front();
            done();
        }
    }
};

class BoardFixture : public FrameworkFixture {
protected:
    void start(std::vector<CombatGemMsg> initial) {
        gems.initial = std::move(initial);
        board.registPlayCallFunc([this](int color, int length, int bonus) {
            handed.push_back({color, length, bonus});
        });
        board.enterBattle();
        view.flush();
    }
    static BoardPoint at(int row, double col) { return EliminateStone::cellPosition(row, col); }
    // A drag through the cells, released at the last.
    void drag(const std::vector<std::pair<int, double>>& cells, bool release = true) {
        board.touchBegan(at(cells.front().first, cells.front().second));
        for (std::size_t i = 1; i < cells.size(); ++i)
            board.touchMoved(at(cells[i].first, cells[i].second));
        if (release) board.touchEnded();
    }
    int statusAt(int row, double col) const { return board.stoneAt(row, col)->getStatus(); }
    int colorAt(int row, double col) const { return board.stoneAt(row, col)->getStoneType(); }
    int idAt(int row, double col) const {
        const BoardStone* s = board.stoneAt(row, col);
        return s == nullptr ? 0 : s->id();
    }

    struct Handed {
        int color;
        int length;
        int bonus;
        friend bool operator==(const Handed&, const Handed&) = default;
    };
    FakeGems gems;
    FakeView view;
    base::Random random{7};
    EliminateStone board{gems, view, random};
    std::vector<Handed> handed;
};

}  // namespace board_test
