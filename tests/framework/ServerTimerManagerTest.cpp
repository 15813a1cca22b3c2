/*
 * Checks that server time is kept as an offset from the device clock, whether it is set directly,
 * by system info attached to a reply or by the answer to a time request. The fixture puts a manual
 * clock under the shared service and counts the time and open-day notifications, so a test can
 * compare the offset and the counts after each step. Order matters in two places: an attached open
 * day counts only once setOpenDay has been called, and a time reply is heard only after a request.
 */
#include "framework/ServerTimerManager.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/Notifier.h"
#include "framework/TimerManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/zone.pb.h"
#include "support/Replies.h"

namespace {

// Expected times are worked out from the same manual clock that the service reads, so they can be
// compared exactly, with no tolerance for time passing during the test.
class ServerTimerManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        server.useClock(device);
        auto& bus = framework::Notifier::getInstance();
        bus.regist(CmdName::SYSTEM_UPDATE_TIME, {owner, "time", [this] { ++timeEvents; }});
        bus.regist(CmdName::updateOpenTime, {owner, "day", [this] { ++dayEvents; }});
    }
    [[nodiscard]] std::int64_t deviceNow() const { return device.wallSeconds(); }

    base::ManualClock device;
    framework::ServerTimerManager& server = framework::ServerTimerManager::getInstance();
    base::Owner owner;
    int timeEvents = 0;
    int dayEvents = 0;
};

TEST_F(ServerTimerManagerTest, ServerTimeIsDeviceTimePlusTheLastOffset) {
    EXPECT_EQ(server.getCurTime(), deviceNow());  // before any update
    server.setSrvTime(deviceNow() + 1000);
    EXPECT_EQ(server.getClientDiffSrvTime(), 1000);
    EXPECT_EQ(server.getCurTime(), deviceNow() + 1000);
    // Turning server time into device time takes the offset away: 5000 - 1000 = 4000.
    EXPECT_EQ(server.transSrvTime2Client(5000), 4000);
    EXPECT_EQ(server.getTimeDiff(server.getCurTime() + 60), 60);
    // The difference is signed: a moment already past gives a negative number and is not cut to 0.
    EXPECT_EQ(server.getTimeDiff(server.getCurTime() - 5), -5);

    device.advance(90'000);  // the server clock moves with the device clock
    EXPECT_EQ(server.getCurTime(), deviceNow() + 1000);
    // The offset may be negative: here the device runs 30 seconds ahead of the server.
    server.setSrvTime(deviceNow() - 30);
    EXPECT_EQ(server.getClientDiffSrvTime(), -30);
    server.setSrvTime(deviceNow() - 30);  // unchanged, still announced
    EXPECT_EQ(timeEvents, 3);
}

TEST_F(ServerTimerManagerTest, AnAttachedOpenDayCountsOnlyAfterTheSnapshotSetOne) {
    server.takeAttachedSystemInfo(deviceNow(), 7);
    EXPECT_EQ(server.getOpenDay(), 0);  // the role snapshot sets it first
    EXPECT_EQ(dayEvents, 0);
    // Setting the day directly is not announced, and neither is an attached day equal to it. The
    // first day event comes with the change from 7 to 8.
    server.setOpenDay(7);
    server.takeAttachedSystemInfo(deviceNow() + 5, 7);
    EXPECT_EQ(dayEvents, 0);
    server.takeAttachedSystemInfo(deviceNow() + 5, 8);
    EXPECT_EQ(server.getOpenDay(), 8);
    EXPECT_EQ(dayEvents, 1);
    // Each of the three attached infos announces the time, even the one whose open day was
    // ignored.
    EXPECT_EQ(timeEvents, 3);
    EXPECT_EQ(server.getClientDiffSrvTime(), 5);
}

TEST_F(ServerTimerManagerTest, TheTimeRequestCarriesDeviceTimeAndOnlyASuccessfulReplySetsTheClock) {
    auto& sender = framework::ComSender::getInstance();
    std::vector<std::string> bodies;
    sender.useTransport({owner, "wire", [&](std::uint32_t command, const std::string& bytes, int) {
                             // Other commands may pass through the same transport, so only time
                             // requests are kept and the count of bodies stays exact.
                             if (command == static_cast<std::uint32_t>(pb::commandOf<pb::zone_system_time_req>())) {
                                 bodies.push_back(bytes);
                             }
                         }});
    sender.setSteps({.isGameStarted = {owner, "started", [] { return true; }}});
    server.sendSystemTimeReq();
    ASSERT_EQ(bodies.size(), 1u);
    pb::zone_system_time_req request;
    ASSERT_TRUE(request.ParseFromString(bodies[0]));
    EXPECT_EQ(request.client_time(), static_cast<std::uint32_t>(deviceNow()));

    pb::zone_system_time_rsp reply;
    reply.set_ret(3);  // refused: logged, nothing changes
    reply.set_time(static_cast<std::uint32_t>(deviceNow() + 500));
    // The refused reply is still delivered to its waiting handler, and that wait is then used up.
    // The success below therefore needs another request.
    EXPECT_EQ(test::deliver(reply), 1u);
    EXPECT_EQ(server.getClientDiffSrvTime(), 0);
    EXPECT_EQ(timeEvents, 0);
    reply.set_ret(pb::msg_ret::success);
    server.sendSystemTimeReq();  // each request awaits its own reply
    EXPECT_EQ(test::deliver(reply), 1u);
    // The time field is the same as in the refused reply. Only the code changed, so the code alone
    // decides whether the 500 seconds are taken.
    EXPECT_EQ(server.getClientDiffSrvTime(), 500);
    EXPECT_EQ(timeEvents, 1);
}

}  // namespace
