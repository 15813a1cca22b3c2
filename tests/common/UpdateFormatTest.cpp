// Version texts, the update host's announcement and the names that a package may carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/update/UpdateFormat.h"

namespace {

using namespace common::update;

TEST(UpdateFormat, VersionsCompareByTheNumbersOfTheirParts) {
    struct Case {
        const char* announced;
        const char* installed;
        bool newer;
    };
    // Parts compare as numbers, so 1.10.0 is newer than 1.9.0 although it sorts before it as text.
    // A missing part counts as zero, which makes 1.2 equal to 1.2.0. An empty installed version is
    // older than 0.2.0, but an announced text that cannot be read is never newer: "1..0" does not
    // beat 0.1.
    const Case cases[] = {
        {"1.10.0", "1.9.0", true}, {"10.0.0", "9.0.0", true}, {"1.3.0", "1.2.3", true},   {"2.0.0", "1.2.3", true},
        {"1.2.3", "1.2.3", false}, {"1.2", "1.2.0", false},   {"1.2.4", "1.10.0", false}, {"0.2.0", "", true},
        {"1.x.0", "1.0.0", false}, {"", "1.0.0", false},      {"1..0", "0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNewer(c.announced, c.installed), c.newer) << c.announced << " over " << c.installed;
    EXPECT_EQ(Version::parse("007.1")->text(), "7.1");
}

TEST(UpdateFormat, AnAnnouncementReadsBackAndRefusesWhatIsUnsafe) {
    const std::string signature(128, 'a');
    const Announcement offered{
        .version = "0.2.0", .package = "packages/talsun-0.2.0.zip", .size = 812, .signature = signature};
    const auto read = readAnnouncement(writeAnnouncement(offered));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, "0.2.0");
    EXPECT_EQ(read->package, "packages/talsun-0.2.0.zip");
    EXPECT_EQ(read->size, 812);
    // A version alone is a complete announcement with an empty package, and a carriage return
    // before the line feed is accepted.
    EXPECT_EQ(readAnnouncement("version=0.1.0\r\n")->package, "");

    // Supplies a valid size and signature, so that the cases using it can fail only because of
    // their package path.
    const std::string tail = "\nsize=10\nsignature=" + signature + "\n";
    for (const std::string& bad :
         std::vector<std::string>{"version=x\n", "nothing", "version=1.0\npackage=../evil.zip" + tail,
                                  "version=1.0\npackage=http://elsewhere/p.zip" + tail,
                                  "version=1.0\npackage=p.zip\nsize=10\nsignature=12\n",
                                  "version=1.0\npackage=p.zip\nsize=-1\nsignature=" + signature + "\n"})
        EXPECT_FALSE(readAnnouncement(bad)) << bad;
}

TEST(UpdateFormat, PackagesCarryDataFilesUnderSafePathsOnly) {
    for (const char* good : {"ui/login/login.plist", "tables/ziv_tip_data.dat", "ui/x.ExportJson", "sound/a.ogg"})
        EXPECT_TRUE(isDataEntryName(good)) << good;
    // An allowed extension is not enough: "ui/.png" has no name before it, and the paths with
    // "..", a leading slash, a backslash, a drive letter or a doubled slash are refused although
    // they end in ".png".
    for (const char* bad : {"../x.png", "ui/../../x.png", "/etc/x.png", "ui\\x.png", "c:/x.png", "ui//x.png",
                            "bin/game", "lib/libgame.so", "run.sh", "ui/.png", "a.exe"})
        EXPECT_FALSE(isDataEntryName(bad)) << bad;
}

}  // namespace
