// The battle on screen, measured in a real window (./check --bench runs it under Xvfb):
//   battle_frame_ms    milliseconds of one frame of a six against six battle on its scene at the highest battle
//                      speed, with every fighter moving, striking and reacting and the numbers rising, less the
//                      rasteriser's share (the time spent showing the drawn picture), over every frame from the
//                      entrances to the settlement
//   battle_draw_calls  draw calls of a drawn frame of that battle, on average
//   battle_draw_calls_max  the most draw calls of one frame of it
//   battle_scene_unsettled  battles still running when their four minutes on screen ran out

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "SampleBattle.h"
#include "base/Run.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/effect/EffectManager.h"
#include "screens/battle/scene/BattleSceneView.h"
#include "screens/battle/scene/TouchBattleLayer.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBattles = 1;
constexpr double kSpeed = 3;              // the fastest battle speed that a player can choose
constexpr int kFrameLimit = 60 * 60 * 4;  // four minutes on screen, at most

void BM_BattleScene(benchmark::State& state) {
    base::Run run;
    bench_battle::Pools pools;
    if (!bench_battle::loadSample(pools)) {
        state.SkipWithError("no sample tables");
        return;
    }
    // Common monsters only: a boss's hit points would hold the battle to its round limit.
    pools.monsters.clear();
    const auto monsters = framework::FileUtils::loadConfigTable<tbl::ziv_monster_data>();
    for (const auto& row : monsters.base_info_rows()) {
        if (row.type() == 1) pools.monsters.push_back(row.base_id());
    }
    framework::EffectManager::getInstance().parseEffectData();
    auto& director = engine::Director::getInstance();
    director.open({.title = "Talsun bench", .width = 960, .height = 640});
    if (director.isHeadless()) throw std::runtime_error("the drawing figures need a display (Xvfb)");

    // The heroes wear the sample heroes' bodies: knight, ranger, mage, paladin, berserker and assassin.
    const std::vector<int> models{30021, 30022, 30023, 30024, 30025, 30026};
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    double present = 0;
    std::uint64_t frames = 0;
    std::uint64_t drawn = 0;
    std::uint64_t calls = 0;
    int most = 0;
    std::uint64_t seed = 1;
    int unsettled = 0;
    for (auto _ : state) {
        for (int b = 0; b < kBattles; ++b) {
            auto scene = engine::Scene::create();
            director.runWithScene(scene);
            auto layer = screens::TouchBattleLayer::create({.battleType = model::BattleType::DUNGEON});
            scene->addChild(layer);
            layer->createMap(model::BattleSceneType::SINGLE, {"ui/scene/meadow_road.jpg"}, 1);
            battle::BattleOutcome outcome;
            {
                battle::Battle fight(bench_battle::sixAgainstSix(pools, seed++, outcome, models));
                screens::BattleSceneView view(*layer, fight.viewRandom());
                fight.setView(view);
                fight.setDisplay(view);
                view.driveClock(fight.clock());
                director.setTimeScale(kSpeed);
                fight.begin();
                layer->showUI();
                for (int f = 0; f < kFrameLimit && !fight.settled(); ++f) {
                    const auto before = director.stats();
                    const auto start = Clock::now();
                    director.step(kFrame);
                    seconds += std::chrono::duration<double>(Clock::now() - start).count();
                    const auto& after = director.stats();
                    present += after.presentSeconds - before.presentSeconds;
                    ++frames;
                    if (after.drawnFrames > before.drawnFrames) {
                        ++drawn;
                        calls += after.totalDrawCalls - before.totalDrawCalls;
                        most = std::max(most, after.drawCalls);
                    }
                }
                if (!fight.settled()) ++unsettled;
                fight.terminate();
            }
            director.setTimeScale(1);
            layer->clearMap();
            layer->uninit();
            layer->removeFromParent();
        }
    }
    state.counters["battle_frame_ms"] = frames > 0 ? 1000 * (seconds - present) / static_cast<double>(frames) : 0;
    state.counters["battle_draw_calls"] = drawn > 0 ? static_cast<double>(calls) / static_cast<double>(drawn) : 0;
    state.counters["battle_draw_calls_max"] = most;
    // Battles still running when the frames ran out; their frames count all the same.
    state.counters["battle_scene_unsettled"] = unsettled;
    std::fprintf(stderr, "battle scene: %llu frames, %llu drawn, %llu draw calls, %.1f s on screen, %.1f s showing\n",
                 static_cast<unsigned long long>(frames), static_cast<unsigned long long>(drawn),
                 static_cast<unsigned long long>(calls), seconds, present);
}

}  // namespace

BENCHMARK(BM_BattleScene)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
