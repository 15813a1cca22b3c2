#pragma once
// The quest feature's events.

#include "framework/EventKey.h"

namespace CmdName {

// The quest lists or the timed free energy changed: the quest window redraws.
inline constexpr Event<> UpdateTaskView{"CmdName.UpdateTaskView"};

}  // namespace CmdName
