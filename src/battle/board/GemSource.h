#pragma once
// Where the stone board takes its gems from: the battle's initial list, the refills of each turn and the draws of
// a new board, and whether a tutorial step holds the board. The battle manager serves the server's queues.

#include <optional>
#include <vector>

#include "model/core/CombatGemMsg.h"

namespace battle::board {

class GemSource {
public:
    virtual ~GemSource() = default;
    [[nodiscard]] virtual std::vector<model::CombatGemMsg> getInitGemList() const = 0;
    [[nodiscard]] virtual int getInitGemLen() const = 0;
    // The next refill; none while the queues are empty (a gem reply then raises BATTLE_RSP_GET_GEM).
    [[nodiscard]] virtual std::optional<std::vector<model::CombatGemMsg>> getWaitNextSeqGem() = 0;
    // n gems for a new board; none while the queues are empty.
    [[nodiscard]] virtual std::optional<std::vector<model::CombatGemMsg>> getResetGemSeq(int n) = 0;
    [[nodiscard]] virtual bool isPlotControlStone() const = 0;
};

}  // namespace battle::board
