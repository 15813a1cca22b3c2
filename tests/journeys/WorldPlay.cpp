/*
 * Plays the steps of two clients that share one server and checks what each screen tells about the
 * other. The getInstance() singletons answer for the player being visited, so code that reads them
 * first takes player.visit() and keeps the returned object alive for the read. Steps that fail to
 * happen end a helper with false, while wrong values are reported through EXPECT and let the run
 * go on. The war journey is the longest path: it changes server records, moves the shared clock
 * forward through signup and battle, and finally takes its jumps back.
 */
#include "WorldPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "ChatWorld.h"
#include "GuildPlay.h"
#include "GuildWarPlay.h"
#include "base/RunVisit.h"
#include "framework/LabAtlas.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "model/role/CharacterManager.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/guild/GuildRenderMgr.h"
#include "screens/guild/GuildRows.h"
#include "screens/town/MainUI.h"
#include "screens/town/NewsTipPoint.h"
#include "standin/server/guild/Guilds.h"
#include "standin/server/guildwar/GuildWars.h"
#include "support/Developer.h"
#include "widgets/HeadIcon.h"

#include "journeys/StoneChains.h"

namespace test {
namespace {

// Keys the president's membership record and the number of war rounds, so it has to be the zone
// that the players are signed in to.
constexpr int kWorldZone = 3;
// Past the first 3000 s of the signup, which show the last war's final ranking.
constexpr std::int64_t kIntoSignup = 3060;
// Seconds past a round's combat_start, so that the clock lands inside the battle and not on its
// edge.
constexpr std::int64_t kIntoBattle = 30;
// A client hears of the war's turn with its next heartbeat, a minute at most, and the town checks the war's
// schedule every 30 s.
constexpr double kButtonWait = 100;

// The result is true whatever was open. The second played afterwards gives the windows time to go
// before the next step looks at the town.
bool closeAll(Player& player) {
    {
        const auto here = player.visit();
        framework::WindowCtrl::getInstance().closeAllWin();
    }
    player.advance(1);
    return true;
}

// A missing town screen counts as no button and is not reported as a failure, which lets callers
// poll this while screens change.
bool warButtonShown(Player& player) {
    const auto here = player.visit();
    auto* hud = screens::MainUI::getInstance().get();
    if (hud == nullptr) return false;
    auto button = player.find("btn_guild");
    return button && button->isVisible() && player.isShown("btn_guild");
}

// The dot is a child of the button, found by its tag, so a missing button also answers false.
bool warButtonDotted(Player& player) {
    const auto here = player.visit();
    auto button = player.find("btn_guild");
    return button && button->childByTag(screens::NewsTipPoint::kTag) != nullptr;
}

}  // namespace

// Gives the label's text as drawn, not a number, so it can be searched for on another screen as it
// stands. The town screen must exist, since its label is read directly.
std::string ownPower(Player& player) {
    const auto here = player.visit();
    return screens::MainUI::getInstance()->fc_num_img->getString();
}

bool takeVault(Player& player, std::size_t guardsAgainst) {
    const base::RunVisit here = player.visit();
    auto& windows = framework::WindowCtrl::getInstance();
    auto& contend = model::ResContendManager::getInstance();
    auto& battles = model::BattleManager::getInstance();
    // The campaign map goes to the vault and opens its window over the map, as the station's "Go" does.
    windows.open(CmdName::Dungeon_View, {.dungeonId = kSharedVault, .diff = 1});
    if (!player.waitFor([&] { return windows.hasOpeningWinByName(CmdName::RES_CONTEND_DESC_VIEW.name); },
                        "the vault's window", 6))
        return false;
    if (!player.waitFor([&] { return contend.getDungeonInfo(kSharedVault) != nullptr; }, "the vault's state"))
        return false;
    player.advance(1);
    // Looked up again after the pause, so the checks below read the record as it is now; the wait
    // above has made sure that there is one.
    const auto* held = contend.getDungeonInfo(kSharedVault);
    EXPECT_EQ(held->status, model::ResContendEnum::STATUS::ENEMY);
    // Zero, the default, leaves the number of guards unchecked; it does not demand an empty stage.
    if (guardsAgainst > 0) {
        EXPECT_EQ(held->guards.size(), guardsAgainst);
    }
    if (!player.tap("button_attack")) return false;
    if (!player.waitFor([&] { return battles.isBattle(); }, "the plunder", 10)) return false;
    player.advance(3);
    if (!player.tap("battle_auto_btn")) return false;
    namespace WT = model::BattleWindowType;
    auto& results = screens::BattleWindowManager::getInstance();
    // Either ending stops the wait, so a lost battle is told at once by the check below and does
    // not run out the 400 seconds.
    if (!player.waitFor([&] { return results.isShown(WT::SETTLEMENT_VIEW) || results.isShown(WT::FAIL_VIEW); },
                        "the plunder's end", 400))
        return false;
    EXPECT_TRUE(results.isShown(WT::SETTLEMENT_VIEW)) << "the plunder was lost";
    if (!journeys::leaveVictory(player)) return false;
    player.advance(1);
    return player.waitFor([&] { return windows.hasOpeningWinByName(CmdName::RES_CONTEND_OT_VIEW.name); },
                          "the plunder result");
}

bool cardShowsPowerOf(Player& viewer, Player& owner) {
    const auto power = ownPower(owner);
    // Two screens that both showed 0 would agree without proving anything.
    EXPECT_NE(power, "0") << "the owner's own screen shows a power";
    return viewer.waitFor([&] { return viewer.isShown("lab_fight") && viewer.shows(power); },
                          "the owner's power " + power + " on the card", 3);
}

bool hallCardShowsPowerOf(Player& viewer, Player& owner, const std::string& shot) {
    if (!reopenHall(viewer)) return false;
    // Rows are matched by account. A row may have no record yet, so that is tested before its role
    // id is read.
    const auto account = accountOf(owner);
    std::shared_ptr<engine::ui::Widget> head;
    viewer.waitFor(
        [&] {
            const auto here = viewer.visit();
            for (const auto& row : screens::GuildRenderMgr::getInstance().shownMemberRows())
                if (row->record() && row->record()->role_id.uin == account) head = row->head()->iconBg;
            return head != nullptr;
        },
        "the owner's row in the hall", 3);
    // The wait's own result is not used: head stays null when the row never came.
    if (!head || !viewer.tap(head)) return false;
    // The answer is kept until the end, so the picture is taken and the windows are closed even
    // when the power did not match.
    const bool shown = cardShowsPowerOf(viewer, owner);
    viewer.advance(0.5);
    viewer.screenshot(shot);
    closeAll(viewer);
    return shown;
}

// One wait serves both directions by comparing with the wanted state. The hall must already be
// open, since a closed one has no button either.
bool hallShowsManage(Player& member, bool shown) {
    return member.waitFor([&] { return member.isShown("btn_permission") == shown; },
                          shown ? "the hall's management button" : "the hall without its management button", 2);
}

// The window's text and the stage's entry in the model must agree at the same moment, so one of
// them changing alone does not end the wait.
bool stageShowsLost(Player& player, int stageId) {
    const auto lost = [&] {
        const auto here = player.visit();
        if (!isOpen(CmdName::RES_CONTEND_DESC_VIEW.name) || !player.shows("Occupied by the enemy...")) return false;
        const auto& all = model::ResContendManager::getInstance().getAllDungeonInfoList();
        return std::any_of(all.begin(), all.end(), [&](const auto& entry) {
            return entry.baseId == stageId && entry.status == model::ResContendEnum::STATUS::ENEMY;
        });
    };
    if (!player.waitFor(lost, "the open stage and its flag lost", 3)) return false;
    EXPECT_FALSE(player.shows("Occupied by us..."));
    return true;
}

bool warButtonOpensWarHall(Player& president, Player& member) {
    namespace M = model::GuildFightMoment;
    auto& core = president.server().core();
    const standin::RoleKey key{accountOf(president), kWorldZone};
    auto placed = core.shared<standin::Guilds>().memberOf(key);
    if (!placed) {
        ADD_FAILURE() << "the president has no guild";
        return false;
    }
    // The post is set on both sides: saved in the server's record here, and written below into the
    // client's own guild data, so the client need not be told by the server first.
    placed->post = standin::post::kMaster;
    core.shared<standin::Guilds>().saveMember(*placed);
    {
        const auto here = president.visit();
        model::CharacterManager::getInstance().getGuildData()._post = model::ClazzType::Master;
    }
    if (!developerCommand(president, "war guild 3 5000")) return false;

    // To the next signup, or into the one that is open.
    std::int64_t moved = 0;
    // Moves forward only, and adds each jump to moved for the way back. With a signup open for
    // 1000 s, the target of 3060 s gives a jump of 2060; at 4000 s the difference is negative and
    // the jump is 0.
    const auto moveTo = [&](std::int64_t at) {
        const std::int64_t by = std::max<std::int64_t>(0, at - core.now());
        moved += by;
        return developerCommand(president, clockBy(by));
    };
    const int rounds = core.shared<standin::GuildWars>().rounds(kWorldZone);
    auto week = standin::warWeek(standin::warWeekStart(core.now()), rounds);
    // A signup that ends at this very second counts as over, and the following week's is taken.
    if (core.now() >= week.signup_end) week = standin::warWeek(week.start + standin::kWarWeek, rounds);
    if (!moveTo(week.signup_start + kIntoSignup)) return false;

    // The President signs the guild up from the war hall.
    if (!reopenHall(president) || !enterWar(president, M::SignupIng)) return false;
    if (!president.waitFor("(This guild has not applied)")) return false;
    president.advance(0.5);
    if (!president.tap("btn_signup") || !president.waitFor("Apply for the Guild War")) return false;
    president.advance(0.5);
    // The dialog's confirming button has the same name as the hall's, so the tap is confined to
    // the dialog's panel.
    if (!tapIn(president, "panel_bg", "btn_signup") || !president.waitFor("(This guild has applied)")) return false;
    president.advance(1.5);
    closeAll(president);
    closeAll(member);
    EXPECT_FALSE(warButtonShown(president)) << "no war button while the signup runs";

    // The first round's battle: the button stands in both towns.
    if (!moveTo(week.rounds.front().combat_start + kIntoBattle)) return false;
    // The worst case is 60 s for the heartbeat and 30 s for the schedule check, 90 s together,
    // which fits into kButtonWait.
    for (Player* player : {&president, &member})
        if (!player->waitFor([&] { return warButtonShown(*player); }, "the town's war button", kButtonWait))
            return false;
    // The turn into the battle is told with the President's next reply: the button's dot is due, once.
    if (!president.waitFor([&] { return warButtonDotted(president); }, "the war button's dot", kButtonWait))
        return false;
    president.advance(0.5);
    member.advance(0.5);
    president.screenshot("journey_two_players_war_button");
    member.screenshot("journey_two_players_war_button_member");

    // It opens the war hall at its battle.
    if (!president.tap("btn_guild")) return false;
    if (!president.waitFor([] { return warMoment() == M::BattleIng && isOpen(CmdName::Guild_View_FightScene.name); },
                           "the war hall at its battle"))
        return false;
    if (!president.waitFor("Battle ends in")) return false;
    president.advance(1);
    president.screenshot("journey_two_players_war_hall_from_town");
    closeAll(president);

    // The clock goes back; the war is not on, and the button leaves.
    if (!developerCommand(president, "clock -" + std::to_string(moved) + "s")) return false;
    // Both towns are polled again, as each client drops the button only once it has learned of the
    // clock's return.
    for (Player* player : {&president, &member})
        if (!player->waitFor([&] { return !warButtonShown(*player); }, "the war button gone", kButtonWait))
            return false;
    return true;
}

}  // namespace test
