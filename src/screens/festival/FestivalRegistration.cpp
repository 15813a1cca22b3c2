// The holiday events: their window. Nothing in the game asks for the holiday progress, whose reply alone opens it.

#include "framework/WindowRegistry.h"
#include "model/festival/FestivalKeys.h"
#include "screens/Registrations.h"
#include "screens/festival/FestivalView.h"

namespace screens {

void registerFestival(const Registration& /*r*/) {
    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    framework::WindowRegistry::getInstance().add<FestivalView>(CmdName::FestivalView, ContainerType::right,
                                                               WinType::second_unfull);
}

}  // namespace screens
