/*
 * Drives the chat blacklist over the wire: type 2 adds a player, type 3 takes one out, and type 1
 * returns the list, which the tests read back to see what the server kept. The requests go through
 * one helper, so a case differs only in its type and target.
 */
#include "ServerFixture.h"
#include "protocol/chat.pb.h"

namespace test {
namespace {

class BlacklistTest : public StandinTest {
protected:
    static pb::chat_blacklist_rsp ask(WireClient& client, int type, int uin = 0, int channel = 1,
                                      int zone = kNewestZone) {
        pb::chat_blacklist_req request;
        request.set_type(type);
        if (type != 1) {
            request.mutable_target_id()->set_uin(uin);
            request.mutable_target_id()->set_channel_id(channel);
            request.mutable_target_id()->set_zone_id(zone);
            // Differs from the 10002 that the list is expected to show, so a server that stored
            // the request's face would be found out.
            request.set_face_id(1);
        }
        return client.call<pb::chat_blacklist_rsp>(request);
    }
};

TEST_F(BlacklistTest, KeepsOtherPlayersUnderTheServersOwnRecordOfThem) {
    auto player = newPlayer();
    EXPECT_EQ(ask(*player, 1).list_size(), 0);
    const auto added = ask(*player, 2, 900002);
    ASSERT_EQ(added.ret(), pb::msg_ret::success);
    EXPECT_EQ(added.type(), 2);
    EXPECT_EQ(ask(*player, 2, 900002).ret(), pb::msg_ret::success);  // a second add keeps one entry
    ask(*player, 2, 900005);

    auto list = ask(*player, 1);
    ASSERT_EQ(list.list_size(), 2);
    EXPECT_EQ(list.list(0).name(), "Tobin Reedwater");  // from the server's record, not from the request
    EXPECT_EQ(list.list(0).team_lev(), 35u);
    EXPECT_EQ(list.list(0).face_id(), 10002u);
    EXPECT_EQ(list.list(0).target_id().uin(), 900002);

    // Takes out 900002 alone; the entry of 900005 stays and moves up to index 0.
    EXPECT_EQ(ask(*player, 3, 900002).ret(), pb::msg_ret::success);
    list = ask(*player, 1);
    ASSERT_EQ(list.list_size(), 1);
    EXPECT_EQ(list.list(0).name(), "Pip Larkspur");

    auto other = newPlayer();
    EXPECT_EQ(ask(*other, 1).list_size(), 0) << "each role has a list of its own";
}

TEST_F(BlacklistTest, RefusesUnknownPlayersOneselfAndUnknownKinds) {
    auto player = newPlayer();
    EXPECT_EQ(ask(*player, 2, 12345).ret(), pb::msg_ret::err_illegal_target);
    EXPECT_EQ(ask(*player, 2, 900001, 7).ret(), pb::msg_ret::err_illegal_target);
    EXPECT_EQ(ask(*player, 9, 900001).ret(), pb::msg_ret::err_cfg_illegal);
    // A role's own uin is its account id, which the snapshot gives as text.
    const int own = std::stoi(snapshot(*player).base_info().base().acct_id());
    EXPECT_EQ(ask(*player, 2, own).ret(), pb::msg_ret::err_illegal_target);
    // None of the four refusals above may leave an entry behind.
    EXPECT_EQ(ask(*player, 1).list_size(), 0);
}

}  // namespace
}  // namespace test
