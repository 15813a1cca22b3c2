/*
 * Passes one registry through the feature functions in a fixed order, the common windows first and
 * the guide windows last.
 */
#include "app/windows/Windows.h"

namespace app::windows {

void addAll(framework::WindowRegistry& rows) {
    addCommonWindows(rows);
    addLoginWindows(rows);
    addBagWindows(rows);
    addQuestWindows(rows);
    addRoleWindows(rows);
    addSettingsWindows(rows);
    addHeroWindows(rows);
    addTeamWindows(rows);
    addPetWindows(rows);
    addDungeonWindows(rows);
    addGuideWindows(rows);
}

}  // namespace app::windows
