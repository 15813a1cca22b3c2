/*
 * Writes small stage, chapter, price and drop tables under the names the campaign manager loads,
 * then checks the records, lists and progress it builds from them. Rows are prepared in memory and
 * written out first, because the manager reads the files and not the messages. The first two tests
 * call the parsers directly; the progress test writes its table and goes on to a login snapshot,
 * then to a record attached to a later reply. Whether a stage can be fought depends on that
 * progress and on the team level held by CharacterManager, so the test changes both.
 */
#include "model/dungeon/DungeonManager.h"

#include <gtest/gtest.h>

#include "../item/CatalogueFixture.h"
#include "base/Owner.h"
#include "framework/Notifier.h"
#include "model/dungeon/DungeonKeys.h"
#include "model/role/CharacterManager.h"
#include "protocol/common.pb.h"
#include "protocol/role.pb.h"
#include "support/SnapshotSteps.h"
#include "tables/ziv_drop_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace {

using model::DungeonManager;

class DungeonManagerTest : public CatalogueFixture {
protected:
    // Appends a stage row with fixed costs and returns it for further changes, which have to be
    // made before the table is written. The table owns the row. A caller that sets no remaining
    // number leaves it at zero, which reads as unlimited attempts.
    static tbl::ziv_dungeon_data::ziv_base_data_unit* stage(tbl::ziv_dungeon_data& table, int id, int diff, int chapter,
                                                            int kind = model::DungeonEnumType::Normal) {
        auto* row = table.add_base_data_rows();
        row->set_id(id);
        row->set_diff(diff);
        row->set_name("Stage " + std::to_string(id));
        row->set_chapter_id(chapter);
        row->set_physical_cost(6);
        row->set_physical_cost_fail(1);
        row->set_dun_type(kind);
        return row;
    }
    static DungeonManager& campaign() { return DungeonManager::getInstance(); }
};

TEST_F(DungeonManagerTest, StagesKeepTheirRowsListsAndChapters) {
    tbl::ziv_dungeon_data table;
    for (int id : {1, 2}) {
        auto* chapter = table.add_chapter_data_rows();
        chapter->set_id(id);
        chapter->set_name("Chapter " + std::to_string(id));
        chapter->set_teamlev(id * 10);
    }
    auto* first = stage(table, 2001, 1, 1);
    first->set_remaining_number(0);
    // Spaces after a comma are accepted, but the empty item ends the list, so 40003 is not read
    // and the result is 40001 and 40002.
    first->set_reward_list("40001, 40002,,40003");
    first->set_monster_list("");
    stage(table, 1001, 1, 2)->set_remaining_number(3);
    stage(table, 2002, 1, 1, model::DungeonEnumType::Treasure);
    stage(table, 2001, 3, 1);
    stage(table, 2003, 4, 1);  // no such difficulty
    stage(table, 3001, 1, 9);  // a chapter without a row
    auto* kind = table.add_box_dungeon_reward_rows();
    kind->set_id(2002);
    kind->set_diff(1);
    kind->set_type(model::DungeonEnum::treasureType::DIAMOND);
    // No stage has the id 4040, so this row has nothing to attach to and is passed over.
    auto* unknownKind = table.add_box_dungeon_reward_rows();
    unknownKind->set_id(4040);
    unknownKind->set_diff(1);
    // Purchase count 1 appears twice and the later row wins, so its cost is 45 and not 40.
    for (auto [buy, cost] : {std::pair{0, 20}, std::pair{1, 40}, std::pair{1, 45}}) {
        auto* price = table.add_buy_dungeon_num_rows();
        price->set_diff(1);
        price->set_buy_num(buy);
        price->set_loss_gold(cost);
    }
    auto* res = table.add_res_dungeon_rows();
    res->set_id(5001);
    // The second number of each pair becomes the map's key and the first its value. Key 2 comes
    // twice and the later pair replaces the earlier, which leaves 300001 at 1, 300009 at 2 and
    // 300004 at 4. The trailing comma adds nothing.
    res->set_monsters("{300001, 1}, {300002,2},{300004,4},{300009,2},");
    res->set_produce_num(120);
    writeTable("ziv_dungeon_data.dat", table);
    campaign().parseDungeonData();
    // A second reading must leave the same result: were the rows appended again, the list of
    // difficulty 1 below would hold eight entries instead of four.
    campaign().parseDungeonData();

    const auto* gate = campaign().getDungeonData(2001, 1);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->_maxTimes, model::kUnlimitedTimes);
    EXPECT_EQ(gate->_remainTimes, model::kUnlimitedTimes);
    EXPECT_EQ(gate->_rewardList, (std::vector<int>{40001, 40002}));
    EXPECT_TRUE(gate->_monsterList.empty());
    ASSERT_TRUE(gate->_buyBattleTbl);
    EXPECT_EQ(gate->_buyBattleTbl->at(1).cost, 45);
    EXPECT_EQ(campaign().getDungeonData(1001, 1)->_maxTimes, 3);
    EXPECT_FALSE(campaign().getDungeonData(2001, 3)->_buyBattleTbl);
    EXPECT_EQ(campaign().getDungeonData(2002, 1)->treasureData.treasureType, model::DungeonEnum::treasureType::DIAMOND);
    EXPECT_FALSE(gate->treasureData.treasureType);
    EXPECT_EQ(campaign().getDungeonData(2003, 4), nullptr);

    // The difficulty's list keeps the file's order whatever the ids and chapters.
    EXPECT_EQ(campaign().getDiffDungeonList(1),
              (std::vector<std::pair<int, int>>{{2001, 1}, {1001, 1}, {2002, 1}, {3001, 1}}));
    const auto* chapter = campaign().getChapterData(1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->_teamLev, 10);
    // The counts are those of the difficulty of the chapter's last stage row (difficulty 3).
    EXPECT_EQ(chapter->getNumDungeon(), 1);
    EXPECT_EQ(chapter->getNumDungeonWithTreasure(), 0);
    // Difficulty 1 has two stages in chapter 1, but 2002 is a treasure stage, so one counts as
    // normal. The lookup of the last stage does include treasure stages and finds 2002.
    EXPECT_EQ(chapter->getNormalNumDungeon(1), 1);
    EXPECT_EQ(chapter->getLastDungeonDataByDiff(1)->_id, 2002);
    EXPECT_EQ(chapter->getLastDungeonDataByDiff(2), nullptr);
    EXPECT_EQ(campaign().getMaxChapter(), 2);

    const auto* dungeon = campaign().getResDungeonData(5001);
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(dungeon->monsterList, (std::map<int, int>{{1, 300001}, {2, 300009}, {4, 300004}}));
    EXPECT_EQ(dungeon->produceHour, 120);
}

TEST_F(DungeonManagerTest, DropPricesAreAppendedByEveryReading) {
    tbl::ziv_drop_data drops;
    auto* price = drops.add_pay_card_rows();
    price->set_id(1001);
    price->set_diff(1);
    price->set_currency(2);
    price->set_price(10);
    writeTable("ziv_drop_data.dat", drops);
    campaign().parseDropData();
    campaign().parseDropData();
    // One row read twice gives two equal entries, so the length of this list follows the number of
    // readings, unlike the stage lists above.
    ASSERT_EQ(campaign().getPayCardPrices().size(), 2u);
    EXPECT_EQ(campaign().getPayCardPrices()[0].price, 10);
}

TEST_F(DungeonManagerTest, ProgressOpensTheNextStageOfEachDifficultyAndAnswersWhetherAStageCanBeFought) {
    tbl::ziv_dungeon_data table;
    for (auto [id, level] : {std::pair{1, 1}, std::pair{2, 20}}) {
        auto* chapter = table.add_chapter_data_rows();
        chapter->set_id(id);
        chapter->set_teamlev(level);
    }
    stage(table, 101, 1, 1);
    stage(table, 102, 1, 1, model::DungeonEnumType::Resource);
    stage(table, 103, 1, 1);
    stage(table, 201, 1, 2);
    stage(table, 101, 2, 1)->set_remaining_number(3);
    stage(table, 103, 2, 1)->set_remaining_number(3);
    stage(table, 101, 3, 1)->set_remaining_number(2);
    writeTable("ziv_dungeon_data.dat", table);
    // Level 10 lies between the two chapters' demands of 1 and 20, so chapter 2 stays shut by
    // level even once its stage is reached.
    model::CharacterManager::getInstance().getTeamData()._lev = 10;

    pb::role_info_rsp snapshot;
    auto* dungeon = snapshot.mutable_dungeon_info();
    auto* cleared = dungeon->add_progs_normal();
    cleared->set_dunid(101);
    cleared->set_grade(3);
    auto* fought = dungeon->add_progs_hard();
    fought->set_dunid(101);
    // One battle without stars uses up one of the three attempts but does not clear the stage.
    fought->set_num(1);
    dungeon->add_progs_nightmare();  // an empty entry
    test::applyDungeonSnapshot(snapshot);

    // The cleared stage and the resource stage after it count as passed: the third Normal stage opens. The Hard
    // stage that was fought is reachable with one attempt spent; no Hard stage is cleared, so Nightmare stays shut.
    struct Case {
        int id;
        int diff;
        bool open;
        std::optional<int> remain;
        std::optional<int> max;
    };
    // Stage 201 is shut by progress as well as by level, because 103 is not cleared yet. Closed
    // stages still report their attempts. The unknown id 999 reports none, and an empty optional
    // never equals the unlimited count.
    for (const auto& c :
         {Case{101, 1, true, model::kUnlimitedTimes, model::kUnlimitedTimes},
          Case{103, 1, true, model::kUnlimitedTimes, model::kUnlimitedTimes},
          Case{201, 1, false, model::kUnlimitedTimes, model::kUnlimitedTimes}, Case{101, 2, true, 2, 3},
          Case{103, 2, false, 3, 3}, Case{101, 3, false, 2, 2}, Case{999, 1, false, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.diff));
        const auto info = campaign().isCanOpenDungeon(c.id, c.diff);
        EXPECT_EQ(info.isOpen, c.open);
        EXPECT_EQ(info.remainTimes, c.remain);
        EXPECT_EQ(info.maxTimes, c.max);
        EXPECT_EQ(info.is_unlimit, c.max == model::kUnlimitedTimes);
        EXPECT_EQ(campaign().isCanOpenDungeon(std::nullopt, c.diff).maxTimes, std::nullopt);
        EXPECT_EQ(campaign().getScheduleDungeonData(c.id, c.diff) != nullptr, c.open);
    }

    // A cleared stage from an attached record opens the next chapter's stage, which the team level still keeps
    // shut, and tells the guides.
    std::vector<model::DungeonScheduleChange> changes;
    base::Owner listener;
    framework::Notifier::getInstance().regist(
        CmdName::DUNGEON_UPDATE_ONE_SCHEDULE,
        {listener, "change", [&](const model::DungeonScheduleChange& change) { changes.push_back(change); }});
    pb::ext_info ext;
    auto* record = ext.mutable_dungeon_info();
    record->set_is_filled(1);
    record->mutable_base()->set_dungeon_id(103);
    record->mutable_base()->set_dungeon_difficulty(1);
    record->set_grade(2);
    record->set_number(1);
    campaign().applyExtDungeon(ext);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].dungeon_id, 103);
    EXPECT_EQ(changes[0].stars, 2);
    // Unlimited is an ordinary number that is counted down like any other, so one battle leaves it
    // one lower.
    EXPECT_EQ(changes[0].remain, model::kUnlimitedTimes - 1);
    // The stage is reachable as soon as 103 is cleared, while isCanOpenDungeon also asks for the
    // team level, which it looks up at each call: raising the level to 20 is enough, with no new
    // record.
    EXPECT_NE(campaign().getScheduleDungeonData(201, 1), nullptr);
    EXPECT_FALSE(campaign().isCanOpenDungeon(201, 1).isOpen);
    model::CharacterManager::getInstance().getTeamData()._lev = 20;
    EXPECT_TRUE(campaign().isCanOpenDungeon(201, 1).isOpen);
    // A record that is not filled changes nothing.
    record->set_is_filled(0);
    campaign().applyExtDungeon(ext);
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
