#pragma once
// The base of the newer windows: a window whose touch group is built on demand and is its uiLayer, with loading a
// layout into it, switching between several layouts (optionally kept alive for reuse), typed look-up of widgets
// by name, a params setter for views shown outside the window controller, and closing itself.
//
//   class GuardView : public framework::AbstView {
//   public:
//       static std::shared_ptr<WindowBase> create() {
//           auto view = std::make_shared<GuardView>();
//           view->ctor();
//           return view;
//       }
//       void ctor() { _initData(); _initUI(); }  // a derived view runs its own hooks
//       void _initUI() override { _updateWidget("ui/rescontend/guard_situation.ExportJson", true); }
//   };
//
// As with a base constructor, the hooks that run while the base is built are the base's own (empty): a derived
// view calls its _initData and _initUI itself.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"

namespace framework {

class AbstView : public WindowBase {
public:
    AbstView();
    static std::shared_ptr<AbstView> create() { return std::make_shared<AbstView>(); }

    // Sets params; the battle scene's own window manager passes them so.
    void setParam(std::any value) { params = std::move(value); }
    // Asks the window controller to close the window of this view's name.
    void closeBySelf();
    // Releases the cached layouts.
    void dispose() override;
    void enter() override {}

    [[nodiscard]] const std::string& currentPath() const { return _currentPath; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& currentWidget() const { return _currentWidget; }

protected:
    // The hooks of construction, empty here.
    virtual void _initData() {}
    virtual void _initUI() {}

    // Builds the touch group once; it becomes uiLayer.
    void _initLayer();
    // Adds the layout of path to the touch group: views with one layout call it once.
    void _initWidget(std::string_view path);
    // Shows the layout of path in place of the current one; a cached layout is loaded once and comes back as it
    // was left, an uncached one is loaded afresh each time.
    void _updateWidget(std::string_view path, bool cache = false);
    // The widget of that name and type anywhere in the touch group, or nothing.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> _getWidget(std::string_view name) const {
        if (!_widgetGroup) return nullptr;
        return std::dynamic_pointer_cast<T>(_widgetGroup->find(name));
    }

    std::shared_ptr<engine::ui::TouchGroup> _widgetGroup;
    std::map<std::string, std::shared_ptr<engine::ui::Widget>, std::less<>> _widgetDict;
    std::shared_ptr<engine::ui::Widget> _currentWidget;
    std::string _currentPath;
    // Derived views keep their own open state here; the base never changes it.
    bool _isOpen = false;
};

}  // namespace framework
