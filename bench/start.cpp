// Start-up, measured as a player meets it (./check --bench runs it under Xvfb):
//   start_ms  from the start of a fresh game process to its first frame on the screen, with the local stand-in
//             server started and a fresh data folder; the best of several starts, since the machine is shared
//
// The benchmark starts itself again as the game: that child boots the real client, draws one frame and leaves
// at once, and the parent times it from fork to exit.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/Client.h"
#include "app/Options.h"
#include "base/Clock.h"

namespace {

constexpr const char* kChildFlag = "--first-frame";
constexpr int kStarts = 5;

std::filesystem::path selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// The child: the game up to its first frame. Leaves without tearing down, as timing stops at the frame.
[[noreturn]] void firstFrame(const char* dataDir) {
    app::Options options;
    options.assetDir = (selfPath().parent_path().parent_path() / "assets").string();
    options.dataDir = dataDir;
    base::SystemClock clock;
    app::Client client(options, clock);
    client.setRequireDisplay(true);
    if (client.boot()) std::_Exit(2);
    client.step(1.0 / 60);
    std::_Exit(0);
}

void BM_Start(benchmark::State& state) {
    const std::string exe = selfPath().string();
    double best = 1e9;
    for (auto _ : state) {
        for (int i = 0; i < kStarts; ++i) {
            char dataDir[] = "/tmp/talsun-start-XXXXXX";
            if (!mkdtemp(dataDir)) {
                state.SkipWithError("no temporary folder");
                return;
            }
            const auto begin = std::chrono::steady_clock::now();
            const pid_t child = fork();
            if (child == 0) {
                execl(exe.c_str(), exe.c_str(), kChildFlag, dataDir, static_cast<char*>(nullptr));
                std::_Exit(3);
            }
            int status = 0;
            waitpid(child, &status, 0);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            std::filesystem::remove_all(dataDir);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                state.SkipWithError("the game did not reach its first frame");
                return;
            }
            best = std::min(best, ms);
        }
    }
    state.counters["start_ms"] = best;
}
BENCHMARK(BM_Start)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) firstFrame(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
