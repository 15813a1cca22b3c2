/*
 * Prepares a guide window around a layout that must already hold "icon_cell" and "return_btn", and
 * hands back the icon so the caller can fill it later.
 */
#include "screens/hero/ObtainGuide.h"

#include "engine/ui/Button.h"
#include "framework/ComResMgr.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"
#include "widgets/ItemIcon.h"

namespace screens::ObtainGuide {

std::shared_ptr<widgets::ItemIcon> setUp(framework::WindowBase& window, engine::ui::Widget& layout) {
    auto& resources = framework::ComResMgr::getInstance();
    resources.loadRes("ui/dungeon/chapter/dgui_build.plist", "ui/dungeon/chapter/dgui_build.pvr.ccz");
    resources.loadRes("ui/activate/activate.plist", "ui/activate/activate.pvr.ccz");
    auto icon = widgets::ItemIcon::create();
    auto cell = layout.get<engine::ui::Widget>("icon_cell");
    // Half the cell's size is its middle, whatever size the layout gives it.
    icon->setPosition(cell->contentSize().width / 2, cell->contentSize().height / 2);
    cell->addChildWidget(icon);
    // The handler holds the window by reference and reads its name at the tap, so the window must
    // outlive it.
    layout.get<engine::ui::Button>("return_btn")->onTap({window, "close", [&window] {
                                                             framework::WindowCtrl::getInstance().close(window.name());
                                                         }});
    return icon;
}

}  // namespace screens::ObtainGuide
