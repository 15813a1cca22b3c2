// The chest draws as a player meets them: the summoning circle from the town, the bronze chest's free draw and
// its countdown afterwards, the result window's "Try again" at the price that it sends, the newcomer's guided
// gold draw revealing its hero card, and a paid ten-draw that fills the result grid; a chest's hero card that a
// second card covers for a while, and goes on once that one is done.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/lottery/LotteryNetTask.h"
#include "model/role/CharacterManager.h"
#include "screens/lottery/LotteryBox.h"
#include "screens/lottery/LotteryResult.h"
#include "screens/lottery/LotteryScene.h"
#include "screens/town/MainScene.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "support/Town.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

using framework::WindowCtrl;

// 2026-01-01 12:00 UTC.
constexpr std::int64_t kChestNoonMs = (1767225600LL + 12 * 3600) * 1000;

std::shared_ptr<screens::LotteryScene> chestWindow() {
    return std::dynamic_pointer_cast<screens::LotteryScene>(WindowCtrl::getInstance().cachedWin("Lottery_Scene"));
}

std::shared_ptr<screens::LotteryResult> resultWindow() {
    return std::dynamic_pointer_cast<screens::LotteryResult>(WindowCtrl::getInstance().cachedWin("Lottery_Result"));
}

std::string chestText(const std::shared_ptr<framework::WindowBase>& window, std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(window->uiLayer->find(name));
    return label ? label->text() : "(no " + std::string(name) + ")";
}

std::shared_ptr<engine::ui::Button> chestButton(const std::shared_ptr<framework::WindowBase>& window,
                                                std::string_view name) {
    return std::dynamic_pointer_cast<engine::ui::Button>(window->uiLayer->find(name));
}

bool selectChest(test::Player& player, int cell) {
    const auto box = chestWindow()->box(cell);
    if (!box || !player.tap(box->content()->find("img_bg"))) return false;
    player.advance(0.6);
    return true;
}

// What the hero cards of a reveal said: how many came, and how many told of hero souls.
struct Cards {
    int shown = 0;
    int souls = 0;
};

// The reveal to its end, through every hero card: a tap turns the card, OK goes on.
bool finishReveal(test::Player& player, Cards* seen = nullptr) {
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    for (int guard = 0; guard < 60; ++guard) {
        if (resultWindow() && resultWindow()->buttonsOn()) return true;
        player.advance(0.5);
        if (cards.card() && cards.card()->isVisible() && cards.card()->parent()) {
            player.advance(5);
            const bool souls = player.shows("Hero already acquired, will become");
            if (seen) {
                ++seen->shown;
                if (souls) ++seen->souls;
            }
            player.screenshot(souls ? "Lottery_Result_hero_souls" : "Lottery_Result_hero_card");
            if (!player.tap(cards.card()->getClickWidget())) return false;
            if (!player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the new hero", 3)) return false;
            player.advance(1);
            player.screenshot(souls ? "Lottery_Result_hero_known" : "Lottery_Result_hero");
            if (!player.tap(cards.heroPanel()->find("btn_ok"))) return false;
        }
    }
    return resultWindow() && resultWindow()->buttonsOn();
}

// Each revealed item's name stands 80 below its icon, in the size and colour of the guaranteed item's name.
void expectChestNamesUnderIcons() {
    const auto& icons = widgets::LotteryRenderMgr::getInstance().shownResults();
    const auto* result = model::LotteryDataProxy::getInstance().getResultVo();
    ASSERT_NE(result, nullptr);
    ASSERT_LE(icons.size(), result->rewards.size());
    for (std::size_t k = 0; k < icons.size(); ++k) {
        const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(result->rewards[k].baseId);
        ASSERT_NE(item, nullptr);
        // The nearest label of its name below it: an item drawn twice in one column has two.
        const engine::ui::Label* name = nullptr;
        const auto at = icons[k]->position();
        for (const auto& child : icons[k]->parent()->children())
            if (const auto* label = dynamic_cast<const engine::ui::Label*>(child.get());
                label && label->text() == item->name && label->position().x == at.x && label->position().y < at.y &&
                (!name || label->position().y > name->position().y))
                name = label;
        ASSERT_NE(name, nullptr) << item->name;
        EXPECT_FLOAT_EQ(icons[k]->position().y - name->position().y, 80) << item->name;
        EXPECT_FLOAT_EQ(name->look().size, 22) << item->name;
        EXPECT_EQ(name->look().color, (engine::Color4{251, 241, 160})) << item->name;
    }
}

bool resultOpen() {
    return WindowCtrl::getInstance().hasOpeningWinByName("Lottery_Result");
}

bool closeResult(test::Player& player) {
    if (!player.tap(chestButton(resultWindow(), "btn_ok"))) return false;
    if (!player.waitFor([] { return !resultOpen(); }, "the result closing")) return false;
    player.advance(1.5);
    return true;
}

TEST(Journey, ChestDraw) {
    test::Player player({.role = "trader", .wallMs = kChestNoonMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    auto& role = model::CharacterManager::getInstance();
    auto& lottery = model::LotteryDataProxy::getInstance();

    // Along the town to the summoning circle.
    const auto circle = test::townScene()->widget->find("treasure");
    for (int drags = 0; drags < 4 && circle->worldBoundingBox().center().x > 900; ++drags) {
        ASSERT_TRUE(player.drag(engine::Vec2{700, 330}, engine::Vec2{300, 330}));
        player.advance(1);
    }
    ASSERT_TRUE(player.tap("treasure"));
    ASSERT_TRUE(player.waitFor([&] { return chestWindow() && lottery.getLotterySceneVo().choiceType == 1; },
                               "the chests' state"));
    player.advance(1);
    ASSERT_NE(chestWindow()->box(5), nullptr);
    player.screenshot("Lottery_Scene");

    // The bronze chest: never drawn free, so its one draw is free.
    ASSERT_TRUE(selectChest(player, 1));
    EXPECT_EQ(chestText(chestWindow(), "lab_cost1"), "Free");
    EXPECT_EQ(chestText(chestWindow(), "lab_cost2"), "90000");
    player.screenshot("Lottery_Scene_bronze");
    const auto gold = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_one")));
    ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName("Lottery_Result"); },
                               "the result window"));
    EXPECT_FALSE(resultWindow()->buttonsOn()) << "the buttons wait for the reveal";
    ASSERT_TRUE(finishReveal(player));
    EXPECT_EQ(role.getAssetData().getGold(), gold) << "the free draw cost nothing";
    // Told a one-draw, the result offers another at the one-draw's own price, which is what it sends.
    EXPECT_EQ(resultWindow()->againBuyType(), model::LotteryBuyType::BuyOne);
    EXPECT_EQ(chestButton(resultWindow(), "btn_ten")->titleText(), "Try again");
    EXPECT_EQ(chestText(resultWindow(), "lab_cost"), "10000");
    player.screenshot("Lottery_Result");
    ASSERT_TRUE(player.tap(chestButton(resultWindow(), "btn_ok")));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasOpeningWinByName("Lottery_Result"); },
                               "the result closing"));
    player.advance(1.5);
    // The bronze chest now counts down to its next free draw, and its one draw is paid.
    EXPECT_EQ(lottery.getBoxViewVoById(1)->freeUse, 1);
    EXPECT_GT(lottery.getBoxViewVoById(1)->lastFreeTime, 590);
    EXPECT_EQ(chestText(chestWindow(), "lab_cost1"), "10000");
    player.screenshot("Lottery_Scene_countdown");

    // The gold chest's free draw is the newcomer's guided draw, sent as kind 5, and it brings a hero.
    ASSERT_TRUE(selectChest(player, 2));
    EXPECT_EQ(chestText(chestWindow(), "lab_cost1"), "Free");
    ASSERT_EQ(lottery.getLotterySceneVo().isHasGetFreashMan, 0);
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_one")));
    ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName("Lottery_Result"); },
                               "the guided draw's result"));
    EXPECT_EQ(lottery.getLotterySceneVo().isHasGetFreashMan, 1);
    EXPECT_EQ(role.getBaseData().isGetGuideLotteryBox(), 1);
    ASSERT_NE(lottery.getResultVo(), nullptr);
    ASSERT_FALSE(lottery.getResultVo()->rewards.empty());
    EXPECT_NE(lottery.getResultVo()->rewards.front().t, "normal");
    ASSERT_TRUE(finishReveal(player));
    ASSERT_TRUE(player.tap(chestButton(resultWindow(), "btn_ok")));
    player.advance(1.5);

    // Ten bronze chests, paid in gold without a question: ten entries on the grid and a guaranteed item. The free
    // draw left the first purchase's bonus open, as the chest says; this first purchase uses it, led by a new hero.
    ASSERT_TRUE(selectChest(player, 1));
    EXPECT_EQ(lottery.getBoxViewVoById(1)->isFirstBuy, 0);
    const auto ownedBefore = model::HeroManager::getInstance().getHeroArrByPos().first.size();
    const auto before = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_ten")));
    ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName("Lottery_Result"); },
                               "the ten-draw's result"));
    Cards cards;
    ASSERT_TRUE(finishReveal(player, &cards));
    EXPECT_EQ(role.getAssetData().getGold(), before - 90000);
    EXPECT_EQ(widgets::LotteryRenderMgr::getInstance().shownResults().size(), 10u);
    EXPECT_GT(cards.shown - cards.souls, 0) << "the first purchase brings a new hero";
    EXPECT_GT(model::HeroManager::getInstance().getHeroArrByPos().first.size(), ownedBefore);
    EXPECT_EQ(lottery.getBoxViewVoById(1)->isFirstBuy, 1);
    EXPECT_EQ(chestButton(resultWindow(), "btn_ten")->titleText(), "Spin x10");
    player.advance(1);
    expectChestNamesUnderIcons();
    player.screenshot("Lottery_Result_ten");
    EXPECT_TRUE(model::LotteryNetTask::getInstance().pendingDraws().empty());

    // "Spin x10" draws ten again at the price it shows, without a question; a hero already owned comes as souls
    // (the player spins on, his gold topped up, until one does).
    EXPECT_EQ(chestText(resultWindow(), "lab_cost"), "90000");
    cards = {};
    for (int spin = 0; spin < 6 && cards.souls == 0; ++spin) {
        if (spin > 0) {
            ASSERT_TRUE(test::developerCommand(player, "coin 250000"));
            player.advance(0.5);
        }
        const auto again = role.getAssetData().getGold();
        ASSERT_TRUE(player.tap(chestButton(resultWindow(), "btn_ten")));
        ASSERT_TRUE(
            player.waitFor([&] { return role.getAssetData().getGold() == again - 90000; }, "the next ten-draw", 3));
        ASSERT_TRUE(finishReveal(player, &cards));
    }
    EXPECT_GT(cards.souls, 0) << "a hero owned already turns to hero souls";
    ASSERT_TRUE(closeResult(player));

    // The gold chest, its free draw taken: one draw costs diamonds, and asks first.
    ASSERT_TRUE(selectChest(player, 2));
    EXPECT_EQ(chestText(chestWindow(), "lab_cost1"), "280");
    const auto diamonds = role.getAssetData().getDiamond();
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_one")));
    ASSERT_TRUE(player.waitFor("Buy the chest for 280 Diamonds,", 2));
    player.advance(0.4);
    player.screenshot("Lottery_Scene_confirm");
    EXPECT_EQ(role.getAssetData().getDiamond(), diamonds) << "nothing is paid before OK";
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return resultOpen(); }, "the paid gold draw"));
    EXPECT_EQ(role.getAssetData().getDiamond(), diamonds - 280);
    EXPECT_EQ(lottery.getBoxViewVoById(2)->isFirstBuy, 1) << "the first purchase's bonus is used";
    ASSERT_TRUE(finishReveal(player));
    EXPECT_EQ(resultWindow()->boxType(), model::LotteryBoxType::Gold);
    EXPECT_EQ(chestButton(resultWindow(), "btn_ten")->titleText(), "Try again");
    EXPECT_EQ(chestText(resultWindow(), "lab_cost"), "280");
    player.screenshot("Lottery_Result_gold");
    ASSERT_TRUE(closeResult(player));

    // Ten gold chests cost more diamonds than are left: the server refuses, nothing is paid, no result opens.
    const auto left = role.getAssetData().getDiamond();
    const auto goldCoins = role.getAssetData().getGold();
    ASSERT_LT(left, 2500);
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_ten")));
    ASSERT_TRUE(player.waitFor("Buy the chest for 2500 Diamonds,", 2));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Insufficient diamonds", 2));
    player.advance(0.4);
    player.screenshot("Lottery_Scene_refused");
    EXPECT_FALSE(resultOpen());
    EXPECT_EQ(role.getAssetData().getDiamond(), left);
    EXPECT_EQ(role.getAssetData().getGold(), goldCoins);
    EXPECT_TRUE(model::LotteryNetTask::getInstance().pendingDraws().empty());
    player.advance(2.5);

    // A bronze draw whose answer is slow: while it waits, a tap on another chest goes nowhere, and the answer is
    // the bronze chest's.
    ASSERT_TRUE(selectChest(player, 1));
    player.server().controls().delayNext(1500);
    const auto coins = role.getAssetData().getGold();
    ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_one")));
    player.advance(0.2);
    EXPECT_FALSE(player.tapRefused(chestWindow()->box(2)->content()->find("img_bg")).empty());
    EXPECT_FALSE(player.tapRefused(chestButton(chestWindow(), "btn_ten")).empty());
    ASSERT_TRUE(player.waitFor([] { return resultOpen(); }, "the slow bronze draw", 4));
    EXPECT_EQ(resultWindow()->boxType(), model::LotteryBoxType::Copper);
    EXPECT_EQ(role.getAssetData().getGold(), coins - 10000);
    EXPECT_EQ(lottery.getLotterySceneVo().choiceType, 1);
    EXPECT_TRUE(model::LotteryNetTask::getInstance().pendingDraws().empty());
    ASSERT_TRUE(finishReveal(player));
    EXPECT_EQ(chestText(resultWindow(), "lab_cost"), "10000");
    ASSERT_TRUE(closeResult(player));

    // The bronze chest's ten minutes run out while the window is open: within a second its cell and its one draw
    // are free again.
    ASSERT_TRUE(selectChest(player, 1));
    ASSERT_NE(chestText(chestWindow(), "lab_cost1"), "Free");
    const auto price = [] {
        return std::dynamic_pointer_cast<engine::ui::Label>(chestWindow()->box(1)->content()->find("lab_price"))
            ->text();
    };
    ASSERT_NE(price(), "Free");
    player.clock().advance((lottery.getBoxViewVoById(1)->lastFreeTime + 1) * 1000);
    player.advance(1.1);
    EXPECT_EQ(chestText(chestWindow(), "lab_cost1"), "Free");
    EXPECT_EQ(price(), "Free");

    // The list scrolled to its end: the treasure and rare chests below.
    ASSERT_TRUE(player.drag(engine::Vec2{690, 150}, engine::Vec2{690, 560}, 0.4));
    ASSERT_TRUE(player.drag(engine::Vec2{690, 150}, engine::Vec2{690, 560}, 0.4));
    player.advance(1.5);
    player.screenshot("Lottery_Scene_end");
}

// A hero unlocked by its souls whose answer comes only while a chest's hero card waits: its own card stands over
// the chest's, and once its OK closes it, the chest's card still takes the tap and its OK ends the reveal.
TEST(Journey, ChestDrawCardUnderAnother) {
    test::Player player({.role = "champion", .wallMs = kChestNoonMs});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(test::waitForTown(player));
    player.advance(1);
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    const auto circle = test::townScene()->widget->find("treasure");
    for (int drags = 0; drags < 4 && circle->worldBoundingBox().center().x > 900; ++drags) {
        ASSERT_TRUE(player.drag(engine::Vec2{700, 330}, engine::Vec2{300, 330}));
        player.advance(1);
    }
    ASSERT_TRUE(player.tap("treasure"));
    ASSERT_TRUE(player.waitFor([] { return chestWindow() && chestWindow()->box(2); }, "the chests"));
    player.advance(1);

    // One gold draw after another, each paid in diamonds, until one brings a hero card.
    const auto cardUp = [&] { return cards.card() && cards.card()->isVisible() && cards.card()->parent(); };
    bool hero = false;
    for (int draw = 0; draw < 30 && !hero; ++draw) {
        ASSERT_TRUE(selectChest(player, 2));
        ASSERT_TRUE(player.tap(chestButton(chestWindow(), "btn_one")));
        player.advance(1);
        if (player.shows("Buy the chest for")) {
            ASSERT_TRUE(player.tap("btn_ok"));
        }
        ASSERT_TRUE(player.waitFor([] { return resultOpen(); }, "the draw's result"));
        hero = player.waitFor(cardUp, "a hero card", 2);
        if (!hero) {
            ASSERT_TRUE(finishReveal(player));
            ASSERT_TRUE(closeResult(player));
        }
    }
    ASSERT_TRUE(hero) << "no hero in thirty gold draws";
    player.advance(5);
    const auto chestCard = cards.card();

    // Grosk's unlock answered now: his card over the chest's, tapped on to Grosk and closed by its OK.
    constexpr int kGrosk = 10005;
    ASSERT_FALSE(model::HeroManager::getInstance().getHeroInfoByBaseId(kGrosk)->isOwned());
    model::HeroManager::getInstance().sendHeroUpgrade(kGrosk);
    ASSERT_TRUE(player.waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName("GuideHeroAnimScene"); },
                               "Grosk's card window"));
    ASSERT_TRUE(player.waitFor([&] { return cardUp() && cards.card() != chestCard; }, "Grosk's card", 3));
    player.advance(5);
    ASSERT_TRUE(player.tap(cards.card()->getClickWidget()));
    ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "Grosk himself", 3));
    player.advance(1);
    ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
    ASSERT_TRUE(player.waitFor([] { return !WindowCtrl::getInstance().hasOpeningWinByName("GuideHeroAnimScene"); },
                               "Grosk's card closing"));
    player.advance(1);

    // The chest's card again, as it was: the tap goes on to its hero, whose OK ends the reveal.
    ASSERT_TRUE(chestCard->isVisible() && chestCard->parent());
    EXPECT_FALSE(resultWindow()->buttonsOn());
    player.screenshot("Lottery_Result_card_again");
    ASSERT_TRUE(player.tap(chestCard->getClickWidget()));
    ASSERT_TRUE(player.waitFor([&] { return !chestCard->isVisible(); }, "the chest's card turning", 2));
    ASSERT_TRUE(player.waitFor([&] { return cards.heroPanel() != nullptr; }, "the chest's hero", 3));
    player.advance(1);
    ASSERT_TRUE(player.tap(cards.heroPanel()->find("btn_ok")));
    ASSERT_TRUE(player.waitFor([] { return resultWindow()->buttonsOn(); }, "the reveal's end"));
    EXPECT_FALSE(chestCard->parent()) << "the chest's card is gone with its OK";
    ASSERT_TRUE(closeResult(player));
}

}  // namespace
