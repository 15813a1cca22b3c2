#pragma once
// The numbers and words that rise over a fighter: damage (critical, total), healing, the miss and block words and
// a treasure gain. Each is built centred, added to the fighter's info container (which never mirrors) and floats
// up and away in 0.7 s, removing itself.
//
//   auto text = BattleFloatText::getBattleFloatText(-1234, /*isCrit=*/true, /*isTotalNum=*/false);  // ":1234"

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class DigitLabel;
}

namespace screens {

class BattleFloatText {
public:
    static constexpr double kCopyGap = 0.2;  // copies of one number float one after another
    static constexpr double kRise = 0.3;
    static constexpr float kRiseBy = 100;
    static constexpr float kGrowTo = 1.4F;
    static constexpr double kEaseRate = 0.2;
    static constexpr double kHold = 0.2;
    static constexpr double kShrink = 0.2;

    // The number with its prefix, centred on its origin.
    [[nodiscard]] static std::shared_ptr<engine::Node> getBattleFloatText(double hurtNum, bool isCrit, bool isTotalNum);
    // The digits of a number: ";" (plus) and the healing font above 0, else ":" (minus) and the total, critical
    // or plain damage font; the fraction is dropped.
    [[nodiscard]] static std::shared_ptr<engine::ui::DigitLabel> getNumSkin(double number, bool isCrit,
                                                                            bool isTotalNum);
    // The miss (1) or block (2) word; none for any other kind.
    [[nodiscard]] static std::shared_ptr<engine::Node> triggerText(int kind);
    [[nodiscard]] static std::shared_ptr<engine::Node> treasureText(double value);
    [[nodiscard]] static std::string treasureString(double value);
    // Waits, rises and grows, holds, shrinks and removes itself.
    static void floatUp(engine::Node& text, double wait);
};

}  // namespace screens
