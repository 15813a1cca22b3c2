/*
 * Ties the bag's window keys to their screen classes, each with its container and window type.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/item/BagKeys.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/ItemCountViews.h"
#include "screens/bag/ItemUpgradeView.h"

namespace app::windows {

void addBagWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // The keys come from the model's headers, so code that opens a window need not include its
    // screen class.
    rows.add<screens::BackPackView>(CmdName::BACKPACK_VIEW, ContainerType::left, WinType::first_full_two);
    rows.add<screens::BatchUseItemView>(CmdName::BatchUseItemView, ContainerType::right, WinType::second_unfull);
    // Key and class differ in name here: search for both when changing this window.
    rows.add<screens::ItemSellView>(CmdName::BACKPACK_SELL_VIEW, ContainerType::left, WinType::second_unfull);
    rows.add<screens::ItemUpgradeView>(CmdName::ItemUpgradeView, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
