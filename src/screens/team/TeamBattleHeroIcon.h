#pragma once
// One battle slot of the formation window: the plate of its row (back, middle or front) and the figure of the
// hero who stands there.

#include <memory>

#include "screens/team/TeamSlotIcon.h"

namespace screens {

class TeamBattleHeroIcon : public TeamSlotIcon {
public:
    static std::shared_ptr<TeamBattleHeroIcon> create() { return std::make_shared<TeamBattleHeroIcon>(); }

    // The row of the slot (limitStand: Back 3, Middle 2, Front 1), which also picks the plate.
    void setDefaultPos(int row);
    [[nodiscard]] int getDefaultPos() const { return _defaultPos; }

private:
    int _defaultPos = 0;
};

}  // namespace screens
