// Windows of every type opened over one another in the real client, by taps: full windows replace the holder of
// their slot and hide the town and the window below, small ones leave both in sight; waiting windows queue, a
// battle holds every window but the message box back until the main scene returns, and the touch passes to
// whichever window is on top, while a covered window takes no tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowWiring.h"
#include "base/Owner.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "support/Player.h"

namespace {

using framework::ContainerType;
using framework::WindowCtrl;
using framework::WindowHelper::OpenType;
using framework::WindowHelper::WinType;

// What the journey's windows are opened with: the window that their "Next" button opens.
struct Chain {
    std::string next;
};

// A window of the journey: its title names its type, its "Next" button opens the next window of the chain and
// its "Close" button shrinks it away, as the game's windows do.
class JourneyWindow : public framework::WindowBase {
protected:
    virtual const char* layout() const = 0;

    void init() override {
        createUiLayer().addWidget(engine::ui::loadLayout(layout()));
        std::dynamic_pointer_cast<engine::ui::Label>(uiLayer->find("title"))->setText(name());
        std::dynamic_pointer_cast<engine::ui::Label>(uiLayer->find("line"))->setText(about(win_type));
        uiLayer->find("close_btn")->onTap(static_cast<WindowBase*>(this), &WindowBase::addCloseAnim);
        uiLayer->find("next_btn")->onTap(this, &JourneyWindow::openNext);
    }
    void open() override {
        const auto chain = paramsOr<Chain>();
        uiLayer->find("next_btn")->setVisible(!chain.next.empty());
        addOpenAnim();
    }

private:
    static std::string about(WinType type) {
        switch (type) {
            case WinType::first_full_one:
                return "Holds the first slot: opening another such window closes this one. Hides the town and the "
                       "window below.";
            case WinType::first_full_two:
                return "Holds the second slot. Hides the town and the window below.";
            case WinType::first_unfull:
                return "Holds the third slot and leaves what is below in sight.";
            case WinType::second_full:
                return "No slot. Hides the town and the window below.";
            case WinType::second_unfull:
                return "A small window: the town and the window below stay in sight.";
            case WinType::third_full:
                return "Hides the town but leaves the window below in sight.";
            case WinType::third_unfull:
                return "No decoration at all: not even a shadow.";
        }
        return {};
    }

    void openNext() {
        const auto chain = paramsOr<Chain>();
        const auto at = std::find(kChain.begin(), kChain.end(), chain.next);
        const std::string after = at == kChain.end() || at + 1 == kChain.end() ? "" : *(at + 1);
        WindowCtrl::getInstance().openByName(chain.next, Chain{after});
    }

public:
    static const std::vector<std::string> kChain;
};

const std::vector<std::string> JourneyWindow::kChain = {"Dungeon", "Arena", "Bag",  "Shop",
                                                        "Tasks",   "Info",  "Card", "Prepare"};

class FullWindow : public JourneyWindow {
public:
    static std::shared_ptr<WindowBase> create() { return std::make_shared<FullWindow>(); }

private:
    const char* layout() const override { return "ui/test/windows/full.ExportJson"; }
};

class Popup : public JourneyWindow {
public:
    static std::shared_ptr<WindowBase> create() { return std::make_shared<Popup>(); }

private:
    const char* layout() const override { return "ui/test/windows/popup.ExportJson"; }
};

namespace Keys {
inline constexpr framework::WindowKey<Chain> Dungeon{"Dungeon"};
inline constexpr framework::WindowKey<Chain> Arena{"Arena"};
inline constexpr framework::WindowKey<Chain> Bag{"Bag"};
inline constexpr framework::WindowKey<Chain> Shop{"Shop"};
inline constexpr framework::WindowKey<Chain> Tasks{"Tasks"};
inline constexpr framework::WindowKey<Chain> Info{"Info"};
inline constexpr framework::WindowKey<Chain> Card{"Card"};
inline constexpr framework::WindowKey<Chain> Prepare{"Prepare"};
inline constexpr framework::WindowKey<Chain> News{"News"};
inline constexpr framework::WindowKey<Chain> Mail{"Mail"};
inline constexpr framework::WindowKey<Chain> Reward{"Reward"};
}  // namespace Keys

class WindowsJourney : public base::Owner {
public:
    WindowsJourney() {
        auto& rows = framework::WindowRegistry::getInstance();
        rows.add<FullWindow>(Keys::Dungeon, ContainerType::left, WinType::first_full_one);
        rows.add<FullWindow>(Keys::Arena, ContainerType::right, WinType::first_full_one);
        rows.add<FullWindow>(Keys::Bag, ContainerType::left, WinType::first_full_two);
        rows.add<FullWindow>(Keys::Shop, ContainerType::right, WinType::second_full);
        rows.add<Popup>(Keys::Tasks, ContainerType::right, WinType::first_unfull);
        rows.add<Popup>(Keys::Info, ContainerType::right, WinType::second_unfull);
        rows.add<Popup>(Keys::Card, ContainerType::left, WinType::third_unfull);
        rows.add<FullWindow>(Keys::Prepare, ContainerType::left, WinType::third_full);
        for (const auto* key : {&Keys::News, &Keys::Mail, &Keys::Reward})
            rows.add<Popup>(*key, ContainerType::right, WinType::second_unfull, OpenType::wait);
        framework::Notifier::getInstance().regist(
            CmdName::LastWaitWinClosed, framework::Notifier::Stays<void>{*this, "wait", [this] { ++lastWaitClosed; }});
    }

    static WindowCtrl& ctrl() { return WindowCtrl::getInstance(); }
    static std::shared_ptr<framework::WindowBase> win(std::string_view key) { return ctrl().cachedWin(key); }
    static engine::ui::WidgetPtr button(std::string_view key, std::string_view name) {
        return win(key)->uiLayer->find(name);
    }
    // Whether the stand-in town (the title's meadow) is drawn.
    static bool townShown() {
        const auto& layer = framework::GameLayerMgr::getInstance().getSceneLayer();
        return !layer->children().empty() && layer->children().front()->isVisible();
    }

    int lastWaitClosed = 0;
    bool battle = false;
};

bool closes(test::Player& player, std::string_view key) {
    if (!player.tap(WindowsJourney::button(key, "close_btn"))) return false;
    return player.waitFor([&] { return !WindowCtrl::getInstance().hasOpeningWinByName(key); },
                          std::string(key) + " closing");
}

TEST(Journey, Windows) {
    test::Player player;
    WindowsJourney journey;
    auto& ctrl = WindowCtrl::getInstance();
    auto& director = engine::Director::getInstance();
    const auto mainScene = framework::GameLayerMgr::getInstance().getMainScene();
    director.replaceScene(mainScene);
    app::createTown();  // as the first role snapshot would
    ctrl.enter();
    player.step();
    EXPECT_TRUE(WindowsJourney::townShown());
    player.fixtureScreenshot("windows_town");

    // The chain of windows, each opened by the Next button of the one before.
    ctrl.open(Keys::Dungeon, Chain{"Arena"});
    ASSERT_TRUE(player.waitFor("Dungeon"));
    EXPECT_FALSE(WindowsJourney::townShown()) << "a full window hides the town";
    player.advance(0.3);  // the opening pop
    player.fixtureScreenshot("Dungeon");
    for (const char* key : {"Arena", "Bag", "Shop", "Tasks", "Info", "Card", "Prepare"}) {
        const auto top = ctrl.openWins().back();
        ASSERT_TRUE(player.tap(WindowsJourney::button(top, "next_btn"))) << top;
        ASSERT_TRUE(player.waitFor([&] { return ctrl.openWins().back() == key; }, key));
        player.advance(0.3);  // the opening pop
        player.fixtureScreenshot(key);
    }
    // Arena took the first slot from Dungeon; the full windows each hid the one below, the small ones did not,
    // and the third_full Prepare hides the town but leaves Card below it in sight.
    EXPECT_EQ(ctrl.openWins(), (std::vector<std::string>{"Arena", "Bag", "Shop", "Tasks", "Info", "Card", "Prepare"}));
    EXPECT_FALSE(ctrl.cachedWin("Dungeon")->isRunning());
    EXPECT_FALSE(WindowsJourney::win("Arena")->isVisible());
    EXPECT_FALSE(WindowsJourney::win("Bag")->isVisible());
    for (const char* key : {"Shop", "Tasks", "Info", "Card"})
        EXPECT_TRUE(WindowsJourney::win(key)->isVisible()) << key;
    EXPECT_FALSE(WindowsJourney::townShown());

    // Only the top window takes taps: the one below has given up its touch.
    EXPECT_FALSE(player.tapRefused(WindowsJourney::button("Card", "close_btn")).empty());
    EXPECT_TRUE(ctrl.hasOpeningWinByName("Card"));

    // Closing hands the touch down the stack, window by window.
    ASSERT_TRUE(closes(player, "Prepare"));
    EXPECT_TRUE(WindowsJourney::townShown()) << "a small window on top shows the town again";
    EXPECT_FALSE(player.tapRefused(WindowsJourney::button("Info", "close_btn")).empty());
    for (const char* key : {"Card", "Info", "Tasks"})
        ASSERT_TRUE(closes(player, key));
    EXPECT_FALSE(WindowsJourney::townShown()) << "the shop on top hides the town";
    ASSERT_TRUE(closes(player, "Shop"));
    EXPECT_TRUE(WindowsJourney::win("Bag")->isVisible()) << "the new top is shown again";
    ASSERT_TRUE(closes(player, "Bag"));
    ASSERT_TRUE(closes(player, "Arena"));
    EXPECT_TRUE(ctrl.openWins().empty());
    EXPECT_TRUE(WindowsJourney::townShown());

    // A window that the game names but has no class for: nothing opens, a toast says so.
    ctrl.openByName("Guild_View_FightEnemyList");
    EXPECT_TRUE(player.waitFor("This feature is not yet unlocked, please stay tuned."));
    EXPECT_TRUE(ctrl.openWins().empty());
    player.advance(0.5);  // the toast's pop
    player.fixtureScreenshot("not_unlocked");
    player.advance(3);

    // Waiting windows, as features open them from replies: one at a time, the newest queued first.
    ctrl.open(Keys::News);
    ctrl.open(Keys::Mail);
    ctrl.open(Keys::Reward);
    ASSERT_TRUE(player.waitFor("News"));
    EXPECT_FALSE(player.shows("Mail"));
    EXPECT_EQ(ctrl.getWaitWinNum(), 2);
    player.advance(0.3);
    player.fixtureScreenshot("News");
    ASSERT_TRUE(closes(player, "News"));
    ASSERT_TRUE(player.waitFor("Reward"));
    ASSERT_TRUE(closes(player, "Reward"));
    ASSERT_TRUE(player.waitFor("Mail"));
    EXPECT_EQ(journey.lastWaitClosed, 0);
    ASSERT_TRUE(closes(player, "Mail"));
    EXPECT_EQ(journey.lastWaitClosed, 1);

    // A battle: windows asked for meanwhile wait for the main scene, all but the message box, which opens on
    // the battle's own window layer.
    auto battleScene = engine::Scene::create();
    auto backdrop = engine::Sprite::create("ui/scene/forest.png");
    backdrop->setContentSize(engine::kDesignSize);
    battleScene->addChild(backdrop);
    auto battleWin = engine::Node::create();
    auto battleMsg = engine::Node::create();
    battleScene->addChild(battleWin);
    battleScene->addChild(battleMsg);
    framework::GameLayerMgr::getInstance().injectBattleLayer(battleWin, battleMsg);
    ctrl.setSteps({.isBattle = {journey, "battle", [&journey] { return journey.battle; }}});
    journey.battle = true;
    director.replaceScene(battleScene);
    player.step();
    ctrl.open(Keys::Tasks);
    ctrl.open(Keys::News);
    ctrl.open(CmdName::Comm_MsgBox, {.txt = "Do you want to exit?"});
    ASSERT_TRUE(player.waitFor("Do you want to exit?"));
    EXPECT_EQ(ctrl.openWins(), std::vector<std::string>{"Comm_MsgBox"});
    EXPECT_EQ(WindowsJourney::win("Comm_MsgBox")->parent(), battleWin.get());
    player.advance(0.3);
    player.fixtureScreenshot("Comm_MsgBox");
    ASSERT_TRUE(player.tap(WindowsJourney::button("Comm_MsgBox", "btn_cancel")));
    ASSERT_TRUE(player.waitFor([&] { return !ctrl.hasOpeningWinByName("Comm_MsgBox"); }, "the box closing"));
    journey.battle = false;
    director.replaceScene(mainScene);
    ctrl.enter();
    ASSERT_TRUE(player.waitFor("Tasks"));
    EXPECT_EQ(ctrl.openWins(), (std::vector<std::string>{"Tasks", "News"}));
    ASSERT_TRUE(closes(player, "News"));
    ASSERT_TRUE(closes(player, "Tasks"));
    EXPECT_EQ(journey.lastWaitClosed, 2);
}

}  // namespace
