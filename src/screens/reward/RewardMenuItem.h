#pragma once
// One tab of the reward centre's menu: the tab's icon and title over a background that shows whether it is the
// shown tab, and a pulsing red dot while its kind has a reward waiting. A tap shows its tab and remembers it as
// the player's choice.

#include <memory>

#include "screens/common/MenuPanel.h"
#include "screens/reward/RewardCell.h"

namespace screens {

class RewardMenuItem : public MenuPanelItem<RewardCell> {
public:
    static std::shared_ptr<RewardMenuItem> create(int kind);

    // The first call sets the title and the icon; every call decides the red dot.
    void update(int kind);

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
};

}  // namespace screens
