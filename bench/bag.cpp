// The bag window's grid, measured as a player scrolls it (./check --bench runs it under Xvfb):
//   bag_2000_vs_20   the client's own work for one frame of dragging the All tab with 2,000 items in the bag,
//                    over the same with 20: the grid batches its icons and labels only what is near the visible
//                    rows, so a bag a hundred times larger should cost little more
//   bag_frame_ms_2000, bag_frame_ms_20   the two means behind it
//
// The client runs in this process on a stepped clock against its own stand-in server and signs in as the veteran;
// the bag is then filled on the client side, and every frame moves the grid and rebuilds its labels as a drag does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"
#include "screens/bag/BackPackView.h"
#include "support/SignedInGame.h"

namespace {

constexpr int kFrames = 300;
constexpr float kDragPerFrame = 20;

// A bag of n stacks of the sample items, each id its own stack.
google::protobuf::RepeatedPtrField<pb::item_info> bagOf(int n) {
    static constexpr int kKinds[] = {40001, 40002, 40003, 40020, 41101, 41201,
                                     44000, 46001, 50101, 11043, 12063, 13074};
    google::protobuf::RepeatedPtrField<pb::item_info> items;
    for (int i = 0; i < n; ++i) {
        auto& item = *items.Add();
        item.set_id(200000 + i);
        item.set_base_id(kKinds[i % std::size(kKinds)]);
        item.set_quantity(1 + i % 7);
    }
    return items;
}

// Seconds of the client's own work for kFrames frames of a finger dragging the grid at 20 points a frame (1200
// a second), back and forth over the part of the grid that scrolls.
double scrollingWork(bench::Game& game, const std::shared_ptr<screens::BackPackView>& view) {
    auto& director = engine::Director::getInstance();
    auto& scroll = *view->scrollView();
    const float range = scroll.innerContainerSize().height - scroll.contentSize().height;
    const double presentBefore = director.stats().presentSeconds;
    const auto from = std::chrono::steady_clock::now();
    float offset = 0;
    float speed = kDragPerFrame;
    for (int f = 0; f < kFrames; ++f) {
        offset += speed;
        if (offset > range || offset < 0) {
            speed = -speed;
            offset = std::clamp(offset, 0.0F, range);
        }
        scroll.jumpToPercentVertical(range > 0 ? 100 * offset / range : 0);
        view->showNumLabel();
        game.step();
    }
    const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    return all - (director.stats().presentSeconds - presentBefore);
}

void BM_Bag(benchmark::State& state) {
    std::string why;
    auto game = bench::signedIn("veteran", why);
    if (!game) {
        state.SkipWithError(why.c_str());
        return;
    }
    game->playUntil([] { return false; }, 3);
    auto& items = model::ItemManager::getInstance();
    framework::WindowCtrl::getInstance().open(CmdName::BACKPACK_VIEW);
    game->playUntil([] { return false; }, 1);
    auto view = std::dynamic_pointer_cast<screens::BackPackView>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::BACKPACK_VIEW.name));
    if (!view) {
        state.SkipWithError("the bag window did not open");
        return;
    }
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        items.replaceBag(bagOf(20));
        view->showTab(1);
        game->playUntil([] { return false; }, 0.5);
        small += scrollingWork(*game, view);
        items.replaceBag(bagOf(2000));
        view->showTab(1);
        game->playUntil([] { return false; }, 0.5);
        large += scrollingWork(*game, view);
    }
    const double frames = double(kFrames) * double(state.iterations());
    state.counters["bag_frame_ms_20"] = 1000 * small / frames;
    state.counters["bag_frame_ms_2000"] = 1000 * large / frames;
    state.counters["bag_2000_vs_20"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_Bag)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
