#include "model/dungeon/DungeonManager.h"

#include <gtest/gtest.h>

#include "../item/CatalogueFixture.h"
#include "tables/ziv_drop_data.pb.h"
#include "tables/ziv_dungeon_data.pb.h"

namespace {

using model::DungeonManager;

class DungeonManagerTest : public CatalogueFixture {
protected:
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
    auto* unknownKind = table.add_box_dungeon_reward_rows();
    unknownKind->set_id(4040);
    unknownKind->set_diff(1);
    for (auto [buy, cost] : {std::pair{0, 20}, std::pair{1, 40}, std::pair{1, 45}}) {
        auto* price = table.add_buy_dungeon_num_rows();
        price->set_diff(1);
        price->set_buy_num(buy);
        price->set_loss_gold(cost);
    }
    auto* res = table.add_res_dungeon_rows();
    res->set_id(5001);
    res->set_monsters("{300001, 1}, {300002,2},{300004,4},{300009,2},");
    res->set_produce_num(120);
    writeTable("ziv_dungeon_data.dat", table);
    campaign().parseDungeonData();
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
    EXPECT_EQ(chapter->getNormalNumDungeon(1), 1);
    EXPECT_EQ(chapter->getLastDungeonDataByDiff(1)->_id, 2002);
    EXPECT_EQ(chapter->getLastDungeonDataByDiff(2), nullptr);
    EXPECT_EQ(campaign().getChapterCount(), 2);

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
    ASSERT_EQ(campaign().getPayCardPrices().size(), 2u);
    EXPECT_EQ(campaign().getPayCardPrices()[0].price, 10);
}

}  // namespace
