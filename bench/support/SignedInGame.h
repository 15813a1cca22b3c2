#pragma once
// What the benchmarks that play the client share: the client in this process on a stepped clock against its own
// stand-in server, with a fresh data folder, signed in as a role template through the login model as the login
// screen's buttons do, up to the built town.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/Client.h"
#include "app/Options.h"
#include "base/Clock.h"
#include "bridge/Global.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/LoginNetTask.h"
#include "screens/town/MainScene.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;

inline std::filesystem::path selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

inline std::shared_ptr<screens::MainScene> town() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

struct Game {
    base::ManualClock clock;
    std::filesystem::path dataDir;
    std::unique_ptr<app::Client> client;
    std::int64_t frames = 0;

    explicit Game(const std::string& role) {
        std::string folder = (std::filesystem::temp_directory_path() / "talsun-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        dataDir = folder;
        app::Options options;
        options.assetDir = (selfPath().parent_path().parent_path() / "assets").string();
        options.dataDir = dataDir.string();
        options.role = role;
        options.seed = 7;
        client = std::make_unique<app::Client>(options, clock);
        client->setRequireDisplay(true);
        if (auto error = client->boot()) throw std::runtime_error(*error);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void step() {
        ++frames;
        clock.advance(frames * 1000 / 60 - (frames - 1) * 1000 / 60);
        client->step(kFrame);
    }
    // Plays until the condition holds, for at most that many seconds of game time. The stand-in server answers on
    // its own thread: a frame waits for the answers to what was asked, as a real second would.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            waitForReplies();
            step();
        }
        return done();
    }
    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }
    static void waitForReplies() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (bridge::Global::getInstance().requestsInFlight() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Signs in with a quick account and waits for the built town; the reason when it does not come up.
    std::optional<std::string> signIn() {
        auto& login = model::LoginDataProxy::getInstance();
        auto& net = model::LoginNetTask::getInstance();
        if (!playUntil([&] { return login.getRdZoneId() != 0; }, 10)) return "no zone list";
        net.requestQuickLogin();
        if (!playUntil([&] { return !login.acctName.empty(); }, 10)) return "no quick account";
        step();
        net.requestLoginZone(login.getRdZoneId());
        auto& scenes = framework::SceneCtrl::getInstance();
        if (!playUntil([&] { return scenes.getCurScene() == CmdName::MAIN_SCENE.name && town() && town()->isBuilt(); },
                       30))
            return "the town did not come up";
        return std::nullopt;
    }
};

// A signed-in game, or the reason it could not be had, which the caller reports with SkipWithError.
inline std::unique_ptr<Game> signedIn(const std::string& role, std::string& why) {
    try {
        auto game = std::make_unique<Game>(role);
        if (auto error = game->signIn()) {
            why = *error;
            return nullptr;
        }
        return game;
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
}

}  // namespace bench
