// The road from launch to the town as a stranger takes it, against the stand-in server: refusals, a new
// account, the zone list with its stopped zone, the loading panel, the gender choice, and a restart that
// remembers the account and zone while the password stands nowhere in the clear.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "bridge/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/LoginDataProxy.h"
#include "model/login/GenderKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/guide/GuideCreateNameScene.h"
#include "screens/login/GenderScene.h"
#include "screens/login/LoginScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/DrawnOver.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

constexpr const char* kName = "aldric";
constexpr const char* kPassword = "Dragon12";

std::shared_ptr<engine::ui::Widget> inPanel(const char* panel, const char* widget) {
    return screens::LoginScene::getInstance()->getPanelByName(panel)->get<engine::ui::Widget>(widget);
}

// Types a text into a text box, as a player taps it and types.
void typeInto(test::Player& player, const std::shared_ptr<engine::ui::TextField>& box, const std::string& text) {
    ASSERT_TRUE(player.tap(box));
    box->setText("");
    ASSERT_TRUE(player.type(text));
    ASSERT_TRUE(player.finishTyping());
}

// The zone list's row of a zone.
engine::ui::WidgetPtr zoneRow(int zoneId) {
    auto list = std::dynamic_pointer_cast<engine::ui::ListView>(inPanel("panel_server", "list_server"));
    for (const auto& item : list->items()) {
        auto button = item->find("btn_click");
        if (button && button->tag() == zoneId) return button;
    }
    return nullptr;
}

// Whether any file under the folder holds the text as it stands.
bool anyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(Journey, Login) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-login-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    // Every line of the log, at every level, to look for the password in afterwards.
    auto logged = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(100000);
    spdlog::default_logger()->sinks().push_back(logged);
    const auto level = spdlog::get_level();
    spdlog::set_level(spdlog::level::trace);
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(player.waitFor("btn_quick"));
        player.advance(1);  // the decoration comes in
        player.screenshot("login");

        ASSERT_TRUE(player.tap(inPanel("panel_opening", "btn_accout")));
        auto scene = screens::LoginScene::getInstance();
        typeInto(player, scene->accountName(), "nobody");
        typeInto(player, scene->accountPassword(), "whatever");
        ASSERT_TRUE(player.tap(inPanel("panel_accout", "btn_ok")));
        EXPECT_TRUE(player.waitFor("Account does not exist"));
        player.advance(0.3);  // the toast has popped up
        player.screenshot("login_accout");
        player.advance(1.5);  // the player reads the toast before turning to the registration

        // A new account: the password is shown as typed when asked for, and the login follows the registration.
        ASSERT_TRUE(player.tap(inPanel("panel_accout", "btn_regist")));
        typeInto(player, scene->registName(), kName);
        typeInto(player, scene->registPassword(), kPassword);
        ASSERT_TRUE(player.tap(inPanel("panel_regist", "ckb_showpasswd")));
        EXPECT_TRUE(player.shows(kPassword));
        player.screenshot("login_regist");
        ASSERT_TRUE(player.tap(inPanel("panel_regist", "btn_ok")));

        ASSERT_TRUE(
            player.waitFor([] { return screens::LoginScene::getInstance()->currentPanel() == "panel_normallogin"; },
                           "the normal login panel"));
        EXPECT_TRUE(player.shows(kName));
        EXPECT_TRUE(player.shows("S3"));
        player.screenshot("login_normal");

        // A wrong password is refused.
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_change_accout")));
        typeInto(player, scene->accountName(), kName);
        typeInto(player, scene->accountPassword(), "dragon12");
        player.advance(0.2);
        ASSERT_TRUE(player.tap(inPanel("panel_accout", "btn_ok")));
        EXPECT_TRUE(player.waitFor("Account or password incorrect, login failed"));
        typeInto(player, scene->accountPassword(), kPassword);
        player.advance(0.2);
        ASSERT_TRUE(player.tap(inPanel("panel_accout", "btn_ok")));
        ASSERT_TRUE(
            player.waitFor([] { return screens::LoginScene::getInstance()->currentPanel() == "panel_normallogin"; },
                           "the normal login panel again"));

        // The stopped zone's box; its OK asks for the zone list again.
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_change_zone")));
        ASSERT_TRUE(player.waitFor("Old Quarry"));
        ASSERT_TRUE(player.waitFor([&] { return !player.shows("Account or password incorrect"); }, "the toast's end"));
        // The captions over the last zone and over the full list show whole, above the list's box.
        for (const char* caption : {"lab_last_zone", "lab_all_zones"}) {
            const auto label = inPanel("panel_server", caption);
            ASSERT_TRUE(label);
            const auto* over = test::drawnOver(*label);
            EXPECT_EQ(over, nullptr) << caption << " is drawn over by " << (over ? test::describeNode(*over) : "");
        }
        // No zone was played on this device yet: the row over the list is the recommended one.
        EXPECT_TRUE(player.shows("Recommended"));
        EXPECT_FALSE(player.shows("Last played"));
        player.screenshot("login_zones");
        auto oldQuarry = zoneRow(1);
        ASSERT_TRUE(oldQuarry);
        ASSERT_TRUE(player.tap(oldQuarry));
        EXPECT_TRUE(player.shows("S1"));
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_login")));
        ASSERT_TRUE(player.waitFor("Server Maintenance, please wait"));
        // The box stands on a shade, as every box does: the login panel's Start, below the box, lies under it.
        EXPECT_NE(test::drawnOver(*inPanel("panel_normallogin", "btn_login")), nullptr);
        player.screenshot("login_stopped");
        ASSERT_TRUE(player.tap("btn_ok"));
        player.advance(0.5);

        // The newest zone: the loading panel runs its 29 steps, then the gender window of the fresh role.
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_change_zone")));
        auto brightwater = zoneRow(3);
        ASSERT_TRUE(brightwater);
        ASSERT_TRUE(player.tap(brightwater));
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_login")));
        ASSERT_TRUE(player.waitFor("Loading... (This doesn't use your cellular data)"));
        player.advance(1.5);
        player.screenshot("login_loading");
        ASSERT_TRUE(player.waitFor("100%"));
        ASSERT_TRUE(player.waitFor("img_m"));
        player.screenshot("genderScene");
        ASSERT_TRUE(player.tap("img_f"));
        player.advance(0.2);
        ASSERT_TRUE(player.tap("btn_ok"));
        // The story battle of a new role begins.
        EXPECT_TRUE(player.waitFor([] { return model::BattleManager::getInstance().isBattle(); }, "the story battle"));
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getSex(), 0);
        // The player leaves the story battle before the game is closed.
        model::BattleManager::getInstance().reqBattleEnd();
        player.advance(0.5);
    }

    // A restart: the account and zone are remembered and the account login runs by itself.
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(player.waitFor(
            [&player] {
                auto scene = screens::LoginScene::getInstance();
                return scene && scene->currentPanel() == "panel_normallogin" && player.isShown("btn_login");
            },
            "the remembered account's login"));
        EXPECT_TRUE(player.shows(kName));
        EXPECT_TRUE(player.shows("S3"));
        player.screenshot("login_remembered");

        // The role has its gender now and no name yet: the name window is asked for, not the gender window.
        ASSERT_TRUE(player.tap(inPanel("panel_normallogin", "btn_login")));
        ASSERT_TRUE(
            player.waitFor([] { return framework::SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name; },
                           "the town", 10));
        EXPECT_FALSE(screens::GenderScene::getInstance());
        EXPECT_TRUE(
            player.waitFor([] { return screens::GuideCreateNameScene::getInstance() != nullptr; }, "the name window"));
    }
    spdlog::set_level(level);
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), logged), sinks.end());
    for (const auto& line : logged->last_formatted())
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    EXPECT_FALSE(anyFileHolds(dataDir, kPassword));
    std::filesystem::remove_all(dataDir);
}

// The quick road: one tap makes an account; the zone list brings back the quick login panel; after a restart
// the quick account signs in by itself through the account login, and its password is nowhere in the clear.
TEST(Journey, QuickLogin) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("talsun-quick-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::string account;
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(player.waitFor("btn_quick"));
        ASSERT_TRUE(player.tap(inPanel("panel_opening", "btn_quick")));
        ASSERT_TRUE(
            player.waitFor([] { return screens::LoginScene::getInstance()->currentPanel() == "panel_quicklogin"; },
                           "the quick login panel"));
        EXPECT_TRUE(player.shows("S3"));
        EXPECT_TRUE(player.shows("Brightwater"));
        account = bridge::Global::getInstance().getStringForKey("username").value_or("");
        ASSERT_FALSE(account.empty());
        // The name and the password fit the account panel's boxes, which take 12 characters.
        EXPECT_LE(account.size(), 12U);
        const auto password = bridge::Global::getInstance().getRememberedPassword(account);
        ASSERT_TRUE(password && !password->empty());
        EXPECT_LE(password->size(), 12U);
        player.advance(1);
        player.screenshot("login_quick");

        // A zone row brings back the panel of the account step that was taken: the quick one.
        ASSERT_TRUE(player.tap(inPanel("panel_quicklogin", "btn_server")));
        auto riverford = zoneRow(2);
        ASSERT_TRUE(riverford);
        ASSERT_TRUE(player.tap(riverford));
        EXPECT_EQ(screens::LoginScene::getInstance()->currentPanel(), "panel_quicklogin");
        EXPECT_TRUE(player.shows("S2"));
        EXPECT_TRUE(player.shows("Riverford"));
        EXPECT_EQ(bridge::Global::getInstance().getStringForKey("zoneId"), "2");

        ASSERT_TRUE(player.tap(inPanel("panel_quicklogin", "btn_login")));
        ASSERT_TRUE(player.waitFor("100%"));
        ASSERT_TRUE(player.waitFor("img_m"));
        EXPECT_EQ(model::LoginDataProxy::getInstance().zoneId, 2);
        EXPECT_FALSE(anyFileHolds(dataDir, *password));
    }
    {
        test::Player player({.dataDir = dataDir});
        ASSERT_TRUE(player.waitFor(
            [] {
                auto scene = screens::LoginScene::getInstance();
                return scene && scene->currentPanel() == "panel_normallogin";
            },
            "the quick account's own login"));
        EXPECT_TRUE(player.shows(account));
        EXPECT_TRUE(player.shows("S2"));
    }
    std::filesystem::remove_all(dataDir);
}

TEST(Journey, GenderChoiceOfAFreshRole) {
    test::Player player;
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(player.waitFor("img_m"));
    auto window = screens::GenderScene::getInstance();
    ASSERT_TRUE(window);
    auto ok = player.find<engine::ui::Button>("btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->isVisible());
    player.screenshot("genderScene");

    // The window covers the town: a tap where the town's gold button lies beneath it opens nothing.
    auto gold = player.find("gold_btn");
    ASSERT_TRUE(gold);
    EXPECT_FALSE(player.tapRefused(gold).empty());
    EXPECT_EQ(framework::WindowCtrl::getInstance().openWins(),
              std::vector<std::string>{std::string(CmdName::GENDER_SCENE.name)});

    // The first choice dims the other portrait; a touch on it while that runs is ignored.
    ASSERT_TRUE(player.tap("img_m"));
    EXPECT_EQ(window->chosenSex(), 1);
    EXPECT_TRUE(window->isAnimating());
    ASSERT_TRUE(player.tap("img_f"));
    EXPECT_EQ(window->chosenSex(), 1);
    player.advance(0.2);
    EXPECT_FALSE(window->isAnimating());
    EXPECT_TRUE(ok->isVisible());
    player.screenshot("genderScene_chosen");

    ASSERT_TRUE(player.tap("img_f"));
    EXPECT_EQ(window->chosenSex(), 0);
    player.advance(0.2);

    // A refusal, which before any naming panel shows nothing, leaves the window open with its choice, so that
    // the player can confirm again.
    player.server().controls().refuseNext(pb::msg_ret::err_change_namesex_have_flag);
    ASSERT_TRUE(player.tap("btn_ok"));
    player.advance(0.3);
    EXPECT_EQ(screens::GenderScene::getInstance(), window);
    EXPECT_TRUE(player.isShown("img_m"));
    EXPECT_EQ(window->chosenSex(), 0);
    EXPECT_TRUE(ok->isVisible() && ok->isEnabled());
    window.reset();
    ASSERT_TRUE(player.tap("btn_ok"));
    // The server accepts: the window closes and the story battle begins.
    EXPECT_TRUE(player.waitFor([] { return model::BattleManager::getInstance().isBattle(); }, "the story battle"));
    EXPECT_FALSE(screens::GenderScene::getInstance());
    EXPECT_FALSE(player.isShown("img_m"));
    EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getSex(), 0);
    // The player leaves the story battle before the game is closed.
    model::BattleManager::getInstance().reqBattleEnd();
    player.advance(0.5);
}

}  // namespace
