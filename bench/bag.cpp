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
#include "engine/ui/ScrollView.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/login/LoginDataProxy.h"
#include "model/login/LoginNetTask.h"
#include "protocol/common.pb.h"
#include "screens/bag/BackPackView.h"
#include "screens/town/MainScene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrames = 300;
constexpr float kDragPerFrame = 20;

std::filesystem::path selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

struct Game {
    base::ManualClock clock;
    std::filesystem::path dataDir;
    std::unique_ptr<app::Client> client;

    Game() {
        char folder[] = "/tmp/talsun-bag-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
        dataDir = folder;
        app::Options options;
        options.assetDir = (selfPath().parent_path().parent_path() / "assets").string();
        options.dataDir = dataDir.string();
        options.role = "veteran";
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
double scrollingWork(Game& game, const std::shared_ptr<screens::BackPackView>& view) {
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
    if (!game->playUntil([&] { return town() && town()->isBuilt(); }, 30)) {
        state.SkipWithError("the town did not come up");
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
