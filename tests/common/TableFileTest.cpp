/*
 * Checks how a table file becomes a filled protobuf container. loadTable() and readTable() get the
 * bytes from a reader function that is given the file's name, and parseTable() takes the bytes
 * directly. A missing or damaged file leaves the container empty and sends one report to the
 * diagnostics handler, which the fixture collects.
 */
#include "common/tables/TableFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "tables/ziv_ai_data.pb.h"
#include "tables/ziv_battle_data.pb.h"
#include "tables/ziv_skill_argument.pb.h"

namespace {

using common::tables::loadTable;
using common::tables::parseTable;
using common::tables::readTable;

class TableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture and writes into its reports, so it may be called only
        // while the fixture lives.
        base::Diagnostics::getInstance().setHandler([this](base::Problem problem, std::string_view text) {
            EXPECT_EQ(problem, base::Problem::MissingAsset);
            reports.emplace_back(text);
        });
    }

    base::Run run;
    std::vector<std::string> reports;
};

TEST_F(TableFileTest, ReadsTheFileNamedLikeItsContainer) {
    tbl::ziv_ai_data written;
    written.add_ai_rows()->set_id(10000);
    written.add_ai_rows();  // a row with nothing set is still a row, with key 0
    std::vector<std::string> asked;
    // The reader is asked once, for the message type's name with ".dat" added, so renaming the
    // message also changes the file that is looked for.
    const auto ai = loadTable<tbl::ziv_ai_data>([&](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        return written.SerializeAsString();
    });
    EXPECT_EQ(asked, std::vector<std::string>{"ziv_ai_data.dat"});
    ASSERT_EQ(ai.ai_rows_size(), 2);
    EXPECT_EQ(ai.ai_rows(0).id(), 10000);
    EXPECT_EQ(ai.ai_rows(1).id(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TableFileTest, EmptyBytesAreAFileWithoutRows) {
    tbl::ziv_battle_data battle;
    // Starting with a row shows that a successful parse replaces the container's content: the row
    // must be gone afterwards.
    battle.add_init_data_rows();
    EXPECT_TRUE(parseTable(std::string(), battle));
    EXPECT_EQ(battle.init_data_rows_size(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TableFileTest, AMissingOrDamagedFileIsReportedByNameAndFillsNothing) {
    tbl::ziv_skill_argument whole;  // sheets numbered from 3
    for (int id = 1; id <= 40; ++id) {
        auto& row = *whole.add_atk_skill_arg_rows();
        row.set_id(id);
        row.set_target_effectid("9001,9002");
    }
    const std::string bytes = whole.SerializeAsString();

    tbl::ziv_skill_argument parsed;
    ASSERT_TRUE(parseTable(bytes, parsed));
    EXPECT_EQ(parsed.atk_skill_arg_rows_size(), 40);

    const std::optional<std::string> faults[] = {
        std::nullopt,                            // no such file
        bytes.substr(0, bytes.size() / 2 + 3),   // cut off inside a row: the rows before it must not stay
        std::string("\xff\xff\xff\xff\x0f", 5),  // not the encoding at all
    };
    for (const auto& fault : faults) {
        reports.clear();
        // The table starts with all 40 rows, so a size of 0 after the failure proves that old rows
        // are cleared as well as those read before the fault.
        tbl::ziv_skill_argument table = whole;
        EXPECT_FALSE(parseTable(fault, table)) << (fault ? fault->size() : 0) << " of " << bytes.size();
        EXPECT_EQ(table.ByteSizeLong(), 0u);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("ziv_skill_argument.dat"), std::string::npos) << reports[0];
    }

    reports.clear();
    tbl::ziv_skill_argument viaRead;
    // A reader that finds no file returns an empty optional. Exactly one report must come of it,
    // not one from each function on the way.
    EXPECT_FALSE(readTable([](std::string_view) { return std::optional<std::string>(); }, viaRead));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("ziv_skill_argument.dat is missing"), std::string::npos);
}

}  // namespace
