/*
 * Packs small CSV sheets written into a scratch folder and checks both the packed result and the
 * refusals. Good input runs through plan and the jobs, or straight through packTable, and is
 * parsed back with the generated containers. Bad cells and headers must surface as a PackError
 * when a container is packed, while bad folder and file names must already stop plan. The
 * fixture's source folder is shared by the cases of a test, so the tests that loop over cases
 * empty the tables folder before each one.
 */
#include "pack/tables/TableStage.h"

#include <gtest/gtest.h>

#include "PackFixture.h"
#include "tables/Containers.h"
#include "tables/ziv_ai_data.pb.h"
#include "tables/ziv_battle_data.pb.h"

namespace {

class TableStageTest : public PackFixture {
protected:
    // Packs the battle container from content/tables/battle_data.
    tbl::ziv_battle_data packBattle() {
        // A PackError from packTable passes straight through to the caller, which is what the
        // failing cases rely on; the parse check only runs when packing succeeded.
        tbl::ziv_battle_data battle;
        EXPECT_TRUE(battle.ParseFromString(
            pack::packTable(*tbl::ziv_battle_data::descriptor(), context.source / "tables/battle_data")));
        return battle;
    }
};

TEST_F(TableStageTest, PacksEveryContainerAndTheRowsOfEachSheet) {
    // The sheet mixes CRLF and LF line ends on purpose, and has an empty line and empty cells.
    // Lists with commas are quoted, while {10003;3} needs no quotes.
    write("tables/battle_data/init_data.csv",
          "id,sub_id,monster_list,ai_list,max_round\r\n"
          "50000,1,\"{10001,1},{10002,5}\",\"10000,10001\",\n"
          "\n"
          "0,,{10003;3},,30\n");
    // The file starts with a UTF-8 byte order mark, which must not become part of the first
    // column's name. Inside the quoted cell a doubled quote stands for one quote, and the comma
    // and line break are text.
    write("tables/battle_data/scene_data.csv", "\xEF\xBB\xBFid,file_name\n10006,\"meadow, \"\"east\"\"\nedge\"\n");
    write("tables/battle_data/level_open.csv", "level,func_id,window_id\n");

    pack::TableStage stage;
    auto jobs = stage.plan(context);
    // There is one job for each known container, even for those that have no folder under tables.
    ASSERT_EQ(jobs.size(), tbl::containers().size());
    for (auto& job : jobs)
        job.run();
    for (const auto* container : tbl::containers()) {
        const auto file = context.out / (container->name() + ".dat");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        if (container->name() != "ziv_battle_data") {
            // A message with no fields set serialises to zero bytes, so a container without sheets
            // still gets its file, but an empty one.
            EXPECT_EQ(std::filesystem::file_size(file), 0u) << file;
        }
    }

    tbl::ziv_battle_data battle;
    ASSERT_TRUE(battle.ParseFromString(read(context.out / "ziv_battle_data.dat")));
    ASSERT_EQ(battle.init_data_rows_size(), 2);  // the empty line is no row
    const auto& first = battle.init_data_rows(0);
    EXPECT_EQ(first.id(), 50000);
    EXPECT_EQ(first.monster_list(), "{10001,1},{10002,5}");
    EXPECT_EQ(first.ai_list(), "10000,10001");
    EXPECT_FALSE(first.has_max_round());  // an empty cell stays unset and reads 0
    const auto& second = battle.init_data_rows(1);
    EXPECT_EQ(second.id(), 0);  // a row with a 0 key is taken
    EXPECT_TRUE(second.has_id());
    EXPECT_FALSE(second.has_sub_id());
    EXPECT_EQ(second.monster_list(), "{10003;3}");
    EXPECT_EQ(second.max_round(), 30);
    ASSERT_EQ(battle.scene_data_rows_size(), 1);
    EXPECT_EQ(battle.scene_data_rows(0).file_name(), "meadow, \"east\"\nedge");
    EXPECT_EQ(battle.level_open_rows_size(), 0);
    EXPECT_EQ(battle.ai_data_rows_size(), 0);
}

TEST_F(TableStageTest, StopsWithFileRowAndColumn) {
    const struct {
        const char* sheet;
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"init_data", "id,sub_id,wave\n1,1,1\n", 1, "unknown column \"wave\""},
        {"init_data", "id,sub_id\n1,1\n2,two\n", 3, "row 2, column sub_id: \"two\" is not a whole number"},
        {"init_data", "id,max_round\n1,1.5\n", 2, "row 1, column max_round: \"1.5\" is not a whole number"},
        {"init_data", "id\n3000000000\n", 2, "row 1, column id: \"3000000000\" is out of the range of int32"},
        {"init_data", "id,sub_id\n1,1\n2\n", 3, "row 2 has 1 cells, the first row names 2 columns"},
        {"init_data", "id,id\n1,1\n", 1, "column id appears twice"},
        {"init_data", "id,monster_list\n1,\"{1,1}\n\n2,{2,2}\n", 2, "a quoted cell is never closed"},
        {"init_data", "id,monster_list\n1,\"{1,1}\"x\n", 2, "text after the closing quote"},
        {"scene_data", "id,file_name\n1,\"two\nlines\"\n2,\xC3\x28\n", 4,
         "row 2, column file_name: the text is not UTF-8"},
        {"init_data", "", 1, "the first row must name the columns"},
        {"opening", "id\n1\n", 0, "no sheet opening in ziv_battle_data"},
    };
    for (const auto& c : cases) {
        // Without this, the bad sheet of an earlier case would still be there and could be the one
        // that stops the packing.
        std::filesystem::remove_all(context.source / "tables");
        const auto file = write(std::string("tables/battle_data/") + c.sheet + ".csv", c.text);
        try {
            packBattle();
            ADD_FAILURE() << "packed " << c.text;
        } catch (const pack::PackError& error) {
            EXPECT_EQ(error.file(), file);
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
        }
    }
}

TEST_F(TableStageTest, RefusesWhatIsNoSheetOfAContainer) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"tables/battle_datas/init_data.csv", "no table container ziv_battle_datas"},
        {"tables/battle_data/init_data.cvs", "a table folder holds only <sheet>.csv files"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(context.source / "tables");
        write(c.file, "id\n1\n");
        pack::TableStage stage;
        try {
            // The names are checked while planning, so the refusal comes before any job has run or
            // written a file.
            stage.plan(context);
            ADD_FAILURE() << "planned " << c.file;
        } catch (const pack::PackError& error) {
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
        }
    }
}

TEST_F(TableStageTest, ReadsEachSheetOfTheContainerItsFolderNames) {
    // The header puts behavior before id, so the cells can only land correctly if they are matched
    // by column name.
    write("tables/ai_data/ai.csv", "behavior,id,percent\nskill_2,10000,100\n");
    tbl::ziv_ai_data ai;
    ASSERT_TRUE(
        ai.ParseFromString(pack::packTable(*tbl::ziv_ai_data::descriptor(), context.source / "tables/ai_data")));
    ASSERT_EQ(ai.ai_rows_size(), 1);
    EXPECT_EQ(ai.ai_rows(0).id(), 10000);  // columns may stand in any order
    EXPECT_EQ(ai.ai_rows(0).behavior(), "skill_2");
    EXPECT_EQ(ai.ai_rows(0).percent(), 100);
}

}  // namespace
