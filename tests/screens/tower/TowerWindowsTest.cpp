// The tower's windows in the real client: Reset before the climb's state is known, the chest window's caption of
// an item that has no model, and the partial floor list that no list of the game uses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Owner.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/tower/TowerDataProxy.h"
#include "model/tower/TowerKeys.h"
#include "protocol/error_code.pb.h"
#include "screens/tower/TowerBoxPanel.h"
#include "screens/tower/TowerRenderMgr.h"
#include "screens/tower/TowerScene.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::WindowCtrl;

// The tests sign a player in, reach the tower by a tap or by opening a window directly, and
// compare what is shown with the state in TowerDataProxy. That proxy holds the climb, the chests
// and the isCanRefresh flag, which is 1 while the climb still has to be asked for and 0 once it
// has arrived. Windows and answers come with time, so the checks wait or advance first. The last
// test drives TowerRenderMgr by hand on its own list, with growth held back by lock and unlock
// events on the Notifier.
bool towerShown(std::string_view key) {
    return WindowCtrl::getInstance().hasOpeningWinByName(key);
}

TEST(TowerWindows, ResetBeforeTheClimbIsKnownDoesNothingAndTheNextOpeningAsksAgain) {
    test::Player player({.role = "climber"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    // The refusal hits the next request, so it is set right before the tap that asks for the
    // climb, after a second in which earlier requests can go out.
    player.server().controls().refuseNext(pb::msg_ret::failed);
    ASSERT_TRUE(player.tap("forever_tower"));
    ASSERT_TRUE(player.waitFor([] { return towerShown(CmdName::Tower_Scene.name); }, "the tower"));
    player.advance(1);
    auto& tower = model::TowerDataProxy::getInstance();
    // The tower opens even though its request was refused, so code behind its buttons must cope
    // with a null climb.
    EXPECT_EQ(tower.getTowerSceneVo(), nullptr);
    EXPECT_EQ(tower.isCanRefresh, 1);
    player.advance(2.5);
    ASSERT_TRUE(player.tap("btn_reset"));
    player.advance(1);
    // Reset has three ways to answer, a panel, a message box or a text about used-up times, and
    // none may appear while the climb is unknown.
    EXPECT_FALSE(towerShown(CmdName::Tower_Scene_ResetPanel.name));
    EXPECT_FALSE(towerShown("Comm_MsgBox"));
    EXPECT_FALSE(player.shows("No more times left"));
    // The next opening asks again, and draws the climb.
    WindowCtrl::getInstance().close(CmdName::Tower_Scene);
    player.advance(1);
    ASSERT_TRUE(player.tap("forever_tower"));
    ASSERT_TRUE(player.waitFor([&] { return tower.getTowerSceneVo() != nullptr; }, "the climb"));
    EXPECT_EQ(tower.isCanRefresh, 0);
}

TEST(TowerWindows, AChestItemWithoutAModelHasAnEmptyCaption) {
    test::Player player({.role = "climber"});
    ASSERT_TRUE(test::signIn(player));
    EXPECT_EQ(screens::towerItemCaption(40001), "Dawnroot Tonic");
    // An unknown id gives an empty string, not an error or a placeholder. The chest below holds
    // the same id, 987654.
    EXPECT_EQ(screens::towerItemCaption(987654), "");
    player.setProblemsFail(false);  // the icon of an unknown item has no picture
    auto& tower = model::TowerDataProxy::getInstance();
    model::TowerBoxVo chest;
    chest.id = 4242;
    chest.baseId = 987654;
    chest.num = 1;
    chest.integral = 12;
    // The chest goes straight into the proxy, so no server answer is needed. Its id, 4242, must
    // match the one passed to open, by which the window finds it.
    tower.setTowerBoxVo(chest);
    WindowCtrl::getInstance().open(CmdName::Tower_Scene_BoxPanel, {.id = 4242});
    ASSERT_TRUE(player.waitFor([] { return towerShown(CmdName::Tower_Scene_BoxPanel.name); }, "the chest window"));
    auto box = std::dynamic_pointer_cast<screens::TowerBoxPanel>(
        WindowCtrl::getInstance().cachedWin(CmdName::Tower_Scene_BoxPanel.name));
    // The size is asserted first because the next lines index both captions. The item keeps its
    // place with an empty caption, so the second one does not move up.
    ASSERT_EQ(box->captions().size(), 2U);
    EXPECT_EQ(box->captions()[0]->text(), "");
    EXPECT_EQ(box->captions()[1]->text(), "Demon HP");
}

TEST(TowerWindows, ThePartialListBuildsFiveFloorsAndGrowsAtItsEnds) {
    test::Player player({.role = "ascender"});
    ASSERT_TRUE(test::signIn(player));
    player.advance(1);
    ASSERT_TRUE(player.tap("forever_tower"));
    auto& tower = model::TowerDataProxy::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return tower.getTowerSceneVo() != nullptr; }, "the climb"));
    // The current floor is fixed by hand so that the expected floors don't depend on the role's
    // record: 5 gives two floors on each side, 3 to 7.
    tower.getTowerSceneVo()->nowTier = 5;
    auto& rows = screens::TowerRenderMgr::getInstance();
    auto scene =
        std::dynamic_pointer_cast<screens::TowerScene>(WindowCtrl::getInstance().cachedWin(CmdName::Tower_Scene.name));
    ASSERT_TRUE(scene);
    auto list = engine::ui::ListView::create();
    list->setContentSize({600, 640});
    scene->addChild(list);
    base::Owner listener;
    int locks = 0;
    int unlocks = 0;
    auto& bus = framework::Notifier::getInstance();
    // These listeners only count. The scene hears the same events and keeps its own lock, which is
    // checked beside the counts.
    bus.regist(TowerEvent::MSG_LOCK_TOWER_SCROL_EVENT, {listener, "lock", [&locks] { ++locks; }});
    bus.regist(TowerEvent::MSG_UNLOCK_TOWER_SCROL_EVENT, {listener, "unlock", [&unlocks] { ++unlocks; }});

    rows.renderTierList(*list);
    EXPECT_EQ(rows.allMiddleTier().size(), 5U);  // floors 3 to 7
    EXPECT_TRUE(rows.allMiddleTier().contains(3));
    EXPECT_TRUE(rows.allMiddleTier().contains(7));
    rows.insertTierTop(*list);
    EXPECT_TRUE(rows.allMiddleTier().contains(8));
    // The lock comes at once, within insertTierTop and before any frame has run. The unlock
    // follows by itself and has come by 1.2 s later.
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(scene->isScrollLocked());
    player.advance(1.2);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(scene->isScrollLocked());
    // A locked list takes no growth.
    bus.dispatchCmd(TowerEvent::MSG_LOCK_TOWER_SCROL_EVENT);
    // Reaching the bottom would add the floor below the lowest one, 3 - 1 = 2. The same call is
    // made locked and then unlocked, so the lock alone makes the difference.
    scene->onPartialScroll(*list, engine::ui::ScrollEvent::ScrollToBottom);
    EXPECT_FALSE(rows.allMiddleTier().contains(2));
    bus.dispatchCmd(TowerEvent::MSG_UNLOCK_TOWER_SCROL_EVENT);
    scene->onPartialScroll(*list, engine::ui::ScrollEvent::ScrollToBottom);
    EXPECT_TRUE(rows.allMiddleTier().contains(2));
    // Plain scrolling is sent through the handler as well, though no result of it is checked.
    scene->onPartialScroll(*list, engine::ui::ScrollEvent::Scrolling);
    list->removeFromParent();
    // The other dormant events are heard by nothing.
    for (const auto& name : {TowerEvent::CB_CLOSE_TOWER_PERPARE.name, TowerEvent::SHOW_ALERT.name,
                             TowerEvent::SHOW_BOX_PANEL.name, TowerEvent::SHOW_TOWER_PERPARE.name})
        EXPECT_EQ(bus.listenerCount(name), 0U) << name;
    // The shop's record is made and read by nothing else.
    tower.createTowerShopVo();
    // The record exists only after createTowerShopVo, and this stops the test before a null one is
    // read below.
    ASSERT_TRUE(tower.getTowerShopVo());
    EXPECT_EQ(tower.getTowerShopVo()->blood, 0);
}

}  // namespace
