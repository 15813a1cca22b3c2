// The server goes away while the player talks in the guild chat. Every poll of the chat then fails and reports,
// and the one "Retry" box stays as it opened, over the half-typed line, which stays as typed. A line sent while
// the server is away cannot go: it is back in the input, not lost; once the server is back, "Retry" sends it,
// the guild hears it once, and the input empties as after any send.

#include <gtest/gtest.h>

#include <string>

#include "ChatWorld.h"
#include "app/Client.h"
#include "base/Owner.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TouchGroup.h"
#include "framework/FrameworkKeys.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatKeys.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

constexpr const char* kChatOutageDelayed = "Connection has been delayed, please retry";

// The socket errors that reach the client's handlers while the server is away.
struct SocketErrors : base::Owner {
    SocketErrors() {
        framework::Notifier::getInstance().regist(CmdName::ERR_SERVER,
                                                  framework::Notifier::Stays<std::string>{this, &SocketErrors::heard});
    }
    void heard(const std::string&) { ++count; }
    int count = 0;
};

std::shared_ptr<framework::WindowBase> retryBox() {
    return framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name);
}

bool retryBoxOpen() {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Comm_MsgBox.name);
}

// A box that opens pops up from a third of its size: each frame in which it starts small again is a new opening.
struct BoxOpenings {
    void look() {
        const bool open = retryBoxOpen();
        const bool small = open && retryBox()->uiLayer->scaleX() < kPopStart;
        if (open && (!wasOpen || (small && !wasSmall))) ++count;
        wasOpen = open;
        wasSmall = small;
    }
    static constexpr float kPopStart = 0.5F;
    int count = 0;
    bool wasOpen = false;
    bool wasSmall = false;
};

std::vector<std::string> guildChatLines(test::Player& player) {
    return test::rowTexts(player, screens::ChatScene::getInstance()->listOrganiz());
}

TEST(Journey, ChatOutage) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    test::joinGuild(player, "Riverwatch");
    player.advance(1);
    ASSERT_TRUE(player.tap("chat"));
    ASSERT_TRUE(player.waitFor("btn_send"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_organiz"));
    player.advance(1);
    const auto input = screens::ChatScene::getInstance()->input();
    ASSERT_TRUE(player.tap(input));
    ASSERT_TRUE(player.type("Hold the ford until"));

    // The server goes away for a minute and a half. The guild's poll fails every 8 s; one box offers "Retry"
    // all that time, and the line being typed stays, the keyboard still on it.
    player.client().stopServer();
    SocketErrors errors;
    BoxOpenings openings;
    for (double passed = 0; passed < 90; passed += 1.0 / 60) {
        player.step();
        openings.look();
    }
    EXPECT_GE(errors.count, 10) << "each poll reports its failure";
    EXPECT_EQ(openings.count, 1) << "the box opened once, and stayed";
    ASSERT_TRUE(retryBoxOpen());
    EXPECT_EQ(input->text(), "Hold the ford until");
    EXPECT_TRUE(input->isAttached());
    player.screenshot("Chat_View_outage_retry");

    // Cancel closes the box, and with it the only box: the chat is under it, the line still there.
    ASSERT_TRUE(player.tap(retryBox()->uiLayer->find("btn_cancel")));
    ASSERT_TRUE(player.waitFor([] { return !retryBoxOpen(); }, "the box closing"));
    EXPECT_EQ(framework::WindowCtrl::getInstance().openWins().back(), CmdName::Chat_View.name);

    // The player ends the line and sends it while the server is still away: it cannot go, and it is back in the
    // input under the box, not lost.
    ASSERT_TRUE(player.tap(input));
    ASSERT_TRUE(player.type(" dawn"));
    ASSERT_TRUE(player.finishTyping());
    ASSERT_TRUE(player.tap("btn_send"));
    ASSERT_TRUE(player.waitFor(kChatOutageDelayed, 3));
    EXPECT_EQ(input->text(), "Hold the ford until dawn");
    EXPECT_EQ(test::countOf(guildChatLines(player), "Hold the ford until dawn"), 0);
    player.advance(0.5);
    player.screenshot("Chat_View_outage_line_kept");

    // The server comes back on its state and port; "Retry" sends the line, which the guild hears once, and the
    // input is emptied as after a send.
    if (const auto error = player.client().startServer()) FAIL() << *error;
    player.advance(6);
    ASSERT_TRUE(retryBoxOpen());
    ASSERT_TRUE(player.tap(retryBox()->uiLayer->find("btn_ok")));
    ASSERT_TRUE(player.waitFor([&] { return test::countOf(guildChatLines(player), "Hold the ford until dawn") == 1; },
                               "the line after Retry", 12));
    EXPECT_EQ(input->text(), "");
    // A second tap on Send has nothing to send: the line is in the guild's chat once.
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_send"));
    player.advance(10);
    EXPECT_EQ(test::countOf(guildChatLines(player), "Hold the ford until dawn"), 1);
    EXPECT_FALSE(retryBoxOpen());
    player.screenshot("Chat_View_after_outage");
}

}  // namespace
