// The connection as a player meets it, against the stand-in server: a slow answer shows the busy overlay, which
// swallows taps; a cut link offers "Retry", which gets the answer; a minute of quiet sends the heartbeat with
// no overlay; the day's reset comes once the server's clock passes 05:00; and a code that ends the login leads
// through its box to a fresh boot.

#include <gtest/gtest.h>

#include <string>

#include "base/Owner.h"
#include "bridge/Global.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/ComSender.h"
#include "framework/FrameworkKeys.h"
#include "framework/Loading.h"
#include "framework/LogCapture.h"
#include "framework/MsgBoxParams.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/pet/PetDataProxy.h"
#include "model/role/CharacterManager.h"
#include "protocol/CommandOf.h"
#include "protocol/error_code.pb.h"
#include "protocol/role.pb.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::Loading;
using framework::WindowCtrl;

// Counts the answers of one command that reach the client.
class Answers : public base::Owner {
public:
    explicit Answers(int command) : _command(static_cast<std::uint32_t>(command)) {
        bridge::Global::getInstance().RegisterNetworkCmd(_command, {this, &Answers::heard});
    }
    void heard(const std::string&) { ++count; }
    int count = 0;

private:
    std::uint32_t _command;
};

class ConnectionJourney : public base::Owner {
public:
    explicit ConnectionJourney(test::Player& player) : player(player) {}

    // The player asks for the treasury's balance from a box of the window controller: a request by a real tap.
    bool askForTheTreasury() {
        player.advance(0.2);  // past the sender's repeat guard
        WindowCtrl::getInstance().open(
            CmdName::Comm_MsgBox,
            {.txt = "Count the treasury again?",
             .okFunc = {*this, "assets", [] { model::CharacterManager::getInstance().requireRoleAsset(); }},
             .okBtnName = "Count"});
        if (!player.waitFor("Count the treasury again?")) return false;
        player.advance(0.3);  // the opening pop
        return player.tap(box("btn_ok"));
    }
    static engine::ui::WidgetPtr box(std::string_view name) {
        return WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name)->uiLayer->find(name);
    }
    static bool boxOpen() { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Comm_MsgBox.name); }

    test::Player& player;
    Answers assets{pb::commandOf<pb::role_assets_req>() + 1};
    Answers heartbeats{pb::commandOf<pb::role_notify_req>() + 1};
};

TEST(Journey, Connection) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ConnectionJourney journey(player);
    auto& controls = player.server().controls();
    auto& loading = Loading::getInstance();

    // A slow answer: the busy overlay stands over everything and a tap on the town goes nowhere.
    controls.delayNext(3000);
    ASSERT_TRUE(journey.askForTheTreasury());
    ASSERT_TRUE(player.waitFor([&] { return loading.parent() != nullptr; }, "the busy overlay"));
    player.advance(0.5);
    // In the town the player's own team sprite stands beside the spinner, in its second idle.
    const auto pet = model::PetDataProxy::getInstance().getCurPetRes();
    ASSERT_TRUE(pet);
    EXPECT_EQ(loading.armPeoplePath(), pet->file);
    ASSERT_TRUE(loading.armPeople());
    EXPECT_EQ(loading.armPeople()->figureName(), pet->name);
    EXPECT_EQ(loading.armPeople()->getAnimation().currentMovementId(), "stand02");
    player.screenshot("Loading");
    bool tapped = false;
    WindowCtrl::getInstance().open(CmdName::Comm_MsgBox,
                                   {.txt = "Still there?", .okFunc = {journey, "tap", [&] { tapped = true; }}});
    player.advance(0.3);
    const auto ok = ConnectionJourney::box("btn_ok");
    const engine::Vec2 at = ok->convertToWorldSpace({ok->contentSize().width / 2, ok->contentSize().height / 2});
    engine::Director::getInstance().touches().began(1, at);
    engine::Director::getInstance().touches().ended(1, at);
    EXPECT_FALSE(tapped) << "the overlay swallows the tap";
    ASSERT_TRUE(player.waitFor([&] { return journey.assets.count == 1; }, "the slow answer", 4))
        << "in flight " << bridge::Global::getInstance().requestsInFlight() << " held " << controls.heldReplies();
    EXPECT_EQ(loading.parent(), nullptr);
    ASSERT_TRUE(player.tap(ConnectionJourney::box("btn_cancel")));
    ASSERT_TRUE(player.waitFor([] { return !ConnectionJourney::boxOpen(); }, "the box closing"));

    // A cut link: the "Retry" box, whose button gets the answer that the server kept.
    controls.cutNext();
    ASSERT_TRUE(journey.askForTheTreasury());
    ASSERT_TRUE(player.waitFor("Connection has been delayed, please retry"));
    EXPECT_EQ(loading.parent(), nullptr);
    player.advance(0.3);
    player.screenshot("Comm_MsgBox_retry");
    EXPECT_EQ(journey.assets.count, 1);
    ASSERT_TRUE(player.tap(ConnectionJourney::box("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return journey.assets.count == 2; }, "the answer after Retry"));
    EXPECT_EQ(controls.heldReplies(), 0);
    ASSERT_TRUE(player.waitFor([] { return !ConnectionJourney::boxOpen(); }, "the box closing"));

    // A minute of quiet: the heartbeat goes out, and its slow answer shows no overlay.
    controls.delayNext(2000);
    player.advance(59);
    EXPECT_EQ(journey.heartbeats.count, 0);
    ASSERT_TRUE(
        player.waitFor([] { return framework::ComSender::getInstance().isHeartBeatCMD(); }, "the heartbeat", 1.5));
    for (int frame = 0; frame < 90; ++frame) {
        player.step();
        ASSERT_EQ(loading.parent(), nullptr) << "frame " << frame;
    }
    ASSERT_TRUE(player.waitFor([&] { return journey.heartbeats.count == 1; }, "the heartbeat's answer"));

    // The server's day turns past 05:00: the next answer carries the reset.
    {
        test::LogCapture log;
        ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
        EXPECT_EQ(log.text().find("Pulse bag data reset at 5am"), std::string::npos);
        ASSERT_TRUE(journey.askForTheTreasury());
        ASSERT_TRUE(player.waitFor([&] { return journey.assets.count == 3; }, "the answer after 05:00"));
        EXPECT_NE(log.text().find("Pulse bag data reset at 5am"), std::string::npos);
    }

    // The server ends the login (code 3004) on the next heartbeat: every window closes, the one-button box
    // says so, and its button boots the client afresh.
    controls.refuseNext(pb::msg_ret::err_zone_role_not_login);
    player.advance(61);
    ASSERT_TRUE(player.waitFor("You must re-login to your account"));
    player.advance(0.3);
    EXPECT_FALSE(ConnectionJourney::box("btn_cancel")->isVisible());
    player.screenshot("Comm_MsgBox_relogin");
    ASSERT_TRUE(player.tap(ConnectionJourney::box("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return player.client().restarts() == 1; }, "the fresh boot"));
    // The fresh boot shows the channel splash, then the login.
    EXPECT_TRUE(player.waitFor(
        [] { return framework::SceneCtrl::getInstance().getCurScene() == CmdName::LOGIN_SCENE.name; }, "the login"));
    EXPECT_TRUE(player.waitFor("Talsun", 2));
}

}  // namespace
