#pragma once
// A hero icon with a bar of the hit points that the hero has left, and "KIA" over a greyed portrait once they are
// gone: the Sky Altar's station panel shows a guardian's heroes with it, the guild war its teams.

#include <memory>

#include "widgets/HeroIcon.h"

namespace engine::ui {
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui

namespace screens {

class GloryHeroIcon : public widgets::HeroIcon {
public:
    static std::shared_ptr<GloryHeroIcon> create();

    // Shows the bar at hp of maxHp: red below 30 per cent, green from it; at 0 the portrait greys and "KIA"
    // shows. The same hero, hit points and maximum as last shown change nothing.
    void setHp(double hp, double maxHp);
    void setHpVisible(bool visible);
    // A hidden hero: the plain border, no portrait and no stars.
    void setMystery(bool mystery);
    // The hero shown, for setHp to tell a new one from the last.
    void setOtherHeroInfo(const model::HeroInfo* hero, std::optional<int> sex = std::nullopt);

    [[nodiscard]] engine::ui::LoadingBar& bar() const { return *_bar; }
    [[nodiscard]] engine::ui::Label& kia() const { return *_kia; }

private:
    void initHp();

    std::shared_ptr<engine::ui::LoadingBar> _bar;
    std::shared_ptr<engine::ui::ImageView> _barBg;
    std::shared_ptr<engine::ui::Label> _kia;
    double hp = -1;
    double _shownMax = -1;
    int _shownHero = 0;
    int _hero = 0;
};

}  // namespace screens
