/*
 * Loads layouts into a touch group that is built on first need, and swaps them by path.
 * _updateWidget keeps one current layout in the group and, when asked, holds layouts in
 * _widgetDict for reuse until dispose.
 */
#include "framework/AbstView.h"

#include "engine/ui/LayoutCache.h"
#include "framework/WindowCtrl.h"

namespace framework {

AbstView::AbstView() {
    // Only the base's own (empty) hooks can run here.
    _initData();
    _initUI();
}

void AbstView::closeBySelf() {
    WindowCtrl::getInstance().close(name());
}

void AbstView::_initLayer() {
    if (_widgetGroup) return;
    createUiLayer();
    _widgetGroup = uiLayer;
}

void AbstView::_initWidget(std::string_view path) {
    _initLayer();
    _widgetGroup->addWidget(engine::ui::loadLayout(path));
}

void AbstView::_updateWidget(std::string_view path, bool cache) {
    // Asking for the path already current does nothing, even with another cache value.
    if (path == _currentPath) return;
    _currentPath = std::string(path);
    _initLayer();
    if (_currentWidget) _widgetGroup->removeChild(_currentWidget, false);
    std::shared_ptr<engine::ui::Widget> layout;
    if (auto it = _widgetDict.find(path); it != _widgetDict.end()) {
        layout = it->second;
    } else {
        layout = engine::ui::loadLayout(path);
        // With caching, going from A to B and back to A shows the same A object, its widgets'
        // state intact.
        if (cache) _widgetDict.emplace(std::string(path), layout);
    }
    _widgetGroup->addWidget(layout);
    _currentWidget = layout;
}

void AbstView::dispose() {
    for (auto& [path, layout] : _widgetDict)
        layout->removeFromParent(true);
    _widgetDict.clear();
}

}  // namespace framework
