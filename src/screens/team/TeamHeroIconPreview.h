#pragma once
// One hero of the formation window's pick list: the portrait with its frame, stars and row badge, a badge for
// a hero in battle or in support, "Fallen" over a hero who cannot fight, and the hit points that the Sky Altar
// and the guild war carry from one battle to the next. The tile itself takes the touches.

#include <memory>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui
namespace model {
struct TeamHeroVO;
}
namespace widgets {
class HeroIcon;
}

namespace screens {

class TeamHeroIconPreview : public engine::ui::Widget {
public:
    static constexpr engine::Size SIZE{103, 120};
    static constexpr engine::Color3 kFull{255, 255, 255};
    static constexpr engine::Color3 kPlaced{160, 160, 160};
    static constexpr engine::Color3 kFallen{50, 50, 50};

    TeamHeroIconPreview();
    static std::shared_ptr<TeamHeroIconPreview> create() { return std::make_shared<TeamHeroIconPreview>(); }

    void setTeamHeroData(model::TeamHeroVO* record);
    [[nodiscard]] model::TeamHeroVO* getData() const { return _teamHeroData; }
    [[nodiscard]] bool enabled() const { return _enabled; }
    void setTeamType(int teamType) { _teamType = teamType; }
    // The badges and the portrait's colour by the record's placement.
    void updateBattleStatus();
    // The portrait's colour and "Fallen" by the fallen flag copied from the record.
    void updateEnabledStatus();
    // The Sky Altar's or the guild war's kept hit points of the hero.
    void updateHpSlider();
    void isShowHpSlider(bool visible);

    [[nodiscard]] const std::shared_ptr<widgets::HeroIcon>& heroIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& battleBadge() const { return _battleBadge; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& standbyBadge() const { return _standbyBadge; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& fallenLabel() const { return _fallen; }
    [[nodiscard]] const std::shared_ptr<engine::ui::LoadingBar>& hpBar() const { return _hpBar; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& hpBarBg() const { return _hpBg; }

private:
    model::TeamHeroVO* _teamHeroData = nullptr;
    bool _enabled = false;
    int _teamType = 0;
    std::shared_ptr<widgets::HeroIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _battleBadge;
    std::shared_ptr<engine::ui::ImageView> _standbyBadge;
    std::shared_ptr<engine::ui::Label> _fallen;
    std::shared_ptr<engine::ui::ImageView> _hpBg;
    std::shared_ptr<engine::ui::LoadingBar> _hpBar;
};

}  // namespace screens
