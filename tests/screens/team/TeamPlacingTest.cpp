// The formation window's placing rules where fallen heroes count: in the Sky Altar's line a hero sent to a full
// support trades with the first hero of its row there who can fight, and with none when all of them have fallen.

#include "screens/team/TeamPlacing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "framework/ToastSink.h"
#include "model/glory/GloryDataProxy.h"
#include "model/hero/HeroManager.h"
#include "model/team/TeamManager.h"
#include "protocol/hero.pb.h"
#include "protocol/role.pb.h"
#include "protocol/team.pb.h"
#include "support/Player.h"

namespace test {
namespace {

using model::TeamHeroBattleType;
using model::TeamManager;
using model::TeamType;
using screens::TeamPlacing;

constexpr TeamPlacing::Rules kAltar{.keepsFallen = true, .mainMayLeave = true};
constexpr int kAssist = 11000;
// Heroes of the sample tables: three of the front row, one of the back.
constexpr int kLead = 10000;
constexpr int kBrann = 10001;
constexpr int kLyra = 10002;
constexpr int kSera = 10004;

void keep(int heroId, int molecular, int denominator) {
    model::GloryHeroVo hero;
    hero.id = heroId;
    hero.setShare(molecular, denominator);
    model::GloryDataProxy::getInstance().setMyHeroVo(hero);
}

class TeamPlacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<test::Player>();
        pb::role_info_hero records;
        for (int id : {kLead, kBrann, kLyra, kSera}) {
            auto* hero = records.add_heros();
            hero->set_id(id);
            hero->set_base_id(id);
            hero->set_lev(1);
            hero->set_stars(1);
        }
        model::HeroManager::getInstance().initHeroList(records.heros(), 1);
        framework::ToastSink::getInstance().setShow(
            {owner, "toast", [this](const std::string& text) { toasts.push_back(text); }});
    }

    static pb::team_combat_info line(std::initializer_list<std::pair<int, int>> heroes) {
        pb::team_combat_info combat;
        for (auto [pos, id] : heroes) {
            auto* hero = combat.add_heroes();
            hero->set_pos(pos);
            hero->set_hero_id(id);
        }
        return combat;
    }

    static TeamManager& team() { return TeamManager::getInstance(); }

    // The Sky Altar's line: the front row full, Sera in the one support slot that Assist 1 opens.
    static void altarLine() {
        pb::team_info_rsp record;
        auto* assist = record.add_skills();
        assist->set_id(kAssist);
        assist->set_lev(1);
        pb::team_standby_info standby;
        auto* bench = standby.add_heroes();
        bench->set_pos(1);
        bench->set_hero_id(kSera);
        team()._freshTeamInfoBySrv(TeamType::Glory, record.base(), line({{5, kLead}, {6, kBrann}, {1, kLyra}}), standby,
                                   record.skills());
    }

    std::unique_ptr<test::Player> player;
    base::Owner owner;
    std::vector<std::string> toasts;
};

TEST_F(TeamPlacingTest, ASupportTradeTakesNoFallenHeroIntoTheLine) {
    keep(kSera, 0, 0);
    altarLine();
    ASSERT_EQ(team().isHeroInStandBy(kSera, TeamType::Glory), 1);
    ASSERT_EQ(team().getStandbyData(TeamType::Glory).getOpenLimit(), 1);

    // Sera is the only front hero in support, and she has fallen: Brann stays.
    TeamPlacing::placeInSupport(*team().getHeroData(kBrann, TeamType::Glory), TeamType::Glory, kAltar);
    EXPECT_EQ(toasts, std::vector<std::string>{"Fallen heroes can't fight"});
    EXPECT_EQ(team().isHeroInBattle(kBrann, TeamType::Glory), 6);
    EXPECT_EQ(team().isHeroInStandBy(kSera, TeamType::Glory), 1);
    // Nor can she be sent in herself.
    toasts.clear();
    TeamPlacing::placeInBattle(*team().getHeroData(kSera, TeamType::Glory), TeamType::Glory, kAltar);
    EXPECT_EQ(toasts, std::vector<std::string>{"Fallen heroes can't fight"});
    EXPECT_EQ(team().isHeroInBattle(kSera, TeamType::Glory), 0);

    // Whole again after the ladder's reset, she trades places with Brann.
    keep(kSera, 1, 1);
    team().reqTeamAllInfo(TeamType::Glory);
    toasts.clear();
    TeamPlacing::placeInSupport(*team().getHeroData(kBrann, TeamType::Glory), TeamType::Glory, kAltar);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(team().isHeroInBattle(kSera, TeamType::Glory), 6);
    EXPECT_EQ(team().isHeroInStandBy(kBrann, TeamType::Glory), 1);
    EXPECT_EQ(team().getHeroData(kBrann, TeamType::Glory)->battleType, TeamHeroBattleType::STANDBY);
}

}  // namespace
}  // namespace test
