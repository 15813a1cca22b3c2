#pragma once
// What the benchmarks that play the client share: the client in this process on a stepped clock against its own
// stand-in server (or one at a given address), with a fresh data folder, signed in as a role template through the
// login model as the login screen's buttons do, up to the built town; and a finger for the buttons on the screen.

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
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowCtrl.h"
#include "model/core/LoginDataProxy.h"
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

    // server: HOST:PORT of a stand-in server started apart; empty for the one in this process, made with `role`.
    explicit Game(const std::string& role, const std::string& server = {}) {
        std::string folder = (std::filesystem::temp_directory_path() / "talsun-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        dataDir = folder;
        app::Options options;
        options.assetDir = (selfPath().parent_path().parent_path() / "assets").string();
        options.dataDir = dataDir.string();
        options.role = role;
        options.server = server;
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

    // The length of a frame: 60 a second, as a screen shows them, unless a benchmark that measures no drawing asks
    // for fewer.
    double frameSeconds = kFrame;

    void step() {
        ++frames;
        const auto msAt = [this](std::int64_t frame) {
            return static_cast<std::int64_t>(static_cast<double>(frame) * frameSeconds * 1000 + 1e-6);
        };
        clock.advance(msAt(frames) - msAt(frames - 1));
        client->step(frameSeconds);
    }
    // Plays until the condition holds, for at most that many seconds of game time. The stand-in server answers on
    // its own thread: a frame waits for the answers to what was asked, as a real second would.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameSeconds); ++i) {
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

    // Signs in with a quick account, or after a restart with the account and password that the device
    // remembers as the login panel offers them, and waits for the built town; the reason when it does not come up.
    std::optional<std::string> signIn(bool remembered = false) {
        auto& login = model::LoginDataProxy::getInstance();
        auto& net = model::LoginNetTask::getInstance();
        if (!playUntil([&] { return login.getRdZoneId() != 0; }, 10)) return "no zone list";
        if (remembered) {
            const auto account = model::LoginNetTask::storedAccount();
            if (!account) return "no remembered account";
            net.requestManualLogin(*account, model::LoginNetTask::rememberedPassword(*account));
            if (!playUntil([&] { return !login.token.empty(); }, 10)) return "the account login was not answered";
        } else {
            net.requestQuickLogin();
            if (!playUntil([&] { return !login.acctName.empty(); }, 10)) return "no quick account";
        }
        step();
        net.requestLoginZone(login.getRdZoneId());
        auto& scenes = framework::SceneCtrl::getInstance();
        if (!playUntil([&] { return scenes.getCurScene() == CmdName::MAIN_SCENE.name && town() && town()->isBuilt(); },
                       30))
            return "the town did not come up";
        return std::nullopt;
    }

    // The shown widget of that name in the running scene, or nothing.
    static engine::ui::WidgetPtr find(std::string_view name) {
        const auto& scene = engine::Director::getInstance().runningScene();
        return scene ? findIn(*scene, name) : nullptr;
    }
    // A finger down on the middle of the widget, two frames, and up again; false when the widget did not take it.
    bool tap(const engine::ui::WidgetPtr& widget) {
        if (!widget) return false;
        auto& touches = engine::Director::getInstance().touches();
        const engine::Size size = widget->contentSize();
        const engine::Vec2 at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        const int id = ++touchId;
        touches.began(id, at);
        const bool took = widget->isHighlighted();
        step();
        step();
        touches.ended(id, at);
        step();
        return took;
    }

private:
    int touchId = 0;

    // A widget's own shown flag stands apart from its node's: both must hold up the tree.
    static bool drawn(const engine::Node& node) {
        for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
            if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(n); widget && !widget->isVisible())
                return false;
            if (!static_cast<const engine::Node*>(n)->isVisible()) return false;
        }
        return true;
    }
    static engine::ui::WidgetPtr findIn(const engine::Node& node, std::string_view name) {
        for (const auto& child : node.children()) {
            if (child->name() == name && drawn(*child))
                if (auto widget = std::dynamic_pointer_cast<engine::ui::Widget>(child)) return widget;
            if (auto found = findIn(*child, name)) return found;
        }
        return nullptr;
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
