#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"

namespace app::windows {

void addCommonWindows(framework::WindowRegistry& rows) {
    // The shared windows come with the widgets that they are built from.
    (void)rows;
}

}  // namespace app::windows
