// The arena as a player meets it against the stand-in server: the town's arena building opens it on the player's
// standing and three opponents above it; a challenge is fought to a win, the ranks swap and the best rank and its
// prize follow; the cooldown runs and is cleared for diamonds; the ranking and the battle records show the
// ladder as it now stands, a record is replayed, and once the server has let it go its replay is refused.

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/WindowCtrl.h"
#include "model/arena/ArenaKeys.h"
#include "model/arena/ArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "screens/arena/ArenaEnemyItem.h"
#include "screens/arena/ArenaLists.h"
#include "screens/arena/ArenaView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "screens/town/MainScene.h"
#include "screens/town/SceneItem.h"
#include "standin/server/Core.h"
#include "standin/server/Server.h"
#include "support/Player.h"
#include "support/SignIn.h"

#include "journeys/StoneChains.h"
#include "journeys/arena/ArenaPlay.h"

namespace {

namespace WT = model::BattleWindowType;

constexpr double kArenaBattleSeconds = 300;

template <class Window>
std::shared_ptr<Window> arenaWindow(std::string_view key) {
    return std::dynamic_pointer_cast<Window>(framework::WindowCtrl::getInstance().cachedWin(key));
}

bool arenaOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

std::string arenaLabel(const std::shared_ptr<framework::WindowBase>& window, std::string_view name) {
    const auto label = std::dynamic_pointer_cast<engine::ui::Label>(window->uiLayer->find(name));
    return label ? label->text() : std::string();
}

bool shownResult(std::string_view key) {
    return screens::BattleWindowManager::getInstance().isShown(key);
}

constexpr int kArenaCaptain = 10000;  // the main hero

std::shared_ptr<screens::TeamView> arenaTeamWindow() {
    return arenaWindow<screens::TeamView>("Team_View");
}

// Taps a hero's tile in the formation window's pick list: a hero in the line leaves it.
bool tapArenaPick(test::Player& player, int heroId) {
    auto* tile = arenaTeamWindow()->pickTile(heroId);
    if (!tile) return false;
    const auto at = tile->convertToWorldSpace({tile->contentSize().width / 2, tile->contentSize().height / 2});
    return player.drag(at, at, 0.05);
}

// The heroes of the arena's attack line.
std::vector<int> arenaLineUp() {
    std::vector<int> heroes;
    for (const auto& [position, heroId] :
         model::TeamManager::getInstance().getBattleHeroList(model::TeamType::Arena_atk))
        if (heroId > 0) heroes.push_back(heroId);
    return heroes;
}

}  // namespace

TEST(Journey, Arena) {
    test::Player player({.role = "champion"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(journeys::tapArenaBuilding(player));
    ASSERT_TRUE(journeys::arenaShowsOpponents(player));
    player.advance(1);
    auto& arena = model::ArenaManager::getInstance();
    const auto view = arenaWindow<screens::ArenaView>(CmdName::Arena_View.name);
    const int rankBefore = arena.arena_rank;
    EXPECT_GT(rankBefore, 50) << "a new player enters below the made-up ladder";
    EXPECT_EQ(arena.remain_num, 5);
    EXPECT_EQ(arenaLabel(view, "remain_num_label"), "5/5");
    for (const auto& card : view->enemyItems()) {
        EXPECT_LT(card->roleInfo()->rank, rankBefore) << "every opponent stands above the player";
        EXPECT_FALSE(card->heroAnimPath().empty()) << "its showcase hero stands on the card";
    }
    player.screenshot("Arena_View");

    // The defence team: a hero taken out of its line and the team confirmed, which tells that it was saved.
    ASSERT_TRUE(player.tap("defend_btn"));
    ASSERT_TRUE(player.waitFor([] { return arenaOpen("Team_View"); }, "the defence team"));
    player.advance(1);
    auto& teams = model::TeamManager::getInstance();
    ASSERT_GT(teams.isHeroInBattle(kArenaCaptain, model::TeamType::Arena_def), 0);
    ASSERT_TRUE(tapArenaPick(player, kArenaCaptain));
    player.advance(0.3);
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    ASSERT_TRUE(player.waitFor("Active Heroes Modified", 2));
    player.advance(0.5);
    EXPECT_TRUE(player.shows("Active Heroes Modified"));
    player.screenshot("Arena_defence_saved");
    EXPECT_EQ(teams.isHeroInBattle(kArenaCaptain, model::TeamType::Arena_def), 0);
    ASSERT_TRUE(player.tap(arenaTeamWindow()->close_btn));
    ASSERT_TRUE(player.waitFor([] { return !arenaOpen("Team_View"); }, "the arena again"));
    player.advance(1);

    // The first opponent is challenged: the formation window opens for him, and its confirm starts the battle.
    const auto card = view->enemyItems()[0];
    const auto rival = card->roleInfo();
    const int rivalRank = rival->rank;
    ASSERT_TRUE(player.tap(card->challengeButton()));
    ASSERT_TRUE(player.waitFor([] { return arenaOpen("Team_View"); }, "the formation window"));
    player.advance(1);
    player.screenshot("Arena_Team_View");
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the arena battle", 10));
    player.advance(4);
    EXPECT_EQ(battles.getStartData()->otherRoleInfo->role_name, rival->role_name);
    ASSERT_TRUE(player.tap("battle_auto_btn"));
    ASSERT_TRUE(player.waitFor([] { return shownResult(WT::SETTLEMENT_VIEW) || shownResult(WT::FAIL_VIEW); },
                               "the result", kArenaBattleSeconds));
    ASSERT_TRUE(shownResult(WT::SETTLEMENT_VIEW)) << "the champion beats a low opponent";
    ASSERT_TRUE(journeys::leaveVictory(player));

    // Back in the arena: the ranks have swapped, the best rank follows, a challenge is spent and the cooldown runs.
    ASSERT_TRUE(journeys::arenaShowsOpponents(player));
    ASSERT_TRUE(player.waitFor([&] { return arena.arena_rank == rivalRank; }, "the rival's rank"));
    EXPECT_EQ(arena.history_rank, rivalRank);
    EXPECT_EQ(arena.remain_num, 4);
    EXPECT_GT(view->coldTimeNum(), 0);
    EXPECT_EQ(arenaLabel(view, "remain_num_label"), "4/5");
    EXPECT_TRUE(view->uiLayer->find("cold_time_label")->isVisible());
    player.advance(2);
    player.screenshot("Arena_View_cooldown");

    // The rules show the prize of the new rank.
    ASSERT_TRUE(player.tap("rule_desc_btn"));
    ASSERT_TRUE(player.waitFor([] { return arenaOpen("Comm_DescPanel"); }, "the rules"));
    player.advance(1);
    const auto prize = model::ArenaHelper::prizeOfRank(rivalRank);
    EXPECT_TRUE(player.shows(prize.line));
    EXPECT_TRUE(player.shows("x" + std::to_string(prize.diamonds)));
    player.screenshot("Arena_rules");
    framework::WindowCtrl::getInstance().close("Comm_DescPanel");
    player.advance(1);

    // In the cooldown a challenge offers to clear it for 10 diamonds (below VIP 6); confirmed, the formation opens
    // for that opponent.
    const auto diamonds = model::CharacterManager::getInstance().getAssetData().getDiamond();
    const auto second = view->enemyItems()[1];
    ASSERT_TRUE(player.tap(second->challengeButton()));
    ASSERT_TRUE(player.waitFor("Spend 10 diamonds to immediately send out a challenge."));
    player.advance(0.5);
    player.screenshot("Arena_cooldown_box");
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor([] { return arenaOpen("Team_View"); }, "the formation after the cooldown's end"));
    EXPECT_EQ(arena.end_cold_date, 0);
    EXPECT_EQ(model::CharacterManager::getInstance().getAssetData().getDiamond(), diamonds - 10);
    framework::WindowCtrl::getInstance().close("Team_View");
    player.advance(1);

    // The ranking: the ladder's top, the champion at the rival's old rank among them when it is within fifty.
    ASSERT_TRUE(player.tap("rank_btn"));
    ASSERT_TRUE(player.waitFor(
        [] {
            const auto ranking = arenaWindow<screens::ArenaRankView>(CmdName::Arena_Rank_View.name);
            return ranking && ranking->filled() == 50;
        },
        "the ranking's fifty rows", 10));
    const auto ranking = arenaWindow<screens::ArenaRankView>(CmdName::Arena_Rank_View.name);
    EXPECT_TRUE(ranking->rows().at(1)->medal().isVisible());
    EXPECT_FALSE(ranking->rows().at(4)->medal().isVisible());
    player.advance(0.5);
    EXPECT_FALSE(player.shows("No one is ranked yet"));
    player.screenshot("Arena_Rank_View");
    framework::WindowCtrl::getInstance().close(CmdName::Arena_Rank_View);
    player.advance(1);

    // The records: the won battle, against the rival, with its rise.
    ASSERT_TRUE(player.tap("battle_record_btn"));
    ASSERT_TRUE(player.waitFor(
        [] {
            const auto records = arenaWindow<screens::ArenaRecordView>(CmdName::Arena_Record_View.name);
            return records && !records->rows().empty();
        },
        "the battle records"));
    const auto records = arenaWindow<screens::ArenaRecordView>(CmdName::Arena_Record_View.name);
    const auto& won = records->rows().at(1)->shown();
    EXPECT_EQ(won.combat_result, 1);
    EXPECT_EQ(won.rank_changed, rankBefore - rivalRank);
    EXPECT_EQ(won.role_info->role_name, rival->role_name);
    EXPECT_FALSE(won.record_key.empty());
    player.advance(0.5);
    EXPECT_FALSE(player.shows("No arena battles fought yet"));
    player.screenshot("Arena_Record_View");

    // Its replay plays the battle again in observe mode.
    ASSERT_TRUE(player.tap("record_btn"));
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle() && battles.getIsOB(); }, "the replay", 10));
    player.advance(3);
    player.screenshot("Arena_replay");
    ASSERT_TRUE(
        player.waitFor([] { return shownResult(WT::PLAYBACK_VIEW); }, "the end of the replay", kArenaBattleSeconds));
    player.advance(1);
    ASSERT_TRUE(player.tap("button_quit"));
    ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the arena after the replay"));
    player.advance(2);

    // Once the server has let the record go, its Replay button is refused with the reason.
    ASSERT_TRUE(player.waitFor("record_btn"));
    player.advance(1);
    {
        SQLite::Statement forget(player.server().core().store.db(), "DELETE FROM battle_records WHERE key = ?");
        forget.bind(1, records->rows().at(1)->shown().record_key);
        ASSERT_EQ(forget.exec(), 1) << "the record was kept under its key";
    }
    ASSERT_TRUE(player.tap("record_btn"));
    ASSERT_TRUE(player.waitFor([&] { return player.shows("This battle recording has expired"); },
                               "the refusal of an expired record"));
    EXPECT_FALSE(battles.isBattle());
    player.advance(0.3);  // the toast settles
    player.screenshot("Arena_record_expired");
}

// Five challenges lost in a row by a captain sent alone: each keeps the rank, spends a challenge and starts the
// cooldown, which the next challenge clears for diamonds before its formation opens; with none left the card offers a
// purchase, and the bought challenge opens the way again. The records list the five defeats.
TEST(Journey, ArenaChallengesUsedUp) {
    test::Player player({.role = "warden"});
    ASSERT_TRUE(test::signIn(player));
    ASSERT_TRUE(journeys::tapArenaBuilding(player));
    ASSERT_TRUE(journeys::arenaShowsOpponents(player));
    player.advance(1);
    auto& arena = model::ArenaManager::getInstance();
    auto& battles = model::BattleManager::getInstance();
    const auto view = arenaWindow<screens::ArenaView>(CmdName::Arena_View.name);
    const int rank = arena.arena_rank;
    for (int lost = 1; lost <= 5; ++lost) {
        SCOPED_TRACE(lost);
        ASSERT_TRUE(player.tap(view->enemyItems()[2]->challengeButton()));
        if (lost > 1) {
            // The cooldown of the last challenge: cleared for 10 diamonds, then the formation opens.
            ASSERT_TRUE(player.waitFor("Spend 10 diamonds to immediately send out a challenge."));
            player.advance(0.5);
            ASSERT_TRUE(player.tap("btn_ok"));
        }
        ASSERT_TRUE(player.waitFor([] { return arenaOpen("Team_View"); }, "the formation"));
        player.advance(1);
        if (lost == 1) {
            // The warden sends his untried captain alone: each hero beside him is tapped out of the line.
            ASSERT_TRUE(player.waitFor([] { return arenaTeamWindow() && arenaTeamWindow()->isPoolReady(); },
                                       "the pick list", 3));
            for (const int heroId : arenaLineUp()) {
                if (heroId == kArenaCaptain) continue;
                ASSERT_TRUE(tapArenaPick(player, heroId)) << heroId;
                player.advance(0.3);
            }
            EXPECT_EQ(arenaLineUp(), std::vector<int>{kArenaCaptain});
            player.screenshot("Arena_Team_View_alone");
        }
        ASSERT_TRUE(player.tap("batlle_cfm_btn"));
        ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the battle", 10));
        player.advance(4);
        // The captain fights on by himself, and falls.
        if (!battles.getAutoPlay()) {
            ASSERT_TRUE(player.tap("battle_auto_btn"));
        }
        ASSERT_TRUE(player.waitFor([] { return shownResult(WT::SETTLEMENT_VIEW) || shownResult(WT::FAIL_VIEW); },
                                   "the result", kArenaBattleSeconds));
        ASSERT_TRUE(shownResult(WT::FAIL_VIEW)) << "the captain alone beats the opponent";
        player.advance(1);
        if (lost == 1) player.screenshot("Arena_defeat");
        ASSERT_TRUE(player.tap("button_ok"));
        ASSERT_TRUE(player.waitFor([&] { return !battles.isBattle(); }, "the arena again", 10));
        ASSERT_TRUE(journeys::arenaShowsOpponents(player));
        ASSERT_TRUE(player.waitFor([&] { return arena.remain_num == 5 - lost; }, "a challenge spent"));
        EXPECT_EQ(arena.arena_rank, rank) << "a defeat keeps the rank";
        player.advance(1);
    }
    EXPECT_EQ(arenaLabel(view, "remain_num_label"), "0/5");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::ui::Button>(view->uiLayer->find("reset_btn"))->titleText(),
              "Purchases");
    player.screenshot("Arena_View_used_up");

    // None left: a card offers to buy one for 10 diamonds; bought, the count shows it.
    ASSERT_TRUE(player.tap(view->enemyItems()[0]->challengeButton()));
    ASSERT_TRUE(player.waitFor("No more free arena challenges left; spend 10 diamonds to buy 1 challenge"));
    player.advance(0.5);
    ASSERT_TRUE(player.tap("btn_ok"));
    ASSERT_TRUE(player.waitFor("Arena challenges have been reset"));
    EXPECT_EQ(arena.remain_num, 1);
    EXPECT_EQ(arena.arena_reset_num, 1);
    EXPECT_FALSE(arenaOpen("Team_View")) << "a purchase opens no formation";
    player.advance(1);
    EXPECT_EQ(arenaLabel(view, "remain_num_label"), "1/5");

    // The records: five defeats, none of them moving the rank.
    ASSERT_TRUE(player.tap("battle_record_btn"));
    ASSERT_TRUE(player.waitFor([&] { return arena.record_list.size() == 5; }, "the five records"));
    for (const auto& record : arena.record_list) {
        EXPECT_EQ(record.combat_result, 0);
        EXPECT_EQ(record.rank_changed, 0);
    }
    player.advance(1);
    player.screenshot("Arena_Record_View_defeats");
}
