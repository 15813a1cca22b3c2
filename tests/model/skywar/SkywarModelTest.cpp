// The sky war's replies: each raises its event and applies none of the changes that it carries, which the server
// keeps for the role's next reply of another kind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "model/skywar/SkywarKeys.h"
#include "model/skywar/SkywarManager.h"
#include "protocol/error_code.pb.h"
#include "protocol/sky_battle.pb.h"
#include "support/HeardOrder.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::SkywarManager;

class SkywarModelTest : public RoleTest {};

// Leaves every field but ret at its default; a case that needs more, such as the failed match,
// fills it in itself.
template <class Reply>
Reply accepted() {
    Reply reply;
    reply.set_ret(pb::msg_ret::success);
    return reply;
}

TEST_F(SkywarModelTest, NoReplyAppliesItsAttachedChanges) {
    auto& war = SkywarManager::getInstance();
    // Changes and toasts are listened for beside the six events, so a case's list has to match all
    // of them: an applied change or a stray event would add a word.
    HeardOrder order;
    order.hearChanges();
    order.hearToasts();
    order.hear(CmdName::Skywar_Base_Update, std::string(CmdName::Skywar_Base_Update.name));
    order.hear(CmdName::Skywar_Rank_Update, std::string(CmdName::Skywar_Rank_Update.name));
    order.hear(CmdName::Skywar_Signup_Update, std::string(CmdName::Skywar_Signup_Update.name));
    order.hear(CmdName::Skywar_Cancel_Match, std::string(CmdName::Skywar_Cancel_Match.name));
    order.hear(CmdName::Skywar_Match_Fail, std::string(CmdName::Skywar_Match_Fail.name));
    order.hear(CmdName::SKYWAR_REWARD_SUCCESS, std::string(CmdName::SKYWAR_REWARD_SUCCESS.name));
    // Gives the word under which an event was registered above, so the lists compare with what
    // order records.
    const auto name = [](const auto& event) { return std::string(event.name); };
    // In each case ask sends the request and answer delivers the reply, returning how many
    // handlers took it.
    const struct {
        const char* reply;
        std::function<void()> ask;
        std::function<std::size_t()> answer;
        std::vector<std::string> heard;
    } cases[] = {
        {"info",
         [&] { war.sendSkywarInfoReq(); },
         [] { return deliver(accepted<pb::sky_battle_info_rsp>()); },
         {name(CmdName::Skywar_Base_Update)}},
        {"ranking",
         [&] { war.sendRankInfoReq(1); },
         [] { return deliver(accepted<pb::sky_battle_rank_rsp>()); },
         {name(CmdName::Skywar_Rank_Update)}},
        {"signup",
         [&] { war.sendSignupReq(); },
         [] { return deliver(accepted<pb::sky_battle_signup_rsp>()); },
         {name(CmdName::Skywar_Signup_Update)}},
        {"match failed",
         [&] { war.sendMatchResultReq(); },
         [] {
             // A failed match comes as a success reply: ret is success, and matching_status 2 is
             // what selects the failure event.
             auto reply = accepted<pb::sky_battle_matching_result_rsp>();
             reply.set_matching_status(2);
             return deliver(reply);
         },
         {name(CmdName::Skywar_Match_Fail)}},
        {"cancel",
         [&] { war.sendCancelMatchReq(); },
         [] { return deliver(accepted<pb::sky_battle_cancel_matching_rsp>()); },
         {name(CmdName::Skywar_Cancel_Match)}},
        {"reward",
         [&] { war.reqPickReward(1); },
         [] { return deliver(accepted<pb::sky_battle_pick_reward_rsp>()); },
         {"toast 领取奖励成功！", name(CmdName::SKYWAR_REWARD_SUCCESS)}},
    };
    for (const auto& c : cases) {
        // Cleared before the request and not after it, so words raised by ask would count as well.
        // The lists are compared in order: for the reward, the toast has to come before the event.
        order.clear();
        c.ask();
        EXPECT_EQ(c.answer(), 1U) << c.reply;
        EXPECT_EQ(order.words(), c.heard) << c.reply;
    }
}

}  // namespace
}  // namespace test
