#pragma once
// A hero's portrait on a card whose frame follows the hero's stars, with a row of stars under it and, when asked,
// a badge of the hero's stand. It shows one of the player's own heroes by id, or any hero record (another
// player's hero, a fighter, an opponent's team). The leading and the story hero wear the player's sex.
//
//   auto icon = widgets::HeroIcon::create();
//   icon->setIsShowPosImg(true);
//   icon->setHeroId(10001);
//   icon->setClickEvent({this, &TeamView::onHeroTouch});

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"
#include "model/hero/HeroInfo.h"

namespace engine::ui {
class ImageView;
}

namespace widgets {

class HeroIcon : public engine::ui::Widget {
public:
    HeroIcon();
    // An icon with the plain frame, an empty portrait and no stars; the hero picture sheet loaded.
    static std::shared_ptr<HeroIcon> create();

    // One of the player's own heroes; an id the player does not own shows an empty icon. The sex (0 female,
    // 1 male) is the player's own unless given.
    void setHeroId(int heroId, std::optional<int> sex = std::nullopt);
    // Any hero record, or none for an empty icon; the stand badge is left as it is.
    void setOtherHeroInfo(const model::HeroInfo* hero, std::optional<int> sex = std::nullopt);
    // Whether setHeroId shows the stand badge; shows or hides nothing by itself.
    void setIsShowPosImg(bool show) { is_show_pos_img = show; }
    // From now on only the portrait: the star row and the frame are hidden and no longer updated.
    void hideOtherElem();
    // White, or the greyed look of a hero that cannot act.
    void setIsActive(bool active);
    // Redraws the star row and the quality frame from the hero's record as it stands now.
    void updateExtInfo();
    void setIconColor(engine::Color3 colour);
    void setClickEvent(TouchCallback callback);

    // Star n (from 1) when it was ever made.
    [[nodiscard]] std::shared_ptr<engine::ui::ImageView> star(int n) const;

    // The parts and state, which derived icons and windows read.
    int id = 0;  // the hero id last given to setHeroId
    std::optional<model::HeroInfo> hero_info;
    std::vector<std::shared_ptr<engine::ui::ImageView>> star_icons;  // by star number, as made so far
    bool is_hide_other_elem = false;
    bool is_show_pos_img = false;
    std::shared_ptr<engine::ui::ImageView> icon_border, icon_img, pos_img;
    std::shared_ptr<engine::ui::Widget> star_layer;

    static constexpr engine::Vec2 kPortraitAt{1, 12};
    static constexpr engine::Vec2 kPosAt{52, -35};
    static constexpr float kStarStep = 20;
    static constexpr float kStarY = -45;
    static constexpr float kStarScale = 0.3F;

private:
    void showPortrait(std::optional<int> sex);
    void showStars();
};

}  // namespace widgets
