#pragma once
// The hit-point bar of a fighter's head and of an ally's portrait: its skin follows the share of hit points left
// (red below 30 per cent), a trailing bar shows the part just lost for half a second before it drains, and a
// shield bar above it drains first when a hit breaks a shield. Anchored at its left middle; the bars shrink from
// their left edge.
//
//   auto bar = BattleRoleAvatarHPNode::create();
//   bar->initHp(100, 100);
//   bar->updateHp(25);   // red at 25 per cent at once; the lost 75 trails for 0.5 s and drains in 0.2 s

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace screens {

class BattleRoleAvatarHPNode : public engine::Node {
public:
    static constexpr double kLowHpRatio = 0.3;
    static constexpr double kTrailWait = 0.5;
    static constexpr double kDrain = 0.2;

    static std::shared_ptr<BattleRoleAvatarHPNode> create();
    void init();

    void initHp(double hp, double hpMax);
    void updateHp(double hp);
    void initShieldHp(double shield);
    void updateShieldHp(double shield);
    // false also hides the shield frame.
    void setIsShowShield(bool flag);
    [[nodiscard]] bool getIsShowShield() const { return _isShowShield; }
    void setVisibleNormal(bool flag);

    [[nodiscard]] double hp() const { return _hp; }
    [[nodiscard]] double hpPercent() const { return _hpPercent; }
    [[nodiscard]] const std::string& skinName() const { return _skinName; }
    // The hit-point bar: the left part of its skin, as much as is left. It is cut from the picture rather than
    // clipped, so that the bars of the whole field draw together with the scene's other pictures.
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& hpBar() const { return _hpBar; }
    [[nodiscard]] float hpBarPercent() const { return _hpBarPercent; }
    // The full bar's width, known before its first skin is loaded: the frames that hold it are laid out by it.
    [[nodiscard]] static float barWidth();
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& trailBar() const { return _trailBar; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& shieldFrame() const { return _shieldFrame; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& shieldBar() const { return _shieldBar; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& normalContainer() const { return _normalContainer; }
    [[nodiscard]] bool isShieldTransition() const { return _isShieldTransition; }

private:
    void applySkin();
    void showBarPart(float percent);
    void runTrail();
    [[nodiscard]] double ratio() const { return _hpMax > 0 ? _hp / _hpMax : 0; }

    double _hp = 0;
    double _hpMax = 0;
    double _hpPercent = -1;
    double _shieldHp = 0;
    double _shieldHpMax = 0;
    double _shieldHpPercent = -1;
    bool _isShieldTransition = false;
    bool _isShowShield = true;
    std::string _skinName;

    std::shared_ptr<engine::Node> _normalContainer;
    std::shared_ptr<engine::Sprite> _trailBar;
    std::shared_ptr<engine::Sprite> _hpBar;
    float _hpBarPercent = 100;
    std::shared_ptr<engine::Node> _shieldContainer;
    std::shared_ptr<engine::Sprite> _shieldFrame;
    std::shared_ptr<engine::Sprite> _shieldBar;
};

}  // namespace screens
