// Chat by taps against the stand-in server: the town's chat building opens the chat window on the world area,
// where made-up players talk and the player's own line comes back in the say reply; the emoticon panel puts
// faces into the input and its delete key takes one character back, whatever its length; a sensitive word is
// masked; the guild area carries the guild's lines; a question to the game masters gets the automatic reply at
// once, a refused one takes it back, and the answer comes later; a recruiting call shows its Join button; and a
// player put on the blacklist from the player card is heard no more.

#include <gtest/gtest.h>

#include "ChatWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "framework/MainViews.h"
#include "framework/WindowCtrl.h"
#include "model/chat/ChatDataProxy.h"
#include "model/chat/ChatKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "screens/chat/ChatFacePanel.h"
#include "support/Developer.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

using screens::ChatScene;

std::shared_ptr<ChatScene> chatWindow(test::Player& player) {
    const auto here = player.visit();
    return ChatScene::getInstance();
}

std::string chatInput(test::Player& player) {
    const auto here = player.visit();
    return ChatScene::getInstance()->input()->text();
}

void sayInChat(test::Player& player, const std::string& text) {
    ASSERT_TRUE(player.tap(chatWindow(player)->input()));
    ASSERT_TRUE(player.type(text));
    ASSERT_TRUE(player.finishTyping());
    ASSERT_TRUE(player.tap("btn_send"));
}

TEST(Journey, Chat) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    const int guildId = test::joinGuild(player, "Riverwatch");
    const standin::ChatChannel world{.type = standin::channel::kWorld, .zone = test::kNewestZone};

    // The chat building opens the chat window on the world area; its first poll brings the history, where a
    // made-up player has spoken.
    player.advance(1);
    ASSERT_TRUE(player.tap("chat"));
    ASSERT_TRUE(player.waitFor([&] { return chatWindow(player) && chatWindow(player)->parent() != nullptr; },
                               "the chat window"));
    ASSERT_TRUE(player.waitFor([&] { return !test::rowTexts(player, chatWindow(player)->listWorld()).empty(); },
                               "a made-up player's line"));
    EXPECT_EQ(chatWindow(player)->currentArea(), 1);

    // The player's own line comes back once, with the say reply.
    sayInChat(player, "Hello river folk /a01");
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()), "Hello river folk /a01") == 1;
        },
        "the player's own line"));
    // A sensitive word is sent as typed and masked where it shows.
    sayInChat(player, "that scammer again");
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()), "that scammer again") == 1;
        },
        "the masked line"));
    player.advance(1);
    EXPECT_TRUE(player.shows("that * again"));
    EXPECT_FALSE(player.shows("scammer"));
    player.screenshot("Chat_View_world");

    // The emoticon panel: a face goes into the input, and the VIP page's last face too.
    ASSERT_TRUE(player.tap("btn_face"));
    ASSERT_TRUE(player.waitFor("btn_face1"));
    player.advance(0.3);
    player.screenshot("Chat_View_faces");
    ASSERT_TRUE(player.tap("btn_face1"));
    EXPECT_EQ(chatInput(player), "/a01");
    ASSERT_TRUE(player.tap("img_vip"));
    player.advance(0.3);
    player.screenshot("Chat_View_vip_faces");
    {
        const auto here = player.visit();
        auto page = screens::ChatFacePanel::getInstance()->pageVip->pages().front();
        EXPECT_EQ(page->find("btn_face17"), nullptr);
    }
    ASSERT_TRUE(player.tap(screens::ChatFacePanel::getInstance()->pageVip->pages().front()->find("btn_face16")));
    EXPECT_EQ(chatInput(player), "/a01/b16");
    // The delete key takes one character back, one, two, three or four bytes long.
    ASSERT_TRUE(player.tap("btn_delete"));
    EXPECT_EQ(chatInput(player), "/a01/b1");
    {
        const auto here = player.visit();
        chatWindow(player)->input()->setText("a\xC3\xA9\xE6\xB2\xB3\xF0\x9F\x90\x9F");  // a, é, 河, 🐟
    }
    for (const char* left : {"a\xC3\xA9\xE6\xB2\xB3", "a\xC3\xA9", "a", ""}) {
        ASSERT_TRUE(player.tap("btn_delete"));
        EXPECT_EQ(chatInput(player), left);
    }
    ASSERT_TRUE(player.tap("btn_delete"));
    EXPECT_EQ(chatInput(player), "");
    ASSERT_TRUE(player.tap("btn_face"));
    EXPECT_FALSE(chatWindow(player)->faceShown());

    // A guild's recruiting call shows Join in place of its time.
    test::madeUpSays(player, world, 900003, "Mira Fenwick", "Riverwatch is recruiting! Join us", guildId);
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()),
                                 "Riverwatch is recruiting! Join us") == 1;
        },
        "the recruiting call", 12));
    {
        const auto here = player.visit();
        const auto row =
            std::dynamic_pointer_cast<screens::ChatItemGrid>(chatWindow(player)->listWorld()->items().back());
        ASSERT_TRUE(row && row->btnJoin);
        EXPECT_FALSE(row->labTime->isVisible());
    }

    // Tobin talks; his card's blacklist button puts him on the blacklist, and his later lines never come.
    test::madeUpSays(player, world, 900002, "Tobin Reedwater", "Selling river pearls, cheap");
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()),
                                 "Selling river pearls, cheap") == 1;
        },
        "Tobin's line", 12));
    {
        std::shared_ptr<screens::ChatItemGrid> row;
        {
            const auto here = player.visit();
            row = std::dynamic_pointer_cast<screens::ChatItemGrid>(chatWindow(player)->listWorld()->items().back());
        }
        ASSERT_TRUE(row);
        player.advance(0.5);
        ASSERT_TRUE(player.tap(row->head->iconBg));
    }
    ASSERT_TRUE(player.waitFor("black_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("black_list_btn"));
    ASSERT_TRUE(player.waitFor(
        [&] {
            const auto here = player.visit();
            return model::SysSettingMgr::getInstance().chatBlackList().size() == 1;
        },
        "Tobin on the blacklist"));
    test::madeUpSays(player, world, 900002, "Tobin Reedwater", "Pearls! Last chance");
    test::madeUpSays(player, world, 900003, "Mira Fenwick", "Thanks, see you at the hall");
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()),
                                 "Thanks, see you at the hall") == 1;
        },
        "Mira's line after Tobin's", 12));
    EXPECT_EQ(test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()), "Pearls! Last chance"), 0);

    // The guild area: the guild's lines, and the player's own.
    ASSERT_TRUE(player.tap("btn_organiz"));
    EXPECT_EQ(chatWindow(player)->currentArea(), 2);
    sayInChat(player, "Guild meets at dusk");
    ASSERT_TRUE(player.waitFor(
        [&] {
            return test::countOf(test::rowTexts(player, chatWindow(player)->listOrganiz()), "Guild meets at dusk") == 1;
        },
        "the guild line"));
    player.advance(1);
    player.screenshot("Chat_View_guild");

    // The game masters: a question shows with the automatic reply at once.
    ASSERT_TRUE(player.tap("btn_gm"));
    ASSERT_TRUE(player.tap("img_bgbug"));
    EXPECT_EQ(chatWindow(player)->gmSelectType(), 12);
    sayInChat(player, "The ferry vanished with my gold");
    const std::string autoReply = "Your question has been submitted, a GM will respond within two working days";
    EXPECT_EQ(test::rowTexts(player, chatWindow(player)->listGm()),
              (std::vector<std::string>{"The ferry vanished with my gold", autoReply}));
    // A refused question keeps its row and loses the automatic reply.
    player.advance(1);
    ASSERT_TRUE(test::developerCommand(player, "refuse 4005"));  // asked again too soon
    sayInChat(player, "And my boots");
    ASSERT_TRUE(player.waitFor("Still cooling down, please wait", 3));
    EXPECT_EQ(test::rowTexts(player, chatWindow(player)->listGm()),
              (std::vector<std::string>{"The ferry vanished with my gold", autoReply, "And my boots"}));
    player.advance(0.4);
    player.screenshot("Chat_View_gm_refused");
    // Two minutes later the game master answers the first question.
    ASSERT_TRUE(test::developerCommand(player, "clock +3m"));
    ASSERT_TRUE(player.waitFor([&] { return test::rowTexts(player, chatWindow(player)->listGm()).size() == 4; },
                               "the game master's answer", 12));
    player.advance(1);
    player.screenshot("Chat_View_gm");

    // An answer that falls due while the chat is closed comes as news on a later reply (here the heartbeat's):
    // the next opening starts on the game masters' tab, where the answer arrives.
    sayInChat(player, "Where does the blue moss grow?");
    player.advance(1);
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Chat_View);
    }
    ASSERT_TRUE(test::developerCommand(player, "clock +3m"));
    ASSERT_TRUE(player.waitFor([] { return model::ChatDataProxy::getInstance().getChatNewsById(4); },
                               "the game masters' news", 70));
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().open(CmdName::Chat_View);
    }
    player.advance(1);
    EXPECT_EQ(chatWindow(player)->currentArea(), 4);
    ASSERT_TRUE(player.waitFor([&] { return test::rowTexts(player, chatWindow(player)->listGm()).size() == 7; },
                               "the second answer", 12));

    // Closing returns to the world tab.
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Chat_View);
    }
    player.advance(0.5);
    EXPECT_EQ(chatWindow(player)->currentArea(), 1);

    // The guild hall opens it on the guild area, the guild's chat toast as the half-size dialog with its close
    // button.
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().open(CmdName::Chat_View, {.area = 2});
    }
    player.advance(1);
    EXPECT_EQ(chatWindow(player)->currentArea(), 2);
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Chat_View);
        framework::WindowCtrl::getInstance().open(CmdName::Chat_View, {.dialog = 1});
    }
    player.advance(1);
    const auto town = [] { return framework::WindowCtrl::getInstance().getMainScene()->townNode().isVisible(); };
    EXPECT_TRUE(town()) << "the dialog leaves the town in sight";
    player.screenshot("Chat_View_dialog");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);
    EXPECT_EQ(chatWindow(player)->parent(), nullptr);
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().open(CmdName::Chat_View);
    }
    player.advance(1);
    EXPECT_FALSE(town()) << "the full window hides the town again";
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().close(CmdName::Chat_View);
    }
    player.advance(0.5);

    // What nothing calls yet: the dots pulse again, the face panel returns to its ordinary page, and the
    // private area's poll sends nothing of its own.
    {
        const auto here = player.visit();
        auto window = chatWindow(player);
        window->showNewsTip(2);
        window->refreshNewsTipAct();
        EXPECT_TRUE(window->hasTips());
        window->hideNewsTip(2);
        auto panel = screens::ChatFacePanel::getInstance();
        panel->showVip();
        panel->forcePage();
        EXPECT_EQ(panel->currentPage(), panel->pageFace);
        window->startSchedulePrivate();
        window->clearSchedule();
    }
}

}  // namespace

// Below team level 12 the world area refuses a line with the level it needs, sends nothing, and empties the input,
// as the chat window always does after a send.
TEST(Journey, ChatWorldBelowItsLevel) {
    test::Player player({.role = "apprentice"});  // team level 2
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    ASSERT_TRUE(player.tap("chat"));
    ASSERT_TRUE(player.waitFor([&] { return chatWindow(player) && chatWindow(player)->parent() != nullptr; },
                               "the chat window"));
    player.advance(1);
    EXPECT_EQ(chatWindow(player)->currentArea(), 1);
    sayInChat(player, "Is anyone out there?");
    ASSERT_TRUE(player.waitFor("Your team level has not yet reached 12, keep fighting to level up.", 2));
    EXPECT_EQ(chatInput(player), "");
    player.advance(0.5);
    player.screenshot("Chat_View_world_refused");
    player.advance(9);  // the next poll of the world area
    EXPECT_EQ(test::countOf(test::rowTexts(player, chatWindow(player)->listWorld()), "Is anyone out there?"), 0);
}
