#pragma once
// One entry of the holiday window's menu: the entry's icon and title over a background that shows whether its
// view is the one shown, and a pulsing red dot while its kind has a reward to claim. A tap shows its view and
// remembers it as the player's pick.

#include <memory>

#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "screens/festival/FestivalCell.h"

namespace screens {

class FestivalMenuItem : public FestivalCell {
public:
    static constexpr int kTipTag = 2866;

    static std::shared_ptr<FestivalMenuItem> create(int entryId);

    // The first call sets the title and the icon; every call decides the red dot.
    void update(int entryId);
    // true: the picked entry's background; false: the plain one.
    void setBright(bool picked);
    void showNewsTip();
    void hideNewsTip();
    [[nodiscard]] bool hasNewsTip() const;

    int key = 0;
    bool is_init = false;

private:
    void init(int entryId);
    void onTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> img_bg;
    std::shared_ptr<engine::ui::ImageView> img_icon;
    std::shared_ptr<engine::ui::Label> lab_title;
};

}  // namespace screens
