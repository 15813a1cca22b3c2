#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Client.h"
#include "app/Options.h"
#include "standin/server/Server.h"

namespace {

app::Options optionsIn(const std::filesystem::path& dataDir) {
    app::Options o;
    o.dataDir = dataDir.string();
    const char* assets = std::getenv("TALSUN_ASSETS");
    o.assetDir = assets ? assets : "assets";
    return o;
}

// Each way the program cannot start says so in one line and exits with a failure code.
TEST(Client, RefusesToStartWithoutAssetsOrADisplay) {
    // A folder of this process's own: every checkout on the machine runs this test at times.
    const auto data = std::filesystem::temp_directory_path() / ("talsun-client-test-" + std::to_string(::getpid()));
    std::string error;

    app::Options noAssets = optionsIn(data);
    noAssets.assetDir = (data / "no-such-folder").string();
    EXPECT_EQ(app::runClient(noAssets, error), 1);
    EXPECT_NE(error.find("packed assets are missing"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    const auto empty = data / "empty-assets";
    std::filesystem::create_directories(empty);
    app::Options incomplete = optionsIn(data);
    incomplete.assetDir = empty.string();
    error.clear();
    EXPECT_EQ(app::runClient(incomplete, error), 1);
    EXPECT_NE(error.find("incomplete"), std::string::npos) << error;

    error.clear();  // the tests run with no display at all
    EXPECT_EQ(app::runClient(optionsIn(data), error), 1);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    std::filesystem::remove_all(data);
}

// Without --server the client starts the stand-in server in its process, with its state in the data folder, which
// one game holds at a time.
TEST(Client, StartsItsOwnServerAndRefusesASecondGameOnTheSameDataFolder) {
    const auto data = std::filesystem::temp_directory_path() / ("talsun-client-busy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    base::ManualClock clock;
    auto first = std::make_unique<app::Client>(optionsIn(data), clock);
    ASSERT_EQ(first->boot(), std::nullopt);
    ASSERT_NE(first->server(), nullptr);
    EXPECT_NE(first->server()->port(), 0);
    EXPECT_TRUE(std::filesystem::exists(data / "server" / "state.db"));
    {
        app::Client second(optionsIn(data), clock);
        const auto refusal = second.boot();
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find("another game is using the data folder"), std::string::npos) << *refusal;
        EXPECT_EQ(second.server(), nullptr);
    }
    first.reset();
    std::filesystem::remove_all(data);
}

TEST(Client, ReadsItsCommandLine) {
    const char* good[] = {"talsun", "--size", "1920x1080", "--develop", "--data-dir", "/tmp/d"};
    auto parsed = app::parseOptions(6, good, "/opt/talsun");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->width, 1920);
    EXPECT_EQ(parsed.options->height, 1080);
    EXPECT_TRUE(parsed.options->develop);
    EXPECT_EQ(parsed.options->assetDir, "/opt/talsun/assets");

    for (const char* bad : {"--bogus", "--size=huge", "--size=12x"}) {
        const char* argv[] = {"talsun", bad};
        auto p = app::parseOptions(2, argv, "/opt/talsun");
        EXPECT_FALSE(p.options) << bad;
        EXPECT_EQ(p.exitCode, 2) << bad;
        EXPECT_EQ(p.message.find('\n'), p.message.size() - 1) << bad;  // one line
    }
    const char* help[] = {"talsun", "--help"};
    auto h = app::parseOptions(2, help, ".");
    EXPECT_FALSE(h.options);
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.message.find("--data-dir"), std::string::npos);
}

}  // namespace
