#include "ServerRestart.h"

#include <gtest/gtest.h>

#include <string>

#include "ChatWorld.h"
#include "app/Client.h"
#include "engine/ui/EditBox.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "screens/chat/ChatScene.h"
#include "support/Developer.h"
#include "support/Player.h"

namespace journeys {

namespace {

constexpr const char* kDelayed = "Connection has been delayed, please retry";
constexpr const char* kOutageLine = "Still here after the storm?";
constexpr const char* kBackNotice = "The ferry runs again";

bool restartBoxOpen(test::Player& player) {
    const auto here = player.visit();
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Comm_MsgBox.name);
}

engine::ui::WidgetPtr restartBoxButton(test::Player& player, std::string_view name) {
    const auto here = player.visit();
    return framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name)->uiLayer->find(name);
}

std::vector<std::string> guildLines(test::Player& player) {
    std::shared_ptr<engine::ui::ListView> list;
    {
        const auto here = player.visit();
        list = screens::ChatScene::getInstance()->listOrganiz();
    }
    return test::rowTexts(player, list);
}

// Opens the chat from the town on its guild tab.
bool openGuildChat(test::Player& player) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    player.advance(1);
    if (!player.tap("chat") || !player.waitFor("btn_send")) return false;
    player.advance(0.3);
    return player.tap("btn_organiz");
}

// Both players' time runs on together, in steps of a frame's length, for that long.
void bothAdvance(test::Player& first, test::Player& second, double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.5) {
        first.advance(0.5);
        second.advance(0.5);
    }
}

}  // namespace

bool comeBackAfterARestart(test::Player& first, test::Player& second) {
    {
        const auto here = first.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    first.advance(1);
    if (!openGuildChat(second)) return false;
    second.advance(1);

    // The server goes away. The second's chat asks for news every 8 s and meets the box; the first, who asks for
    // nothing, is told nothing.
    first.client().stopServer();
    second.rejoin(nullptr);
    for (int half = 0; half < 24 && !restartBoxOpen(second); ++half)
        bothAdvance(first, second, 0.5);
    if (!second.waitFor(kDelayed, 1)) return false;
    EXPECT_FALSE(restartBoxOpen(first)) << "the idle player is told nothing";

    // The second closes the box and says a line, which cannot go: the box comes back, and the line is back in
    // the input rather than lost.
    second.advance(0.4);
    if (!second.tap(restartBoxButton(second, "btn_cancel"))) return false;
    if (!second.waitFor([&] { return !restartBoxOpen(second); }, "the box closing")) return false;
    second.advance(0.3);
    std::shared_ptr<engine::ui::EditBox> input;
    {
        const auto here = second.visit();
        input = screens::ChatScene::getInstance()->input();
    }
    if (!second.tap(input) || !second.type(kOutageLine) || !second.finishTyping() || !second.tap("btn_send"))
        return false;
    if (!second.waitFor(kDelayed, 2)) return false;
    EXPECT_EQ(input->text(), kOutageLine);
    EXPECT_EQ(test::countOf(guildLines(second), kOutageLine), 0);
    second.advance(0.4);
    second.screenshot("journey_two_players_server_away");
    bothAdvance(first, second, 6);

    // The server starts again on its state and port.
    if (const auto error = first.client().startServer()) {
        ADD_FAILURE() << *error;
        return false;
    }
    second.rejoin(&first.server());
    // Within seconds both are connected again, each by itself.
    bothAdvance(first, second, 6);

    // "Retry" sends what the broken connection took with it: the line reaches the guild once, and leaves the
    // input as a send's line does.
    if (!second.waitFor(kDelayed, 1)) return false;
    second.advance(0.4);
    if (!second.tap(restartBoxButton(second, "btn_ok"))) return false;
    if (!second.waitFor([&] { return test::countOf(guildLines(second), kOutageLine) == 1; }, "the line after Retry",
                        12))
        return false;
    EXPECT_EQ(input->text(), "");

    // The first came back by itself: the zone's notice reaches it before it has asked for anything.
    if (!test::developerCommand(second, std::string("notice ") + kBackNotice)) return false;
    if (!first.waitFor(kBackNotice, 12)) return false;
    EXPECT_FALSE(restartBoxOpen(first));
    first.advance(2);
    first.screenshot("journey_two_players_server_back");

    // Its guild chat shows the line once, and so does the second's, polls later.
    if (!openGuildChat(first)) return false;
    if (!first.waitFor([&] { return test::countOf(guildLines(first), kOutageLine) == 1; }, "the line on the first", 12))
        return false;
    bothAdvance(first, second, 10);
    EXPECT_EQ(test::countOf(guildLines(first), kOutageLine), 1);
    EXPECT_EQ(test::countOf(guildLines(second), kOutageLine), 1);
    EXPECT_FALSE(restartBoxOpen(second));
    first.screenshot("journey_two_players_after_restart");
    return true;
}

}  // namespace journeys
