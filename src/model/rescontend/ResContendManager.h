#pragma once
// The resource dungeon contention's model. So far it holds the player's guard demons, which the feature fills;
// a player who has not met the feature has none.

#include <map>

#include "base/Run.h"

namespace model {

// One of the player's guard demons.
struct GuardData {
    int id = 0;  // the guard's base id
    int stars = 0;
};

class ResContendManager : public base::Singleton<ResContendManager> {
public:
    // The player's guard of that base id, or nothing.
    [[nodiscard]] GuardData* getGuardData(int id);

private:
    friend base::Singleton<ResContendManager>;
    ResContendManager() = default;

    std::map<int, GuardData> _guards;
};

}  // namespace model
