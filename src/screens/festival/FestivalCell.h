#pragma once
// What the holiday render manager keeps and refreshes: a view of one entry (entered at each showing) and a reward
// row of a view (brought up to date from the entry's progress). Both are widgets that the manager's cache keeps
// alive while they are off the screen.

#include "engine/ui/Layout.h"

namespace screens {

class FestivalCell : public engine::ui::Layout {
public:
    virtual void update() {}
};

class FestivalTabView : public engine::ui::Layout {
public:
    virtual void enter() {}
};

}  // namespace screens
