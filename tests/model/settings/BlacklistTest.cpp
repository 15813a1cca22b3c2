/*
 * Checks the chat blacklist kept by SysSettingMgr: adding, removing and listing players. Add and
 * remove replies give only a result and a type, so the manager has to remember whom each request
 * was about and match replies to requests in the order they were sent. The tests send through
 * sendBlackListReq, deliver the reply as bytes, and read the list, the toasts and the number of
 * update events. A list reply is different, as it carries its own entries.
 */
#include <gtest/gtest.h>

#include "framework/Notifier.h"
#include "model/role/RoleFixture.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/chat.pb.h"
#include "protocol/error_code.pb.h"
#include "support/Replies.h"

namespace test {
namespace {

using model::SysSettingMgr;

class BlacklistTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        framework::Notifier::getInstance().regist(CmdName::Update_Chat_Black_List,
                                                  {owner, "bl", [this] { ++updates; }});
    }
    // Channel 1 and zone 3 are fixed, so a player's key in the blacklist is the uin followed by
    // _1_3, for example 900002_1_3.
    static model::RoleId id(int uin) {
        model::RoleId role;
        role.setData(uin, 1, 3);
        return role;
    }
    // Add and remove replies name no player; whatever gets recorded must come from the pending
    // request. Type 2 answers an add and type 3 a remove.
    static std::string reply(int type, int ret = pb::msg_ret::success) {
        pb::chat_blacklist_rsp rsp;
        rsp.set_ret(ret);
        rsp.set_type(type);
        return rsp.SerializeAsString();
    }
    int updates = 0;
};

TEST_F(BlacklistTest, AnAddSendsTheTargetAndItsReplyRecordsToastsAndRaises) {
    auto& settings = SysSettingMgr::getInstance();
    settings.sendBlackListReq(SysSettingMgr::kAddBlackList, id(900002), "Tobin Reedwater", 35, 10002);
    ASSERT_EQ(sent.size(), 1u);
    pb::chat_blacklist_req request;
    ASSERT_TRUE(request.ParseFromString(sent[0].bytes));
    EXPECT_EQ(request.type(), 2);
    EXPECT_EQ(request.target_id().uin(), 900002);
    EXPECT_EQ(request.target_id().zone_id(), 3);
    EXPECT_EQ(request.face_id(), 10002);

    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(2)), 1u);
    ASSERT_EQ(settings.chatBlackList().count("900002_1_3"), 1u);
    // The level 35 was passed to the request and is not in the reply, so it shows that the pending
    // details were stored.
    EXPECT_EQ(settings.chatBlackList().at("900002_1_3").team_lev, 35);
    EXPECT_EQ(toasts, std::vector<std::string>{"Tobin Reedwater is put on the blacklist"});
    EXPECT_EQ(updates, 1);

    clock.advance(200);  // past the sender's guard against repeating a request at once
    settings.sendBlackListReq(SysSettingMgr::kRemoveBlackList, id(900002));
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(3)), 1u);
    EXPECT_TRUE(settings.chatBlackList().empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(BlacklistTest, AListFillsTheBlacklistAndARefusalChangesNothing) {
    auto& settings = SysSettingMgr::getInstance();
    settings.sendBlackListReq(SysSettingMgr::kListBlackList);
    pb::chat_blacklist_req request;
    ASSERT_TRUE(request.ParseFromString(sent.at(0).bytes));
    // Asking for the list concerns no single player, so the target field is left out altogether
    // instead of being sent with zeros.
    EXPECT_FALSE(request.has_target_id());

    pb::chat_blacklist_rsp rsp;
    rsp.set_ret(pb::msg_ret::success);
    rsp.set_type(1);
    auto* entry = rsp.add_list();
    entry->mutable_target_id()->set_uin(900005);
    entry->mutable_target_id()->set_channel_id(1);
    entry->mutable_target_id()->set_zone_id(3);
    entry->set_name("Pip Larkspur");
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(rsp.SerializeAsString()), 1u);
    EXPECT_EQ(settings.chatBlackList().at("900005_1_3").name, "Pip Larkspur");

    settings.sendBlackListReq(SysSettingMgr::kAddBlackList, id(12345), "Nobody");
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(2, pb::msg_ret::err_illegal_target)), 1u);
    EXPECT_EQ(settings.chatBlackList().size(), 1u);
    // The one update comes from the list reply; the refusal raises none. The single toast belongs
    // to the refusal, so filling the list shows no text.
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0], "Nobody is put on the blacklist");
}

// Traces the queue of waiting targets. Two adds wait as 900002, 900003; the first reply takes
// 900002. A remove of 900002 then joins behind 900003, the next reply adds 900003, and the refused
// one uses up the remove, so both players are listed.
TEST_F(BlacklistTest, TwoRequestsInFlightEachApplyTheirOwnTarget) {
    // A second request before the first reply once overwrote the one pending target, so the first reply added
    // the second player: each reply now takes the oldest request's target.
    auto& settings = SysSettingMgr::getInstance();
    settings.sendBlackListReq(SysSettingMgr::kAddBlackList, id(900002), "Tobin Reedwater", 35, 10002);
    clock.advance(200);
    settings.sendBlackListReq(SysSettingMgr::kAddBlackList, id(900003), "Maren Ashgrove", 42, 10001);
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(2)), 1u);
    ASSERT_EQ(settings.chatBlackList().size(), 1u);
    EXPECT_EQ(settings.chatBlackList().count("900002_1_3"), 1u);
    // A refused reply uses up its own request, and the next one still finds its player.
    clock.advance(200);
    settings.sendBlackListReq(SysSettingMgr::kRemoveBlackList, id(900002));
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(2)), 1u);
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(3, pb::msg_ret::err_not_enough_gold)), 1u);
    // A request that the sender dropped (the same command again at once) waits for no reply.
    clock.advance(200);
    settings.sendBlackListReq(SysSettingMgr::kRemoveBlackList, id(900003));
    settings.sendBlackListReq(SysSettingMgr::kRemoveBlackList, id(900002));
    // Only the remove of 900003 is waiting. Had the dropped request been queued as well, its
    // target would be left over and the next reply would act on the wrong player.
    EXPECT_EQ(test::deliverBytes<pb::chat_blacklist_rsp>(reply(3)), 1u);
    EXPECT_EQ(settings.chatBlackList().count("900002_1_3"), 1u);
    EXPECT_EQ(settings.chatBlackList().count("900003_1_3"), 0u);
    // The last toast is still that of the refused remove, so a successful remove shows no text of
    // its own.
    EXPECT_EQ(toasts.back(), "Insufficient diamonds");
}

}  // namespace
}  // namespace test
