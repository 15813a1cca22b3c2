/*
 * Fills the layout, menu, title and panel fields that a derived window works with, so
 * buildMenuPanel has to run before menu() or panel() can return a widget.
 */
#include "screens/common/MenuPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/WindowCtrl.h"

namespace screens {

void MenuPanelWindow::buildMenuPanel(const char* layout, std::string_view key) {
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadOtherRes();
    resources.loadRes("ui/reward/activity.plist", "ui/reward/activity.png");
    _layout = engine::ui::loadLayout(layout);
    createUiLayer().addWidget(_layout);
    _menu = _layout->get<engine::ui::ListView>("list_menu");
    _title = _layout->get<engine::ui::Label>("lab_title");
    _panel = _layout->get<engine::ui::Widget>("panel_view");
    // The key is copied into a string held by the handler, because the text behind the view passed
    // in may be gone by the time of the tap.
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [window = std::string(key)] {
                                                              framework::WindowCtrl::getInstance().close(window);
                                                          }});
}

}  // namespace screens
