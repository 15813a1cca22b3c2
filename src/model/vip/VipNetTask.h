#pragma once
// The VIP window's requests. The VIP window and its gift list are not in the game yet, so nothing asks the server
// for them and there is no reply to hear; the town's start makes it at every login, as it will with the window.

#include "base/Run.h"

namespace model {

class VipNetTask : public base::Singleton<VipNetTask> {
private:
    friend base::Singleton<VipNetTask>;
    VipNetTask() = default;
};

}  // namespace model
