#pragma once
// The wave banner: the wave's number, a slash and the number of waves, which slide together as every wave
// starts and hide half a second later.

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
namespace ui {
class DigitLabel;
}
}  // namespace engine

namespace screens {

class BattlePhaseView : public engine::Node {
public:
    static std::shared_ptr<BattlePhaseView> create();
    void init();
    void setPhase(int wave, int total);
    void playAction();

    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& left() const { return _left; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& right() const { return _right; }

private:
    std::shared_ptr<engine::Node> _container;
    std::shared_ptr<engine::Sprite> _background;
    std::shared_ptr<engine::ui::DigitLabel> _left;
    std::shared_ptr<engine::ui::DigitLabel> _right;
};

}  // namespace screens
