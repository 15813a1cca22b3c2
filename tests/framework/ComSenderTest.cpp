#include "framework/ComSender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "bridge/Global.h"
#include "framework/FrameworkKeys.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "framework/Replies.h"
#include "framework/ServerTimerManager.h"
#include "framework/TimerManager.h"
#include "protocol/CommandOf.h"
#include "protocol/bag.pb.h"
#include "protocol/common.pb.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/zone_center.pb.h"
#include "support/Replies.h"

namespace {

constexpr double kFrame = 1.0 / 64;  // sums exactly: a minute is 3840 frames

struct Packet {
    std::uint32_t command;
    std::string bytes;
    int flag;
    bool operator==(const Packet&) const = default;
};

class ComSenderTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        timers.start();
        sender.useClock(clock);
        sender.useTransport({owner, "wire", [this](std::uint32_t c, const std::string& b, int f) {
                                 sent.push_back({c, b, f});
                             }});
        steps.isGameStarted = {owner, "started", [this] { return started; }};
        sender.setSteps(steps);
    }
    // Seconds of play: the process clock and the timers move together.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            clock.advance(static_cast<std::int64_t>(kFrame * 1000));
            timers.onEnterFrame(kFrame);
        }
    }
    static pb::bag_info_req bagRequest(int uin) {
        pb::bag_info_req req;
        req.mutable_rid()->set_uin(uin);
        return req;
    }
    int count(int command) const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const Packet& p) {
            return p.command == static_cast<std::uint32_t>(command);
        }));
    }

    base::ManualClock clock;
    base::Owner owner;
    framework::ComSender& sender = framework::ComSender::getInstance();
    framework::TimerManager& timers = framework::TimerManager::getInstance();
    framework::ComSender::Steps steps;
    bool started = false;
    std::vector<Packet> sent;
    const int bagInfo = pb::commandOf<pb::bag_info_req>();
    const int heartbeat = pb::commandOf<pb::role_notify_req>();
};

TEST_F(ComSenderTest, BeforeTheGameStartsOnlyLoginCommandsGoOut) {
    sender.send(bagInfo, bagRequest(1));
    sender.send(pb::commandOf<pb::zc_zone_list_req>(), pb::zc_zone_list_req{});
    sender.send(pb::commandOf<pb::role_info_req>(), pb::role_info_req{});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, static_cast<std::uint32_t>(pb::commandOf<pb::zc_zone_list_req>()));
    EXPECT_EQ(sent[1].command, static_cast<std::uint32_t>(pb::commandOf<pb::role_info_req>()));
    play(180);  // the heartbeat timer runs from the first send but sends nothing yet
    EXPECT_EQ(count(heartbeat), 0);
}

TEST_F(ComSenderTest, TheSameCommandWithinATenthOfASecondIsDroppedAndKeepsTheFirstPacket) {
    started = true;
    sender.send(bagInfo, bagRequest(1));
    clock.advance(50);
    sender.send(bagInfo, bagRequest(2));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sender.lastPkgContent(), bagRequest(1).SerializeAsString());

    clock.advance(10);  // another command between: the same one passes again
    sender.send(pb::commandOf<pb::role_info_req>(), pb::role_info_req{});
    sender.send(bagInfo, bagRequest(2));
    EXPECT_EQ(count(bagInfo), 2);

    clock.advance(20);  // a resend passes both guards, with the exact bytes and flag 1
    sender.sendLastPkg();
    EXPECT_EQ(sent.back(), (Packet{static_cast<std::uint32_t>(bagInfo), bagRequest(2).SerializeAsString(), 1}));
}

// The guard runs on the steady process clock: an idle client whose processor time hardly moves still sends the
// same request twice when the player taps twice a second apart.
TEST_F(ComSenderTest, TheRepeatGuardCountsSteadyTimeNotProcessorTime) {
    started = true;
    sender.send(bagInfo, bagRequest(1));
    clock.advance(1000);
    sender.send(bagInfo, bagRequest(1));
    EXPECT_EQ(count(bagInfo), 2);
}

TEST_F(ComSenderTest, AHeartbeatGoesOutAfterSixtySilentSecondsAndThenEverySixty) {
    started = true;
    sender.beginHeartbeat();
    for (int i = 0; i < 5; ++i) {
        play(50);
        sender.send(bagInfo, bagRequest(1));
    }
    EXPECT_EQ(count(heartbeat), 0);
    play(60);
    ASSERT_EQ(count(heartbeat), 1);
    EXPECT_EQ(sent.back(), (Packet{static_cast<std::uint32_t>(heartbeat), "", 0}));  // empty message, 0 bytes
    EXPECT_TRUE(sender.isHeartBeatCMD());
    play(120);
    EXPECT_EQ(count(heartbeat), 3);
    sender.send(bagInfo, bagRequest(1));
    EXPECT_FALSE(sender.isHeartBeatCMD());
}

TEST_F(ComSenderTest, HeartbeatRepliesApplyTheirChangesOrPassARefusalOn) {
    std::vector<std::string> log;
    steps.heartbeatRefused = {owner, "refused", [&](int code) { log.push_back("refused " + std::to_string(code)); }};
    sender.setSteps(steps);
    sender.extSteps().add(framework::ExtPlace::task_info, "ext",
                          {owner, "ext", [&](const pb::ext_info&) { log.emplace_back("ext"); }});
    sender.beginHeartbeat();  // binds the heartbeat's reply

    pb::role_notify_rsp ok;
    ok.set_ret(pb::msg_ret::success);
    EXPECT_EQ(test::deliver(ok), 1u);
    pb::role_notify_rsp refused;
    refused.set_ret(3004);
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_EQ(test::deliverBytes<pb::role_notify_rsp>("\xff\xff not a message"), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"ext", "refused 3004"}));
}

// The steps run in the order of their places, whatever the order in which they were declared.
TEST_F(ComSenderTest, ATransformPushRunsEveryStepInOrderUnlessRefused) {
    using P = framework::TransformPlace;
    std::vector<std::string> log;
    const std::pair<P, const char*> declared[] = {
        {P::bag, "bag"}, {P::team, "team"}, {P::heroes, "heroes"}, {P::assets, "assets"}, {P::eqms, "gear"}};
    for (const auto& [place, name] : declared) {
        sender.transformSteps().add(
            place, name, {owner, name, [&log, name](const pb::role_transform_info_rsp&) { log.emplace_back(name); }});
    }
    sender.extSteps().add(framework::ExtPlace::task_info, "ext",
                          {owner, "ext", [&](const pb::ext_info&) { log.emplace_back("ext"); }});
    // A place holds one step: a second one's order would be the order of the declarations.
    EXPECT_THROW(sender.transformSteps().add(P::team, "again", {owner, "again", [](const auto&) {}}), std::logic_error);

    // The push is bound with the heartbeat, and reaches the sender as the transport delivers it.
    sender.beginHeartbeat();
    const auto arrive = [](const pb::role_transform_info_rsp& push) {
        bridge::Global::getInstance().registry().deliverPacket(pb::commandOf<pb::role_transform_info_rsp>(),
                                                               push.SerializeAsString());
    };
    pb::role_transform_info_rsp refused;
    refused.set_ret(1);
    {
        test::LogCapture lines;  // a refusal is logged with the sender's own line
        arrive(refused);
        EXPECT_NE(lines.text().find("role_transform_info_rsp fail,i don't know why---1"), std::string::npos)
            << lines.text();
    }
    EXPECT_TRUE(log.empty());

    pb::role_transform_info_rsp push;  // carries nothing: every step still runs
    push.set_ret(pb::msg_ret::success);
    arrive(push);
    EXPECT_EQ(log, (std::vector<std::string>{"heroes", "gear", "team", "assets", "bag", "ext"}));
}

// The framework's own ext steps, in their places among the features' steps: the server clock, then the daily
// reset with its steps in order; an empty record or one not filled applies nothing.
TEST_F(ComSenderTest, AttachedChangesRunInOrderAndTheFrameworkAppliesClockAndReset) {
    std::vector<std::string> log;
    auto& server = framework::ServerTimerManager::getInstance();
    server.useClock(clock);
    server.setOpenDay(3);
    framework::Notifier::getInstance().regist(CmdName::updateOpenTime,
                                              {owner, "day", [&] { log.emplace_back("day"); }});
    auto& extSteps = sender.extSteps();
    extSteps.add(framework::ExtPlace::vip_info, "vip", {owner, "vip", [&](const pb::ext_info& e) {
                                                            if (e.vip_info().is_filled() > 0) log.emplace_back("vip");
                                                        }});
    extSteps.add(framework::ExtPlace::task_info, "task", {owner, "task", [&](const pb::ext_info& e) {
                                                              if (e.task_info().is_filled() > 0)
                                                                  log.emplace_back("task");
                                                          }});
    auto& reset = sender.resetSteps();
    reset.add(framework::ResetPlace::task, "tasks",
              {owner, "tasks", [&](const pb::ext_info_global_reset&) { log.emplace_back("tasks"); }});
    reset.add(framework::ResetPlace::glory, "glory", {owner, "glory", [&](const pb::ext_info_global_reset& r) {
                                                          log.push_back("glory" + std::to_string(r.glory_num()));
                                                      }});

    framework::replies::applyExt(pb::ext_info{});
    EXPECT_TRUE(log.empty());

    pb::ext_info ext;
    ext.mutable_task_info()->set_is_filled(1);
    ext.mutable_system_info()->set_is_filled(1);
    ext.mutable_system_info()->set_time(static_cast<std::int32_t>(clock.wallSeconds() + 42));
    ext.mutable_system_info()->set_open_day(4);
    ext.mutable_global_info()->set_is_filled(1);
    ext.mutable_global_info()->set_glory_num(2);
    ext.mutable_vip_info()->set_is_filled(1);
    framework::replies::applyExt(ext);
    EXPECT_EQ(log, (std::vector<std::string>{"task", "day", "glory2", "tasks", "vip"}));
    EXPECT_EQ(server.getClientDiffSrvTime(), 42);
    EXPECT_EQ(server.getOpenDay(), 4);
}

}  // namespace
