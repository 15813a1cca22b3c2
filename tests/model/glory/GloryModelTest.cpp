// The Sky Altar's model: its table read once into stations and rewards, the hit-point shares of the player's
// heroes on their present maximum and of the guardians on the maximum the server sent, and the resets left.

#include <gtest/gtest.h>

#include "../item/CatalogueFixture.h"
#include "model/core/AttrHelper.h"
#include "model/glory/GloryDataProxy.h"
#include "model/glory/GloryLocalReader.h"
#include "model/hero/HeroManager.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamVO.h"
#include "model/vip/VipDataProxy.h"
#include "protocol/role.pb.h"
#include "tables/ziv_glory_data.pb.h"

namespace {

using model::GloryDataProxy;

// Serves as both the hero's own id and its base id in the snapshot.
constexpr int kGloryHero = 10001;

class GloryModelTest : public CatalogueFixture {
protected:
    static GloryDataProxy& altar() { return GloryDataProxy::getInstance(); }

    // Builds three battles for two stations and four rewards. The argument shifts the battle ids,
    // so tables made with 23000 and 24000 can be told apart once read; with 23000 the rows are
    // 23000 for station 1, 23001 for station 2 and 23009 for station 1 again.
    static tbl::ziv_glory_data table(int firstBattle) {
        tbl::ziv_glory_data data;
        for (const auto& [battle, station] : {std::pair{firstBattle, 1}, {firstBattle + 1, 2}, {firstBattle + 9, 1}}) {
            auto* row = data.add_matching_rules_rows();
            row->set_glory_id(battle);
            row->set_customs_pass(station);
        }
        struct Reward {
            int station, lev, coin;
        };
        // Station 1 has level 30 twice, with 100 and then 200 coins, to show which row stands;
        // station 9 has no battle row, so its reward has nowhere to go.
        for (const auto& r : {Reward{1, 30, 100}, Reward{1, 30, 200}, Reward{1, 31, 300}, Reward{9, 30, 400}}) {
            auto* row = data.add_glory_reward_rows();
            row->set_id(r.station);
            row->set_lev(r.lev);
            row->set_coin(r.coin);
            // A tenth of the coins, so the row with 300 coins is recognised by 30 points.
            row->set_integral(r.coin / 10);
            row->set_base_id(50005);
        }
        return data;
    }

    // The VIP allowance of resets: two at every level.
    static void allowTwoResets() {
        auto& vip = model::VipDataProxy::getInstance();
        auto record = vip.createVipLevelVo();
        record.level = 0;
        record.privilegeTbl[model::VipPrivilegeType::ResetGloryLimit] =
            vip.createPrivilegeVo(model::VipPrivilegeType::ResetGloryLimit, 2);
        vip.setVipLevelVo(record);
        // The player's level has to match the record's level 0, or the allowance would be looked
        // up under another level.
        model::CharacterManager::getInstance().getBaseData()._vip_lv = 0;
    }

    static model::GloryHeroVo share(int id, int molecular, int denominator) {
        auto hero = GloryDataProxy::createHeroVo();
        hero.id = id;
        hero.setShare(molecular, denominator);
        return hero;
    }
};

TEST_F(GloryModelTest, TheTableIsReadOnceALaterRowReplacingAnEarlierOne) {
    auto& reader = model::GloryLocalReader::getInstance();
    reader.loadInProxy(table(23000));
    reader.loadInProxy(table(24000));  // a second reading changes nothing
    // Three rows name only two stations, so the repeated one replaces its record and adds none.
    ASSERT_EQ(altar().getStationVoList().size(), 2U);
    EXPECT_EQ(altar().getStationVoById(1)->gloryId, 23009) << "the later row of station 1";
    EXPECT_EQ(altar().getStationVoById(2)->gloryId, 23001);
    const auto& rewards = altar().getStationVoById(1)->dropTbl;
    ASSERT_EQ(rewards.size(), 2U);
    EXPECT_EQ(rewards.at(30).coin, 200) << "the later row of level 30";
    EXPECT_EQ(rewards.at(31).integral, 30);
    EXPECT_EQ(rewards.at(31).baseId, 50005);
    EXPECT_TRUE(altar().getStationVoById(2)->dropTbl.empty()) << "a level without a row shows no reward";
    EXPECT_EQ(altar().getStationVoById(9), nullptr) << "a reward of a station without a row is skipped";
}

TEST_F(GloryModelTest, SharesAreReadOnThePresentMaximumOrTheOneSent) {
    pb::role_info_rsp snapshot;
    snapshot.mutable_base_info()->mutable_team_base()->set_lev(40);
    snapshot.mutable_hero_info()->set_type(1);
    auto* hero = snapshot.mutable_hero_info()->add_heros();
    hero->set_id(kGloryHero);
    hero->set_base_id(kGloryHero);
    hero->set_lev(30);
    hero->set_stars(2);
    model::HeroManager::getInstance().applySnapshotHeroes(snapshot);
    const auto attrs = model::HeroManager::getInstance().getHeroFinalAttr(kGloryHero, model::TeamType::Glory);
    ASSERT_TRUE(attrs.contains(model::AttrHelper::hp));
    const double maximum = attrs.at(model::AttrHelper::hp);
    // Keeps the test meaningful: with a maximum above 1000, 35 percent of it differs from the 350
    // that was sent, so a result that merely repeated the server's number would fail.
    ASSERT_GT(maximum, 1000);

    // 350 of 1000 is a share: a stronger hero shows more hit points in proportion.
    altar().setMyHeroVo(share(kGloryHero, 350, 1000));
    const auto* mine = altar().getMyHeroVoById(kGloryHero);
    ASSERT_TRUE(mine);
    EXPECT_DOUBLE_EQ(mine->perc, 0.35);
    EXPECT_DOUBLE_EQ(mine->maxHp, maximum);
    // The hit points follow from the share and the hero's maximum now; the 1000 sent with the
    // share serves only to work out 0.35.
    EXPECT_DOUBLE_EQ(mine->hp, maximum * 0.35);
    // Fallen at 0 of 0 or at 0 of anything.
    for (const int denominator : {0, 900}) {
        // With a denominator of 0 the share must come out as 0 and not as the result of a division
        // by zero.
        altar().setMyHeroVo(share(kGloryHero, 0, denominator));
        EXPECT_EQ(altar().getMyHeroVoById(kGloryHero)->hp, 0) << denominator;
        EXPECT_EQ(altar().getMyHeroVoById(kGloryHero)->perc, 0) << denominator;
    }
    EXPECT_EQ(altar().getMyHeroVoById(10002), nullptr) << "a hero the server did not list";

    // A guardian's share stands on the maximum that the server sent.
    model::GloryLocalReader::getInstance().loadInProxy(table(23000));
    // 450 of 900 is half, and half of the maximum of 900 set on the next line gives back 450.
    auto guardian = share(300, 450, 900);
    guardian.maxHp = 900;
    auto enemy = GloryDataProxy::createEnemyVo();
    enemy.heroVoDict.emplace(300, guardian);
    // The station has to exist already, which is why the table is loaded first; the lookup's
    // result is used without a null test.
    altar().getStationVoById(2)->enemyVo = enemy;
    const auto* theirs = altar().getEnemyHeroVoById(2, 300);
    ASSERT_TRUE(theirs);
    EXPECT_DOUBLE_EQ(theirs->hp, 450);
    EXPECT_EQ(altar().getEnemyHeroVoById(2, 301), nullptr);
    EXPECT_EQ(altar().getEnemyHeroVoById(1, 300), nullptr) << "a station without its guardian yet";
    // The table has no station 12, so the lookup ends in null before any guardian is sought.
    EXPECT_EQ(altar().getEnemyHeroVoById(12, 300), nullptr);
}

TEST_F(GloryModelTest, TheDailyResetLeavesTheAllowanceLessTheResetsUsed) {
    allowTwoResets();
    // Without a run there is nothing to update, and the reset must not create one by itself.
    altar().refreshGlory(0);
    EXPECT_EQ(altar().getGlorySceneVo(), nullptr) << "no run before the first state reply";
    altar().createGlorySceneVo();
    altar().refreshGlory(0);
    EXPECT_EQ(altar().getGlorySceneVo()->leftReset, 2);
    altar().refreshGlory(3);
    // An allowance of 2 less 3 used gives -1: the value is not held at 0, so whoever reads it must
    // expect a negative number.
    EXPECT_EQ(altar().getGlorySceneVo()->leftReset, -1);
}

}  // namespace
