// The hot update as a player meets it: the question on a mobile network, the progress, the restart into the new
// version with a changed picture; a forged package, a cut download, a hostile entry and a game killed while it
// unpacks each leave the installed files and version as they were, and the next good package goes through.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "bridge/Global.h"
#include "bridge/UserDefault.h"
#include "bridge/update/PackageInstaller.h"
#include "engine/Assets.h"
#include "engine/scene/Director.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "screens/login/UpdateScene.h"
#include "standin/update/UpdateHost.h"
#include "support/Player.h"

namespace {

namespace fs = std::filesystem;

// The title's backdrop, which the packages change: the meadow becomes a desert.
constexpr const char* kChangedAsset = "ui/scene/meadow.png";
constexpr const char* kNewPicture = "ui/scene/desert.png";

std::string packedFile(const char* path) {
    std::ifstream in(fs::path(std::getenv("TALSUN_ASSETS")) / path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

class UpdateJourney : public ::testing::Test {
protected:
    UpdateJourney() {
        std::string pattern = (fs::temp_directory_path() / "talsun-update-XXXXXX").string();
        dataDir = mkdtemp(pattern.data());
    }
    ~UpdateJourney() override {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    std::unique_ptr<test::Player> start(std::string network = "wifi") {
        return std::make_unique<test::Player>(test::PlayerOptions{.network = std::move(network), .dataDir = dataDir});
    }
    // The publisher, on the folder that the game's own update host serves.
    standin::UpdateHost publisher() {
        return standin::UpdateHost({.folder = dataDir / "update-host", .currentVersion = TALSUN_VERSION});
    }
    static std::string version() { return bridge::UserDefault::getStringForKey("current-version-code"); }
    static std::string asset() { return engine::Assets::getInstance().read(kChangedAsset).value_or(""); }
    static bool onScene(const framework::SceneKey& key) {
        return framework::SceneCtrl::getInstance().getCurScene() == key.name;
    }

    fs::path dataDir;
};

TEST_F(UpdateJourney, AskedOnAMobileNetworkShownAsItGoesAndRestartedIntoTheNewVersion) {
    const std::string packaged = packedFile(kChangedAsset);
    {
        auto player = start();
        EXPECT_TRUE(onScene(CmdName::LOGIN_SCENE));  // nothing newer: the login comes at once
        EXPECT_EQ(version(), TALSUN_VERSION);
    }
    // A big package, so that the download takes a while and the bar wanders.
    standin::PackageFiles files{{kChangedAsset, packedFile(kNewPicture)}};
    std::mt19937 noise(7);  // bytes that do not compress
    std::string filler(11 << 20, '\0');
    for (char& byte : filler)
        byte = static_cast<char>(noise());
    files["ui/scene/filler.png"] = filler;
    publisher().publish("0.2.0", files);

    auto player = start("mobile");
    ASSERT_TRUE(onScene(CmdName::UpdateScene));
    ASSERT_TRUE(player->waitFor("you are not connected to WiFi"));
    EXPECT_TRUE(player->shows("Version: " TALSUN_VERSION));
    player->step(10);
    player->screenshot("UpdateScene-question");

    // The host sends half the package and holds the rest until the test lets it go, so that the progress on
    // screen is known however fast the machine runs. The download runs on its own thread beside the frames: the
    // player steps on while it waits.
    auto& global = bridge::Global::getInstance();
    auto* host = player->client().updateHost();
    host->holdNextDownloadHalfWay();
    player->setInFlight([] { return 0; });
    ASSERT_TRUE(player->tap("btn_ok"));
    const auto halfWay = [&] { return host->downloadHeld() && global.getDownPerc() >= 49; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!halfWay() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(halfWay()) << "the client has " << global.getDownPerc() << " % of the package";
    const int percent = global.getDownPerc();
    EXPECT_LT(percent, 51);
    player->step(30);  // the scene's next look at the download
    const auto size = global.getZipSize();
    const auto& sizeText = screens::UpdateScene::sizeText;
    EXPECT_TRUE(player->shows("Updating:  " + sizeText(size * percent / 100) + "/" + sizeText(size)));
    player->screenshot("UpdateScene");
    host->releaseDownload();
    // From here the player waits for the update's work again before each step.
    player->setInFlight([] { return bridge::Global::getInstance().requestsInFlight(); });

    // Unpacked, checked and switched to; the game boots again on the new files.
    ASSERT_TRUE(player->waitFor([&] { return player->client().restarts() == 1; }, "the restart", 60));
    ASSERT_TRUE(
        player->waitFor([] { return onScene(CmdName::LOGIN_SCENE) && !engine::Director::getInstance().inTransition(); },
                        "the login after the restart"));
    EXPECT_EQ(version(), "0.2.0");
    EXPECT_EQ(asset(), packedFile(kNewPicture));
    EXPECT_NE(asset(), packaged);
    player->screenshot("update-restarted");
}

TEST_F(UpdateJourney, AnOfflineDeviceSeesTheUpdateSceneFirstAndItsCheckAMomentLater) {
    auto player = start("offline");
    EXPECT_TRUE(onScene(CmdName::UpdateScene));
    player->step(7);  // the backdrop comes a tenth of a second in
    EXPECT_TRUE(onScene(CmdName::UpdateScene));
    player->screenshot("UpdateScene-empty");
    // The check comes 120 ms on; with nothing newer the login follows.
    ASSERT_TRUE(player->waitFor([] { return onScene(CmdName::LOGIN_SCENE); }, "the login"));
    EXPECT_EQ(version(), TALSUN_VERSION);
}

TEST_F(UpdateJourney, RefusedPackagesChangeNothingAndTheNextGoodOneGoesThrough) {
    const std::string two = packedFile("ui/scene/forest.png");
    const std::string three = packedFile("ui/scene/castle.png");
    publisher().publish("0.2.0", {{kChangedAsset, two}});
    {
        auto player = start();
        ASSERT_TRUE(player->waitFor([&] { return player->client().restarts() == 1; }, "the first update", 20));
    }
    struct Case {
        const char* what;
        std::function<void(standin::UpdateHost&)> publish;
        const char* box;
        const char* screenshot;
        bool cut = false;
    };
    const standin::SigningKey stranger = standin::SigningKey::generate();
    const std::vector<Case> cases = {
        {"a forged signature",
         [&](standin::UpdateHost& host) {
             const std::string package =
                 standin::buildUpdatePackage("0.3.0", {{kChangedAsset, packedFile(kNewPicture)}});
             host.publishPackage("0.3.0", package, stranger.sign(package));
         },
         "Update failed, please retry", "UpdateScene-refused"},
        {"a cut download",
         [](standin::UpdateHost& host) {
             host.publish("0.3.0", {{kChangedAsset, packedFile(kNewPicture)}});
         },
         "Your connection is troublesome, please retry", nullptr, true},
        {"an entry named ../x",
         [](standin::UpdateHost& host) {
             host.publish("0.3.0", {{kChangedAsset, packedFile(kNewPicture)}, {"../x.png", "outside"}});
         },
         "Unable to create file, please retry .", nullptr},
    };
    for (const Case& c : cases) {
        auto host = publisher();
        c.publish(host);
        // On a mobile network the download waits for the player's word.
        auto player = start("mobile");
        ASSERT_TRUE(onScene(CmdName::UpdateScene)) << c.what;
        ASSERT_TRUE(player->waitFor("you are not connected to WiFi")) << c.what;
        if (c.cut) player->client().updateHost()->cutNextDownload();
        ASSERT_TRUE(player->tap("btn_ok")) << c.what;
        EXPECT_TRUE(player->waitFor(c.box, 20)) << c.what;
        player->step(10);
        if (c.screenshot) player->screenshot(c.screenshot);
        EXPECT_EQ(version(), "0.2.0") << c.what;
        EXPECT_EQ(asset(), two) << c.what;
    }
    EXPECT_FALSE(fs::exists(dataDir / "x.png"));

    // A game killed half-way through unpacking a good package keeps the old files and version.
    auto host = publisher();
    standin::PackageFiles files{{kChangedAsset, three}};
    for (int i = 0; i < 12; ++i)
        files["ui/many/picture" + std::to_string(i) + ".png"] = std::string(4000, static_cast<char>('a' + i));
    host.publish("0.3.0", files);
    const std::string package = standin::buildUpdatePackage("0.3.0", files);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bridge::InstallRequest request;
        request.updates = dataDir / "update";
        request.package = package;
        request.signature = host.key().sign(package);
        request.version = "0.3.0";
        request.publicKey = bridge::parseUpdateKey(host.publicKeyHex());
        request.progress = [](int done, int) {
            if (done == 4) ::kill(::getpid(), SIGKILL);
        };
        bridge::installPackage(request);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The next start finds the old version, and updates.
    auto player = start();
    EXPECT_EQ(version(), "0.2.0");
    EXPECT_EQ(asset(), two);
    ASSERT_TRUE(player->waitFor([&] { return player->client().restarts() == 1; }, "the update", 20));
    EXPECT_EQ(version(), "0.3.0");
    EXPECT_EQ(asset(), three);
}

}  // namespace
