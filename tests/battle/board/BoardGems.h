#pragma once
// Gems for a stone board as a test draws them: a board laid out row by row in letters (R red, B blue, P purple,
// r and b their bonus stones, anything else the universal stone), and a gem source that serves them.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/GemSource.h"
#include "model/core/BattleStoneType.h"

namespace board_test {

using model::CombatGemMsg;
namespace Color = model::BattleStoneType::colorType;

struct FakeGems : battle::board::GemSource {
    std::vector<CombatGemMsg> initial;
    std::deque<std::vector<CombatGemMsg>> refills;
    std::deque<std::vector<CombatGemMsg>> draws;
    std::optional<std::vector<CombatGemMsg>> endlessDraw;  // served when draws run out
    bool plot = false;
    int drawsAsked = 0;

    std::vector<CombatGemMsg> getInitGemList() const override { return initial; }
    int getInitGemLen() const override { return static_cast<int>(initial.size()); }
    std::optional<std::vector<CombatGemMsg>> getWaitNextSeqGem() override {
        if (refills.empty()) return std::nullopt;
        auto next = refills.front();
        refills.pop_front();
        return next;
    }
    std::optional<std::vector<CombatGemMsg>> getResetGemSeq(int) override {
        ++drawsAsked;
        if (draws.empty()) return endlessDraw;
        auto next = draws.front();
        draws.pop_front();
        return next;
    }
    bool isPlotControlStone() const override { return plot; }
};

// The cells in the order of the first fill: (2,1), (1,1.5), (3,1.5), (2,2), (1,2.5), ...
inline std::vector<std::pair<int, double>> fillOrder() {
    std::vector<std::pair<int, double>> order;
    for (int c = 1; c <= 7; ++c) {
        order.emplace_back(2, c);
        if (c <= 6) {
            order.emplace_back(1, c + 0.5);
            order.emplace_back(3, c + 0.5);
        }
    }
    return order;
}

inline int colorOf(char c) {
    switch (c) {
        case 'R':
            return Color::RED;
        case 'B':
            return Color::BLUE;
        case 'P':
            return Color::PURPLE;
        case 'r':
            return Color::RED_ADD;
        case 'b':
            return Color::BLUE_ADD;
        default:
            return Color::UNIVERSAL;
    }
}

// A full board drawn as it looks: the top row (6 stones), the middle row (7), the bottom row (6). Gem ids count
// from 1 in the order of the fill.
inline std::vector<CombatGemMsg> layout(const std::string& top, const std::string& middle, const std::string& bottom) {
    std::vector<CombatGemMsg> gems;
    int id = 0;
    for (const auto& [row, col] : fillOrder()) {
        const std::string& line = row == 3 ? top : row == 2 ? middle : bottom;
        const auto index = static_cast<std::size_t>(row == 2 ? col - 1 : col - 1.5);
        gems.push_back(CombatGemMsg::create(++id, colorOf(line.at(index))));
    }
    return gems;
}

inline std::vector<CombatGemMsg> gemsOf(const std::string& colours, int firstId = 100) {
    std::vector<CombatGemMsg> gems;
    for (char c : colours)
        gems.push_back(CombatGemMsg::create(firstId++, colorOf(c)));
    return gems;
}

}  // namespace board_test
