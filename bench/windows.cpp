// The windows, measured as a player opens them from the town (./check --bench runs it under Xvfb):
//   window_first_open_ms   the client's own work for the first opening of the slowest window: building it from
//                          its layout with its sheets, filling it for the veteran's heroes and bag, and the frame
//                          that shows it; the filling in of pixels when the frame is shown is left out
//   window_reopen_ms       the same for opening the slowest window again after it was closed, when it is kept
//   window_first_open_slowest, window_reopen_slowest   which window that was, as its place in the list below
//
// The client runs in this process on a stepped clock against its own stand-in server and signs in as the veteran,
// who has every feature open and a full bag. A window opens for the first time only once in a client, so the
// client is started kRuns times and each window's figure is its median over them, as it is over the kReopens
// reopenings in each: a single opening that the machine happened to interrupt says little.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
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

constexpr int kRuns = 3;
constexpr int kReopens = 3;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Opens every window of the list in a fresh client, first and then again, and adds the times to `first` and
// `again` by place, naming the windows in `keys`; the reason when the client or a window does not come up.
std::optional<std::string> measureOneClient(std::vector<std::string>& keys, std::vector<std::vector<double>>& first,
                                            std::vector<std::vector<double>>& again) {
    std::string why;
    auto game = bench::signedIn("veteran", why);
    if (!game) return why;
    game->play(3);
    auto& windows = framework::WindowCtrl::getInstance();
    const auto list = openings();
    first.resize(list.size());
    again.resize(list.size());
    keys.clear();
    for (const auto& opening : list)
        keys.push_back(opening.key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        first[i].push_back(timedOpen(*game, list[i]));
        game->play(1);
        if (!windows.hasOpeningWinByName(list[i].key)) return "the window did not open: " + list[i].key;
        windows.close(list[i].key);
        game->play(0.5);
        for (int k = 0; k < kReopens; ++k) {
            again[i].push_back(timedOpen(*game, list[i]));
            game->play(0.5);
            windows.close(list[i].key);
            game->play(0.25);
        }
    }
    return std::nullopt;
}

void BM_Windows(benchmark::State& state) {
    std::vector<std::string> keys;
    std::vector<std::vector<double>> first;
    std::vector<std::vector<double>> again;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            if (auto why = measureOneClient(keys, first, again)) {
                state.SkipWithError(why->c_str());
                return;
            }
        }
    }
    double firstWorst = 0;
    double reopenWorst = 0;
    int firstAt = 0;
    int reopenAt = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const double firstTime = median(first[i]);
        const double againTime = median(again[i]);
        const auto [low, high] = std::minmax_element(first[i].begin(), first[i].end());
        std::cerr << keys[i] << ": first " << firstTime << " ms (" << *low << " to " << *high << "), again "
                  << againTime << " ms\n";
        if (firstTime > firstWorst) {
            firstWorst = firstTime;
            firstAt = static_cast<int>(i);
        }
        if (againTime > reopenWorst) {
            reopenWorst = againTime;
            reopenAt = static_cast<int>(i);
        }
    }
    state.counters["window_first_open_ms"] = firstWorst;
    state.counters["window_reopen_ms"] = reopenWorst;
    state.counters["window_first_open_slowest"] = firstAt;
    state.counters["window_reopen_slowest"] = reopenAt;
    state.SetLabel(keys[static_cast<std::size_t>(firstAt)] + " / " + keys[static_cast<std::size_t>(reopenAt)]);
}
BENCHMARK(BM_Windows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
