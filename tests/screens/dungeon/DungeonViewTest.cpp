// The campaign map in the real client with the sample tables, over a role snapshot of our own: the page that the
// team level allows, the arrow toward a chapter whose level is not reached, and the last chapter's page.

#include <gtest/gtest.h>

#include <memory>

#include "app/WindowWiring.h"
#include "engine/scene/Director.h"
#include "framework/GameLayerMgr.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "screens/dungeon/DungeonView.h"
#include "support/Player.h"

namespace {

using framework::WindowCtrl;

class DungeonMap : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        engine::Director::getInstance().replaceScene(framework::GameLayerMgr::getInstance().getMainScene());
        app::createTown();
        WindowCtrl::getInstance().enter();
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
        model::DungeonManager::getInstance().applySnapshotDungeon(snapshot);
    }

    static screens::DungeonView* openMap() {
        WindowCtrl::getInstance().open(CmdName::Dungeon_View, {});
        return screens::DungeonView::getInstance();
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

}  // namespace
