// The guild war's attack team after heroes fell in an attack, played by taps against the stand-in server: a guild
// of its own signs up and meets its first round's battle; the two front heroes go into the first attack with a
// sliver of their hit points and fall in it; the next attack's team leaves them out of its line, dark and marked
// "Fallen", keeps them out while the guild fights, and attacks without them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "GuildPlay.h"
#include "GuildWarPlay.h"
#include "battle/rules/EntityBase.h"
#include "battle/rules/EntityManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/guild/GuildDataProxy.h"
#include "model/guild/GuildKeys.h"
#include "model/guild/OrganizCfg.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamManager.h"
#include "screens/team/TeamHeroIconPreview.h"
#include "screens/team/TeamView.h"
#include "support/Developer.h"
#include "support/Player.h"
#include "support/SignIn.h"

namespace {

namespace M = model::GuildFightMoment;
using model::TeamType;

// The warden's front line: the captain in slot 5 and his shield-bearer in slot 6.
constexpr int kGuildWarFallenCaptain = 10000;
constexpr int kShield = 10001;

std::vector<int> attackLine() {
    std::vector<int> heroes;
    for (const auto& [position, heroId] : model::TeamManager::getInstance().getBattleHeroList(TeamType::Guild_atk))
        if (heroId > 0) heroes.push_back(heroId);
    std::sort(heroes.begin(), heroes.end());
    return heroes;
}

std::shared_ptr<screens::TeamView> attackTeam() {
    return std::dynamic_pointer_cast<screens::TeamView>(framework::WindowCtrl::getInstance().cachedWin("Team_View"));
}

// Taps a hero's tile in the pick list of the attack team.
bool tapPick(test::Player& player, int heroId) {
    engine::ui::WidgetPtr tile;
    {
        const auto here = player.visit();
        if (auto team = attackTeam(); team && team->pickTile(heroId))
            tile = engine::ui::WidgetPtr(team, team->pickTile(heroId));
    }
    return tile && player.tap(tile);
}

double keptHp(int heroId) {
    const auto* hero = model::GuildDataProxy::getInstance().getMyHeroVoById(heroId);
    return hero ? hero->hp : -1;
}

}  // namespace

TEST(Journey, GuildWarFallen) {
    setenv("TZ", "UTC", 1);
    tzset();
    test::Player player({.role = "warden"});
    player.clock().setWall(test::kWarMondayMorning * 1000);
    ASSERT_TRUE(test::signIn(player));

    // A guild of its own, signed up for the week's war.
    ASSERT_TRUE(test::foundGuild(player, "Lanternfolk"));
    player.advance(0.5);
    ASSERT_TRUE(test::developerCommand(player, "war guild 3 5000"));
    {
        const auto here = player.visit();
        model::CharacterManager::getInstance().getGuildData()._lev = 3;
    }
    ASSERT_TRUE(
        test::enterWarAfter(player, test::kWarSignupOpens + 3060, M::SignupIng, "(This guild has not applied)"));
    ASSERT_TRUE(test::signUpForWar(player));
    ASSERT_TRUE(test::leaveWar(player));

    // The first round's battle.
    ASSERT_TRUE(test::developerCommand(
        player, test::clockBy(test::kWarSignupCloses - test::kWarSignupOpens - 3060 + test::kWarRound - 4200 + 630)));
    ASSERT_TRUE(test::enterWar(player, M::BattleIng));
    ASSERT_TRUE(player.waitFor("Battle ends in"));
    player.advance(0.5);

    // The front line goes in with a sliver of its hit points, and falls in the attack that the rest still win.
    ASSERT_TRUE(test::developerCommand(player, "war wounds 1 1000 10000 10001"));
    ASSERT_TRUE(test::enterAttackList(player));
    auto [first, target] = test::attackButton(player);
    ASSERT_TRUE(first);
    ASSERT_TRUE(test::startAttack(player, first, true));
    ASSERT_TRUE(test::playBattleOut(player));
    ASSERT_TRUE(player.waitFor("Your attack team cools down:"));
    std::vector<int> fallen;
    std::vector<int> standing;
    {
        const auto here = player.visit();
        for (const int heroId : attackLine())
            (keptHp(heroId) <= 0 ? fallen : standing).push_back(heroId);
    }
    ASSERT_FALSE(fallen.empty()) << "no hero fell in the attack";
    ASSERT_FALSE(standing.empty()) << "the whole attack team fell";

    // The next attack's team: the fallen are out of the line, dark, marked and refused.
    ASSERT_TRUE(player.waitFor([&] { return test::attackButton(player).first != nullptr; }, "the cooldown over", 70));
    ASSERT_TRUE(test::reenterAttackList(player));
    ASSERT_TRUE(player.tap(test::attackButton(player).first));
    ASSERT_TRUE(player.waitFor([] { return attackTeam() && attackTeam()->isPoolReady(); }, "the attack team"));
    player.advance(1);
    {
        const auto here = player.visit();
        EXPECT_EQ(attackLine(), standing) << "fallen heroes stay in the attack line";
        for (const int heroId : fallen) {
            const auto* tile = attackTeam()->pickTile(heroId);
            ASSERT_TRUE(tile) << heroId;
            EXPECT_FALSE(tile->enabled()) << heroId;
            EXPECT_TRUE(tile->fallenLabel()->isVisible()) << heroId;
            EXPECT_FALSE(tile->hpBar()->isVisible()) << heroId;
        }
        for (const int heroId : standing) {
            const auto* tile = attackTeam()->pickTile(heroId);
            ASSERT_TRUE(tile) << heroId;
            EXPECT_FALSE(tile->fallenLabel()->isVisible()) << heroId;
            EXPECT_TRUE(tile->hpBar()->isVisible()) << heroId;
        }
    }
    player.screenshot("Team_View_Guild_atk_fallen");
    // While the guild fights, its confirmed attack team stands as it is: a fallen hero tapped is refused for that.
    ASSERT_TRUE(tapPick(player, fallen.front()));
    ASSERT_TRUE(player.waitFor("Guild is battling, can't change formation now", 2));
    // No step before the picture: the attack list's watcher under the team keeps the picture waiting a whole
    // second for the windows to settle, and the toast lives little longer.
    player.screenshot("Team_View_Guild_atk_fallen_refused");
    {
        const auto here = player.visit();
        EXPECT_EQ(attackLine(), standing) << "a fallen hero was placed";
    }
    player.advance(2.5);

    // The attack goes without them.
    ASSERT_TRUE(player.tap("batlle_cfm_btn"));
    auto& battles = model::BattleManager::getInstance();
    ASSERT_TRUE(player.waitFor([&] { return battles.isBattle(); }, "the second attack", 10));
    player.advance(2);
    {
        const auto here = player.visit();
        std::vector<int> fighting;
        for (const auto& [id, fighter] : battle::EntityManager::getInstance().getAllyEntityDict())
            fighting.push_back(fighter->getBaseInfo().baseId);
        std::sort(fighting.begin(), fighting.end());
        EXPECT_EQ(fighting, standing) << "the attack's heroes are not the team's";
    }
    ASSERT_TRUE(test::playBattleOut(player));
}
