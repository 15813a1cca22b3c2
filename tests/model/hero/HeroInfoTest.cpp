/*
 * Exercises hero records taken from a catalogue of one hero and records filled by hand. The
 * fixture writes the skill and hero tables first, and HeroManager then serves the catalogue's
 * record from them. Tests that change skill levels work on a copy of that record or on one filled
 * by setOtherHeroInfo, because the catalogue's own is shared. The last test needs no tables and
 * uses the plain attribute holders alone.
 */
#include "model/hero/HeroInfo.h"

#include <gtest/gtest.h>

#include "model/battle/BattleManager.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroAttrHolders.h"
#include "model/hero/HeroFashionData.h"
#include "model/hero/HeroManager.h"
#include "model/item/CatalogueFixture.h"
#include "tables/ziv_hero_data.pb.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace {

using namespace model;

constexpr int kStrike = 30011;   // active
constexpr int kBulwark = 30014;  // passive

class HeroInfoTest : public CatalogueFixture {
protected:
    void SetUp() override {
        tbl::ziv_skill_data_convert_2 skills;
        auto* strike = skills.add_itt_skill_rows();
        strike->set_skill_id(kStrike);
        strike->set_num_clear(3);
        strike->set_skill_info(
            "return {30011,'Shield Bash',3,0,2,5,3,1,10006,'Bashes the foe.','Deals %s of attack.'},"
            "{{1,1,100,12000,50,{},{}},{2,5,800,13000,80,{},{}}}");
        auto* bulwark = skills.add_pas_skill_rows();
        bulwark->set_id(kBulwark);
        bulwark->set_name("Bulwark");
        bulwark->set_lev(1);
        bulwark->set_pdef(30);
        writeTable("ziv_skill_data_convert_2.dat", skills);
        writeTable("ziv_skill_argument.dat", tbl::ziv_skill_argument{});

        tbl::ziv_hero_data heroes;
        auto* brann = heroes.add_hero_base_rows();
        brann->set_base_id(10001);
        brann->set_animat_res_id(30001);
        // Every number differs from the others, so that a field read into the place of another shows.
        brann->set_icon_res_id(10011);
        brann->set_img_res_id(10021);
        brann->set_name("Brann Ironwall");
        brann->set_desc("A shieldbearer.");
        brann->set_pos(3);
        brann->set_lev(7);
        brann->set_stars(2);
        brann->set_race(4);
        brann->set_atk_type(5);
        brann->set_soul_gem_id(44001);
        brann->set_dead_audio_id(10004);
        brann->set_charm(9);
        brann->set_act_skill1(kStrike);
        // Only 30011 and 30014 have a row in the skill table written above. The other four slots
        // name skills without one, and the tests expect them to be filled all the same.
        brann->set_act_skill2(30012);
        brann->set_act_skill3(30013);
        brann->set_pas_skill1(kBulwark);
        brann->set_pas_skill2(30015);
        brann->set_pas_skill3(30016);
        writeTable("ziv_hero_data.dat", heroes);
    }

    // Slots count from 1, so slot 1 is element 0. at() throws for slot 0 or 4 and ends the test
    // there instead of reading outside the list.
    static const HeroSkillInfo& active(const HeroInfo& hero, int slot) {
        return hero.default_skills.at(static_cast<std::size_t>(slot - 1));
    }
    static const HeroSkillInfo& passive(const HeroInfo& hero, int slot) {
        return hero.pas_skills.at(static_cast<std::size_t>(slot - 1));
    }
};

TEST_F(HeroInfoTest, AFreshRecordReadsItsDefaults) {
    HeroInfo hero;
    EXPECT_EQ(hero.id, 0);
    EXPECT_EQ(hero.cur_lev, 1);
    EXPECT_EQ(hero.cur_stars, 0);
    EXPECT_EQ(hero.name, "Hero's Name");
    EXPECT_FALSE(hero.isOwned());
    EXPECT_FALSE(hero.getAttr(AttrHelper::atk));
    // Until a model is set, getModelId falls back to animat_res_id; setModelId then takes
    // precedence over it.
    hero.animat_res_id = 30001;
    EXPECT_EQ(hero.getModelId(), 30001);
    hero.setModelId(30019);
    EXPECT_EQ(hero.getModelId(), 30019);
}

TEST_F(HeroInfoTest, DefaultSkillsOpenSixSlotsAndALevelOfNothingClosesOne) {
    // The record is copied by value, so the levels set below stay out of the catalogue that other
    // lookups read.
    HeroInfo hero = *HeroManager::getInstance().getHeroInfoByBaseId(10001);
    ASSERT_EQ(hero.default_skills.size(), 3u);
    ASSERT_EQ(hero.pas_skills.size(), 3u);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(active(hero, slot).isOpen());
        EXPECT_EQ(passive(hero, slot).getSkillLevel(), 1);
    }
    // The index counts from 1 within the active or the passive group, so 30013 gives 3 and Bulwark
    // gives 1. The number alone does not tell the two groups apart.
    EXPECT_EQ(hero.getSkillIdx(30013), 3);
    EXPECT_EQ(hero.getSkillIdx(kBulwark), 1);
    EXPECT_FALSE(hero.getSkillIdx(99999));

    hero.setSkillInfo(kStrike, 2);
    EXPECT_EQ(active(hero, 1).getSkillLevel(), 2);
    hero.setSkillInfo(kStrike, 0);  // its kind is still found through level 1
    EXPECT_FALSE(active(hero, 1).isOpen());
    EXPECT_EQ(active(hero, 1).skill_lev, 0);
    hero.setSkillInfo(kBulwark, 0);
    EXPECT_FALSE(passive(hero, 1).isOpen());
    EXPECT_TRUE(active(hero, 2).isOpen());

    // A skill that is none of the hero's six changes nothing.
    hero.setSkillInfo(99999, 3);
    EXPECT_EQ(hero.default_skills.size(), 3u);
    EXPECT_EQ(active(hero, 3).getSkillLevel(), 1);
}

TEST_F(HeroInfoTest, MaskedSkillDataReadsPlainAndOpensByTheUnmaskedLevel) {
    auto& battles = BattleManager::getInstance();
    // The id and the level below are masked with this same value, so the mask must be set before
    // getEncryptValue is called.
    battles.setEncryptMask(0x5eed);
    HeroInfo hero = *HeroManager::getInstance().getHeroInfoByBaseId(10001);
    // A masked level of 0 closes the slot although the plain skill_lev is still 1: once masked
    // data is there, isOpen and getSkillLevel go by it.
    hero.setEncryptSkillData(battles.getEncryptValue(kStrike), battles.getEncryptValue(0));
    EXPECT_FALSE(active(hero, 1).isOpen());
    EXPECT_EQ(active(hero, 1).skill_lev, 1);  // the plain values stay as they were
    hero.setEncryptSkillData(battles.getEncryptValue(kStrike), battles.getEncryptValue(6));
    EXPECT_TRUE(active(hero, 1).isOpen());
    EXPECT_EQ(active(hero, 1).getSkillLevel(), 6);
    EXPECT_EQ(active(hero, 1).getSkillId(), kStrike);
    EXPECT_TRUE(active(hero, 1).masked_lev);
}

TEST_F(HeroInfoTest, ACopyOfAnotherPlayersHeroSharesNothing) {
    auto& catalogue = HeroManager::getInstance();
    EXPECT_FALSE(catalogue.getHeroInfoById(10001)->isOwned());  // the catalogue's heroes are not the player's
    EXPECT_FALSE(catalogue.getHeroInfoByBaseId(777));

    HeroInfo other;
    ASSERT_TRUE(other.setOtherHeroInfo(10001, 37, 4));
    EXPECT_EQ(other.id, 10001);
    EXPECT_EQ(other.cur_lev, 37);
    EXPECT_EQ(other.cur_stars, 4);
    EXPECT_EQ(other.exp, 0);
    EXPECT_EQ(other.name, "Brann Ironwall");
    // A copy of another player's hero leaves out the description and the soul stone id, which the
    // catalogue row does have.
    EXPECT_TRUE(other.desc.empty());
    EXPECT_EQ(other.soul_gem_id, 0);
    // The configuration fields of the catalogue record, each in its own place, and those that a copy takes over.
    const HeroInfo& row = *catalogue.getHeroInfoByBaseId(10001);
    const auto fields = [](const HeroInfo& h) {
        // init_lev and init_stars are the row's 7 and 2, while cur_lev and cur_stars took the 37
        // and 4 passed in.
        return std::vector<int>{h.base_id,  h.animat_res_id, h.icon_res_id, h.img_res_id, h.pos,
                                h.init_lev, h.init_stars,    h.race,        h.atk_type};
    };
    EXPECT_EQ(fields(row), (std::vector<int>{10001, 30001, 10011, 10021, 3, 7, 2, 4, 5}));
    EXPECT_EQ(fields(other), fields(row));
    EXPECT_EQ(row.desc, "A shieldbearer.");
    EXPECT_EQ(row.soul_gem_id, 44001);
    EXPECT_EQ(row.dead_audio_id, 10004);
    EXPECT_EQ(row.charm, 9);
    EXPECT_EQ(active(other, 1).skill_id, kStrike);

    // Changing skills, encrypted attributes and model on the copy must not reach the source, so
    // sharing any of these between the two would fail here.
    HeroInfo copy = other;
    copy.setSkillInfo(kStrike, 0);
    copy.getEncryptAttrData().setAttr(AttrHelper::hp, 900);
    copy.setModelId(30020);
    EXPECT_TRUE(active(other, 1).isOpen());
    EXPECT_FALSE(other.getEncryptAttrData().getAttr(AttrHelper::hp));
    EXPECT_EQ(other.getModelId(), 30001);

    HeroInfo missing;
    EXPECT_FALSE(missing.setOtherHeroInfo(777, 10, 1));
    EXPECT_EQ(missing.id, 0);
}

TEST_F(HeroInfoTest, AttributesOfACopyAreReadByKeyName) {
    HeroInfo guide;
    // Attributes are stored under their names but asked for by numeric key, so the key has to be
    // turned into a name first. A key absent from the map and key 0 both give nothing.
    guide.attrs = AttrNameMap{{"atk", 120}, {"anti_bleed", 7}};
    EXPECT_EQ(guide.getAttr(AttrHelper::atk), 120);
    EXPECT_EQ(guide.getAttr(AttrHelper::anti_bleed), 7);
    EXPECT_FALSE(guide.getAttr(AttrHelper::crit));
    EXPECT_FALSE(guide.getAttr(0));
}

TEST(HeroRows, OutfitKeysAndAttributeHolders) {
    HeroFashionData outfit = HeroFashionData::create();
    outfit.setOneAttr(AttrHelper::hp, 0);
    outfit.setOneAttr(AttrHelper::crit, 5);
    outfit.setOneAttr(AttrHelper::atk, 30);
    // hp was set to 0, so it is missing from the keys but still counted among the three
    // attributes. atk comes before crit although it was set later.
    EXPECT_EQ(outfit.getAttrKeys(), (std::vector<int>{AttrHelper::atk, AttrHelper::crit}));
    EXPECT_EQ(outfit.getAttr().size(), 3u);

    HeroBaseAttr base = HeroBaseAttr::create();
    base.setData(AttrHelper::atk, 10);
    base.setData(AttrHelper::atk, 12);
    EXPECT_EQ(base.getAttrs().at(AttrHelper::atk), 12);
    HeroGrowAttr grow = HeroGrowAttr::create();
    grow.setData(AttrHelper::atk, 1.5);
    EXPECT_EQ(grow.getDataByType(AttrHelper::atk), 1.5);
    EXPECT_EQ(grow.getDataByType(AttrHelper::crit), 0);
}

}  // namespace
