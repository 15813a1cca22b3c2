// The framework's pieces that the running client does not start: module preloading, the census of the run, and
// the device keys' layer. Each works when called.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "bridge/Global.h"
#include "engine/scene/Node.h"
#include "framework/AndroidKeyPadLayer.h"
#include "framework/GlobalCensus.h"
#include "framework/QKCfg.h"
#include "framework/RequireLoad.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowManager.h"

namespace {

class DormantTest : public FrameworkFixture {
protected:
    base::Owner owner;
};

// The names are gathered first and go out as one text, each in quotes and joined by a comma. The
// check follows a pump of the global object, so the report may arrive after start() has returned.
TEST_F(DormantTest, PreloadingReportsTheNamesThroughItsCommandUntilUninit) {
    std::vector<std::string> reports;
    framework::RequireLoad loader("require_done",
                                  {owner, "done", [&](const std::string& text) { reports.push_back(text); }});
    loader.require("login");
    loader.require("mainscene");
    loader.start();
    auto& global = bridge::Global::getInstance();
    global.pump(0);
    ASSERT_EQ(reports, std::vector<std::string>{R"("login","mainscene")"});
    // Uninit must both empty the name list and end the reporting: another start and pump leave the
    // count at one.
    loader.uninit();
    EXPECT_TRUE(loader.names().empty());
    loader.start();
    global.pump(0);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(framework::QKCfg::g_testCfg, 0);
}

// The process id in the file name keeps test runs side by side from writing into the same file.
TEST_F(DormantTest, EachCensusAfterTheFirstWritesWhatCameSince) {
    const auto file = std::filesystem::temp_directory_path() / ("talsun-census-" + std::to_string(getpid()) + ".txt");
    auto& census = framework::GlobalCensus::getInstance();
    census.setFile(file);
    // The first census is only the baseline and takes level 1 without writing. The next two calls
    // write levels 2 and 3, and both headings must be found at the end, so a later census may not
    // overwrite an earlier one.
    census.census(true);
    EXPECT_FALSE(std::filesystem::exists(file));
    framework::RequireLoad("unused", {});  // builds nothing
    engine::Director::getInstance();       // already there: no new name
    census.census(false);
    // The type is local to this test, so its singleton cannot have been counted before; the first
    // getInstance() makes it the one newcomer of level 3.
    struct Later : base::Singleton<Later> {};
    Later::getInstance();
    census.census(false);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("------------------------level:2-------------------\n"), std::string::npos);
    const auto level3 = text.str().find("------------------------level:3-------------------\n");
    ASSERT_NE(level3, std::string::npos);
    // Only the newcomer is written at level 3, once, counting one.
    const std::string after = text.str().substr(level3);
    EXPECT_NE(after.find("Later], num:1\n"), std::string::npos) << after;
    EXPECT_EQ(after.find("bridge::Global"), std::string::npos) << after;
    EXPECT_EQ(census.level(), 3);
    std::filesystem::remove(file);

    // A file that cannot be opened, here because its folder is missing, must lead to a log line
    // and not to an exception.
    census.setFile(std::filesystem::path("/nonexistent-folder") / "collect.txt");
    test::LogCapture log;
    census.census(false);
    EXPECT_NE(log.text().find("can't open file"), std::string::npos);
}

TEST_F(DormantTest, TheBackKeyAsksTheChannelToExitAndTheMenuKeyIsLogged) {
    auto layer = framework::AndroidKeyPadLayer::create();
    EXPECT_TRUE(layer->keysEnabled());
    auto first = engine::Node::create();
    auto second = engine::Node::create();
    // The second call has to take the layer away from its earlier parent, so that it hangs under
    // one node at a time.
    layer->setCurParent(*first);
    layer->setCurParent(*second);
    EXPECT_EQ(layer->parent(), second.get());
    EXPECT_TRUE(first->children().empty());

    test::LogCapture log;
    layer->onKeyReleased(framework::DeviceKey::menu);
    layer->onKeyReleased(framework::DeviceKey::back);
    // The line logged for the menu key speaks of the home button; this check depends on that exact
    // wording.
    EXPECT_NE(log.text().find("press home btn"), std::string::npos);
    EXPECT_NE(log.text().find("press back btn"), std::string::npos);
}

// Opening through the manager and through the window itself must both leave the window without a
// parent and the controller without a window. The calls that pass arguments or close are made on a
// window that was never shown, and have to cope with that.
TEST_F(DormantTest, TheOlderWindowManagerShowsNothingAndLeavesTheControllerAlone) {
    auto window = framework::Window::create();
    window->name = "Comm_MsgBox";
    window->fullTouchClose = true;
    auto& old = framework::WindowManager::getInstance();
    old.openWindow(window);
    window->passArgs(std::any(3));
    window->open();
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasWin());
    window->close();
    old.closeWindow(window);
    EXPECT_EQ(window->parent(), nullptr);
}

}  // namespace
