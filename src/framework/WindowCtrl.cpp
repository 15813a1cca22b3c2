#include "framework/WindowCtrl.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/ComResMgr.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameLayerMgr.h"
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "framework/ToastSink.h"
#include "framework/TouchPriority.h"
#include "framework/WindowRegistry.h"
#include "framework/sound/AudioEngine.h"
#include "framework/sound/SoundCfg.h"

namespace framework {

namespace {

using WindowHelper::OpenType;
using WindowHelper::WinType;

// The one window that opens while a battle runs, on the battle's own window layer.
constexpr std::string_view kBattleTimeWindow = "Comm_MsgBox";
constexpr const char* kNotUnlocked = "This feature is not yet unlocked, please stay tuned. ";

bool isFull(WinType type) {
    switch (type) {
        case WinType::first_full_one:
        case WinType::first_full_two:
        case WinType::second_full:
        case WinType::third_full:
            return true;
        default:
            return false;
    }
}

// Full windows that also hide the window directly below them.
bool hidesBelow(WinType type) {
    return type == WinType::first_full_one || type == WinType::first_full_two || type == WinType::second_full;
}

int priorityOf(const std::optional<ContainerType>& type) {
    switch (type.value_or(ContainerType::left)) {
        case ContainerType::left:
        case ContainerType::only_middle:
            return TouchPriority::left;
        case ContainerType::middle:
            return TouchPriority::middle;
        case ContainerType::right:
            return TouchPriority::right;
        case ContainerType::top:
            return TouchPriority::top;
    }
    return TouchPriority::left;
}

}  // namespace

bool WindowCtrl::battleRuns() const {
    return _steps.isBattle && _steps.isBattle();
}

std::optional<std::string>* WindowCtrl::slotOf(WinType type) {
    switch (type) {
        case WinType::first_full_one:
            return &first_full_one_win;
        case WinType::first_full_two:
            return &first_full_two_win;
        case WinType::first_unfull:
            return &first_unfull_win;
        default:
            return nullptr;
    }
}

void WindowCtrl::openByName(std::string_view key, std::any params, bool exclusive) {
    // 1. While a battle runs, every window but the message box waits for the main scene.
    if (battleRuns() && key != kBattleTimeWindow) {
        battle_win_list.push_back({std::string(key), std::move(params)});
        return;
    }
    // 2. The cached window, or a new one from the registry.
    auto window = cachedWin(key);
    if (!window) window = createWin(key);
    if (!window) {
        if (!key.empty()) {
            cclog("WindowCtrl: no window is registered for '%s'", std::string(key));
            ToastSink::getInstance().show(kNotUnlocked);
        }
        return;
    }
    const std::string name(key);
    // 3. A waiting window queues behind the current one.
    if (window->open_type == OpenType::wait) {
        if (cur_wait_win) {
            wait_win_list.push_back({name, std::move(params)});
            return;
        }
        cur_wait_win = name;
    }
    // 4. The slot rule: a window of a slot's type closes the earlier holder, which may be itself.
    if (exclusive) {
        if (auto* slot = slotOf(window->win_type)) {
            if (*slot) close(std::string(**slot));
            *slot = name;
        }
    }
    // 5. A window still shown closes first.
    if (window->parent() != nullptr) close(name);
    // A window disposed by those closings is out of reach of any later close: open a fresh one in its place.
    if (cachedWin(name) != window) {
        window = createWin(name);
        if (!window) return;
    }
    // 6.-8. Params, attach, the window's own open hook (which may retype it).
    window->params = std::move(params);
    const bool battle = battleRuns();
    auto& layers = GameLayerMgr::getInstance();
    const auto& layer = battle && layers.getBattleWinLayer() ? layers.getBattleWinLayer() : layers.getWinLayer();
    layer->addChild(window);
    window->open();
    // A window that closed itself in its own open hook (nothing to show) is done with: its close already took
    // it off the stack and the layer, freed its slot and handed on the wait turn. Putting it on the stack now
    // would leave it counted as open while nothing shows it.
    if (window->parent() == nullptr) return;
    // 9.-10. Shown, on top of the stack, with the touch.
    window->setVisible(true);
    // A key stands on the stack once, and the window just opened is the top. It can still stand lower when it
    // lost its parent without a close (a message box left on the battle's window layer when the battle ended).
    std::erase(open_win_list, name);
    open_win_list.push_back(name);
    setWinTouch();
    // 11.-13. What the window's type does to the HUD, the town and the window below.
    const WinType type = window->win_type;
    if (!isFull(type)) {
        cclog("This window doesn't need to be hidden at the top of the interface");
        return;
    }
    showMain(window->containerType.value_or(ContainerType::left));
    setTownShown(false);
    if (open_win_list.size() > 1 && hidesBelow(type)) {
        if (auto below = cachedWin(open_win_list[open_win_list.size() - 2])) below->setVisible(false);
    }
}

void WindowCtrl::close(std::string_view key) {
    const std::string name(key);
    const auto closing = cachedWin(name);
    const bool closedFull = closing && hasOpeningWinByName(name) && isFull(closing->win_type);
    // 1. The slot that holds key is free.
    for (auto* slot : {&first_full_one_win, &first_full_two_win, &first_unfull_win}) {
        if (*slot == name) {
            slot->reset();
            break;
        }
    }
    // 2. Off the stack, touch handed on, close hook, detached; disposed and forgotten when it asks to be.
    if (auto window = cachedWin(name)) {
        if (auto it = std::find(open_win_list.begin(), open_win_list.end(), name); it != open_win_list.end())
            open_win_list.erase(it);
        setWinTouch();
        window->close();
        window->removeFromParent(true);
        if (window->is_dispose) {
            window->dispose();
            if (auto again = win_dic.find(name); again != win_dic.end() && again->second == window)
                win_dic.erase(again);
            // The closing may run inside the window's own action or touch: it stays valid until the frame ends.
            engine::Director::getInstance().keepUntilFrameEnd(window);
            ComResMgr::getInstance().clearCache();
        }
    }
    // 3. The new top decides the town and the HUD; only it is shown again.
    if (!open_win_list.empty()) {
        if (auto top = cachedWin(open_win_list.back())) {
            if (isFull(top->win_type)) {
                setTownShown(false);
                showMain(top->containerType.value_or(ContainerType::left));
            } else {
                cclog("The bottom window doesn't need to be hidden in the top space");
                setTownShown(true);
                // An unfull window never moved the strips: they stand as the full window below it left them,
                // under the unfull windows. Only the close of a full window changes them.
                if (closedFull) showStripsUnderUnfull();
            }
            top->setVisible(true);
        }
    } else {
        setTownShown(true);
        showMain(ContainerType::left, true);
    }
    // 4. The next waiting window is the most recently queued one.
    if (cur_wait_win == name) {
        cur_wait_win.reset();
        if (!wait_win_list.empty()) {
            Pending next = std::move(wait_win_list.back());
            wait_win_list.pop_back();
            openByName(next.name, std::move(next.params));
        } else {
            Notifier::getInstance().dispatchCmd(CmdName::LastWaitWinClosed);
        }
    }
    // 5.
    if (open_win_list.empty()) Notifier::getInstance().dispatchCmd(CmdName::WINDOW_CLOSE_ALL);
}

void WindowCtrl::closeAllWin() {
    const std::vector<std::string> open = open_win_list;
    for (const auto& key : open)
        close(key);
}

std::shared_ptr<WindowBase> WindowCtrl::getWinByName(std::string_view key) {
    if (auto window = cachedWin(key)) return window;
    return createWin(key);
}

std::shared_ptr<WindowBase> WindowCtrl::createWin(std::string_view key) {
    if (key.empty()) return nullptr;
    const WindowRow* row = WindowRegistry::getInstance().find(key);
    if (row == nullptr) return nullptr;
    // Copied: the window's constructor or init may register further rows.
    const WindowRow made = *row;
    auto window = made.create();
    if (!window) return nullptr;
    window->containerType = made.containerType;
    window->win_type = made.win_type;
    if (made.open_type == OpenType::wait) window->open_type = OpenType::wait;
    window->setName(std::string(key));
    // The decorations go by the row's type, before any open hook can change it.
    const WinType type = made.win_type;
    if (type == WinType::first_full_one || type == WinType::first_full_two || type == WinType::second_full)
        window->addDefaultBg();
    if (type == WinType::first_unfull || type == WinType::second_unfull) window->addDefaultShadow();
    window->addLockBg();
    window->init();
    if (isFull(type)) window->addReturnBtn();
    window->adjustScal();
    win_dic[std::string(key)] = window;
    return window;
}

void WindowCtrl::cacheWin(std::shared_ptr<WindowBase> window) {
    auto key = window->name();
    win_dic[key] = std::move(window);
}

std::shared_ptr<WindowBase> WindowCtrl::cachedWin(std::string_view key) const {
    auto it = win_dic.find(key);
    return it == win_dic.end() ? nullptr : it->second;
}

void WindowCtrl::setMainUI(std::shared_ptr<engine::Node> left, std::shared_ptr<engine::Node> middle,
                           std::shared_ptr<engine::Node> right, std::weak_ptr<MainUIView> ui) {
    main_ui_left = std::move(left);
    main_ui_middle = std::move(middle);
    main_ui_right = std::move(right);
    main_ui = std::move(ui);
    showMain(ContainerType::left, true);
}

void WindowCtrl::setMainScene(std::weak_ptr<MainSceneView> town) {
    main_scene = std::move(town);
}

void WindowCtrl::setTownShown(bool shown) {
    if (auto town = main_scene.lock()) {
        town->townNode().setVisible(shown);
        town->setTouchEn(shown);
    }
}

void WindowCtrl::showMain(ContainerType containerType, bool all) {
    for (const auto* strip : {&main_ui_left, &main_ui_middle, &main_ui_right}) {
        if (*strip) (*strip)->removeFromParent(true);
    }
    std::vector<const std::shared_ptr<engine::Node>*> shown;
    if (all) {
        shown = {&main_ui_left, &main_ui_middle, &main_ui_right};
    } else if (containerType == ContainerType::left) {
        shown = {&main_ui_middle, &main_ui_right};
    } else if (containerType == ContainerType::middle) {
        shown = {&main_ui_right};
    } else if (containerType == ContainerType::only_middle) {
        shown = {&main_ui_middle};
    }
    const auto& layer = GameLayerMgr::getInstance().getWinLayer();
    for (const auto* strip : shown) {
        if (*strip) layer->addChild(*strip);
    }
    if (auto ui = main_ui.lock()) ui->enter();
}

void WindowCtrl::showStripsUnderUnfull() {
    const auto fullAt = std::find_if(open_win_list.rbegin(), open_win_list.rend(), [this](const std::string& key) {
        const auto window = cachedWin(key);
        return window && isFull(window->win_type);
    });
    if (fullAt == open_win_list.rend()) {
        showMain(ContainerType::left, true);
    } else {
        showMain(cachedWin(*fullAt)->containerType.value_or(ContainerType::left));
    }
    // The unfull windows above that full one go back over the strips, in their order, keeping what they run.
    const auto& layer = GameLayerMgr::getInstance().getWinLayer();
    for (auto it = fullAt.base(); it != open_win_list.end(); ++it) {
        const auto window = cachedWin(*it);
        if (!window || window->parent() != layer.get()) continue;
        window->removeFromParent(false);
        layer->addChild(window);
    }
}

void WindowCtrl::setWinTouch() {
    if (open_win_list.empty()) return;
    if (auto top = cachedWin(open_win_list.back())) {
        const int priority = priorityOf(top->containerType);
        top->defTouch(true);
        top->extTouch(true);
        top->defTouchPriority(priority);
        top->extTouchPriority(priority - 1);
    }
    if (open_win_list.size() > 1) {
        if (auto below = cachedWin(open_win_list[open_win_list.size() - 2])) {
            below->defTouch(false);
            below->extTouch(false);
            below->defTouchPriority(TouchPriority::base);
            below->extTouchPriority(TouchPriority::base);
        }
    }
}

void WindowCtrl::enter() {
    // A window still open on the battle's window layer (the message box) went with the battle: it closes now,
    // so that it leaves the stack and hands the touch back, and the windows under it take the touch again as
    // those above them close.
    const auto& town = GameLayerMgr::getInstance().getMainScene();
    const auto onTown = [&town](const engine::Node& node) {
        for (const engine::Node* n = node.parent(); n != nullptr; n = n->parent())
            if (n == town.get()) return true;
        return false;
    };
    const std::vector<std::string> stale = open_win_list;
    for (const auto& key : stale) {
        auto window = cachedWin(key);
        if (window && !onTown(*window)) close(key);
    }
    const std::vector<std::string> open = open_win_list;
    for (const auto& key : open) {
        if (auto window = cachedWin(key)) window->enter();
    }
    if (auto town = main_scene.lock()) town->enter();
    if (auto ui = main_ui.lock()) ui->enter();
    showAfterBattle();
}

void WindowCtrl::showAfterBattle() {
    std::vector<HeldBack> held = std::move(battle_win_list);
    battle_win_list.clear();
    for (auto& entry : held)
        openByName(entry.win_name, std::move(entry.params));
}

void WindowCtrl::updateMainBgMusic() {
    AudioEngine::getInstance().playMusic(SoundCfg::MainBgMusic, true);
}

bool WindowCtrl::hasOpeningWinByName(std::string_view key) const {
    return std::find(open_win_list.begin(), open_win_list.end(), key) != open_win_list.end();
}

std::optional<std::string> WindowCtrl::getCurFirshWinName() const {
    if (open_win_list.empty()) return std::nullopt;
    return open_win_list.front();
}

int WindowCtrl::getWaitWinNum() const {
    // Wait-type windows asked for during a battle are queued as well: they open, one after the other, once the
    // town is entered again, and the last of them to close raises LastWaitWinClosed like any other.
    const auto held = std::count_if(battle_win_list.begin(), battle_win_list.end(), [](const HeldBack& entry) {
        const WindowRow* row = WindowRegistry::getInstance().find(entry.win_name);
        return row != nullptr && row->open_type == OpenType::wait;
    });
    if (!wait_win_list.empty()) return static_cast<int>(wait_win_list.size() + held);
    return (cur_wait_win ? 1 : 0) + static_cast<int>(held);
}

}  // namespace framework
