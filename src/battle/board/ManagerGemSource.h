#pragma once
// The stone board's gems from the battle manager: the start reply's first board, its refill groups taken in turn
// from the backup queue, the draws of a new board, and whether a tutorial step holds the board. While the queue is
// empty the board waits for the gem reply (BATTLE_RSP_GET_GEM).

#include "battle/board/GemSource.h"

namespace battle::board {

class ManagerGemSource : public GemSource {
public:
    [[nodiscard]] std::vector<model::CombatGemMsg> getInitGemList() const override;
    [[nodiscard]] int getInitGemLen() const override;
    [[nodiscard]] std::optional<std::vector<model::CombatGemMsg>> getWaitNextSeqGem() override;
    [[nodiscard]] std::optional<std::vector<model::CombatGemMsg>> getResetGemSeq(int n) override;
    [[nodiscard]] bool isPlotControlStone() const override;

private:
    [[nodiscard]] static bool queueEmpty();
};

}  // namespace battle::board
