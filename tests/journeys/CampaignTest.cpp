// The campaign map as a player meets it, by taps against the stand-in server: the town's campaign building opens
// the map on the furthest chapter, scrolled to the newest stage; the page is dragged sideways; a cleared stage and
// the newest one are tapped (the stage's own window comes with the preparation window); the newest stage is won,
// its stars rise, the next chapter and the HARD difficulty open; the pages are turned, the tabs switched; the
// progress is asked of the server again and agrees; and the 05:00 reset gives the used attempts back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Owner.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/guide/GuideDataProxy.h"
#include "model/role/CharacterCfg.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamVO.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/dungeon/DungeonBoxView.h"
#include "screens/dungeon/DungeonPerpare.h"
#include "screens/dungeon/DungeonRaidsView.h"
#include "screens/dungeon/DungeonView.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "StoneChains.h"
#include "StoryReading.h"

namespace {

using model::DungeonDiffType::HARD;
using model::DungeonDiffType::NORMAL;
namespace WT = model::BattleWindowType;

screens::DungeonView* map() {
    return screens::DungeonView::getInstance();
}

// The widget's box in screen units.
engine::Rect screenBox(const engine::ui::Widget& widget) {
    const auto box = widget.boundingBox();
    const auto* parent = widget.parent();
    const auto low = parent->convertToWorldSpace(box.origin);
    const auto high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

bool mapOpen() {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name);
}

screens::DungeonItem* itemOf(int stageId) {
    if (!map()) return nullptr;
    for (auto* item : map()->pageItems())
        if (item->dungeonId() == stageId) return item;
    return nullptr;
}

// The star pictures that fall onto a stage's button while its new stars rise; none once they have landed.
int risingStars(const screens::DungeonItem& item) {
    int count = 0;
    for (const auto& child : item.button()->children())
        if (const auto* star = dynamic_cast<const engine::ui::ImageView*>(child.get());
            star && star->picture() == "golden_star.png")
            ++count;
    return count;
}

bool isOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

template <class W>
std::shared_ptr<W> window(std::string_view key) {
    return std::dynamic_pointer_cast<W>(framework::WindowCtrl::getInstance().cachedWin(key));
}

std::string labelText(const framework::WindowBase& window, std::string_view name) {
    const auto label = std::dynamic_pointer_cast<engine::ui::Label>(window.uiLayer->find(name));
    return label ? label->text() : std::string("(no label ") + std::string(name) + ")";
}

TEST(Journey, Campaign) {
    // Chapter 1 cleared at NORMAL up to its last stage, the warlord's palisade.
    test::Player player({.role = "campaigner"});
    ASSERT_TRUE(test::signIn(player));
    auto& campaign = model::DungeonManager::getInstance();
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([] { return mapOpen() && map(); }, "the campaign map"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Chap. One : Ashen Road"));
    ASSERT_TRUE(map()->furthestItem());
    EXPECT_EQ(map()->furthestItem()->dungeonId(), 10008);
    EXPECT_TRUE(map()->marker()->isVisible());
    EXPECT_TRUE(map()->hero()->isVisible());  // on the stage before, which has its stars
    // No tab before chapter 1 is cleared, no page arrow on the only page there is.
    EXPECT_FALSE(player.isShown("button_level_normal"));
    EXPECT_FALSE(player.isShown("button_turn_left"));
    EXPECT_FALSE(player.isShown("button_turn_right"));
    // The padlocks of the three locked difficulties stand whole on the screen.
    for (const char* tip : {"img_tip1", "img_tip2", "img_tip3"}) {
        const auto box = screenBox(*player.find(tip));
        EXPECT_GE(box.minX(), 0) << tip;
        EXPECT_LE(box.maxX(), 960) << tip;
    }
    // The view has scrolled to the newest stage at the right end.
    EXPECT_GT(map()->scrollView()->percentHorizontal(), 50);
    player.screenshot("Dungeon_View");
    player.screenshot("dungeon_chapter_1");
    // The marker's arrow, at the top of its bob over any stage of the page, stays below the chapter's title.
    float arrowTop = 0;
    for (int frame = 0; frame < test::Player::kFramesPerSecond; ++frame) {
        arrowTop = std::max(arrowTop, map()->marker()->partsBounds().maxY());
        player.advance(test::Player::kFrameSeconds);
    }
    const float titleBottom = player.find("title_plate")->worldBoundingBox().minY();
    for (auto* item : map()->pageItems()) {
        const float stand = item->getPosition().y - 0.35F * item->getSize().height;
        const float top = map()->scrollView()->innerContainer()->convertToWorldSpace({0, stand + arrowTop}).y;
        EXPECT_LT(top, titleBottom) << "the marker over stage " << item->dungeonId();
    }

    // The page follows the finger.
    const float before = map()->scrollView()->innerContainerPosition().x;
    ASSERT_TRUE(player.drag({300, 150}, {800, 150}));
    player.advance(1);
    EXPECT_GT(map()->scrollView()->innerContainerPosition().x, before);

    // A cleared stage: the hero stands on it and attacks, and after a second its window would open.
    ASSERT_TRUE(player.tap(itemOf(10002)->button()));
    EXPECT_TRUE(map()->isLocked());
    EXPECT_EQ(map()->hero()->position(), itemOf(10002)->getPosition());
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the preparation window", 2));
    EXPECT_TRUE(player.shows("Mossy Ford"));  // the title names the stage
    player.advance(0.5);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(
        window<screens::DungeonPerpare>(CmdName::DungeonPerpare.name)->close_btn)));
    player.advance(0.5);
    EXPECT_FALSE(map()->isLocked());  // the preparation window lets the map go when it closes

    // The newest stage: the hero runs there, and its window comes 1.4 s after the tap.
    player.advance(3);
    ASSERT_TRUE(player.drag({800, 150}, {200, 150}));
    player.advance(1);
    ASSERT_TRUE(player.tap(itemOf(10008)->button()));
    player.advance(0.2);
    EXPECT_NE(map()->hero()->position(), itemOf(10002)->getPosition());
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the preparation window", 2));
    ASSERT_EQ(campaign.getCurrentHandleDungeonData()->_id, 10008);

    // The preparation window starts the battle with the stage and the NORMAL team; the map stays behind it.
    auto& battles = model::BattleManager::getInstance();
    auto& stage = screens::BattleSceneRunner::getInstance();
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5));
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    auto& windows = screens::BattleWindowManager::getInstance();
    // The warlord's fall is told before the result shows.
    ASSERT_TRUE(journeys::readStoriesUntil(
        player, [&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory window", 400));
    EXPECT_EQ(model::GuideDataProxy::getInstance().nowEventId, 51012);
    ASSERT_EQ(battles.getBattleResultData()->resultType, model::BattleResultType::VICTORY);
    ASSERT_TRUE(journeys::leaveVictory(player));

    // Back on the map: the stage's stars rise, chapter 2 and the HARD difficulty are open.
    ASSERT_TRUE(player.waitFor([] { return mapOpen() && itemOf(10008) && risingStars(*itemOf(10008)) > 0; },
                               "the new stars rising", 5));
    ASSERT_TRUE(player.waitFor([] { return risingStars(*itemOf(10008)) == 0; }, "the new stars landed", 3));
    EXPECT_GT(itemOf(10008)->getScore(), 0);
    player.advance(3);
    EXPECT_GT(campaign.getDungeonData(10008, NORMAL)->_score, 0);
    ASSERT_NE(campaign.getScheduleDungeonData(10101, NORMAL), nullptr);
    ASSERT_NE(campaign.getScheduleDungeonData(10001, HARD), nullptr);
    EXPECT_TRUE(player.isShown("button_level_normal"));
    EXPECT_TRUE(player.isShown("button_level_hard"));
    EXPECT_FALSE(player.isShown("button_level_nightmare"));
    EXPECT_TRUE(player.isShown("button_turn_right"));
    player.screenshot("Dungeon_View_won");

    // Chapter 1's Bandit Camp has no Hell version, so the chapter's stage count of its last difficulty is one
    // short of NORMAL's: the tabs above count NORMAL's own stages.
    EXPECT_EQ(campaign.getChapterData(1)->getNormalNumDungeon(NORMAL), 7);
    EXPECT_EQ(campaign.getChapterData(1)->getNumDungeon(), 6);

    // A link to an earlier stage (as a quest's "Go"): its page, where the furthest stage is not, shows no marker
    // left over from the page before.
    framework::WindowCtrl::getInstance().open(CmdName::Dungeon_View, {.dungeonId = 10002, .diff = NORMAL});
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Chap. One : Ashen Road") || player.shows("Mossy Ford"));
    EXPECT_EQ(map()->furthestItem(), nullptr);
    EXPECT_FALSE(map()->marker()->isVisible());
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the linked stage", 2));
    framework::WindowCtrl::getInstance().close(CmdName::Dungeon_View);  // and the preparation window with it
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([] { return mapOpen(); }, "the map"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Chap. Two : Darkwood"));  // the furthest page again

    // The next page: chapter 2 with its first stage open and the marker on it.
    ASSERT_TRUE(player.tap("button_turn_left"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Chap. One : Ashen Road"));
    ASSERT_TRUE(player.tap("button_turn_right"));
    player.advance(1);
    EXPECT_TRUE(player.shows("Chap. Two : Darkwood"));
    ASSERT_TRUE(map()->furthestItem());
    EXPECT_EQ(map()->furthestItem()->dungeonId(), 10101);
    EXPECT_FALSE(map()->hero()->isVisible());  // the first stage of a page has no stage before it
    EXPECT_TRUE(itemOf(10101)->isOpen());
    EXPECT_FALSE(itemOf(10102)->isOpen());
    player.screenshot("dungeon_chapter_2");
    ASSERT_TRUE(player.tap(itemOf(10102)->button()));
    EXPECT_TRUE(player.waitFor("Clear the previous stage first before challenge this one", 2));

    // A "new" badge on the freshly opened difficulty sits over the tab's corner and leaves its name readable.
    map()->showNewsImg(model::NewImgEnum::dungeon_diff2);
    player.advance(0.5);
    {
        auto tab = std::dynamic_pointer_cast<engine::ui::Button>(player.find("button_level_hard"));
        ASSERT_TRUE(tab);
        std::shared_ptr<engine::Armature> badge;
        for (const auto& child : tab->children())
            if (auto figure = std::dynamic_pointer_cast<engine::Armature>(child)) badge = figure;
        ASSERT_TRUE(badge);
        const auto parts = badge->partsBounds();
        const auto low = badge->convertToWorldSpace(parts.origin);
        const auto title = tab->titleLabel()->worldBoundingBox();
        // The badge's lowest point stays above the top of the name's letters.
        EXPECT_GE(low.y, title.maxY() - 0.25F * title.size.height)
            << low.y << " " << title.minY() << " " << title.maxY();
        player.screenshot("Dungeon_View_new_badge");
    }

    // HARD: the map goes to its furthest page, chapter 1, where only the first stage is open.
    player.advance(3);
    ASSERT_TRUE(player.tap("button_level_hard"));
    player.advance(1);
    EXPECT_EQ(map()->currentDiff(), HARD);
    EXPECT_TRUE(player.shows("Chap. One : Ashen Road"));
    EXPECT_TRUE(itemOf(10001)->isOpen());
    EXPECT_FALSE(itemOf(10002)->isOpen());
    EXPECT_EQ(itemOf(10001)->countLabel()->text(), "10/10");
    // The tab row's backing runs under both tabs that show.
    const auto backing = screenBox(*player.find("view_diffmenu"));
    for (const char* tab : {"button_level_normal", "button_level_hard"}) {
        const auto box = screenBox(*player.find(tab));
        EXPECT_LE(backing.minX(), box.minX()) << tab;
        EXPECT_GE(backing.maxX(), box.maxX()) << tab;
    }
    player.screenshot("Dungeon_View_hard");
    ASSERT_TRUE(player.tap(itemOf(10002)->button()));
    EXPECT_TRUE(player.waitFor("Clear the previous stage first before challenge this one", 2));

    // A battle of today at HARD, and then the day turns at 05:00: its attempt comes back.
    player.advance(3);
    battles.reqBattleStart(10001, HARD, model::TeamType::Normal);
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && stage.battle() != nullptr; }, "the battle", 5));
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([&] { return windows.isShown(WT::SETTLEMENT_VIEW); }, "the victory window", 400));
    auto again = std::dynamic_pointer_cast<screens::BattleSettlementView>(windows.window(WT::SETTLEMENT_VIEW));
    ASSERT_TRUE(player.waitFor([&] { return again->cardView() && again->cardView()->freeCards()[3]->isCardEnabled(); },
                               "the deal", 10));
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(again->cardView()->freeCards()[0])));
    ASSERT_TRUE(player.waitFor([&] { return again->cardView()->payPanel()->isVisible(); }, "the reveal", 10));
    ASSERT_TRUE(player.tap(again->cardView()->confirmButton()));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle() && stage.layer() == nullptr; }, "the map", 5));
    ASSERT_TRUE(player.waitFor([] { return itemOf(10001) && itemOf(10001)->countLabel()->text() == "9/10"; },
                               "the attempt spent", 5));
    EXPECT_TRUE(itemOf(10002)->isOpen());

    // The progress can be asked of the server again, for the stage being handled or as a whole; nothing in the
    // game asks, and the answers agree with what the battles' attached records brought.
    player.advance(3);
    ASSERT_TRUE(player.tap(itemOf(10001)->button()));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the preparation window", 2));
    player.advance(0.5);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(
        window<screens::DungeonPerpare>(CmdName::DungeonPerpare.name)->close_btn)));
    player.advance(0.5);
    ASSERT_EQ(campaign.getCurrentHandleDungeonData(), campaign.getDungeonData(10001, HARD));
    auto& bus = framework::Notifier::getInstance();
    base::Owner listener;
    std::vector<model::DungeonScheduleChange> changes;
    int records = 0;
    bus.regist(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
               framework::Notifier::Stays<model::DungeonScheduleChange>{
                   listener, "one", [&changes](const model::DungeonScheduleChange& c) { changes.push_back(c); }});
    bus.regist(CmdName::DUNGEON_INIT_SCHEDULE,
               framework::Notifier::Stays<void>{listener, "whole", [&records] { ++records; }});
    campaign.reqCurrentOneSchedule();
    ASSERT_TRUE(player.waitFor([&] { return !changes.empty(); }, "the stage's record", 3));
    EXPECT_EQ(changes[0].diff, HARD);
    EXPECT_EQ(changes[0].dungeon_id, 10001);
    EXPECT_EQ(changes[0].stars, itemOf(10001)->getScore());
    EXPECT_EQ(changes[0].remain, 9);
    campaign.reqScheduleInfo();
    ASSERT_TRUE(player.waitFor([&] { return records == 1; }, "the whole record", 3));
    EXPECT_EQ(campaign.getScheduleDict().at(NORMAL)._dungeonId, 10101);
    EXPECT_EQ(campaign.getScheduleDict().at(HARD)._dungeonId, 10002);
    player.advance(1);
    EXPECT_EQ(map()->currentDiff(), HARD);
    EXPECT_EQ(itemOf(10001)->countLabel()->text(), "9/10");
    EXPECT_TRUE(itemOf(10002)->isOpen());

    ASSERT_TRUE(test::developerCommand(player, "clock +1d"));
    player.advance(1);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(map()->close_btn)));
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([&] { return campaign.getDungeonData(10001, HARD)->_remainTimes == 10; },
                               "the attempts of the new day", 5));
    // The reset raises nothing: the next opening shows the attempts back, still at HARD.
    player.advance(1);
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(map()->close_btn)));
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([] { return mapOpen(); }, "the map again"));
    player.advance(1);
    EXPECT_EQ(map()->currentDiff(), HARD);
    EXPECT_EQ(itemOf(10001)->countLabel()->text(), "10/10");
    player.screenshot("Dungeon_View_new_day");
    EXPECT_GT(campaign.getDungeonData(10001, HARD)->_score, 0);  // the stars stay
}

// A player with the first chapter three-starred at NORMAL, 70 energy and the first HARD stage's attempts spent:
// the preparation window of a cleared stage, a tenfold sweep with its rows, a paid draw refused and then made,
// the attempts of the HARD stage bought back, a sweep and a battle refused for too little energy that offer energy,
// and the chapter's chests: the all-stars chest claimed once, the clearing chest's claim refused and the window left.
TEST(Journey, CampaignSweepsAndChests) {
    test::Player player({.role = "sweeper"});
    ASSERT_TRUE(test::signIn(player));
    auto& campaign = model::DungeonManager::getInstance();
    auto& assets = model::CharacterManager::getInstance().getAssetData();
    player.advance(1);
    ASSERT_TRUE(player.tap("duplicate"));
    ASSERT_TRUE(player.waitFor([] { return mapOpen() && map(); }, "the campaign map"));
    player.advance(1);
    if (map()->currentDiff() != NORMAL) {
        ASSERT_TRUE(player.tap("button_level_normal"));
        player.advance(1);
    }
    while (map()->currentChapter() > 1) {
        ASSERT_TRUE(player.tap("button_turn_left"));
        player.advance(1);
    }
    ASSERT_TRUE(player.drag({300, 150}, {800, 150}));
    player.advance(1);

    // A three-starred stage without a daily limit: the single and tenfold sweeps, no buy-back.
    ASSERT_TRUE(player.tap(itemOf(10002)->button()));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the preparation window", 3));
    player.advance(0.5);
    auto prepare = window<screens::DungeonPerpare>(CmdName::DungeonPerpare.name);
    ASSERT_TRUE(prepare && prepare->stage());
    EXPECT_EQ(prepare->stage()->_id, 10002);
    EXPECT_EQ(labelText(*prepare, "lab_battlecout"), "Unlimited");
    EXPECT_TRUE(player.shows("Something stirs under the water of the ford."));
    EXPECT_EQ(labelText(*prepare, "lab_phycost"), "6");
    EXPECT_TRUE(player.isShown("btn_radius"));
    EXPECT_TRUE(player.isShown("btn_radius_ten"));
    EXPECT_FALSE(player.isShown("btn_radius_three"));
    EXPECT_FALSE(player.isShown("btn_add"));
    EXPECT_FALSE(player.isShown("btn_desc"));
    EXPECT_EQ(prepare->rewardIcons().size(), 2U);
    EXPECT_EQ(prepare->monsterIcons().size(), 3U);
    player.screenshot("DungeonPerpare");

    // Ten battles at once: ten rows a second apart, then the completion row with the draw offer.
    const auto energy = assets.getPhysical();
    ASSERT_TRUE(player.tap("btn_radius_ten"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Dungeon_Raids_View.name); }, "the sweep result", 3));
    auto raids = window<screens::DungeonRaidsView>(CmdName::Dungeon_Raids_View.name);
    ASSERT_TRUE(raids);
    player.advance(4.5);
    EXPECT_EQ(raids->list()->items().size(), 5U);
    player.advance(8);
    ASSERT_EQ(raids->rows().size(), 10U);
    EXPECT_EQ(raids->list()->items().size(), 11U);
    EXPECT_EQ(raids->list()->items().back(), raids->completeRow());
    EXPECT_EQ(raids->rows()[9]->widget()->get<engine::ui::Label>("lab_battle")->text(), "Battle Ten ");
    ASSERT_EQ(raids->rows()[0]->icons().size(), 1U);  // the stage's drop, every other battle
    EXPECT_TRUE(raids->rows()[0]->icons()[0]->isVisible());
    EXPECT_EQ(assets.getPhysical(), energy - 60);
    EXPECT_EQ(labelText(*raids, "lab_cost"), "2000");
    EXPECT_EQ(labelText(*raids, "lab_lotterynum"), " to Draw X 10");
    player.screenshot("Dungeon_Raids_View");

    // The draw in gold asks nothing; the server refuses the first, the window stays on its rows; the second draws.
    const auto gold = assets.getGold();
    ASSERT_TRUE(test::developerCommand(player, "refuse 4001"));
    ASSERT_TRUE(player.tap("button_raids_lottery"));
    ASSERT_TRUE(player.waitFor("Insufficient gold", 3));
    EXPECT_FALSE(raids->drawPage()->isVisible());
    EXPECT_EQ(assets.getGold(), gold);
    player.advance(2);
    ASSERT_TRUE(player.tap("button_raids_lottery"));
    ASSERT_TRUE(player.waitFor([&] { return raids->drawPage()->isVisible(); }, "the draw page", 3));
    EXPECT_EQ(assets.getGold(), gold - 2000);
    EXPECT_EQ(raids->drawIcons().size(), 10U);
    EXPECT_TRUE(player.shows("Draw 10 times"));
    player.advance(2);
    EXPECT_TRUE(raids->drawIcons()[9]->isVisible());
    player.screenshot("Dungeon_Raids_View_draw");
    ASSERT_TRUE(player.tap("button_lottery_quit"));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::Dungeon_Raids_View.name));
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(prepare->close_btn)));
    player.advance(1);
    EXPECT_FALSE(isOpen(CmdName::DungeonPerpare.name));

    // HARD: the first stage's ten attempts are spent; the buy-back asks the price and restores them.
    ASSERT_TRUE(player.tap("button_level_hard"));
    player.advance(1);
    while (map()->currentChapter() > 1) {
        ASSERT_TRUE(player.tap("button_turn_left"));
        player.advance(1);
    }
    ASSERT_TRUE(player.drag({300, 150}, {800, 150}));
    player.advance(1);
    ASSERT_TRUE(player.tap(itemOf(10001)->button()));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::DungeonPerpare.name); }, "the HARD stage", 3));
    player.advance(0.5);
    EXPECT_EQ(labelText(*prepare, "lab_battlecout"), "0/10");
    EXPECT_TRUE(player.isShown("btn_add"));
    EXPECT_FALSE(player.isShown("btn_radius"));
    player.screenshot("DungeonPerpare_spent");
    const auto diamonds = assets.getDiamond();
    const int price = campaign.getBuyBattleCost(10001, HARD).value_or(-1);
    ASSERT_GT(price, 0);
    ASSERT_TRUE(player.tap("btn_add"));
    ASSERT_TRUE(player.waitFor(base::formatText("Spend %d diamonds to reset dungeon attempts?", price), 2));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Purchased", 3));
    EXPECT_EQ(labelText(*prepare, "lab_battlecout"), "10/10");
    EXPECT_EQ(assets.getDiamond(), diamonds - price);
    EXPECT_EQ(campaign.getDungeonData(10001, HARD)->_hasBeenBuyNum, 1);
    EXPECT_TRUE(player.isShown("btn_radius"));
    EXPECT_TRUE(player.isShown("btn_radius_three"));
    EXPECT_FALSE(player.isShown("btn_add"));

    // Three battles need 36 energy and 10 are left: the server refuses, energy is offered, the button comes back.
    player.advance(2);
    ASSERT_TRUE(player.tap("btn_radius_three"));
    ASSERT_TRUE(player.waitFor("purchases today", 3));  // the energy question
    player.advance(0.3);
    player.screenshot("DungeonPerpare_energy");
    ASSERT_TRUE(player.tap("btn_cancel"));
    player.advance(0.5);
    EXPECT_TRUE(player.isShown("btn_radius_three"));
    EXPECT_EQ(labelText(*prepare, "lab_battlecout"), "10/10");

    // A battle of the stage costs 12: the start is refused too, and energy is offered again; no battle begins.
    player.advance(2);
    ASSERT_TRUE(player.tap("btn_start"));
    ASSERT_TRUE(player.waitFor("purchases today", 3));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("btn_cancel"));
    player.advance(0.5);
    EXPECT_FALSE(model::BattleManager::getInstance().isBattle());
    EXPECT_TRUE(isOpen(CmdName::DungeonPerpare.name));
    EXPECT_EQ(labelText(*prepare, "lab_battlecout"), "10/10");
    ASSERT_TRUE(player.tap(std::static_pointer_cast<engine::ui::Widget>(prepare->close_btn)));
    player.advance(1);

    // The chapter's all-stars chest at NORMAL: claimed once, then only a toast.
    ASSERT_TRUE(player.tap("button_level_normal"));
    player.advance(1);
    while (map()->currentChapter() > 1) {
        ASSERT_TRUE(player.tap("button_turn_left"));
        player.advance(1);
    }
    ASSERT_TRUE(player.tap("PerfectBox"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Dungeon_Box_View.name); }, "the chest window", 2));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Allstar Prize"));
    EXPECT_TRUE(player.shows("Claim"));
    player.screenshot("Dungeon_Box_View");
    const auto before = assets.getGold();
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return !isOpen(CmdName::Dungeon_Box_View.name); }, "the claim", 3));
    EXPECT_TRUE(campaign.isHasGetBox(NORMAL, 1, model::DungeonBoxType::Perfect));
    EXPECT_GT(assets.getGold(), before);
    player.advance(1);
    ASSERT_TRUE(player.tap("PerfectBox"));
    EXPECT_TRUE(player.waitFor("You've already claimed the clearance treasure chest", 2));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::Dungeon_Box_View.name));

    // The clearing chest's claim is refused: the window stays, and its close button lets the player out.
    player.advance(2);
    ASSERT_TRUE(player.tap("UnperfectBox"));
    ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Dungeon_Box_View.name); }, "the clearing chest", 2));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Prizes"));
    EXPECT_FALSE(player.isShown("btn_close"));
    ASSERT_TRUE(test::developerCommand(player, "refuse 5001"));  // the bag has no room for the prizes
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([&] { return player.isShown("btn_close"); }, "the close button", 3));
    EXPECT_TRUE(isOpen(CmdName::Dungeon_Box_View.name));
    EXPECT_FALSE(campaign.isHasGetBox(NORMAL, 1, model::DungeonBoxType::Unperfect));
    player.screenshot("Dungeon_Box_View_refused");
    ASSERT_TRUE(player.tap("btn_close"));
    player.advance(0.5);
    EXPECT_FALSE(isOpen(CmdName::Dungeon_Box_View.name));
}

}  // namespace
