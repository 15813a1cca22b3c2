#pragma once
// The hit counter of a multi-hit attack: pops in at the first hit, shows the hit's number and hides a second
// after the last hit.

#include <memory>

#include "engine/scene/Node.h"

namespace engine::ui {
class DigitLabel;
}

namespace screens {

class BattleHitsView : public engine::Node {
public:
    static constexpr double kPop = 0.1;
    static constexpr double kHideAfter = 1;

    static std::shared_ptr<BattleHitsView> create();
    void init();
    void setHitTimes(int current, int total);
    // The counter holds nothing to let go of.
    void dispose() {}

    [[nodiscard]] bool isShown() const { return _isShow; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& label() const { return _label; }

private:
    std::shared_ptr<engine::ui::DigitLabel> _label;
    bool _isShow = false;
    int _currentTimes = 0;
    int _totalTimes = 0;
};

}  // namespace screens
