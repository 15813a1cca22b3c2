#pragma once
// One tab of the reward centre's menu: the tab's icon and title over a background that shows whether it is the
// shown tab, and a pulsing red dot while its kind has a reward waiting. A tap shows its tab and remembers it as
// the player's choice.

#include <memory>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "screens/reward/RewardCell.h"

namespace screens {

class RewardMenuItem : public RewardCell {
public:
    static constexpr int kTipTag = 2866;

    static std::shared_ptr<RewardMenuItem> create(int kind);

    // The first call sets the title and the icon; every call decides the red dot.
    void update(int kind);
    // true: the shown tab's background; false: the plain one.
    void setBright(bool selected);
    void showNewsTip();
    void hideNewsTip();
    [[nodiscard]] bool hasNewsTip() const;

    int key = 0;
    bool is_init = false;

private:
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> img_bg;
    std::shared_ptr<engine::ui::ImageView> img_icon;
    std::shared_ptr<engine::ui::Label> lab_title;
};

}  // namespace screens
