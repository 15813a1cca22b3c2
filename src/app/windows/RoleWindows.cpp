/*
 * Ties the role windows' keys to their screen classes, all in the right container, with a window
 * type and, for one of them, an open type.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/role/ActivateKeys.h"
#include "model/role/RoleKeys.h"
#include "screens/role/ActivateScene.h"
#include "screens/role/BuyCoinScene.h"
#include "screens/role/BuyMultCoinScene.h"
#include "screens/role/CheckPhysicalScene.h"

namespace app::windows {

void addRoleWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::OpenType;
    using framework::WindowHelper::WinType;
    rows.add<screens::BuyCoinScene>(CmdName::Character_buyCoin, ContainerType::right, WinType::second_unfull);
    // A separate key and class from the single purchase above, with the same placement.
    rows.add<screens::BuyMultCoinScene>(CmdName::Character_buyMultCoin, ContainerType::right, WinType::second_unfull);
    // The energy pop-up stands on the message layer by itself (CheckPhysicalScene::show); nothing opens this key.
    rows.add<screens::CheckPhysicalScene>(CmdName::Character_checkPhysicalScene, ContainerType::right,
                                          WinType::second_full);
    // Names the wait open type, which the rows above leave to the default of add.
    rows.add<screens::ActivateScene>(CmdName::Comm_Activate, ContainerType::right, WinType::second_unfull,
                                     OpenType::wait);
}

}  // namespace app::windows
