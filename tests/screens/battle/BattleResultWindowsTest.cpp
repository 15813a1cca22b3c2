// The windows that close a battle, in the real client on the battle's window layer: the victory with its
// details, stars and counter; the card settlement with its free prize, its paid card and the faults mended there;
// the defeat with its suggestions; the damage statistics; and the end of a replay.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "framework/GameLayerMgr.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultData.h"
#include "model/core/BattleEnums.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/error_code.pb.h"
#include "screens/battle/result/BattleFailView.h"
#include "screens/battle/result/BattleHurtRecordView.h"
#include "screens/battle/result/BattlePlaybackView.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleStatisticView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "support/Player.h"
#include "widgets/HeroIcon.h"
#include "widgets/ItemIcon.h"
#include "widgets/MonsterIcon.h"

namespace {

namespace WT = model::BattleWindowType;
using screens::BattleWindowManager;
namespace Card = model::BattleCardAwardType;
// Any settlement type but NORMAL settles by the cards.
constexpr int kCardSettlement = 2;

std::shared_ptr<model::Item> item(int baseId, int quantity) {
    auto made = std::make_shared<model::Item>();
    made->setItemInfo(0, baseId, quantity);
    return made;
}

model::BattleAwardCardData card(int isAward, int baseId) {
    return {.isAward = isAward, .itemData = item(baseId, 1)};
}

battle::HurtSummaryEntry hurt(int baseId, double amount, int pos) {
    battle::HurtSummaryEntry entry;
    entry.hurt = amount;
    entry.baseInfo.baseId = baseId;
    entry.pos = pos;
    return entry;
}

class BattleResultWindows : public ::testing::Test, public base::Owner {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
        framework::WindowCtrl::getInstance().enter();
        player->step();
        // The battle's map behind its closing windows, as a player sees them at the end of a fight.
        auto map = engine::Sprite::create("ui/scene/meadow_road.jpg");
        map->setAnchorPoint({0, 0});
        map->setContentSize(engine::kDesignSize);
        framework::GameLayerMgr::getInstance().getSceneLayer()->addChild(map);
        layer = engine::Node::create();
        // Below the window controller's layers, as the battle scene's windows are below its message boxes.
        framework::GameLayerMgr::getInstance().getSceneLayer()->addChild(layer);
        windows().setWindowLayer(layer);
        auto& notifier = framework::Notifier::getInstance();
        notifier.regist(CmdName::BATTLE_RSP_END, {*this, "end", [this] { ++ends; }});
        notifier.regist(CmdName::BATTLE_OPEN_STATISTIC_VIEW, {*this, "stats", [this] { ++statistics; }});
        model::CharacterManager::getInstance().getTeamData()._lev = 10;
        auto& heroes = model::HeroManager::getInstance();
        heroes.addHero(10001, 12, 3, 40, nullptr, nullptr);
        heroes.addHero(10002, 9, 2, 0, nullptr, nullptr);
        auto& team = model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Normal);
        team.clear();
        team[1] = 10001;
        team[3] = 10002;
    }
    void TearDown() override { windows().closeAllWindow(); }

    static BattleWindowManager& windows() { return BattleWindowManager::getInstance(); }
    template <class W>
    static std::shared_ptr<W> shown(std::string_view key) {
        return std::dynamic_pointer_cast<W>(windows().window(key));
    }
    static model::BattleResultData victory(int settlementType, int stars) {
        model::BattleResultData result;
        result.resultType = model::BattleResultType::VICTORY;
        result.settlementType = settlementType;
        result.numStars = stars;
        result.exp = 36;
        result.gold = 340;
        result.heroExp = 80;
        result.skillPoint = 3;
        result.itemList = {item(40001, 1), item(40002, 3)};
        return result;
    }
    // The card view once the details have handed over and the cards are dealt.
    std::shared_ptr<screens::BattleSettlementCardView> dealtCards(const model::BattleResultData& result) {
        // The player has signed in to no zone here, so a purchase gets no answer: the replies are played by hand.
        player->setInFlight([] { return 0; });
        windows().openWindow(WT::SETTLEMENT_VIEW, result);
        auto shell = shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW);
        EXPECT_TRUE(player->waitFor([&] { return shell->cardView() && shell->cardView()->isOpen(); }, "card view"));
        auto cards = shell->cardView();
        EXPECT_TRUE(player->waitFor([&] { return cards->freeCards()[3]->isCardEnabled(); }, "the deal"));
        return cards;
    }

    std::unique_ptr<test::Player> player;
    std::shared_ptr<engine::Node> layer;
    int ends = 0;
    int statistics = 0;
};

TEST_F(BattleResultWindows, AVictoryShowsItsStarsGainsCardsAndItemsThenLetsThePlayerLeave) {
    windows().openWindow(WT::SETTLEMENT_VIEW, victory(model::BattleSettlementType::NORMAL, 2));
    auto shell = shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW);
    ASSERT_TRUE(shell);
    // A normal settlement shows the victory logo whatever the stars; two stars stand at 100 and 200.
    EXPECT_EQ(shell->title()->picture(), "i18n_btsui_victory_logo.png");
    EXPECT_FLOAT_EQ(shell->stars()[0]->position().x, 100);
    EXPECT_FLOAT_EQ(shell->stars()[1]->position().x, 200);
    EXPECT_FALSE(shell->stars()[2]->isVisible());
    const auto details = shell->normalView();
    EXPECT_FALSE(details->confirmButton()->isEnabled());
    EXPECT_TRUE(details->dataButton()->isEnabled());
    // The counter pops after 0.6 s and then counts 0, 1, 2, 3 in 80 ms steps.
    player->advance(0.5);
    EXPECT_FALSE(shell->skillPointPanel()->isVisible());
    player->advance(0.4);
    EXPECT_EQ(shell->skillPointLabel()->string(), "0");
    player->advance(0.3);
    EXPECT_EQ(shell->skillPointLabel()->string(), "3");
    ASSERT_TRUE(player->waitFor([&] { return details->confirmButton()->isEnabled(); }, "the details' end"));
    EXPECT_TRUE(player->shows("Lv.10"));
    EXPECT_TRUE(player->shows("+36"));
    EXPECT_TRUE(player->shows("+340"));
    ASSERT_EQ(details->shownHeroes().size(), 2u);
    EXPECT_TRUE(player->shows("EXP+80"));
    ASSERT_EQ(details->shownItems().size(), 2u);
    for (const auto& icon : details->shownItems())
        EXPECT_TRUE(icon->isEnabled());
    player->screenshot("battle_settlement_normal");
    ASSERT_TRUE(player->tap(details->dataButton()));
    EXPECT_EQ(statistics, 1);
    ASSERT_TRUE(player->tap(details->confirmButton()));
    EXPECT_EQ(ends, 1);
}

TEST_F(BattleResultWindows, AHerosBarIsFullOnceTheGainReachesTheNextLevel) {
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(10001);
    ASSERT_TRUE(hero);
    const int need = heroes.getLevExp(hero->cur_lev + 1);
    ASSERT_GT(need, hero->exp);
    EXPECT_DOUBLE_EQ(screens::SettlementHeroIcon::fillOf(10001, need - hero->exp), 1);
    EXPECT_DOUBLE_EQ(screens::SettlementHeroIcon::fillOf(10001, need), 1);
    EXPECT_NEAR(screens::SettlementHeroIcon::fillOf(10001, 0), static_cast<double>(hero->exp) / need, 1e-9);
}

TEST_F(BattleResultWindows, TheFreePrizeGoesToTheTappedCardAndTheRowThenShowsWhatTheOthersHeld) {
    auto result = victory(kCardSettlement, 3);
    result.freeAwardList = {card(Card::SHOW, 40002), card(Card::AWARD, 40001), card(Card::SHOW, 40003),
                            card(Card::SHOW, 41001)};
    result.payAwardList = {card(Card::SHOW, 40001), card(Card::AWARD, 41001), card(Card::SHOW, 40002),
                           card(Card::SHOW, 40003)};
    result.payCardCostType = 1;
    result.payCardCostValue = 5000;
    auto cards = dealtCards(result);
    auto shell = shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW);
    EXPECT_EQ(shell->title()->picture(), "i18n_btsui_perfect_clearance_title.png");
    EXPECT_FLOAT_EQ(shell->stars()[2]->position().x, 225);
    EXPECT_FALSE(cards->payPanel()->isVisible());
    EXPECT_FALSE(cards->confirmButton()->isEnabled());
    // A paid card tapped before the free row shows does nothing, though it is enabled (its row is hidden, so
    // the tap is handed over as the card would).
    ASSERT_TRUE(cards->payCards()[0]->isCardEnabled());
    cards->onCardTap(*cards->payCards()[0]);
    EXPECT_TRUE(cards->pending().empty());
    const auto& chosen = cards->freeCards()[2];
    ASSERT_TRUE(player->tap(chosen));
    EXPECT_TRUE(chosen->isPrize());
    // A second free card does nothing.
    ASSERT_TRUE(player->tap(cards->freeCards()[0]));
    EXPECT_FALSE(cards->freeCards()[0]->item());
    ASSERT_TRUE(player->waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal"));
    EXPECT_TRUE(cards->confirmButton()->isEnabled());
    EXPECT_TRUE(cards->dataButton()->isEnabled());
    // The shown items go to the other cards in slot order.
    EXPECT_EQ(cards->freeCards()[0]->item()->mode->base_id, 40002);
    EXPECT_EQ(cards->freeCards()[1]->item()->mode->base_id, 40003);
    EXPECT_EQ(cards->freeCards()[3]->item()->mode->base_id, 41001);
    ASSERT_TRUE(player->waitFor([&] { return chosen->isItemShown(); }, "the prize's face"));
    EXPECT_EQ(chosen->item()->mode->base_id, 40001);
    EXPECT_EQ(cards->priceLabel()->text(), "5000");
    player->advance(0.5);
    player->screenshot("battle_settlement_card");
    // Every name, the longest among them, stays clear of its card's rim.
    constexpr float kRim = 22;  // the rim and the studs in its corners, level with the name
    for (const auto& card : cards->freeCards()) {
        ASSERT_TRUE(card->isItemShown());
        const auto box = card->worldBoundingBox();
        const auto label = card->itemLabel()->worldBoundingBox();
        EXPECT_GE(label.minX(), box.minX() + kRim) << card->itemLabel()->text();
        EXPECT_LE(label.maxX(), box.maxX() - kRim) << card->itemLabel()->text();
    }

    // Gold: the card is asked for at once, with no box. While it waits, other paid cards are not bought too.
    ASSERT_TRUE(player->tap(cards->payCards()[1]));
    ASSERT_EQ(cards->pending().size(), 1u);
    ASSERT_TRUE(player->tap(cards->payCards()[2]));
    ASSERT_TRUE(player->tap(cards->payCards()[1]));
    EXPECT_EQ(cards->pending().size(), 1u);
    // A refusal frees the card, so that a tap asks again; a success reveals the paid prize on it.
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::err_not_enough_coin));
    EXPECT_TRUE(cards->pending().empty());
    EXPECT_FALSE(cards->payCards()[1]->item());
    ASSERT_TRUE(player->tap(cards->payCards()[1]));
    ASSERT_EQ(cards->pending().size(), 1u);
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::success));
    EXPECT_TRUE(cards->payCards()[1]->isPrize());
    EXPECT_EQ(cards->payCards()[1]->item()->mode->base_id, 41001);
    // After the paid prize no further card is bought.
    ASSERT_TRUE(player->tap(cards->payCards()[3]));
    EXPECT_TRUE(cards->pending().empty());
    ASSERT_TRUE(player->waitFor([&] { return cards->payCards()[3]->isItemShown(); }, "the paid row's reveal"));
    player->screenshot("battle_settlement_card_paid");
    ASSERT_TRUE(player->tap(cards->confirmButton()));
    EXPECT_EQ(ends, 1);
}

// A finger that lands near a card's rim, inside it, turns that card and no neighbour: each free card in turn,
// touched a few points in from each of its corners.
TEST_F(BattleResultWindows, ATapNearACardsRimGivesThePrizeToThatCard) {
    constexpr float kIn = 5;
    for (int slot = 0; slot < 4; ++slot) {
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE("card " + std::to_string(slot + 1) + ", corner " + std::to_string(corner));
            auto result = victory(kCardSettlement, 3);
            result.freeAwardList = {card(Card::SHOW, 40002), card(Card::AWARD, 40001), card(Card::SHOW, 40003),
                                    card(Card::SHOW, 41001)};
            auto cards = dealtCards(result);
            const auto box = cards->freeCards()[slot]->worldBoundingBox();
            const engine::Vec2 at{corner % 2 == 0 ? box.minX() + kIn : box.maxX() - kIn,
                                  corner / 2 == 0 ? box.minY() + kIn : box.maxY() - kIn};
            ASSERT_TRUE(player->drag(at, at, 0));
            for (int other = 0; other < 4; ++other)
                EXPECT_EQ(cards->freeCards()[other]->isPrize(), other == slot) << "card " << other + 1;
            windows().closeAllWindow();
        }
    }
}

TEST_F(BattleResultWindows, DiamondCardsAskFirstAndTooFewDiamondsBuyNothing) {
    auto result = victory(kCardSettlement, 2);
    result.freeAwardList = {card(Card::AWARD, 40001), card(Card::SHOW, 40002), card(Card::SHOW, 40003),
                            card(Card::SHOW, 41001)};
    result.payAwardList = result.freeAwardList;
    result.payCardCostType = 2;
    result.payCardCostValue = 20;
    auto cards = dealtCards(result);
    EXPECT_EQ(shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW)->title()->picture(),
              "i18n_btsui_clearance_title.png");
    // No tap within five seconds: a free card is drawn for the player.
    player->advance(5.1);
    int prizes = 0;
    for (const auto& free : cards->freeCards())
        prizes += free->isPrize() ? 1 : 0;
    EXPECT_EQ(prizes, 1);
    ASSERT_TRUE(player->waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal"));
    model::CharacterManager::getInstance().getAssetData()._diamond = 500;
    ASSERT_TRUE(player->tap(cards->payCards()[0]));
    ASSERT_TRUE(player->waitFor("Are you sure you want to spend 20 diamonds to draw?"));
    EXPECT_TRUE(cards->pending().empty());
    player->advance(0.3);  // the box's opening pop
    const auto box = framework::WindowCtrl::getInstance().cachedWin(CmdName::Comm_MsgBox.name);
    ASSERT_TRUE(box);
    ASSERT_TRUE(player->tap(std::dynamic_pointer_cast<engine::ui::Button>(box->uiLayer->find("btn_ok"))));
    EXPECT_TRUE(player->waitFor([&] { return cards->pending().size() == 1; }, "the purchase"));
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::failed));
    EXPECT_TRUE(cards->pending().empty());
    // Too few diamonds: the box says so and nothing is bought.
    player->advance(0.5);
    model::CharacterManager::getInstance().getAssetData()._diamond = 5;
    ASSERT_TRUE(player->tap(cards->payCards()[0]));
    ASSERT_TRUE(player->waitFor("Insufficient diamonds"));
    EXPECT_TRUE(cards->pending().empty());
}

TEST_F(BattleResultWindows, AFreeRowWithoutAPrizeStillShowsItsCardsAndLetsThePlayerGoOn) {
    auto result = victory(kCardSettlement, 1);
    result.freeAwardList = {card(Card::SHOW, 40001), card(Card::SHOW, 40002), card(Card::SHOW, 40003),
                            card(Card::SHOW, 41001)};
    auto cards = dealtCards(result);
    ASSERT_TRUE(player->tap(cards->freeCards()[1]));
    ASSERT_TRUE(player->waitFor([&] { return cards->confirmButton()->isEnabled(); }, "the buttons"));
    for (const auto& free : cards->freeCards()) {
        EXPECT_FALSE(free->isPrize());
        EXPECT_TRUE(free->item());
    }
    EXPECT_TRUE(cards->payPanel()->isVisible());
}

// A paid row sells cards only while it has something to give: a row without a prize shows what it held after one
// purchase and sells no second card, and a row with no entries sells none.
TEST_F(BattleResultWindows, APaidRowThatHasNothingLeftToGiveSellsNoCard) {
    auto result = victory(kCardSettlement, 2);
    result.freeAwardList = {card(Card::AWARD, 40001), card(Card::SHOW, 40002), card(Card::SHOW, 40003),
                            card(Card::SHOW, 41001)};
    result.payAwardList = {card(Card::SHOW, 40002), card(Card::SHOW, 40001), card(Card::SHOW, 41001),
                           card(Card::SHOW, 40003)};
    result.payCardCostType = 1;
    result.payCardCostValue = 5000;
    auto cards = dealtCards(result);
    ASSERT_TRUE(player->tap(cards->freeCards()[0]));
    ASSERT_TRUE(player->waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal"));
    ASSERT_TRUE(player->tap(cards->payCards()[1]));
    ASSERT_EQ(cards->pending().size(), 1u);
    framework::Notifier::getInstance().dispatchCmd(CmdName::BATTLE_PAY_LOTTERY_RSP,
                                                   static_cast<int>(pb::msg_ret::success));
    EXPECT_FALSE(cards->payCards()[1]->isPrize());
    ASSERT_TRUE(player->tap(cards->payCards()[2]));
    EXPECT_TRUE(cards->pending().empty()) << "a second card of a row without a prize was sold";
    ASSERT_TRUE(player->waitFor([&] { return cards->payCards()[3]->isItemShown(); }, "the paid row's reveal"));
    for (const auto& paid : cards->payCards())
        EXPECT_TRUE(paid->item());
    ASSERT_TRUE(player->tap(cards->payCards()[0]));
    EXPECT_TRUE(cards->pending().empty());
    windows().closeAllWindow();

    result.payAwardList.clear();
    cards = dealtCards(result);
    ASSERT_TRUE(player->tap(cards->freeCards()[2]));
    ASSERT_TRUE(player->waitFor([&] { return cards->payPanel()->isVisible(); }, "the free row's reveal"));
    ASSERT_TRUE(player->tap(cards->payCards()[0]));
    EXPECT_TRUE(cards->pending().empty()) << "a card of an empty row was sold";
}

TEST_F(BattleResultWindows, ACardSettlementWithNoFreeCardsEndsWithTheDetails) {
    auto result = victory(kCardSettlement, 2);
    windows().openWindow(WT::SETTLEMENT_VIEW, result);
    auto shell = shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW);
    ASSERT_TRUE(player->waitFor([&] { return shell->normalView()->confirmButton()->isEnabled(); }, "confirm"));
    EXPECT_FALSE(shell->cardView());
    // A card settlement offers no statistics and shows no items in its details.
    EXPECT_FALSE(shell->normalView()->dataButton()->isEnabled());
}

TEST_F(BattleResultWindows, ATreasureStageShowsItsGradeInPlaceOfStars) {
    auto result = victory(model::BattleSettlementType::NORMAL, 2);
    result.isTreasureDungeon = true;
    windows().openWindow(WT::SETTLEMENT_VIEW, result);
    auto shell = shown<screens::BattleSettlementView>(WT::SETTLEMENT_VIEW);
    player->advance(1.5);
    EXPECT_TRUE(shell->grade()->isVisible());
    EXPECT_EQ(shell->grade()->picture(), "i18n_bui_treasure_level_2.png");
    for (const auto& star : shell->stars())
        EXPECT_FALSE(star->isVisible());
    result.numStars = 0;
    windows().openWindow(WT::SETTLEMENT_VIEW, result);
    player->advance(1.5);
    EXPECT_FALSE(shell->grade()->isVisible());
}

TEST_F(BattleResultWindows, ADefeatOffersTheSuggestionsOfTheTeamsLevelAndItsDataOpensTheStatistics) {
    using Link = screens::BattleFailView::LinkWins;
    model::BattleResultData result;
    result.resultType = model::BattleResultType::FAIL;
    result.exp = 0;
    result.gold = 55;
    result.itemList = {item(40001, 2)};
    windows().openWindow(WT::FAIL_VIEW, result);
    auto fail = shown<screens::BattleFailView>(WT::FAIL_VIEW);
    ASSERT_TRUE(fail);
    player->advance(0.3);
    EXPECT_TRUE(player->shows("+0"));
    EXPECT_TRUE(player->shows("+55"));
    EXPECT_EQ(fail->shownItems().size(), 1u);
    // At level 10 three of the sample rows are open: all three show, evenly spread.
    std::vector<float> xs;
    for (const auto& icon : fail->functionIcons()) {
        EXPECT_TRUE(icon->isEnabled());
        xs.push_back(icon->position().x);
    }
    EXPECT_FLOAT_EQ(xs[1] - xs[0], xs[2] - xs[1]);
    player->screenshot("battle_fail");
    ASSERT_TRUE(player->tap("button_data"));
    EXPECT_EQ(statistics, 1);

    // The statistics over the defeat: damage with commas, the greatest of either side full, empty rows hidden.
    battle::HurtSummary summary;
    summary.pvType = model::BattleType::PVE;
    summary.type = model::BattleType::DUNGEON;
    summary.allyTeam = {hurt(10001, 1234567, 1), hurt(10002, 617283.5, 3), hurt(10001, 0, 4), hurt(10002, 900, 6)};
    summary.enemyTeam = {hurt(300001, 400000, 1), hurt(300002, 1000, 2), hurt(300003, 0, 5)};
    windows().openWindow(WT::STATISTIC_VIEW, summary);
    auto stats = shown<screens::BattleStatisticView>(WT::STATISTIC_VIEW);
    player->advance(0.6);
    const auto& allies = stats->recordView()->allyRows();
    const auto& enemies = stats->recordView()->enemyRows();
    EXPECT_EQ(allies[0]->hurtLabel()->text(), "1,234,567");
    EXPECT_FLOAT_EQ(allies[0]->bar()->percent(), 100);
    EXPECT_NEAR(allies[1]->bar()->percent(), 50, 0.01);
    EXPECT_TRUE(allies[3]->isVisible());
    EXPECT_FALSE(allies[4]->isVisible());
    EXPECT_FALSE(enemies[3]->isVisible());
    EXPECT_TRUE(enemies[0]->monsterIcon()->isVisible());
    EXPECT_FLOAT_EQ(enemies[2]->bar()->percent(), 0);
    player->fixtureScreenshot("battle_statistic");
    ASSERT_TRUE(player->tap(stats->uiLayer->find("button_close")));
    EXPECT_FALSE(windows().isShown(WT::STATISTIC_VIEW));
    EXPECT_TRUE(windows().isShown(WT::FAIL_VIEW));
    ASSERT_TRUE(player->tap("button_ok"));
    EXPECT_EQ(ends, 1);

    // A stronger team is offered three of the six at random: in time the three about gear come up together.
    model::CharacterManager::getInstance().getTeamData()._lev = 30;
    const auto shownIds = [&] {
        std::set<int> ids;
        for (const auto& icon : fail->functionIcons())
            if (icon->isEnabled()) ids.insert(icon->data().windowId);
        return ids;
    };
    const std::set<int> gear{Link::eqm_enchant, Link::eqm_identify, Link::eqm_gem};
    bool seen = false;
    for (int opening = 0; opening < 300 && !seen; ++opening) {
        windows().closeWindow(WT::FAIL_VIEW);
        windows().openWindow(WT::FAIL_VIEW, result);
        EXPECT_EQ(shownIds().size(), 3U);
        seen = shownIds() == gear;
    }
    ASSERT_TRUE(seen);
    player->advance(0.3);
    player->screenshot("battle_fail_later");
}

TEST_F(BattleResultWindows, ATeamBelowEverySuggestionSeesNoneAndASuggestionWithoutGearToastsAfterLeaving) {
    model::CharacterManager::getInstance().getTeamData()._lev = 0;
    windows().openWindow(WT::FAIL_VIEW, model::BattleResultData{});
    auto fail = shown<screens::BattleFailView>(WT::FAIL_VIEW);
    for (const auto& icon : fail->functionIcons())
        EXPECT_FALSE(icon->isEnabled());
    EXPECT_TRUE(fail->shownItems().empty());
    screens::BattleFailView::followSuggestion(screens::BattleFailView::LinkWins::eqm_powered);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->waitFor("gear can be enhanced once it is equipped"));
}

// Each suggestion leaves the battle and then leads where its window id says: the leading hero's skills, the list
// of heroes, or the forge panel of the worn gear, whose lack is told once the battle is left; any other id only
// leaves.
TEST_F(BattleResultWindows, EachSuggestionLeavesTheBattleForWhatItsWindowIdNames) {
    using Link = screens::BattleFailView::LinkWins;
    std::vector<std::vector<int>> panels;
    framework::Notifier::getInstance().regist(
        CmdName::CtrlRoleLeftPanel, framework::Notifier::Stays<std::vector<int>>{
                                        *this, "panel", [&](const std::vector<int>& p) { panels.push_back(p); }});
    auto& windows = framework::WindowCtrl::getInstance();
    screens::BattleFailView::followSuggestion(Link::hero_skill);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->waitFor([&] { return windows.hasOpeningWinByName(CmdName::Hero_View.name); }, "the hero"));
    EXPECT_EQ(panels, (std::vector<std::vector<int>>{{model::HeroHelper::leftPanelType::skillView}}));
    windows.closeAllWin();
    player->advance(0.5);

    screens::BattleFailView::followSuggestion(Link::hero_upgrade);
    EXPECT_TRUE(player->waitFor([&] { return windows.hasOpeningWinByName(CmdName::Hero_List_View.name); },
                                "the list of heroes"));
    windows.closeAllWin();
    player->advance(0.5);

    struct Bare {
        int windowId;
        const char* told;
    };
    for (const Bare& bare : {Bare{Link::eqm_enchant, "gear can be enchanted once it is equipped"},
                             Bare{Link::eqm_identify, "equipped that can be appraised (purple gear or above)"},
                             Bare{Link::eqm_gem, "gear can be inserted with gems once it is equipped"}}) {
        screens::BattleFailView::followSuggestion(bare.windowId);
        EXPECT_TRUE(player->waitFor(bare.told)) << bare.windowId;
        player->advance(3);  // the toast goes
    }
    screens::BattleFailView::followSuggestion(5);
    EXPECT_EQ(ends, 6) << "every suggestion leaves the battle";
    EXPECT_EQ(panels.size(), 1U);
}

TEST_F(BattleResultWindows, TheEndOfAReplayMarksTheWinnerAndHidesTheOtherSideAgainstMonsters) {
    screens::PlaybackSummary replay;
    replay.summary.pvType = model::BattleType::PVP;
    replay.summary.allyTeam = {hurt(10001, 5200, 1), hurt(10002, 2600, 3)};
    replay.summary.enemyTeam = {hurt(10003, 4100, 2)};
    replay.myHeroInfo = model::RecordedRole{.name = "Aldric", .level = 24, .faceId = 10001};
    replay.enemyHeroInfo = model::RecordedRole{.name = "Morwenna of the Vale", .level = 27, .faceId = 10003};
    replay.result = model::BattleResultType::FAIL;
    windows().openWindow(WT::PLAYBACK_VIEW, replay);
    auto playback = shown<screens::BattlePlaybackView>(WT::PLAYBACK_VIEW);
    player->advance(0.6);
    EXPECT_TRUE(playback->rightRow()->isVisible());
    EXPECT_EQ(playback->leftRow()->logo()->picture(), "i18n_bui_lost_logo.png");
    EXPECT_EQ(playback->rightRow()->logo()->picture(), "i18n_bui_win_logo.png");
    EXPECT_EQ(playback->rightRow()->nameLabel()->text(), "Morwenna of the Vale");
    EXPECT_TRUE(playback->recordView()->enemyRows()[0]->heroIcon()->isVisible());
    player->screenshot("battle_playback");
    // Watching again leaves the battle first; with no record kept nothing more happens.
    ASSERT_TRUE(player->tap("button_again"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(model::BattleManager::getInstance().isBattle());

    replay.summary.pvType = model::BattleType::PVE;
    replay.result = model::BattleResultType::VICTORY;
    windows().openWindow(WT::PLAYBACK_VIEW, replay);
    EXPECT_FALSE(playback->rightRow()->isVisible());
    EXPECT_EQ(playback->leftRow()->logo()->picture(), "i18n_bui_win_logo.png");
    // The window of the first opening is the one used again.
    EXPECT_EQ(shown<screens::BattlePlaybackView>(WT::PLAYBACK_VIEW), playback);
    ASSERT_TRUE(player->tap("button_quit"));
    EXPECT_EQ(ends, 2);
}

}  // namespace
