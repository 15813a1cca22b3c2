// The formation window's pieces and the team level-up popup in the real client: the grid's even spacing, the
// pick tile's placement and fallen looks, the support tile's lock, and level rises that queue their popups.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "model/team/TeamVO.h"
#include "protocol/team.pb.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamLevUpView.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/TeamStandbyHeroIcon.h"
#include "support/Player.h"
#include "support/Town.h"
#include "widgets/HeroIcon.h"

namespace {

using framework::WindowCtrl;

// The tests build tiles and grids by hand or raise the team level through TeamManager, then read
// the widgets back. A fresh player and a shown town stand behind each of them, since the widgets
// run in the real client and not against mocks. The tile tests never open the formation window, so
// the fixture loads that window's sheets itself. Time moves just when a test calls step, advance
// or waitFor, which lets the popup test stop halfway through an opening.
class TeamWindows : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        test::showTown();
        // The sheets that the formation window loads for its tiles.
        auto& res = framework::ComResMgr::getInstance();
        res.loadRes("ui/team/team.plist", "ui/team/team.pvr.ccz");
        res.loadRes("ui/hero/hero.plist", "ui/hero/hero.pvr.ccz");
        player->step();
    }

    // Hands a base record straight to the manager, with no request to the server. The first call
    // of a test plays the login record and later calls play rises, so the order of calls matters.
    static void teamLevel(int level) {
        pb::team_base_info base;
        base.set_lev(level);
        model::TeamManager::getInstance()._initBaseData(base);
    }

    // A missing widget, or one that is not a Label, gives a text such as "(no old_lev_label)". The
    // comparison then fails with the name in its message instead of the test crashing on a null
    // pointer.
    static std::string label(const framework::WindowBase& window, const char* name) {
        const auto found = std::dynamic_pointer_cast<engine::ui::Label>(window.uiLayer->find(name));
        return found ? found->text() : std::string("(no ") + name + ")";
    }

    std::unique_ptr<test::Player> player;
};

TEST_F(TeamWindows, TheGridSpreadsFourTilesEvenlyAndStartsARowWithTheFifth) {
    auto list = engine::ui::ListView::create();
    list->setContentSize({506, 220});
    auto grid = screens::TeamMultiListView::create();
    grid->initRawListView(list);
    grid->setItemSize(screens::TeamHeroIconPreview::SIZE);
    grid->setRCChildNum(4);
    // The expected numbers fit four tiles 103 wide with five equal gaps of 18.8: 4 * 103 + 5 *
    // 18.8 = 506. Neighbouring centres are 103 + 18.8 = 121.8 apart, and the first centre stands
    // at 18.8 + 51.5 = 70.3.
    EXPECT_NEAR(grid->barChildDist(), 121.8F, 0.01F);
    EXPECT_NEAR(grid->barChildStartX(), 70.3F, 0.01F);
    for (int i = 0; i < 5; ++i)
        grid->addItem(engine::ui::Widget::create());
    ASSERT_EQ(grid->bars().size(), 2U);
    EXPECT_TRUE(grid->bars()[0]->isFull());
    EXPECT_EQ(grid->bars()[1]->items().size(), 1U);
    // The fourth centre is at 435.7, which leaves 70.3 to the right edge, the same as on the left.
    EXPECT_NEAR(grid->bars()[0]->items()[3]->position().x, 70.3F + 3 * 121.8F, 0.01F);
    EXPECT_NEAR(grid->bars()[1]->items()[0]->position().x, 70.3F, 0.01F);
    grid->removeAllChildren();
    EXPECT_TRUE(grid->bars().empty());
    EXPECT_TRUE(grid->getAllItem().empty());
}

TEST_F(TeamWindows, APickTileShowsPlacementAndAFallenHeroStaysMarkedFallen) {
    auto tile = screens::TeamHeroIconPreview::create();
    model::TeamHeroVO record{.heroId = 10001, .battleType = model::TeamHeroBattleType::STANDBY, .enabled = false};
    // The tile gets the record's address. The steps below change the record in place and call an
    // update method, which takes no argument, to redraw.
    tile->setTeamHeroData(&record);
    EXPECT_TRUE(tile->standbyBadge()->isVisible());
    EXPECT_FALSE(tile->battleBadge()->isVisible());
    tile->updateEnabledStatus();
    EXPECT_EQ(tile->heroIcon()->icon_img->color(), screens::TeamHeroIconPreview::kFallen);
    EXPECT_TRUE(tile->fallenLabel()->isVisible());
    // A placement sets the colour again; "Fallen" stays.
    record.battleType = model::TeamHeroBattleType::BATTLE;
    tile->updateBattleStatus();
    // The record is still not enabled here: the colour follows whichever update ran last, while
    // the label keeps the fallen state.
    EXPECT_EQ(tile->heroIcon()->icon_img->color(), screens::TeamHeroIconPreview::kPlaced);
    EXPECT_TRUE(tile->battleBadge()->isVisible());
    EXPECT_FALSE(tile->standbyBadge()->isVisible());
    EXPECT_TRUE(tile->fallenLabel()->isVisible());
    record.battleType = model::TeamHeroBattleType::NONE;
    tile->updateBattleStatus();
    EXPECT_EQ(tile->heroIcon()->icon_img->color(), screens::TeamHeroIconPreview::kFull);
    // Outside the Sky Altar and the guild war no hit points are kept: the bar stays hidden.
    tile->updateHpSlider();
    EXPECT_FALSE(tile->hpBar()->isVisible());
}

TEST_F(TeamWindows, ALockedSupportSlotNamesItsOpeningLevelAndKeepsAHeroWithoutAFigure) {
    auto tile = screens::TeamStandbyHeroIcon::create();
    tile->setOpenLevel(4);
    // The level is set before the lock because the picture's name is built from it: level 4 gives
    // a name ending in "_4.png".
    tile->setLock(true);
    EXPECT_TRUE(tile->getIsLock());
    EXPECT_EQ(tile->openLevelImageName(), "i18n_team_skill_open_lv_4.png");
    const auto image = tile->openLevelImage();
    tile->setLock(true);
    // Locking twice at the same level must keep the same image object, not stack a second one on
    // the tile.
    EXPECT_EQ(tile->openLevelImage(), image);
    tile->setOpenLevel(9);
    tile->setLock(true);
    EXPECT_EQ(tile->openLevelImageName(), "i18n_team_skill_open_lv_9.png");
    model::TeamHeroVO record{.heroId = 10001};
    tile->setDelayTime(0);
    tile->setData(&record);
    // A hero without a figure still occupies the slot, so emptiness can't be judged by whether
    // heroAnim is set.
    EXPECT_FALSE(tile->getIsEmpty());
    EXPECT_FALSE(tile->heroAnim());
    tile->setLock(false);
    // Unlocking hides the image but keeps the object, which is why it can still be asked here.
    EXPECT_FALSE(tile->openLevelImage()->isVisible());
}

TEST_F(TeamWindows, LevelRisesQueueTheirPopupsAndAnEarlyConfirmPlaysNoEffect) {
    // The first record after login only sets the level; later rises open the popup.
    teamLevel(3);
    player->step();
    EXPECT_FALSE(WindowCtrl::getInstance().hasOpeningWinByName("TeamLevUpView"));
    teamLevel(4);
    player->step();
    ASSERT_TRUE(WindowCtrl::getInstance().hasOpeningWinByName("TeamLevUpView"));
    auto view = std::dynamic_pointer_cast<screens::TeamLevUpView>(WindowCtrl::getInstance().cachedWin("TeamLevUpView"));
    ASSERT_TRUE(view);
    EXPECT_EQ(label(*view, "old_lev_label"), "3");
    EXPECT_EQ(label(*view, "new_lev_label"), "4");
    // A second rise waits behind the first.
    teamLevel(7);
    player->step();
    // The open popup must not be overwritten by the newer record: it still shows the rise from 3
    // to 4.
    EXPECT_EQ(label(*view, "new_lev_label"), "4");
    // Confirmed while still popping in (it settles after 0.22 s): the window closes and the effect never comes.
    player->advance(0.15);
    // At 0.15 s the popup has not settled, so no effect exists yet and the tap comes before it
    // could start.
    ASSERT_FALSE(view->effect());
    ASSERT_TRUE(player->tap(std::dynamic_pointer_cast<engine::ui::Button>(view->uiLayer->find("cfm_btn"))));
    EXPECT_FALSE(view->effect());
    // The same view object is read again, so the second rise reuses the cached window. It starts
    // from 4, the level the first popup ended on, and covers 4 to 7 in one step.
    ASSERT_TRUE(player->waitFor([&] { return label(*view, "new_lev_label") == "7"; }, "the second rise", 2));
    EXPECT_EQ(label(*view, "old_lev_label"), "4");
    EXPECT_EQ(label(*view, "new_hero_lev_label"), "7");
    // Half a second is well past the 0.22 s of settling, so a popup left alone does get its
    // effect, and it hangs in the scene.
    player->advance(0.5);
    ASSERT_TRUE(view->effect());
    EXPECT_TRUE(view->effect()->parent());
}

}  // namespace
