#include "support/Monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <utility>

#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkKeys.h"
#include "framework/SceneCtrl.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "model/battle/BattleManager.h"
#include "support/Player.h"
#include "support/ScreenText.h"

namespace test {

namespace {

using engine::Vec2;
using engine::ui::Widget;

constexpr std::size_t kKeptActions = 40;

// The results recorded in the running test so far: a failure adds one, so a run sees its own failures even when
// an earlier run of the same test failed.
int recorded() {
    const auto* result = ::testing::UnitTest::GetInstance()->current_test_info();
    return result != nullptr ? result->result()->total_part_count() : 0;
}
constexpr int kTapFrames = 2;

// The controls that lead away from a screen: closing a window or a box, going back, leaving a battle. The naming
// window closes only on a name, so its random name is a way out too, as a person would take it before OK.
bool leadsBack(const std::string& name) {
    static const std::vector<std::string> exits = {"btn_close",
                                                   "close_btn",
                                                   "button_close",
                                                   "panel_close",
                                                   "return_btn",
                                                   "btn_back",
                                                   "btn_cancel",
                                                   "cancel_btn",
                                                   "btn_ok",
                                                   "button_ok",
                                                   "button_quit",
                                                   "battle_pause_btn",
                                                   "button_confirm",
                                                   "btn_confirm",
                                                   "confirm_btn",
                                                   "button_hero_confirm",
                                                   "button_raids_quit",
                                                   "button_lottery_quit",
                                                   "cfm_btn",
                                                   "cfmBtn",
                                                   "btn_random"};
    return std::ranges::find(exits, name) != exits.end();
}

// A button that a window titles "Cancel" for itself, as the gear confirmation does with its detail panel's two
// buttons, whose names belong to the panel's other uses (sell, use) and so cannot count as ways back by name.
bool titledCancel(const Widget& widget) {
    const auto* button = dynamic_cast<const engine::ui::Button*>(&widget);
    return button != nullptr && button->titleText() == "Cancel";
}

engine::Director& director() {
    return engine::Director::getInstance();
}

std::string at(Vec2 point) {
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

std::string describe(const Widget& widget) {
    std::string where;
    for (const engine::Node* n = &widget; n != nullptr && where.empty(); n = n->parent())
        if (const auto* w = dynamic_cast<const Widget*>(n)) where = w->layoutPath();
    return "'" + widget.name() + "'" + (where.empty() ? "" : " in " + where);
}

// Where the player is: the scene and the windows open on it.
std::string place() {
    std::string text = framework::SceneCtrl::getInstance().getCurScene();
    for (const auto& win : framework::WindowCtrl::getInstance().openWins())
        text += " > " + win;
    return text;
}

// The monkey running now, for the crash report.
Monkey* running = nullptr;

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
// The handlers that were there before the monkey's, a sanitizer's among them: a crash goes on to them, so that its
// own report with the stack follows the monkey's.
struct sigaction before[std::size(kCrashSignals)];

extern "C" void onCrash(int signal) {
    if (running != nullptr) {
        const std::string text = "\nThe monkey crashed; " + running->trail() + "\n";
        (void)!::write(STDERR_FILENO, text.data(), text.size());
    }
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == signal) sigaction(signal, &before[i], nullptr);
    std::raise(signal);
}

}  // namespace

Monkey::Monkey(Player& player, MonkeyOptions options)
    : _player(player), _options(std::move(options)), _chance(_options.seed), _recorded(recorded()) {
    running = this;
    struct sigaction crash {};
    crash.sa_handler = onCrash;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &crash, &before[i]);
}

Monkey::~Monkey() {
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &before[i], nullptr);
    running = nullptr;
}

std::string Monkey::trail() const {
    std::string text =
        "monkey seed " + std::to_string(_options.seed) + ", action " + std::to_string(_actions) + "; the last actions:";
    for (const auto& line : _last)
        text += "\n  " + line;
    return text;
}

void Monkey::note(std::string action) {
    _last.push_back(std::to_string(_actions) + " [" + place() + "] " + std::move(action));
    if (_options.echo) std::cout << "[monkey] " << _last.back() << std::endl;
    if (_last.size() > kKeptActions) _last.pop_front();
}

bool Monkey::hasFailed() const {
    return recorded() > _recorded;
}

bool Monkey::failed(const std::string& why) {
    // The picture of the screen at the failure, beside the other screenshots.
    const std::string picture = "monkey-failure-" + std::to_string(_options.seed);
    (void)_player.screenshot(picture);
    ADD_FAILURE() << why << "\n"
                  << trail() << "\nThe screen (build/screens/" << picture << ".png) shows:\n"
                  << _player.screenText();
    return false;
}

std::vector<Monkey::Target> Monkey::touchable() const {
    std::vector<Target> found;
    const auto& scene = director().runningScene();
    if (!scene) return found;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        for (const auto& child : node.children()) {
            if (!child->isVisible()) continue;
            if (auto widget = std::dynamic_pointer_cast<Widget>(child)) {
                const bool takes = widget->isTouchEnabled() || !widget->touchListeners().empty();
                if (takes && std::ranges::find(_options.avoid, widget->name()) == _options.avoid.end())
                    if (auto point = _player.touchPoint(*widget)) found.push_back({widget, *point});
            }
            visit(*child);
        }
    };
    visit(*scene);
    return found;
}

Vec2 Monkey::randomPoint() {
    return {static_cast<float>(_chance.unit() * engine::kDesignSize.width),
            static_cast<float>(_chance.unit() * engine::kDesignSize.height)};
}

void Monkey::press(Vec2 point, int frames) {
    const int id = _nextTouch++;
    director().touches().began(id, point);
    _player.step(frames);
    director().touches().ended(id, point);
    _player.step();
}

void Monkey::drag(Vec2 from, Vec2 to, int frames) {
    const int id = _nextTouch++;
    director().touches().began(id, from);
    for (int i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        _player.step();
        director().touches().moved(id, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    director().touches().ended(id, to);
    _player.step();
}

void Monkey::act() {
    ++_actions;
    const auto targets = touchable();
    const auto pick = [&]() -> const Target& {
        return targets[static_cast<std::size_t>(_chance.between(0, std::ssize(targets) - 1))];
    };
    const auto roll = _chance.between(1, 100);
    if (director().textInput().receiver() && roll <= 10) {
        static const std::vector<std::string> words = {"Aldric", "x", "12", "   ", "Ωmega", "a very long name indeed"};
        const auto& word = words[static_cast<std::size_t>(_chance.between(0, std::ssize(words) - 1))];
        director().textInput().text(word);
        _player.step();
        if (_chance.roll(5000)) director().textInput().finish();
        note("type \"" + word + "\"");
        _player.step();
    } else if (roll <= 60 && !targets.empty()) {
        const auto& target = pick();
        note("tap " + describe(*target.widget) + " at " + at(target.at));
        press(target.at, kTapFrames);
    } else if (roll <= 70 && !targets.empty()) {
        const auto& target = pick();
        const int ms = static_cast<int>(_chance.between(400, 2000));
        note("hold " + describe(*target.widget) + " for " + std::to_string(ms) + " ms");
        press(target.at, ms * Player::kFramesPerSecond / 1000);
    } else if (roll <= 82) {
        const Vec2 from = targets.empty() || _chance.roll(3000) ? randomPoint() : pick().at;
        const Vec2 to = randomPoint();
        const int frames = static_cast<int>(_chance.between(3, 40));
        note("drag " + at(from) + " to " + at(to) + " in " + std::to_string(frames) + " frames");
        drag(from, to, frames);
    } else if (roll <= 90) {
        const Vec2 point = randomPoint();
        note("tap " + at(point));
        press(point, kTapFrames);
    } else {
        const int frames = static_cast<int>(_chance.between(10, 180));
        note("wait " + std::to_string(frames) + " frames");
        _player.step(frames);
    }
}

bool Monkey::inTown() {
    const auto& windows = framework::WindowCtrl::getInstance();
    return framework::SceneCtrl::getInstance().getCurScene() == CmdName::MAIN_SCENE.name && !windows.hasWin() &&
           !model::BattleManager::getInstance().isBattle() && !director().inTransition();
}

bool Monkey::backToTown() {
    ++_leaves;
    // The ways back tapped on this screen that changed nothing, and how often: one that changes nothing time after
    // time, as the battle's pause under a guide that holds the screen until its step is taken, is left for
    // something else, after which it is tried again. Once or twice may be a window still opening.
    constexpr int kDeadTaps = 3;
    std::map<engine::ui::WidgetPtr, int> unmoved;
    std::string unmovedOn;
    const auto dead = [&unmoved](const engine::ui::WidgetPtr& widget) {
        const auto found = unmoved.find(widget);
        return found != unmoved.end() && found->second >= kDeadTaps;
    };
    // Where the battle stands: a battle that moves on is being played out, and its taps do not count.
    const auto battleAt = [] {
        const auto& battle = model::BattleManager::getInstance();
        return battle.isBattle() ? std::pair{battle.getWaveIndex(), battle.getRoundIndex()} : std::pair{0, 0};
    };
    auto lastBattleAt = battleAt();
    int limit = _options.leaveTaps;
    int tap = 0;
    for (; tap < limit; ++tap) {
        if (inTown()) return true;
        if (const auto now = battleAt(); now != lastBattleAt) {
            lastBattleAt = now;
            limit = std::min(tap + _options.leaveTaps, std::max(_options.leaveTaps, _options.battleTaps));
        }
        if (place() != unmovedOn) unmoved.clear();
        // The named controls, and the return buttons that windows make for themselves.
        std::vector<const Widget*> returns;
        auto& windows = framework::WindowCtrl::getInstance();
        for (const auto& key : windows.openWins())
            if (auto win = windows.cachedWin(key); win && win->close_btn) returns.push_back(win->close_btn.get());
        std::vector<Target> exits;
        for (auto& target : touchable())
            if ((leadsBack(target.widget->name()) || titledCancel(*target.widget) ||
                 std::ranges::find(returns, target.widget.get()) != returns.end()) &&
                !dead(target.widget))
                exits.push_back(std::move(target));
        if (exits.empty()) {
            unmoved.clear();
            if (const std::string step = _options.playOn ? _options.playOn() : std::string(); !step.empty()) {
                note("back: " + step);
                _player.step();
                if (hasFailed()) return failed("the way back to town failed");
                continue;
            }
            // No control leads back: a window may still be opening or a battle moving, or the box closes by a tap
            // beside it. A person waits a moment and taps somewhere.
            _player.step(Player::kFramesPerSecond);
            const Vec2 point = randomPoint();
            note("back: tap " + at(point));
            press(point, kTapFrames);
            continue;
        }
        const auto& exit = exits[static_cast<std::size_t>(_chance.between(0, std::ssize(exits) - 1))];
        note("back: tap " + describe(*exit.widget) + " at " + at(exit.at));
        const std::string before = place();
        press(exit.at, kTapFrames);
        _player.step(Player::kFramesPerSecond / 2);
        if (hasFailed()) return failed("the way back to town failed");
        if (place() == before) {
            ++unmoved[exit.widget];
            unmovedOn = before;
        }
    }
    if (inTown()) return true;
    // Why each way back that is there cannot be taken.
    std::string why;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        for (const auto& child : node.children()) {
            if (const auto* widget = dynamic_cast<const Widget*>(child.get()); widget && leadsBack(widget->name())) {
                std::string reason;
                if (!_player.touchPoint(*widget, &reason)) why += "\n  " + describe(*widget) + " " + reason;
            }
            visit(*child);
        }
    };
    if (const auto& scene = director().runningScene()) visit(*scene);
    return failed("no way back to town after " + std::to_string(tap) + " taps on [" + place() + "]" +
                  (why.empty() ? std::string() : "; the ways back there:" + why));
}

bool Monkey::run(int actions) {
    for (int i = 0; i < actions; ++i) {
        act();
        if (hasFailed()) return failed("the monkey's action failed");
        if (_options.leaveEvery > 0 && _actions % _options.leaveEvery == 0 && !backToTown()) return false;
    }
    return true;
}

}  // namespace test
