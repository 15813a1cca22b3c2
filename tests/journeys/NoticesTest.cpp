// The notice board by taps against the stand-in server: the HUD's notice button opens the newest notice; its
// attachments are claimed once and a second claim is refused; the arrows page through the board; a notice that
// expires while the window is open turns the window to the shown notice's new page, or to the first when the
// shown one went; one that expires while it is closed draws and marks nothing; closing drops the auto-delete
// notices; and when the last notices expire the player is told so.

#include <gtest/gtest.h>

#include "ChatWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/item/ItemManager.h"
#include "model/notice/NoticeDataProxy.h"
#include "model/notice/NoticeKeys.h"
#include "model/notice/NoticeNetTask.h"
#include "screens/notice/NoticeScene.h"
#include "support/Developer.h"
#include "support/SignIn.h"
#include "support/Town.h"

namespace {

std::shared_ptr<screens::NoticeScene> board(test::Player& player) {
    const auto here = player.visit();
    return std::dynamic_pointer_cast<screens::NoticeScene>(
        framework::WindowCtrl::getInstance().getWinByName(CmdName::Notice_Scene.name));
}

bool boardOpen(test::Player& player) {
    const auto window = board(player);
    return window && window->parent() != nullptr;
}

std::string labelText(test::Player& player, std::string_view name) {
    const auto here = player.visit();
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(board(player)->uiLayer->find(name));
    return label ? label->text() : std::string();
}

std::string pageShown(test::Player& player) {
    return labelText(player, "lab_title") + " " + labelText(player, "lab_page");
}

bool shown(test::Player& player, const std::string& title, const std::string& page) {
    return pageShown(player) == title + " " + page;
}

int noticeCount(test::Player& player) {
    const auto here = player.visit();
    return static_cast<int>(model::NoticeDataProxy::getInstance().getNoticeVoList().size());
}

// Moves the server's clock and waits for the town's 30 s tick.
void laterBy(test::Player& player, const std::string& shift) {
    player.advance(0.2);
    ASSERT_TRUE(test::developerCommand(player, "clock " + shift));
    player.advance(31);
}

void post(test::Player& player, const std::string& line) {
    player.advance(0.2);
    ASSERT_TRUE(test::developerCommand(player, "post " + line));
    player.advance(0.5);
}

TEST(Journey, Notices) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    ASSERT_EQ(noticeCount(player), 3);

    // The HUD's notice button opens the newest notice, whose attachments wait.
    player.advance(1);
    ASSERT_TRUE(player.tap("broad_btn"));
    ASSERT_TRUE(player.waitFor([&] { return boardOpen(player) && shown(player, "Harvest Festival", "1/3"); },
                               "the first page"));
    player.advance(1);
    EXPECT_FALSE(player.find("btn_left")->isVisible());
    EXPECT_TRUE(player.find("btn_right")->isVisible());
    player.screenshot("Notice_Scene");
    // A short letter shows whole: its signature, date, attachments and claim button stand under the text, in
    // view without a scroll (the tap below refuses a button clipped away).
    EXPECT_TRUE(player.shows("The Town Council"));
    player.screenshot("Notice_Scene_attachments");
    const int tonics = [&] {
        const auto here = player.visit();
        return model::ItemManager::getInstance().getQuantityByBaseId(40001);
    }();
    ASSERT_TRUE(player.tap("btn_get"));
    ASSERT_TRUE(player.waitFor("Claimed"));
    {
        const auto here = player.visit();
        EXPECT_EQ(model::ItemManager::getInstance().getQuantityByBaseId(40001), tonics + 2);
        EXPECT_FALSE(player.find("btn_get")->isVisible());
    }
    // A second claim of the same notice is refused.
    player.advance(0.5);
    int harvest = 0;
    {
        const auto here = player.visit();
        harvest = model::NoticeDataProxy::getInstance().getNoticeVoByIdx(1)->id;
        model::NoticeNetTask::getInstance().requestGetReward(harvest);
    }
    ASSERT_TRUE(player.waitFor("Attachment already collected"));
    {
        const auto here = player.visit();
        EXPECT_EQ(model::ItemManager::getInstance().getQuantityByBaseId(40001), tonics + 2);
    }
    player.advance(0.4);
    player.screenshot("Notice_Scene_refused");

    // The arrows page through the board; on the last page only the left one stays.
    player.advance(3);
    ASSERT_TRUE(player.tap("btn_right"));
    ASSERT_TRUE(player.waitFor([&] { return shown(player, "Market Day", "2/3"); }, "the second page"));
    ASSERT_TRUE(player.tap("btn_right"));
    ASSERT_TRUE(player.waitFor([&] { return shown(player, "Ferry Tolls Lifted", "3/3"); }, "the last page"));
    EXPECT_TRUE(player.find("btn_left")->isVisible());
    EXPECT_FALSE(player.find("btn_right")->isVisible());
    player.advance(1);
    player.screenshot("Notice_Scene_last_page");

    // A newer notice comes and expires while the window shows the last page: the window stays on the notice it
    // shows, whose page is numbered afresh.
    post(player, "60 Bridge toll raised");
    ASSERT_EQ(noticeCount(player), 4);
    laterBy(player, "+2m");
    ASSERT_TRUE(player.waitFor([&] { return noticeCount(player) == 3; }, "the bridge notice expired"));
    EXPECT_TRUE(shown(player, "Ferry Tolls Lifted", "3/3")) << pageShown(player);
    // The shown notice itself expires: the window turns to the first page.
    post(player, "60 Lanterns tonight");
    ASSERT_TRUE(player.tap("btn_left"));
    ASSERT_TRUE(player.tap("btn_left"));
    ASSERT_TRUE(player.waitFor([&] { return shown(player, "Lanterns tonight", "1/4"); }, "the lanterns"));
    laterBy(player, "+2m");
    ASSERT_TRUE(player.waitFor([&] { return shown(player, "Harvest Festival", "1/3"); }, "back to the first page"));

    // Closing drops the auto-delete notice that holds nothing.
    ASSERT_TRUE(player.tap("btn_close"));
    ASSERT_TRUE(player.waitFor([&] { return !boardOpen(player); }, "the board closed"));
    EXPECT_EQ(noticeCount(player), 2);

    // A notice that expires while the window is closed draws nothing and marks no unseen notice read.
    post(player, "600 Fair at the mill");
    post(player, "60 Fog on the river");
    laterBy(player, "+2m");
    ASSERT_TRUE(player.waitFor([&] { return noticeCount(player) == 3; }, "the fog notice expired"));
    {
        const auto here = player.visit();
        auto& notices = model::NoticeDataProxy::getInstance();
        const auto fair = notices.getNoticeVoByIdx(1);
        ASSERT_TRUE(fair);
        EXPECT_EQ(fair->title, "Fair at the mill");
        EXPECT_EQ(fair->isShowTip, 1);
    }
    // The last notices expire: the player is told, wherever they are.
    player.advance(0.2);
    ASSERT_TRUE(test::developerCommand(player, "clock +8d"));
    ASSERT_TRUE(player.waitFor("Expired notices deleted", 35));
    EXPECT_EQ(noticeCount(player), 0);
}

}  // namespace
