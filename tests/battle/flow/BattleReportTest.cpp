// The battle record's text and what reads back from it.

#include "battle/flow/BattleReportManager.h"

#include <gtest/gtest.h>

#include "base/LiteralTable.h"
#include "battle/flow/BattleStatisticManager.h"
#include "framework/FrameworkFixture.h"
#include "model/battle/BattlePlayReportData.h"
#include "model/core/BattleEnums.h"

namespace {

namespace BT = model::BattleType;
namespace Script = model::PassiveSkillScriptType;
using base::literal::Value;

// The record is one shared object, so SetUp clears it before each test and then writes the
// battle's header, wave 1 and one round action. The tests add their entries on top of that
// prepared state.
class BattleReport : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        record.reset();
        record.setInitData({BT::PVE, 50000, 1, std::nullopt});
        record.setCurrentWave(1);
        record.addRoundAction(1, 1, 4, 2);
    }
    // Reads the record back through its data, not its text. The check is an EXPECT because gtest's
    // ASSERT macros need a void function; without data the failure is noted and an unseeded reader
    // is returned.
    model::BattlePlayReportData reader() {
        model::BattlePlayReportData made;
        auto data = record.getReportData();
        EXPECT_TRUE(data.has_value());
        if (data) made.setSeedData(*data);
        return made;
    }
    battle::BattleReportManager& record = battle::BattleReportManager::getInstance();
};

TEST_F(BattleReport, WritesIdKeysNamesAndNumbersThatReadBack) {
    // The name holds quotes, a backslash and a line break, characters that would end or corrupt a
    // quoted string in the text if they were written unescaped.
    record.addRole(BT::ATTACKER, {"A \"quoted\" \\ name\nline", 12, 3});
    record.addFighter({BT::ATTACKER, 1, 12, BT::ROLE, 2, 0, 20001, 900.5, 1000, 7});
    record.addAttackerAction(12, 30001, 1, 1, {40, {40, 41}});
    battle::HitRecord hit;
    hit.hurtNumber = 1234.5;
    // A third has no finite decimal form, so it shows where the writer cuts a number off. The two
    // searches for threes below fix that length from both sides: the shorter run must be present,
    // and one more three must be absent.
    hit.treatNumber = 1.0 / 3;
    record.addHurtData(1, 40, hit);
    record.addHurtStatistic({{12, 10.25}});
    record.addResult(model::BattleResultType::VICTORY);
    const std::string text = record.generateReport();
    // With a start position of 0, rfind can match only at the very beginning, so this checks the
    // prefix without searching the whole text.
    EXPECT_EQ(text.rfind("reportData = {", 0), 0u);
    EXPECT_NE(text.find("; return reportData"), std::string::npos);
    EXPECT_NE(text.find("[12]="), std::string::npos);
    EXPECT_NE(text.find("hurtNumber=1234.5"), std::string::npos);
    EXPECT_NE(text.find("0.33333333333333"), std::string::npos);
    EXPECT_EQ(text.find("0.333333333333333"), std::string::npos);

    const auto read = reader();
    ASSERT_TRUE(read.getRole(BT::ATTACKER));
    EXPECT_EQ(read.getRole(BT::ATTACKER)->name, "A \"quoted\" \\ name\nline");
    const auto allies = read.getAllyTeamList();
    ASSERT_EQ(allies.size(), 1u);
    EXPECT_EQ(allies[0].id, 12);
    EXPECT_DOUBLE_EQ(allies[0].baseInfo->hp, 900.5);
    const auto action = read.getAttackerData(1, 1, 1);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->attackTargetGroup, (std::vector<int>{40, 41}));
    ASSERT_EQ(action->hurtData.size(), 1u);
    EXPECT_DOUBLE_EQ(action->hurtData[0][0].second.hurtNumber, 1234.5);
    EXPECT_DOUBLE_EQ(read.getHurtDict().at(12), 10.25);
    EXPECT_EQ(read.getResult(), model::BattleResultType::VICTORY);
    // The text is made once after a reset.
    record.addResult(model::BattleResultType::FAIL);
    // The FAIL added after the first generateReport call must not show in the text. A writer has
    // to add everything before asking for the text, or call reset to begin a new one.
    EXPECT_EQ(record.generateReport(), text);
}

TEST_F(BattleReport, LaterPassiveWritesMergeByScript) {
    battle::PassiveResult revive;
    revive.scriptId = Script::SCRIPT_TYPE_20010;
    revive.value = 300;
    battle::PassiveResult onDeath;
    onDeath.scriptId = Script::SCRIPT_TYPE_20023;
    model::BuffEffectVO buff;
    buff.id = model::BuffType::ADD_ATTACK;
    buff.round = 2;
    buff.attrArg = 50;
    onDeath.buffs[9] = {buff};
    record.addPassiveSkill(5, 1, {{5, {revive}}});
    // Both calls use the same keys, 5 and 1, and the same inner key 5, but different scripts. The
    // second must add its script beside the first; if it replaced the entry, reviveHp would be
    // lost.
    record.addPassiveSkill(5, 1, {{5, {onDeath}}});
    record.addPassiveSkillRoundEnd({});

    const auto read = reader();
    model::PassiveQuery query{1, 1, 1, 5, 5, Script::SCRIPT_TYPE_20010};
    const auto kept = read.getPassiveSkill(query);
    ASSERT_TRUE(kept && kept->table());
    EXPECT_EQ(kept->table()->get("reviveHp").number(), 300);
    query.scriptId = Script::SCRIPT_TYPE_20023;
    const auto added = read.getPassiveSkill(query);
    ASSERT_TRUE(added && added->table());
    EXPECT_NE(added->table()->get("buffDict").table(), nullptr);
    // Only scriptId changes between the three queries. An empty result is still a table here, so a
    // reader can tell "recorded with nothing in it" from "not recorded".
    query.scriptId = Script::SCRIPT_TYPE_20014;
    const auto roundEnd = read.getPassiveSkill(query);
    ASSERT_TRUE(roundEnd.has_value());
    ASSERT_NE(roundEnd->table(), nullptr);
    EXPECT_TRUE(roundEnd->table()->empty());
}

TEST_F(BattleReport, StatisticsRoundDamageUpAndCountDeathsOnce) {
    auto& stats = battle::BattleStatisticManager::getInstance();
    // The statistics are shared between tests too, so they are cleared first. With nothing added
    // there is no ally total at all, as opposed to a total of zero.
    stats.clearData();
    EXPECT_FALSE(stats.getAllyTotalHurt());
    stats.addHurt(3, 10.2);
    EXPECT_DOUBLE_EQ(*stats.getHurt(3), 10.2);
    const auto summary = stats.getHurtSummaryData(BT::PVE, BT::DUNGEON, std::nullopt);
    EXPECT_TRUE(summary.allyTeam.empty());  // no fighters registered
    stats.setDead(3, true);
    // Passing no value takes fighter 3's mark away again, which leaves the dictionary empty
    // instead of holding a false entry.
    stats.setDead(3, std::nullopt);
    EXPECT_TRUE(stats.getDeadDict().empty());
    stats.addEnemyHurtTimes();
    EXPECT_EQ(stats.getEnemyHurtTimes(), 1);
    stats.clearData();
    EXPECT_EQ(stats.getEnemyHurtTimes(), 0);
}

}  // namespace
