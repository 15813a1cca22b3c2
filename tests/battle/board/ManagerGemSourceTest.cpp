// The board fed by the battle manager: while the backup queue is empty a refill waits, and the gem reply that
// fills the queue brings the refill in.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "battle/board/ManagerGemSource.h"
#include "model/battle/BattleManager.h"
#include "protocol/combat.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"

namespace board_test {
namespace {

class ManagerGems : public FrameworkFixture {
protected:
    static pb::combat_gem_rsp refill(const std::string& colours, const std::vector<int>& groups) {
        pb::combat_gem_rsp reply;
        reply.set_ret(pb::msg_ret::success);
        std::uint32_t id = 0;
        for (const char c : colours) {
            auto* gem = reply.mutable_backup_gems()->Add();
            gem->set_id(++id);
            gem->set_type(static_cast<pb::combat_gem::gem_type>(colorOf(c)));
        }
        for (const int size : groups)
            reply.add_round_gems(size);
        return reply;
    }

    battle::board::ManagerGemSource gems;
    FakeView view;
    base::Random random{3};
};

TEST_F(ManagerGems, ARefillWaitsForTheGemReplyAndComesInWithIt) {
    auto& manager = model::BattleManager::getInstance();
    EXPECT_FALSE(gems.getWaitNextSeqGem());
    EXPECT_FALSE(gems.getResetGemSeq(19));

    EliminateStone board(gems, view, random);
    board.enterBattle();  // no first board in the manager: nothing to show, a new deal waits for gems
    view.flush();
    board.beginPlay();
    EXPECT_TRUE(board.stones().empty());

    // The reply fills the queue in groups of 19 and 3: the waiting board is dealt a board that holds a chain.
    (void)manager;
    EXPECT_EQ(test::deliver(refill("RRRBBBPPPRRRBBBPPPRBPU", {19, 3})), 1U);
    view.flush();
    EXPECT_EQ(board.stones().size(), 19U);
    EXPECT_TRUE(board.isFillComplete());
    EXPECT_TRUE(board.enableSelect());

    // Groups are taken in turn: the next refill is the group of 3, then the first again.
    EXPECT_EQ(gems.getWaitNextSeqGem()->size(), 3U);
    EXPECT_EQ(gems.getWaitNextSeqGem()->size(), 19U);
}

}  // namespace
}  // namespace board_test
