// The gear candidates of a slot in the real client with the sample tables: rows added eleven a tick, the
// recommended first row, a new slot's list replacing a fill still running, the hints of an empty list, and what
// a tap on a row does for a piece above the team level and for one that can be worn.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/WindowCtrl.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/role.pb.h"
#include "screens/bag/AttrLabel.h"
#include "screens/hero/EquipListView.h"
#include "screens/hero/EquipOnConfirmView.h"
#include "screens/hero/HeroView.h"
#include "support/Player.h"
#include "support/SnapshotSteps.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;

constexpr int kBrann = 10001;  // front
constexpr int kAxe = 10008;    // a front weapon of level 1
constexpr int kBlade = 10001;  // a front weapon of level 40
constexpr int kPlate = 10002;  // a front coat of level 30
constexpr int kAxes = 22;

class GearCandidates : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        test::showTown();
        player->step();
        // Brann on position 6 with nothing worn; 22 axes, a blade beyond the team level and a plate in the bag.
        pb::role_info_rsp snapshot;
        snapshot.mutable_base_info()->mutable_team_base()->set_lev(30);
        snapshot.mutable_hero_info()->set_type(1);
        auto* hero = snapshot.mutable_hero_info()->add_heros();
        hero->set_id(kBrann);
        hero->set_base_id(kBrann);
        hero->set_lev(30);
        hero->set_stars(1);
        auto* entry = snapshot.mutable_team_info()->mutable_combat_info()->add_heroes();
        entry->set_hero_id(kBrann);
        entry->set_pos(6);
        int id = 2000;
        const auto add = [&](int baseId) {
            auto* item = snapshot.mutable_bag_info()->add_items();
            item->set_id(++id);
            item->set_base_id(baseId);
            item->set_quantity(1);
        };
        add(kBlade);
        for (int i = 0; i < kAxes; ++i)
            add(kAxe);
        add(kPlate);
        snapshot.mutable_eqm_info()->add_eqms()->set_pos(6);
        model::CharacterManager::getInstance().getTeamData()._lev = 30;
        model::ItemManager::getInstance().applySnapshotBag(snapshot);
        auto& heroes = model::HeroManager::getInstance();
        heroes.applySnapshotHeroes(snapshot);
        model::TeamManager::getInstance().applySnapshotTeam(snapshot);
        test::applyGearSnapshot(snapshot);

        // The list as a player meets it: the side panel of Brann's hero window, opened over the town.
        WindowCtrl::getInstance().open(CmdName::Hero_View, kBrann);
        player->advance(0.5);
        auto window = std::dynamic_pointer_cast<screens::HeroView>(WindowCtrl::getInstance().cachedWin("Hero_View"));
        ASSERT_NE(window, nullptr);
        namespace panel = model::HeroHelper::leftPanelType;
        window->ctrLeftPanel(panel::equipListView, 4);
        list = std::dynamic_pointer_cast<screens::EquipListView>(
            window->uiLayer->find("hero_panel_" + std::to_string(panel::equipListView)));
        ASSERT_NE(list, nullptr);
        player->advance(0.5);
    }

    void show(int slot) {
        list->setData(kBrann, slot, 1);
        list->refreshData();
    }

    std::unique_ptr<test::Player> player;
    std::shared_ptr<screens::EquipListView> list;
};

TEST_F(GearCandidates, RowsComeElevenATickWithTheRecommendedPieceFirstAndTheUnreachableLast) {
    show(4);
    EXPECT_TRUE(list->isFilling());
    EXPECT_TRUE(list->rows().empty());
    // The first tick 100 ms after the call, one every 100 ms after it; looked at half-way between ticks.
    player->advance(0.05);
    EXPECT_TRUE(list->rows().empty());
    for (const std::size_t expected : {11U, 22U, 23U}) {
        player->advance(0.1);
        EXPECT_EQ(list->rows().size(), expected);
    }
    EXPECT_FALSE(list->isFilling());
    EXPECT_EQ(screens::EquipListView::fillIndex, 1);
    EXPECT_TRUE(list->rows().front()->isRecommended());  // the slot is empty and an axe is within the level
    EXPECT_FALSE(list->rows()[1]->isRecommended());
    EXPECT_EQ(list->rows().back()->item()->mode->base_id, kBlade);  // above the team level
    const auto& row = *list->rows().front();
    EXPECT_EQ(row.get<engine::ui::Label>("lev_label")->text(), "1");
    EXPECT_EQ(row.get<engine::ui::Label>("hero_name_label")->text(), "Unequipped Hero");
    player->screenshot("EquipListView");
}

TEST_F(GearCandidates, AnotherSlotsListReplacesAFillStillRunning) {
    show(4);
    player->advance(0.15);
    ASSERT_EQ(list->rows().size(), 11U);
    show(5);
    player->advance(0.5);
    ASSERT_EQ(list->rows().size(), 1U);
    EXPECT_EQ(list->rows().front()->item()->mode->base_id, kPlate);
    EXPECT_GE(list->pooled(), 10U);  // the weapon rows wait in the pool
}

TEST_F(GearCandidates, AnEmptyListSaysWhereSuchGearIsEarned) {
    struct Case {
        int slot;
        const char* text;
    };
    for (const auto& c : {Case{11, "At the Arena's Merit Shop you can \ntrade for Purple Rings."},
                          Case{10, "Trade Merits earned on the Road\nto Glory for Purple Necklaces."},
                          Case{9, "Challenging Hell Dungeon\ncan earn PurpleAmulet. "}}) {
        show(c.slot);
        EXPECT_TRUE(list->rows().empty());
        EXPECT_TRUE(list->tips().isVisible());
        EXPECT_EQ(list->tips().text(), c.text);
    }
    player->step();
    player->screenshot("EquipListView_empty");
    show(4);
    EXPECT_FALSE(list->tips().isVisible());
}

TEST_F(GearCandidates, APieceAboveTheTeamLevelIsRefusedAndAnotherOpensTheConfirmation) {
    show(4);
    player->advance(0.5);
    ASSERT_EQ(list->rows().size(), 23U);
    list->find<engine::ui::ListView>("eqm_list")->jumpToBottom();
    player->step();
    ASSERT_TRUE(player->tap(list->rows().back()->find("bg_button")));
    EXPECT_TRUE(player->waitFor("Your team level is not yet 40, keep fighting for it!"));
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmOnConfirmView.name));
    player->advance(3);
    list->find<engine::ui::ListView>("eqm_list")->jumpToTop();
    player->step();
    ASSERT_TRUE(player->tap(list->rows().front()->find("bg_button")));
    EXPECT_TRUE(player->waitFor("eqm_info_middle"));  // the slot is empty: the candidate's own details
    EXPECT_TRUE(WindowCtrl::getInstance().hasOpeningWinByName(CmdName::EqmOnConfirmView.name));
}

TEST(GearCard, TheCandidateShowsTheSlotsUpgradesAndBeatsTheWornPieceWithAnArrow) {
    test::Player player;
    auto& items = model::ItemManager::getInstance();
    // The worn sword (main atk 21) at enhance 2 and enchant 4, a ratio of 0.2; the candidate blade, main atk 255.
    auto worn = std::make_shared<model::Item>();
    worn->setItemInfo(3001, 10000, 1);
    worn->setPoweredLev(2);
    worn->setEnchantLev(4);
    auto blade = std::make_shared<model::Item>();
    blade->setItemInfo(3002, kBlade, 1);
    ASSERT_DOUBLE_EQ(items.getEnchantRation(4), 0.2);

    const auto texts = [](const screens::EqmOnCfmItem& card) {
        std::vector<std::string> out;
        for (const auto& row : card.rows()) {
            std::string line = row->flag_name_label->text();
            if (row->value_label->isVisible()) line += row->value_label->text();
            if (row->ext_label->isVisible()) line += row->ext_label->text();
            out.push_back(line);
        }
        return out;
    };
    auto card = screens::EqmOnCfmItem::create();
    card->setItemData(blade, worn);
    const auto enhance = items.getEqmPoweredAttr(kBlade, 2).at(model::AttrHelper::atk);
    const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::ceil(v))); };
    EXPECT_EQ(texts(*card),
              (std::vector<std::string>{"Level:  40", "Type:  Weapon", "ATK:255+306", "Enhance:  2",
                                        "ATK:" + whole(enhance) + "+" + whole(enhance * 1.2), "Enchant:  Lv.4"}));
    ASSERT_TRUE(card->rows()[2]->arrow_img);
    EXPECT_TRUE(card->rows()[2]->arrow_img->isVisible());  // up: 255 beats 21

    // The worn piece's own card: 21, and 21 x 1.2 = 25.2, up to 26; no arrow.
    auto own = screens::EqmOnCfmItem::create();
    own->setItemData(worn);
    EXPECT_EQ(texts(*own)[2], "ATK:21+26");
    EXPECT_FALSE(own->rows()[2]->arrow_img && own->rows()[2]->arrow_img->isVisible());
}

}  // namespace
