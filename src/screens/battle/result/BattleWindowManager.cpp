/*
 * Keeps one window per key, made by a stored factory at the key's first opening and reused
 * afterwards. Having a parent is what counts as being shown: opening attaches the window to the
 * layer, closing detaches it, and the dictionary keeps it alive in between.
 */
#include "screens/battle/result/BattleWindowManager.h"

#include "engine/render/ColorLayer.h"
#include "model/core/BattleEnums.h"
#include "screens/battle/result/BattleFailView.h"
#include "screens/battle/result/BattlePlaybackView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleStatisticView.h"

namespace screens {

namespace WT = model::BattleWindowType;

void BattleWindow::addShadow(std::uint8_t opacity) {
    addDefaultShadow();
    shadow->setOpacity(opacity);
    // Under the layout, which was built first.
    shadow->setLocalZOrder(-1);
    adjustScal();
}

BattleWindowManager::BattleWindowManager() {
    // The lambdas put off creation, so a window's layout is not built before its key is first
    // opened.
    _windowSeedDict.emplace(WT::SETTLEMENT_VIEW, [] { return BattleSettlementView::create(); });
    _windowSeedDict.emplace(WT::FAIL_VIEW, [] { return BattleFailView::create(); });
    _windowSeedDict.emplace(WT::STATISTIC_VIEW, [] { return BattleStatisticView::create(); });
    _windowSeedDict.emplace(WT::PLAYBACK_VIEW, [] { return BattlePlaybackView::create(); });
}

void BattleWindowManager::openWindow(std::string_view key, std::any param) {
    const auto seed = _windowSeedDict.find(key);
    // An unknown key stops here, before any window is made or changed.
    if (seed == _windowSeedDict.end()) return;
    auto found = _windowDict.find(key);
    if (found == _windowDict.end()) {
        auto made = seed->second();
        made->setName(std::string(key));
        found = _windowDict.emplace(std::string(key), std::move(made)).first;
    }
    // This reference stays valid even if open() leads to another window being made, since
    // inserting into a std::map does not move its elements.
    const auto& window = found->second;
    // Parameters go in before open(), which fills the window from them.
    window->setParam(std::move(param));
    // On the layer before it opens, so that what the opening starts runs in the shown scene; a window opened
    // again (statistics over statistics) comes to the top.
    if (window->parent() != nullptr) window->removeFromParent(false);
    if (const auto layer = _windowLayer.lock()) layer->addChild(window);
    window->open();
}

void BattleWindowManager::closeWindow(std::string_view key) {
    const auto found = _windowDict.find(key);
    if (found == _windowDict.end() || found->second->parent() == nullptr) return;
    // The window tidies itself while it is still on the layer; a second call finds no parent and
    // returns above.
    found->second->close();
    found->second->removeFromParent(false);
}

void BattleWindowManager::closeAllWindow() {
    for (const auto& [key, window] : _windowDict) {
        if (window->parent() == nullptr) continue;
        window->close();
        window->removeFromParent(false);
    }
}

// Also returns a window that is closed at the moment; isShown() tells the two states apart.
std::shared_ptr<BattleWindow> BattleWindowManager::window(std::string_view key) const {
    const auto found = _windowDict.find(key);
    return found == _windowDict.end() ? nullptr : found->second;
}

bool BattleWindowManager::isShown(std::string_view key) const {
    const auto found = _windowDict.find(key);
    return found != _windowDict.end() && found->second->parent() != nullptr;
}

}  // namespace screens
