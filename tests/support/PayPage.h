#pragma once
// The pay page of the VIP window as a journey finds it: the cell of a goods while the page shows it.
//
//   ASSERT_TRUE(player.waitFor([] { return test::payCell("4") != nullptr; }, "the pay page", 3));
//   ASSERT_TRUE(player.tap(test::payCell("4")->button()));

#include <memory>
#include <string>

#include "framework/WindowCtrl.h"
#include "model/core/VipKeys.h"
#include "screens/vip/PayDetailView.h"
#include "screens/vip/PayItem.h"
#include "screens/vip/VipScene.h"

namespace test {

// The goods' cell on the shown pay page, or nothing while the window, its page or the cell is not there.
inline std::shared_ptr<screens::PayItem> payCell(const std::string& goods) {
    const auto scene = std::dynamic_pointer_cast<screens::VipScene>(
        framework::WindowCtrl::getInstance().cachedWin(CmdName::Vip_View.name));
    if (!scene || !scene->payGrid()) return nullptr;
    const auto& cells = scene->payGrid()->cells();
    const auto found = cells.find(goods);
    return found == cells.end() || !found->second->parent() ? nullptr : found->second;
}

}  // namespace test
