#pragma once
// Where tests leave their pictures for a person to look at: build/screens, beside the build folders of every
// preset. Tests run as parallel processes, so the folder may be made by several of them at once, and a picture
// is written under a name of its own first and then moved into place: nobody sees half a file, and two tests
// that draw one picture leave one whole picture.
//
//   ASSERT_TRUE(test::saveScreen(director().capture(), "Comm_MsgBox"));  // build/screens/Comm_MsgBox.png
//
// build/screens holds the game's own screens as a player meets them. What a test makes up for itself (a sheet
// of widgets or movements, a window of the framework's own tests) goes to build/fixture-screens beside it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Assets.h"
#include "engine/render/Image.h"

namespace test {

// ctest names the folder in TALSUN_SCREENS; a test run by hand, as build/<preset>/tests/<name>/test_<name>, finds
// it three folders above itself.
inline std::filesystem::path screensFolder() {
    if (const char* screens = std::getenv("TALSUN_SCREENS")) return screens;
    return (engine::Assets::programDir() / ".." / ".." / ".." / "screens").lexically_normal();
}

// The folder of made-up screens, beside build/screens.
inline std::filesystem::path fixtureScreensFolder() {
    return screensFolder().parent_path() / "fixture-screens";
}

inline bool saveScreen(const engine::Image& picture, std::string_view name,
                       const std::filesystem::path& folder = screensFolder()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // another test may have made it in the meantime
    const auto path = folder / (std::string(name) + ".png");
    auto partial = path;
    partial += "." + std::to_string(::getpid()) + ".part";
    if (!picture.savePng(partial.string())) return false;
    std::filesystem::rename(partial, path, ec);
    if (!ec) return true;
    std::filesystem::remove(partial, ec);
    return false;
}

// A made-up screen: build/fixture-screens/<name>.png.
inline bool saveFixtureScreen(const engine::Image& picture, std::string_view name) {
    return saveScreen(picture, name, fixtureScreensFolder());
}

}  // namespace test
