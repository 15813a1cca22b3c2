#pragma once
// What the reward centre's switcher keeps and refreshes: a tab view (entered and brought up to date at each
// showing) and a cell of a tab view (brought up to date from its record). Both are widgets that the switcher's
// cache keeps alive while they are off the screen.

#include <memory>

#include "engine/ui/Layout.h"

namespace screens {

class RewardCell : public engine::ui::Layout {
public:
    virtual void update() {}
};

class RewardTabView : public engine::ui::Layout {
public:
    virtual void enter() {}
    virtual void update() {}
};

}  // namespace screens
