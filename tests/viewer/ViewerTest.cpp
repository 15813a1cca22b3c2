// talsun-view draws each kind of packed file to a PNG of the expected size, and says so when there is nothing
// to draw.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Image.h"
#include "support/Environment.h"

namespace {

struct Case {
    const char* what;
    std::string arguments;
    int exitCode;
    int width = 0;  // of the picture in pixels, when one is drawn; 0 for any
    int height = 0;
};

int run(const std::string& arguments, const std::filesystem::path& output) {
    const std::string command = test::pathFromEnvironment("TALSUN_VIEWER").string() + " " + arguments + " -o '" +
                                output.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ViewerTest, DrawsLayoutsSheetsAndMovementsAndRefusesWhatIsNotThere) {
    const auto folder = std::filesystem::temp_directory_path() / ("talsun-view-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string knight = "armature ui/effects/knight/knight.ExportJson knight ";
    const Case cases[] = {
        // A window layout at its own size (960 by 640), at two pixels a unit.
        {"layout", "layout sample/item_window.json", 0, 1920, 1280},
        {"sheet", "sheet ui/common/item_icon.plist", 0},
        // Three frames of 180 units across, 220 high.
        {"strip", knight + "attack01 --frames 3", 0, 1080, 440},
        {"one frame", knight + "attack01 --frame 12", 0, 360, 440},
        {"no such layout", "layout ui/nowhere/nothing.ExportJson", 2},
        {"no such sheet", "sheet ui/nowhere.plist", 2},
        {"no such movement", knight + "juggle", 2},
        {"no such armature", "armature ui/effects/knight/knight.ExportJson dragon stand", 2},
        {"bad arguments", "armature", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto output = folder / (std::string(c.what) + ".png");
        EXPECT_EQ(run(c.arguments, output), c.exitCode);
        if (c.exitCode != 0) {
            EXPECT_FALSE(std::filesystem::exists(output));
            continue;
        }
        std::ifstream file(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        const auto picture = engine::Image::decode(bytes);
        ASSERT_TRUE(picture.has_value());
        if (c.width > 0) {
            EXPECT_EQ(picture->width(), c.width);
            EXPECT_EQ(picture->height(), c.height);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
