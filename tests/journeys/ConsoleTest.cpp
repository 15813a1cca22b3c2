// The developer console of a development build, played by taps: it starts folded away, a tap unfolds it, a typed
// line goes to the server, an empty line shows the memory in use, the local commands claim their keywords, and
// script errors reach the server once each within the sender's 0.1 s. A notice that the server sends rolls through
// the announcement banner.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/GmManager.h"
#include "framework/LogCapture.h"
#include "framework/ServerTimerManager.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/battle/CombatInitData.h"
#include "model/guide/GuideDataProxy.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/role/CharacterDataProxy.h"
#include "screens/battle/BattleTestCmd.h"
#include "screens/console/ErrorLogView.h"
#include "screens/console/GmView.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/banner/ScrollBroad.h"

namespace {

using screens::GmView;

std::shared_ptr<GmView> console() {
    for (const auto& child : framework::GameLayerMgr::getInstance().getMainScene()->children())
        if (auto view = std::dynamic_pointer_cast<GmView>(child)) return view;
    return nullptr;
}

TEST(Journey, Console) {
    test::Player player({.develop = true, .role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    const auto gm = console();
    ASSERT_NE(gm, nullptr) << "a development build shows the console once the snapshot has come";
    EXPECT_EQ(gm->localZOrder(), framework::kConsoleZOrder);
    EXPECT_FLOAT_EQ(gm->uiLayer()->position().x, GmView::kHiddenX);
    EXPECT_FALSE(gm->input()->isVisible());

    ASSERT_TRUE(player.tap("Button_241"));
    EXPECT_FLOAT_EQ(gm->uiLayer()->position().x, GmView::kShownX);
    EXPECT_TRUE(gm->input()->isVisible());
    EXPECT_TRUE(gm->input()->isTouchEnabled());

    // A line without a keyword goes to the server as typed: the server's clock moves an hour, and the answer's
    // attached server time moves the client's.
    auto type = [&](const std::string& line) {
        player.advance(0.2);
        gm->input()->setText("");
        ASSERT_TRUE(player.tap(gm->input()));
        ASSERT_TRUE(player.type(line));
        ASSERT_TRUE(player.tap("Button_29"));
        player.step(2);
    };
    const auto before = framework::ServerTimerManager::getInstance().getCurTime();
    type("clock +1h");
    EXPECT_EQ(gm->lastCmd(), "clock +1h");
    // The answer may come after the two frames above on a slow machine: wait for it before judging the clock.
    auto& clock = framework::ServerTimerManager::getInstance();
    EXPECT_TRUE(player.waitFor([&] { return clock.getCurTime() - before >= 3600 - 5; }, "the console's answer"));
    EXPECT_NEAR(clock.getCurTime() - before, 3600, 5);
    player.fixtureScreenshot("GmView");

    // An empty line: the log view comes up with the memory in use, and nothing is sent.
    type("");
    ASSERT_NE(gm->logView()->parent(), nullptr);
    const auto& lines = gm->logView()->listView()->items();
    ASSERT_EQ(lines.size(), 1u);
    const auto line = std::dynamic_pointer_cast<engine::ui::RichText>(lines.back());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->elements().size(), 1u);
    const std::string megabytes = std::get<engine::ui::RichText::Text>(line->elements()[0]).text;
    EXPECT_TRUE(std::regex_match(megabytes, std::regex(R"(\d+\.\d\d)"))) << megabytes;
    player.fixtureScreenshot("ErrorLogView");
    ASSERT_TRUE(player.tap("button_close"));
    EXPECT_EQ(gm->logView()->parent(), nullptr);

    // Local commands claim their keyword wherever it stands: the resource dungeons' windows open at a word.
    type("资源争夺 描述");
    auto& windows = framework::WindowCtrl::getInstance();
    EXPECT_TRUE(windows.hasOpeningWinByName(CmdName::RES_CONTEND_DESC_VIEW.name));
    for (const char* word : {"记录", "占领", "守卫", "展示", "新", "whatever"})
        type(std::string("资源争夺 ") + word);
    EXPECT_TRUE(windows.hasOpeningWinByName(CmdName::RES_CONTEND_SG_VIEW.name));
    for (const auto key : {CmdName::RES_CONTEND_NG_VIEW.name, CmdName::RES_CONTEND_SG_VIEW.name,
                           CmdName::RES_CONTEND_GUARD_VIEW.name, CmdName::RES_CONTEND_OT_VIEW.name,
                           CmdName::RES_CONTEND_RECORD_VIEW.name, CmdName::RES_CONTEND_DESC_VIEW.name})
        windows.close(key);
    player.advance(0.5);
    type("go 战斗测试 1");
    const auto* battle = screens::BattleTestCmd::testData(1);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->waveList.size(), 1u);
    EXPECT_EQ(battle->waveList[0].sceneFileName, "ui/scene/meadow_road.jpg");
    EXPECT_EQ(battle->waveList[0].monsterDict, (std::map<int, int>{{1, 300001}, {2, 300002}, {3, 300001}}));
    // The test battle runs on the battle scene, where the console is not: it is left as its pause menu leaves it.
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the test battle"));
    EXPECT_TRUE(battles.getStartData() && battles.getStartData()->test);
    battles.reqBattleEnd();
    player.advance(0.5);
    type("战斗测试");
    type("战斗测试 退出");
    type("新手引导 12");
    EXPECT_EQ(gm->lastCmd(), "新手引导 12");
    EXPECT_EQ(model::GuideDataProxy::getInstance().nowMainTutroialEventId, 0);  // no such step
    type("新手引导 10101");
    EXPECT_EQ(model::GuideDataProxy::getInstance().nowMainTutroialEventId, 10101);

    // Two script errors within 0.1 s: only the first reaches the server.
    test::LogCapture log;
    player.advance(0.2);
    framework::GmManager::getInstance().addErrorInfo("E: a timer failed");
    framework::GmManager::getInstance().addErrorInfo("E: it failed again");
    player.step(3);
    EXPECT_NE(log.text().find("the client reports an error: E: a timer failed"), std::string::npos);
    EXPECT_EQ(log.text().find("it failed again"), std::string::npos);
}

// A rolling notice that the server pushes to the players of the zone rolls through the announcement banner of a
// player's build, and leaves it.
TEST(Journey, RollingNotice) {
    test::Player player({.role = "veteran"});
    ASSERT_TRUE(test::signIn(player));
    EXPECT_EQ(console(), nullptr) << "a player's build shows no console";
    ASSERT_TRUE(test::developerCommand(player, "notice The Old Quarry gate opens at dusk"));
    auto& banner = widgets::ScrollBroad::getInstance();
    const auto rolling = [&] {
        const auto text = banner.rollingText();
        if (!text || banner.parent() == nullptr || text->elements().empty()) return std::string();
        return std::get<engine::ui::RichText::Text>(text->elements()[0]).text;
    };
    ASSERT_TRUE(player.waitFor([&] { return rolling() == "The Old Quarry gate opens at dusk"; }, "the notice"));
    player.advance(1.5);
    player.screenshot("journey_rolling_notice");
    // The banner as a player reads it over the town: the whole notice in its band.
    player.advance(3.5);
    player.screenshot("ScrollBroad");
    ASSERT_TRUE(player.waitFor([&] { return banner.parent() == nullptr; }, "the notice rolled by", 15));
    EXPECT_TRUE(model::CharacterDataProxy::getInstance().getScrolCacheList().empty());
}

}  // namespace
