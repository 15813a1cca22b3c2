/*
 * Checks reading of packaged files: raw bytes, protobuf tables and text lines. Each test writes
 * its own file through the fixture's package and reads it back.
 */
#include "framework/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "PackagedFiles.h"
#include "tables/ziv_keyword_data.pb.h"

namespace {

class FileUtilsTest : public FrameworkFixture {
protected:
    PackagedFiles files;
};

TEST_F(FileUtilsTest, AConfigTableIsReadFromItsPackagedFile) {
    tbl::ziv_keyword_data written;
    written.add_keyword_info_rows()->set_word("goblin");
    written.add_keyword_info_rows()->set_word("troll");
    files.write("ziv_keyword_data.dat", written.SerializeAsString());

    EXPECT_EQ(framework::FileUtils::readConfigFile("ziv_keyword_data.dat"), written.SerializeAsString());
    // No file name is passed: the message type ziv_keyword_data leads to the file of that name
    // with ".dat" added.
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_keyword_data>();
    ASSERT_EQ(table.keyword_info_rows_size(), 2);
    EXPECT_EQ(table.keyword_info_rows(1).word(), "troll");
}

TEST_F(FileUtilsTest, AMissingOrDamagedTableReadsAsAnEmptyOneAndIsReported) {
    std::vector<std::string> missing;
    // Takes the place of the fixture's handler, which would turn a missing asset into a test
    // failure.
    base::Diagnostics::getInstance().setHandler([&](base::Problem p, std::string_view text) {
        if (p == base::Problem::MissingAsset) missing.emplace_back(text);
    });
    EXPECT_FALSE(framework::FileUtils::readConfigFile("no_such_table.dat"));
    EXPECT_FALSE(framework::FileUtils::readConfigFile("../outside.dat"));

    files.write("ziv_keyword_data.dat", "\xff\xff\xff not a table");
    EXPECT_EQ(framework::FileUtils::loadConfigTable<tbl::ziv_keyword_data>().keyword_info_rows_size(), 0);
    // Only the damaged table is reported. The two failed raw reads above merely return no value,
    // so the caller has to check for that.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("ziv_keyword_data.dat"), std::string::npos) << missing[0];
}

// Three line feeds give four pieces, the last one empty. An absent file gives no lines at all, not
// one empty line.
TEST_F(FileUtilsTest, ATextFileIsCutIntoLinesAtEveryLineFeed) {
    files.write("notes/lines.txt", "first\n\nthird\n");
    EXPECT_EQ(framework::FileUtils::readLineInTbl("notes/lines.txt"),
              (std::vector<std::string>{"first", "", "third", ""}));
    EXPECT_TRUE(framework::FileUtils::readLineInTbl("notes/absent.txt").empty());
}

}  // namespace
