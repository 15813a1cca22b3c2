/*
 * Ties the gender window's key to its screen class, as a second-level window in the right
 * container.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/login/GenderKeys.h"
#include "screens/login/GenderScene.h"

namespace app::windows {

void addLoginWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    rows.add<screens::GenderScene>(CmdName::GENDER_SCENE, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
