// The forge overview in the real client with the sample tables, over a battle line of six heroes wearing eight
// pieces each, a list taller than the screen: labels only near the part in view and drawn again after a drag of
// 300 points, taps found by arithmetic (a touch that travels opens nothing), and the jump to a wearer's block.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/forge/ForgeKeys.h"
#include "model/hero/HeroManager.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "protocol/role.pb.h"
#include "screens/forge/EqmExcHeroItem.h"
#include "screens/forge/EqmExchItem.h"
#include "screens/forge/EqmExchView.h"
#include "screens/forge/EqmForgeView.h"
#include "support/Player.h"
#include "support/SnapshotSteps.h"
#include "support/Town.h"

namespace {

using framework::WindowCtrl;
using screens::EqmExchView;

// A piece of gear for each of the eight slots (item types 4 to 11).
constexpr int kGearOfSlot[] = {10000, 10002, 10004, 11070, 10003, 11090, 10006, 10005};

class ForgeOverview : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        test::showTown();
        player->step();
        // Heroes 10000 to 10005 on team slots 1 to 6, each wearing a piece in every gear slot.
        pb::role_info_rsp snapshot;
        snapshot.mutable_base_info()->mutable_team_base()->set_lev(40);
        snapshot.mutable_hero_info()->set_type(1);
        int id = 5000;
        for (int slot = 1; slot <= 6; ++slot) {
            const int heroId = 10000 + slot - 1;
            auto* hero = snapshot.mutable_hero_info()->add_heros();
            hero->set_id(heroId);
            hero->set_base_id(heroId);
            hero->set_lev(40);
            hero->set_stars(1);
            auto* entry = snapshot.mutable_team_info()->mutable_combat_info()->add_heroes();
            entry->set_hero_id(heroId);
            entry->set_pos(slot);
            auto* stand = snapshot.mutable_eqm_info()->add_eqms();
            stand->set_pos(slot);
            for (int type = 4; type <= 11; ++type) {
                auto* worn = stand->add_eqms();
                worn->set_eqm_pos(type);
                auto& item = *worn->mutable_item();
                item.set_id(++id);
                item.set_base_id(kGearOfSlot[type - 4]);
                item.set_quantity(1);
                item.mutable_eqm_info()->set_powered_lev(type);
            }
        }
        model::CharacterManager::getInstance().getTeamData()._lev = 40;
        model::HeroManager::getInstance().applySnapshotHeroes(snapshot);
        model::TeamManager::getInstance().applySnapshotTeam(snapshot);
        test::applyGearSnapshot(snapshot);
    }

    std::shared_ptr<EqmExchView> open(int heroId = 0) {
        WindowCtrl::getInstance().open(CmdName::EqmExchView, {.cur_view_type = 0, .cur_hero_id = heroId});
        player->advance(0.5);
        return std::dynamic_pointer_cast<EqmExchView>(WindowCtrl::getInstance().cachedWin(CmdName::EqmExchView.name));
    }

    // Whether some label stands inside a cell.
    static bool labelled(const EqmExchView& view, const screens::EqmExchItem& cell) {
        const auto corner = cell.getRealPos();
        for (const auto& label : view.labelLayer()->children()) {
            const auto at = label->position();
            if (at.x >= corner.x && at.x <= corner.x + EqmExchView::DefaultIconWidth && at.y >= corner.y &&
                at.y <= corner.y + EqmExchView::DefaultIconHeight)
                return true;
        }
        return false;
    }

    // Every cell whose corner lies strictly between 700 below and 1200 above the reference has its labels, and
    // no other; gives how many have them.
    static int labelsFollow(const EqmExchView& view, float reference) {
        int shown = 0;
        for (const auto& band : view.bands())
            for (int k = 1; k <= band->cellCount(); ++k) {
                const auto cell = band->getExcItemByIdx(k);
                const float y = cell->getRealPos().y;
                const bool near = y > reference - 700 && y < reference + 1200;
                EXPECT_EQ(labelled(view, *cell), near) << band->heroId() << " cell " << k << " at " << y;
                shown += near ? 1 : 0;
            }
        return shown;
    }

    static float offsetOf(const EqmExchView& view) { return -view.scrollView()->innerContainerPosition().y; }

    std::unique_ptr<test::Player> player;
};

TEST_F(ForgeOverview, LabelsStandNearTheViewAndADragOf300DrawsThemAgain) {
    auto view = open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->bands().size(), 6u);
    EXPECT_EQ(view->bands().front()->heroId(), 10005);  // team slot 6 first
    EXPECT_FLOAT_EQ(view->contentHeight(), 6 * (65 + 4 * 140));
    const auto scroll = view->scrollView();
    const float top = view->labelReference();
    EXPECT_FLOAT_EQ(top, offsetOf(*view));
    const int atTop = labelsFollow(*view, top);
    EXPECT_GT(atTop, 0);
    EXPECT_LT(atTop, 48);  // the lowest blocks have none yet
    player->screenshot("EqmExchView_six_heroes");

    // A slow drag of 150 points moves the list less than 300 and leaves the labels where they were drawn.
    const auto middle =
        scroll->convertToWorldSpace({scroll->contentSize().width / 2, scroll->contentSize().height / 2});
    ASSERT_TRUE(player->drag(middle, middle + engine::Vec2{0, 150}, 1.5));
    player->advance(1);
    EXPECT_LT(offsetOf(*view), top - 100);
    ASSERT_GT(offsetOf(*view), top - EqmExchView::kRelabelDistance);
    EXPECT_FLOAT_EQ(view->labelReference(), top);
    labelsFollow(*view, top);
    // A touch that travelled so far opens nothing.
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Eqm_Forge_View.name));
    // 200 more: past 300 from where they were drawn, so they are drawn again for the new offset.
    ASSERT_TRUE(player->drag(middle, middle + engine::Vec2{0, 200}, 1.5));
    player->advance(1);
    const float moved = view->labelReference();
    EXPECT_LE(moved, top - EqmExchView::kRelabelDistance);
    EXPECT_GE(moved, offsetOf(*view) - 1);
    labelsFollow(*view, moved);
    // To the bottom: the highest blocks lose theirs.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(player->drag(middle, middle + engine::Vec2{0, 250}, 0.3));
        player->advance(0.2);
    }
    EXPECT_NEAR(offsetOf(*view), 0, 1);
    EXPECT_LT(view->labelReference(), 300);
    const int atBottom = labelsFollow(*view, view->labelReference());
    EXPECT_GT(atBottom, 0);
    EXPECT_FALSE(labelled(*view, *view->bands().front()->getExcItemByIdx(1)));
    player->screenshot("EqmExchView_six_heroes_bottom");
}

TEST_F(ForgeOverview, ATapOpensTheForgeOnTheCellsPieceAndATravellingTouchOpensNothing) {
    auto view = open();
    ASSERT_TRUE(view);
    // The fourth block's seventh piece (its amulet, item type 10), on the left of its fourth line.
    const auto& band = view->bands()[3];
    const auto cell = band->getExcItemByIdx(7);
    ASSERT_TRUE(cell && cell->getItemData());
    EXPECT_FLOAT_EQ(cell->getRealPos().x, 0);
    EXPECT_FLOAT_EQ(cell->getRealPos().y, view->contentHeight() - 3 * (65 + 4 * 140) - 65 - 4 * 140);
    const auto scroll = view->scrollView();
    const float range = view->contentHeight() - scroll->contentSize().height;
    const float fromTop = view->contentHeight() - cell->getRealPos().y - EqmExchView::DefaultIconHeight;
    scroll->jumpToPercentVertical(100 * (fromTop - 100) / range);
    player->advance(0.3);
    const auto inner = scroll->innerContainer();
    const auto corner = cell->getRealPos();
    const auto at = inner->convertToWorldSpace({corner.x + 160, corner.y + 70});
    // A touch that travels 120 points up from the cell opens nothing.
    ASSERT_TRUE(player->drag(at, at + engine::Vec2{0, 120}, 0.05));
    player->advance(1);
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Eqm_Forge_View.name));
    // A still tap on it opens the forge on its piece.
    scroll->jumpToPercentVertical(100 * (fromTop - 100) / range);
    player->advance(0.3);
    const auto again = inner->convertToWorldSpace({corner.x + 160, corner.y + 70});
    ASSERT_TRUE(player->drag(again, again, 0));
    ASSERT_TRUE(player->waitFor(
        [] { return WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Eqm_Forge_View.name); }, "the forge"));
    player->advance(0.6);
    auto forge = std::dynamic_pointer_cast<screens::EqmForgeView>(
        WindowCtrl::getInstance().cachedWin(CmdName::Eqm_Forge_View.name));
    ASSERT_TRUE(forge && forge->item());
    EXPECT_EQ(forge->item()->id, cell->getItemData()->id);
    EXPECT_EQ(forge->item()->mode->item_type, 10);
    EXPECT_EQ(forge->curPosType(), 1);
}

TEST_F(ForgeOverview, TheWearersBlockIsBroughtUpByTheBlocksAboveIt) {
    // The third block: two blocks of eight pieces above it, each 65 + 95 + 4 x 140 = 720 of the jump.
    auto view = open(10003);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->bands()[2]->heroId(), 10003);
    const float total = 6 * (65 + 4 * 140);
    EXPECT_FLOAT_EQ(view->totalBlocksHeight(), total);
    const float percent = (2 * 720 - 15) / total * 100;
    const auto scroll = view->scrollView();
    const float lowest = scroll->contentSize().height - view->contentHeight();
    EXPECT_NEAR(scroll->innerContainerPosition().y, lowest * (1 - percent / 100), 0.5);
    // A hero in the first block leaves the list at its top.
    WindowCtrl::getInstance().close(CmdName::EqmExchView);
    player->advance(0.3);
    view = open(10005);
    EXPECT_NEAR(scroll->innerContainerPosition().y, lowest, 0.5);
}

}  // namespace
