// The campaign's chest window and its dormant clearance window in the real client, opened by key: what a chest
// shows and what its button does, the leave after a refused claim, and the clearance cards' deal, turns and the
// paid card refused on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/item/Item.h"
#include "model/role/CharacterManager.h"
#include "protocol/error_code.pb.h"
#include "screens/dungeon/DungeonBoxView.h"
#include "screens/dungeon/DungeonClearanceView.h"
#include "screens/dungeon/DungeonPerpare.h"
#include "screens/dungeon/DungeonTreasureDesc.h"
#include "support/Player.h"
#include "support/Town.h"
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
        // The map and its windows as a player meets them: over the town, under the HUD's strips.
        test::fillPurse();
        test::showTown({.hud = true});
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
    // Over the chapter map, whose chests open it.
    WindowCtrl::getInstance().open(CmdName::Dungeon_View);
    player->advance(0.5);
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
    model::CharacterManager::getInstance().getTeamData()._lev = 12;
    // Over the chapter map, where a stage's clearance belongs.
    WindowCtrl::getInstance().open(CmdName::Dungeon_View);
    player->advance(0.5);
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
    EXPECT_TRUE(player->shows("LV : 12"));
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
    player->advance(1);  // the last card has finished turning face up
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
    // Nothing opens it by key: it is made and shown by hand, as a caller would, over the chapter map whose
    // treasure it tells of.
    WindowCtrl::getInstance().open(CmdName::Dungeon_View);
    player->advance(0.5);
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

TEST_F(DungeonWindows, ThePreparationButtonsFollowTheStageKindStarsAndAttempts) {
    // Over the chapter map, where a player opens it.
    WindowCtrl::getInstance().open(CmdName::Dungeon_View);
    player->advance(0.5);
    WindowCtrl::getInstance().open(CmdName::DungeonPerpare, {.diff = 1, .id = 10001});
    player->advance(0.5);
    auto view = window<screens::DungeonPerpare>(CmdName::DungeonPerpare.name);
    ASSERT_TRUE(view);
    const auto tenAt = find<engine::ui::Button>(*view, "btn_radius_ten")->position();
    const auto oneAt = find<engine::ui::Button>(*view, "btn_radius")->position();
    struct Case {
        const char* what;
        int type;
        int maxTimes;
        int remain;
        int score;
        std::string count;
        std::vector<std::string> shown;  // of 1x, 3x, 10x, buy-back, rules
        bool oneInTensPlace;
    };
    using model::DungeonEnumType::Normal;
    using model::DungeonEnumType::Treasure;
    const int unlimited = model::kUnlimitedTimes;
    const std::vector<Case> cases = {
        {"unlimited, 3 stars", Normal, unlimited, unlimited, 3, "Unlimited", {"btn_radius", "btn_radius_ten"}, false},
        {"unlimited, 2 stars", Normal, unlimited, unlimited, 2, "Unlimited", {}, false},
        {"limited, 2 left", Normal, 10, 2, 3, "2/10", {"btn_radius"}, true},
        {"limited, 3 left", Normal, 10, 3, 3, "3/10", {"btn_radius", "btn_radius_three"}, false},
        {"limited, none left", Normal, 10, 0, 3, "0/10", {"btn_add"}, true},
        {"treasure", Treasure, 5, 5, 3, "5/5", {"btn_desc"}, false},
    };
    for (const auto& c : cases) {
        model::DungeonVO stage;
        stage._id = 10001;
        stage._diff = 1;
        stage._type = c.type;
        stage._maxTimes = c.maxTimes;
        stage._remainTimes = c.remain;
        stage._score = c.score;
        stage._desc = "Bandits hold the ruined gate of the old road.";
        view->update(&stage);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Label>(view->uiLayer->find("lab_battlecout"))->text(), c.count)
            << c.what;
        for (const char* name : {"btn_radius", "btn_radius_three", "btn_radius_ten", "btn_add", "btn_desc"}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(player->isShown(name), expected) << c.what << ": " << name;
        }
        EXPECT_EQ(find<engine::ui::Button>(*view, "btn_radius")->position(), c.oneInTensPlace ? tenAt : oneAt)
            << c.what;
        const bool treasure = c.type == Treasure;
        EXPECT_EQ(find<engine::ui::ImageView>(*view, "img_star1")->isVisible(), !treasure) << c.what;
    }

    // A stage without three stars is not swept, and NORMAL has no purchases: the VIP box says so. The boxes
    // stand over the first stage as a player meets it, its text, rewards and enemies in place.
    const auto* first = model::DungeonManager::getInstance().getDungeonData(10001, 1);
    ASSERT_TRUE(first);
    model::DungeonVO stage = *first;
    stage._maxTimes = 10;
    stage._remainTimes = 0;
    stage._score = 3;
    view->update(&stage);
    ASSERT_TRUE(player->tap("btn_add"));
    EXPECT_TRUE(player->waitFor("Not enough purchase points, become VIP to increase them", 2));
    player->advance(0.3);  // the box at its full size, its opening grown
    player->screenshot("DungeonPerpare_buy_limit");
    WindowCtrl::getInstance().close("Comm_MsgBox");
    player->advance(0.5);
    stage._remainTimes = 5;
    stage._score = 3;
    view->update(&stage);
    // A player without VIP may not sweep three times.
    ASSERT_TRUE(player->tap("btn_radius_three"));
    EXPECT_TRUE(player->waitFor("Become VIP to enjoy more benefits", 2));
    player->advance(0.3);  // the box at its full size, its opening grown
    player->screenshot("DungeonPerpare_vip");
    WindowCtrl::getInstance().close("Comm_MsgBox");
    player->advance(0.5);
    WindowCtrl::getInstance().close(CmdName::DungeonPerpare);
    player->advance(0.5);
}

}  // namespace
