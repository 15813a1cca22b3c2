// The settings window and the blacklist by taps against the stand-in server: reached from the HUD through the
// role's head and the team summary, the five switches start On, a tap turns one Off and stops the music at once,
// the switches stay as set over a restart of the game on the same device, and the blacklist window lists the
// players put on it and takes one off by its row's button.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ZoneSignIn.h"
#include "bridge/Global.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/core/SdkHelper.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "screens/settings/ChatBlackListView.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/HeadIcon.h"

namespace {

using model::SysSettingMgr;

void enterMainScene(test::Player& player) {
    test::showTown({.hud = true});
    player.step();
}

// The HUD's head opens the team summary, whose settings button opens the settings.
void openSettingsFromHud(test::Player& player) {
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    player.advance(1);
    ASSERT_TRUE(player.tap(screens::MainUI::getInstance()->head_icon->iconBg));
    ASSERT_TRUE(player.waitFor("button_system_set", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("button_system_set"));
}

std::string title(test::Player& player, std::string_view name) {
    auto button = player.find<engine::ui::Button>(name);
    return button ? button->titleText() : "(no " + std::string(name) + ")";
}

TEST(SettingsJourney, SwitchesStartOnAndStaySetOverARestart) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    {
        test::Player player({.role = "veteran", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        // Not bound, but this channel binds no accounts: no bind button.
        bridge::Global::getInstance().setStringForKey("isbind", "0");
        openSettingsFromHud(player);
        ASSERT_TRUE(player.waitFor("bg_music_btn"));
        player.advance(0.3);
        for (const char* name :
             {"bg_music_btn", "sound_effect_btn", "screen_unlock_btn", "notice_btn_one", "notice_btn_two"})
            EXPECT_EQ(title(player, name), "On") << name;
        EXPECT_TRUE(player.isShown("quit_game_btn"));
        EXPECT_FALSE(player.isShown("bind_account_btn"));
        player.screenshot("SystemSettingView");

        ASSERT_TRUE(player.tap("bg_music_btn"));
        EXPECT_EQ(title(player, "bg_music_btn"), "Off");
        EXPECT_FALSE(SysSettingMgr::getInstance().isPlayBgMusic());
        ASSERT_TRUE(player.tap("notice_btn_two"));
        EXPECT_EQ(bridge::Global::getInstance().getStringForKey("isShowNoticeTwo"), "0");
        // Muting elsewhere (the battle's pause window sets both) shows here too.
        SysSettingMgr::getInstance().setIsPlsySoundEffect(false);
        EXPECT_EQ(title(player, "sound_effect_btn"), "Off");
        player.step();
        player.screenshot("SystemSettingView_off");

        // The quit question.
        ASSERT_TRUE(player.tap("quit_game_btn"));
        ASSERT_TRUE(player.waitFor("Are you sure you want to quit?"));
        player.advance(0.3);
        ASSERT_TRUE(player.tap("btn_ok"));
        EXPECT_TRUE(bridge::Global::getInstance().quitRequested());
    }
    {
        // The same device, started again: the switches as they were left, the next reminders without the second.
        test::Player player({.role = "veteran", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        openSettingsFromHud(player);
        EXPECT_EQ(bridge::Global::getInstance().notices().nextAt(model::TipsNameList::system_action_two), 0);
        EXPECT_NE(bridge::Global::getInstance().notices().nextAt(model::TipsNameList::system_action_one), 0);
        ASSERT_TRUE(player.waitFor("bg_music_btn"));
        player.advance(0.3);
        EXPECT_EQ(title(player, "bg_music_btn"), "Off");
        EXPECT_EQ(title(player, "sound_effect_btn"), "Off");
        EXPECT_EQ(title(player, "notice_btn_two"), "Off");
        EXPECT_EQ(title(player, "notice_btn_one"), "On");
        // Music back on: the town's tune plays at once.
        ASSERT_TRUE(player.tap("bg_music_btn"));
        EXPECT_EQ(title(player, "bg_music_btn"), "On");
        EXPECT_TRUE(SysSettingMgr::getInstance().isPlayBgMusic());
        // The blacklist, from the settings: nobody on it yet.
        ASSERT_TRUE(player.tap("black_list_btn"));
        EXPECT_TRUE(player.waitFor("Nobody is on your blacklist."));
    }
    std::filesystem::remove_all(folder);
}

TEST(SettingsJourney, TheBlacklistListsThePlayersOnItAndTakesOneOff) {
    test::Player player({.role = "veteran"});
    test::ZoneSignIn wire(player);
    enterMainScene(player);
    auto& windows = framework::WindowCtrl::getInstance();

    // Empty at first.
    windows.open(CmdName::SystemSettingView);
    ASSERT_TRUE(player.waitFor("black_list_btn"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("black_list_btn"));
    ASSERT_TRUE(player.waitFor("Nobody is on your blacklist."));
    player.advance(0.3);
    player.screenshot("ChatBlackListView_empty");
    windows.close(CmdName::ChatBlackListView);

    // Three made-up players of the stand-in world put on it.
    auto& settings = SysSettingMgr::getInstance();
    const struct {
        int uin;
        const char* name;
        int lev;
        int face;
    } players[] = {{900002, "Tobin Reedwater", 35, 10002},
                   {900003, "Elsa of the Fen", 28, 10003},
                   {900005, "Pip Larkspur", 12, 10001}};
    for (const auto& p : players) {
        model::RoleId id;
        id.setData(p.uin, 1, test::kSignInZone);
        settings.sendBlackListReq(SysSettingMgr::kAddBlackList, id, p.name, p.lev, p.face);
        player.advance(0.2);
    }
    ASSERT_TRUE(player.waitFor([&] { return settings.chatBlackList().size() == 3; }, "three on the blacklist"));
    EXPECT_EQ(settings.chatBlackList().at("900003_1_3").name, "Elsa of the Fen");
    EXPECT_EQ(settings.chatBlackList().at("900005_1_3").team_lev, 12);

    player.advance(3);
    windows.open(CmdName::ChatBlackListView);
    ASSERT_TRUE(player.waitFor("Pip Larkspur"));
    player.advance(0.3);
    EXPECT_TRUE(player.shows("lv.28"));
    auto list = player.find<engine::ui::ListView>("black_list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items().size(), 3u);
    player.screenshot("ChatBlackListView");

    // The first row's remove button: the server drops the player, the row leaves and goes to the pool.
    auto first = std::dynamic_pointer_cast<screens::BlackListOne>(list->items().front());
    ASSERT_TRUE(first);
    const auto gone = first->data().name;
    ASSERT_TRUE(player.tap(first->find("rm_btn")));
    ASSERT_TRUE(player.waitFor([&] { return list->items().size() == 2; }, "the row removed"));
    EXPECT_FALSE(player.shows(gone));
    auto view =
        std::dynamic_pointer_cast<screens::ChatBlackListView>(windows.cachedWin(CmdName::ChatBlackListView.name));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->poolSize(), 1u);
    player.screenshot("ChatBlackListView_removed");
}

TEST(SettingsJourney, OnTheBindingChannelTheQuitButtonGoesAndTheBindButtonShowsWhileUnbound) {
    // The channel whose accounts can be bound: the SDK has said the account is not bound yet.
    test::Player player({.role = "veteran", .channel = model::SdkHelper::channel::quindle});
    test::ZoneSignIn wire(player);
    bridge::Global::getInstance().setStringForKey("isbind", "0");
    enterMainScene(player);
    framework::WindowCtrl::getInstance().open(CmdName::SystemSettingView);
    ASSERT_TRUE(player.waitFor("bg_music_btn"));
    player.advance(0.3);
    EXPECT_FALSE(player.isShown("quit_game_btn"));
    EXPECT_TRUE(player.isShown("bind_account_btn"));
    EXPECT_TRUE(player.tap("bind_account_btn"));
    player.screenshot("SystemSettingView_bind");
}

}  // namespace
