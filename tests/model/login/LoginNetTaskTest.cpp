// The network's state in the login scene: the socket error's one-button "Retry" box and the busy overlay go to
// the login scene as events, and nothing shows for the heartbeat.

#include "model/login/LoginNetTask.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/LogCapture.h"
#include "framework/Notifier.h"
#include "framework/SceneCtrl.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "protocol/zone_center.pb.h"
#include "support/Replies.h"

namespace {

using model::LoginNetTask;

// What the tests compare of an outgoing packet. The bytes are dropped, since the command and the
// flag are enough to recognise a resend.
struct Sent {
    std::uint32_t command;
    int flag;
};

// The fixture is itself the owner under which its callbacks are registered, and they write into
// its members.
class LoginNetTaskTest : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        // Turns a reported problem into a test failure, so a test can't pass while the code under
        // it complains.
        base::Diagnostics::getInstance().setHandler(
            [](base::Problem p, std::string_view text) { ADD_FAILURE() << base::problemName(p) << ": " << text; });
        engine::Director::getInstance().open({});
        // The step that creates the login scene must be set before goToScene, which needs it to
        // build the scene.
        framework::SceneCtrl::getInstance().setSteps(
            {.createLoginScene = {*this, "login", [] { return engine::Scene::create(); }}});
        framework::SceneCtrl::getInstance().goToScene(CmdName::LOGIN_SCENE);
        // Records packets instead of sending them, so no connection is needed.
        sender.useTransport({*this, "wire", [this](std::uint32_t c, const std::string&, int f) {
                                 sent.push_back({c, f});
                             }});
        auto& bus = framework::Notifier::getInstance();
        bus.regist(LoginEvent::SHOW_MSGBOX,
                   {*this, "box", [this](const model::LoginMsgBox& b) { boxes.push_back(b); }});
        bus.regist(LoginEvent::SHOW_LOADING, framework::Notifier::Stays<void>{*this, "show", [this] { ++shown; }});
        bus.regist(LoginEvent::HIDE_LOADING, framework::Notifier::Stays<void>{*this, "hide", [this] { ++hidden; }});
        bus.regist(CmdName::ERR_SERVER, {*this, "err", [this](const std::string& t) { errors.push_back(t); }});
    }

    // Members are built in the order of their declaration, so run exists before the two references
    // below fetch their instances.
    base::Run run;
    framework::ComSender& sender = framework::ComSender::getInstance();
    LoginNetTask& task = LoginNetTask::getInstance();
    std::vector<Sent> sent;
    std::vector<model::LoginMsgBox> boxes;
    std::vector<std::string> errors;
    int shown = 0, hidden = 0;
};

TEST_F(LoginNetTaskTest, ASocketErrorOffersRetryWhichResendsTheLastPacket) {
    // Gives the sender a last packet; without one Retry would have nothing to resend.
    sender.send(pb::commandOf<pb::zc_zone_list_req>(), pb::zc_zone_list_req());
    task.handleSocketErr("The server closed the connection");
    // An error also ends the busy state, so the box isn't left under the overlay.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"The server closed the connection"});
    // Ends the test here if no box came, as the lines below index the first one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].is_double_btn);
    EXPECT_EQ(boxes[0].box.txt, "Connection has been delayed, please retry");
    EXPECT_EQ(boxes[0].box.okBtnName, "Retry");
    // Calls the button's function directly, in place of a tap.
    boxes[0].box.okFunc();
    // Counts the first send and the retry together, so the retry is the entry at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].command, static_cast<std::uint32_t>(pb::commandOf<pb::zc_zone_list_req>()));
    // The retry repeats the command but goes out with flag 1.
    EXPECT_EQ(sent[1].flag, 1);
}

// A refused zone list is logged with its own line and leaves the list unreceived, with no zone in it.
TEST_F(LoginNetTaskTest, ARefusedZoneListIsLoggedAndLeavesTheListAsItWas) {
    task.requestZoneList();
    pb::zc_zone_list_rsp refused;
    refused.set_ret(pb::msg_ret::err_cfg_illegal);
    // Must be in place before the refusal is delivered, since the log line is written while the
    // reply is handled.
    test::LogCapture log;
    EXPECT_EQ(test::deliver(refused), 1u);
    EXPECT_NE(log.text().find("Req zones list fail:" + std::to_string(pb::msg_ret::err_cfg_illegal)), std::string::npos)
        << log.text();
    EXPECT_TRUE(model::LoginDataProxy::getInstance().getZoneVoList().empty());
}

TEST_F(LoginNetTaskTest, TheBusyStateShowsAndHidesTheLoginScenesOverlay) {
    // The overlay depends on the last command sent, so an ordinary request goes out first. A
    // heartbeat here would suppress it.
    sender.send(pb::commandOf<pb::zc_zone_list_req>(), pb::zc_zone_list_req());
    task.handleLoadingStatus("1");
    EXPECT_EQ(shown, 1);
    // The status arrives as text and is kept as a number, for others to read after the event has
    // passed.
    EXPECT_EQ(bridge::Global::getInstance().loadingStatus(), 1);
    task.handleLoadingStatus("0");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(bridge::Global::getInstance().loadingStatus(), 0);
}

TEST_F(LoginNetTaskTest, NothingShowsForTheHeartbeat) {
    // Reports the game as started before the role request is sent, which sets up the heartbeat
    // case.
    sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
    sender.send(pb::commandOf<pb::role_notify_req>(), pb::role_notify_req());
    // Confirms the precondition, so that a failure below points to the display and not to the kind
    // of command.
    ASSERT_TRUE(sender.isHeartBeatCMD());
    task.handleLoadingStatus("1");
    task.handleSocketErr("timed out");
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors.empty());
    // Though "1" was passed in, the stored status stays 0: a heartbeat is ignored before anything
    // is recorded, not merely hidden from view.
    EXPECT_EQ(bridge::Global::getInstance().loadingStatus(), 0);
}

}  // namespace
