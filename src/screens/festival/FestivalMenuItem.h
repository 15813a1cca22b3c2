#pragma once
// One entry of the holiday window's menu: the entry's icon and title over a background that shows whether its
// view is the one shown, and a pulsing red dot while its kind has a reward to claim. A tap shows its view and
// remembers it as the player's pick.

#include <memory>

#include "screens/common/MenuPanel.h"
#include "screens/festival/FestivalCell.h"

namespace screens {

class FestivalMenuItem : public MenuPanelItem<FestivalCell> {
public:
    static std::shared_ptr<FestivalMenuItem> create(int entryId);

    // The first call sets the title and the icon; every call decides the red dot.
    void update(int entryId);

private:
    void init(int entryId);
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
};

}  // namespace screens
