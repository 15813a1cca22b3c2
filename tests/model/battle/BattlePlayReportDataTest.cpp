/*
 * Checks how a battle record, text in the form of a Lua table, is turned into a tree of literal
 * values and read back through typed getters. The fixture loads two buff rows, reads the sample
 * record above the tests and hands it to a reader that the fixture's tests query by camp, wave,
 * round and action. Recorded buffs stay raw until handleBuff joins them with their rows, and
 * passive results are looked up with a query that the reader may complete itself. The last two
 * tests need no tables: they feed damaged records to the parser and misshapen ones to the getters.
 */
#include "model/battle/BattlePlayReportData.h"

#include <gtest/gtest.h>

#include <string>

#include "BattleTables.h"
#include "base/LiteralTable.h"
#include "model/battle/BattleManager.h"
#include "model/core/SkillManager.h"
#include "tables/ziv_skill_argument.pb.h"
#include "tables/ziv_skill_data_convert_2.pb.h"

namespace {

using model::BattlePlayReportData;
using model::PassiveQuery;

// A player-against-player battle of one wave and round: hero 10000 (fighter 1) against the opponent's 10001
// (fighter 7), in the text form that the record writer makes.
const std::string kRecord =
    "reportData = {version=\"1.0\",id=22000,subId=1,pvType=2,"
    "role={[1]={name=\"Ari \\\"the Bold\\\"\",level=30,faceId=10000},[2]={name=\"Rook\",level=28,faceId=10003}},"
    "fighter={[1]={{fighterList={{id=1,position=1,baseInfo={id=10000,hp=1200,totalHp=1500,modelId=30000}}}}},"
    "[2]={{fighterList={{id=7,position=2,baseInfo={id=10001,hp=900,totalHp=900,modelId=30002}},"
    "{id=8,position=4,baseId=200101}}}}},"
    "action={{{campData={[1]={gemColor=1,numGem=6},[2]={gemColor=2,numGem=3}},"
    "attackerList={{id=1,skillId=100001,skillLev=2,skillIndex=1,target={targetId=7,attackTargetGroup={7,8}},"
    "hurtData={{{7,{hurtNumber=1234.5,isMiss=false,isBlock=true,isCrit=false,atkerHurtNumber=0,"
    "vampireNumber=12,treatNumber=0}},{8,{hurtNumber=0,isMiss=true,isBlock=false,isCrit=false,"
    "atkerHurtNumber=0,vampireNumber=0,treatNumber=0}}}},"
    "spurtData={{[8]=40}},"
    "buff={{[7]={{id=404,round=2,attrArg=-90,attackerId=1},{id=999,round=1,attrArg=5,attackerId=1},"
    "{id=101,round=3,attrType=\"atk\",attrArg=50,attackerId=1}},[\"5\"]={{id=404,round=4,attrArg=-70,"
    "attackerId=1}}}}},"
    "{id=7,skillId=1002,skillLev=1,skillIndex=1,target={targetId=1,attackTargetGroup={1}},"
    "dartleTarget={{1},{1}}}},"
    "ps={[1]={{[1]={[20016]={}},[7]={[20009]={hurtPercent=0.3,targetList={8}}}}}},"
    "psEnd={[20014]={{hp=50,targetList={1}}},[20017]={1,15}},gemHp={[1]=120}}}},"
    "hurtDict={[1]=1234.5,[7]=0},result=1}; return reportData";

class BattlePlayReportDataTest : public BattleTables {
protected:
    // The rows must be in the package before parseConfig runs, or handleBuff would find none of
    // them. A fatal failure here also keeps the test body from running, so no test works on a
    // reader without a record.
    void SetUp() override {
        BattleTables::SetUp();
        tbl::ziv_skill_data_convert_2 skills;
        // Only buffs 404 and 101 get a row. The record also names 999, which is left out here so
        // that a buff without a row is met.
        for (const auto& [id, nature] : std::vector<std::pair<int, int>>{{404, 2}, {101, 1}}) {
            auto* buff = skills.add_buff_data_rows();
            buff->set_id(id);
            buff->set_nature(nature);
            buff->set_arg_type(1);
            buff->set_impact_value_type(1);
            buff->set_add_effect_id(id == 404 ? 7 : 0);
        }
        install(skills);
        install(tbl::ziv_skill_argument{});
        model::SkillManager::getInstance().parseConfig();
        auto record = BattlePlayReportData::readRecord(kRecord);
        ASSERT_TRUE(record);
        reader.setSeedData(*record);
    }

    // Google Test builds a new fixture object for each test, so no test sees another's reader.
    BattlePlayReportData reader;
};

TEST_F(BattlePlayReportDataTest, TheCampsCardsAndFightersAreRead) {
    const auto me = reader.getRole(1);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->name, "Ari \"the Bold\"");
    EXPECT_EQ(me->level, 30);
    EXPECT_EQ(reader.getRole(2)->faceId, 10003);
    EXPECT_FALSE(reader.getRole(3));

    // The allies come from fighter[1] without a wave number, while the enemies are asked for by
    // wave within fighter[2].
    const auto allies = reader.getAllyTeamList();
    ASSERT_EQ(allies.size(), 1u);
    EXPECT_EQ(allies[0].id, 1);
    ASSERT_TRUE(allies[0].baseInfo);
    EXPECT_EQ(allies[0].baseInfo->id, 10000);
    EXPECT_EQ(allies[0].baseInfo->hp, 1200);
    EXPECT_EQ(allies[0].baseInfo->totalHp, 1500);

    const auto enemies = reader.getEnemyTeamList(1);
    ASSERT_TRUE(enemies);
    ASSERT_EQ(enemies->size(), 2u);
    // Fighter 8 is recorded with a bare baseId in place of a baseInfo table, so its baseInfo must
    // stay unset and not be filled with zeros.
    EXPECT_EQ((*enemies)[1].baseId, 200101);
    EXPECT_FALSE((*enemies)[1].baseInfo);
    EXPECT_FALSE(reader.getEnemyTeamList(2));  // a one-wave battle

    EXPECT_EQ(reader.getPvType(), 2);
    EXPECT_EQ(reader.getResult(), 1);
    EXPECT_EQ(reader.getHurtDict(), (std::map<int, double>{{1, 1234.5}, {7, 0}}));
}

TEST_F(BattlePlayReportDataTest, ARoundsStonesActionsAndRestoredHitPointsAreRead) {
    const auto mine = reader.getGemData(1, 1, 1);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->gemColor, 1);
    EXPECT_EQ(mine->numGem, 6);
    // The last number picks the camp inside campData: camp 1 holds 6 stones of colour 1, camp 2
    // holds 3 of colour 2.
    EXPECT_EQ(reader.getGemData(1, 1, 2)->gemColor, 2);
    EXPECT_FALSE(reader.getGemData(1, 2, 1));

    const auto first = reader.getAttackerData(1, 1, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->skillId, 100001);
    EXPECT_EQ(first->skillLev, 2);
    EXPECT_EQ(first->targetId, 7);
    EXPECT_EQ(first->attackTargetGroup, (std::vector<int>{7, 8}));
    // hurtData has two list levels: the outer one has a single entry here, and that entry lists
    // pairs of fighter id and result in the record's order, 7 before 8.
    ASSERT_EQ(first->hurtData.size(), 1u);
    ASSERT_EQ(first->hurtData[0].size(), 2u);
    EXPECT_EQ(first->hurtData[0][0].first, 7);
    EXPECT_EQ(first->hurtData[0][0].second.hurtNumber, 1234.5);
    EXPECT_TRUE(first->hurtData[0][0].second.isBlock);
    EXPECT_TRUE(first->hurtData[0][1].second.isMiss);
    EXPECT_EQ(first->spurtData, (std::vector<std::map<int, double>>{{{8, 40}}}));
    ASSERT_EQ(first->buff.size(), 1u);

    const auto volley = reader.getAttackerData(1, 1, 2);
    ASSERT_TRUE(volley);
    // This action records dartleTarget but no hurtData; a field left out gives an empty list, and
    // the action itself is still found.
    EXPECT_EQ(volley->dartleTarget, (std::vector<std::vector<int>>{{1}, {1}}));
    EXPECT_TRUE(volley->hurtData.empty());
    EXPECT_FALSE(reader.getAttackerData(1, 1, 3));

    EXPECT_EQ(reader.getRoundGemHp(1, 1), (std::map<int, double>{{1, 120}}));
    EXPECT_FALSE(reader.getRoundGemHp(1, 2));
}

TEST_F(BattlePlayReportDataTest, RecordedBuffsTakeTheirRowAndKeepTheirRecordedValues) {
    const auto action = reader.getAttackerData(1, 1, 1);
    // The raw buff entry maps a fighter id to a list of buffs, and the result is keyed the same
    // way.
    const auto buffs = BattlePlayReportData::handleBuff(action->buff[0]);
    ASSERT_EQ(buffs.count(7), 1u);
    const auto& seven = buffs.at(7);
    ASSERT_EQ(seven.size(), 2u);  // buff 999 has no row: skipped
    EXPECT_EQ(seven[0].id, 404);
    // Round, attrArg and attackerId come from the record, nature and addEffectId from the
    // installed row: 404 gives nature 2 and effect 7.
    EXPECT_EQ(seven[0].round, 2);
    EXPECT_EQ(seven[0].attrArg, -90);
    EXPECT_EQ(seven[0].nature, 2);
    EXPECT_EQ(seven[0].addEffectId, 7);
    EXPECT_EQ(seven[0].attackerId, 1);
    EXPECT_FALSE(seven[0].attrType);
    EXPECT_EQ(seven[1].id, 101);
    EXPECT_EQ(seven[1].attrType, "atk");
    EXPECT_EQ(seven[1].round, 3);
    ASSERT_EQ(buffs.count(5), 1u);  // the text key "5" names fighter 5
    EXPECT_EQ(buffs.at(5)[0].round, 4);
    // A value that is no table gives an empty map.
    EXPECT_TRUE(BattlePlayReportData::handleBuff(base::literal::Value(3)).empty());
}

TEST_F(BattlePlayReportDataTest, PassiveResultsAreFoundLevelByLevel) {
    // The first query names no wave or round, so the reader takes both from the battle manager and
    // writes them back into the query, which is why queries are passed as variables.
    model::BattleManager::getInstance().setWaveIndex(1);
    model::BattleManager::getInstance().setRoundIndex(1);
    PassiveQuery empty{.atkerId = 1, .entityId = 1, .scriptId = 20016};
    const auto found = reader.getPassiveSkill(empty);
    ASSERT_TRUE(found);  // an empty record still counts as found
    EXPECT_TRUE(found->table()->empty());
    EXPECT_EQ(empty.wave, 1);
    EXPECT_EQ(empty.round, 1);
    EXPECT_EQ(empty.attackTimes, 1);

    // The answer lies at ps[1][1][7][20009], where the two leading ones are the attacker and the
    // attack's count. Changing the count or the round to 2 leads to a missing entry and so to no
    // answer.
    PassiveQuery splash{.wave = 1, .round = 1, .atkerId = 1, .entityId = 7, .scriptId = 20009};
    EXPECT_EQ(reader.getPassiveSkill(splash)->table()->get("hurtPercent").number(), 0.3);
    PassiveQuery otherHit{.wave = 1, .round = 1, .attackTimes = 2, .atkerId = 1, .entityId = 7, .scriptId = 20009};
    EXPECT_FALSE(reader.getPassiveSkill(otherHit));
    PassiveQuery otherRound{.wave = 1, .round = 2, .atkerId = 1, .entityId = 7, .scriptId = 20009};
    EXPECT_FALSE(reader.getPassiveSkill(otherRound));

    // Script 20014 is found in psEnd without an attacker or target; its whole list comes back, and
    // entry 1 holds hp 50.
    PassiveQuery ends{.wave = 1, .round = 1, .scriptId = 20014};
    const auto heals = reader.getPassiveSkill(ends);
    ASSERT_TRUE(heals);
    EXPECT_EQ(heals->table()->get(1).table()->get("hp").number(), 50);

    // The entry for 20017 is the pair {1,15}: attacker 1 gets the number 15, and attacker 2 does
    // not match and gets nothing.
    PassiveQuery poison{.wave = 1, .round = 1, .scriptId = 20017, .attackerId = 1};
    EXPECT_EQ(reader.getPassiveSkill(poison)->number(), 15);
    poison.attackerId = 2;
    EXPECT_FALSE(reader.getPassiveSkill(poison));
}

TEST(BattlePlayReportDataRefusal, ADamagedOrForeignRecordIsRefused) {
    // The uncommented entries fail for a value that is no table, a second returned value, a
    // statement beyond the assignment and return, braces nested 400 deep, and a version that is no
    // number.
    const std::string refused[] = {
        "",
        "garbage",
        "reportData = {id=1}; return reportData",             // no version
        "reportData = {version=\"0.9\"}; return reportData",  // older than this client's format
        "return 5",
        "return {version=\"1.0\"}, {}",
        "reportData = {version=\"1.0\"}; os.exit(1); return reportData",
        "return {version=\"1.0\", x=" + std::string(400, '{') + std::string(400, '}') + "}",
        "return {version=\"abc\"}",
    };
    for (const auto& text : refused)
        EXPECT_FALSE(BattlePlayReportData::readRecord(text)) << text.substr(0, 60);
    EXPECT_TRUE(BattlePlayReportData::readRecord("return {version=\"2.1\"}"));
    // Every cut of a good record is refused as a whole, and none of them breaks the reader.
    for (std::size_t length = 0; length < kRecord.size(); ++length) {
        // Even the longest cut, which lacks one letter and ends in "return reportDat", is refused,
        // because that name was never assigned.
        EXPECT_FALSE(BattlePlayReportData::readRecord(kRecord.substr(0, length))) << length;
    }
}

TEST(BattlePlayReportDataRefusal, ARecordOfTheWrongShapeAnswersNothing) {
    base::Run run;
    const auto record = BattlePlayReportData::readRecord(
        "return {version=\"1.0\",role={[1]=3},fighter={[1]=5,[2]={\"x\",{fighterList=7}}},"
        "action={{{campData=1,attackerList={1,{id=\"a\",target=2,hurtData={5,{{\"t\",{}}}},buff=4}},"
        "ps={[1]=2},psEnd={[20017]={\"one\"}},gemHp={[\"x\"]=\"y\"}}}},hurtDict=4,result=\"won\",pvType={}}");
    // Reading checks the syntax and the version but not the shape of the fields, so this record
    // passes and the getters have to cope with it.
    ASSERT_TRUE(record);
    BattlePlayReportData reader;
    reader.setSeedData(*record);
    EXPECT_FALSE(reader.getRole(1));
    EXPECT_TRUE(reader.getAllyTeamList().empty());
    EXPECT_FALSE(reader.getEnemyTeamList(1));
    // Wave 1 is the text "x" and gives no answer, but wave 2 is a table whose fighterList is a
    // number, so it counts as present with no fighters.
    EXPECT_TRUE(reader.getEnemyTeamList(2)->empty());
    EXPECT_FALSE(reader.getGemData(1, 1, 1));
    EXPECT_FALSE(reader.getAttackerData(1, 1, 1));
    // The first action is the number 1 and is not found. The second is a table, so it is returned
    // with defaults for its unusable fields, such as 0 for the id "a".
    const auto odd = reader.getAttackerData(1, 1, 2);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->id, 0);
    EXPECT_TRUE(odd->buff.empty());
    // Attacker 0 could match if the text "one" were read as the default number 0, so this query
    // must find nothing.
    PassiveQuery poison{.wave = 1, .round = 1, .scriptId = 20017, .attackerId = 0};
    EXPECT_FALSE(reader.getPassiveSkill(poison));
    PassiveQuery any{.wave = 1, .round = 1, .atkerId = 1, .entityId = 1, .scriptId = 20000};
    EXPECT_FALSE(reader.getPassiveSkill(any));
    EXPECT_TRUE(reader.getRoundGemHp(1, 1)->empty());
    EXPECT_TRUE(reader.getHurtDict().empty());
    // An unusable result stays unset, whereas an unusable pvType falls back to 1.
    EXPECT_FALSE(reader.getResult());
    EXPECT_EQ(reader.getPvType(), 1);
}

}  // namespace
