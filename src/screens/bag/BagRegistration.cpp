// The bag: its snapshot, the holdings push's bag, the bag's repair and its windows.

#include "framework/ComSender.h"
#include "framework/SpecialErrCodeMgr.h"
#include "framework/WindowRegistry.h"
#include "model/item/BagKeys.h"
#include "model/item/ItemManager.h"
#include "model/role/CharacterManager.h"
#include "protocol/role.pb.h"
#include "screens/Registrations.h"
#include "screens/bag/BackPackView.h"
#include "screens/bag/ItemCountViews.h"
#include "screens/bag/ItemUpgradeView.h"

namespace screens {

// Hooks the item manager into the steps of three other managers and names the windows, so that
// those can reach the bag without knowing its classes.
void registerBag(const Registration& /*r*/) {
    auto& items = model::ItemManager::getInstance();
    model::CharacterManager::getInstance().snapshotSteps().add(model::SnapshotPlace::backPack, "initBackPackData",
                                                               {&items, &model::ItemManager::applySnapshotBag});
    framework::ComSender::getInstance().transformSteps().add(framework::TransformPlace::bag, "replaceBag",
                                                             {&items, &model::ItemManager::applyTransformBag});
    // The lambda hands on just the bag part of the repair reply. It captures the manager itself by
    // reference, not a local of this function, so it can run after the function has returned.
    framework::SpecialErrCodeMgr::getInstance().repairSteps().add(
        framework::RepairType::bag, "replaceBag",
        {items, "repairBag", [&items](const pb::role_fix_info_rsp& reply) { items.applyRepairBag(reply.bag_info()); }});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // The count windows return these same names from key() to close themselves, and ItemInfoView
    // opens windows by them, so a row's name has to match in all these places.
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<BackPackView>(CmdName::BACKPACK_VIEW, ContainerType::left, WinType::first_full_two);
    rows.add<BatchUseItemView>(CmdName::BatchUseItemView, ContainerType::right, WinType::second_unfull);
    rows.add<ItemSellView>(CmdName::BACKPACK_SELL_VIEW, ContainerType::left, WinType::second_unfull);
    rows.add<ItemUpgradeView>(CmdName::ItemUpgradeView, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
