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

#include "engine/scene/Director.h"
#include "support/SignedInGame.h"

namespace {

constexpr int kFrames = 600;

void BM_Town(benchmark::State& state) {
    std::string why;
    auto game = bench::signedIn("apprentice", why);
    if (!game) {
        state.SkipWithError(why.c_str());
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
