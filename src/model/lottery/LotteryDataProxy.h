#pragma once
// The chest draw's free draws. Chest draws are not in the game yet: no free-draw state is held, so there is no
// red dot on the summon circle and no reminder of a free chest.

#include "base/Run.h"

namespace model {

class LotteryDataProxy : public base::Singleton<LotteryDataProxy> {
public:
    // The summon circle's red dot, checked every 30 s while the town lives.
    static void progressSchedule() {}
    // The reminder of the next free gold chest.
    void isCanAddOneOffNotice() {}

private:
    friend base::Singleton<LotteryDataProxy>;
    LotteryDataProxy() = default;
};

}  // namespace model
