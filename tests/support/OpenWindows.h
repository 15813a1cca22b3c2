#pragma once
// The windows of the window controller as a test reads them: whether one is open, and a widget or a label's text
// found by name inside one window, since several windows share names such as btn_add or btn_upgrade.
//
//   EXPECT_TRUE(test::isOpen(CmdName::Pet_View.name));
//   EXPECT_EQ(test::labelOf(CmdName::Pet_View.name, "lab_pet_lev"), "Lv.1");

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/TouchGroup.h"
#include "framework/WindowBase.h"
#include "framework/WindowCtrl.h"

namespace test {

inline bool isOpen(std::string_view key) {
    return framework::WindowCtrl::getInstance().hasOpeningWinByName(key);
}

// The widget of that name in the window's layout; null while the window was never made.
inline engine::ui::WidgetPtr in(std::string_view key, std::string_view name) {
    auto win = framework::WindowCtrl::getInstance().cachedWin(key);
    return win ? win->uiLayer->find(name) : nullptr;
}

// The label's text, or a text that names the missing label, so that a failed comparison says which.
inline std::string labelOf(std::string_view key, std::string_view name) {
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(in(key, name));
    return label ? label->text() : "(no label " + std::string(name) + ")";
}

}  // namespace test
