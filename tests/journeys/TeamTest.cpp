// The formation window and Raz as a player meets them, by taps against the stand-in server: a hero swapped into
// a full row, the main hero who cannot leave, a row filter from an empty slot, a save that the server refuses and
// one that it accepts, support slots (open, locked and on the second page, and one opened by the Assist skill
// learned in Raz's window from the locked slot), the team summary and the avatar picker (a refused and an accepted
// change); then Raz summoned, fed, evolved and renamed. After a new login all of it is still there.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GuildPlay.h"
#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "journeys/TeamSpriteJourney.h"
#include "model/battle/BattleManager.h"
#include "model/hero/HeroManager.h"
#include "model/pet/PetKeys.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamKeys.h"
#include "model/team/TeamManager.h"
#include "protocol/error_code.pb.h"
#include "screens/pet/PetView.h"
#include "screens/team/ChangeHeadItem.h"
#include "screens/team/ChangeHeadView.h"
#include "screens/team/TeamBattleHeroIcon.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamMultiListView.h"
#include "screens/team/TeamStandbyHeroIcon.h"
#include "screens/team/TeamView.h"
#include "screens/town/MainUI.h"
#include "standin/server/Controls.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"
#include "widgets/HeadIcon.h"
#include "widgets/select/CustomMenu.h"

namespace {

using model::TeamManager;
using model::TeamType;

constexpr int kCaptain = 10000;  // the main hero, front row
constexpr int kBrann = 10001;    // front
constexpr int kLyra = 10002;     // back
constexpr int kOrin = 10003;     // middle
constexpr int kSera = 10004;     // front, not placed at first
constexpr int kVex = 10006;      // middle

std::shared_ptr<screens::TeamView> teamWindow() {
    return std::dynamic_pointer_cast<screens::TeamView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Team_View.name));
}

std::shared_ptr<screens::ChangeHeadView> picker() {
    return std::dynamic_pointer_cast<screens::ChangeHeadView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::ChangeHeadView.name));
}

// The hero in that battle slot of the Normal team, or 0.
int battleAt(int slot) {
    const auto& list = TeamManager::getInstance().getBattleData(TeamType::Normal).getHeroList();
    const auto found = list.find(slot);
    return found == list.end() ? 0 : found->second->heroId;
}

int assistLevel() {
    const auto* learned = TeamManager::getInstance().getTeamSkillData(model::TeamSkillID::ASSIST);
    return learned ? learned->level : 0;
}

bool teamTestIsOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

int supportAt(int slot) {
    const auto& list = TeamManager::getInstance().getStandbyData(TeamType::Normal).getHeroList();
    const auto found = list.find(slot);
    return found == list.end() ? 0 : found->second->heroId;
}

bool tapTab(test::Player& player, int position) {
    auto item = teamWindow()->tabMenu()->getItemByIdx(position);
    const auto at = item->convertToWorldSpace({item->contentSize().width / 2, item->contentSize().height / 2});
    return player.drag(at, at, 0.05);
}

bool tapPick(test::Player& player, int heroId) {
    auto* tile = teamWindow()->pickTile(heroId);
    if (!tile) return false;
    const auto at = tile->convertToWorldSpace({tile->contentSize().width / 2, tile->contentSize().height / 2});
    return player.drag(at, at, 0.05);
}

bool tapBattleSlot(test::Player& player, int slot) {
    return player.tap(teamWindow()->battleTile(slot)->background());
}

bool tapSupportSlot(test::Player& player, int place) {
    return player.tap(teamWindow()->standbyTile(place)->background());
}

std::string labelText(test::Player& player, std::string_view name) {
    auto label = player.find<engine::ui::Label>(name);
    return label ? label->text() : "(no " + std::string(name) + ")";
}

// Opens the formation window from the HUD's menu and waits until the pick list is filled.
void openFromMenu(test::Player& player) {
    ASSERT_TRUE(player.tap("func_list_btn"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("team_btn"));
    ASSERT_TRUE(player.waitFor([] { return teamWindow() && teamWindow()->isPoolReady(); }, "the pick list", 3));
    player.advance(1);
}

TEST(Journey, Team) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-team-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    test::Account account;
    {
        // Five heroes placed (the captain and Brann in front, Orin and Vex in the middle, Lyra at the back),
        // Sera free, and the Assist team skill at level 3: three support slots open.
        test::Player player({.role = "champion", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        player.advance(1);
        openFromMenu(player);
        auto view = teamWindow();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->currentTab(), screens::TeamView::kActiveTab);
        EXPECT_EQ(view->gridHeroIds().size(), 6U);
        EXPECT_EQ(battleAt(5), kCaptain);
        EXPECT_EQ(battleAt(6), kBrann);
        EXPECT_TRUE(view->pickTile(kBrann)->battleBadge()->isVisible());
        EXPECT_FALSE(view->pickTile(kSera)->battleBadge()->isVisible());
        player.screenshot("Team_View");

        // Sera into the full front row: Brann gives way, as the main hero never does, and Sera takes his slot.
        ASSERT_TRUE(tapPick(player, kSera));
        player.advance(0.5);
        EXPECT_EQ(battleAt(6), kSera);
        EXPECT_EQ(battleAt(5), kCaptain);
        EXPECT_FALSE(view->pickTile(kBrann)->battleBadge()->isVisible());
        EXPECT_TRUE(view->pickTile(kSera)->battleBadge()->isVisible());
        EXPECT_EQ(view->battleTile(6)->getData()->heroId, kSera);

        // The main hero's slot: he stays.
        ASSERT_TRUE(tapBattleSlot(player, 5));
        EXPECT_TRUE(player.waitFor("The main hero is always active", 1));
        EXPECT_EQ(battleAt(5), kCaptain);
        player.advance(2.5);

        // The empty back slot shows only back-row heroes; the background shows them all again.
        ASSERT_TRUE(tapBattleSlot(player, 2));
        player.advance(0.3);
        EXPECT_EQ(view->gridHeroIds(), std::vector<int>{kLyra});
        player.screenshot("Team_View_back_row");
        // The panel's strip between the battle line and the pick list.
        ASSERT_TRUE(player.drag({300, 278}, {300, 278}, 0.05));
        player.advance(0.3);
        EXPECT_EQ(view->gridHeroIds().size(), 6U);

        // A refused save reads as a refusal, not as a success; the same save accepted reads as one.
        player.server().controls().refuseNext(pb::msg_ret::err_cfg_illegal);
        ASSERT_TRUE(player.tap("batlle_cfm_btn"));
        player.advance(0.2);
        EXPECT_FALSE(player.shows("Active Heroes Modified"));
        EXPECT_TRUE(player.shows("Invalid game data"));
        EXPECT_TRUE(TeamManager::getInstance().isTeamChanged(TeamType::Normal));
        player.advance(3);
        ASSERT_TRUE(player.tap("batlle_cfm_btn"));
        EXPECT_TRUE(player.waitFor("Active Heroes Modified", 1));
        EXPECT_FALSE(TeamManager::getInstance().isTeamChanged(TeamType::Normal));
        player.advance(3);

        // Support: three open slots, then locked ones that name the Assist level that opens them.
        ASSERT_TRUE(tapTab(player, screens::TeamView::kSupportTab));
        player.advance(1);
        EXPECT_FALSE(view->standbyTile(3)->getIsLock());
        EXPECT_TRUE(view->standbyTile(4)->getIsLock());
        EXPECT_EQ(view->standbyTile(4)->openLevelImageName(), "i18n_team_skill_open_lv_4.png");
        // Brann, now free, goes to the first support slot; the main hero is refused.
        ASSERT_TRUE(tapPick(player, kBrann));
        player.advance(0.5);
        EXPECT_EQ(supportAt(1), kBrann);
        EXPECT_TRUE(view->pickTile(kBrann)->standbyBadge()->isVisible());
        EXPECT_EQ(labelText(player, "label_bt_standby_hp").front(), '+');
        ASSERT_TRUE(tapPick(player, kCaptain));
        EXPECT_TRUE(player.waitFor("The main hero is always active", 1));
        EXPECT_EQ(battleAt(5), kCaptain);
        player.advance(2.5);
        player.screenshot("Team_View_support");
        // A locked slot offers to raise the Assist skill; Cancel leaves all as it was.
        ASSERT_TRUE(tapSupportSlot(player, 4));
        ASSERT_TRUE(player.waitFor("Assist hasn't reached Lv.4, upgrade it?"));
        player.advance(0.3);
        player.screenshot("Team_View_support_locked");
        ASSERT_TRUE(player.tap("btn_cancel"));
        player.advance(0.3);
        // The second page: slots 7 to 12, all locked.
        ASSERT_TRUE(player.tap("right_arrow"));
        player.advance(0.5);
        EXPECT_EQ(view->currentPage(), 2);
        EXPECT_EQ(view->standbyTile(1)->openLevelImageName(), "i18n_team_skill_open_lv_7.png");
        EXPECT_TRUE(player.isShown("left_arrow"));
        EXPECT_FALSE(player.isShown("right_arrow"));
        player.screenshot("Team_View_support_page_2");
        ASSERT_TRUE(player.tap("left_arrow"));
        player.advance(0.3);
        ASSERT_TRUE(player.tap("standbt_cfm_btn"));
        EXPECT_TRUE(player.waitFor("Supporting Heroes Modified", 1));
        player.advance(3);

        // OK opens Raz's window in the formation window's place, on the Assist skill; its fourth level, learned
        // there for gold, opens the fourth support slot.
        ASSERT_TRUE(tapSupportSlot(player, 4));
        ASSERT_TRUE(player.waitFor("Assist hasn't reached Lv.4, upgrade it?"));
        player.advance(0.3);
        ASSERT_TRUE(player.tap("btn_ok"));
        ASSERT_TRUE(player.waitFor([] { return teamTestIsOpen(CmdName::Pet_View.name); }, "the sprite window", 2));
        player.advance(0.5);  // the skill panel's slide
        EXPECT_FALSE(teamTestIsOpen(CmdName::Team_View.name));
        auto sprite = std::dynamic_pointer_cast<screens::PetView>(
            framework::WindowCtrl::getInstance().cachedWin(CmdName::Pet_View.name));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->selectedSkill(), model::TeamSkillID::ASSIST);
        EXPECT_EQ(labelText(player, "lab_skill_name"), "Assist");
        EXPECT_EQ(labelText(player, "lab_lev"), "Lv.3");
        EXPECT_EQ(labelText(player, "lab_cost"), "6000");
        EXPECT_EQ(player.find<engine::ui::Button>("btn_learn")->titleText(), "Advance");
        player.screenshot("Pet_View_assist");
        const auto goldBefore = model::CharacterManager::getInstance().getAssetData().getGold();
        ASSERT_TRUE(player.tap("btn_learn"));
        ASSERT_TRUE(player.waitFor([] { return assistLevel() == 4; }, "Assist at level 4", 2));
        player.step();
        EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getGold(), goldBefore - 6000);
        EXPECT_EQ(labelText(player, "lab_lev"), "Lv.4");
        EXPECT_EQ(TeamManager::getInstance().getStandbyData(TeamType::Normal).getOpenLimit(), 4);
        player.advance(1);
        ASSERT_TRUE(player.tap(sprite->close_btn));  // the return button
        player.advance(0.5);
        openFromMenu(player);
        view = teamWindow();
        ASSERT_TRUE(tapTab(player, screens::TeamView::kSupportTab));
        player.advance(1);
        EXPECT_FALSE(view->standbyTile(4)->getIsLock());
        EXPECT_TRUE(view->standbyTile(5)->getIsLock());

        // The summary: name, team level, account, power and no guild.
        ASSERT_TRUE(tapTab(player, screens::TeamView::kInfoTab));
        player.advance(1);
        EXPECT_TRUE(player.shows("Aldric Stormvale"));
        EXPECT_EQ(labelText(player, "label_team_level"), "Lv.60");
        // The last level: nothing more to gain, and the bar at its least for no experience held.
        EXPECT_EQ(labelText(player, "label_team_exp"), "0/0");
        EXPECT_FLOAT_EQ(player.find<engine::ui::LoadingBar>("progress_team_exp")->percent(), 1);
        EXPECT_EQ(labelText(player, "guild_name_label"), "None");
        EXPECT_FALSE(player.isShown("quit_guild_btn"));
        EXPECT_EQ(labelText(player, "label_id_team_fight"),
                  std::to_string(TeamManager::getInstance().getBattleData(TeamType::Normal).getFightCapacity()));
        player.screenshot("Team_View_info");
        // The notice button opens the notice board, which holds the town's notices.
        ASSERT_TRUE(player.tap("button_show_notice"));
        ASSERT_TRUE(player.waitFor("Notice Board", 2));
        player.advance(0.5);
        ASSERT_TRUE(player.tap("btn_close"));
        player.advance(1);

        // The avatar picker from the role's head: one head per owned hero, the captain's marked.
        ASSERT_TRUE(player.tap(player.find<widgets::HeadIcon>("team_head")->iconBg));
        ASSERT_TRUE(player.waitFor([] { return picker() && picker()->parent(); }, "the avatar picker", 2));
        player.advance(0.5);
        auto heads = picker();
        ASSERT_TRUE(heads->markedCell());
        EXPECT_EQ(heads->markedCell()->faceId(), kCaptain);
        EXPECT_EQ(heads->cellOf(kCaptain)->headIcon()->res_name, "face_10000_m.png");  // Aldric's own head
        EXPECT_EQ(heads->grid().getAllItem().size(), 6U);
        player.screenshot("ChangeHeadView");
        // A refused change: its text, and the mark back on the head the role keeps.
        // The server finds no such hero of the role's (it went meanwhile), as it answers a head of another's.
        player.server().controls().refuseNext(pb::msg_ret::err_hero_not_found);
        ASSERT_TRUE(player.tap(heads->cellOf(kLyra)->headIcon()->iconBg));
        player.advance(0.3);
        EXPECT_FALSE(player.shows("Avatar changed"));
        EXPECT_TRUE(player.shows("Hero not found"));
        EXPECT_EQ(heads->markedCell()->faceId(), kCaptain);
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getFaceId(), kCaptain);
        player.screenshot("ChangeHeadView_refused");
        player.advance(3);
        // Accepted: the role's head is Orin's, here and in the summary.
        ASSERT_TRUE(player.tap(heads->cellOf(kOrin)->headIcon()->iconBg));
        EXPECT_TRUE(player.waitFor("Avatar changed", 1));
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getFaceId(), kOrin);
        EXPECT_EQ(heads->markedCell()->faceId(), kOrin);
        player.advance(3);
        ASSERT_TRUE(player.tap("close_btn"));
        player.advance(0.5);

        // Closing the window saves nothing more: every change was confirmed.
        framework::WindowCtrl::getInstance().close(CmdName::Team_View);
        player.advance(0.5);
        EXPECT_FALSE(TeamManager::getInstance().isTeamChanged(TeamType::Normal));
    }
    {
        // A new login: the formation, the support and the avatar as they were left.
        test::Player player({.role = "champion", .dataDir = folder});
        ASSERT_TRUE(test::signIn(player, account));
        ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
        player.advance(1);
        EXPECT_EQ(model::CharacterManager::getInstance().getBaseData().getFaceId(), kOrin);
        // The role's head in the HUD opens the summary; the Support tab from there lists every hero to place.
        ASSERT_TRUE(player.tap(screens::MainUI::getInstance()->head_icon->iconBg));
        ASSERT_TRUE(player.waitFor([] { return teamWindow() && teamWindow()->parent(); }, "the team window", 2));
        player.advance(0.5);
        EXPECT_EQ(teamWindow()->currentTab(), screens::TeamView::kInfoTab);
        ASSERT_TRUE(tapTab(player, screens::TeamView::kSupportTab));
        ASSERT_TRUE(player.waitFor([] { return teamWindow()->isPoolReady(); }, "the pick list", 3));
        player.advance(0.5);
        EXPECT_EQ(teamWindow()->gridHeroIds().size(), 6U);
        EXPECT_FALSE(teamWindow()->standbyTile(4)->getIsLock());
        player.screenshot("Team_View_support_from_summary");
        framework::WindowCtrl::getInstance().close(CmdName::Team_View);
        player.advance(0.5);
        openFromMenu(player);
        EXPECT_EQ(battleAt(5), kCaptain);
        EXPECT_EQ(battleAt(6), kSera);
        EXPECT_EQ(battleAt(3), kOrin);
        EXPECT_EQ(battleAt(4), kVex);
        EXPECT_EQ(battleAt(1), kLyra);
        EXPECT_EQ(supportAt(1), kBrann);
        EXPECT_EQ(assistLevel(), 4);
        EXPECT_EQ(TeamManager::getInstance().getStandbyData(TeamType::Normal).getOpenLimit(), 4);
        EXPECT_TRUE(teamWindow()->pickTile(kBrann)->standbyBadge()->isVisible());
        EXPECT_EQ(teamWindow()->battleTile(6)->getData()->heroId, kSera);
    }
    std::filesystem::remove_all(folder);
    // Raz from its summons: another player, whose sprite has not yet come.
    journeys::playTeamSprite();
}

// Opens the formation window for a team kind as its opener would, and waits until the pick list is filled.
void openKind(test::Player& player, model::TeamViewParams params) {
    framework::WindowCtrl::getInstance().open(CmdName::Team_View, std::move(params));
    ASSERT_TRUE(player.waitFor([] { return teamWindow() && teamWindow()->isPoolReady(); }, "the pick list", 3));
    player.advance(1);
}

void closeTeamWindow(test::Player& player) {
    framework::WindowCtrl::getInstance().close(CmdName::Team_View);
    player.advance(0.5);
}

int battleOf(TeamType kind, int slot) {
    const auto* entry = TeamManager::getInstance().getTeamHeroVoByPos(slot, kind);
    return entry ? entry->heroId : 0;
}

// The team kinds through the same window, each with its own rules: in the main team the main hero never gives
// way, in the Sky Altar the weakest front hero does even when that is the main hero; a battle's confirm saves and
// asks for the battle; the arena's defence lets the main hero go to support; the guild war's defence set-up saves
// unchanged and its closing saves nothing; the guild attack team's first confirm asks first and starts no battle.
// A save counts once the server accepts it.
TEST(TeamJourney, EachTeamKindKeepsItsOwnRules) {
    // The warden: the champion's heroes, but the captain newly come to the team, the weakest of the front row.
    test::Player player({.role = "warden"});
    test::Account account;
    ASSERT_TRUE(test::signIn(player, account));
    ASSERT_TRUE(player.waitFor([] { return screens::MainUI::getInstance() != nullptr; }, "the HUD", 5));
    player.advance(1);
    auto& team = TeamManager::getInstance();
    auto& heroes = model::HeroManager::getInstance();
    ASSERT_LT(heroes.getFightCapacity(kCaptain), heroes.getFightCapacity(kSera));
    ASSERT_LT(heroes.getFightCapacity(kSera), heroes.getFightCapacity(kBrann));
    std::vector<int> accepted;
    base::Owner listener;
    framework::Notifier::getInstance().regist(
        CmdName::TEAM_UPGRADE_HERO_SUCCESS,
        framework::Notifier::Stays<int>{listener, "saved", [&](const int& kind) { accepted.push_back(kind); }});

    // The main team: Sera into the full front row frees Brann, though the captain is weaker; closing saves.
    openKind(player, {});
    ASSERT_TRUE(tapPick(player, kSera));
    player.advance(0.5);
    EXPECT_EQ(battleAt(5), kCaptain);
    EXPECT_EQ(battleAt(6), kSera);
    closeTeamWindow(player);
    ASSERT_TRUE(player.waitFor([&] { return !accepted.empty(); }, "the main team saved", 1));
    EXPECT_EQ(accepted, std::vector<int>{static_cast<int>(TeamType::Normal)});
    player.advance(3);

    // Sky Altar, whose team starts as the main one: the weaker front hero makes room for Brann, even the main
    // hero.
    openKind(player, {.team_type = static_cast<int>(TeamType::Glory)});
    EXPECT_EQ(teamWindow()->teamType(), TeamType::Glory);
    ASSERT_EQ(battleOf(TeamType::Glory, 5), kCaptain);
    ASSERT_EQ(battleOf(TeamType::Glory, 6), kSera);
    ASSERT_TRUE(tapPick(player, kBrann));
    player.advance(0.5);
    EXPECT_EQ(team.isHeroInBattle(kCaptain, TeamType::Glory), 0);
    EXPECT_EQ(team.isHeroInBattle(kBrann, TeamType::Glory), 5);
    EXPECT_EQ(team.isHeroInBattle(kSera, TeamType::Glory), 6);
    EXPECT_EQ(battleAt(5), kCaptain) << "the main team is untouched";
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    EXPECT_TRUE(player.waitFor("Active Heroes Modified", 1));
    EXPECT_EQ(accepted.back(), static_cast<int>(TeamType::Glory));
    player.advance(0.8);  // Brann's figure loads after its tile's wait
    EXPECT_TRUE(teamWindow()->battleTile(5)->heroAnim());
    player.screenshot("Team_View_glory");
    player.advance(3);
    closeTeamWindow(player);

    // A campaign stage's team button: confirm saves the change and starts the stage's battle, without the save's
    // toast; the battle's start closes the window.
    openKind(player, {.id = 10001, .subId = 1, .btnOkTitle = "Challenge"});
    ASSERT_TRUE(tapPick(player, kBrann));
    player.advance(0.5);
    EXPECT_EQ(battleAt(6), kBrann);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    EXPECT_TRUE(player.waitFor([&] { return accepted.back() == static_cast<int>(TeamType::Normal); }, "the save", 1));
    EXPECT_FALSE(player.shows("Active Heroes Modified"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the stage's battle", 5));
    EXPECT_FALSE(framework::WindowCtrl::getInstance().hasOpeningWinByName(CmdName::Team_View.name));
    // Left at once, as the battle's pause menu leaves it.
    battles.reqBattleEnd();
    player.advance(1);

    // Arena defence, on its support tab: the main hero may leave the battle for support.
    openKind(player, {.tabar_idx = screens::TeamView::kSupportTab, .team_type = static_cast<int>(TeamType::Arena_def)});
    EXPECT_EQ(teamWindow()->currentTab(), screens::TeamView::kSupportTab);
    ASSERT_TRUE(tapPick(player, kCaptain));
    player.advance(0.5);
    EXPECT_FALSE(player.shows("The main hero is always active"));
    EXPECT_EQ(team.isHeroInBattle(kCaptain, TeamType::Arena_def), 0);
    EXPECT_EQ(team.isHeroInStandBy(kCaptain, TeamType::Arena_def), 1);
    EXPECT_EQ(teamWindow()->standbyTile(1)->getData()->heroId, kCaptain);
    ASSERT_TRUE(player.tap("standbt_cfm_btn"));
    EXPECT_TRUE(player.waitFor("Supporting Heroes Modified", 1));
    EXPECT_EQ(accepted.back(), static_cast<int>(TeamType::Arena_def));
    player.advance(3);
    closeTeamWindow(player);

    // Guild-war defence set-up: confirm saves though nothing changed and opens the preparation-finished window,
    // and closing saves nothing.
    accepted.clear();
    openKind(player, {.team_type = static_cast<int>(TeamType::Guild_def), .showGuildFightTips = 1});
    const int guardFront = battleOf(TeamType::Guild_def, 5);
    ASSERT_NE(guardFront, 0);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    EXPECT_TRUE(player.waitFor("Defence Team Set", 1));
    EXPECT_TRUE(player.waitFor([&] { return !accepted.empty(); }, "the forced save", 1));
    EXPECT_EQ(accepted, std::vector<int>{static_cast<int>(TeamType::Guild_def)});
    EXPECT_FALSE(player.shows("Active Heroes Modified"));
    player.advance(0.5);
    ASSERT_TRUE(test::tapIn(player, "panel_bg", "btn_ok"));
    player.advance(3);
    ASSERT_TRUE(tapBattleSlot(player, 3));
    player.advance(0.3);
    EXPECT_TRUE(team.isTeamChanged(TeamType::Guild_def));
    closeTeamWindow(player);
    player.advance(0.5);
    EXPECT_TRUE(team.isTeamChanged(TeamType::Guild_def)) << "closing a guild-war team sends nothing";
    EXPECT_EQ(accepted.size(), 1U);

    // Guild-war attack: the first confirm asks, with OK and Cancel swapped, and starts nothing until OK.
    openKind(player, {.team_type = static_cast<int>(TeamType::Guild_atk), .id = 90001, .subId = 1, .notips = 1});
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor("The Attack Team can only be set once", 1));
    player.advance(0.3);
    player.screenshot("Team_View_guild_attack_question");
    EXPECT_EQ(accepted.size(), 1U);
    ASSERT_TRUE(player.tap("btn_ok"));
    EXPECT_TRUE(player.waitFor([&] { return accepted.size() == 2; }, "the attack team saved", 1));
    EXPECT_EQ(accepted.back(), static_cast<int>(TeamType::Guild_atk));
    closeTeamWindow(player);

    // The warden is a woman: the captain's head is the female one, in the summary and in the avatar picker.
    openKind(player, {.tabar_idx = screens::TeamView::kInfoTab});
    auto head = player.find<widgets::HeadIcon>("team_head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->res_name, "face_10000_f.png");
    ASSERT_TRUE(player.tap(head->iconBg));
    ASSERT_TRUE(player.waitFor([] { return picker() && picker()->parent(); }, "the avatar picker", 2));
    EXPECT_EQ(picker()->cellOf(kCaptain)->headIcon()->res_name, "face_10000_f.png");
    EXPECT_EQ(picker()->markedCell(), picker()->cellOf(kCaptain));
}

}  // namespace
