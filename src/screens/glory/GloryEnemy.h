#pragma once
// A Sky Altar station's panel (Glory_Scene_Enemy): the guardian's card, his heroes with the hit points that they
// have left, his power, the station's rewards for the player's team level, and the fight button, which leads to
// the formation window on the station to fight next.

#include <array>
#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "widgets/list/EmptyListLine.h"

namespace engine::ui {
class DigitLabel;
class Label;
}  // namespace engine::ui
namespace widgets {
class HeadIcon;
class ItemIcon;
}  // namespace widgets

namespace screens {

class GloryHeroIcon;

class GloryEnemy : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

    [[nodiscard]] const std::array<std::shared_ptr<GloryHeroIcon>, 6>& heroIcons() const { return _heroes; }
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& rewards() const { return _rewards; }
    [[nodiscard]] bool mayFight() const { return _mayFight; }

private:
    void onStart();
    // Shows or hides the guardian's card, his power and the fight button, which a station without a guardian told
    // yet leaves out.
    void showGuardian(bool shown);

    std::shared_ptr<engine::ui::Widget> _layout, _start, _hasGet, _rewardAnchor;
    std::array<std::shared_ptr<GloryHeroIcon>, 6> _heroes;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _rewards;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::DigitLabel> _power;
    std::vector<std::shared_ptr<engine::ui::Widget>> _guardianParts;
    widgets::EmptyListLine _noGuardian, _noRewards;
    int _station = 0;
    bool _mayFight = false;
};

}  // namespace screens
