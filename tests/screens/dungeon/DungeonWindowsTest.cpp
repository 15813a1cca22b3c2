// The campaign's chest window and its dormant clearance window in the real client, opened by key: what a chest
// shows and what its button does, the leave after a refused claim, and the clearance cards' deal, turns and the
// paid card refused on the way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WindowWiring.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/BattleKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/item/Item.h"
#include "protocol/error_code.pb.h"
#include "screens/dungeon/DungeonBoxView.h"
#include "screens/dungeon/DungeonClearanceView.h"
#include "screens/dungeon/DungeonTreasureDesc.h"
#include "support/Player.h"
#include "widgets/ItemIcon.h"

namespace {

using framework::WindowCtrl;
namespace Card = model::BattleCardAwardType;

template <class W>
std::shared_ptr<W> window(std::string_view key) {
    return std::dynamic_pointer_cast<W>(WindowCtrl::getInstance().cachedWin(key));
}

template <class T>
std::shared_ptr<T> find(const framework::WindowBase& window, std::string_view name) {
    return std::dynamic_pointer_cast<T>(window.uiLayer->find(name));
}

std::shared_ptr<model::Item> item(int baseId) {
    auto made = std::make_shared<model::Item>();
    made->setItemInfo(baseId, baseId, 1);
    return made;
}

int shownId(const screens::DungeonClearanceCardView& card) {
    const auto& data = card.getItemData();
    return data && data->mode ? data->mode->base_id : 0;
}

class DungeonWindows : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
        app::createTown();
        WindowCtrl::getInstance().enter();
        player->step();
        model::DungeonManager::getInstance().parseDungeonData();
    }

    [[nodiscard]] bool isOpen(std::string_view key) const { return WindowCtrl::getInstance().hasOpeningWinByName(key); }

    std::unique_ptr<test::Player> player;
};

TEST_F(DungeonWindows, AChestShowsItsItemAndGoldAndItsButtonClaimsOnlyWhenItMay) {
    struct Case {
        model::DungeonBoxParams params;
        std::string title;
        std::string button;
    };
    using model::DungeonBoxType::Perfect;
    using model::DungeonBoxType::Unperfect;
    const std::vector<Case> cases = {
        {{1, 1, Perfect, false}, "Allstar Prize", "3 stars to claim"},
        {{1, 1, Unperfect, false}, "Prizes", "Claim after clearing"},
        {{1, 1, Perfect, true}, "Allstar Prize", "Claim"},
    };
    for (const auto& c : cases) {
        WindowCtrl::getInstance().open(CmdName::Dungeon_Box_View, c.params);
        player->advance(0.5);
        auto view = window<screens::DungeonBoxView>(CmdName::Dungeon_Box_View.name);
        ASSERT_TRUE(view);
        EXPECT_TRUE(player->shows(c.title)) << c.button;
        EXPECT_EQ(find<engine::ui::Button>(*view, "btn_ok")->titleText(), c.button);
        EXPECT_FALSE(player->isShown("btn_close"));
        if (!c.params.canClaim) {
            // Nothing to claim: the button only leaves.
            ASSERT_TRUE(player->tap("btn_ok"));
            EXPECT_TRUE(player->waitFor([&] { return !isOpen(CmdName::Dungeon_Box_View.name); }, "closing"));
        } else {
            WindowCtrl::getInstance().close(CmdName::Dungeon_Box_View);
            player->advance(0.3);
        }
    }

    // The all-stars chest of chapter 1 holds an item, gold and diamonds: the item and the gold are shown.
    WindowCtrl::getInstance().open(CmdName::Dungeon_Box_View, {1, 1, Perfect, true});
    player->advance(0.5);
    auto view = window<screens::DungeonBoxView>(CmdName::Dungeon_Box_View.name);
    const auto& nodes = view->rewardNodes();
    ASSERT_EQ(nodes.size(), 4U);  // two icons with their names
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(nodes[3])->text(), "Gold");
    EXPECT_FALSE(player->shows("Diamond"));
    EXPECT_FLOAT_EQ(nodes[2]->position().x - nodes[0]->position().x, 160);
    EXPECT_FLOAT_EQ(nodes[0]->position().y - nodes[1]->position().y, 70);
    player->screenshot("Dungeon_Box_View_contents");

    // A refused claim: the window stays with its claim, and a close button lets the player leave.
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_BOX_REFUSED);
    player->advance(0.2);
    EXPECT_TRUE(isOpen(CmdName::Dungeon_Box_View.name));
    EXPECT_EQ(find<engine::ui::Button>(*view, "btn_ok")->titleText(), "Claim");
    ASSERT_TRUE(player->tap("btn_close"));
    EXPECT_TRUE(player->waitFor([&] { return !isOpen(CmdName::Dungeon_Box_View.name); }, "leaving"));
    // The next opening is a fresh chest: no close button until a refusal.
    WindowCtrl::getInstance().open(CmdName::Dungeon_Box_View, {1, 1, Unperfect, true});
    player->advance(0.5);
    EXPECT_FALSE(player->isShown("btn_close"));
    // A claim that succeeds closes the window.
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_CB_CLOSE_BOX);
    EXPECT_TRUE(player->waitFor([&] { return !isOpen(CmdName::Dungeon_Box_View.name); }, "the claim's close"));
}

TEST_F(DungeonWindows, TheClearanceCardsAreDealtTurnedAndARefusedPaidCardLeavesTheQueue) {
    model::DungeonClearanceParams params;
    params.exp = 120;
    params.gold = 340;
    params.numStars = 2;
    params.freeAwardList = {
        {Card::AWARD, item(40001)}, {Card::SHOW, item(40002)}, {Card::SHOW, item(40003)}, {Card::SHOW, item(44001)}};
    params.payAwardList = {{Card::AWARD, item(40003)}, {Card::AWARD, item(40002)}, {Card::SHOW, item(40001)}};
    WindowCtrl::getInstance().open(CmdName::Dungeon_Clearance_View, params);
    auto view = window<screens::DungeonClearanceView>(CmdName::Dungeon_Clearance_View.name);
    ASSERT_TRUE(view);
    const auto& free = view->freeCards();
    const auto& pay = view->payCards();

    // Before the deal has landed the cards take no touch.
    player->step(2);
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(free[3])));  // the top of the stack
    EXPECT_EQ(shownId(*free[3]), 0);
    player->advance(0.5);
    for (const auto& card : free)
        EXPECT_TRUE(card->takesTouches());
    EXPECT_TRUE(player->shows("LV : "));
    EXPECT_TRUE(player->shows("EXP : +120"));
    EXPECT_TRUE(player->shows("+340"));
    const auto star1 = find<engine::ui::ImageView>(*view, "image_star_1");
    const auto star2 = find<engine::ui::ImageView>(*view, "image_star_2");
    EXPECT_NEAR(star1->position().x, 244.0 / 3, 0.01);
    EXPECT_NEAR(star2->position().x, 488.0 / 3, 0.01);
    EXPECT_FALSE(find<engine::ui::ImageView>(*view, "image_star_3")->isVisible());
    EXPECT_EQ(find<engine::ui::ImageView>(*view, "image_title")->picture(), "dgui_clearance_title.png");
    player->screenshot("Dungeon_Clearance_View");

    // One free prize: the touched card shows it, the others turn up the shown items 1.1 s later.
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(free[2])));
    EXPECT_EQ(shownId(*free[2]), 40001);
    player->advance(0.9);
    EXPECT_EQ(shownId(*free[0]), 0);
    player->advance(0.4);
    EXPECT_EQ(shownId(*free[0]), 40002);
    EXPECT_EQ(shownId(*free[1]), 40003);
    EXPECT_EQ(shownId(*free[3]), 44001);
    for (const auto& card : free)
        EXPECT_FALSE(card->takesTouches());

    // A paid card waits for its reply once however often it is touched; a refusal takes it off the queue, so the
    // next paid card gets its own prize.
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(pay[0])));
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(pay[0])));
    EXPECT_EQ(view->waiting().size(), 1U);
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::failed));
    EXPECT_TRUE(view->waiting().empty());
    EXPECT_EQ(shownId(*pay[0]), 0);
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(pay[1])));
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::success));
    EXPECT_EQ(shownId(*pay[1]), 40003);
    EXPECT_EQ(shownId(*pay[0]), 0);
    // The refused card can be bought again: it takes the second prize, and then the shown item turns up.
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(pay[0])));
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::success));
    EXPECT_EQ(shownId(*pay[0]), 40002);
    player->advance(1.3);
    EXPECT_EQ(shownId(*pay[2]), 40001);
    player->screenshot("Dungeon_Clearance_View_turned");

    // Three stars: the perfect title, and the next opening deals afresh.
    params.numStars = 3;
    WindowCtrl::getInstance().close(CmdName::Dungeon_Clearance_View);
    player->advance(0.3);
    WindowCtrl::getInstance().open(CmdName::Dungeon_Clearance_View, params);
    player->advance(0.5);
    EXPECT_EQ(find<engine::ui::ImageView>(*view, "image_title")->picture(), "dgui_prefect_clearance_title.png");
    EXPECT_EQ(shownId(*free[2]), 0);
    EXPECT_TRUE(free[2]->takesTouches());
}

TEST_F(DungeonWindows, TheTreasureTextPopupShowsTheTextItIsGiven) {
    // Nothing opens it by key: it is made and shown by hand, as a caller would.
    auto popup = screens::DungeonTreasureDesc::create();
    popup->init();
    popup->params = screens::DungeonTreasureDescParams{"Three chests of gold lie under the old mill."};
    framework::GameLayerMgr::getInstance().getMainScene()->addChild(popup, 100);
    popup->open();
    player->advance(0.5);
    EXPECT_TRUE(player->shows("Three chests of gold lie under the old mill."));
    EXPECT_TRUE(player->isShown("btn_close"));
    player->screenshot("DungeonTreasureDesc");
    popup->removeFromParent();
}

}  // namespace
