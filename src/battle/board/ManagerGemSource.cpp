/*
 * Passes the board's gem requests to the battle manager singleton; the two draws first check its
 * waiting queues and answer none when either is empty.
 */
#include "battle/board/ManagerGemSource.h"

#include "model/battle/BattleManager.h"

namespace battle::board {

namespace {
model::BattleManager& manager() {
    return model::BattleManager::getInstance();
}
}  // namespace

// Two lists are checked and one empty list is enough for true, so a draw goes ahead only while
// both hold entries.
bool ManagerGemSource::queueEmpty() {
    return manager().getWaitGemList().empty() || manager().getWaitGemNumList().empty();
}

std::vector<model::CombatGemMsg> ManagerGemSource::getInitGemList() const {
    return manager().getInitGemList();
}

int ManagerGemSource::getInitGemLen() const {
    return manager().getInitGemLen();
}

std::optional<std::vector<model::CombatGemMsg>> ManagerGemSource::getWaitNextSeqGem() {
    if (queueEmpty()) return std::nullopt;
    return manager().getWaitNextSeqGem();
}

std::optional<std::vector<model::CombatGemMsg>> ManagerGemSource::getResetGemSeq(int n) {
    if (queueEmpty()) return std::nullopt;
    return manager().getResetGemSeq(n);
}

bool ManagerGemSource::isPlotControlStone() const {
    return manager().isPlotControlStone();
}

}  // namespace battle::board
