#pragma once
// The arena's requests. So far the one that the developer console sends: the reset of challenges, cooldown or
// opponents; its answer belongs to the arena's own handlers.

#include "base/Run.h"
#include "framework/IManager.h"
#include "model/arena/ArenaHelper.h"

namespace model {

class ArenaManager : public base::Singleton<ArenaManager>, public framework::IManager {
public:
    void sendArenaResetReq(ArenaHelper::Reset type);

private:
    friend base::Singleton<ArenaManager>;
    ArenaManager() : IManager("Arena Debug") {}
};

}  // namespace model
