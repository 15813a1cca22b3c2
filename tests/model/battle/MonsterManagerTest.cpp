/*
 * SetUp fills a monster table with one full record, one bare record and one row without an id,
 * plus a single attribute row; load() then installs it and lets the MonsterManager singleton read
 * it. Lookups give pointers that are null for an unknown id. A test that wants different data must
 * change the table before its first load(), because the manager refuses to read twice.
 */
#include "model/battle/MonsterManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BattleTables.h"
#include "framework/LogCapture.h"
#include "tables/ziv_monster_data.pb.h"

namespace {

using model::MonsterManager;
namespace Attr = model::AttrHelper;

class MonsterManagerTest : public BattleTables {
protected:
    void SetUp() override {
        BattleTables::SetUp();
        auto& info = *table.add_base_info_rows();
        info.set_base_id(200101);
        info.set_name("Bog Lurker");
        info.set_type(2);
        info.set_level(12);
        info.set_icon_res_id(2001);
        info.set_animat_res_id(30101);
        info.set_atk_type(1);
        info.set_act_skill1(800011);
        info.set_act_skill2(800012);
        info.set_act_skill3(800013);
        info.set_pas_skill1(800014);
        info.set_pas_skill3(800016);  // the second slot names no skill
        info.set_atk_action1(1);
        info.set_atk_action2(2);
        info.set_atk_action3(1);
        info.set_battle_despot_effect("25003");
        info.set_desc("It waits under the reeds.");
        table.add_base_info_rows()->set_base_id(200102);  // no despot effect
        // Its base id stays 0, and the null result of getBaseInfo(0) shows that such a row is not
        // stored under that key.
        table.add_base_info_rows()->set_name("no base id");

        auto& attrs = *table.add_base_attr_rows();
        attrs.set_base_id(200101);
        attrs.set_hp_max(5000);
        attrs.set_crit(25);
        attrs.set_anti_burn(25);
        attrs.set_stare(1000);
        attrs.set_atk_speed(40);
    }
    // Calling this again within a test is harmless: the second read is refused, and the data of
    // the first stays in place.
    MonsterManager& load() {
        install(table);
        auto& monsters = MonsterManager::getInstance();
        monsters.readData();
        return monsters;
    }

    tbl::ziv_monster_data table;
};

TEST_F(MonsterManagerTest, AMonsterRecordHoldsItsLookSkillsAndSlots) {
    const auto* info = load().getBaseInfo(200101);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "Bog Lurker");
    EXPECT_EQ(info->getCurLevel(), 12);
    EXPECT_EQ(info->monsterType, 2);
    EXPECT_EQ(info->getModelId(), 30101);
    EXPECT_EQ(info->pos, 0);
    EXPECT_EQ(info->default_skills, (std::array<int, 3>{800011, 800012, 800013}));
    EXPECT_EQ(info->atk_actions, (std::array<int, 3>{1, 2, 1}));
    // The column holds text, which is turned into a number; the empty column of 200102 gives 0.
    EXPECT_EQ(info->despot_effect, 25003);
    const auto& slots = info->getPasSkillDataList();
    EXPECT_EQ(slots[0].getSkillId(), 800014);
    EXPECT_TRUE(slots[0].isOpen());
    EXPECT_EQ(slots[0].getSkillLevel(), 1);
    EXPECT_EQ(slots[1].getSkillId(), 0);  // open, but names no skill: passives pass it by
    EXPECT_TRUE(slots[1].isOpen());
    EXPECT_EQ(load().getBaseInfo(200102)->despot_effect, 0);
    EXPECT_EQ(load().getBaseInfo(0), nullptr);
    EXPECT_EQ(load().getBaseInfo(999), nullptr);
}

TEST_F(MonsterManagerTest, AttributesAreKeptByFlagWithFourResistancesInTenths) {
    auto& monsters = load();
    const auto* attrs = monsters.getBaseAttr(200101);
    ASSERT_NE(attrs, nullptr);
    // The table holds 25 for both anti_burn and crit. Only the resistance is multiplied by ten, so
    // the same input ends as 250 here and as 25 below.
    EXPECT_EQ(attrs->at(Attr::anti_burn), 250);
    EXPECT_EQ(attrs->at(Attr::crit), 25);
    EXPECT_EQ(attrs->at(Attr::hp), 5000);
    EXPECT_EQ(attrs->at(Attr::atk_speed), 40);
    EXPECT_EQ(attrs->count(Attr::hp_cur), 0u);
    // This monster has a base record but no attribute row, so the two lookups have to be checked
    // for null separately.
    EXPECT_EQ(monsters.getBaseAttr(200102), nullptr);

    std::map<std::string, double> out;
    // Writes into the caller's map under attribute names instead of flags, with the resistances
    // already multiplied.
    monsters.setMonsterAtkAttr(200101, out);
    EXPECT_EQ(out.at("hp"), 5000);
    EXPECT_EQ(out.at("stare"), 1000);
    EXPECT_EQ(out.at("anti_burn"), 250);
    // SetUp gives five attributes, yet 26 entries come out, so those left unset in the table are
    // written as well.
    EXPECT_EQ(out.size(), 26u);
}

TEST_F(MonsterManagerTest, ASecondReadIsRefusedAndChangesNothing) {
    auto& monsters = load();
    // The changed table is installed again, so a second read that went through would show the new
    // name.
    table.mutable_base_info_rows(0)->set_name("Renamed");
    install(table);
    // The capture must exist before the second read, as the message is logged during that call.
    test::LogCapture log;
    monsters.readData();
    EXPECT_EQ(monsters.getBaseInfo(200101)->name, "Bog Lurker");
    EXPECT_NE(log.text().find("monster_data had already read,don't call this method again"), std::string::npos)
        << log.text();
}

}  // namespace
