#pragma once
// The layout that the guild, guild skill, team skill, monster and skill icons share: a picture between the empty
// slot's background and border, a dark strip behind the level for the icons that have one, and a level label
// made on first need. Touches on the picture go to the caller.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace widgets {

class FramedIcon : public engine::ui::Widget {
public:
    explicit FramedIcon(bool hasLevel);

    void setClickEvent(TouchCallback callback);
    // The parts, which windows read (they tag and read icon_img); icon_mask only on the icons with a level, labLev
    // once a level was shown.
    std::shared_ptr<engine::ui::ImageView> icon_bg, icon_img, icon_mask, icon_border;
    std::shared_ptr<engine::ui::Label> labLev;

    static constexpr engine::Vec2 kMaskAt{0, -30};
    static constexpr engine::Vec2 kLevelAt{-30, -30};

protected:
    // The level label, made on first need.
    engine::ui::Label& levelLabel();
    // "Lv.0" for 0 or below, else "Lv.<n>", over the strip: the skill icons' level.
    void showSkillLevel(int level);
};

}  // namespace widgets
