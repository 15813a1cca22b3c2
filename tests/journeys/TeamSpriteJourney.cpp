// Raz's part of the team journey, by taps against the stand-in server: the team sprite summoned from the HUD's
// sprite button, fed one portion at a time and then with everything in the bag until the team level stops it,
// its luck filled feather by feather (plain, double and quadruple gains alike) and its star taken for gold, and a
// new name given after a refused one. After a new login all of it is still there.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "framework/MsgBoxParams.h"
#include "framework/WindowCtrl.h"
#include "journeys/TeamSpriteJourney.h"
#include "model/item/ItemManager.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetKeys.h"
#include "model/role/CharacterManager.h"
#include "screens/pet/PetEditNamePanel.h"
#include "screens/pet/PetLevupView.h"
#include "screens/pet/PetUpgradeView.h"
#include "screens/pet/PetView.h"
#include "screens/town/MainUI.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

using framework::WindowCtrl;
using model::PetDataProxy;
using test::in;
using test::isOpen;
using test::labelOf;

constexpr int kHoneycake = 40030;
constexpr int kFeather = 40031;

template <class W>
std::shared_ptr<W> window(std::string_view key) {
    return std::dynamic_pointer_cast<W>(WindowCtrl::getInstance().cachedWin(key));
}

const model::PetVo& raz() {
    return PetDataProxy::getInstance().getCurPetVo();
}

int held(int baseId) {
    return model::ItemManager::getInstance().getQuantityByBaseId(baseId);
}

int gold() {
    return static_cast<int>(model::CharacterManager::getInstance().getAssetData().getGold());
}

bool openSpriteWindow(test::Player& player) {
    if (!player.tap("func_list_btn")) return false;
    player.advance(0.5);
    if (!player.tap("sprite_btn")) return false;
    if (!player.waitFor([] { return isOpen(CmdName::Pet_View.name); }, "the sprite window")) return false;
    player.advance(0.5);  // the card's slide
    return true;
}

// OK in the open message box.
bool confirm(test::Player& player) {
    if (!player.waitFor([] { return isOpen(CmdName::Comm_MsgBox.name); }, "the question")) return false;
    player.advance(0.3);
    return player.tap(in(CmdName::Comm_MsgBox.name, "btn_ok"));
}

}  // namespace

void journeys::playTeamSprite() {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-sprite-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    int feathersLeft = 0;
    {
        // Under this seed the server's chance gives plain, double and quadruple gains among the feathers.
        test::Player player({.role = "tamer", .seed = 3, .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        ASSERT_TRUE(openSpriteWindow(player));
        auto main = window<screens::PetView>(CmdName::Pet_View.name);
        ASSERT_TRUE(main);

        // Not yet summoned: the summons shows, with the numbers of the level-0 and star-0 rows.
        EXPECT_EQ(raz().isActivate, 0);
        EXPECT_TRUE(in(CmdName::Pet_View.name, "panel_close")->isVisible());
        EXPECT_FALSE(in(CmdName::Pet_View.name, "panel_open")->isVisible());
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv.0");
        player.screenshot("Pet_View_summons");

        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "btn_activate")));
        ASSERT_TRUE(player.waitFor([] { return raz().isActivate == 1; }, "Raz summoned"));
        player.step();
        EXPECT_EQ(raz().lev, 1);
        EXPECT_EQ(raz().star, 1);
        EXPECT_TRUE(main->activateEffect());
        EXPECT_TRUE(in(CmdName::Pet_View.name, "panel_open")->isVisible());
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_name"), "Raz");
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv.1");
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_hp"), "60");
        player.advance(2);
        EXPECT_FALSE(main->activateEffect()) << "the summons' effect leaves once it has played";
        player.screenshot("Pet_View");

        // The action show: a tap on the backdrop plays the model's steps, and the backdrop waits for their end.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "ImageView_23")));
        EXPECT_FALSE(in(CmdName::Pet_View.name, "ImageView_23")->isTouchEnabled());
        ASSERT_TRUE(player.waitFor([] { return in(CmdName::Pet_View.name, "ImageView_23")->isTouchEnabled(); },
                                   "the show's end", 10));

        // Feeding, one portion a press: 60 experience a honeycake, 200 to reach level 2.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "btn_levup")));
        ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Pet_View_Levup.name); }, "the levelling window"));
        player.advance(0.5);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_perc_cost"), "0/200");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_left"), "(Remaining 12)");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "Label_5969"), "Requires 1 each time");
        // The gold that the next feed takes is in view beside the portion, as the server charges it.
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_coin"), "400");
        EXPECT_TRUE(in(CmdName::Pet_View_Levup.name, "lab_coin")->isVisible());
        player.screenshot("Pet_View_Levup");
        auto levup = window<screens::PetLevupView>(CmdName::Pet_View_Levup.name);
        for (int fed = 1; fed <= 3; ++fed) {
            ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Levup.name, "btn_add")));
            ASSERT_TRUE(player.waitFor([&] { return raz().curLevSche == 60 * fed; }, "a honeycake"));
            player.step();
            EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_perc_cost"), std::to_string(60 * fed) + "/200");
            EXPECT_TRUE(levup->feedEffect().isShown());
            EXPECT_FALSE(levup->levupEffect().isShown());
            player.advance(0.3);
        }
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Levup.name, "btn_add")));
        ASSERT_TRUE(player.waitFor([] { return raz().lev == 2; }, "level 2"));
        player.step();
        EXPECT_EQ(raz().curLevSche, 40);
        EXPECT_TRUE(levup->levupEffect().isShown()) << "a portion that crosses a level plays the level-up too";
        EXPECT_TRUE(levup->feedEffect().isShown());
        player.advance(0.3);
        player.screenshotInMotion("Pet_View_Levup_crossed");  // the two words one above the other
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_lev_before"), "Lv.2");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_perc_cost"), "40/300");
        EXPECT_EQ(held(kHoneycake), 8);
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv.2") << "the main window follows beneath";
        player.advance(1);

        // Feeding all: the team is at level 3, so the feed stops there, and the bar runs to full first.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Levup.name, "btn_ok")));
        ASSERT_TRUE(player.waitFor(model::PetCfg::LevupTips));
        player.advance(0.3);  // the question has opened to its size
        player.screenshot("Pet_View_Levup_all");
        ASSERT_TRUE(confirm(player));
        ASSERT_TRUE(player.waitFor([] { return raz().lev == 3; }, "level 3"));
        player.step(2);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_lev_before"), "Lv.2") << "the bar runs first";
        player.advance(1);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_lev_before"), "Lv.3");
        EXPECT_EQ(raz().curLevSche, 0);
        EXPECT_EQ(held(kHoneycake), 3);

        // One more portion: the server refuses at the team level and nothing changes but the button.
        player.advance(0.3);
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Levup.name, "btn_add")));
        EXPECT_TRUE(player.waitFor("Raz's Level can't be over Team Level", 2));
        EXPECT_EQ(raz().lev, 3);
        EXPECT_EQ(held(kHoneycake), 3);
        EXPECT_TRUE(
            std::dynamic_pointer_cast<engine::ui::Button>(in(CmdName::Pet_View_Levup.name, "btn_add"))->isEnabled());
        // The level-up of the feed before, still playing at the tap, has gone: the refusal celebrates nothing.
        EXPECT_FALSE(levup->levupEffect().isShown());
        EXPECT_FALSE(levup->feedEffect().isShown());
        player.advance(0.3);  // the toast's pop
        player.screenshot("Pet_View_Levup_refused");
        player.advance(1.7);
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Levup.name, "btn_close")));
        ASSERT_TRUE(player.waitFor([] { return !isOpen(CmdName::Pet_View_Levup.name); }, "the levelling closed"));

        // Evolving: feathers one at a time; each gain shows its own effect, the one that fills the luck the
        // success.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "btn_upgrade")));
        ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Pet_View_Upgrade.name); }, "the evolution window"));
        player.advance(0.5);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_star_before"), "Grade 1");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_star_after"), "Grade 2");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "0/100");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "Label_5961"), "Cost:  1");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_left"), "(Remaining 20)");
        player.screenshot("Pet_View_Upgrade");
        using Slot = screens::PetUpgradeView::Slot;
        std::set<Slot> seen;
        // One feather: 20 luck, twice that on a double gain, four times on a quadruple.
        const auto feedOne = [&](int need) {
            auto upgrade = window<screens::PetUpgradeView>(CmdName::Pet_View_Upgrade.name);
            const int before = raz().curStarSche;
            const int feathers = held(kFeather);
            ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Upgrade.name, "btn_add")));
            ASSERT_TRUE(player.waitFor([&] { return held(kFeather) == feathers - 1; }, "a feather used"));
            player.step();
            const int gain = raz().curStarSche - before;
            const Slot expected = raz().curStarSche >= need ? Slot::success
                                  : gain == 80              ? Slot::x4
                                  : gain == 40              ? Slot::x2
                                                            : Slot::feed;
            for (auto slot : {Slot::feed, Slot::x2, Slot::x4, Slot::success})
                EXPECT_EQ(upgrade->effect(slot).isShown(), slot == expected) << "a gain of " << gain;
            if (!seen.contains(expected)) player.screenshotInMotion("Pet_View_Upgrade_gain_" + std::to_string(gain));
            seen.insert(expected);
            player.advance(1);
        };
        for (int press = 0; press < 5 && raz().curStarSche < 100; ++press)
            feedOne(100);
        EXPECT_EQ(raz().curStarSche, 100);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "100/100");
        EXPECT_TRUE(in(CmdName::Pet_View_Upgrade.name, "btn_upgrade")->isVisible());
        EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "btn_add")->isVisible());
        EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "btn_auto_upgrade")->isVisible());
        EXPECT_TRUE(in(CmdName::Pet_View_Upgrade.name, "panel_cost")->isVisible());
        EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "panel_cost_item")->isVisible());
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_coin"), "10000");
        {
            auto upgrade = window<screens::PetUpgradeView>(CmdName::Pet_View_Upgrade.name);
            EXPECT_TRUE(upgrade->effect(Slot::full).isShown());
            EXPECT_TRUE(upgrade->effect(Slot::button).isShown());
        }
        player.screenshotInMotion("Pet_View_Upgrade_full");

        // The star taken for its gold: the window leaves, and the main window shows grade 2 with its model.
        const int goldBefore = gold();
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Upgrade.name, "btn_upgrade")));
        ASSERT_TRUE(player.waitFor([] { return raz().star == 2; }, "grade 2"));
        player.step();
        EXPECT_FALSE(isOpen(CmdName::Pet_View_Upgrade.name)) << "a taken star leaves the evolution window";
        EXPECT_EQ(gold(), goldBefore - 10000);
        EXPECT_EQ(raz().curStarSche, 0);
        EXPECT_TRUE(main->upgradeEffect());
        EXPECT_EQ(main->shownActionId(), 30102) << "grade 2 has a model of its own";
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_hp_add"), "+238");  // (180 + 200) x 110% - 180
        player.advance(2);
        player.screenshot("Pet_View_grade2");

        // Grade 3 asks for 200 luck: a few feathers by hand, then all the rest.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "btn_upgrade")));
        ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Pet_View_Upgrade.name); }, "the evolution again"));
        player.advance(0.5);
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_star_after"), "Grade 3");
        EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "0/200");
        for (int press = 0; press < 3 && raz().curStarSche < 200; ++press)
            feedOne(200);
        EXPECT_TRUE(seen.contains(Slot::feed));
        EXPECT_TRUE(seen.contains(Slot::x2));
        EXPECT_TRUE(seen.contains(Slot::x4));
        if (raz().curStarSche < 200) {
            const int luck = raz().curStarSche;
            ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Upgrade.name, "btn_auto_upgrade")));
            ASSERT_TRUE(player.waitFor(model::PetCfg::UpgradeTips));
            player.advance(0.3);  // the question has opened to its size
            player.screenshot("Pet_View_Upgrade_all");
            ASSERT_TRUE(confirm(player));
            ASSERT_TRUE(player.waitFor([] { return raz().curStarSche >= 200; }, "the luck full"));
            player.step(2);
            EXPECT_NE(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "200/200")
                << "the bar runs from " << luck << " first";
            player.advance(1);
            EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "200/200");
        }
        EXPECT_TRUE(in(CmdName::Pet_View_Upgrade.name, "btn_upgrade")->isVisible());
        feathersLeft = held(kFeather);
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_Upgrade.name, "btn_close")));
        ASSERT_TRUE(player.waitFor([] { return !isOpen(CmdName::Pet_View_Upgrade.name); }, "the evolution closed"));

        // Renaming: a listed word is refused on the client; a clean name is sent and comes back.
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View.name, "btn_editname")));
        ASSERT_TRUE(player.waitFor([] { return isOpen(CmdName::Pet_View_EidtName.name); }, "the rename window"));
        player.advance(0.3);
        player.screenshot("Pet_View_EidtName");
        auto field = in(CmdName::Pet_View_EidtName.name, "inputName");
        ASSERT_TRUE(field);
        ASSERT_TRUE(player.tap(field));
        ASSERT_TRUE(player.type("my idiot"));
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_EidtName.name, "btn_ok")));
        EXPECT_TRUE(player.waitFor("Name contains invalid characters", 1));
        EXPECT_EQ(raz().name, "Raz");
        player.advance(2);
        std::dynamic_pointer_cast<engine::ui::EditBox>(field)->setText("");
        ASSERT_TRUE(player.tap(field));
        ASSERT_TRUE(player.type("Pipkin"));
        ASSERT_TRUE(player.tap(in(CmdName::Pet_View_EidtName.name, "btn_ok")));
        ASSERT_TRUE(player.waitFor([] { return raz().name == "Pipkin"; }, "the new name"));
        player.step();
        EXPECT_FALSE(isOpen(CmdName::Pet_View_EidtName.name));
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_name"), "Pipkin");
        player.advance(0.5);
        player.screenshot("Pet_View_renamed");
    }
    {
        test::Player again({.role = "tamer", .dataDir = folder});
        ASSERT_TRUE(test::signIn(again, account));
        ASSERT_TRUE(again.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        EXPECT_EQ(raz().isActivate, 1);
        EXPECT_EQ(raz().lev, 3);
        EXPECT_EQ(raz().star, 2);
        EXPECT_EQ(raz().name, "Pipkin");
        EXPECT_EQ(held(kHoneycake), 3);
        EXPECT_EQ(raz().curStarSche, 200);
        EXPECT_EQ(held(kFeather), feathersLeft);
        ASSERT_TRUE(openSpriteWindow(again));
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_name"), "Pipkin");
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv.3");
    }
    std::filesystem::remove_all(folder);
}
