// The obtain guides in the real client with the sample tables: what a row says for each kind of source, when it
// is locked and where its tap leads, and the guide window's kinds, pooled rows and icon.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/GameLayerMgr.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/role/CharacterManager.h"
#include "model/shop/ShopKeys.h"
#include "protocol/role.pb.h"
#include "screens/hero/FindEqmItem.h"
#include "screens/hero/FindEqmView.h"
#include "screens/hero/FindSoulGemItem.h"
#include "support/Player.h"
#include "support/SnapshotSteps.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;
using model::FindEqmInfo;
namespace kind = model::ItemHelper::find_type;

// Reads what a row's named label shows, so the expectations compare the words on the row with the
// expected text, trailing spaces included.
std::string text(const engine::ui::Widget& row, std::string_view name) {
    return row.get<engine::ui::Label>(name)->text();
}

// Puts the client in one known state before each test: team level 30 and records for stages 10001
// and 10206 only. Tests build single rows with shown() or the whole window with openGuide(), and
// those about locking lower the team level afterwards, before they make the rows.
class ObtainGuide : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        test::showTown();
        player->step();
        // High enough for the chapter of stage 10206, which needs 20. A test that wants a locked
        // row sets a lower level itself.
        model::CharacterManager::getInstance().getTeamData()._lev = 30;
        model::HeroManager::getInstance().readHeroData();
        // Records of the first chapter's stages, as the role snapshot brings them.
        pb::role_info_rsp snapshot;
        auto* dungeon = snapshot.mutable_dungeon_info();
        // The record lists and the texts on the rows use different words: a record added here
        // answers to difficulty 2 and its row reads "Nightmare", while one from the nightmare list
        // is difficulty 3 and reads "Hell".
        auto* wolves = dungeon->add_progs_hard();  // difficulty 2
        wolves->set_dunid(10001);
        // The one attempt already spent, which a row of this stage subtracts from its ten: it
        // shows 9/10.
        wolves->set_num(1);
        dungeon->add_progs_normal()->set_dunid(10001);
        // No number is set, so all attempts of this stage are left. Stage 10101 gets no record in
        // any list, and one test relies on that to see a row locked.
        dungeon->add_progs_nightmare()->set_dunid(10206);  // difficulty 3
        test::applyDungeonSnapshot(snapshot);
    }

    // A row put on the screen, so that it can be tapped.
    template <class Row>
    std::shared_ptr<Row> shown(FindEqmInfo info) {
        auto row = Row::create();
        row->setData(info);
        // Every row goes to the same place, so a newer one covers an older one. A test must remove
        // the upper row before it taps the lower.
        row->setPosition(200, 200);
        // A row is a widget of its own: a touch group over the screen takes its taps.
        auto group = engine::ui::TouchGroup::create();
        group->addWidget(row);
        framework::GameLayerMgr::getInstance().getMsgLayer()->addChild(group);
        player->step();
        return row;
    }
    // The tap lands on the row's background child, found by name, and not on the row widget
    // itself.
    bool tapRow(const std::shared_ptr<screens::FindEqmItem>& row) { return player->tap(row->find("chapter_bg")); }

    // Opens the guide through the window controller, gives it half a second, then takes the
    // instance from the controller's cache. The result is null if no such window is there, so
    // callers assert it first.
    std::shared_ptr<screens::FindEqmView> openGuide(model::FindEqmParams params) {
        WindowCtrl::getInstance().open(CmdName::FindEqmView, params);
        player->advance(0.5);
        return std::dynamic_pointer_cast<screens::FindEqmView>(WindowCtrl::getInstance().cachedWin("FindEqmView"));
    }

    std::unique_ptr<test::Player> player;
};

// Builds both kinds of row from the same source and compares their labels. For 22000 the gear row
// writes "Arena " as the dungeon name, while the soul row moves it to the chapter label and names
// the "Arena Merit Shop" below it. Then the gear row is tapped for its refusal.
TEST_F(ObtainGuide, AFeatureRowNamesItsSourceAsEachGuideDoesAndALockedOneRefusesWithItsText) {
    // At team level 1 none of these features is open yet.
    model::CharacterManager::getInstance().getTeamData()._lev = 1;
    struct Case {
        int source;
        const char* gearName;
        const char* soulChapter;
        const char* soulName;
        const char* refusal;
    };
    for (const auto& c :
         {Case{22000, "Arena ", "Arena ", "Arena Merit Shop", "Arena not yet open"},
          Case{23000, "Star Altar ", "Star Altar ", "Sky Altar Shop", "Sky Altar not yet open"},
          Case{20000, "Inferno Tower ", "Inferno Tower ", "Inferno Tower Shop", "Inferno Tower is not yet open"},
          Case{27000, "Summon Circle", "Summon Circle", "Summon Circle", "Summon Circle not yet open"}}) {
        SCOPED_TRACE(c.source);
        auto gear = shown<screens::FindEqmItem>({.dungeon_id = c.source});
        EXPECT_EQ(text(*gear, "dungeon_name_label"), c.gearName);
        EXPECT_EQ(text(*gear, "desc_label"), "");
        auto soul = shown<screens::FindSoulGemItem>({.dungeon_id = c.source});
        EXPECT_EQ(text(*soul, "chapter_name_label"), c.soulChapter);
        EXPECT_EQ(text(*soul, "dungeon_name_label"), c.soulName);
        soul->removeFromParent();  // it stands over the gear row
        EXPECT_FALSE(gear->isOpen());
        EXPECT_EQ(text(*gear, "dungeon_status_label"), "Locked");
        ASSERT_TRUE(tapRow(gear));
        EXPECT_TRUE(player->waitFor(c.refusal));
        EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName("Arena_View"));
        gear->removeFromParent();
        player->advance(3);
    }
}

TEST_F(ObtainGuide, TheMerchantAndTheCampaignMapAreNeverLockedAndLeadToTheirWindows) {
    for (const int source : {24000, 26000}) {
        auto row = shown<screens::FindEqmItem>({.dungeon_id = source});
        EXPECT_TRUE(row->isOpen());
        EXPECT_EQ(text(*row, "dungeon_status_label"), "");
        ASSERT_TRUE(tapRow(row));
        // Source 26000 leads to the campaign map and 24000 to the general shop. Each window is
        // closed again before the next row is shown.
        if (source == 26000) {
            EXPECT_TRUE(player->waitFor(
                [] { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name); },
                "the campaign map"));
            WindowCtrl::getInstance().close(CmdName::Dungeon_View);
        } else {
            EXPECT_TRUE(
                player->waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Shop_View.name); },
                                "the general shop"));
            WindowCtrl::getInstance().close(CmdName::Shop_View);
        }
        row->removeFromParent();
        player->advance(3);
    }
    // The map has no chapter of its own to name, so both labels carry the same word.
    auto map = shown<screens::FindEqmItem>({.dungeon_id = 26000});
    EXPECT_EQ(text(*map, "chapter_name_label"), "Dungeon");
    EXPECT_EQ(text(*map, "dungeon_name_label"), "Dungeon");
}

TEST_F(ObtainGuide, AStageRowShowsItsChapterDifficultyAndAttemptsAndLocksWithoutARecordOrLevel) {
    // Nightmare attempts are ten a day; one is spent.
    auto nightmare = shown<screens::FindEqmItem>({.dungeon_id = 10001, .diff = 2});
    EXPECT_EQ(text(*nightmare, "chapter_name_label"), "Chap. 1: ");
    EXPECT_EQ(text(*nightmare, "dungeon_name_label"), "Broken Gate");
    // Ten attempts less the one recorded in SetUp.
    EXPECT_EQ(text(*nightmare, "desc_label"), "Nightmare(9/10)");
    EXPECT_TRUE(nightmare->isOpen());
    auto normal = shown<screens::FindEqmItem>({.dungeon_id = 10001, .diff = 1});
    EXPECT_EQ(text(*normal, "desc_label"), "Normal (unlimited)");
    // The soul-stone guide writes the chapter in words.
    auto keepInWords = shown<screens::FindSoulGemItem>({.dungeon_id = 10206, .diff = 3});
    EXPECT_EQ(text(*keepInWords, "chapter_name_label"), "Chap. Three: ");
    // Frostgate Keep has a record but its chapter needs team level 20; Thornwood has no record at all.
    model::CharacterManager::getInstance().getTeamData()._lev = 15;
    // Two separate reasons to lock, with the same refusal: the first stage has its record but team
    // level 15 is below 20, the second has no record.
    for (const auto& info :
         {FindEqmInfo{.dungeon_id = 10206, .diff = 3}, FindEqmInfo{.dungeon_id = 10101, .diff = 2}}) {
        auto locked = shown<screens::FindEqmItem>(info);
        EXPECT_FALSE(locked->isOpen()) << info.dungeon_id;
        EXPECT_EQ(text(*locked, "dungeon_status_label"), "Locked");
        ASSERT_TRUE(tapRow(locked));
        EXPECT_TRUE(player->waitFor("Not yet open"));
        locked->removeFromParent();
        // Both rows refuse in the same words, so time passes here to keep the first message from
        // answering the second wait.
        player->advance(3);
    }
    // Only the level changes: the stage refused at 15 opens at 30 with the record it already had.
    model::CharacterManager::getInstance().getTeamData()._lev = 30;
    auto open = shown<screens::FindEqmItem>({.dungeon_id = 10206, .diff = 3});
    EXPECT_TRUE(open->isOpen());
    EXPECT_EQ(text(*open, "desc_label"), "Hell(5/5)");
    ASSERT_TRUE(tapRow(open));
    EXPECT_TRUE(player->waitFor(
        [] { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Dungeon_View.name); }, "the campaign map"));
    WindowCtrl::getInstance().close(CmdName::Dungeon_View);
}

// Walks through the guide's kinds and checks title, row count and icon together. The icon need not
// be the item asked for: fashion 900012 shows 60018. An item without sources, here 1, gives no
// rows, icon 0 and the empty label.
TEST_F(ObtainGuide, TheWindowListsEachKindAndShowsTheLastRowsItem) {
    struct Case {
        model::FindEqmParams params;
        const char* title;
        std::size_t rows;
        int icon;
    };
    // Brann stands in front; at team level 30 three of the five weapon rows are in their bands.
    for (const auto& c :
         {Case{{.find_type = kind::none_eqm, .eqm_type = 4, .hero_id = 10001}, "Weapon", 3, 11044},
          Case{{.find_type = kind::upgrade_res, .eqm_type = 20, .res_baseid = 46000}, "Gear Shard", 2, 46000},
          Case{{.find_type = kind::pet_res, .eqm_type = 0, .res_baseid = 40030}, "Common Items", 2, 40030},
          Case{{.find_type = kind::fashion, .eqm_type = 0, .res_baseid = 900012}, "Common Items", 2, 60018},
          Case{{.find_type = kind::fashion, .eqm_type = 0, .res_baseid = 1}, "Common Items", 0, 0}}) {
        SCOPED_TRACE(c.title);
        auto view = openGuide(c.params);
        ASSERT_TRUE(view);
        EXPECT_EQ(player->find<engine::ui::Label>("soul_gem_nam_label")->text(), c.title);
        EXPECT_EQ(view->rows().size(), c.rows);
        EXPECT_EQ(view->iconBaseId(), c.icon);
        EXPECT_EQ(player->find("lab_empty")->isVisible(), c.rows == 0);
        WindowCtrl::getInstance().close(CmdName::FindEqmView);
        player->advance(0.5);
    }
}

// A progress event makes the window fill its list again. With three rows made at the opening, the
// count of made rows must stay 3, three must be listed and none left in the pool.
TEST_F(ObtainGuide, AProgressUpdateRefillsTheListFromItsPoolWithoutMakingRows) {
    auto view = openGuide({.find_type = kind::none_eqm, .eqm_type = 4, .hero_id = 10001});
    ASSERT_TRUE(view);
    const int made = view->madeRows();
    ASSERT_EQ(made, 3);
    // A copy, not a reference: it has to hold the rows from before the refill for the comparison
    // below.
    const auto first = view->rows();
    // The refill happens within the dispatch, so the expectations follow without advancing the
    // player.
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                                   model::DungeonScheduleChange{.dungeon_id = 10001});
    EXPECT_EQ(view->madeRows(), made);
    ASSERT_EQ(view->rows().size(), 3u);
    EXPECT_EQ(view->pooled(), 0u);
    // The same widgets serve the same places again, whatever order the pool hands them back in.
    for (const auto& row : first)
        EXPECT_NE(std::find(view->rows().begin(), view->rows().end(), row), view->rows().end());
    EXPECT_EQ(view->rows()[0]->row().dungeon_id, 10101);
    player->screenshot("FindEqmView");
    // Closed, it no longer follows the campaign.
    WindowCtrl::getInstance().close(CmdName::FindEqmView);
    player->advance(0.5);
    // The local pointer still holds the closed window, so its counter can be read after the event.
    framework::Notifier::getInstance().dispatchCmd(CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
                                                   model::DungeonScheduleChange{});
    EXPECT_EQ(view->madeRows(), made);
}

}  // namespace
