#pragma once
// How a window sits in the main scene: its container type (touch priority and the HUD strips left over it, see
// TouchPriority.h), its window type (its slot, what it hides, its decorations) and whether it waits for other
// waiting windows.

#include "framework/TouchPriority.h"

namespace framework::WindowHelper {

using framework::ContainerType;

// 0 is a window that no registry row has typed yet.
enum class WinType {
    first_full_one = 1,
    first_full_two = 2,
    first_unfull = 3,
    second_full = 4,
    second_unfull = 5,
    third_full = 6,
    third_unfull = 7,
};

enum class OpenType { immed = 1, wait = 2 };

}  // namespace framework::WindowHelper
