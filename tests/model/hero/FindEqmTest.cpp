// The obtain guides of the hero manager against a guide table of our own: the team-level bands and buckets, the
// file order, the row found by its target, and the empty answers.

#include <gtest/gtest.h>

#include "model/hero/HeroManager.h"
#include "model/item/CatalogueFixture.h"
#include "model/role/CharacterManager.h"
#include "tables/ziv_find_eqm_data.pb.h"

namespace {

using model::FindEqmInfo;
using model::HeroManager;

// Googletest builds a new fixture for each test, so SetUp writes the guide table again before each
// body runs. The tests then query the HeroManager singleton and compare its answers with these
// rows.
class FindEqmTest : public CatalogueFixture {
protected:
    void SetUp() override {
        tbl::ziv_find_eqm_data table;
        // The icon is derived from the stage, so stage 1001 must come back with icon 1002; a
        // mix-up of the two fields would show.
        const auto gear = [&](int stand, int slot, int stage, int min, int max) {
            auto* r = table.add_eqm_guide_rows();
            r->set_hero_pos(stand);
            r->set_eqm_type(slot);
            r->set_dungeon_id(stage);
            r->set_diff(1);
            r->set_min_lev(min);
            r->set_max_lev(max);
            r->set_icon_id(stage + 1);
        };
        // These two bands overlap: levels 20 to 29 match both rows, while 19 and 30 match just the
        // 1-99 row. The third row has the same slot on stand 2, so a lookup that ignored the stand
        // would also return 1002.
        gear(1, 4, 1001, 20, 29);
        gear(1, 4, 24000, 1, 99);
        gear(2, 4, 1002, 1, 99);
        const auto better = [&](int bucket, int stand, int slot, int stage, int target) {
            auto* r = table.add_better_eqm_guide_rows();
            r->set_team_lev(bucket);
            r->set_hero_pos(stand);
            r->set_eqm_type(slot);
            r->set_dungeon_id(stage);
            r->set_diff(2);
            r->set_target_base_id(target);
        };
        // Buckets 0, 10 and 40 get rows and nothing lies between 10 and 40, which lets a level
        // such as 39 land in a bucket without rows.
        better(0, 1, 4, 1001, 11040);
        better(10, 1, 4, 1101, 11041);
        better(40, 1, 4, 1301, 11043);
        better(40, 1, 4, 26000, 11043);  // the same target again: this row is the one found by target
        // Shares bucket 40 and stage 1301 with a row above but differs in stand and slot, so a
        // query for stand 1, slot 4 must leave it out.
        better(40, 2, 5, 1301, 12050);
        auto* soul = table.add_soul_stone_guide_rows();
        soul->set_hero_id(10001);
        soul->set_dungeon_id(22000);
        soul->set_min_lev(10);
        soul->set_max_lev(99);
        // Both sheets get two rows under one key, so their lookups have to return a list that
        // keeps 1001 ahead of 27000.
        for (const int stage : {1001, 27000}) {
            auto* res = table.add_upgrade_res_guide_rows();
            res->set_base_id(46000);
            res->set_dungeon_id(stage);
            auto* fashion = table.add_fashion_guide_rows();
            fashion->set_fashion_id(900001);
            fashion->set_base_id(10000);
            fashion->set_icon_id(60016);
            fashion->set_dungeon_id(stage);
        }
        auto* food = table.add_pet_feed_guide_rows();
        food->set_base_id(40030);
        food->set_dungeon_id(24000);
        auto* guard = table.add_defguard_guide_rows();
        guard->set_guard_id(2);
        guard->set_dungeon_id(20000);
        // Comes last because rows added to the local message after this call would not be in the
        // written file.
        writeTable("ziv_find_eqm_data.dat", table);
    }

    // Changes the shared team data, which getBetterEqmGuideInfos depends on since it takes no
    // level argument. The gear and soul stone queries are handed their level instead.
    static void teamLevel(int level) { model::CharacterManager::getInstance().getTeamData()._lev = level; }

    // Reducing rows to their stage ids lets one comparison check which rows came back, how many
    // and in what order.
    static std::vector<int> stages(const std::vector<FindEqmInfo>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row.dungeon_id);
        return ids;
    }
};

TEST_F(FindEqmTest, TheTargetRowIsFoundBeforeAnyOtherQueryAndTheLaterRowWins) {
    // Nothing else is queried first in this test, so the lookup by target cannot rely on another
    // getter having prepared its data.
    const auto found = HeroManager::getInstance().getBetterEqmGuideInfoById(11043);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->dungeon_id, 26000);
    EXPECT_EQ(found->hero_pos, 1);
    EXPECT_EQ(found->eqm_type, 4);
    EXPECT_FALSE(HeroManager::getInstance().getBetterEqmGuideInfoById(99999));
}

TEST_F(FindEqmTest, GearRowsFollowTheTeamLevelBandWithBothEndsIncluded) {
    auto& heroes = HeroManager::getInstance();
    EXPECT_EQ(stages(heroes.getFitFindEqmInfos(1, 4, 19)), (std::vector<int>{24000}));
    EXPECT_EQ(stages(heroes.getFitFindEqmInfos(1, 4, 20)), (std::vector<int>{1001, 24000}));
    EXPECT_EQ(stages(heroes.getFitFindEqmInfos(1, 4, 29)), (std::vector<int>{1001, 24000}));
    EXPECT_EQ(stages(heroes.getFitFindEqmInfos(1, 4, 30)), (std::vector<int>{24000}));
    EXPECT_EQ(heroes.getFitFindEqmInfos(1, 4, 20).front().icon_id, 1002);
    EXPECT_TRUE(heroes.getFitFindEqmInfos(3, 4, 20).empty());
    EXPECT_TRUE(heroes.getSoulStoneGuideInfos(10001, 9).empty());
    EXPECT_EQ(stages(heroes.getSoulStoneGuideInfos(10001, 10)), (std::vector<int>{22000}));
    // Level 50 is inside the 10-99 band of the only soul stone row, so the unknown hero alone
    // makes this empty.
    EXPECT_TRUE(heroes.getSoulStoneGuideInfos(10002, 50).empty());
}

TEST_F(FindEqmTest, BetterGearComesFromTheBucketOfTheTeamLevel) {
    auto& heroes = HeroManager::getInstance();
    struct Case {
        int level;
        std::vector<int> rows;
    };
    // Levels 10 and 19 share a bucket, and 57 still gets the rows of bucket 40. Level 39 gets
    // nothing; it does not fall back to the rows of bucket 10.
    for (const auto& [level, rows] : {Case{9, {1001}}, Case{10, {1101}}, Case{19, {1101}}, Case{39, {}},
                                      Case{40, {1301, 26000}}, Case{57, {1301, 26000}}}) {
        teamLevel(level);
        const auto found = heroes.getBetterEqmGuideInfos(1, 4);
        // A missing result is turned into an empty list here, so that level 39 can be compared
        // like the other cases.
        EXPECT_EQ(found ? stages(*found) : std::vector<int>{}, rows) << "team level " << level;
    }
    teamLevel(57);
    EXPECT_FALSE(heroes.getBetterEqmGuideInfos(3, 4));  // the bucket has rows, none of them for this stand
    EXPECT_EQ(HeroManager::betterEqmBucket(57), 40);
    EXPECT_EQ(HeroManager::betterEqmBucket(1), 0);
}

TEST_F(FindEqmTest, TheOtherSheetsAnswerTheirKeyInFileOrderOrNothing) {
    auto& heroes = HeroManager::getInstance();
    EXPECT_EQ(stages(*heroes.getUpgradeResInfos(46000)), (std::vector<int>{1001, 27000}));
    const auto outfits = heroes.getGuideFashionInfos(900001);
    // Stops the test when there is no result, since the lines below dereference it.
    ASSERT_TRUE(outfits);
    EXPECT_EQ(stages(*outfits), (std::vector<int>{1001, 27000}));
    EXPECT_EQ(outfits->front().hero_id, 10000);  // the sheet's base_id is the outfit's hero
    EXPECT_EQ(outfits->front().icon_id, 60016);
    EXPECT_EQ(stages(*heroes.getPetFeedResInfos(40030)), (std::vector<int>{24000}));
    EXPECT_EQ(stages(*heroes.getGuideGuardInfos(2)), (std::vector<int>{20000}));
    // An unknown key gives a result that tests false, unlike getFitFindEqmInfos, which returns an
    // empty list.
    EXPECT_FALSE(heroes.getUpgradeResInfos(46001));
    EXPECT_FALSE(heroes.getPetFeedResInfos(1));
    EXPECT_FALSE(heroes.getGuideGuardInfos(1));
    EXPECT_FALSE(heroes.getGuideFashionInfos(1));
}

}  // namespace
