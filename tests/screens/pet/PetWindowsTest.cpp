// The team sprite's windows in the real client, signed in to the stand-in server as a tamer whose Raz has just
// been summoned: the team-skill board and its client-side refusals, Raz at each grade, the levelling and evolution
// windows at the last level and grade, the rename window's checks, and the small head by star.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/pet/PetDataProxy.h"
#include "model/pet/PetKeys.h"
#include "model/pet/PetNetTask.h"
#include "model/team/TeamManager.h"
#include "protocol/team.pb.h"
#include "screens/pet/PetHeadIcon.h"
#include "screens/pet/PetLevupView.h"
#include "screens/pet/PetRenderMgr.h"
#include "screens/pet/PetView.h"
#include "screens/town/MainUI.h"
#include "support/OpenWindows.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/PetSkillIcon.h"

namespace {

using framework::WindowCtrl;
using model::PetDataProxy;
using test::in;
using test::isOpen;
using test::labelOf;

std::shared_ptr<engine::ui::Button> button(std::string_view key, std::string_view name) {
    return std::dynamic_pointer_cast<engine::ui::Button>(in(key, name));
}

int inFlight() {
    return bridge::Global::getInstance().requestsInFlight();
}

class PetWindows : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>(test::PlayerOptions{.role = "tamer"});
        ASSERT_TRUE(test::signIn(*player));
        ASSERT_TRUE(player->waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        model::PetNetTask::getInstance().requestPetActivate();
        ASSERT_TRUE(
            player->waitFor([] { return PetDataProxy::getInstance().getCurPetVo().isActivate == 1; }, "Raz summoned"));
        player->advance(0.5);
    }

    template <class P>
    bool open(const framework::WindowKey<P>& key) {
        WindowCtrl::getInstance().open(key);
        if (!player->waitFor([&] { return isOpen(key.name); }, key.name)) return false;
        player->advance(0.5);
        return true;
    }

    // Sets the sprite as a reply would have left it.
    static void setSprite(int lev, int exp, int star = 1, int luck = 0) {
        pb::team_sprite_info sprite;
        sprite.set_is_active(1);
        sprite.set_lev(lev);
        sprite.set_exp(exp);
        sprite.set_star(star);
        sprite.set_lucky(luck);
        sprite.set_sprite_name(PetDataProxy::getInstance().getCurPetVo().name);
        PetDataProxy::getInstance().makeRefreshPet(sprite);
    }

    std::unique_ptr<test::Player> player;
};

TEST_F(PetWindows, TheSkillBoardLearnsASkillAndRefusesTheNextLevelOnTheClient) {
    WindowCtrl::getInstance().open(CmdName::Pet_View);
    ASSERT_TRUE(player->waitFor([] { return isOpen(CmdName::Pet_View.name); }, "the sprite window"));
    player->advance(0.5);
    auto view =
        std::dynamic_pointer_cast<screens::PetView>(WindowCtrl::getInstance().cachedWin(CmdName::Pet_View.name));
    ASSERT_TRUE(view);
    auto& grid = screens::PetRenderMgr::getInstance();
    // Raz at level 1 may learn exactly the skills whose first level asks for level 1: those glow.
    auto satchel = grid.getSkillIcon(10000);
    auto charge = grid.getSkillIcon(10001);
    ASSERT_TRUE(satchel && charge);
    EXPECT_TRUE(satchel->learnAnim());
    EXPECT_FALSE(charge->learnAnim()) << "Quick Charge asks for level 2";

    ASSERT_TRUE(player->tap(satchel->icon_img));
    player->advance(0.5);
    EXPECT_EQ(view->selectedSkill(), 10000);
    EXPECT_EQ(view->currentLeftView()->name(), "panel_skill");
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_lev"), "Lv.0");
    EXPECT_EQ(button(CmdName::Pet_View.name, "btn_learn")->titleText(), "Learn");
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_desc"), labelOf(CmdName::Pet_View.name, "lab_desc_next"));
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_team_lev"), "Lv.1");
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_cost"), "1000");
    player->screenshot("Pet_View_skill");

    ASSERT_TRUE(player->tap(button(CmdName::Pet_View.name, "btn_learn")));
    ASSERT_TRUE(player->waitFor([] { return model::TeamManager::getInstance().getTeamSkillData(10000) != nullptr; },
                                "Deep Satchel learned"));
    player->step();
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_lev"), "Lv.1");
    EXPECT_EQ(button(CmdName::Pet_View.name, "btn_learn")->titleText(), "Advance");
    EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_team_lev"), "Lv.6");
    EXPECT_FALSE(view->isPetLevEnough);
    EXPECT_FALSE(satchel->learnAnim()) << "level 2 asks for Raz at level 6";
    EXPECT_TRUE(view->bigIcon()->upgradeAnim());

    // The next level asks for Raz at level 6: refused on the client, nothing sent.
    player->advance(1);
    const int before = inFlight();
    ASSERT_TRUE(player->tap(button(CmdName::Pet_View.name, "btn_learn")));
    EXPECT_EQ(inFlight(), before);
    EXPECT_TRUE(player->waitFor("Raz's Level too low", 1));

    // Another skill, then the card button: the card is back and nothing is selected.
    player->advance(2);
    ASSERT_TRUE(player->tap(charge->icon_img));
    EXPECT_EQ(view->selectedSkill(), 10001);
    player->advance(0.5);
    ASSERT_TRUE(player->tap(button(CmdName::Pet_View.name, "btn_showcard")));
    EXPECT_EQ(view->selectedSkill(), 0);
    EXPECT_EQ(view->currentLeftView()->name(), "panel_card");
}

TEST_F(PetWindows, OpenedWithASkillTheBoardShowsItAndALaterOpeningShowsTheCard) {
    WindowCtrl::getInstance().open(CmdName::Pet_View, model::PetViewParams{.skill_id = model::TeamSkillID::ASSIST});
    ASSERT_TRUE(player->waitFor([] { return isOpen(CmdName::Pet_View.name); }, "the sprite window"));
    player->advance(0.5);
    auto view =
        std::dynamic_pointer_cast<screens::PetView>(WindowCtrl::getInstance().cachedWin(CmdName::Pet_View.name));
    EXPECT_EQ(view->selectedSkill(), model::TeamSkillID::ASSIST);
    EXPECT_EQ(view->currentLeftView()->name(), "panel_skill");
    EXPECT_TRUE(in(CmdName::Pet_View.name, "panel_skill")->isVisible());
    EXPECT_FALSE(in(CmdName::Pet_View.name, "panel_card")->isVisible());
    WindowCtrl::getInstance().close(CmdName::Pet_View.name);
    player->advance(0.5);
    WindowCtrl::getInstance().open(CmdName::Pet_View);
    player->advance(0.5);
    EXPECT_EQ(view->selectedSkill(), 0);
    EXPECT_EQ(view->currentLeftView()->name(), "panel_card");
}

// An automatic feed that reaches the last level runs its bar before the window refreshes; meanwhile the feed
// buttons are still lit, but with no next level a press sends nothing and opens nothing.
TEST_F(PetWindows, AtTheLastLevelTheFeedButtonsDoNothingWhileTheBarStillRuns) {
    setSprite(29, 0);
    ASSERT_TRUE(open(CmdName::Pet_View));  // the main window that the player opens it from
    ASSERT_TRUE(open(CmdName::Pet_View_Levup));
    EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_perc_cost"), "0/3000");
    setSprite(30, 0);
    framework::Notifier::getInstance().dispatchCmd(
        PetEvent::Update_Pet_Lev,
        model::PetStepEvent{.type = model::PetLevupType::Auto,
                            .param = {.oldValue = 0, .oldLimit = 29, .type = model::PetCfg::Levup}});
    player->advance(0.2);
    ASSERT_TRUE(button(CmdName::Pet_View_Levup.name, "btn_add")->isEnabled()) << "the bar is still running";
    const int before = inFlight();
    const auto openBefore = WindowCtrl::getInstance().openWins();
    ASSERT_TRUE(player->tap(button(CmdName::Pet_View_Levup.name, "btn_add")));
    ASSERT_TRUE(player->tap(button(CmdName::Pet_View_Levup.name, "btn_find")));
    ASSERT_TRUE(player->tap(button(CmdName::Pet_View_Levup.name, "btn_ok")));
    player->step();
    EXPECT_EQ(inFlight(), before);
    EXPECT_EQ(WindowCtrl::getInstance().openWins(), openBefore);
    EXPECT_TRUE(button(CmdName::Pet_View_Levup.name, "btn_add")->isBright());

    // Once the bar has run, the window shows the last level: the threshold twice and the buttons dimmed.
    player->advance(1);
    EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_lev_before"), "Lv.30");
    EXPECT_EQ(labelOf(CmdName::Pet_View_Levup.name, "lab_perc_cost"), "3000/3000");
    EXPECT_FALSE(button(CmdName::Pet_View_Levup.name, "btn_add")->isEnabled());
    EXPECT_FALSE(button(CmdName::Pet_View_Levup.name, "btn_ok")->isBright());
    EXPECT_FALSE(in(CmdName::Pet_View_Levup.name, "panel_right")->isVisible());
    EXPECT_TRUE(in(CmdName::Pet_View_Levup.name, "lab_tips")->isVisible());
    player->screenshot("Pet_View_Levup_last");
}

// The same in the evolution window: Raz reaches the last grade while the window still shows the feeding stage of
// the one before; no press sends, nor opens a box or the obtain guide. The next refresh shows the last grade.
TEST_F(PetWindows, AtTheLastGradeTheEvolutionButtonsDoNothing) {
    setSprite(1, 0, 4, 0);
    ASSERT_TRUE(open(CmdName::Pet_View));
    ASSERT_TRUE(open(CmdName::Pet_View_Upgrade));
    EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "0/800");
    setSprite(1, 0, 5, 0);
    const int before = inFlight();
    const auto openBefore = WindowCtrl::getInstance().openWins();
    for (const char* name : {"btn_add", "btn_find", "btn_auto_upgrade"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(button(CmdName::Pet_View_Upgrade.name, name)->isEnabled());
        ASSERT_TRUE(player->tap(button(CmdName::Pet_View_Upgrade.name, name)));
    }
    player->step();
    EXPECT_EQ(inFlight(), before);
    EXPECT_EQ(WindowCtrl::getInstance().openWins(), openBefore);

    framework::Notifier::getInstance().dispatchCmd(PetEvent::Update_items);
    player->advance(0.5);
    EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_star_before"), "Grade 5");
    EXPECT_EQ(labelOf(CmdName::Pet_View_Upgrade.name, "lab_perc_cost"), "800/800");
    for (const char* name : {"btn_add", "btn_upgrade", "btn_auto_upgrade"})
        EXPECT_FALSE(button(CmdName::Pet_View_Upgrade.name, name)->isBright()) << name;
    EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "btn_find")->isTouchEnabled());
    EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "panel_right")->isVisible());
    EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "panel_cost")->isVisible());
    EXPECT_FALSE(in(CmdName::Pet_View_Upgrade.name, "panel_cost_item")->isVisible());
    EXPECT_TRUE(in(CmdName::Pet_View_Upgrade.name, "lab_tips")->isVisible());
    player->screenshot("Pet_View_Upgrade_last");
}

// Raz as the main window shows it at each grade: its model, card, digits and the part its grade adds.
TEST_F(PetWindows, TheMainWindowShowsRazAtEachGrade) {
    ASSERT_TRUE(open(CmdName::Pet_View));
    player->advance(1);
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        setSprite(star * 5, 0, star, 0);
        framework::Notifier::getInstance().dispatchCmd(PetEvent::Update_PetScene);
        player->advance(1.5);
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv." + std::to_string(star * 5));
        EXPECT_EQ(labelOf(CmdName::Pet_View.name, "lab_hp_add").empty(), star == 1);
        player->screenshot("Pet_View_star" + std::to_string(star));
    }
}

TEST_F(PetWindows, TheRenameWindowChecksTheNameBeforeSendingIt) {
    struct Case {
        std::string typed;
        std::string toast;  // empty: sent, and the server's answer names the sprite
    };
    const std::vector<Case> cases = {
        {"", "Name cannot be blank"},
        {"abcdefghijkl", ""},
        {"\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f", ""},  // six three-byte characters
        {"\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f", "Raz's Name too long"},
        {"\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9f\xe6\x98\x9fidiot", "Raz's Name too long"},  // 8 + 5, and a listed word
        {"myidiotpet", "Name contains invalid characters"},
        {"Raz\xF0\x9F\x90\xBE", "Name contains invalid characters"},  // an emoji, which no typeface draws
        {"   ", ""},                                                  // blanks are not trimmed
        {"   ", ""},                                                  // the current name again is sent like any other
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(open(CmdName::Pet_View_EidtName));
        auto field = std::dynamic_pointer_cast<engine::ui::EditBox>(in(CmdName::Pet_View_EidtName.name, "inputName"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "") << "each opening starts with an empty field";
        field->setText(c.typed);
        const int before = inFlight();
        ASSERT_TRUE(player->tap(button(CmdName::Pet_View_EidtName.name, "btn_ok")));
        if (c.toast.empty()) {
            ASSERT_TRUE(player->waitFor([&] { return !isOpen(CmdName::Pet_View_EidtName.name); }, "the rename"));
            EXPECT_EQ(PetDataProxy::getInstance().getCurPetVo().name, c.typed);
        } else {
            EXPECT_EQ(inFlight(), before);
            EXPECT_TRUE(player->waitFor(c.toast, 1));
            EXPECT_TRUE(isOpen(CmdName::Pet_View_EidtName.name));
            EXPECT_EQ(field->text(), c.typed) << "the typed text stays";
            ASSERT_TRUE(player->tap(button(CmdName::Pet_View_EidtName.name, "btn_cancel")));
            EXPECT_FALSE(isOpen(CmdName::Pet_View_EidtName.name));
            player->advance(2.5);  // the toast goes
        }
        player->advance(0.3);
    }
}

TEST_F(PetWindows, TheSmallHeadFollowsTheStarUpToTheLast) {
    auto head = screens::PetHeadIcon::create();
    EXPECT_FALSE(head->isVisible() && !head->res_name.empty()) << "nothing shows before a star";
    head->setPetStar(7);
    EXPECT_TRUE(head->isVisible());
    EXPECT_EQ(head->pet_star, 5);
    EXPECT_EQ(head->res_name, "pet_head_5.png");
    head->setPetStar(2);
    EXPECT_EQ(head->res_name, "pet_head_2.png");
    head->setPetStar(0);
    EXPECT_FALSE(head->isVisible());
    head->setPetStar(std::nullopt);
    EXPECT_FALSE(head->isVisible());
}

}  // namespace
