// The older formation window, which no window key opens, given a registry row of its own and played by taps in
// the real client, signed in as a champion with six heroes and Assist at level 3: its support places, the row
// filter and a newly gained hero, the heads that fly to their places, the main hero kept in battle, and the
// skill tab's learning and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "framework/WindowRegistry.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemHelper.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "protocol/team.pb.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/older/SlotTile.h"
#include "screens/team/older/TeamSkillIcon.h"
#include "screens/team/older/TeamSkillIconAll.h"
#include "screens/team/older/TeamView.h"
#include "screens/town/MainUI.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"

namespace {

using framework::WindowCtrl;
using screens::older::TeamView;

// The key ties the window's name to the type of its opening parameters. SetUp registers TeamView
// under it, open() passes the parameters through it, and the later lookups use the name alone.
constexpr framework::WindowKey<model::TeamViewParams> kOlderTeamView{"Older_Team_View"};
constexpr int kMiddleHero = 10007;  // a middle-row hero the champion does not own yet

// The fixture signs a new player in for each test and registers the window. An ASSERT that fails
// in SetUp makes gtest skip the test body, so the tests use player and the registered window
// without checking them again.
class OlderTeamView : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>(test::PlayerOptions{.role = "champion"});
        ASSERT_TRUE(test::signIn(*player));
        ASSERT_TRUE(player->waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        framework::WindowRegistry::getInstance().add<TeamView>(kOlderTeamView, framework::ContainerType::left,
                                                               framework::WindowHelper::WinType::first_full_two);
    }

    // Gives null both when the window does not open in time and when the cached window is not a
    // TeamView, so the tests assert the result before using it. The wait ends as soon as the
    // window counts as open; the half second after it passes before a test reads any widget.
    std::shared_ptr<TeamView> open(model::TeamViewParams params = {}) {
        WindowCtrl::getInstance().open(kOlderTeamView, params);
        if (!player->waitFor([] { return WindowCtrl::getInstance().hasOpeningWinByName(kOlderTeamView.name); },
                             "the older team window"))
            return nullptr;
        player->advance(0.5);
        return std::dynamic_pointer_cast<TeamView>(WindowCtrl::getInstance().cachedWin(kOlderTeamView.name));
    }

    // Looks the widget up in the cached window on each call, so nothing held here can go stale
    // when a tab is rebuilt. The result is null without a cached window, and a test that
    // dereferences it at once relies on the name being in the layout.
    engine::ui::WidgetPtr in(std::string_view name) const {
        auto win = WindowCtrl::getInstance().cachedWin(kOlderTeamView.name);
        return win ? win->uiLayer->find(name) : nullptr;
    }
    // A missing label gives a text that holds its name, so an equality check fails with a readable
    // message instead of dereferencing null.
    std::string label(std::string_view name) const {
        auto found = std::dynamic_pointer_cast<engine::ui::Label>(in(name));
        return found ? found->text() : "(no label " + std::string(name) + ")";
    }
    bool tap(std::string_view name) { return player->tap(in(name)); }

    static model::TeamManager& team() { return model::TeamManager::getInstance(); }
    // Despite its name, isHeroInBattle gives a slot number, with 0 for a hero who is not in
    // battle. The tests use the result both as a flag and as the index for battleTile().
    static int battleSlotOf(int heroId) { return team().isHeroInBattle(heroId); }

    std::unique_ptr<test::Player> player;
};

// Follows the support tab from its first visit to a saved change, comparing the tiles with what
// the team model says is open.
TEST_F(OlderTeamView, SupportPlacesAreBuiltOnceAndLockedBeyondTheOpenOnes) {
    auto view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentTab(), TeamView::kActiveTab);
    EXPECT_TRUE(in("panel_bt_bottom_battle")->isVisible());
    EXPECT_FALSE(in("panel_bt_bottom_standby")->isVisible());
    // This is the baseline for the later counts: no support tile exists until the support tab is
    // first shown.
    EXPECT_EQ(view->supportTilesMade(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Button>(in("button_hero_confirm"))->titleText(), "OK");
    // One place is sampled from each row; the slot numbers run from the back row to the front.
    EXPECT_EQ(view->battleTile(1)->caption()->text(), "Back");
    EXPECT_EQ(view->battleTile(3)->caption()->text(), "Central");
    EXPECT_EQ(view->battleTile(6)->caption()->text(), "Front");
    for (int id : view->gridHeroIds()) {
        SCOPED_TRACE(id);
        const auto pick = view->pickTile(id);
        // The badge on a pick tile has to agree with the model: shown for a hero with a battle
        // slot, hidden for one whose slot is 0.
        EXPECT_EQ(pick->battleBadge()->isVisible(), battleSlotOf(id) != 0);
    }
    player->screenshot("older_team_active");

    ASSERT_TRUE(tap("btn_standby"));
    player->advance(0.3);
    EXPECT_EQ(view->currentTab(), TeamView::kSupportTab);
    EXPECT_TRUE(in("panel_bt_bottom_standby")->isVisible());
    // From here to the end of the test this local hides the fixture's open(), so the window cannot
    // be opened again by that name.
    const int open = team().getStandbyData(model::TeamType::Normal).getOpenLimit();
    ASSERT_EQ(open, 3);
    const int tiers = static_cast<int>(team().getAllAssistHeroList().size());
    // There must be more tiers than open places, or the loop below would meet no locked tile and
    // prove nothing about locking.
    ASSERT_GT(tiers, open);
    EXPECT_EQ(view->supportTilesMade(), tiers);
    for (const auto& tile : view->supportTiles()) {
        SCOPED_TRACE(tile->slot());
        // With 3 places open, slots 1 to 3 are unlocked and have no caption, while slot 4 is the
        // first locked one and its caption names level 4.
        EXPECT_EQ(tile->isLocked(), tile->slot() > open);
        EXPECT_EQ(tile->caption()->text().empty(), tile->slot() <= open);
    }
    EXPECT_EQ(view->supportTile(4)->caption()->text(), "Assist Skill \n Lv.4");
    player->screenshot("older_team_support");

    // The main hero stays in battle; another hero goes to support and its bonus shows.
    ASSERT_TRUE(player->tap(view->pickTile(10000)));
    EXPECT_TRUE(player->waitFor("The main hero is always active", 1));
    // The slot is read from the model as well, because the message alone would not show that the
    // tap left the hero in place.
    EXPECT_EQ(battleSlotOf(10000), 5);
    ASSERT_TRUE(player->tap(view->pickTile(10004)));
    player->step();
    ASSERT_TRUE(view->supportTile(1)->getData());
    // The hero lands in support place 1, the first of the three open ones, without the test
    // choosing a place.
    EXPECT_EQ(view->supportTile(1)->getData()->heroId, 10004);
    EXPECT_NE(label("label_bt_standby_hp"), "+0");

    ASSERT_TRUE(tap("btn_battling"));
    ASSERT_TRUE(tap("btn_standby"));
    EXPECT_EQ(view->supportTilesMade(), tiers) << "each support place is built once";

    // Confirm saves the change and says so once the server has it.
    ASSERT_TRUE(tap("button_hero_confirm"));
    EXPECT_TRUE(player->waitFor("Supporting Hero Modified", 2));
    EXPECT_FALSE(team().isTeamChanged(model::TeamType::Normal));
}

TEST_F(OlderTeamView, UnderTheFrontFilterANewMiddleHeroWaitsForAllOrCentral) {
    auto view = open();
    ASSERT_TRUE(view);
    ASSERT_TRUE(tap("filter_front"));
    player->step();
    EXPECT_EQ(view->rowFilter(), model::ItemHelper::limitStand::Front);
    const auto front = view->gridHeroIds();
    // An empty grid would let the loop below pass without checking a single hero.
    ASSERT_FALSE(front.empty());
    for (int id : front)
        EXPECT_EQ(model::HeroManager::getInstance().getHeroInfoByBaseId(id)->pos, model::ItemHelper::limitStand::Front)
            << id;

    // The hero goes straight into the model while the window is open and filtered, so the view has
    // to notice the gain by itself.
    model::HeroManager::getInstance().addHero(kMiddleHero, 1, 1, 0, nullptr, nullptr);
    player->step();
    ASSERT_TRUE(view->pickTile(kMiddleHero)) << "the gained hero has its pick tile";
    // Asks the view for its ids on each call, since every filter tap changes what the grid holds.
    const auto shown = [&] {
        const auto ids = view->gridHeroIds();
        return std::find(ids.begin(), ids.end(), kMiddleHero) != ids.end();
    };
    // Having a pick tile and being in the grid are separate things: the tile exists already, but
    // the front filter keeps a middle-row hero out.
    EXPECT_FALSE(shown());
    ASSERT_TRUE(tap("filter_central"));
    player->step();
    EXPECT_TRUE(shown());
    ASSERT_TRUE(tap("filter_all"));
    player->step();
    EXPECT_TRUE(shown());
    // The champion's six heroes and the gained one make 7, so the new hero was added once and
    // nobody was lost.
    EXPECT_EQ(view->gridHeroIds().size(), 7U);
}

// The model and the view disagree on purpose during a flight: the tap changes the formation at
// once, while the place shows the hero after her head lands. The test checks both sides before,
// during and after.
TEST_F(OlderTeamView, AHeroTakenOutWhileItsHeadFliesLandsFirst) {
    auto view = open();
    ASSERT_TRUE(view);
    // Sera takes the front place of the weaker front hero; her head flies there.
    ASSERT_TRUE(player->tap(view->pickTile(10004)));
    // The slot is already known here, straight after the tap, because the model does not wait for
    // the flight.
    const int slot = battleSlotOf(10004);
    ASSERT_TRUE(slot == 5 || slot == 6);
    EXPECT_TRUE(view->isFlying(slot));
    // Until the landing the place is either empty or still shows the hero who is being replaced.
    EXPECT_TRUE(view->battleTile(slot)->getIsEmpty() || view->battleTile(slot)->getData()->heroId != 10004);
    player->advance(0.05);
    player->screenshot("older_team_flight");

    // Taken out mid-flight: the flight lands, then the place empties.
    ASSERT_TRUE(player->tap(view->battleTile(slot)));
    // The tap has to finish the flight before it acts, otherwise it would meet the old contents of
    // the place instead of the hero being taken out.
    EXPECT_FALSE(view->isFlying(slot));
    EXPECT_TRUE(view->battleTile(slot)->getIsEmpty());
    EXPECT_EQ(battleSlotOf(10004), 0);

    // Sent in again and left to land: the place shows her.
    ASSERT_TRUE(player->tap(view->pickTile(10004)));
    // The slot is looked up afresh, not assumed to be the one she had before.
    const int again = battleSlotOf(10004);
    ASSERT_NE(again, 0);
    // The extra tenth carries the clock past the end of the flight, so the landing does not hang
    // on the last frame.
    player->advance(TeamView::kFlightSeconds + 0.1);
    EXPECT_FALSE(view->isFlying(again));
    ASSERT_TRUE(view->battleTile(again)->getData());
    EXPECT_EQ(view->battleTile(again)->getData()->heroId, 10004);
    EXPECT_TRUE(view->battleTile(again)->head()->isVisible());

    // The Info tab's row of heads follows the formation, and its button leads back to Active.
    ASSERT_TRUE(tap("btn_introduce"));
    player->advance(0.3);
    EXPECT_TRUE(in("panel_introduce")->isVisible());
    EXPECT_FALSE(in("panel_battle")->isVisible());
    EXPECT_EQ(label("label_team_level"), "Lv.60");
    EXPECT_EQ(label("guild_name_label"), "None");
    player->screenshot("older_team_info");
    ASSERT_TRUE(tap("btn_intro_adjust"));
    EXPECT_EQ(view->currentTab(), TeamView::kActiveTab);
}

TEST_F(OlderTeamView, TheSkillTabLearnsForGoldAndRefusesOnTheClient) {
    // The parameter opens the window directly on the skill tab, so the selection checked below is
    // made without any tap.
    auto view = open({.tabar_idx = TeamView::kSkillTab});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentTab(), TeamView::kSkillTab);
    const auto& ids = team().getConfigSkillIdList();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(view->selectedSkill(), ids.front()) << "the first cell is selected";
    auto first = view->skillCell(ids.front());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->learned());
    EXPECT_FALSE(first->levelLabel()->isVisible());
    EXPECT_EQ(first->icon()->icon_img->color(), screens::older::TeamSkillIconAll::kNotLearned);
    EXPECT_EQ(label("label_sk_skill_name"), "Deep Satchel");
    EXPECT_FALSE(in("label_sk_skill_level")->isVisible());
    // The description, team level and cost belong to the next level, not the current one.
    // Unlearned, the skill shows level 1: +1 mana, team level 1, 1000 gold. At level 2 it shows
    // level 3: +3 mana, team level 11, 3000 gold.
    EXPECT_EQ(label("label_sk_next_skill_desc"), "+1 starting mana");
    EXPECT_EQ(label("label_sk_team_level"), "Lv.1");
    EXPECT_EQ(label("label_sk_cost_gold"), "1000");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Button>(in("button_sk_skill_upgrade"))->titleText(), "Learn");
    EXPECT_EQ(view->skillCellCount(), team().maxTeamSkill()) << "the grid holds the first skills in display order";
    player->screenshot("older_team_skills");

    // Learned, then advanced.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(tap("button_sk_skill_upgrade"));
        ASSERT_TRUE(player->waitFor(
            [&] {
                // The record is null until the skill is first learned, so it is fetched again on
                // each poll and tested before its level is read.
                const auto* learned = team().getTeamSkillData(ids.front());
                return learned && learned->level == level;
            },
            "a level learned"));
        player->step();
        EXPECT_EQ(label("label_sk_skill_level"), "Lv." + std::to_string(level));
        EXPECT_TRUE(in("label_sk_skill_level")->isVisible());
        EXPECT_TRUE(view->previewAnim()) << "the preview plays the upgrade";
        EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Button>(in("button_sk_skill_upgrade"))->titleText(), "Advance");
        player->advance(1.5);
    }
    // The cell fetched before learning is still the one on screen: an upgrade changes it in place.
    EXPECT_TRUE(first->learned());
    EXPECT_EQ(first->icon()->icon_img->color(), screens::older::TeamSkillIconAll::kJustLearned);
    EXPECT_EQ(first->levelLabel()->text(), "Lv.2");
    EXPECT_EQ(label("label_sk_next_skill_desc"), "+3 starting mana");
    EXPECT_EQ(label("label_sk_team_level"), "Lv.11");
    EXPECT_EQ(label("label_sk_cost_gold"), "3000");
    player->screenshot("older_team_skills_learned");

    // A skill at its last level, as a team record states it: nothing more to learn. A refilled grid shows it
    // learned in its icon's own colours.
    google::protobuf::RepeatedPtrField<pb::team_skill_info> records;
    auto* top = records.Add();
    top->set_id(ids.front());
    top->set_lev(3);
    auto* assist = records.Add();
    assist->set_id(model::TeamSkillID::ASSIST);
    assist->set_lev(3);
    // The records enter the client's model directly, without a request to the server.
    team()._initSkillData(records);
    player->step();
    // The refilled grid may not keep the old cell, so it is fetched again before its colour is
    // read.
    first = view->skillCell(ids.front());
    ASSERT_TRUE(first);
    EXPECT_NE(first->icon()->icon_img->color(), screens::older::TeamSkillIconAll::kJustLearned);
    EXPECT_EQ(label("label_sk_next_skill_desc"), "Skill Level maxed out!");
    ASSERT_TRUE(tap("button_sk_skill_upgrade"));
    EXPECT_TRUE(player->waitFor("Team Level maxed out!", 1));
    player->advance(2.5);

    // With the team at level 1, a skill that asks for 2 is refused and drawn red.
    pb::team_base_info base;
    // Only the client's team level is lowered, which is enough because the refusal is decided on
    // the client.
    base.set_lev(1);
    team()._initBaseData(base);
    ASSERT_TRUE(player->tap(view->skillCell(ids[1])));
    EXPECT_EQ(view->selectedSkill(), ids[1]);
    EXPECT_EQ(label("label_sk_team_level"), "Lv.2");
    const auto red = std::dynamic_pointer_cast<engine::ui::Label>(in("label_sk_team_level"))->look().color;
    EXPECT_EQ(red.r, 215);
    ASSERT_TRUE(tap("button_sk_skill_upgrade"));
    EXPECT_TRUE(player->waitFor("Team level under 2, upgrade it!", 1));
    // No record for the skill means that the refused tap learned nothing.
    EXPECT_FALSE(team().getTeamSkillData(ids[1]));
    player->screenshot("older_team_skills_refused");
}

}  // namespace
