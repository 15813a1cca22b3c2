#pragma once
// The windows that close a battle (victory, defeat, damage statistics, end of replay). They are shown on the
// battle scene's own window layer, not through the window controller. Each is made the first time its key is
// opened and kept for the run, so that a later battle reuses it; every opening fills it afresh.
//
//   auto& windows = screens::BattleWindowManager::getInstance();
//   windows.setWindowLayer(layer->getWindowLayer());            // each new battle scene
//   windows.openWindow(model::BattleWindowType::FAIL_VIEW, result);
//   windows.closeAllWindow();                                   // the scene's teardown

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Run.h"
#include "engine/scene/Node.h"
#include "framework/AbstView.h"

namespace screens {

// The contract of an in-battle window: made with its layout and widgets, then at every opening given its
// parameters (setParam) and filled from them (open); close tidies it before it leaves the layer.
class BattleWindow : public framework::AbstView {
public:
    // The dimming shadow of the window base at this opacity, and the window fitted to the screen.
    void addShadow(std::uint8_t opacity);
    [[nodiscard]] bool isOpen() const { return _isOpen; }
};

class BattleWindowManager : public base::Singleton<BattleWindowManager> {
public:
    using Factory = std::function<std::shared_ptr<BattleWindow>()>;

    // The layer that windows are added to; the battle scene sets it each time it builds its layers.
    void setWindowLayer(const std::shared_ptr<engine::Node>& layer) { _windowLayer = layer; }
    // Makes the key's window on its first use, gives it the parameters, opens it and adds it to the layer. A key
    // without a window class does nothing.
    void openWindow(std::string_view key, std::any param);
    // Closes the window and takes it off its layer; nothing for a window never made or not on a layer.
    void closeWindow(std::string_view key);
    // Every window made so far: closed when it is on a layer, and taken off it.
    void closeAllWindow();

    // The window made for the key, or nothing.
    [[nodiscard]] std::shared_ptr<BattleWindow> window(std::string_view key) const;
    // Whether the key's window is on a layer.
    [[nodiscard]] bool isShown(std::string_view key) const;

private:
    friend base::Singleton<BattleWindowManager>;
    BattleWindowManager();

    std::map<std::string, Factory, std::less<>> _windowSeedDict;
    std::map<std::string, std::shared_ptr<BattleWindow>, std::less<>> _windowDict;
    std::weak_ptr<engine::Node> _windowLayer;
};

}  // namespace screens
