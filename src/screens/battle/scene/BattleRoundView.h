#pragma once
// The round header at the top of the battle: the wave of the waves and the round, over one picture that carries
// the header's words. Its opacity passes to its children, so one fade fades it whole.

#include <memory>

#include "engine/scene/Node.h"

namespace engine::ui {
class DigitLabel;
}

namespace screens {

class BattleRoundView : public engine::Node {
public:
    static std::shared_ptr<BattleRoundView> create();
    void init();
    // The number starts three times its size and shrinks back in 0.2 s.
    void setRound(int round);
    void setWave(int wave, int total);

    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& round() const { return _round; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& wave() const { return _wave; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& waveTotal() const { return _waveTotal; }

private:
    std::shared_ptr<engine::ui::DigitLabel> _round;
    std::shared_ptr<engine::ui::DigitLabel> _wave;
    std::shared_ptr<engine::ui::DigitLabel> _waveTotal;
};

}  // namespace screens
