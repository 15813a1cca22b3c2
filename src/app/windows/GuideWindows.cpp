/*
 * Ties the guide's window keys to their screen classes, all in the right container.
 */
#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"
#include "model/guide/GuideKeys.h"
#include "screens/guide/GuideCreateNameScene.h"
#include "screens/guide/GuideHeroAnimScene.h"
#include "screens/guide/GuideScene.h"

namespace app::windows {

void addGuideWindows(framework::WindowRegistry& rows) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Sits one window level above the two scenes below, which are second-level.
    rows.add<screens::GuideScene>(CmdName::Comm_Guide, ContainerType::right, WinType::third_unfull);
    rows.add<screens::GuideHeroAnimScene>(CmdName::GuideHeroAnimScene, ContainerType::right, WinType::second_unfull);
    // The key speaks of a nickname, the class of creating a name; both mean this row.
    rows.add<screens::GuideCreateNameScene>(CmdName::NICKNAME_SCENE, ContainerType::right, WinType::second_unfull);
}

}  // namespace app::windows
