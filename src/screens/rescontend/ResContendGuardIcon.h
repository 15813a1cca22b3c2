#pragma once
// The icon of a guard demon or of a guardian monster: a framed picture "monster_<n>.png", a position badge, and up
// to five stars centred under it, closer together the more there are. Lists, the formation's slots, the dungeon
// window and the battle statistics show guards with it.

#include <memory>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace screens {

class ResContendGuardIcon : public engine::ui::Widget {
public:
    ResContendGuardIcon();
    static std::shared_ptr<ResContendGuardIcon> create();

    // Shows that icon number (0 for none, which also clears the stars) and position badge (0 for none); nothing
    // is reloaded for values that did not change.
    void setIconData(int iconId, int position);
    void setStars(int count);

    [[nodiscard]] int iconId() const { return _iconId; }
    [[nodiscard]] int position() const { return _pos; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::ImageView>>& stars() const { return _starImages; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& iconImage() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& badge() const { return _badge; }

private:
    std::shared_ptr<engine::ui::ImageView> _icon;
    std::shared_ptr<engine::ui::ImageView> _badge;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _starImages;
    int _iconId = 0;
    int _pos = 0;
    int _stars = 0;
};

}  // namespace screens
