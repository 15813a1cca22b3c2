// The login's windows: the gender choice.

#include "framework/WindowRegistry.h"
#include "model/login/GenderKeys.h"
#include "screens/Registrations.h"
#include "screens/login/GenderScene.h"

namespace screens {

void registerLogin(const Registration& /*r*/) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    // Binds the window's command to its class, its container and its window type. The Registration
    // argument stays unnamed, as nothing in this function needs it.
    framework::WindowRegistry::getInstance().add<GenderScene>(CmdName::GENDER_SCENE, ContainerType::right,
                                                              WinType::second_unfull);
}

}  // namespace screens
