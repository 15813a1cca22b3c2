// The arena's ranking and record lists against refused replies: each is logged with its own line, and the list
// keeps what it held.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../role/RoleFixture.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "protocol/arena.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::ArenaManager;

// The fixture adds nothing of its own; owner and toasts come from RoleTest.
class ArenaModelTest : public RoleTest {};

TEST_F(ArenaModelTest, ARefusedRankingOrRecordListIsLoggedAndKeepsItsList) {
    auto& arena = ArenaManager::getInstance();
    // One counter serves both events, so a single check at the end covers the ranking and the
    // records together.
    int updates = 0;
    auto& bus = framework::Notifier::getInstance();
    bus.regist(CmdName::Arena_rank_update, {owner, "rank", [&updates] { ++updates; }});
    bus.regist(CmdName::Arena_record_update, {owner, "record", [&updates] { ++updates; }});
    pb::arena_rank_rsp ranking;
    ranking.set_ret(pb::msg_ret::success);
    ranking.add_ranks()->set_rank(1);
    arena.sendArenaRankReq();
    EXPECT_EQ(test::deliver(ranking), 1u);
    ASSERT_EQ(arena.rank_list.size(), 1u);
    // The accepted ranking may have raised the counter. Without this reset the last check could
    // not tell that notice from one raised by a refusal.
    updates = 0;

    // The lambda is a template over the reply type, so one body puts the same error code on both
    // kinds of reply.
    const auto refused = []<class Reply>(Reply reply) {
        reply.set_ret(pb::msg_ret::err_cfg_illegal);
        return test::deliver(reply);
    };
    const struct {
        std::function<void()> send;
        std::function<std::size_t()> refuse;
        const char* line;
    } cases[] = {
        {[&arena] { arena.sendArenaRankReq(); }, [&] { return refused(pb::arena_rank_rsp{}); },
         "Arena ranks request failed "},
        {[&arena] { arena.sendArenaRecordReq(); }, [&] { return refused(pb::arena_combat_rsp{}); },
         "Arena battle records request failed "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        c.send();
        // A fresh capture per case, opened after the send, ties the line to the handling of the
        // refusal.
        LogCapture log;
        EXPECT_EQ(c.refuse(), 1u);
        // The code follows the text directly; the blank between them is the one that ends the
        // line.
        EXPECT_NE(log.text().find(std::string(c.line) + std::to_string(pb::msg_ret::err_cfg_illegal)),
                  std::string::npos)
            << log.text();
    }
    // The refused ranking carries no ranks, so a handler that copied it anyway would leave 0
    // entries here.
    EXPECT_EQ(arena.rank_list.size(), 1u);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace test
