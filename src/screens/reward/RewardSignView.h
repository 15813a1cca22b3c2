#pragma once
// The monthly sign-in as a tab of the reward centre: the month's grid, the count of days signed, and the rules
// button. It asks for the month when the model says so (at the first showing and after each 05:00 reset), draws
// the grid again when the month's replies come, and turns a touch that ends on a day into that day's window.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/AdaptScrollView.h"
#include "screens/reward/RewardCell.h"
#include "widgets/list/EmptyListLine.h"

namespace screens {

class RewardSignView : public RewardTabView {
public:
    static std::shared_ptr<RewardSignView> create();
    void enter() override;
    void update() override;

    [[nodiscard]] const std::shared_ptr<framework::AdaptScrollView>& grid() const { return scrolSign; }
    // The grid's content point of a touch that ends at this point of the screen.
    [[nodiscard]] engine::Vec2 contentPoint(engine::Vec2 at) const;

private:
    void onGridTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);
    void drawGrid();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> labSignCout;
    std::shared_ptr<engine::ui::Button> btnDesc;
    std::shared_ptr<framework::AdaptScrollView> scrolSign;
    widgets::EmptyListLine _noDays;
};

}  // namespace screens
