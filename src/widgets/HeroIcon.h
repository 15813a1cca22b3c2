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
    void setIsShowPosImg(bool show) { _isShowPosImg = show; }
    // From now on only the portrait: the star row and the frame are hidden and no longer updated.
    void hideOtherElem();
    // White, or the greyed look of a hero that cannot act.
    void setIsActive(bool active);
    void setIconColor(engine::Color3 colour);
    void setClickEvent(TouchCallback callback);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::optional<model::HeroInfo>& heroInfo() const { return _heroInfo; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& iconBorder() const { return _iconBorder; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& iconImg() const { return _iconImg; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& starLayer() const { return _starLayer; }
    // Star n (from 1) when it was ever made.
    [[nodiscard]] std::shared_ptr<engine::ui::ImageView> star(int n) const;
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& posImg() const { return _posImg; }

    static constexpr engine::Vec2 kPortraitAt{1, 12};
    static constexpr engine::Vec2 kPosAt{52, -35};
    static constexpr float kStarStep = 20;
    static constexpr float kStarY = -45;
    static constexpr float kStarScale = 0.3F;

private:
    void showPortrait(std::optional<int> sex);
    void showStars();

    int _id = 0;
    std::optional<model::HeroInfo> _heroInfo;
    bool _isHideOtherElem = false;
    bool _isShowPosImg = false;
    std::shared_ptr<engine::ui::ImageView> _iconBorder, _iconImg, _posImg;
    std::shared_ptr<engine::ui::Widget> _starLayer;
    std::vector<std::shared_ptr<engine::ui::ImageView>> _starIcons;
};

}  // namespace widgets
