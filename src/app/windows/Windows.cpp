#include "app/windows/Windows.h"

namespace app::windows {

void addAll(framework::WindowRegistry& rows) {
    addCommonWindows(rows);
    addLoginWindows(rows);
    addRoleWindows(rows);
}

}  // namespace app::windows
