/*
 * Checks the manager base class through two small subclasses: the prefix put before its log lines,
 * and how a sent message becomes a command number, bytes and a flag. The fixture gives the shared
 * sender a transport that only records packets in a vector, so a test sends through a manager and
 * reads back what went out.
 */
#include "framework/IManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "protocol/glory.pb.h"
#include "protocol/proto_cmd.pb.h"
#include "protocol/proto_cmd_2.pb.h"
#include "protocol/role.pb.h"

namespace {

class TeamManager : public framework::IManager {
public:
    TeamManager() : IManager("Team Debug") {}
};

// Passes no name to the base class, so its lines start with the bare "Debug" rather than "Team
// Debug".
class GmManager : public framework::IManager {};

struct Packet {
    std::uint32_t command;
    std::string bytes;
    int flag;
};

class IManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        auto& sender = framework::ComSender::getInstance();
        // The lambda writes to the fixture's own vector, and the owner it is bound to is a member
        // of the same fixture.
        sender.useTransport({owner, "wire", [this](std::uint32_t c, const std::string& b, int f) {
                                 sent.push_back({c, b, f});
                             }});
        framework::ComSender::Steps steps;
        steps.isGameStarted = {owner, "started", [] { return true; }};
        sender.setSteps(steps);
    }
    base::Owner owner;
    std::vector<Packet> sent;
};

TEST_F(IManagerTest, LogLinesStartWithTheManagersPrefix) {
    test::LogCapture capture;
    TeamManager team;
    GmManager gm;
    team.log("saving team %d of %s", 3, "Ayla");
    gm.log("command %s", "add_gold");
    gm.log();
    // The call without arguments adds no line, not even a bare prefix: three log calls, two lines.
    EXPECT_EQ(capture.text(), "Team Debug >> saving team 3 of Ayla\nDebug >> command add_gold\n");
}

TEST_F(IManagerTest, SendProtoTakesTheCommandFromTheMessageType) {
    TeamManager team;
    pb::role_info_req roleInfo;
    roleInfo.mutable_rid()->set_uin(7);
    team.sendProto(roleInfo);
    pb::glory_rank_info_req rank;  // a command of the second enum
    team.sendProto(rank, 1);

    // Stops the test on a wrong count, so the indexing below cannot run past the end.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, static_cast<std::uint32_t>(pb::msg_cmd::role_info_req));
    EXPECT_EQ(sent[0].bytes, roleInfo.SerializeAsString());
    EXPECT_EQ(sent[0].flag, 0);
    EXPECT_EQ(sent[1].command, static_cast<std::uint32_t>(pb::msg_cmd2::glory_rank_info_req));
    EXPECT_EQ(sent[1].flag, 1);
}

}  // namespace
