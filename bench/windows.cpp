// The windows, measured as a player opens them from the town (./check --bench runs it under Xvfb):
//   window_first_open_ms   the client's own work for the first opening of the slowest window: building it from
//                          its layout, filling it for the veteran's heroes and bag, and the frame that shows it;
//                          the filling in of pixels when the frame is shown is left out
//   window_reopen_ms       the same for opening the slowest window again after it was closed, when it is kept
//   window_first_open_slowest, window_reopen_slowest   which window that was, as its place in the list below
//
// The client runs in this process on a stepped clock against its own stand-in server and signs in as the veteran,
// who has every feature open and a full bag.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "framework/WindowCtrl.h"
#include "model/hero/HeroKeys.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemHelper.h"
#include "model/pet/PetKeys.h"
#include "model/quest/QuestKeys.h"
#include "model/settings/SettingsKeys.h"
#include "model/team/TeamKeys.h"
#include "support/SignedInGame.h"

namespace {

constexpr int kHero = 10001;

struct Opening {
    std::string key;
    std::function<void()> open;
};

std::vector<Opening> openings() {
    auto& windows = framework::WindowCtrl::getInstance();
    const auto plain = [&](const auto& key) {
        return Opening{std::string(key.name), [&windows, &key] { windows.open(key); }};
    };
    return {
        plain(CmdName::BACKPACK_VIEW),
        {std::string(CmdName::Hero_List_View.name), [&] { windows.open(CmdName::Hero_List_View, {}); }},
        {std::string(CmdName::Hero_View.name), [&] { windows.open(CmdName::Hero_View, kHero); }},
        {std::string(CmdName::FindSoulGemView.name), [&] { windows.open(CmdName::FindSoulGemView, kHero); }},
        {std::string(CmdName::FindEqmView.name),
         [&] {
             windows.open(CmdName::FindEqmView, {.find_type = model::ItemHelper::find_type::none_eqm,
                                                 .eqm_type = model::ItemHelper::itemType::Weapon,
                                                 .hero_id = kHero});
         }},
        plain(CmdName::GetSkillPointView),
        {std::string(CmdName::Team_View.name), [&] { windows.open(CmdName::Team_View, {}); }},
        plain(CmdName::Pet_View),
        plain(CmdName::Task_View),
        plain(CmdName::SystemSettingView),
    };
}

// Milliseconds of the client's own work for the opening and the frame that shows it.
double timedOpen(bench::Game& game, const Opening& opening) {
    auto& director = engine::Director::getInstance();
    const double presentBefore = director.stats().presentSeconds;
    const auto from = std::chrono::steady_clock::now();
    opening.open();
    game.step();
    const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    return 1000 * (all - (director.stats().presentSeconds - presentBefore));
}

void BM_Windows(benchmark::State& state) {
    std::string why;
    auto game = bench::signedIn("veteran", why);
    if (!game) {
        state.SkipWithError(why.c_str());
        return;
    }
    game->play(3);
    auto& windows = framework::WindowCtrl::getInstance();
    const auto list = openings();
    double firstWorst = 0;
    double reopenWorst = 0;
    int firstAt = 0;
    int reopenAt = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const double first = timedOpen(*game, list[i]);
            game->play(1);
            if (!windows.hasOpeningWinByName(list[i].key)) {
                state.SkipWithError(("the window did not open: " + list[i].key).c_str());
                return;
            }
            windows.close(list[i].key);
            game->play(0.5);
            const double again = timedOpen(*game, list[i]);
            game->play(1);
            windows.close(list[i].key);
            game->play(0.5);
            std::cerr << list[i].key << ": first " << first << " ms, again " << again << " ms\n";
            if (first > firstWorst) {
                firstWorst = first;
                firstAt = static_cast<int>(i);
            }
            if (again > reopenWorst) {
                reopenWorst = again;
                reopenAt = static_cast<int>(i);
            }
        }
    }
    state.counters["window_first_open_ms"] = firstWorst;
    state.counters["window_reopen_ms"] = reopenWorst;
    state.counters["window_first_open_slowest"] = firstAt;
    state.counters["window_reopen_slowest"] = reopenAt;
    state.SetLabel(list[static_cast<std::size_t>(firstAt)].key + " / " + list[static_cast<std::size_t>(reopenAt)].key);
}
BENCHMARK(BM_Windows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
