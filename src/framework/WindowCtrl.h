#pragma once
// The window controller: every window of the main scene but the town and the HUD is opened and closed through it
// by its key. It creates a window from the registry on first use and keeps it, attaches it to the window layer,
// calls its hooks, hands touch to the top window, lets the window's type decide what it replaces or hides and
// which HUD strips stand over it, queues the windows that wait for one another, and holds back every window but
// the message box while a battle runs, until the main scene is in front again.
//
//   auto& windows = framework::WindowCtrl::getInstance();
//   windows.open(CmdName::BACKPACK_SELL_VIEW, SellParams{.itemId = id});
//   windows.open(CmdName::Hero_List_View, {}, /*exclusive=*/false);  // keeps the bag open below it
//   windows.close(CmdName::BACKPACK_SELL_VIEW);
//
// Every operation may be re-entered from the hooks and events it runs; each step reads the state as the step
// before it left it.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Callback.h"
#include "base/Run.h"
#include "framework/EventKey.h"
#include "framework/MainViews.h"
#include "framework/WindowBase.h"

namespace framework {

class WindowCtrl : public base::Singleton<WindowCtrl> {
public:
    // What the controller asks of the layers above it; the battle's registration fills it in.
    struct Steps {
        // "Is a battle running": none means no battle.
        base::Callback<bool()> isBattle;
    };
    void setSteps(Steps steps) { _steps = std::move(steps); }

    // Shows the window of key with params. Only exclusive false skips the slot rule (a full window of one slot
    // closing the earlier holder of that slot). A key without a row changes nothing and toasts that the feature
    // is not unlocked yet.
    template <class P>
    void open(const WindowKey<P>& key, std::type_identity_t<P> params, bool exclusive = true) {
        openByName(key.name, std::any(std::move(params)), exclusive);
    }
    template <class P>
    void open(const WindowKey<P>& key) {
        openByName(key.name, std::any(), true);
    }
    void openByName(std::string_view key, std::any params = {}, bool exclusive = true);

    // Closes the window of key; any key may be given, open or not, cached or not.
    template <class P>
    void close(const WindowKey<P>& key) {
        close(key.name);
    }
    void close(std::string_view key);
    // Closes every window open when the call begins, from the bottom of the stack up.
    void closeAllWin();

    // The cached window of key, created from the registry when there is none, without opening it.
    std::shared_ptr<WindowBase> getWinByName(std::string_view key);
    // A new window from the registry row of key, decorated by its type and cached; nothing for an empty key or
    // a key without a row.
    std::shared_ptr<WindowBase> createWin(std::string_view key);
    // Enters a window into the cache under its name.
    void cacheWin(std::shared_ptr<WindowBase> window);
    // The cached window of key, or nothing.
    [[nodiscard]] std::shared_ptr<WindowBase> cachedWin(std::string_view key) const;

    // The HUD registers its three strips (touch groups) and itself; all three strips go on the window layer.
    void setMainUI(std::shared_ptr<engine::Node> left, std::shared_ptr<engine::Node> middle,
                   std::shared_ptr<engine::Node> right, std::weak_ptr<MainUIView> ui);
    [[nodiscard]] std::shared_ptr<MainUIView> getMainUI() const { return main_ui.lock(); }
    void setMainScene(std::weak_ptr<MainSceneView> town);
    [[nodiscard]] std::shared_ptr<MainSceneView> getMainScene() const { return main_scene.lock(); }

    // Puts the HUD strips that stand over a full window of containerType (all of them when all) back on top of
    // the window layer, then lets the HUD restart itself.
    void showMain(ContainerType containerType, bool all = false);
    // Hands touch to the top window and takes it from the one directly below.
    void setWinTouch();
    // The main scene is in front again: each open window's enter, the town's and the HUD's, then the windows
    // held back during the battle.
    void enter();
    // Opens the windows requested during a battle, in the order requested.
    void showAfterBattle();
    // The main scene's music, looping; scene control calls it after enter().
    void updateMainBgMusic();

    [[nodiscard]] bool hasWin() const { return !open_win_list.empty(); }
    [[nodiscard]] int getOpenWinNum() const { return static_cast<int>(open_win_list.size()); }
    [[nodiscard]] bool hasOpeningWinByName(std::string_view key) const;
    // The earliest opened window still open, or nothing.
    [[nodiscard]] std::optional<std::string> getCurFirshWinName() const;
    // The keys of the open windows, bottom first.
    [[nodiscard]] const std::vector<std::string>& openWins() const { return open_win_list; }
    // How many wait-type windows are still to be closed: the queued ones, or 1 for the current one alone, and
    // with either the wait-type ones that a running battle holds back.
    [[nodiscard]] int getWaitWinNum() const;

private:
    friend base::Singleton<WindowCtrl>;
    WindowCtrl() = default;

    // A wait-type window queued behind the current one.
    struct Pending {
        std::string name;
        std::any params;
    };
    // A window asked for while a battle ran.
    struct HeldBack {
        std::string win_name;
        std::any params;
    };

    [[nodiscard]] bool battleRuns() const;
    // The slot of a window type, or none for the types without one.
    std::optional<std::string>* slotOf(WindowHelper::WinType type);
    void setTownShown(bool shown);
    // After a full window closed under an unfull top: the strips of the full window now highest (all three when
    // none is left), attached under the unfull windows above it, as they stood before the closed one opened.
    void showStripsUnderUnfull();

    Steps _steps;
    std::map<std::string, std::shared_ptr<WindowBase>, std::less<>> win_dic;
    std::vector<std::string> open_win_list;
    std::optional<std::string> first_full_one_win;
    std::optional<std::string> first_full_two_win;
    std::optional<std::string> first_unfull_win;
    std::optional<std::string> cur_wait_win;
    std::vector<Pending> wait_win_list;
    std::vector<HeldBack> battle_win_list;
    std::weak_ptr<MainSceneView> main_scene;
    std::weak_ptr<MainUIView> main_ui;
    std::shared_ptr<engine::Node> main_ui_left;
    std::shared_ptr<engine::Node> main_ui_middle;
    std::shared_ptr<engine::Node> main_ui_right;
};

}  // namespace framework
