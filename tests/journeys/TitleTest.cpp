// The real client from its first frame: the login screen shows the game's name and version, at the design size
// and stretched to a wide screen.

#include <gtest/gtest.h>

#include <string>

#include "support/Player.h"

namespace {

struct Screen {
    const char* name;
    int width;
    int height;
};

TEST(TitleTest, ShowsTheGamesNameAndVersionAtEverySize) {
    for (const Screen& screen : {Screen{"title", 960, 640}, Screen{"title-1920x1080", 1920, 1080}}) {
        SCOPED_TRACE(screen.name);
        test::Player player({.width = screen.width, .height = screen.height});
        EXPECT_TRUE(player.waitFor("Talsun", 1));
        EXPECT_TRUE(player.waitFor(std::string("Version: ") + TALSUN_VERSION, 1));
        player.advance(2);  // the backdrop in
        EXPECT_TRUE(player.screenshot(screen.name));
    }
}

}  // namespace
