// The update scene's figures: the size texts and when only a new installation helps.

#include <gtest/gtest.h>

#include "screens/login/UpdateScene.h"

namespace {

using screens::UpdateScene;

// Checks two static functions of the update scene against tables of values, without starting a
// client.
TEST(UpdateScene, SizesReadInWholeKilobytesBelowAMegabyte) {
    // Kilobytes are cut: 1023 bytes give 0kb, and 1048575, one byte short of a megabyte, gives
    // 1023kb.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0kb"},          {1023, "0kb"},     {1024, "1kb"},
                                                          {1048575, "1023kb"}, {1048576, "1.0M"}, {10485760, "10.0M"},
                                                          {12058624, "11.5M"}};
    for (auto [bytes, text] : cases)
        EXPECT_EQ(UpdateScene::sizeText(bytes), text) << bytes;
}

TEST(UpdateScene, OnlyALeadingPartThatMovesOnNeedsANewInstallation) {
    struct Case {
        const char* installed;
        const char* server;
        bool newPackage;
    };
    // Leading parts compare as numbers, so 9 to 10 moves on although "10" sorts before "9" as
    // text. A lower, empty or non-numeric leading part asks for nothing.
    const Case cases[] = {
        {"1.2.3", "1.3.0", false},  {"1.2.3", "2.0.0", true}, {"1.9.0", "1.10.0", false}, {"9.0.0", "10.0.0", true},
        {"10.0.0", "9.5.0", false}, {"1.2", "1.3", false},    {"x.1", "2.0", false},      {"", "2.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateScene::needsNewPackage(c.installed, c.server), c.newPackage)
            << c.installed << " to " << c.server;
}

}  // namespace
