// The campaign map in the real client with the sample tables, over a role snapshot of our own: the page that the
// team level allows, the arrow toward a chapter whose level is not reached, the last chapter's page, a stage
// without stars on a page that the furthest stage is not on, reached by a link and by a tap, and new stars that
// wait for the queued windows before they rise; the padlock of a difficulty that is not unlocked; the chapter page
// cache that the map does not use, the tip pulse that nothing calls; and the chests judged again, and the chest step
// that began while the map was closed pointed out, when the map opens.

#include <gtest/gtest.h>

#include <memory>

#include "base/Owner.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/gate/ActivateLocalReader.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideLocalReader.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "screens/dungeon/DungeonBox.h"
#include "screens/dungeon/DungeonChapterCache.h"
#include "screens/dungeon/DungeonPerpare.h"
#include "screens/dungeon/DungeonView.h"
#include "support/Player.h"
#include "support/SnapshotSteps.h"
#include "support/Town.h"
#include "widgets/guide/GuideRenderMgr.h"

namespace {

using framework::WindowCtrl;

constexpr int kChestStep = 10602;  // the guide's step that points at chapter one's clearance chest

class DungeonMap : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        // The map and its windows as a player meets them: over the town, under the HUD's strips.
        test::fillPurse();
        test::showTown({.hud = true});
        player->step();
        model::HeroManager::getInstance().readHeroData();
    }

    // Every NORMAL stage of the chapters up to `last` won with three stars.
    static void clearedUpTo(int last) {
        pb::role_info_rsp snapshot;
        auto* dungeon = snapshot.mutable_dungeon_info();
        for (int chapter = 1; chapter <= last; ++chapter)
            for (int k = 1; k <= 8; ++k) {
                auto* entry = dungeon->add_progs_normal();
                entry->set_dunid(10000 + (chapter - 1) * 100 + k);
                entry->set_grade(3);
            }
        test::applyDungeonSnapshot(snapshot);
    }

    static screens::DungeonView* openMap(model::DungeonViewParams params = {}) {
        WindowCtrl::getInstance().open(CmdName::Dungeon_View, params);
        return screens::DungeonView::getInstance();
    }

    static screens::DungeonItem* itemOf(const screens::DungeonView& map, int stageId) {
        for (auto* item : map.pageItems())
            if (item->dungeonId() == stageId) return item;
        return nullptr;
    }

    // Where the avatar stands to attack a stage: a fifth of the button's height below its centre.
    static engine::Vec2 attackSpot(const screens::DungeonItem& item) {
        return {item.getPosition().x, item.getPosition().y - 0.2F * item.getSize().height};
    }

    static int preparedStage() {
        auto& windows = WindowCtrl::getInstance();
        if (!windows.hasOpeningWinByName(CmdName::DungeonPerpare.name)) return 0;
        const auto prepare =
            std::dynamic_pointer_cast<screens::DungeonPerpare>(windows.cachedWin(CmdName::DungeonPerpare.name));
        return prepare && prepare->stage() ? prepare->stage()->_id : 0;
    }

    std::unique_ptr<test::Player> player;
};

TEST_F(DungeonMap, AChapterAboveTheTeamLevelKeepsTheMapOnTheOneBeforeAndSaysWhy) {
    model::CharacterManager::getInstance().getTeamData()._lev = 15;
    clearedUpTo(2);
    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(1);
    EXPECT_EQ(map->currentChapter(), 2);
    EXPECT_TRUE(player->shows("Chap. Two : Darkwood"));
    // All three tabs: chapters 1 and 2 are cleared at NORMAL.
    EXPECT_TRUE(player->isShown("button_level_nightmare"));
    ASSERT_TRUE(player->isShown("button_turn_right"));
    ASSERT_TRUE(player->tap("button_turn_right"));
    EXPECT_TRUE(player->waitFor("When team level reaches 20,Dungeon Chap. Three unlocks", 1));
    EXPECT_EQ(map->currentChapter(), 2);
    player->advance(3);
    ASSERT_TRUE(player->tap("button_turn_left"));
    player->advance(1);
    EXPECT_TRUE(player->shows("Chap. One : Ashen Road"));
    player->screenshot("Dungeon_View_all_tabs");
}

TEST_F(DungeonMap, TheLastChapterShowsItsPageWithTheMarkerOnItsFirstStage) {
    model::CharacterManager::getInstance().getTeamData()._lev = 30;
    clearedUpTo(2);
    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(1);
    EXPECT_TRUE(player->shows("Chap. Three : Sunken Ruins"));
    ASSERT_TRUE(map->furthestItem());
    EXPECT_EQ(map->furthestItem()->dungeonId(), 10201);
    EXPECT_TRUE(map->marker()->isVisible());
    EXPECT_FALSE(player->isShown("button_turn_right"));  // the last chapter
    player->screenshot("dungeon_chapter_3");
}

// Chapter 1 won but for Hollow Watch, fought once without a star, and the first stage of chapter 2 won: the
// furthest stage is on chapter 2's page, and Hollow Watch is open without stars on chapter 1's.
TEST_F(DungeonMap, AStageWithoutStarsOnAnotherPageIsApproachedThereByALinkAndByATap) {
    model::CharacterManager::getInstance().getTeamData()._lev = 30;
    pb::role_info_rsp snapshot;
    auto* dungeon = snapshot.mutable_dungeon_info();
    for (const int id : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10101}) {
        auto* entry = dungeon->add_progs_normal();
        entry->set_dunid(id);
        entry->set_grade(id == 10003 ? 0 : 3);
        entry->set_num(1);
    }
    test::applyDungeonSnapshot(snapshot);

    // A link to Hollow Watch, as a quest's "Go": the map chooses chapter 2's page with its marker, then jumps.
    auto* map = openMap({.dungeonId = 10003, .diff = model::DungeonDiffType::NORMAL});
    ASSERT_TRUE(map);
    EXPECT_EQ(map->currentChapter(), 1);
    auto* watch = itemOf(*map, 10003);
    ASSERT_TRUE(watch);
    EXPECT_EQ(map->furthestItem(), nullptr);
    EXPECT_FALSE(map->marker()->isVisible());  // not left at the spot of chapter 2's newest stage
    player->advance(0.6);
    EXPECT_EQ(map->hero()->position(), attackSpot(*watch));  // the avatar ran to the linked stage
    ASSERT_TRUE(player->waitFor([] { return preparedStage() == 10003; }, "Hollow Watch's preparation", 2));
    player->advance(0.5);
    ASSERT_TRUE(player->tap(std::static_pointer_cast<engine::ui::Widget>(
        std::dynamic_pointer_cast<framework::WindowBase>(
            WindowCtrl::getInstance().cachedWin(CmdName::DungeonPerpare.name))
            ->close_btn)));
    player->advance(0.5);

    // The map again, on its own: chapter 2's page, then a page back and a tap on Hollow Watch.
    WindowCtrl::getInstance().close(CmdName::Dungeon_View);
    player->advance(0.5);
    openMap();
    player->advance(1);
    EXPECT_EQ(map->currentChapter(), 2);
    ASSERT_TRUE(map->furthestItem());
    EXPECT_EQ(map->furthestItem()->dungeonId(), 10101);
    ASSERT_TRUE(player->tap("button_turn_left"));
    player->advance(1);
    EXPECT_EQ(map->currentChapter(), 1);
    EXPECT_EQ(map->furthestItem(), nullptr);
    ASSERT_TRUE(player->drag({300, 150}, {800, 150}));
    player->advance(1);
    ASSERT_NE(map->hero()->position(), attackSpot(*watch));
    ASSERT_TRUE(player->tap(watch->button()));
    player->advance(0.6);
    EXPECT_EQ(map->hero()->position(), attackSpot(*watch));
    EXPECT_EQ(preparedStage(), 0);  // the window comes 1.4 s after the tap
    ASSERT_TRUE(player->waitFor([] { return preparedStage() == 10003; }, "Hollow Watch's preparation", 1.5));
}

// The boss of chapter 1 held with one star is won again with three while a queued window is open: the stars wait
// for it, and when it closes the map is let go, the star already held stands at once, the two new ones fall in
// one after another, and the hero celebrates once the last has landed.
TEST_F(DungeonMap, NewStarsWaitForTheQueuedWindowsThenRiseOneAfterAnother) {
    model::CharacterManager::getInstance().getTeamData()._lev = 5;
    pb::role_info_rsp snapshot;
    for (int k = 1; k <= 8; ++k) {
        auto* entry = snapshot.mutable_dungeon_info()->add_progs_normal();
        entry->set_dunid(10000 + k);
        entry->set_grade(k == 8 ? 1 : 3);
    }
    auto& campaign = model::DungeonManager::getInstance();
    test::applyDungeonSnapshot(snapshot);
    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(1);
    auto* boss = itemOf(*map, 10008);
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->getScore(), 1);
    const auto risingStars = [&] {
        std::vector<engine::ui::ImageView*> stars;
        for (const auto& child : boss->button()->children())
            if (auto* star = dynamic_cast<engine::ui::ImageView*>(child.get());
                star && star->picture() == "golden_star.png")
                stars.push_back(star);
        return stars;
    };

    // A queued window is open (the sweep result is one) and the map is held, as during a stage's battle.
    WindowCtrl::getInstance().open(CmdName::Dungeon_Raids_View, {});
    player->advance(0.5);
    ASSERT_GT(WindowCtrl::getInstance().getWaitWinNum(), 0);
    map->lockPanel(true);
    campaign.updateOneScheduleBySrv(10008, model::DungeonDiffType::NORMAL, 3, 2);
    player->advance(1);
    EXPECT_TRUE(risingStars().empty());
    EXPECT_TRUE(map->isLocked());

    WindowCtrl::getInstance().close(CmdName::Dungeon_Raids_View);
    player->advance(0.1);
    EXPECT_FALSE(map->isLocked());
    auto stars = risingStars();
    ASSERT_EQ(stars.size(), 3U);
    EXPECT_FLOAT_EQ(stars[0]->scaleX(), 0.4F);  // held already: shown at its size
    EXPECT_GT(stars[1]->scaleX(), 0.4F);        // falling in
    EXPECT_FALSE(stars[2]->isVisible());        // its turn comes 0.2 s after the one before
    player->advance(0.8);
    EXPECT_TRUE(risingStars().empty());  // all landed: the strip shows the three
    EXPECT_EQ(boss->getScore(), 3);
    EXPECT_EQ(map->hero()->getAnimation().currentMovementId(), "celebrate01");
}

// Before chapter 1 is cleared no difficulty tab shows, but the padlocks of the first two stand where the tabs will:
// the second says what unlocks its difficulty, and once that is reached it takes no more touches.
TEST_F(DungeonMap, ThePadlockOfALockedDifficultySaysWhatUnlocksIt) {
    model::ActivateLocalReader::getInstance().loadInProxy();
    model::CharacterManager::getInstance().getTeamData()._lev = 5;
    test::applyDungeonSnapshot(pb::role_info_rsp{});
    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(1);
    EXPECT_FALSE(player->isShown("button_level_normal"));
    ASSERT_TRUE(player->isShown("img_tip2"));
    player->screenshot("Dungeon_View_locked_tabs");
    ASSERT_TRUE(player->tap("img_tip2"));
    EXPECT_TRUE(player->waitFor("Unlocks at team Lv.8", 1));
    player->advance(3);
    model::CharacterManager::getInstance().getTeamData()._lev = 8;
    ASSERT_TRUE(player->tap("img_tip2"));
    player->advance(0.3);
    EXPECT_FALSE(player->shows("Unlocks at team Lv.8"));
    EXPECT_FALSE(map->uiLayer->find("img_tip2")->isTouchEnabled());
}

TEST_F(DungeonMap, TheChapterPageCacheKeepsOnePagePerChapterUntilItIsCleaned) {
    auto& cache = screens::DungeonChapterCache::getInstance();
    const auto first = cache.getChapterWidget(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->get<engine::ui::Widget>("panel_dungeon"));
    EXPECT_EQ(cache.getChapterWidget(1), first);
    const auto second = cache.getChapterWidget(2);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(cache.getChapterWidget(99), nullptr);  // no layout: nothing, and nothing kept
    EXPECT_EQ(cache.size(), 2u);

    cache.cleanChapterWidget();
    EXPECT_EQ(cache.size(), 0u);
    const auto fresh = cache.getChapterWidget(1);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);

    // The map builds pages of its own and leaves the cache alone.
    clearedUpTo(1);
    ASSERT_TRUE(openMap());
    player->advance(1);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(fresh->parent(), nullptr);
}

TEST_F(DungeonMap, TheTipPulseGrowsAndShrinksANodeForAsLongAsItIsShown) {
    auto* map = openMap();
    ASSERT_TRUE(map);
    auto dot = engine::Node::create();
    map->addChild(dot);
    map->tipsPointPlayAct(*dot);
    for (const float expected : {1.1F, 0.9F, 1.1F, 0.9F}) {
        player->advance(0.6);
        EXPECT_NEAR(dot->scaleX(), expected, 0.02F);
    }
}

// A chapter whose last stage was won while the map was closed: the reopened map, kept on chapter one by the team
// level, shows its clearance chest as claimable, and the three-star chest, one stage short of three stars, shut.
TEST_F(DungeonMap, TheChestsAreJudgedAgainWhenTheMapOpens) {
    model::CharacterManager::getInstance().getTeamData()._lev = 5;
    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(1);
    const auto statusOf = [&map](int boxType) {
        for (const auto& box : map->pageBoxes())
            if (box->boxType() == boxType) return box->status();
        return -1;
    };
    EXPECT_EQ(statusOf(model::DungeonBoxType::Unperfect), model::DungeonBoxStatus::Forbid);
    WindowCtrl::getInstance().close(CmdName::Dungeon_View);
    player->advance(1);

    pb::role_info_rsp snapshot;
    for (int k = 1; k <= 8; ++k) {
        auto* entry = snapshot.mutable_dungeon_info()->add_progs_normal();
        entry->set_dunid(10000 + k);
        entry->set_grade(k == 3 ? 2 : 3);
    }
    test::applyDungeonSnapshot(snapshot);
    ASSERT_EQ(openMap(), map);
    player->advance(1);
    ASSERT_EQ(map->currentChapter(), 1);
    EXPECT_EQ(statusOf(model::DungeonBoxType::Unperfect), model::DungeonBoxStatus::Ok);
    EXPECT_EQ(statusOf(model::DungeonBoxType::Perfect), model::DungeonBoxStatus::Forbid);
    EXPECT_EQ(map->clearBoxArmature()->getAnimation().currentMovementId(), "texiao");
}

// The chest step can begin while the map is closed: a player who cleared chapter one before the guide came to it
// reads the step's tip in the town, and the map, built only afterwards, opens on chapter two. The map brings
// chapter one back and points at its clearance chest, whose tap opens the chest window and ends the step.
TEST_F(DungeonMap, AChestStepBegunWhileTheMapWasClosedIsPointedOutWhenItOpens) {
    model::GuideLocalReader::getInstance().loadInProxy();
    model::CharacterManager::getInstance().getTeamData()._lev = 30;
    clearedUpTo(1);  // the chest's tip comes on in the town
    auto& guide = model::GuideDataProxy::getInstance();
    ASSERT_TRUE(player->waitFor([&] { return guide.nowMainTutroialEventId == kChestStep - 1; }, "the tip", 2));
    player->advance(6);  // its text types
    ASSERT_TRUE(player->tap("guide_screen_tap"));
    ASSERT_TRUE(player->waitFor([&] { return guide.nowMainTutroialEventId == kChestStep; }, "the chest step", 2));
    player->advance(1);
    const auto& drawn = widgets::GuideRenderMgr::getInstance().animObjTbl(kChestStep);
    EXPECT_TRUE(drawn.empty());  // announced with no map to hear it

    auto* map = openMap();
    ASSERT_TRUE(map);
    player->advance(0.2);
    EXPECT_EQ(map->currentChapter(), 2);  // the furthest chapter first
    player->advance(1.5);
    EXPECT_EQ(map->currentDiff(), model::DungeonDiffType::NORMAL);
    EXPECT_EQ(map->currentChapter(), 1);
    EXPECT_TRUE(player->shows("Chap. One : Ashen Road"));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().obj->parent(), map->scrollView()->innerContainer().get());
    player->screenshot("Dungeon_View_chest_step");

    int finished = 0;
    base::Owner listener;
    framework::Notifier::getInstance().regist(
        GuideEvent::StepFinish,
        framework::Notifier::Stays<std::string>{listener, "finish", [&finished](const std::string& key) {
                                                    finished += key == "click_dungeonbox1" ? 1 : 0;
                                                }});
    ASSERT_TRUE(player->tap("UnperfectBox"));
    EXPECT_TRUE(player->waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName("Dungeon_Box_View"); },
                                "the chest window", 2));
    EXPECT_EQ(finished, 1);
}

}  // namespace
