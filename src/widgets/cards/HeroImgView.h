#pragma once
// The hero card: the whole figure on a frame of the hero's stars, with its name and its three default skills;
// one card sheet is loaded at a time and released when the card changes or the owner closes it. The hero window,
// the soul stone's obtain guide, the full card and the new-hero card of the chest draw and the guide show it.
//
//   auto card = widgets::HeroImgView::create();
//   card->setData(10002);          // the hero's current stars
//   card->setData(10002, 3);       // a card drawn at three stars

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/WidgetBase.h"

namespace engine::ui {
class ImageView;
}

namespace widgets {

class SkillIcon;

class HeroImgView : public framework::WidgetBase {
public:
    static std::shared_ptr<HeroImgView> create();
    // Shows the hero at the stars given, else its current stars, else its initial ones.
    void setData(int heroBaseId, std::optional<int> stars = std::nullopt);
    void close() override;
    // The card frame name of a hero: "i18n_hero_img_%d%s", with _m or _f for the leading hero.
    [[nodiscard]] static std::string cardName(int heroBaseId);
    // Makes the card touchable and hands its touches to the callback.
    void setClickHandler(TouchCallback callback);
    // The card layout, whose touches callers may switch off.
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& getClickWidget() const { return _layout; }
    // Turned on its side: skill texts read along the card.
    void setFull(bool full) { _isFull = full; }

private:
    void onSkillTap(int index);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> _card;
    std::vector<std::shared_ptr<SkillIcon>> skill_icons;
    std::vector<int> _skillIds;
    std::vector<int> _skillLevels;
    std::string _sheet;
    bool _isFull = false;
};

}  // namespace widgets
