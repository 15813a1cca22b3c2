// The hot update against the stand-in update host: the check, the download, the signature, the install and its
// refusals, and a game killed while it unpacks.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Fixture.h"
#include "bridge/UserDefault.h"
#include "bridge/update/PackageInstaller.h"
#include "engine/Assets.h"
#include "standin/update/UpdateHost.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuildVersion = "0.1.0";
constexpr const char* kAsset = "ui/login/resource/img/login_bg.jpg";

std::string readAsset(const std::string& path) {
    // A missing asset gives a text that no test publishes, so a comparison fails with a readable
    // message.
    return engine::Assets::getInstance().read(path).value_or("<none>");
}

class Update : public test::BridgeTest {
protected:
    // dataDir comes from the base class and is therefore ready when host is initialised. The asset
    // written here is the one shipped with the game, which updates later replace.
    Update() : host({.folder = dataDir / "host", .currentVersion = kBuildVersion}) {
        fs::create_directories(dataDir / "assets/ui/login/resource/img");
        std::ofstream(dataDir / "assets" / kAsset, std::ios::binary) << "packaged picture";
        host.start();
    }

    void startGame(std::string key = {}) {
        // No key means the host's own, so a good package verifies; a test of a wrong key passes
        // another one.
        if (key.empty()) key = host.publicKeyHex();
        start(1, [&](bridge::BridgeSettings& s) {
            s.assetDir = dataDir / "assets";
            s.updateUrl = host.url();
            s.updateKey = key;
            s.buildVersion = kBuildVersion;
        });
        // Both ways an update can end are recorded as "name:text", the form that updateOnce()
        // looks for and the tests compare.
        for (std::string_view name : {bridge::NativeCmd::update_comp, bridge::NativeCmd::hero_update_error}) {
            global().RegisterCmdWithParas(name, {*this, std::string(name), [this, name](const std::string& text) {
                                                     commands.push_back(std::string(name) + ":" + text);
                                                 }});
        }
        auto& manager = global().getAssetsMgr();
        manager.setConnectionTimeout(2);
        manager.setVersionFileUrl(global().getCurUpdatePath() + "/version.htm");
    }

    // Checks, downloads and installs; the native command that ended it.
    std::string updateOnce() {
        // A result left from an earlier update would end the wait below at once.
        commands.clear();
        auto& manager = global().getAssetsMgr();
        if (!manager.checkUpdate()) return "no update";
        // The download folder has to exist and be set as the storage path before update() starts.
        global().createDownDir();
        manager.setStoragePath(global().getDownDir());
        manager.update();
        const bool ended = pumpUntil([&] {
            return std::any_of(commands.begin(), commands.end(), [](const std::string& c) {
                return c.rfind("update_comp:", 0) == 0 || c.rfind("hero_update_error:", 0) == 0;
            });
        });
        return ended ? commands.back() : "timed out";
    }

    // Read from the stored settings, so it also shows what a restarted game would find.
    std::string version() { return bridge::UserDefault::getStringForKey("current-version-code"); }

    standin::UpdateHost host;
};

TEST_F(Update, ANewerVersionIsDownloadedCheckedAndSwitchedTo) {
    startGame();
    EXPECT_EQ(version(), kBuildVersion);
    EXPECT_EQ(updateOnce(), "no update");  // nothing published: the host announces the build's own version

    host.publish("0.10.0", {{kAsset, "the new picture"}, {"tables/ziv_tip_data.dat", "tips"}});
    // Checking only asks the host: the version and size are known afterwards, while the asset is
    // still the packaged one.
    EXPECT_TRUE(global().getAssetsMgr().checkUpdate());
    EXPECT_EQ(global().getSrvVersion(), "0.10.0");
    EXPECT_GT(global().getZipSize(), 0);
    EXPECT_EQ(readAsset(kAsset), "packaged picture");

    host.setDownloadRate(1 << 20);  // a slow network: the download takes several frames
    EXPECT_EQ(updateOnce(), "update_comp:0.10.0");
    EXPECT_EQ(version(), "0.10.0");
    EXPECT_EQ(global().getDownPerc(), 100);
    EXPECT_EQ(global().getCurUnzip(), global().getTotalUnzip());
    // One more than the two files published above.
    EXPECT_EQ(global().getTotalUnzip(), 3);
    EXPECT_EQ(readAsset(kAsset), "the new picture");
    // The checks and the first, empty update do not count as downloads.
    EXPECT_EQ(host.downloads(), 1);

    // The next start runs the new version and finds nothing newer.
    run.clear();
    startGame();
    EXPECT_EQ(version(), "0.10.0");
    EXPECT_EQ(readAsset(kAsset), "the new picture");
    EXPECT_EQ(updateOnce(), "no update");
}

TEST_F(Update, ARefusedPackageLeavesTheInstalledFilesAndVersion) {
    // A bad package, how the host comes to serve it, and the command the update must end with.
    // "update_comp:" with no version after it means that it ended without switching.
    struct Case {
        const char* what;
        std::function<void(standin::UpdateHost&)> publish;
        const char* ends;
    };
    const standin::SigningKey stranger = standin::SigningKey::generate();
    const std::vector<Case> cases = {
        {"signed with another key",
         [&](standin::UpdateHost& h) {
             // The package itself is well formed; the signature alone is wrong.
             const std::string package = standin::buildUpdatePackage("0.3.0", {{kAsset, "forged"}});
             h.publishPackage("0.3.0", package, stranger.sign(package));
         },
         "update_comp:"},
        {"cut off half-way",
         [](standin::UpdateHost& h) {
             h.publish("0.4.0", {{kAsset, std::string(200000, 'x')}});
             h.cutNextDownload();
         },
         "hero_update_error:net_work_err"},
        {"an entry leaves the folder",
         [](standin::UpdateHost& h) {
             // The harmless entry beside the bad one must not be installed either: a package goes
             // in whole or not at all.
             h.publish("0.5.0", {{kAsset, "escaped"}, {"../x.png", "outside"}});
         },
         "hero_update_error:can_not_create_file"},
        {"an entry is a program",
         [](standin::UpdateHost& h) {
             // The literal is split because a hex escape takes all the hex digits that follow:
             // "\x7fELF" would read the E as part of the number.
             h.publish("0.6.0", {{"bin/game",
                                  "\x7f"
                                  "ELF"}});
         },
         "hero_update_error:can_not_create_file"},
        {"the package names another version",
         [](standin::UpdateHost& h) {
             // Signed with the right key, so the signature holds and the refusal has to come from
             // 0.9.0 being served as 0.7.0.
             const std::string package = standin::buildUpdatePackage("0.9.0", {{kAsset, "other"}});
             h.publishPackage("0.7.0", package, h.key().sign(package));
         },
         "update_comp:"},
    };
    startGame();
    // Installs a first update, so that each refusal has downloaded files to preserve. The versions
    // in the cases are all higher than 0.2.0 and are therefore offered.
    host.publish("0.2.0", {{kAsset, "version two"}});
    ASSERT_EQ(updateOnce(), "update_comp:0.2.0");
    for (const Case& c : cases) {
        c.publish(host);
        EXPECT_EQ(updateOnce(), c.ends) << c.what;
        EXPECT_EQ(version(), "0.2.0") << c.what;
        EXPECT_EQ(readAsset(kAsset), "version two") << c.what;
    }
    EXPECT_FALSE(fs::exists(dataDir / "x.png"));

    // Once the host serves a good package again, the update goes through.
    host.publish("0.8.0", {{kAsset, "version eight"}});
    EXPECT_EQ(updateOnce(), "update_comp:0.8.0");
    EXPECT_EQ(readAsset(kAsset), "version eight");
}

TEST_F(Update, WithoutTheRightKeyNothingIsInstalled) {
    // A fresh key pair: the host signs correctly, but the game checks against a key that does not
    // belong to it.
    startGame(standin::SigningKey::generate().publicKeyHex());
    host.publish("0.2.0", {{kAsset, "version two"}});
    EXPECT_EQ(updateOnce(), "update_comp:");
    EXPECT_EQ(version(), kBuildVersion);
    EXPECT_EQ(readAsset(kAsset), "packaged picture");
}

TEST_F(Update, AnUnreachableHostAnswersNoAndSaysSo) {
    host.stop();
    startGame();
    EXPECT_EQ(updateOnce(), "no update");
    // updateOnce() returned without pumping, so the error command is collected here.
    EXPECT_TRUE(pumpUntil([&] { return sawCommand("hero_update_error:net_work_err"); }));
}

TEST_F(Update, AGameKilledWhileUnpackingKeepsItsFilesAndVersion) {
    startGame();
    host.publish("0.2.0", {{kAsset, "version two"}});
    ASSERT_EQ(updateOnce(), "update_comp:0.2.0");

    standin::PackageFiles files;
    // Twenty pictures and the asset make 21 files, enough for the kill after the fifth step to
    // fall in the middle of unpacking.
    for (int i = 0; i < 20; ++i)
        files["ui/many/picture" + std::to_string(i) + ".png"] = std::string(5000, static_cast<char>('a' + i));
    files[kAsset] = "version three";
    const std::string package = standin::buildUpdatePackage("0.3.0", files);
    const fs::path updates = global().getDownDir();

    // The child runs the installer on the same folders and dies alone; the parent lives on to look
    // at what is left on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bridge::InstallRequest request;
        request.updates = updates;
        request.package = package;
        request.signature = host.key().sign(package);
        request.version = "0.3.0";
        request.publicKey = bridge::parseUpdateKey(host.publicKeyHex());
        request.progress = [](int done, int) {
            // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, just as
            // when the system kills a game.
            if (done == 5) ::kill(::getpid(), SIGKILL);
        };
        bridge::installPackage(request);
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Shows that the child died from the signal; had the install run to its end, it would have
    // left through _exit(0).
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(fs::exists(updates.string() + ".versions"));

    // The next start sees the old version, and clears what the killed install left.
    run.clear();
    startGame();
    EXPECT_EQ(version(), "0.2.0");
    EXPECT_EQ(readAsset(kAsset), "version two");
    int folders = 0;
    for (const auto& item : fs::directory_iterator(updates.string() + ".versions")) {
        (void)item;
        ++folders;
    }
    // One folder is left, that of the installed 0.2.0; the half-unpacked one was removed at the
    // start.
    EXPECT_EQ(folders, 1);
}

}  // namespace
