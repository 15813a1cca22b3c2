// The home town, measured as a player sees it after signing in (./check --bench runs it under Xvfb):
//   town_frame_ms    the client's own work for one frame of the town, the network, timers, actions, armatures and
//                    the walk over the scene that hands the quads to the renderer included, and the filling in
//                    of pixels when the frame is shown left out; the mean over ten seconds of play
//   town_draw_calls  draw calls of the busiest of those frames
//
// The client runs in this process on a stepped clock against its own stand-in server, signs a level 2 role in
// through the login model as the login screen's buttons do, and waits until the town's buildings are up, its
// clouds drift and the HUD's first-recharge icon glows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/Client.h"
#include "app/Options.h"
#include "base/Clock.h"
#include "bridge/Global.h"
#include "engine/scene/Director.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/LoginNetTask.h"
#include "screens/town/MainScene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrames = 600;

std::filesystem::path selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

struct Game {
    base::ManualClock clock;
    std::filesystem::path dataDir;
    std::unique_ptr<app::Client> client;

    Game() {
        char folder[] = "/tmp/talsun-town-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
        dataDir = folder;
        app::Options options;
        options.assetDir = (selfPath().parent_path().parent_path() / "assets").string();
        options.dataDir = dataDir.string();
        options.role = "apprentice";
        options.seed = 7;
        client = std::make_unique<app::Client>(options, clock);
        client->setRequireDisplay(true);
        if (auto error = client->boot()) throw std::runtime_error(*error);
    }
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
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (bridge::Global::getInstance().requestsInFlight() > 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        return done();
    }
    std::int64_t frames = 0;
};

std::shared_ptr<screens::MainScene> town() {
    return std::dynamic_pointer_cast<screens::MainScene>(framework::WindowCtrl::getInstance().getMainScene());
}

void BM_Town(benchmark::State& state) {
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& login = model::LoginDataProxy::getInstance();
    auto& net = model::LoginNetTask::getInstance();
    if (!game->playUntil([&] { return login.getRdZoneId() != 0; }, 10)) {
        state.SkipWithError("no zone list");
        return;
    }
    net.requestQuickLogin();
    if (!game->playUntil([&] { return !login.acctName.empty(); }, 10)) {
        state.SkipWithError("no quick account");
        return;
    }
    game->step();
    net.requestLoginZone(login.getRdZoneId());
    auto& scenes = framework::SceneCtrl::getInstance();
    if (!game->playUntil(
            [&] { return scenes.getCurScene() == CmdName::MAIN_SCENE.name && town() && town()->isBuilt(); }, 30)) {
        state.SkipWithError("the town did not come up");
        return;
    }
    game->playUntil([] { return false; }, 6);  // the HUD's late start and the first clouds

    auto& director = engine::Director::getInstance();
    double workSeconds = 0;
    std::uint64_t drawn = 0;
    int busiest = 0;
    for (auto _ : state) {
        const auto drawnBefore = director.stats().drawnFrames;
        const double presentBefore = director.stats().presentSeconds;
        const auto from = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) {
            game->step();
            busiest = std::max(busiest, director.stats().drawCalls);
        }
        const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        workSeconds += all - (director.stats().presentSeconds - presentBefore);
        drawn += director.stats().drawnFrames - drawnBefore;
    }
    if (drawn == 0) {
        state.SkipWithError("the town drew no frame");
        return;
    }
    state.counters["town_frame_ms"] = 1000 * workSeconds / (double(kFrames) * double(state.iterations()));
    state.counters["town_drawn_frames"] = double(drawn) / double(state.iterations());
    state.counters["town_draw_calls"] = busiest;
}
BENCHMARK(BM_Town)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
