#pragma once
// The pop-up of a buff taken in an action: an arrow (up for a benign buff, down for any other) and the picture of
// what changed, with the value for damage reduction. It rises (benign) or sinks over 0.5 s, shows the picture
// for a second and removes itself.

#include <memory>

#include "engine/scene/Node.h"
#include "model/battle/BuffEffectVO.h"

namespace engine {
class Sprite;
namespace ui {
class DigitLabel;
}
}  // namespace engine

namespace screens {

class BuffAddEffect : public engine::Node {
public:
    static constexpr float kTravel = 80;
    static constexpr double kMove = 0.5;
    static constexpr double kShow = 1;

    static std::shared_ptr<BuffAddEffect> create(const model::BuffEffectVO& buff);
    void init(const model::BuffEffectVO& buff);
    // Runs the pop-up over a fighter whose texts sit at that body height.
    void play(double bodyHeight);
    void showImpactProperty();

    // The damage-reduction value shown: a value as it is, a rate in ten-thousandths as whole per cent (up).
    [[nodiscard]] static double reduceHarmValue(const model::BuffEffectVO& buff);
    [[nodiscard]] bool isBenign() const { return _benign; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& property() const { return _property; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& value() const { return _value; }

private:
    model::BuffEffectVO _buffData;
    bool _benign = false;
    std::shared_ptr<engine::Sprite> _arrow;
    std::shared_ptr<engine::Sprite> _property;
    std::shared_ptr<engine::ui::DigitLabel> _value;
};

}  // namespace screens
