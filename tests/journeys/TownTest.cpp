// The home town as a player meets it after signing in: its buildings go up, a drag scrolls the town and slides
// its layers at their own speeds without opening anything, a tap on a building opens its feature or says why
// not, the HUD's menu slides, its buttons buy gold and energy until the diamonds run out, energy comes back with
// time, and the red dots and "new" badges that features raise sit on their buildings.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/Global.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/ActivateKeys.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateDataProxy.h"
#include "model/quest/TaskInfo.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/role/RoleKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/settings/SysSettingMgr.h"
#include "protocol/error_code.pb.h"
#include "screens/quest/TaskView.h"
#include "screens/town/MainScene.h"
#include "screens/town/MainUI.h"
#include "screens/town/SceneItem.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/HeadIcon.h"

namespace {

// The label of that name on the HUD, as it reads.
std::string hudText(std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(screens::MainUI::getInstance()->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

// Every building's name plate reads whole: no other building's picture reaches into it.
void expectPlatesWhole(screens::MainScene& scene) {
    const std::vector<std::string> names{"chat",           "shop",          "mail",           "duplicate", "guild",
                                         "forge",          "forever_tower", "honour_road",    "arena",     "treasure",
                                         "mystery_trader", "sky_battle",    "monster_station"};
    for (const auto& name : names) {
        const auto item = scene.building(name);
        if (!item || !item->name_bg) continue;
        const auto plate = item->name_bg->worldBoundingBox();
        for (const auto& other : names) {
            const auto body = other == name ? nullptr : scene.building(other);
            if (!body || !body->main_body) continue;
            const auto box = body->main_body->worldBoundingBox();
            EXPECT_FALSE(box.intersects(plate)) << name << "'s plate under " << other;
        }
    }
}

TEST(Journey, Town) {
    // A named level 2 role, one level below the summon circle, with 70 diamonds and 40 of its 61 energy.
    test::Player player({.role = "apprentice"});
    // A reminder switched off after the start changes at the next application of the settings: the snapshot's.
    auto& notices = bridge::Global::getInstance().notices();
    model::SysSettingMgr::getInstance().setIsShowNoticeTwo(false);
    EXPECT_NE(notices.nextAt(model::TipsNameList::system_action_two), 0);
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    auto scene = test::townScene();
    for (const char* name :
         {"chat", "shop", "mail", "duplicate", "guild", "forge", "forever_tower", "honour_road", "arena", "treasure",
          "mystery_trader", "sky_battle", "monster_station", "butterfly", "sea", "water"})
        EXPECT_NE(scene->building(name), nullptr) << name;
    // Every building of the town moves, each in its own way.
    for (const char* name : {"chat", "shop", "mail", "duplicate", "guild", "forge", "forever_tower", "honour_road",
                             "arena", "treasure", "mystery_trader", "sky_battle", "monster_station", "sea", "water"}) {
        auto body = scene->building(name)
                        ? std::dynamic_pointer_cast<engine::Armature>(scene->building(name)->main_body)
                        : nullptr;
        EXPECT_TRUE(body && !body->isMissing() && body->getAnimation().isPlaying()) << name;
    }
    player.advance(2);
    // The town's tune plays, looping.
    const auto& audio = engine::AudioPlayer::getInstance();
    EXPECT_NE(audio.currentMusic().find("town"), std::string::npos) << audio.currentMusic();
    EXPECT_TRUE(audio.currentMusicLoops());
    EXPECT_TRUE(player.shows("Wren Ashdown"));
    EXPECT_EQ(hudText("team_lv_label"), "2");
    EXPECT_EQ(hudText("physical_label"), "40");
    EXPECT_EQ(hudText("physical_label_max"), "61");
    EXPECT_EQ(hudText("diamond_label"), "70");
    // The snapshot brought the daily reset's time and applied the settings again, and the town's start set the
    // first-day and first-week reminders.
    EXPECT_EQ(model::SysSettingMgr::getInstance().fetchRestInfoTime(), 1800);
    EXPECT_EQ(notices.nextAt(model::TipsNameList::system_action_two), 0);
    EXPECT_NE(notices.nextAt(model::TipsNameList::ONE_DAY_TIPS), 0);
    EXPECT_NE(notices.nextAt(model::TipsNameList::ONE_WEEK_TIPS), 0);
    player.screenshot("town");
    expectPlatesWhole(*scene);
    // The campaign's building, the town's way on to the next battle, stands whole on the first screen: a player
    // who comes back to the town finds it without dragging.
    const auto gate = scene->widget->find("duplicate")->worldBoundingBox();
    EXPECT_GE(gate.minX(), 0);
    EXPECT_LE(gate.maxX(), 960);

    // A drag scrolls the town and slides the near layer faster than the town; nothing opens.
    const auto before = scene->scrollView()->innerContainerPosition().x;
    const auto nearBefore = scene->widget->find("one_bg")->position().x;
    player.drag("forge", {-400, 0});
    player.advance(1);
    const auto after = scene->scrollView()->innerContainerPosition().x;
    EXPECT_LT(after, before - 100);
    EXPECT_LT(scene->widget->find("one_bg")->position().x, nearBefore - 0.5F * (before - after));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    EXPECT_FALSE(scene->building("forge")->isSelected());
    player.screenshot("town_scrolled");
    expectPlatesWhole(*scene);

    // The sky dock always says it is not open yet; the summon circle, one level away, says when it opens.
    player.tap("sky_battle");
    EXPECT_TRUE(player.waitFor("This feature is not yet unlocked, please stay tuned. ", 2));
    player.advance(3);
    player.tap("treasure");
    EXPECT_TRUE(player.waitFor("Unlocks at team Lv.3", 2));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    player.advance(3);

    // The HUD's menu slides down and up again.
    auto hud = screens::MainUI::getInstance();
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    EXPECT_TRUE(player.isShown("task_btn"));
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    EXPECT_FALSE(hud->isMenuOpen());
    EXPECT_FALSE(player.isShown("task_btn"));

    // Energy comes back a point every six minutes, and the HUD counts it.
    player.advance(361);
    EXPECT_EQ(hudText("physical_label"), "41");

    // Gold from the HUD's button: today's first purchase for 10 diamonds.
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    const auto gold = assets.getGold();
    ASSERT_TRUE(player.tap("gold_btn"));
    ASSERT_TRUE(player.waitFor("btn_one"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_one"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == 60; }, "the gold purchase"));
    ASSERT_TRUE(player.waitFor("panel_more", 6));
    EXPECT_GE(assets.getGold(), gold + 1100);
    player.advance(0.6);
    EXPECT_EQ(hudText("diamond_label"), "60");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.3);

    // Energy from the HUD's button: 120 points for 50 diamonds; then, with 10 left, the server refuses.
    ASSERT_TRUE(player.tap("phy_btn"));
    ASSERT_TRUE(player.waitFor("Buy 120 EP"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return assets.getDiamond() == 10; }, "the energy purchase"));
    player.advance(0.5);
    EXPECT_EQ(hudText("physical_label"), "161");
    ASSERT_TRUE(player.tap("phy_btn"));
    ASSERT_TRUE(player.waitFor("(1 purchases today )"));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Insufficient diamonds"));
    EXPECT_EQ(hudText("physical_label"), "161");
    EXPECT_EQ(hudText("diamond_label"), "10");
    player.advance(0.4);
    player.screenshot("town_refused");
}

TEST(Journey, TownMarks) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    auto scene = test::townScene();
    player.advance(2);
    EXPECT_EQ(hudText("physical_label_max"), "119");

    // The guild hall asks the server which guild the player is in: a refusal says why, and without a guild the
    // guild list would open.
    player.server().controls().refuseNext(pb::msg_ret::err_cfg_illegal);
    ASSERT_TRUE(player.tap("guild"));
    EXPECT_TRUE(player.waitFor("Invalid game data", 2));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    player.advance(3);
    ASSERT_TRUE(player.tap("guild"));
    EXPECT_TRUE(player.waitFor("Dawn Riders", 2));
    framework::WindowCtrl::getInstance().closeAllWin();
    player.advance(3);

    // The reward centre's icon, once shown, glows through the opening week and asks the server for the centre.
    auto& notifier = framework::Notifier::getInstance();
    auto hud = screens::MainUI::getInstance();
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_ICON, std::string(model::NewTipsEnum::reward));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::reward));
    player.step(3);
    EXPECT_NE(hud->find("activity_btn")->childByTag(5514), nullptr);
    player.screenshot("mainui_reward");
    // A refused entrance says nothing and opens nothing; an answered one opens the centre.
    player.server().controls().refuseNext(pb::msg_ret::err_cfg_illegal);
    ASSERT_TRUE(player.tap("activity_btn"));
    player.advance(1);
    EXPECT_FALSE(player.shows("Invalid game data"));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName("Reward_Scene"));
    ASSERT_TRUE(player.tap("activity_btn"));
    EXPECT_TRUE(player.waitFor([] { return framework::WindowCtrl::getInstance().hasOpeningWinByName("Reward_Scene"); },
                               "the reward centre", 2));
    framework::WindowCtrl::getInstance().closeAllWin();
    player.advance(1);

    // The preview of a coming feature: the last one raised shows, alone, until a feature opens.
    notifier.dispatchCmd(CmdName::MAIN_SHOW_ACTIVATE_ITEM, int(model::ActivateCfg::Arena));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_ACTIVATE_ITEM, int(model::ActivateCfg::Guild));
    player.step(3);
    ASSERT_TRUE(player.waitFor("Guild opens at Lv.22", 1));
    EXPECT_FALSE(player.shows("Arena opens at Lv.10"));
    player.advance(0.5);
    player.screenshot("mainui_preview");
    notifier.dispatchCmd(CmdName::MAIN_HIDE_ACTIVATE_ITEM, int(model::ActivateCfg::Arena));
    player.step();
    EXPECT_FALSE(player.shows("Guild opens at Lv.22"));

    // A red dot on the tavern livens it up; hiding it records it as seen.
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    notifier.dispatchCmd(CmdName::MAIN_SHOW_NEWS_IMG, model::NewImgEnum::arena);
    player.step(3);
    player.screenshot("town_marks");
    EXPECT_EQ(scene->building("chat")->childByTag(2866) != nullptr, true);
    notifier.dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(model::NewTipsEnum::chat));
    EXPECT_EQ(scene->building("chat")->childByTag(2866), nullptr);
}

// A named role a level short of the arena claims the quest that raises her level: the arena opens, its window
// and the quest's windows come one at a time, and the arena's "new" mark goes for good once she visits it, also
// after the game is started again.
TEST(Journey, TownUnlock) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-town-unlock-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    const auto isTop = [](std::string_view key) {
        const auto& open = framework::WindowCtrl::getInstance().openWins();
        return !open.empty() && open.back() == key;
    };
    {
        test::Player player({.role = "squire", .dataDir = folder});
        auto& windows = framework::WindowCtrl::getInstance();
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(test::waitForTown(player));
        player.advance(1);
        auto& gate = model::ActivateDataProxy::getInstance();
        EXPECT_FALSE(gate.isCanOpen(model::ActivateCfg::Arena, {}, false));
        // The arena stands further along the town: a drag brings it into sight.
        const auto arena = test::townScene()->building("arena");
        const auto at = arena->convertToWorldSpace({arena->contentSize().width / 2, arena->contentSize().height / 2});
        ASSERT_TRUE(player.drag("forge", {480 - at.x, 0}, 0.5));
        player.advance(1.5);
        ASSERT_TRUE(player.tap("arena"));
        EXPECT_TRUE(player.waitFor("Unlocks at team Lv.10", 2));
        EXPECT_FALSE(test::townScene()->hasNewImg("arena"));
        player.advance(2);

        ASSERT_TRUE(player.tap("func_list_btn"));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("task_btn"));
        ASSERT_TRUE(player.waitFor([&] { return isTop("Task_View"); }, "the quest list"));
        player.advance(0.5);
        const auto list = std::dynamic_pointer_cast<screens::TaskView>(windows.cachedWin("Task_View"));
        std::shared_ptr<screens::TaskItem> firstSteps;
        for (const auto& row : list->shownRows())
            if (row->info()->id == 10001) firstSteps = row;
        ASSERT_TRUE(firstSteps);
        ASSERT_TRUE(player.tap(firstSteps->statusButton()));

        // The team's new level greets the player first, with the energy that it brought.
        ASSERT_TRUE(player.waitFor([&] { return isTop("TeamLevUpView"); }, "the level-up window"));
        EXPECT_EQ(model::CharacterManager::getInstance().getTeamData().getLev(), 10);
        player.advance(0.6);
        const auto levUp = windows.cachedWin("TeamLevUpView");
        const auto label = [&](const char* name) {
            return std::dynamic_pointer_cast<engine::ui::Label>(levUp->uiLayer->find(name))->text();
        };
        EXPECT_EQ(label("old_lev_label"), "9");
        EXPECT_EQ(label("new_lev_label"), "10");
        EXPECT_EQ(label("new_hero_lev_label"), "10");
        EXPECT_EQ(std::stoi(label("new_phy_label")) - std::stoi(label("old_phy_label")), 7);
        EXPECT_EQ(label("new_max_phy_label"), "69");
        EXPECT_EQ(std::to_string(model::CharacterManager::getInstance().getAssetData().getPhysical()),
                  label("new_phy_label"));
        player.screenshot("TeamLevUpView");
        ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(levUp->uiLayer->find("cfm_btn"))));

        // Then the quest's windows and the arena's new-feature window, one at a time over the quest list: of the
        // windows waiting, the one queued last opens first.
        std::vector<std::string> shown;
        for (int n = 0; n < 3; ++n) {
            std::string top;
            ASSERT_TRUE(player.waitFor(
                [&] {
                    for (const char* popup : {"Comm_Activate", "Finish_Task_View", "New_Task_View"})
                        if (isTop(popup)) top = popup;
                    return !top.empty();
                },
                "the next pop-up"));
            SCOPED_TRACE(top);
            shown.push_back(top);
            EXPECT_EQ(windows.openWins(), (std::vector<std::string>{"Task_View", top}));
            player.advance(0.8);
            if (top == "Comm_Activate") {
                EXPECT_TRUE(player.shows("Arena"));
                player.screenshot("Comm_Activate");
                ASSERT_TRUE(player.tap("ActivateScene"));
            } else {
                const auto window = windows.cachedWin(top);
                ASSERT_TRUE(
                    player.tap(std::dynamic_pointer_cast<engine::ui::Button>(window->uiLayer->find("confirm_btn"))));
            }
            ASSERT_TRUE(player.waitFor([&] { return !windows.hasOpeningWinByName(top); }, "closing"));
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"Finish_Task_View", "New_Task_View", "Comm_Activate"}));
        ASSERT_TRUE(isTop("Task_View"));
        ASSERT_TRUE(player.tap(std::dynamic_pointer_cast<engine::ui::Button>(list->uiLayer->find("close_btn"))));
        ASSERT_TRUE(player.waitFor([&] { return !windows.hasWin(); }, "the town again"));

        // The town marks the arena as new; the unlock is recorded a few seconds later.
        EXPECT_TRUE(test::townScene()->hasNewImg("arena"));
        player.advance(5);
        // The badge stays in view below the HUD's row of event icons, which the arena passes under.
        std::shared_ptr<engine::Armature> badge;
        for (const auto& child : test::townScene()->building("arena")->children())
            if (auto figure = std::dynamic_pointer_cast<engine::Armature>(child);
                figure && figure->figureName() == "new")
                badge = figure;
        ASSERT_TRUE(badge);
        const auto parts = badge->partsBounds();
        const auto low = badge->convertToWorldSpace(parts.origin);
        const auto high = badge->convertToWorldSpace({parts.maxX(), parts.maxY()});
        const engine::Rect drawn{low, {high.x - low.x, high.y - low.y}};
        for (const char* icon : {"vip_btn", "activity_btn", "broad_btn", "btn_guild", "btn_firstcharge"}) {
            const auto widget = screens::MainUI::getInstance()->find(icon);
            if (!widget->isVisible()) continue;
            const auto box = widget->worldBoundingBox();
            EXPECT_TRUE(box.intersection(drawn).size.width <= 0 || box.intersection(drawn).size.height <= 0) << icon;
        }
        player.screenshot("town_new_arena");
        ASSERT_TRUE(player.tap("arena"));
        player.step(2);
        EXPECT_FALSE(test::townScene()->hasNewImg("arena")) << "a visit takes the mark away";
        player.advance(2);
    }
    {
        // Started again, the same role sees the arena open and unmarked.
        test::Player player({.role = "squire", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(test::waitForTown(player));
        player.advance(2);
        EXPECT_EQ(model::CharacterManager::getInstance().getTeamData().getLev(), 10);
        EXPECT_TRUE(model::ActivateDataProxy::getInstance().isCanOpen(model::ActivateCfg::Arena, {}, false));
        EXPECT_FALSE(test::townScene()->hasNewImg("arena"));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
// What a new player meets on every building of the town, at the smallest and at a wide screen: each tap answers,
// with the feature's window, the level that opens it, or word that it is not open yet; and the player's plate in
// the corner leaves the buildings below it uncovered.
TEST(Journey, TownFirstTaps) {
    struct Tap {
        const char* building;
        const char* answer;  // a text that shows, or the window that opens
    };
    constexpr const char* kNotYet = "This feature is not yet unlocked, please stay tuned. ";
    // Left to right along the town, so that one drag at a time brings the next ones into view.
    const std::vector<Tap> taps = {
        {"forever_tower", "Unlocks at team Lv.15"},
        {"chat", "Chat_View"},
        {"guild", "Unlocks at team Lv.22"},
        {"shop", "Shop_View"},
        {"duplicate", "Dungeon_View"},
        {"mail", "Mail_View"},
        {"honour_road", "Unlocks at team Lv.25"},
        {"forge", "EqmExchView"},
        {"treasure", "Unlocks at team Lv.3"},
        {"arena", "Unlocks at team Lv.10"},
        {"mystery_trader", "Unlocks at team Lv.35"},
        {"sky_battle", kNotYet},
        {"monster_station", "Unlocks at team Lv.24"},
    };
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        test::Player player({.width = width, .height = height, .role = "apprentice"});
        ASSERT_TRUE(test::signIn(player));
        ASSERT_TRUE(test::waitForTown(player));
        player.advance(2);
        auto scene = test::townScene();

        // The tower at the left end stands clear below the player's plate: its face, name, level and power.
        auto tower = std::dynamic_pointer_cast<engine::Armature>(scene->building("forever_tower")->main_body);
        ASSERT_TRUE(tower);
        const auto parts = tower->partsBounds();
        const float towerTop = tower->convertToWorldSpace({parts.minX(), parts.maxY()}).y;
        auto hud = screens::MainUI::getInstance();
        for (const char* part : {"name_label", "team_lv_label", "mainui_fx_img"}) {
            const auto box = hud->find(part)->worldBoundingBox();
            EXPECT_GT(box.minY(), towerTop) << part;
        }
        EXPECT_GT(hud->head_icon->worldBoundingBox().minY(), towerTop);
        player.screenshot("town_first_taps_" + std::to_string(width));

        std::string shown = "forever_tower";
        for (const auto& [building, answer] : taps) {
            SCOPED_TRACE(building);
            const auto host = scene->widget->find(building);
            for (int drags = 0;
                 drags < 3 && host->worldBoundingBox().minX() + host->worldBoundingBox().size.width / 2 > 900;
                 ++drags) {
                ASSERT_TRUE(player.drag(shown, {-400, 0}));
                player.advance(1);
            }
            ASSERT_TRUE(player.tap(building));
            shown = building;
            if (std::string_view(answer).ends_with("View")) {
                EXPECT_TRUE(player.waitFor(
                    [&] { return framework::WindowCtrl::getInstance().hasOpeningWinByName(answer); }, answer, 2));
                framework::WindowCtrl::getInstance().close(answer);
            } else {
                EXPECT_TRUE(player.waitFor(answer, 2));
                EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
            }
            player.advance(3);
        }
    }
}

// A role of team level 9 finds the arena's preview under its plate: it names the arena and the level at which it
// opens, so that it is not read as a word of the tower beneath it, which opens at 15.
TEST(Journey, TownPreview) {
    test::Player player({.role = "squire"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    ASSERT_TRUE(player.waitFor("Arena opens at Lv.10", 3));
    player.advance(1);
    player.screenshot("town_preview");
    player.tap("forever_tower");
    EXPECT_TRUE(player.waitFor("Unlocks at team Lv.15", 2));
}
