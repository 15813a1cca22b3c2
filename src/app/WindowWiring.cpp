#include "app/WindowWiring.h"

#include "app/windows/Windows.h"
#include "framework/WindowRegistry.h"

namespace app {

void wireWindows() {
    windows::addAll(framework::WindowRegistry::getInstance());
}

}  // namespace app
