// The battle's flow without a screen:
//   battle_times_real  battle seconds played per second of one core: six heroes against six monsters, headless,
//                      with the record written, over many seeded battles of random skills and passives
//
// Every battle runs on its own clock from the first entrance to the settlement; the figure divides the battle
// time of all of them by the thread's processor time.

#include <benchmark/benchmark.h>
#include <time.h>

#include "SampleBattle.h"
#include "base/Run.h"

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_Battle(benchmark::State& state) {
    base::Run run;
    bench_battle::Pools pools;
    if (!bench_battle::loadSample(pools)) {
        state.SkipWithError("no sample tables");
        return;
    }
    double battleSeconds = 0;
    double cpuSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            battle::BattleOutcome outcome;
            const double start = threadSeconds();
            {
                battle::Battle fight(bench_battle::sixAgainstSix(pools, seed++, outcome));
                fight.begin();
                fight.runToEnd();
            }
            cpuSeconds += threadSeconds() - start;
            battleSeconds += outcome.battleMs / 1000;
        }
    }
    state.counters["battle_times_real"] = cpuSeconds > 0 ? battleSeconds / cpuSeconds : 0;
}

}  // namespace

BENCHMARK(BM_Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
